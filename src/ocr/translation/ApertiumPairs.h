// Which language pairs the offline translator (Apertium) can translate on this machine.
#pragma once

#include "ocr/translation/TranslationLanguage.h"

#include <QString>

class ApertiumPairs {
public:
    enum class Availability {
        installed,
        // A Debian package translates the pair, but it is not installed.
        supported,
        unsupported,
    };
    struct Status {
        Availability availability = Availability::unsupported;
        // The mode to run, when installed.
        QString mode;
        // The package that brings the pair, when one is known.
        QString package;
    };

    // The folder that holds Apertium's *.mode files.
    explicit ApertiumPairs(QString modesDirectory = QStringLiteral("/usr/share/apertium/modes"));

    [[nodiscard]] QString modesDirectory() const { return modesDirectory_; }
    [[nodiscard]] Status status(const TranslationLanguage& source,
                                const TranslationLanguage& target) const;

    // The installed mode for the pair of ISO 639 codes (two or three letters), or empty.
    [[nodiscard]] QString installedMode(const QString& sourceCode, const QString& targetCode) const;
    // The Debian package known to translate the pair, or empty.
    [[nodiscard]] static QString knownPackage(const QString& sourceCode, const QString& targetCode);

private:
    QString modesDirectory_;
};

/*
 * Looks for a language pair among the *.mode files of one folder and in a small built-in table.
 * status() turns both languages into codes, asks for the package and the mode, and lets an
 * installed mode win over a known package. The folder is read anew on each call, so a pair
 * installed while the program runs is found the next time.
 */
#include "ocr/translation/ApertiumPairs.h"

#include <QDir>
#include <QLocale>

#include <array>

namespace {

struct KnownPair {
    const char* first;
    const char* second;
    const char* package;
};

// Debian's pair packages between languages of the translation table; each works both ways.
constexpr std::array knownPairs{
    KnownPair{"en", "es", "apertium-eng-spa"},
    KnownPair{"fr", "es", "apertium-fr-es"},
    KnownPair{"es", "pt", "apertium-es-pt"},
    KnownPair{"es", "it", "apertium-spa-ita"},
};

// Apertium names languages with two- or three-letter codes ("eng", "es"); compare them as Qt's
// languages.
QLocale::Language languageOf(const QString& code) {
    // AnyLanguage stands for "no such language" here: codeToLanguage() gives it for an unknown
    // code as well.
    return code.isEmpty() ? QLocale::AnyLanguage : QLocale::codeToLanguage(code);
}

bool sameLanguage(const QString& a, const QString& b) {
    const auto language = languageOf(a);
    // Without the first test two unknown codes would both be AnyLanguage and count as a match.
    return language != QLocale::AnyLanguage && language == languageOf(b);
}

} // namespace

ApertiumPairs::ApertiumPairs(QString modesDirectory)
    : modesDirectory_(std::move(modesDirectory)) {}

QString ApertiumPairs::installedMode(const QString& sourceCode, const QString& targetCode) const {
    const QStringList modes =
        QDir(modesDirectory_).entryList({QStringLiteral("*.mode")}, QDir::Files, QDir::Name);
    QString variant;
    for (const QString& file : modes) {
        // ".mode" has five characters: "eng-spa.mode" becomes "eng-spa".
        const QString mode = file.chopped(5);
        // "eng-spa" or a variant such as "spa-eng_US"; longer names are debugging stages.
        const QStringList parts = mode.section(u'_', 0, 0).split(u'-');
        // "spa-eng_US" is cut to "spa-eng" and has two parts; a name such as "eng-spa-tagger" has
        // three and is passed over.
        if (parts.size() != 2 || !sameLanguage(parts[0], sourceCode) ||
            !sameLanguage(parts[1], targetCode))
            continue;
        // A plain name ends the search; a variant only waits in case no plain name follows, and
        // the first by name is kept.
        if (!mode.contains(u'_'))
            return mode;
        if (variant.isEmpty())
            variant = mode;
    }
    return variant;
}

QString ApertiumPairs::knownPackage(const QString& sourceCode, const QString& targetCode) {
    for (const KnownPair& pair : knownPairs) {
        const QString first = QString::fromLatin1(pair.first);
        const QString second = QString::fromLatin1(pair.second);
        // The table holds a pair once, so both orders are tried: "es" to "en" finds the "en", "es"
        // row.
        if ((sameLanguage(first, sourceCode) && sameLanguage(second, targetCode)) ||
            (sameLanguage(second, sourceCode) && sameLanguage(first, targetCode)))
            return QString::fromLatin1(pair.package);
    }
    return {};
}

ApertiumPairs::Status ApertiumPairs::status(const TranslationLanguage& source,
                                            const TranslationLanguage& target) const {
    const QString from = languageCodeOf(source.locale);
    const QString to = languageCodeOf(target.locale);
    Status status;
    status.package = knownPackage(from, to);
    status.mode = installedMode(from, to);
    // A mode outside the table still counts as installed, with an empty package. With neither, the
    // default unsupported stands.
    if (!status.mode.isEmpty())
        status.availability = Availability::installed;
    else if (!status.package.isEmpty())
        status.availability = Availability::supported;
    return status;
}

// Toolbar preferences read from a settings file written for one test.
#pragma once

#include "app/AppSettings.h"
#include "app/UserDefaults.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// Writes the given bytes to a file in its own temporary directory, closes it so they are on disk,
// and only then builds the defaults on that path and the settings on those defaults.
class ToolbarSettingsFixture {
public:
    explicit ToolbarSettingsFixture(const QByteArray& json) {
        const QString path = dir_.filePath(QStringLiteral("settings.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
            qFatal("cannot write the settings file");
        file.close();
        defaults_ = std::make_unique<UserDefaults>(path);
        settings_ = std::make_unique<AppSettings>(*defaults_);
    }
    [[nodiscard]] const AppSettings& settings() const { return *settings_; }

private:
    // Members are destroyed in reverse order: the settings go before the defaults they were built
    // on, and the directory goes last.
    QTemporaryDir dir_;
    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<AppSettings> settings_;
};

// Each test gets its own settings file and history folder below the isolated home.
#pragma once

#include "capture/CaptureHistoryStore.h"
#include "capture/CaptureThumbnail.h"
#include "support/TestFiles.h"
#include "support/TestImages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

// Gives bare file names, not paths; a folder that does not exist gives an empty list.
inline QStringList pngsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
}

// Only the id and the file name vary; the time and the 4 × 3 size are fixed, for tests that write
// a manifest by hand.
inline QJsonObject manifestEntry(const QString& id, const QString& fileName) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("fileName"), fileName},
            {QStringLiteral("createdAt"), 1.5},
            {QStringLiteral("width"), 4},
            {QStringLiteral("height"), 3}};
}

class CaptureHistoryFixture : public QObject {
protected:
    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<AppSettings> settings_;
    QString folder_;
    int run_ = 0;

    // Dereferences settings_, so resetFixture() has to come first. Without a clock the store gets
    // the current time in UTC.
    std::unique_ptr<CaptureHistoryStore> makeStore(CaptureHistoryStore::Clock clock = {}) {
        if (!clock)
            clock = &QDateTime::currentDateTimeUtc;
        return std::make_unique<CaptureHistoryStore>(folder_, *settings_, clock);
    }

    void resetFixture() {
        // The first call works below /run1 and the next below /run2. Nothing is deleted here; the
        // new number is what keeps an earlier test's files out of sight.
        ++run_;
        const QString base = QDir::homePath() + QStringLiteral("/run%1").arg(run_);
        defaults_ = std::make_unique<UserDefaults>(base + QStringLiteral("/settings.json"));
        settings_ = std::make_unique<AppSettings>(*defaults_);
        folder_ = base + QStringLiteral("/data/vistrel/CaptureHistory");
    }
};

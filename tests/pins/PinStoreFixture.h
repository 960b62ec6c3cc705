// A pin library in a fresh private folder for each test function, read by stores that share a
// clock moving one second on at every reading, with the list-changed notices counted.
#pragma once

#include "app/NotificationCenter.h"
#include "pins/PinLibraryStore.h"
#include "support/TestFiles.h"
#include "support/TestImages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

inline QJsonArray manifestArray(const QString& path) {
    return QJsonDocument::fromJson(readAll(path)).array();
}

// A clock that moves one second on at every reading, so every change has its own time.
struct SteppingClock {
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    QDateTime operator()() { return now = now.addSecs(1); }
};

// The test classes derive from it; their init() calls resetStore().
class PinStoreFixture : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> home_;
    QString root_;
    NotificationCenter center_;
    int posts_ = 0;
    std::shared_ptr<SteppingClock> clock_;

    void resetStore() {
        home_ = std::make_unique<QTemporaryDir>();
        root_ = home_->path() + QStringLiteral("/data/vistrel/PinLibrary");
        clock_ = std::make_shared<SteppingClock>();
        posts_ = 0;
        told_.clear();
        center_.disconnect(this);
        center_.observe(QString::fromLatin1(Notifications::pinLibraryListDidChange), this,
                        [this](const QVariant&) { ++posts_; });
    }

    // What the stores told the user.
    QStringList told_;

    std::unique_ptr<PinLibraryStore> makeStore() {
        return std::make_unique<PinLibraryStore>(
            root_, [clock = clock_] { return (*clock)(); }, &center_,
            [this](const QString& problem) { told_.append(problem); });
    }
    QString imagesDir() const { return root_ + QStringLiteral("/Images"); }
    QString manifest() const { return root_ + QStringLiteral("/manifest.json"); }
    void seedImages(const QStringList& names) {
        QDir().mkpath(imagesDir());
        for (const QString& folder : {root_, imagesDir()})
            ::chmod(QFile::encodeName(folder).constData(), 0700);
        for (const QString& name : names)
            filledImage(4, 3).save(imagesDir() + u'/' + name, "PNG");
    }
    // A folder where the manifest should be: every manifest write now fails, as on a full or
    // read-only disk, whatever user the tests run as.
    void breakManifestWrites() {
        QFile::remove(manifest());
        QVERIFY(QDir().mkpath(manifest()));
    }
    QList<QUuid> addPins(PinLibraryStore& store, int count) {
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i) {
            const auto added = store.add(filledImage(10 + i, 8), 1.0);
            if (!added.hasValue())
                return {};
            ids.append(added.value().id);
        }
        return ids;
    }
};

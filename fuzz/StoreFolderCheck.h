// What the store targets check of a store's folder after each step, read from the disk and not
// from the store: no file a record listed before the step is gone unless the step dropped its
// record, and no file of ours is left that no record lists, but for those fresh enough to be
// another instance's write in progress. A broken rule aborts, which is what libFuzzer reports.
#pragma once

#include "app/StoreFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

struct StoreFolderLayout {
    QString folder;       // where the store keeps the files its records name
    QString manifestPath; // the records in use
    QString setAsidePath; // the records set aside, whose files stay where they are
    // Whether a name is one the store gives its files.
    std::function<bool(const QString&)> isOurs;
    // The item a file of ours belongs to.
    std::function<std::optional<QUuid>(const QString&)> idOf;
    // The files a listed file brings along (the history's thumbnails).
    std::function<QStringList(const QString&)> companions = [](const QString&) {
        return QStringList();
    };
    // Whether the store lists its items again from their files when the manifest is missing,
    // as it does when the manifest cannot be read.
    bool relistsWithoutManifest = false;
};

class StoreFolderCheck {
public:
    explicit StoreFolderCheck(StoreFolderLayout layout)
        : layout_(std::move(layout)) {}

    // Notes the folder as it stands before a step.
    void before() { before_ = snapshot(); }

    // After a load: nothing listed before is gone, every item that had a readable file keeps
    // one when the store had to list its items again, and only fresh files are unlisted.
    void afterLoad(const QDateTime& now) const {
        const Snapshot after = snapshot();
        for (const QString& name : before_.listedOnDisk)
            require(after.onDisk.contains(name), "load removed a listed file", name);
        if (before_.relisted) {
            for (const QUuid& id : before_.readableIds)
                require(after.listedIds.contains(id), "load lost an item listed again",
                        id.toString());
        }
        requireNoStaleUnlisted(after, now, {});
    }

    // After any other step: what the manifest still lists is there, and no file became unlisted
    // unless it is fresh.
    void afterChange(const QDateTime& now) const {
        const Snapshot after = snapshot();
        for (const QString& name : before_.listedOnDisk) {
            if (after.listedByManifest.contains(name))
                require(after.onDisk.contains(name), "a listed file went", name);
        }
        requireNoStaleUnlisted(after, now, before_.unlisted);
    }

private:
    struct Snapshot {
        QHash<QString, QDateTime> onDisk; // files of ours by lower-case name, when last written
        QSet<QString> listedByManifest;   // lower-case names the records in use list
        QSet<QString> listedOnDisk;       // lower-case names any record lists, and on disk
        QSet<QString> unlisted;           // files of ours no record lists
        QSet<QUuid> listedIds;
        QSet<QUuid> readableIds; // items with a file that reads as an image
        bool relisted = false;   // the store will list its items again from the files
    };

    static void require(bool holds, const char* rule, const QString& name) {
        if (holds)
            return;
        std::fprintf(stderr, "%s: %s\n", rule, qPrintable(name));
        std::abort();
    }

    // The "fileName" of each record; none when the file is not a JSON array.
    static std::optional<QSet<QString>> recordFileNames(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (!document.isArray())
            return std::nullopt;
        QSet<QString> names;
        for (const QJsonValue& record : document.array()) {
            const QString name = record.toObject().value(QLatin1String("fileName")).toString();
            if (!name.isEmpty())
                names.insert(name.toLower());
        }
        return names;
    }

    [[nodiscard]] Snapshot snapshot() const {
        Snapshot shot;
        const QDir folder(layout_.folder);
        const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            if (layout_.isOurs(name))
                shot.onDisk.insert(name.toLower(),
                                   QFileInfo(folder.filePath(name)).lastModified().toUTC());
        }
        const auto manifest = recordFileNames(layout_.manifestPath);
        shot.relisted =
            manifest ? false
                     : QFileInfo::exists(layout_.manifestPath) || layout_.relistsWithoutManifest;
        // A companion of a record in use is listed only beside its file: without it, it is
        // nobody's. One of a record set aside stays with the record, for the user to mend.
        const auto withCompanions = [&](const QSet<QString>& listed, bool onlyBesideFile) {
            QSet<QString> all = listed;
            for (const QString& name : listed) {
                if (onlyBesideFile && !shot.onDisk.contains(name))
                    continue;
                for (const QString& companion : layout_.companions(name))
                    all.insert(companion.toLower());
            }
            return all;
        };
        shot.listedByManifest = withCompanions(manifest.value_or(QSet<QString>()), true);
        const QSet<QString> listed =
            shot.listedByManifest +
            withCompanions(recordFileNames(layout_.setAsidePath).value_or(QSet<QString>()), false);
        for (const QString& name : names) {
            const QString lower = name.toLower();
            if (!layout_.isOurs(name))
                continue;
            if (!listed.contains(lower)) {
                shot.unlisted.insert(lower);
                continue;
            }
            shot.listedOnDisk.insert(lower);
            if (const auto id = layout_.idOf(name))
                shot.listedIds.insert(*id);
        }
        if (shot.relisted) {
            for (const QString& name : names) {
                const auto id = layout_.idOf(name);
                if (id && !QImageReader(folder.filePath(name)).size().isEmpty())
                    shot.readableIds.insert(*id);
            }
        }
        return shot;
    }

    void requireNoStaleUnlisted(const Snapshot& after, const QDateTime& now,
                                const QSet<QString>& unlistedBefore) const {
        for (const QString& name : after.unlisted) {
            const bool fresh = after.onDisk.value(name).secsTo(now) < unlistedFileGraceSeconds;
            require(fresh || unlistedBefore.contains(name), "a file of ours is left unlisted",
                    name);
        }
    }

    StoreFolderLayout layout_;
    Snapshot before_;
};

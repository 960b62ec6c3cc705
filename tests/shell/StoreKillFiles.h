// What the kill tests look for in a store's folder after a kill: files already checked whole,
// the temporary files a killed write leaves, and the files of ours no record lists.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>
#include <tuple>

// Files already read whole and not replaced since: a store's check reads each image once, so
// the checks of a library that grows by hundreds of images stay linear.
class WholeFiles {
public:
    [[nodiscard]] bool contains(const QString& path) const;
    void insert(const QString& path);

private:
    QHash<QString, std::tuple<ino_t, off_t, qint64>> stamps_;
};

// QSaveFile's temporary files: "<name>.<6 letters>"; their paths.
[[nodiscard]] QStringList leftoverTemporaryFiles(const QString& folder);

// The files the writer of this kind keeps in the folder.
[[nodiscard]] QStringList storeFiles(const QString& folder, const QString& kind);

// Makes the file look an hour old, as one left by a crash long before.
[[nodiscard]] bool ageByAnHour(const QString& path);

// Plants a temporary file beside every file of the store, as a write killed part way leaves on
// a file system without unnamed temporary files: written an hour ago, or just now.
[[nodiscard]] QStringList plantUnfinishedWrites(const QStringList& files, const QString& suffix,
                                                bool stale);

// A store's folder as its manifests describe it, read from the disk rather than from the store.
struct ListedFolder {
    QString folder;
    // The manifests whose records name files of the folder by "fileName".
    QStringList manifests;
    // Whether a name is one the store gives its files.
    std::function<bool(const QString&)> isOurs;
    // The file a listed file brings along, when it has one (the history's thumbnail).
    std::function<QString(const QString&)> companion = [](const QString&) { return QString(); };

    // The paths of the files of ours that some record lists, and of those none lists.
    [[nodiscard]] QStringList listedFiles() const { return files(true); }
    [[nodiscard]] QStringList unlistedFiles() const { return files(false); }

private:
    [[nodiscard]] QStringList files(bool listed) const;
};

// The user-defaults store: one flat JSON object of preference keys in a file.
//
// JSON keeps value types (numbers, Booleans, empty lists) the way the readers expect them.
// Every write goes to disk at once, atomically; a read notices a file changed by another
// process or by hand and loads it again.
#pragma once

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QTimer;

class UserDefaults {
public:
    explicit UserDefaults(QString filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The store in $XDG_CONFIG_HOME/vistrel/settings.json, created on first use.
    static UserDefaults& shared();

    [[nodiscard]] QString filePath() const { return filePath_; }

    // The object under the key, or nullopt when the store holds none. A JSON null reads as
    // a present value that converts to nothing.
    [[nodiscard]] std::optional<QVariant> object(const QString& key) const;
    [[nodiscard]] bool contains(const QString& key) const;

    // Told, once for each file, that the file could not be read and every preference is back
    // to its default, and where the old file is kept. A reset before a reporter is set is told
    // to the first one set. Main thread only.
    using ResetReporter = std::function<void(const QString& message)>;
    void setResetReporter(ResetReporter reporter);

    // Typed reads convert whatever is stored; what does not convert reads 0, false or nullopt.
    // Readers with a default of their own use the stored* reads below instead, so that a value
    // of the wrong type reads as that default rather than as 0 or false.
    [[nodiscard]] int integer(const QString& key) const;
    [[nodiscard]] double doubleValue(const QString& key) const;
    [[nodiscard]] bool boolean(const QString& key) const;
    [[nodiscard]] std::optional<QString> string(const QString& key) const;
    // The stored value when it is, or converts to, a number (a string holding a number; never a
    // Boolean): whole numbers are cut towards zero and held within int. Nullopt when the key is
    // absent or its value is of another type or NaN.
    [[nodiscard]] std::optional<int> storedInteger(const QString& key) const;
    [[nodiscard]] std::optional<double> storedNumber(const QString& key) const;
    // The same for a Boolean: a number (not zero is true), "true"/"yes"/"false"/"no" in any
    // case, or a string holding a number.
    [[nodiscard]] std::optional<bool> storedBoolean(const QString& key) const;
    // A list whose elements are all strings; anything else is nullopt.
    [[nodiscard]] std::optional<QStringList> stringArray(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    // Sets every key with one write of the file (none when nothing changes): a group of
    // settings that change together, such as one step of a slider, is one write.
    void setValues(const QList<std::pair<QString, QVariant>>& values);
    // The same, written once the changes have stopped for deferredWriteDelay, on a worker
    // thread: a slider dragged through twenty steps is one write, and the interface never waits
    // for the disk. The values read as set at once.
    void setValuesSoon(const QList<std::pair<QString, QVariant>>& values);
    static constexpr std::chrono::milliseconds deferredWriteDelay{400};
    // Writes what setValuesSoon still holds, now, and waits for a write under way: before the
    // program quits, so the last value is never lost.
    void flush();
    void remove(const QString& key);
    // Reloads from disk; changes whose write failed are kept over what it holds and written
    // again.
    void synchronize();

    // Set when the last write failed (a full disk, a read-only folder, a file that cannot be
    // opened); the changes stay in memory, also across reloads, so nothing the user chose is
    // lost while the program runs.
    [[nodiscard]] QString lastError() const { return lastError_; }

    // Told the outcome of every write: the error (as lastError()), or an empty text when the
    // write succeeded. Main thread only; an observer is removed before what it reaches goes.
    using WriteObserver = std::function<void(const QString& error)>;
    [[nodiscard]] int observeWrites(WriteObserver observer);
    void stopObservingWrites(int token);

private:
    void reloadIfChanged() const;
    void load() const;
    void readFile() const;
    void setUnreadableFileAside() const;
    void reportReset(const QString& message) const;
    bool apply(const QList<std::pair<QString, QVariant>>& values);
    void save();
    void finishWrite(const std::optional<QString>& problem, quint64 changesWritten);
    void writeInBackground();
    void finishWriteInBackground();
    void reportWrite();

    QString filePath_;
    mutable QJsonObject values_;
    mutable QDateTime loadedModified_;
    mutable qint64 loadedSize_ = -1;
    // The file exists but could not be opened: it is read again before every access and never
    // written over.
    mutable bool unreadable_ = false;
    ResetReporter resetReporter_;
    mutable std::optional<QString> pendingResetNotice_;
    mutable QString lastResetNotice_;
    // Changes made since the last successful write (nullopt: removed).
    QHash<QString, std::optional<QJsonValue>> unsaved_;
    QString lastError_;
    // Counts the changes, so a write knows whether it holds the newest.
    quint64 changes_ = 0;
    std::unique_ptr<QTimer> deferredWrite_;
    std::optional<QFuture<std::optional<QString>>> writeUnderWay_;
    quint64 changesUnderWay_ = 0;
    std::map<int, WriteObserver> writeObservers_;
    int nextObserverToken_ = 1;
};

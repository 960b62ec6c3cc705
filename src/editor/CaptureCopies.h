// The copies made of one capture while it is edited: the files behind its clipboard items and
// drags, and the captures it left in the recent captures. Once masks cover what the capture
// showed, the copies made before must not keep it readable on disk. A child of the capture's
// canvas, so it ends with it. Main thread.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class CaptureCopies : public QObject {
    Q_OBJECT
public:
    // The canvas's copies, made on first use.
    [[nodiscard]] static CaptureCopies& of(QObject& canvas);
    // The canvas's copies when any were made.
    [[nodiscard]] static CaptureCopies* find(const QObject& canvas);

    void add(const QString& file);
    // A capture kept in the recent captures, with the way to take it out again.
    void addHistoryEntry(std::function<void()> remove);
    // Removes every copy made so far: at once, or, for the one the clipboard still serves,
    // once the clipboard lets go of it; and takes the captures kept before out of the recent
    // captures. Copies made later are of the masked picture.
    void discardAll();

    [[nodiscard]] const QStringList& files() const { return files_; }

private:
    explicit CaptureCopies(QObject& canvas);

    QStringList files_;
    QList<std::function<void()>> historyRemovals_;
};

// The temporary copies made of one capture while it is edited: the files behind its clipboard
// items and drags. Once masks cover what the capture showed, the copies made before must not
// keep it readable on disk. A child of the capture's canvas, so it ends with it. Main thread.
#pragma once

#include <QObject>
#include <QStringList>

class CaptureCopies : public QObject {
    Q_OBJECT
public:
    // The canvas's copies, made on first use.
    [[nodiscard]] static CaptureCopies& of(QObject& canvas);
    // The canvas's copies when any were made.
    [[nodiscard]] static CaptureCopies* find(const QObject& canvas);

    void add(const QString& file);
    // Removes every copy made so far: at once, or, for the one the clipboard still serves,
    // once the clipboard lets go of it. Copies made later are of the masked picture.
    void discardAll();

    [[nodiscard]] const QStringList& files() const { return files_; }

private:
    explicit CaptureCopies(QObject& canvas);

    QStringList files_;
};

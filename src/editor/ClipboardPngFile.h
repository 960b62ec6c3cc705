// The PNG of a clipboard item kept on disk instead of in memory: the item's temporary copy,
// which it names for file managers anyway, is read back whenever a program asks for the PNG,
// so the background program does not hold megabytes of it for as long as it owns the
// clipboard.
#pragma once

#include "editor/DragTempFiles.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ClipboardPngFile {
public:
    // `path` is the copy writeDragTempFile wrote of `png`; it is kept from pruning while this
    // lives. Only the size and a digest of the bytes are kept.
    ClipboardPngFile(const QString& path, const QByteArray& png);

    // Whether the copy is still there at its size: cheap enough for every list of formats.
    [[nodiscard]] bool isThere() const;

    // The copy's bytes when they are still the ones written; none, said in the log, when the
    // copy is gone or was changed since.
    [[nodiscard]] std::optional<QByteArray> read() const;

private:
    void reportGone(const char* how) const;

    QString path_;
    qint64 size_;
    QByteArray digest_;
    DragTempFileHold hold_;
    mutable bool reported_ = false;
};

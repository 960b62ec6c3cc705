// The PNG of a clipboard item kept on disk instead of in memory: the item's temporary copy,
// which it names for file managers anyway, is read back whenever a program asks for the PNG,
// so the background program does not hold megabytes of it for as long as it owns the
// clipboard.
#pragma once

#include "output/DragTempFiles.h"
#include "platform/FileStamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ClipboardPngFile {
public:
    // `path` is the copy writeDragTempFile just wrote of `png`; it is kept from pruning while
    // this lives. Only the size, a digest of the bytes and the file's stamp are kept. Hashes
    // all of `png` (about 15 ms for a 4K screen's): make it where the PNG was made, on a
    // worker.
    ClipboardPngFile(const QString& path, const QByteArray& png);

    // Whether the copy is still there at its size: cheap enough for every list of formats.
    [[nodiscard]] bool isThere() const;

    // The copy's bytes when they are still the ones written; none, said in the log, when the
    // copy is gone or was changed since. A copy nothing touched since it was written is
    // known by its stamp; only one touched (its times changed, say) is hashed to tell.
    [[nodiscard]] std::optional<QByteArray> read() const;

private:
    void reportGone(const char* how) const;

    QString path_;
    qint64 size_;
    QByteArray digest_;
    // The stamp of the file last seen to hold the written bytes: pastes after a touched copy
    // was hashed once go without hashing again.
    mutable std::optional<FileStamp> stamp_;
    DragTempFileHold hold_;
    mutable bool reported_ = false;
};

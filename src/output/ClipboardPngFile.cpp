#include "output/ClipboardPngFile.h"

#include "output/OutputLog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

// A check against a changed file, not against an attacker (the folder is the user's own and
// private): the fastest of Qt's digests, about 15 ms for a 4K screen's PNG.
QByteArray digestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

} // namespace

ClipboardPngFile::ClipboardPngFile(const QString& path, const QByteArray& png)
    : path_(path)
    , size_(png.size())
    , digest_(digestOf(png))
    , stamp_(fileStamp(path))
    , hold_(path) {}

bool ClipboardPngFile::isThere() const {
    const QFileInfo file(path_);
    if (file.isFile() && file.size() == size_)
        return true;
    reportGone("is gone or has another size");
    return false;
}

std::optional<QByteArray> ClipboardPngFile::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        reportGone("cannot be read");
        return std::nullopt;
    }
    // One byte more than written, so a file that grew shows it.
    QByteArray bytes = file.read(size_ + 1);
    // Looked at after the read, on the file read: a write before or during it shows, and a
    // file put in its place after it is the next paste's to check. Only a touched file is
    // hashed.
    const std::optional<FileStamp> now = fileStamp(file);
    const bool untouched = now && now == stamp_;
    if (bytes.size() != size_ || (!untouched && digestOf(bytes) != digest_)) {
        reportGone("was changed");
        return std::nullopt;
    }
    stamp_ = now;
    return bytes;
}

void ClipboardPngFile::reportGone(const char* how) const {
    // Once: every program that looks at the clipboard asks again.
    if (std::exchange(reported_, true))
        return;
    // Not its path: the name may come from a window's title.
    qCWarning(lcOutput).noquote() << "the copied image's file" << how
                                  << "; the clipboard offers no image for it";
}

/*
 * Compares the path's last suffix, ignoring case, with the spellings accepted for the format, and
 * appends the first spelling when none matches.
 */
#include "editor/window/SavePath.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// The extensions that name the format; the first is the one appended.
QStringList extensionsOf(SaveFormat format) {
    switch (format) {
    case SaveFormat::jpg:
        return {QStringLiteral("jpg"), QStringLiteral("jpeg")};
    case SaveFormat::tiff:
        return {QStringLiteral("tiff"), QStringLiteral("tif")};
    case SaveFormat::png:
    case SaveFormat::pdf:
    case SaveFormat::webp:
    case SaveFormat::heic:
        break;
    }
    // These formats have one spelling, their raw name.
    return {toRaw(format)};
}

} // namespace

QString pathWithFormatExtension(const QString& path, SaveFormat format) {
    const QStringList extensions = extensionsOf(format);
    const QString suffix = QFileInfo(path).suffix();
    if (extensions.contains(suffix, Qt::CaseInsensitive))
        return path;
    // A typed final dot is reused: "shot." becomes "shot.jpg", not "shot..jpg".
    if (path.endsWith(u'.'))
        return path + extensions.constFirst();
    return path + u'.' + extensions.constFirst();
}

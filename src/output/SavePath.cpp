/*
 * Builds the path a save dialog proposes and completes the path chosen there. Both steps only put
 * text together; the extension comes from the format, and jpg and tiff each accept a second
 * spelling.
 */
#include "output/SavePath.h"

#include "app/AppSettings.h"
#include "app/FileNames.h"
#include "app/SaveDirectories.h"
#include "app/SettingKeys.h"

#include <QDir>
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
    return {toRaw(format)};
}

} // namespace

QString pathWithFormatExtension(const QString& path, SaveFormat format) {
    const QStringList extensions = extensionsOf(format);
    // Only the text after the last dot counts: "v1.2" has the suffix "2" and becomes "v1.2.png"
    // for PNG.
    const QString suffix = QFileInfo(path).suffix();
    if (extensions.contains(suffix, Qt::CaseInsensitive))
        return path;
    // "shot." has an empty suffix; its dot is reused, since adding another would give "shot..jpg".
    if (path.endsWith(u'.'))
        return path + extensions.constFirst();
    return path + u'.' + extensions.constFirst();
}

QString proposedSavePath(const AppSettings& settings, SaveFormat format, const QDateTime& when) {
    const QString folder = resolveSaveDirectory(
        settings.defaults(), QString::fromLatin1(SettingKeys::saveDirectoryBookmark));
    return QDir(folder).filePath(makeFileName(settings, toRaw(format), when));
}

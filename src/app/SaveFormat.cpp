/*
 * Derives what follows from a save format: its MIME type, label and dialog filter, and whether a
 * quality setting applies.
 */
#include "app/SaveFormat.h"

bool supportsQuality(SaveFormat format) {
    return format == SaveFormat::jpg || format == SaveFormat::webp || format == SaveFormat::heic;
}

QString mimeType(SaveFormat format) {
    // There is no default label, so compilers that check enum switches can report a format added
    // without its MIME type.
    switch (format) {
    case SaveFormat::jpg:
        return QStringLiteral("image/jpeg");
    case SaveFormat::png:
        return QStringLiteral("image/png");
    case SaveFormat::tiff:
        return QStringLiteral("image/tiff");
    case SaveFormat::pdf:
        return QStringLiteral("application/pdf");
    case SaveFormat::webp:
        return QStringLiteral("image/webp");
    case SaveFormat::heic:
        return QStringLiteral("image/heic");
    }
    return {};
}

QString displayName(SaveFormat format) {
    return toRaw(format).toUpper();
}

QString fileDialogFilter(SaveFormat format) {
    // For jpg this gives "JPG (*.jpg)".
    return QStringLiteral("%1 (*.%2)").arg(displayName(format), toRaw(format));
}

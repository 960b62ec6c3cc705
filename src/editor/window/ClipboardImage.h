// Opening the image on the clipboard in the editor window: the tray menu's item, its hot key
// and "vistrel annotate-clipboard" all end here.
#pragma once

#include "imaging/ImageFileReader.h"

#include <QImage>

#include <variant>

class QClipboard;
class QMimeData;

// The clipboard's image: its PNG data, else TIFF, else any other image type offered; decoded
// under the same bounds as an opened file. Or why there is none, in the user's words: no image
// offered at all, or the reader's reason for the first image it could not open (too large,
// unreadable).
[[nodiscard]] std::variant<QImage, QString> readClipboardImage(const QMimeData* data,
                                                               qint64 maxBytes = maximumImageBytes);

// The encoded bytes of the clipboard's first image type in the order above, for a reader that
// decodes them off the interface thread under bounds of its own; or why there are none.
[[nodiscard]] std::variant<QByteArray, QString> clipboardImageBytes(const QMimeData* data);

// Opens an editor window on the clipboard's image. Without one nothing opens and a short
// message says so; returns whether a window opened.
bool openClipboardImageInEditor(QClipboard& clipboard);
bool openClipboardImageInEditor();

// Opening the image on the clipboard in the editor window: the tray menu's item, its hot key
// and "vistrel annotate-clipboard" all end here.
#pragma once

#include "editor/ImageFileReader.h"

#include <QImage>

#include <optional>

class QClipboard;
class QMimeData;

// The clipboard's image: its PNG data, else TIFF, else any other image type offered; decoded
// under the same bounds as an opened file. None when there is no image or it cannot be read.
[[nodiscard]] std::optional<QImage> readClipboardImage(const QMimeData* data,
                                                       qint64 maxBytes = maximumImageBytes);

// Opens an editor window on the clipboard's image. Without one nothing opens and a short
// message says so; returns whether a window opened.
bool openClipboardImageInEditor(QClipboard& clipboard);
bool openClipboardImageInEditor();

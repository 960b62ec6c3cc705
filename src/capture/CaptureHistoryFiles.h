// The files of the history's folder: each capture's PNG, named by its id, and the menu's
// thumbnail kept beside it.
#pragma once

#include "capture/CaptureHistoryManifest.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

// "<name without .png>.thumbnail": the menu's thumbnail of the capture in fileName.
[[nodiscard]] QString historyThumbnailFileName(const QString& fileName);

// Whether the name is one the history gives its files (a capture or its thumbnail), in any
// letter case; no other file of the folder is ever removed as unlisted.
[[nodiscard]] bool isHistoryFileName(const QString& fileName);

// The names (in lower case) of the files the entries own: their captures and thumbnails.
[[nodiscard]] QSet<QString> historyFileNamesOf(const QList<CaptureHistoryEntry>& entries);

// The folder's file names by their lower-case form.
[[nodiscard]] QHash<QString, QString> fileNamesByLowerCase(const QString& folder);

// The captures whose PNGs the folder holds, listed again from the files when no manifest can
// say: named by their ids, sized by their headers, added when last written, oldest first. A
// file that is no image is left out.
[[nodiscard]] QList<CaptureHistoryEntry> historyEntriesFromFiles(const QString& folder);

// Writes the menu's thumbnail beside its capture; a failure only costs a decode later.
void writeHistoryThumbnailFile(const QString& path, const QImage& thumbnail);

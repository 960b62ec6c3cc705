// The pins' image files as the folder holds them, for when no manifest can say what they are.
#pragma once

#include "pins/PinLibraryEntry.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// The pin a name the library gives its files belongs to: "<UUID>.png", or "<UUID>-<UUID>.png"
// for a replaced image, in upper case. None for any other name, which is no file of ours.
[[nodiscard]] std::optional<QUuid> pinIdOfFileName(const QString& fileName);

// The pins whose images the folder holds, listed again from the files: each is named by its
// pin and sized by its header, used when last written, shown at one pixel a point. Of several
// images of one pin (a replace cut short) the newest; a file that is no image is left out.
[[nodiscard]] QList<PinLibraryEntry> pinEntriesFromFiles(const QString& imagesFolder);

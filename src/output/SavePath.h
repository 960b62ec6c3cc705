// The file a save writes: the dialog starts at the user's save folder with a name from the
// file-name template, and the chosen path gets the format's extension appended when the typed
// name ends in another one (or none), so that a file's name never claims a format its bytes are
// not in.
#pragma once

#include "app/SaveFormat.h"

#include <QDateTime>
#include <QString>

class AppSettings;

// The save folder of the settings (the Documents folder when none is chosen) and the name the
// template gives the format at `when`.
[[nodiscard]] QString proposedSavePath(const AppSettings& settings, SaveFormat format,
                                       const QDateTime& when);

// "shot" and "shot.png" saved as JPEG become "shot.jpg" and "shot.png.jpg"; "shot.JPG" and
// "shot.jpeg" stay as typed.
[[nodiscard]] QString pathWithFormatExtension(const QString& path, SaveFormat format);

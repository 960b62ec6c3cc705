// The file a save writes: the path chosen in the save dialog, with the format's extension
// appended when the typed name ends in another one (or none), so that a file's name never
// claims a format its bytes are not in.
#pragma once

#include "app/SaveFormat.h"

#include <QString>

// "shot" and "shot.png" saved as JPEG become "shot.jpg" and "shot.png.jpg"; "shot.JPG" and
// "shot.jpeg" stay as typed.
[[nodiscard]] QString pathWithFormatExtension(const QString& path, SaveFormat format);

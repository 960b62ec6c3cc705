// Reading and writing whole files in tests, and the permission bits a file really has.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The permission bits of the entry itself (a link's own, not its target's).
[[nodiscard]] mode_t modeOf(const QString& path);

// Empty when the file cannot be read.
[[nodiscard]] QByteArray readAll(const QString& path);

// Replaces the file's contents; false when it could not all be written.
[[nodiscard]] bool writeAll(const QString& path, const QByteArray& bytes);

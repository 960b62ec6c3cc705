// The save dialog of every image we write.
#pragma once

#include "app/SaveFormat.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Qt's own dialog (it confirms overwriting, and tests can drive it), starting at the proposed
// path with the format's filter and extension, above the windows of ours that float (pins, the
// capture's full-screen window). The chosen path, or none when cancelled.
[[nodiscard]] std::optional<QString> askImageSavePath(const QString& title, SaveFormat format,
                                                      const QString& proposedPath);

// The same dialog modal to `parent` only, so the rest of the program goes on; calls `chosen`
// once with the path, or with none when cancelled.
void askImageSavePathOver(QWidget* parent, const QString& title, SaveFormat format,
                          const QString& proposedPath,
                          std::function<void(std::optional<QString>)> chosen);

// The push buttons of the options panel: rounded, light on the dark panel, never taking focus.
#pragma once

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

// The panel's font at `pixelSize` and `weight`.
[[nodiscard]] QFont optionsFont(int pixelSize, QFont::Weight weight);

[[nodiscard]] QPushButton* makeCommandButton(const QString& title, int pixelSize,
                                             QFont::Weight weight, QWidget* parent);

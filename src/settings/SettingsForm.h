// The building blocks the settings pages share: titled groups, caption notes, labelled rows.
#pragma once

#include <QString>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace settingsform {

// A titled group whose rows go into the returned layout.
[[nodiscard]] QVBoxLayout* addSection(QVBoxLayout& page, const QString& title, QWidget* parent);
// A small secondary note that wraps.
[[nodiscard]] QLabel* caption(const QString& text, QWidget* parent);
// A row with the label at the leading edge and the control at the trailing edge.
QHBoxLayout* addLabelledRow(QVBoxLayout& section, const QString& label, QWidget* control);

} // namespace settingsform

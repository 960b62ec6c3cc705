// The texts the options panel puts between its controls: the header title, the thin
// separator, a section label and a fixed-width value label.
#pragma once

#include <QString>

class QLabel;
class QWidget;

[[nodiscard]] QLabel* makeHeaderLabel(const QString& title, QWidget* parent);
[[nodiscard]] QWidget* makeOptionsSeparator(QWidget* parent);
[[nodiscard]] QLabel* makeSectionLabel(const QString& text, QWidget* parent);
[[nodiscard]] QLabel* makeValueLabel(int width, QWidget* parent);

// Controls bound to one preference each: they show the stored value when made and write every
// change at once.
#pragma once

#include "app/SettingKeys.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class AppSettings;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QWidget;
class UserDefaults;

// Options are (raw value, label). A stored string that names no option leaves the picker
// without a selection until the user picks one; an absent key selects the fallback.
[[nodiscard]] QComboBox* makeChoicePicker(UserDefaults& defaults, const QString& key,
                                          const QString& fallback,
                                          const QList<QPair<QString, QString>>& options,
                                          QWidget* parent);
// The same over a whole number: options are (value, label).
[[nodiscard]] QComboBox* makeIntChoicePicker(UserDefaults& defaults, const QString& key,
                                             int fallback,
                                             const QList<QPair<int, QString>>& options,
                                             QWidget* parent);
[[nodiscard]] QCheckBox* makeBoolSwitch(AppSettings& settings, const SettingKeys::BoolKey& key,
                                        const QString& text, QWidget* parent);
// Bounded by the key's own range; a typed number is written when editing has finished, never
// keystroke by keystroke.
[[nodiscard]] QSpinBox* makeIntStepper(AppSettings& settings, const SettingKeys::IntKey& key,
                                       int step, QWidget* parent);
// Runs the action when editing of the stepper has ended (Return, leaving the box, the page
// closing) and its value changed meanwhile. Lowering a limit deletes captures or pins for good:
// the arrows and the wheel pass through every value on the way, and going from 10 to 7 and back
// to 10 must delete nothing.
void whenStepperSettles(QSpinBox* stepper, std::function<void()> action);

// Controls bound to one preference each: they show the stored value when made and write every
// change at once.
#pragma once

#include "app/SettingKeys.h"

#include <QList>
#include <QPair>
#include <QString>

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
[[nodiscard]] QCheckBox* makeBoolSwitch(AppSettings& settings, const settingkeys::BoolKey& key,
                                        const QString& text, QWidget* parent);
// Bounded by the key's own range; a typed number is written when editing has finished, never
// keystroke by keystroke.
[[nodiscard]] QSpinBox* makeIntStepper(AppSettings& settings, const settingkeys::IntKey& key,
                                       int step, QWidget* parent);

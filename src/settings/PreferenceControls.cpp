#include "settings/PreferenceControls.h"

#include "app/AppSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include <memory>
#include <utility>

QComboBox* makeChoicePicker(UserDefaults& defaults, const QString& key, const QString& fallback,
                            const QList<QPair<QString, QString>>& options, QWidget* parent) {
    auto* picker = new QComboBox(parent);
    for (const auto& [raw, label] : options)
        picker->addItem(label, raw);
    const QString stored = defaults.string(key).value_or(fallback);
    picker->setCurrentIndex(picker->findData(stored));
    QObject::connect(picker, &QComboBox::activated, picker, [&defaults, key, picker](int index) {
        if (index >= 0)
            defaults.setValue(key, picker->itemData(index).toString());
    });
    return picker;
}

QComboBox* makeIntChoicePicker(UserDefaults& defaults, const QString& key, int fallback,
                               const QList<QPair<int, QString>>& options, QWidget* parent) {
    auto* picker = new QComboBox(parent);
    for (const auto& [value, label] : options)
        picker->addItem(label, value);
    const int stored = defaults.storedInteger(key).value_or(fallback);
    picker->setCurrentIndex(picker->findData(stored));
    QObject::connect(picker, &QComboBox::activated, picker, [&defaults, key, picker](int index) {
        if (index >= 0)
            defaults.setValue(key, picker->itemData(index).toInt());
    });
    return picker;
}

QCheckBox* makeBoolSwitch(AppSettings& settings, const SettingKeys::BoolKey& key,
                          const QString& text, QWidget* parent) {
    auto* toggle = new QCheckBox(text, parent);
    toggle->setChecked(settings.read(key));
    const QString name = QLatin1StringView(key.name);
    QObject::connect(toggle, &QCheckBox::toggled, toggle,
                     [&settings, name](bool on) { settings.defaults().setValue(name, on); });
    return toggle;
}

QSpinBox* makeIntStepper(AppSettings& settings, const SettingKeys::IntKey& key, int step,
                         QWidget* parent) {
    auto* stepper = new QSpinBox(parent);
    stepper->setRange(key.min, key.max);
    stepper->setSingleStep(step);
    stepper->setValue(settings.read(key));
    // A limit applies at once and may delete for good (lowering the history limit trims the
    // history): typing "15" must never pass through 1 on the way, so a typed number counts
    // once editing has finished (Return, leaving the box); the arrows still step at once.
    stepper->setKeyboardTracking(false);
    const QString name = QLatin1StringView(key.name);
    // Connected before any other handler, so those read the new value.
    QObject::connect(stepper, &QSpinBox::valueChanged, stepper,
                     [&settings, name](int value) { settings.defaults().setValue(name, value); });
    return stepper;
}

void whenStepperSettles(QSpinBox* stepper, std::function<void()> action) {
    auto pending = std::make_shared<bool>(false);
    QObject::connect(stepper, &QSpinBox::valueChanged, stepper, [pending] { *pending = true; });
    const auto settle = [pending, action] {
        if (std::exchange(*pending, false))
            action();
    };
    QObject::connect(stepper, &QSpinBox::editingFinished, stepper, settle);
    // Closing the window or switching pages ends editing too, even where no focus change
    // reaches the box first.
    QObject::connect(stepper, &QObject::destroyed, settle);
}

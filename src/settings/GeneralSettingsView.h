// The general page: login item, interface language (applied at the next start, with an offer
// to restart now), the Return and double-click actions, the capture sound, the history and
// pin limits, and what the screen permission is on this desktop. Controls write their
// preference at once.
#pragma once

#include "settings/SettingsServices.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

class QPushButton;
class QSpinBox;
class QVBoxLayout;

class GeneralSettingsView : public QWidget {
    Q_OBJECT
public:
    GeneralSettingsView(SettingsServices& services, QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* launchAtLoginSwitch() const { return launchAtLogin_; }
    [[nodiscard]] QComboBox* languagePicker() const { return language_; }
    [[nodiscard]] QComboBox* primarySaveActionPicker() const { return primarySaveAction_; }
    [[nodiscard]] QComboBox* doubleClickActionPicker() const { return doubleClickAction_; }
    [[nodiscard]] QSpinBox* historyLimitStepper() const { return historyLimit_; }
    [[nodiscard]] QSpinBox* pinLimitStepper() const { return pinLimit_; }
    [[nodiscard]] QPushButton* clearHistoryButton() const { return clearHistory_; }
    // The red text at the bottom; hidden while there is no error.
    [[nodiscard]] QLabel* errorLabel() const { return error_; }
    // The alert offering to restart after a language change; none while it is not shown.
    [[nodiscard]] QMessageBox* restartAlert() const { return restartAlert_; }

    // The login-item switch's handler.
    void changeLaunchAtLogin(bool enabled);
    // The language picker's handler.
    void changeLanguage(int index);
    // "立即重启".
    void relaunch();

private:
    void buildGeneralSection(QVBoxLayout& page);
    void buildHistorySection(QVBoxLayout& page);
    void buildPinSection(QVBoxLayout& page);
    void buildPermissionSection(QVBoxLayout& page);
    void showError(const QString& message);

    SettingsServices& services_;
    QCheckBox* launchAtLogin_ = nullptr;
    QComboBox* language_ = nullptr;
    QComboBox* primarySaveAction_ = nullptr;
    QComboBox* doubleClickAction_ = nullptr;
    QSpinBox* historyLimit_ = nullptr;
    QSpinBox* pinLimit_ = nullptr;
    QPushButton* clearHistory_ = nullptr;
    QLabel* error_ = nullptr;
    QPointer<QMessageBox> restartAlert_;
};

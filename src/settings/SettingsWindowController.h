// Opens the one settings window, or brings the open one forward on the asked page
// ("settingsPageRequested"). Closing the window discards it with all its page state.
#pragma once

#include "app/SettingsEntries.h"
#include "settings/SettingsServices.h"

#include <QObject>
#include <QPointer>

class SettingsWindow;

class SettingsWindowController final : public QObject, public SettingsEntries {
    Q_OBJECT
public:
    explicit SettingsWindowController(SettingsServices services, QObject* parent = nullptr);
    ~SettingsWindowController() override;

    void show(SettingsPage page) override;

    // The open window; none while no settings window exists.
    [[nodiscard]] SettingsWindow* window() const;

private:
    SettingsServices services_;
    QPointer<SettingsWindow> window_;
};

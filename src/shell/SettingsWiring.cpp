/*
 * Builds the settings window's controller on the first call of settings() and returns the same one
 * afterwards. The controller gets its stores, helper functions and relaunch callback in one
 * SettingsServices value. settingsPageIcon is among the helpers and maps a page to a menu symbol.
 */
#include "shell/SettingsWiring.h"

#include "shell/MenuIcons.h"

#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "capture/CaptureHistoryStore.h"
#include "ocr/translation/TranslationKeychain.h"
#include "pins/PinWindowController.h"
#include "platform/LinkOpener.h"
#include "platform/SoundCapture.h"
#include "platform/SoundSettings.h"
#include "shell/AppDelegate.h"
#include "shell/Relaunch.h"

#include <QCoreApplication>

SettingsWiring::SettingsWiring(SingleInstance& instance)
    : instance_(instance) {}

SettingsWiring::~SettingsWiring() = default;

SettingsEntries& SettingsWiring::settings() {
    if (!controller_) {
        AppDelegate* delegate = AppDelegate::shared();
        // Read once, at the first call: if there is no delegate then, the controller keeps a null,
        // and a relaunch skips the key steps.
        GlobalHotKeys* keys = delegate ? &delegate->globalHotKeys() : nullptr;
        // loginItem_ is declared before controller_, so the controller is destroyed first and
        // loginItem_ outlasts it.
        controller_ = std::make_unique<SettingsWindowController>(SettingsServices{
            AppSettings::shared(),
            HotKeyStore::shared(),
            NotificationCenter::shared(),
            loginItem_,
            &CaptureHistoryStore::shared(),
            keys,
            [this, keys] {
                // False comes back when the new copy could not be started and this program goes on
                // running.
                return relaunch(
                    relaunchSteps(instance_, keys, QCoreApplication::applicationFilePath()));
            },
            &chooseFolderWithDialog,
            &TranslationKeychain::shared(),
            &openInBrowser,
            &microphoneAvailable,
            [] { return findSoundSettingsProgram(); },
            &PinWindowController::applyLibraryLimit,
            &settingsPageIcon,
        });
    }
    return *controller_;
}

QIcon settingsPageIcon(SettingsPage page, const QColor& ink) {
    // Without a default case, a compiler can warn when a new page has no icon here.
    switch (page) {
    case SettingsPage::general:
        return menuIcon(MenuSymbol::settings, ink);
    case SettingsPage::captureToolbar:
        return menuIcon(MenuSymbol::toolbar, ink);
    case SettingsPage::save:
        return menuIcon(MenuSymbol::save, ink);
    case SettingsPage::hotkeys:
        return menuIcon(MenuSymbol::keyboard, ink);
    case SettingsPage::translation:
        return menuIcon(MenuSymbol::translation, ink);
    case SettingsPage::recording:
        return menuIcon(MenuSymbol::record, ink);
    case SettingsPage::sponsor:
        return menuIcon(MenuSymbol::sponsor, ink);
    case SettingsPage::about:
        return menuIcon(MenuSymbol::about, ink);
    }
    // Reached by a value outside the listed pages; the result is a null icon.
    return {};
}

#include "shell/SettingsWiring.h"

#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "capture/CaptureHistoryStore.h"
#include "ocr/translation/TranslationKeychain.h"
#include "pins/PinWindowController.h"
#include "platform/SoundCapture.h"
#include "platform/SoundSettings.h"
#include "shell/AppDelegate.h"
#include "shell/Relaunch.h"

#include <QCoreApplication>
#include <QDesktopServices>

SettingsWiring::SettingsWiring(SingleInstance& instance)
    : instance_(instance) {}

SettingsWiring::~SettingsWiring() = default;

SettingsEntries& SettingsWiring::settings() {
    if (!controller_) {
        AppDelegate* delegate = AppDelegate::shared();
        GlobalHotKeys* keys = delegate ? &delegate->globalHotKeys() : nullptr;
        controller_ = std::make_unique<SettingsWindowController>(SettingsServices{
            AppSettings::shared(),
            HotKeyStore::shared(),
            NotificationCenter::shared(),
            loginItem_,
            &CaptureHistoryStore::shared(),
            keys,
            [this, keys] {
                return relaunch(
                    relaunchSteps(instance_, keys, QCoreApplication::applicationFilePath()));
            },
            &chooseFolderWithDialog,
            &TranslationKeychain::shared(),
            &QDesktopServices::openUrl,
            &microphoneAvailable,
            [] { return findSoundSettingsProgram(); },
            &PinWindowController::applyLibraryLimit,
        });
    }
    return *controller_;
}

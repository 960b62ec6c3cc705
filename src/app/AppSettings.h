// Typed accessors over the user-defaults store. Each read goes to the store at the moment
// it is called: absent keys give their default, numbers are clamped, and a string that
// names no case gives the default case.
#pragma once

#include "app/SaveFormat.h"
#include "app/ScreenshotToolbarItem.h"
#include "app/SettingKeys.h"
#include "app/SettingsEnums.h"
#include "app/TranslationEngine.h"
#include "app/UserDefaults.h"

#include <QList>
#include <QSet>

class AppSettings {
public:
    explicit AppSettings(UserDefaults& defaults)
        : defaults_(defaults) {}

    // The accessors over UserDefaults::shared().
    static AppSettings& shared();

    [[nodiscard]] UserDefaults& defaults() const { return defaults_; }

    [[nodiscard]] int delaySeconds() const { return read(SettingKeys::delaySeconds); }
    [[nodiscard]] int pinLibraryLimit() const { return read(SettingKeys::pinLibraryLimit); }
    [[nodiscard]] int captureHistoryLimit() const { return read(SettingKeys::captureHistoryLimit); }
    [[nodiscard]] double imageQuality() const { return read(SettingKeys::imageQuality); }

    [[nodiscard]] bool alsoCopyOnSave() const { return read(SettingKeys::alsoCopyOnSave); }
    [[nodiscard]] bool playCaptureSound() const { return read(SettingKeys::playCaptureSound); }
    [[nodiscard]] bool pinClosesEditor() const {
        return boolValue(QLatin1StringView(SettingKeys::pinClosesEditor.name));
    }
    [[nodiscard]] bool pinAlwaysOnTop() const {
        return boolValue(QLatin1StringView(SettingKeys::pinAlwaysOnTop.name));
    }
    [[nodiscard]] bool recordSystemAudio() const { return read(SettingKeys::recordSystemAudio); }
    [[nodiscard]] bool recordMicrophone() const { return read(SettingKeys::recordMicrophone); }

    [[nodiscard]] AppLanguage appLanguage() const { return read(SettingKeys::appLanguage); }
    [[nodiscard]] PrimarySaveAction primarySaveAction() const {
        return read(SettingKeys::primarySaveAction);
    }
    [[nodiscard]] DoubleClickAction doubleClickAction() const {
        return read(SettingKeys::doubleClickAction);
    }
    [[nodiscard]] SaveFormat saveFormat() const { return read(SettingKeys::saveFormat); }
    [[nodiscard]] TranslationEngine translationEngine() const {
        return read(SettingKeys::translationEngine);
    }
    [[nodiscard]] RecordingCodec recordingCodec() const {
        return read(SettingKeys::recordingCodec);
    }
    [[nodiscard]] RecordingContainer recordingContainer() const {
        return read(SettingKeys::recordingContainer);
    }
    [[nodiscard]] RecordingAudioFormat recordingAudioFormat() const {
        return read(SettingKeys::recordingAudioFormat);
    }
    [[nodiscard]] RecordingFinishedAction recordingFinishedAction() const {
        return read(SettingKeys::recordingFinishedAction);
    }

    // The stored template unchanged; the default when absent.
    [[nodiscard]] QString fileNameTemplate() const;

    // All twenty items exactly once: the stored order first, then the rest in declaration order.
    [[nodiscard]] QList<ScreenshotToolbarItem> screenshotToolbarOrder() const;
    [[nodiscard]] QList<ScreenshotToolbarItem> visibleScreenshotToolbarItems() const;
    [[nodiscard]] QSet<ScreenshotToolbarItem> screenshotToolbarHiddenItems() const;
    // A stored empty list means no separators; an absent key gives the default five.
    [[nodiscard]] QSet<ScreenshotToolbarItem> screenshotToolbarSeparators() const;

    // True when the key is absent, else the stored Boolean.
    [[nodiscard]] bool boolValue(const QString& key) const;
    // True when the store holds a folder choice under the key.
    [[nodiscard]] bool hasDirectoryBookmark(const QString& key) const;

    void setScreenshotToolbarOrder(const QList<ScreenshotToolbarItem>& items);
    void setAppLanguage(AppLanguage language);
    void applyAppLanguage(AppLanguage language);
    void setTranslationEngine(TranslationEngine engine);

    [[nodiscard]] int read(const SettingKeys::IntKey& key) const;
    [[nodiscard]] double read(const SettingKeys::DoubleKey& key) const;
    [[nodiscard]] bool read(const SettingKeys::BoolKey& key) const;
    template <typename E> [[nodiscard]] E read(const SettingKeys::EnumKey<E>& key) const {
        const auto stored = defaults_.string(QLatin1StringView(key.name));
        if (!stored)
            return key.fallback;
        return fromRaw<E>(*stored).value_or(key.fallback);
    }

private:
    [[nodiscard]] QSet<ScreenshotToolbarItem> itemSet(const char* key) const;

    UserDefaults& defaults_;
};

// Every preference key with its default and clamp, defined once; AppSettings reads them.
#pragma once

#include "app/SaveFormat.h"
#include "app/SettingsEnums.h"
#include "app/TranslationEngine.h"

#include <limits>

namespace SettingKeys {

// Filled by position as name, default, lowest and highest value. The three numbers have one type,
// so two swapped by mistake still compile; the default has to lie within the bounds. The name is a
// plain character pointer, which lets a key be a compile-time constant.
struct IntKey {
    const char* name;
    int fallback;
    int min;
    int max;
};
struct DoubleKey {
    const char* name;
    double fallback;
    double min;
    double max;
};
struct BoolKey {
    const char* name;
    bool fallback;
};
// The enum type is part of the key's type, so code that takes an EnumKey<E> knows which enum to
// read, and a fallback from another enum class does not compile.
template <typename E> struct EnumKey {
    const char* name;
    E fallback;
};

// As an upper bound the largest int lets any int through, so such a key is limited only from
// below.
inline constexpr int unbounded = std::numeric_limits<int>::max();

// With a lower bound of 1, a stored 0 clamps to 1; the recording delay below starts at 0 and so
// allows no delay at all.
inline constexpr IntKey delaySeconds{"delaySeconds", 3, 1, unbounded};
inline constexpr IntKey recordingDelaySeconds{"recordingDelaySeconds", 0, 0, unbounded};
// Clamped to these bounds, 5 becomes 10 and 600 becomes 500, while the default 100 stays.
inline constexpr IntKey pinLibraryLimit{"pinLibraryLimit", 100, 10, 500};
inline constexpr IntKey captureHistoryLimit{"captureHistoryLimit", 10, 1, 50};
inline constexpr DoubleKey imageQuality{"imageQuality", 0.9, 0.1, 1.0};

inline constexpr BoolKey alsoCopyOnSave{"alsoCopyOnSave", false};
inline constexpr BoolKey playCaptureSound{"playCaptureSound", true};
inline constexpr BoolKey pinClosesEditor{"pinClosesEditor", true};
inline constexpr BoolKey pinAlwaysOnTop{"pinAlwaysOnTop", true};
inline constexpr BoolKey recordSystemAudio{"recordSystemAudio", true};
inline constexpr BoolKey recordMicrophone{"recordMicrophone", true};

inline constexpr EnumKey<AppLanguage> appLanguage{"appLanguage", AppLanguage::system};
inline constexpr EnumKey<PrimarySaveAction> primarySaveAction{"primarySaveAction",
                                                              PrimarySaveAction::clipboard};
inline constexpr EnumKey<DoubleClickAction> doubleClickAction{"doubleClickAction",
                                                              DoubleClickAction::clipboard};
// supportsQuality is false for png, so imageQuality does not apply until a lossy format is chosen.
inline constexpr EnumKey<SaveFormat> saveFormat{"saveFormat", SaveFormat::png};
inline constexpr EnumKey<TranslationEngine> translationEngine{"translationEngine",
                                                              TranslationEngine::system};
inline constexpr EnumKey<RecordingCodec> recordingCodec{"recordingCodec", RecordingCodec::h264};
inline constexpr EnumKey<RecordingContainer> recordingContainer{"recordingContainer",
                                                                RecordingContainer::mp4};
inline constexpr EnumKey<RecordingAudioFormat> recordingAudioFormat{"recordingAudioFormat",
                                                                    RecordingAudioFormat::m4a};
inline constexpr EnumKey<RecordingFinishedAction> recordingFinishedAction{
    "recordingFinishedAction", RecordingFinishedAction::openPath};

// These are names alone, with no default attached; the default separators come from
// defaultScreenshotToolbarSeparators().
inline constexpr const char* screenshotToolbarOrder = "screenshotToolbarOrder";
inline constexpr const char* screenshotToolbarHiddenItems = "screenshotToolbarHiddenItems";
inline constexpr const char* screenshotToolbarSeparators = "screenshotToolbarSeparators";
inline constexpr const char* fileNameTemplate = "fileNameTemplate";
// This text has 44 characters, well inside the limit below.
inline constexpr const char* defaultFileNameTemplate =
    "${APPNAME}-${YYYY-MM-DD}-${HHMMSS}.${suffix}";
// A file name holds at most 255 bytes; a longer template (a paste gone wrong) is no template.
inline constexpr int maxFileNameTemplateLength = 255;
inline constexpr const char* appleLanguages = "AppleLanguages";

// Screenshots, videos and sound recordings have separate keys, so each can keep a folder of its
// own.
inline constexpr const char* saveDirectoryBookmark = "saveDirectoryBookmark";
inline constexpr const char* videoSaveDirectoryBookmark = "videoSaveDirectoryBookmark";
inline constexpr const char* audioSaveDirectoryBookmark = "audioSaveDirectoryBookmark";
inline constexpr const char* saveDirectoryName = "saveDirectoryName";
inline constexpr const char* videoSaveDirectoryName = "videoSaveDirectoryName";
inline constexpr const char* audioSaveDirectoryName = "audioSaveDirectoryName";

} // namespace SettingKeys

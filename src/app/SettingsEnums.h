// The settings enumerations shared by the preferences, the settings window and recording.
#pragma once

#include "app/StoredEnum.h"

// Ties the choices of each preference to the texts that stand for them, so that toRaw, fromRaw and
// allCases work from one table per enum. A case left out of its table still compiles, but toRaw
// then gives an empty string for it, fromRaw never returns it and allCases skips it. Changing a
// text makes fromRaw give nullopt for values stored under the old one.
enum class AppLanguage {
    system,
    simplifiedChinese,
    traditionalChinese,
    english,
    japanese,
    german,
    french,
    spanish
};
// The lookup has no fallback between tags: "zh-Hans" gives simplifiedChinese, while "zh-hans" or
// "zh" gives nullopt.
template <> struct StoredEnumTable<AppLanguage> {
    // Each pair holds its literal as const char*, so texts of different lengths share one type and
    // the array can deduce both its type and size.
    static constexpr std::array entries{
        std::pair{AppLanguage::system, "system"},
        std::pair{AppLanguage::simplifiedChinese, "zh-Hans"},
        std::pair{AppLanguage::traditionalChinese, "zh-Hant"},
        std::pair{AppLanguage::english, "en"},
        std::pair{AppLanguage::japanese, "ja"},
        std::pair{AppLanguage::german, "de"},
        std::pair{AppLanguage::french, "fr"},
        std::pair{AppLanguage::spanish, "es"},
    };
};

enum class PrimarySaveAction { clipboard, local };
template <> struct StoredEnumTable<PrimarySaveAction> {
    static constexpr std::array entries{
        std::pair{PrimarySaveAction::clipboard, "clipboard"},
        std::pair{PrimarySaveAction::local, "local"},
    };
};

enum class DoubleClickAction { clipboard, saveFile, clipboardAndFile, ocr, translate, none };
// A text need only be unique within its own table: "clipboard" here and in PrimarySaveAction do
// not clash.
template <> struct StoredEnumTable<DoubleClickAction> {
    static constexpr std::array entries{
        std::pair{DoubleClickAction::clipboard, "clipboard"},
        std::pair{DoubleClickAction::saveFile, "saveFile"},
        std::pair{DoubleClickAction::clipboardAndFile, "clipboardAndFile"},
        std::pair{DoubleClickAction::ocr, "ocr"},
        std::pair{DoubleClickAction::translate, "translate"},
        std::pair{DoubleClickAction::none, "none"},
    };
};

enum class RecordingCodec { h264, hevc };
template <> struct StoredEnumTable<RecordingCodec> {
    static constexpr std::array entries{
        std::pair{RecordingCodec::h264, "h264"},
        std::pair{RecordingCodec::hevc, "hevc"},
    };
};

enum class RecordingContainer { mp4, mov };
template <> struct StoredEnumTable<RecordingContainer> {
    static constexpr std::array entries{
        std::pair{RecordingContainer::mp4, "mp4"},
        std::pair{RecordingContainer::mov, "mov"},
    };
};

enum class RecordingAudioFormat { m4a, mp3 };
template <> struct StoredEnumTable<RecordingAudioFormat> {
    static constexpr std::array entries{
        std::pair{RecordingAudioFormat::m4a, "m4a"},
        std::pair{RecordingAudioFormat::mp3, "mp3"},
    };
};

enum class RecordingFinishedAction { none, autoPlay, openPath };
// "none" is a choice like the others: fromRaw returns a case for it, not the nullopt of an unknown
// text.
template <> struct StoredEnumTable<RecordingFinishedAction> {
    static constexpr std::array entries{
        std::pair{RecordingFinishedAction::none, "none"},
        std::pair{RecordingFinishedAction::autoPlay, "autoPlay"},
        std::pair{RecordingFinishedAction::openPath, "openPath"},
    };
};

// The image formats a finished capture can be saved in; the raw value is the file extension.
#pragma once

#include "app/StoredEnum.h"

enum class SaveFormat { jpg, png, tiff, pdf, webp, heic };
template <> struct StoredEnumTable<SaveFormat> {
    static constexpr std::array entries{
        std::pair{SaveFormat::jpg, "jpg"},   std::pair{SaveFormat::png, "png"},
        std::pair{SaveFormat::tiff, "tiff"}, std::pair{SaveFormat::pdf, "pdf"},
        std::pair{SaveFormat::webp, "webp"}, std::pair{SaveFormat::heic, "heic"},
    };
};

// True for the lossy formats, the only ones the quality preference applies to.
[[nodiscard]] bool supportsQuality(SaveFormat format);
[[nodiscard]] QString mimeType(SaveFormat format);
// The one filter a save dialog offers for the format, e.g. "PNG (*.png)".
[[nodiscard]] QString fileDialogFilter(SaveFormat format);
// How the format is shown to the user: its raw value in capitals.
[[nodiscard]] QString displayName(SaveFormat format);

// What is known of a handed-over image before it is decoded, for the `vistrel` command too,
// which reads the image to hand it over and links no image code.
#pragma once

#include <QString>
#include <QtGlobal>

// A screenshot of several 8K screens as PNG stays well below it.
inline constexpr qsizetype maximumHandedImageBytes = qsizetype(64) * 1024 * 1024;

// "未在所选内容中找到图片。"
[[nodiscard]] QString noImageMessage();

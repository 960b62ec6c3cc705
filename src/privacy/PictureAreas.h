// Pictures set among the text of a screenshot: avatars, contact photos, icons and emoji. The
// text engines read an avatar beside a name as characters glued to it ("闪刘达"), or lose the
// name in one tall line with the picture and the message under it; with the pictures painted
// over first, the name is a line of its own.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>

namespace PrivacyScanner {

struct PictureArea {
    // In the grey image's pixels, with the picture's smoothed rim.
    QRect rect;
    // The shade of the page around it.
    int surround = 255;
};

// The compact pictures of an 8-bit grey screenshot: about square, mostly filled with shades
// other than the page around them, and thick where a stroke of text is thin, from about 22 to
// 128 pixels a side on a screen of 2048 pixels (twice that on one of 4096). Text, frames, rules
// and wide shapes such as buttons and bubbles are none.
[[nodiscard]] QList<PictureArea> pictureAreas(const QImage& grey);

// The image as the text engines see it (flattened to grey) with every picture painted over
// in the shade of the page around it.
[[nodiscard]] QImage withoutPictures(const QImage& image);

} // namespace PrivacyScanner

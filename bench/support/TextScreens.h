// Generated 1920 x 1080 screenshots (or 3840 x 2160, everything drawn twice as large) with Chinese
// and English text at 11 to 36 pixels, each with the text it shows in reading order, for measuring
// text recognition.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

struct TextScreen {
    QString name;
    QImage image;
    QStringList truth; // every drawn text, in reading order
};

// A chat window with coloured bubbles, a dark code editor, a settings dialog with toggles, a
// two-column article, a table, a Chinese news page, a terminal and a slide; then screens as
// busy as real ones: a chat with its contact list, a code editor with menu bar, explorer, tabs
// and minimap, an article under a headline across its columns, a Chinese news page with a
// masthead and a ranked list, and a settings window with check boxes and drop-downs.
[[nodiscard]] QList<TextScreen> makeTextScreens(int scale = 1);
// Screens harder to read: articles whose columns are parted by gutters of 28 to 40 pixels (at
// 1080p), a Chinese notice full of figures, prices, sizes, times and paths, a browser with its
// tabs and address bar above a small-caps kicker, and a dialog of small grey Chinese with
// unchecked boxes, drop-downs, a spin box and its 取消/确定 buttons.
[[nodiscard]] QList<TextScreen> makeHardTextScreens(int scale = 1);

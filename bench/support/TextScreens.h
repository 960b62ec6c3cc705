// Generated 1920 x 1080 screenshots with Chinese and English text at 13 to 28 pixels, each
// with the text it shows in reading order, for measuring text recognition.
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
// two-column article, a table, a Chinese news page, a terminal and a slide.
[[nodiscard]] QList<TextScreen> makeTextScreens();

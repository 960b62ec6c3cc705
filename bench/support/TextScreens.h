// Generated 1920 x 1080 screenshots with Chinese and English text at 11 to 36 pixels, each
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
// two-column article, a table, a Chinese news page, a terminal and a slide; then screens as
// busy as real ones: a chat with its contact list, a code editor with menu bar, explorer, tabs
// and minimap, an article under a headline across its columns, a Chinese news page with a
// masthead and a ranked list, and a settings window with check boxes and drop-downs.
[[nodiscard]] QList<TextScreen> makeTextScreens();

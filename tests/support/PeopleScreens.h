// Screenshots drawn as a desktop shows them, with the CJK font at interface sizes: a chat list
// with avatars, a form, a contact table, and menus, a settings sidebar and lists of cities and
// vegetables whose words have the shape of names. Each says which names it shows and which
// words only look like names.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

struct PeopleScreen {
    QString title;
    QImage image;
    // The personal names it shows.
    QStringList names;
    // Words shaped like names that are none ("成都", "全选").
    QStringList lookalikes;
};

// Chat list, form line, contact table, contact list with phone numbers, menus and lists; at 1920
// by 1080 each.
[[nodiscard]] QList<PeopleScreen> peopleScreens();

class QPainter;
class QRect;
class QColor;
// The light head and shoulders on a coloured ground that chat programs show for a contact
// without a photo, filling `place`; the caller clips it round or to a rounded square.
void drawAvatarFigure(QPainter& painter, const QRect& place, const QColor& ground,
                      const QColor& figure);

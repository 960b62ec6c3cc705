// What the generated screens are drawn with: a scene that records each text it draws as the
// truth, the controls real interfaces show beside their text, and the sentences the screens use.
#pragma once

#include "support/TextScreens.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace TextScreenDrawing {

inline const QSize kSize(1920, 1080);

// Draws text and records it, so the truth is the drawing order.
class Scene {
public:
    // Drawn `scale` times as large as at 1080p, as on a screen of that many device pixels per
    // point, at the same places in points.
    Scene(const QString& name, QColor page, int scale = 1)
        : image_(kSize * scale, QImage::Format_RGB32) {
        screen_.name = scale == 1 ? name : name + QStringLiteral(" 4K");
        image_.fill(page);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.scale(scale, scale);
    }

    QPainter& painter() { return painter_; }

    void text(int x, int baseline, const QString& text, int pixelSize, QColor color,
              bool mono = false, bool bold = false) {
        const bool chinese =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
        QFont font(mono      ? QStringLiteral("DejaVu Sans Mono")
                   : chinese ? QStringLiteral("Noto Sans CJK SC")
                             : QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        painter_.setFont(font);
        painter_.setPen(color);
        painter_.drawText(QPoint(x, baseline), text);
        screen_.truth.append(text);
    }

    // Text in a font of the caller's (small caps, letter spacing, a weight of its own).
    void text(int x, int baseline, const QString& text, const QFont& font, QColor color) {
        painter_.setFont(font);
        painter_.setPen(color);
        painter_.drawText(QPoint(x, baseline), text);
        // Small capitals are capitals to whoever reads them.
        const bool capitals = font.capitalization() == QFont::SmallCaps ||
                              font.capitalization() == QFont::AllUppercase;
        screen_.truth.append(capitals ? text.toUpper() : text);
    }

    void box(QRect rect, QColor fill, int radius = 0, QColor border = Qt::transparent) {
        painter_.setPen(border == Qt::transparent ? QPen(Qt::NoPen) : QPen(border, 1));
        painter_.setBrush(fill);
        painter_.drawRoundedRect(rect, radius, radius);
    }

    TextScreen finish() {
        painter_.end();
        screen_.image = image_;
        return screen_;
    }

private:
    QImage image_;
    QPainter painter_;
    TextScreen screen_;
};

extern const QStringList kEnglish;
extern const QStringList kChinese;

// The `i`th sentence of `pool`, wrapping around.
[[nodiscard]] QString pick(const QStringList& pool, int i);

// Words of `text` in lines of at most `width` characters.
[[nodiscard]] QStringList wrapped(const QString& text, int width);

void toggle(Scene& s, int x, int y, bool on);
void checkBox(Scene& s, int x, int y, bool checked);
void dropDown(Scene& s, QRect rect, const QString& value);

// Screens with one or two panels and plain layouts.
[[nodiscard]] QList<TextScreen> easyTextScreens(int scale);
// Screens as busy as real ones.
[[nodiscard]] QList<TextScreen> busyTextScreens(int scale);
// Screens harder still (makeHardTextScreens).
[[nodiscard]] QList<TextScreen> hardTextScreens(int scale);

} // namespace TextScreenDrawing

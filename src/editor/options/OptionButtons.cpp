/*
 * Gives the panel's text buttons one shared look; the caller supplies the title, font and parent,
 * and connects the click itself.
 */
#include "editor/options/OptionButtons.h"

#include <QPushButton>

namespace {

constexpr int buttonHeight = 24;

} // namespace

QFont optionsFont(int pixelSize, QFont::Weight weight) {
    QFont font;
    // Sized in pixels rather than points, so the text keeps its proportion to the fixed button
    // height.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QPushButton* makeCommandButton(const QString& title, int pixelSize, QFont::Weight weight,
                               QWidget* parent) {
    // A parent owns the button; with a null parent the caller does.
    auto* button = new QPushButton(title, parent);
    button->setFont(optionsFont(pixelSize, weight));
    button->setFixedHeight(buttonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgba(255, 255, 255, 38); color: white; border: none;"
        " border-radius: 6px; padding: 0 10px; }"
        "QPushButton:hover { background: rgba(255, 255, 255, 56); }"
        "QPushButton:pressed { background: rgba(255, 255, 255, 80); }"));
    return button;
}

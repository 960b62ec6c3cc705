/*
 * Shows a row of flat buttons on a rounded backdrop and keeps one index as the selection. The
 * buttons are made once, one per label and in the same order, so a button's position is its
 * segment index. A click stores the index, restyles the buttons and then calls onSelect.
 */
#include "editor/options/PillSegmented.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int segmentHeight = 24;
constexpr int segmentPadding = 18;

QFont segmentFont() {
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

PillSegmented::PillSegmented(const QStringList& labels, QWidget* parent)
    : QWidget(parent)
    , labels_(labels) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    const QFont font = segmentFont();
    const QFontMetrics metrics(font);
    for (int i = 0; i < labels.size(); ++i) {
        auto* button = new QPushButton(labels[i], this);
        button->setFlat(true);
        button->setFont(font);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(segmentHeight);
        // The extra 18 matches the 9 pixels of padding the style sheet puts on either side: a text
        // 22 wide gets at least 40.
        button->setMinimumWidth(metrics.horizontalAdvance(labels[i]) + segmentPadding);
        connect(button, &QPushButton::clicked, this, [this, i] { clicked(i); });
        layout->addWidget(button, 0, Qt::AlignVCenter);
        buttons_.append(button);
    }
    refresh();
}

void PillSegmented::refresh() {
    for (int i = 0; i < buttons_.size(); ++i) {
        // An index outside the row accents no segment.
        const bool selected = i == selectedIndex_;
        buttons_[i]->setProperty("selectedSegment", selected);
        const QColor background = selected ? palette().color(QPalette::Highlight) : Qt::transparent;
        const QColor text =
            selected ? QColor(Qt::white) : palette().color(QPalette::PlaceholderText);
        // HexArgb keeps the alpha. Without it the transparent background would be written as
        // opaque black.
        buttons_[i]->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                           " border-radius: 5px; padding: 0 9px; }")
                .arg(background.name(QColor::HexArgb), text.name(QColor::HexArgb)));
    }
}

void PillSegmented::clicked(int index) {
    selectedIndex_ = index;
    // Index and look are settled before the callback, because the callback may make the owner
    // replace the whole row this pill sits in.
    refresh();
    if (onSelect)
        onSelect(index);
}

void PillSegmented::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.06f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 7, 7);
}

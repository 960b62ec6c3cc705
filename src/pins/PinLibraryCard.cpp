/*
 * Lays out, paints and hit-tests the cards of the pin library. PinCard::layout derives the parts
 * from the card's rectangle, and both paint() and buttonAt() use it, so a button is clicked
 * exactly where it is drawn. A left release on a button ends in buttonClicked; the delegate
 * carries out no action itself. It holds the store by reference, so the store has to outlive it.
 */
#include "pins/PinLibraryCard.h"

#include "pins/PinLibraryModel.h"
#include "pins/PinLibraryStore.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

namespace PinCard {

namespace {

constexpr int inset = 10;
constexpr int thumbnailHeight = 130;
constexpr int lineHeight = 16;
constexpr int buttonHeight = 24;
constexpr int buttonGap = 6;

} // namespace

Layout layout(const QRect& card) {
    const int left = card.left() + inset;
    const int width = card.width() - 2 * inset;
    Layout parts;
    parts.thumbnail = QRect(left, card.top() + inset, width, thumbnailHeight);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before each gap. For a
    // card at 0 the thumbnail covers 10 to 139, the labels start at 148 and 166, and the buttons
    // run from 190 to 213, which leaves 10 of the 224 rows below them.
    parts.sizeLabel = QRect(left, parts.thumbnail.bottom() + 1 + 8, width, lineHeight);
    parts.timeLabel = QRect(left, parts.sizeLabel.bottom() + 1 + 2, width, lineHeight);
    const int buttonTop = parts.timeLabel.bottom() + 1 + 8;
    // A card 220 wide leaves 200 for the row: (200 - 12) / 3 gives 62, the buttons start 68 apart,
    // and the last is 64 wide.
    const int buttonWidth = (width - 2 * buttonGap) / 3;
    for (int i = 0; i < 3; ++i) {
        const int x = left + i * (buttonWidth + buttonGap);
        // The last button takes what the division left over, so the row fills the width.
        const int w = i == 2 ? left + width - x : buttonWidth;
        parts.buttons[size_t(i)] = QRect(x, buttonTop, w, buttonHeight);
    }
    return parts;
}

std::optional<Button> buttonAt(const QRect& card, QPoint point) {
    const Layout parts = layout(card);
    // The index becomes the Button value, so the rectangles must stay in the order of the enum. A
    // point in a gap hits none.
    for (size_t i = 0; i < parts.buttons.size(); ++i) {
        if (parts.buttons[i].contains(point))
            return Button(i);
    }
    return std::nullopt;
}

QString sizeText(const PinLibraryEntry& entry) {
    return QStringLiteral("%1 × %2").arg(entry.pixelWidth).arg(entry.pixelHeight);
}

} // namespace PinCard

PinLibraryCardDelegate::PinLibraryCardDelegate(PinLibraryStore& store, IsOpen isOpen,
                                               QObject* parent)
    : QStyledItemDelegate(parent)
    , store_(store)
    , isOpen_(std::move(isOpen)) {}

QString PinLibraryCardDelegate::showTitle(const QUuid& id) const {
    // Called without a test, so the delegate must be given a function that is not empty.
    return isOpen_(id) ? tr("显示") : tr("恢复");
}

QSize PinLibraryCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The heights and gaps in layout() add up to this fixed height; change them together.
    return PinCard::size;
}

void PinLibraryCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The cast gives null for any other model, a proxy included, and then the card stays blank.
    const auto* model = qobject_cast<const PinLibraryModel*>(index.model());
    const PinLibraryEntry* entry = model ? model->entryAt(index) : nullptr;
    if (!entry)
        return;
    const QRect card = option.rect;
    const PinCard::Layout parts = PinCard::layout(card);
    const QPalette& palette = option.palette;
    // Hints, fonts, pens and the clip set below must not reach the buttons or the next card.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    // A faint tint of the text colour stands out from both light and dark backgrounds.
    QColor cardColour = palette.color(QPalette::WindowText);
    cardColour.setAlphaF(0.08f);
    painter->setPen(Qt::NoPen);
    painter->setBrush(cardColour);
    painter->drawRoundedRect(QRectF(card), 10, 10);

    QPainterPath thumbnailClip;
    thumbnailClip.addRoundedRect(QRectF(parts.thumbnail), 8, 8);
    // The fill stays visible beside an image of another shape, and alone when the store returns no
    // thumbnail.
    painter->fillPath(thumbnailClip, palette.color(QPalette::Base));
    if (const auto thumbnail = store_.thumbnail(entry->id)) {
        // A 400 × 200 thumbnail in the 200 × 130 field becomes 200 × 100, centred with 15 free
        // above and below. Smaller images are enlarged.
        const QSize fitted =
            thumbnail->image.size().scaled(parts.thumbnail.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), fitted);
        target.moveCenter(parts.thumbnail.center());
        painter->setClipPath(thumbnailClip);
        painter->drawImage(target, thumbnail->image);
        // Clipping ends here, or the labels below the thumbnail would be cut away.
        painter->setClipping(false);
    }

    QFont sizeFont = option.font;
    sizeFont.setPointSizeF(11);
    sizeFont.setWeight(QFont::Medium);
    sizeFont.setStyleHint(QFont::Monospace);
    painter->setFont(sizeFont);
    painter->setPen(palette.color(QPalette::WindowText));
    // The metrics are read after setFont, so the text is shortened for the font it is drawn in.
    painter->drawText(parts.sizeLabel, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(PinCard::sizeText(*entry), Qt::ElideRight,
                                                        parts.sizeLabel.width()));
    QFont timeFont = option.font;
    timeFont.setPointSizeF(10);
    painter->setFont(timeFont);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    const QString time = QLocale().toString(entry->createdAt.toLocalTime(), QLocale::ShortFormat);
    painter->drawText(
        parts.timeLabel, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(time, Qt::ElideRight, parts.timeLabel.width()));
    painter->restore();

    // Same order as PinCard::Button and the rectangles; otherwise a title would stand on a button
    // that does something else.
    const std::array<QString, 3> titles{showTitle(entry->id), tr("保存"), tr("删除")};
    // An option without a widget falls back to the application's style.
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    for (size_t i = 0; i < titles.size(); ++i) {
        QStyleOptionButton button;
        button.rect = parts.buttons[i];
        button.text = titles[i];
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = palette;
        button.fontMetrics = option.fontMetrics;
        style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    }
}

bool PinLibraryCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* pins = qobject_cast<const PinLibraryModel*>(model);
    const PinLibraryEntry* entry = pins ? pins->entryAt(index) : nullptr;
    // False tells the view that the delegate did not use the event.
    if (mouse->button() != Qt::LeftButton || !entry)
        return false;
    const auto button = PinCard::buttonAt(option.rect, mouse->position().toPoint());
    if (!button)
        return false;
    // The handler may reload the grid; the identifier is copied first.
    const QUuid id = entry->id;
    Q_EMIT buttonClicked(id, *button);
    return true;
}

/*
 * Shows the emoji popover as a child of the anchor's window and keeps it beside the anchor. show
 * builds a frame around a new EmojiPickerController, and a pick there closes the popover before
 * the caller's callback runs. While it is open, an event filter on the window calls place again
 * when the layout or size changes. Popover and anchor are held as QPointers, since Qt may delete
 * either first.
 */
#include "editor/emoji/EmojiPicker.h"

#include "editor/emoji/EmojiPickerController.h"
#include "editor/emoji/EmojiPopoverGeometry.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Serves as both pen width and layout margin, so the content never covers the edge.
constexpr int edgeWidth = 1;
constexpr double cornerRadius = 10;

// The popover's card: the window colour with a hairline edge, rounded.
class EmojiPopoverFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor edge = palette().color(QPalette::WindowText);
        edge.setAlphaF(0.18F);
        painter.setPen(QPen(edge, edgeWidth));
        painter.setBrush(palette().color(QPalette::Window));
        // A stroke is centred on its path: moved in by half its width of 1, it fills the outermost
        // pixel row instead of being cut in half.
        const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(card, cornerRadius, cornerRadius);
    }
};

} // namespace

EmojiPicker::EmojiPicker(QObject* parent)
    : QObject(parent) {}

EmojiPicker::~EmojiPicker() {
    close();
}

void EmojiPicker::show(QWidget* anchor, std::function<void(const QString&)> onPick) {
    // Comes before the null check, so a null anchor just closes what was open.
    close();
    if (anchor == nullptr)
        return;
    anchor_ = anchor;
    QWidget* window = anchor->window();
    auto* frame = new EmojiPopoverFrame(window);
    frame->setObjectName(QStringLiteral("emojiPopover"));
    frame->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(edgeWidth, edgeWidth, edgeWidth, edgeWidth);
    auto* content = new EmojiPickerController(frame);
    layout->addWidget(content);
    frame->setFixedSize(content->sizeHint() + QSize(2 * edgeWidth, 2 * edgeWidth));
    // The frame belongs to the window, not to this picker, so the callback checks that the picker
    // still exists.
    QPointer<EmojiPicker> self(this);
    content->onPick = [self, onPick = std::move(onPick)](const QString& emoji) {
        if (self)
            self->close();
        if (onPick)
            onPick(emoji);
    };
    popover_ = frame;
    // The window may be resized or the toolbar moved while the popover is open.
    window->installEventFilter(this);
    // Placed before it is shown, so it does not appear first at the window's corner.
    place();
    frame->show();
    frame->raise();
}

void EmojiPicker::close() {
    if (anchor_ && anchor_->window())
        anchor_->window()->removeEventFilter(this);
    if (popover_) {
        popover_->hide();
        // Later: the close may come from a click inside the popover.
        popover_->deleteLater();
    }
    // Cleared at once, so isShown and controller ignore a frame still waiting for deletion.
    popover_ = nullptr;
}

bool EmojiPicker::isShown() const {
    // Tests the frame's own hidden flag, so an open popover counts as shown even while its window
    // is not visible.
    return popover_ != nullptr && !popover_->isHidden();
}

EmojiPickerController* EmojiPicker::controller() const {
    return popover_ ? popover_->findChild<EmojiPickerController*>() : nullptr;
}

bool EmojiPicker::eventFilter(QObject* watched, QEvent* event) {
    if (popover_ && watched == popover_->parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    // Events are only observed here, and the window still gets them.
    return QObject::eventFilter(watched, event);
}

void EmojiPicker::place() {
    if (!popover_ || !anchor_)
        return;
    QWidget* window = popover_->parentWidget();
    // Window coordinates, the same space as the child frame's geometry and window->rect().
    const QRect anchorRect(anchor_->mapTo(window, QPoint(0, 0)), anchor_->size());
    popover_->setGeometry(emojiPopoverRect(anchorRect, popover_->size(), window->rect()));
}

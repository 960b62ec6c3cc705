#include "settings/WheelScrollsPage.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace {

class WheelNeedsFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Left unaccepted, Qt hands the turn on to the parents, up to the page's scroll area.
        event->ignore();
        return true;
    }
};

bool takesTheWheel(const QWidget& widget) {
    // Scroll bars are what the page scrolls with.
    return qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) ||
           (qobject_cast<const QAbstractSlider*>(&widget) &&
            !qobject_cast<const QScrollBar*>(&widget));
}

} // namespace

void letWheelScrollPage(QWidget& page) {
    auto* filter = new WheelNeedsFocus(&page);
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        if (!takesTheWheel(*widget))
            continue;
        // Wheel focus would let the turn itself focus the box before it reaches the filter.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(filter);
    }
}

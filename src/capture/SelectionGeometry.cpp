#include "capture/SelectionGeometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

using namespace selection_metrics;

namespace {

bool ownsLeft(SelectionHandle h) {
    return h == SelectionHandle::topLeft || h == SelectionHandle::left ||
           h == SelectionHandle::bottomLeft;
}
bool ownsRight(SelectionHandle h) {
    return h == SelectionHandle::topRight || h == SelectionHandle::right ||
           h == SelectionHandle::bottomRight;
}
bool ownsTop(SelectionHandle h) {
    return h == SelectionHandle::topLeft || h == SelectionHandle::top ||
           h == SelectionHandle::topRight;
}
bool ownsBottom(SelectionHandle h) {
    return h == SelectionHandle::bottomLeft || h == SelectionHandle::bottom ||
           h == SelectionHandle::bottomRight;
}

// Lower limit first, then the upper one, so the upper wins when the range is empty.
qreal clampUpperWins(qreal value, qreal lower, qreal upper) {
    return std::min(upper, std::max(lower, value));
}
qreal clampLowerWins(qreal value, qreal lower, qreal upper) {
    return std::max(lower, std::min(upper, value));
}

// Keeps a span of the given length inside [lower, upper] when it fits there.
void shiftInside(qreal& first, qreal& last, qreal lower, qreal upper) {
    if (last - first > upper - lower)
        return;
    if (last > upper) {
        first -= last - upper;
        last = upper;
    }
    if (first < lower) {
        last += lower - first;
        first = lower;
    }
}

} // namespace

QPointF handlePoint(SelectionHandle handle, const QRectF& r) {
    switch (handle) {
    case SelectionHandle::topLeft:
        return r.topLeft();
    case SelectionHandle::top:
        return {r.center().x(), r.top()};
    case SelectionHandle::topRight:
        return r.topRight();
    case SelectionHandle::right:
        return {r.right(), r.center().y()};
    case SelectionHandle::bottomRight:
        return r.bottomRight();
    case SelectionHandle::bottom:
        return {r.center().x(), r.bottom()};
    case SelectionHandle::bottomLeft:
        return r.bottomLeft();
    case SelectionHandle::left:
        return {r.left(), r.center().y()};
    }
    return r.topLeft();
}

std::optional<SelectionHandle> handleAt(const QRectF& rect, const QPointF& p) {
    for (const SelectionHandle handle : allSelectionHandles) {
        if (QLineF(handlePoint(handle, rect), p).length() <= handleReach)
            return handle;
    }
    return std::nullopt;
}

QRectF pixelAt(const QPointF& p, qreal pixel) {
    if (!(pixel > 0))
        pixel = 1;
    return QRectF(std::floor(p.x() / pixel) * pixel, std::floor(p.y() / pixel) * pixel, pixel,
                  pixel);
}

QRectF spannedPixels(const QPointF& a, const QPointF& b, qreal pixel) {
    return pixelAt(a, pixel).united(pixelAt(b, pixel));
}

QPointF resizeTarget(SelectionHandle handle, const QPointF& p, qreal pixel) {
    const QRectF under = pixelAt(p, pixel);
    return {ownsRight(handle) ? under.right() : under.left(),
            ownsBottom(handle) ? under.bottom() : under.top()};
}

QRectF movedRect(const QRectF& origin, const QPointF& offset, const QRectF& bounds) {
    const QRectF shifted = origin.translated(offset);
    const qreal x = clampUpperWins(shifted.x(), bounds.left(), bounds.right() - shifted.width());
    const qreal y = clampUpperWins(shifted.y(), bounds.top(), bounds.bottom() - shifted.height());
    return QRectF(x, y, shifted.width(), shifted.height());
}

QRectF resizedRect(SelectionHandle handle, const QRectF& origin, const QPointF& p,
                   const QRectF& bounds) {
    qreal left = origin.left();
    qreal right = origin.right();
    qreal top = origin.top();
    qreal bottom = origin.bottom();
    if (ownsLeft(handle))
        left = p.x();
    if (ownsRight(handle))
        right = p.x();
    if (ownsTop(handle))
        top = p.y();
    if (ownsBottom(handle))
        bottom = p.y();

    left = std::clamp(left, bounds.left(), std::max(bounds.left(), bounds.right()));
    right = std::clamp(right, bounds.left(), std::max(bounds.left(), bounds.right()));
    top = std::clamp(top, bounds.top(), std::max(bounds.top(), bounds.bottom()));
    bottom = std::clamp(bottom, bounds.top(), std::max(bounds.top(), bounds.bottom()));

    if (right - left < minimumResizeSide) {
        if (ownsLeft(handle))
            left = right - minimumResizeSide;
        else
            right = left + minimumResizeSide;
    }
    if (bottom - top < minimumResizeSide) {
        if (ownsTop(handle))
            bottom = top + minimumResizeSide;
        else
            top = bottom - minimumResizeSide;
    }
    // Clipping a selection that sticks out would otherwise leave it thinner than the minimum,
    // or empty, once the release intersects it with the screen.
    shiftInside(left, right, bounds.left(), bounds.right());
    shiftInside(top, bottom, bounds.top(), bounds.bottom());
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF toolbarFrame(const QRectF& selection, const QSizeF& size, const QRectF& bounds) {
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal x = clampUpperWins(selection.center().x() - w / 2, bounds.left() + toolbarGap,
                                   bounds.right() - w - toolbarGap);
    qreal y = selection.bottom() + toolbarGap;
    if (y + h > bounds.bottom() - toolbarGap)
        y = selection.top() - h - toolbarGap;
    // When the screen is too short for both margins the top one holds.
    y = clampLowerWins(y, bounds.top() + toolbarGap, bounds.bottom() - h - toolbarGap);
    return QRectF(x, y, w, h);
}

QRectF labelFrame(const QRectF& against, const QSizeF& size, const QRectF& bounds) {
    const qreal w = size.width();
    const qreal h = size.height();
    qreal y = against.top() + labelInset;
    if (y + h > bounds.bottom() - labelMargin)
        y = against.bottom() - labelInset - h;
    const qreal x = clampUpperWins(against.left(), bounds.left() + labelMargin,
                                   bounds.right() - w - labelMargin);
    y = clampLowerWins(y, bounds.top() + labelMargin, bounds.bottom() - h - labelMargin);
    return QRectF(x, y, w, h);
}

QString sizeLabelText(const QSizeF& size) {
    return QStringLiteral("%1 × %2")
        .arg(static_cast<qint64>(std::trunc(size.width())))
        .arg(static_cast<qint64>(std::trunc(size.height())));
}

QString windowLabelText(const QRectF& frame) {
    const auto whole = [](qreal v) { return QString::number(static_cast<qint64>(std::trunc(v))); };
    return whole(frame.x()) + QStringLiteral(", ") + whole(frame.y()) + QStringLiteral("  ·  ") +
           whole(frame.width()) + QStringLiteral(" × ") + whole(frame.height());
}

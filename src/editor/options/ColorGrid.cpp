/*
 * Builds the popup of round colour cells and answers a click by its index. A preset goes straight
 * to onPick, while the last cell opens the colour dialog that all grids share. The grid then
 * follows the dialog through dialogLink_, and systemColorPicked passes changes on to the same
 * onPick. Because the dialog is shared, opening it first cuts the link of the grid that used it
 * before.
 */
#include "editor/options/ColorGrid.h"

#include <QColorDialog>
#include <QConicalGradient>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int cellSize = 26;

QPixmap customColorIcon(qreal devicePixelRatio) {
    // At a ratio of 2 the pixmap is 52 pixels wide, yet the painting below still counts in 26
    // points because the ratio is set on it.
    QPixmap pixmap(QSize(cellSize, cellSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QConicalGradient wheel(cellSize / 2.0, cellSize / 2.0, 90);
    const QList<QColor> hues{Qt::red,  QColor(255, 149, 0), Qt::yellow, Qt::green, Qt::cyan,
                             Qt::blue, QColor(175, 82, 222)};
    // Seven hues give stops at 0, 1/7 and so on up to 6/7, which leaves position 1 free for the
    // closing red that hides the seam.
    for (int i = 0; i < hues.size(); ++i)
        wheel.setColorAt(double(i) / hues.size(), hues[i]);
    wheel.setColorAt(1, Qt::red);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wheel);
    painter.drawEllipse(QRectF(0, 0, cellSize, cellSize));
    return pixmap;
}

QString cellStyle(const QColor& fill, const QColor& border) {
    // The radius of 13 is half of cellSize, which makes the cell a circle; change them together.
    // The ARGB names keep the alpha, without which the transparent cell would be painted black.
    return QStringLiteral("QToolButton { background: %1; border: 1px solid %2;"
                          " border-radius: 13px; }")
        .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb));
}

} // namespace

const QList<QColor>& ColorGrid::colors() {
    // The order is the cell order, and the last entry is treated as the custom cell, so a new
    // preset belongs before it.
    static const QList<QColor> list{
        QColor::fromRgbF(1, 0, 0),
        QColor::fromRgbF(1, 0.45f, 0),
        QColor::fromRgbF(1, 0.85f, 0),
        QColor::fromRgbF(0.2f, 0.8f, 0.3f),
        QColor::fromRgbF(0, 0.8f, 0.9f),
        QColor::fromRgbF(0.1f, 0.5f, 1),
        QColor::fromRgbF(0.5f, 0.35f, 1),
        QColor::fromRgbF(1, 0.2f, 0.5f),
        QColor::fromRgbF(1, 1, 1),
        QColor::fromRgbF(0, 0, 0),
        QColor::fromRgbF(0.55f, 0.55f, 0.55f),
        QColor(Qt::transparent),
    };
    return list;
}

QColorDialog& ColorGrid::sharedColorDialog() {
    // Never destroyed: it lives as long as the process, like a platform colour panel.
    static QColorDialog* dialog = [] {
        auto* created = new QColorDialog;
        created->setOption(QColorDialog::DontUseNativeDialog);
        // Without buttons there is no accept step; choices are taken live from
        // currentColorChanged.
        created->setOption(QColorDialog::NoButtons);
        created->setWindowFlag(Qt::WindowStaysOnTopHint);
        created->setWindowTitle(QColorDialog::tr("颜色"));
        return created;
    }();
    return *dialog;
}

ColorGrid::ColorGrid(QWidget* parent)
    : QFrame(parent, Qt::Popup) {
    setFrameShape(QFrame::StyledPanel);
    // The width is an exact sum: six cells of 26, five gaps of 6 and two margins of 8 make 202. A
    // change to the cell size, columns or spacing has to be carried over here.
    setFixedSize(202, 92);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.2f);
    const QList<QColor>& list = colors();
    for (int i = 0; i < list.size(); ++i) {
        auto* cell = new QToolButton(this);
        cell->setFixedSize(cellSize, cellSize);
        cell->setAutoRaise(true);
        cell->setFocusPolicy(Qt::NoFocus);
        const bool custom = i == list.size() - 1;
        if (custom) {
            cell->setIcon(QIcon(customColorIcon(devicePixelRatioF())));
            cell->setIconSize(QSize(cellSize, cellSize));
            cell->setToolTip(tr("自定义颜色…"));
        }
        cell->setStyleSheet(cellStyle(custom ? QColor(Qt::transparent) : list[i], border));
        // The index is captured by value, as the loop variable is gone by the time of a click.
        connect(cell, &QToolButton::clicked, this, [this, i] { colorClicked(i); });
        // Index 7 lands in row 1, column 1.
        layout->addWidget(cell, i / columns, i % columns);
        cells_.append(cell);
    }
}

ColorGrid::~ColorGrid() {
    QObject::disconnect(dialogLink_);
}

void ColorGrid::colorClicked(int index) {
    const QList<QColor>& list = colors();
    if (index < 0 || index >= list.size())
        return;
    if (index < list.size() - 1) {
        if (onPick)
            onPick(list[index]);
        return;
    }
    QColorDialog& dialog = sharedColorDialog();
    // Like a platform colour panel, the dialog answers only the grid that opened it last.
    static QPointer<ColorGrid> following;
    // The QPointer turns null when its grid is destroyed, so a dead grid is not touched here.
    if (following)
        QObject::disconnect(following->dialogLink_);
    following = this;
    // Setting the starting colour must not count as a pick, so signals are blocked and the new
    // link is made afterwards.
    dialog.blockSignals(true);
    dialog.setCurrentColor(current);
    dialog.blockSignals(false);
    dialogLink_ =
        connect(&dialog, &QColorDialog::currentColorChanged, this, &ColorGrid::systemColorPicked);
    // Known as the window it was opened from, parentless though it is: a capture's overlay
    // lets it have the keys, and takes them back when it closes.
    if (QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr) {
        // Calling winId makes Qt create the native window, without which windowHandle could still
        // be null.
        if (dialog.winId() && opener->windowHandle())
            dialog.windowHandle()->setTransientParent(opener->windowHandle());
    }
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void ColorGrid::systemColorPicked(const QColor& color) {
    // Stored before the callback, so the dialog reopens from this grid at the last colour chosen.
    current = color;
    if (onPick)
        onPick(color);
}

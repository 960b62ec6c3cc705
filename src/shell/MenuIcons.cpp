#include "shell/MenuIcons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>
#include <cstddef>

namespace {

struct SymbolRow {
    const char* themeName;
    const char* bundledFile;
};

// In declaration order of MenuSymbol.
constexpr std::array<SymbolRow, 20> rows{{
    {"applets-screenshooter", "viewfinder"},
    {"preferences-system-windows", "macwindow"},
    {"video-display", "display"},
    {"chronometer", "timer"},
    {"appointment-soon", "clock"},
    {"media-record", "record-circle"},
    {"select-rectangular", "rectangle-dashed-badge-record"},
    {"audio-input-microphone", "mic"},
    {"document-open", "photo"},
    {"edit-paste", "doc-on-clipboard"},
    {"document-open-recent", "clock-arrow-circlepath"},
    {"view-pin", "pin"},
    {"preferences-system", "gearshape"},
    {"help-about", "info-circle"},
    {"emblem-favorite", "heart"},
    {"application-exit", "power"},
    {"edit-copy", "doc-on-doc"},
    {"document-edit", "pencil"},
    {"edit-delete", "trash"},
    {"edit-clear-history", "trash-slash"},
}};
static_assert(rows.size() == std::size_t(MenuSymbol::clearAll) + 1);

const SymbolRow& row(MenuSymbol symbol) {
    return rows[static_cast<std::size_t>(symbol)];
}

// The drawings are black lines; the colour is swapped in before rendering, so they follow a
// light or a dark menu.
QByteArray inkedDrawing(MenuSymbol symbol, const QColor& ink) {
    QFile file(
        QStringLiteral(":/icons/menu/%1.svg").arg(QLatin1StringView(row(symbol).bundledFile)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().replace("#000000", ink.name(QColor::HexRgb).toLatin1());
}

} // namespace

QString themeIconName(MenuSymbol symbol) {
    return QLatin1StringView(row(symbol).themeName);
}

QIcon bundledMenuIcon(MenuSymbol symbol, const QColor& ink) {
    QSvgRenderer renderer(inkedDrawing(symbol, ink));
    if (!renderer.isValid())
        return {};
    QIcon icon;
    // 16 points at 1×, 1.5× and 2×.
    for (const int side : {16, 24, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon menuIcon(MenuSymbol symbol, const QColor& ink) {
    // The recent-captures list asks for its four command icons for every capture each time it
    // opens: looked up and drawn once. Main thread only, as every menu.
    static QHash<QPair<int, QRgb>, QIcon> made;
    const auto key = qMakePair(int(symbol), ink.rgba());
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;
    const QString name = themeIconName(symbol);
    const QIcon icon =
        QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : bundledMenuIcon(symbol, ink);
    made.insert(key, icon);
    return icon;
}

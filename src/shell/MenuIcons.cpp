#include "shell/MenuIcons.h"

#include <QGuiApplication>

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <array>
#include <cstddef>
#include <utility>

namespace {

struct SymbolRow {
    const char* themeName;
    const char* bundledFile;
};

// In declaration order of MenuSymbol.
constexpr std::array<SymbolRow, 24> rows{{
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
    {"view-list-icons", "rectangle-bottomthird-inset"},
    {"document-save", "square-and-arrow-down"},
    {"preferences-desktop-keyboard", "keyboard"},
    {"preferences-desktop-locale", "character-bubble"},
}};
static_assert(rows.size() == std::size_t(MenuSymbol::translation) + 1);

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

// Draws when a menu first shows the icon, at the size it asks for: the tray menu may never be
// opened, and twenty drawings rendered at start kept the SVG renderer's code and the painter's
// buffers resident in an idle program.
class DrawingIconEngine final : public QIconEngine {
public:
    explicit DrawingIconEngine(QByteArray drawing)
        : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(
            rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        const auto key = qMakePair(qMakePair(size.width(), size.height()), int(mode));
        if (const auto found = drawn_.constFind(key); found != drawn_.cend())
            return *found;
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(drawing_).render(&painter);
        painter.end();
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        drawn_.insert(key, drawn);
        return drawn;
    }

    [[nodiscard]] QIconEngine* clone() const override { return new DrawingIconEngine(drawing_); }
    [[nodiscard]] QString key() const override { return QStringLiteral("VistrelMenuDrawing"); }

private:
    QByteArray drawing_;
    QHash<QPair<QPair<int, int>, int>, QPixmap> drawn_;
};

} // namespace

QString themeIconName(MenuSymbol symbol) {
    return QLatin1StringView(row(symbol).themeName);
}

QIcon bundledMenuIcon(MenuSymbol symbol, const QColor& ink) {
    QByteArray drawing = inkedDrawing(symbol, ink);
    if (drawing.isEmpty())
        return {};
    return QIcon(new DrawingIconEngine(std::move(drawing)));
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

QIcon programIcon() {
    return QIcon::fromTheme(QStringLiteral("vistrel"),
                            bundledMenuIcon(MenuSymbol::viewfinder, QColor(0x80, 0x80, 0x80)));
}

void useProgramIcon() {
    QGuiApplication::setWindowIcon(programIcon());
}

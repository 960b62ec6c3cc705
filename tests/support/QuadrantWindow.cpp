// A window of another process for the X11 tests: it paints four known colours, one per
// quadrant (red, green / blue, yellow), and prints "ready <window id>" once it is on screen.
// "coordinates" makes it frameless and paints every pixel with its own position instead
// (coordinateColour), so a capture shows exactly which pixels it took. "white", "black" or a
// colour as "#rrggbb" make it frameless and one flat colour, the background our own windows
// must stand out from (or one that looks like them).
//
//   test_quadrant_window <title> <x> <y> <width> <height>
//                        [frameless|splash|coordinates|white|black|#rrggbb]
#include "CoordinateColour.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QTextStream>
#include <QTimer>

#include <optional>

namespace {

class QuadrantWindow : public QRasterWindow {
public:
    bool paintsCoordinates = false;
    std::optional<QColor> flat;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (flat)
            painter.fillRect(QRect(QPoint(0, 0), size()), *flat);
        else if (paintsCoordinates)
            paintCoordinates(painter);
        else
            paintQuadrants(painter);
        if (!announced_) {
            announced_ = true;
            // After the first frame has reached the server.
            QTimer::singleShot(50, this,
                               [this] { QTextStream(stdout) << "ready " << winId() << Qt::endl; });
        }
    }

private:
    void paintCoordinates(QPainter& painter) {
        const QSize size = this->size() * devicePixelRatio();
        if (coordinates_.size() != size) {
            coordinates_ = QImage(size, QImage::Format_RGB32);
            for (int y = 0; y < size.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(coordinates_.scanLine(y));
                for (int x = 0; x < size.width(); ++x)
                    line[x] = coordinateColour(x, y);
            }
            coordinates_.setDevicePixelRatio(devicePixelRatio());
        }
        painter.drawImage(0, 0, coordinates_);
    }

    void paintQuadrants(QPainter& painter) {
        const int halfWidth = width() / 2;
        const int halfHeight = height() / 2;
        painter.fillRect(0, 0, halfWidth, halfHeight, QColor(255, 0, 0));
        painter.fillRect(halfWidth, 0, width() - halfWidth, halfHeight, QColor(0, 255, 0));
        painter.fillRect(0, halfHeight, halfWidth, height() - halfHeight, QColor(0, 0, 255));
        painter.fillRect(halfWidth, halfHeight, width() - halfWidth, height() - halfHeight,
                         QColor(255, 255, 0));
    }

    QImage coordinates_;
    bool announced_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VistrelQuadrants"));
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 6)
        return 2;
    QuadrantWindow window;
    window.setTitle(args[1]);
    const QString style = args.value(6);
    window.paintsCoordinates = style == QLatin1StringView("coordinates");
    if (style == QLatin1StringView("white"))
        window.flat = QColor(Qt::white);
    else if (style == QLatin1StringView("black"))
        window.flat = QColor(Qt::black);
    else if (style.startsWith(u'#'))
        window.flat = QColor::fromString(style);
    if (style == QLatin1StringView("frameless") || window.paintsCoordinates || window.flat)
        window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    else if (style == QLatin1StringView("splash"))
        window.setFlags(Qt::SplashScreen);
    window.setGeometry(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    window.show();
    return app.exec();
}

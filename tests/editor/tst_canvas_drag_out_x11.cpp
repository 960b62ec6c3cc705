// Dragging the finished picture out of the canvas onto a drop target of another program, over
// the real XDND protocol: the target asks for the data only when it handles the drop, after
// the drag has left our hands.
#include "annotation/CanvasFixture.h"
#include "annotation/CanvasPointerInteraction.h"
#include "editor/CanvasDragExport.h"
#include "editor/FlattenedImage.h"
#include "support/DesktopTools.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifndef VISTREL_DROP_TARGET
#error "VISTREL_DROP_TARGET must name the helper executable"
#endif

namespace {

// The other program's window, and what it said about the drags it saw.
class DropTargetProcess {
public:
    DropTargetProcess(const QRect& geometry, const QString& pngPath) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            while (process_.canReadLine())
                lines_ << QString::fromUtf8(process_.readLine().trimmed());
        });
        process_.start(QStringLiteral(VISTREL_DROP_TARGET),
                       {QString::number(geometry.x()), QString::number(geometry.y()),
                        QString::number(geometry.width()), QString::number(geometry.height()),
                        pngPath});
    }
    ~DropTargetProcess() {
        process_.kill();
        process_.waitForFinished(5000);
    }

    [[nodiscard]] bool said(const QString& start) const { return !lineStarting(start).isEmpty(); }
    [[nodiscard]] QString lineStarting(const QString& start) const {
        for (const QString& line : lines_) {
            if (line.startsWith(start))
                return line;
        }
        return {};
    }

private:
    QProcess process_;
    QStringList lines_;
};

} // namespace

class CanvasDragOutX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dropTargetOfAnotherProgramGetsThePictureAndItsFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString received = dir.filePath(QStringLiteral("received.png"));
        const QRect targetArea(600, 100, 300, 300);
        DropTargetProcess target(targetArea, received);
        QTRY_VERIFY_WITH_TIMEOUT(target.said(QStringLiteral("ready")), 20000);

        CanvasFixture f({300, 200}, {400, 300});
        Annotation box(Annotation::Kind::rectangle, {20, 20}, {120, 90});
        box.setColor(Qt::white);
        box.setLineWidth(8);
        f.document.setAnnotations({box});
        f.canvas->setExportDragMaker(canvasExportDragMaker(*f.canvas));
        f.canvas->setWindowFlag(Qt::FramelessWindowHint);
        f.canvas->move(100, 100);
        f.canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.canvas.get()));

        // Ctrl+Shift, which no window manager takes for itself, arms the drag-out.
        const QPoint start = f.canvas->mapToGlobal(QPoint(200, 150));
        QVERIFY(xdotool({"mousemove", QString::number(start.x()), QString::number(start.y()),
                         "keydown", "ctrl+shift", "mousedown", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(f.canvas->pointer().isExportArmed(), 20000);

        // From here on the drag's own loop runs: the pointer walks over to the target, one
        // step per tick, and lets go once the target has seen the drag come in.
        QPoint at = start;
        bool released = false;
        QTimer walk;
        walk.setInterval(30);
        connect(&walk, &QTimer::timeout, [&] {
            if (target.said(QStringLiteral("enter"))) {
                walk.stop();
                released = xdotool({"mouseup", "1", "keyup", "ctrl+shift"});
                return;
            }
            at.setX(std::min(at.x() + 40, targetArea.center().x()));
            at.setY(targetArea.center().y());
            (void)xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        });
        walk.start();
        QTRY_VERIFY_WITH_TIMEOUT(target.said(QStringLiteral("drop")), 30000);
        QVERIFY(released);

        const QStringList drop =
            target.lineStarting(QStringLiteral("drop")).split(QLatin1Char(' '));
        QCOMPARE(drop.size(), 3);
        QVERIFY2(drop[1].toInt() > 0, "the target got no PNG bytes");
        QFile file(received);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        const std::optional<QImage> flattened = renderFlattenedImage(f.document);
        QVERIFY(flattened);
        QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32),
                 flattened->convertToFormat(QImage::Format_ARGB32));

        QVERIFY2(drop[2] != QLatin1String("-"), "the target got no file");
        QFile copy(QUrl(drop[2]).toLocalFile());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), png);
    }
};

QTEST_MAIN(CanvasDragOutX11Test)
#include "tst_canvas_drag_out_x11.moc"

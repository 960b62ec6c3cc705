// The whole area capture as a user does it, against the real program: the hot key, a dragged
// rectangle, Return; then the clipboard as another program reads it, and the history on disk.
#include "capture/ScreenCaptureService.h"
#include "support/ForeignWindow.h"
#include "support/ProgramBusName.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
// The program runs under the sanitizers: starting it takes a while.
constexpr int startTimeout = 60'000;

// The overlay: this program's full-screen window, titled "Vistrel".
bool overlayShown() {
    return !toolOutput(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), QStringLiteral("^Vistrel$")})
                .trimmed()
                .isEmpty();
}

QByteArray clipboardPng() {
    return toolOutput(QStringLiteral("xclip"),
                      {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                       QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
}

QString manifestPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vistrel/CaptureHistory/manifest.json");
}

QJsonArray manifestEntries() {
    QFile file(manifestPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

struct RunningVistrel {
    RunningVistrel() {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, {});
    }
    ~RunningVistrel() {
        process.terminate();
        if (!process.waitForFinished(startTimeout))
            process.kill();
    }
    QProcess process;
};

} // namespace

class CaptureFlowX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hotKeyDragAndReturnCopyTheRectangle() {
        // Something known to capture: four flat quadrants.
        const ForeignWindow window(QStringLiteral("Quadrants"), QRect(200, 200, 800, 600));
        QVERIFY(window.id() != 0);
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("1500"), QStringLiteral("1200")}));

        RunningVistrel vistrel;
        QVERIFY(vistrel.process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(programNameOwned(), startTimeout);

        // What the screen shows; the overlay freezes the same picture.
        const ScreenCaptureService service;
        const CaptureResult<QImage> screen =
            service.captureDisplay(DisplayInfo{0, {}, QRect(0, 0, 3840, 2160), true}).result();
        QVERIFY(screen.hasValue());

        // The keys are bound once launching has finished: press until the overlay answers.
        // Seen once is enough: a later search can miss the window while others come and go.
        QDeadlineTimer deadline(startTimeout);
        bool shown = false;
        while (!(shown = overlayShown()) && !deadline.hasExpired()) {
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+a")}));
            shown = QTest::qWaitFor([] { return overlayShown(); }, 1000);
            if (shown)
                break;
        }
        QVERIFY(shown);

        const QRect rectangle(QPoint(350, 320), QPoint(749, 619));
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(rectangle.left()),
                         QString::number(rectangle.top())}));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("500"), QStringLiteral("450")}));
        // The pixel under the pointer belongs to the selection.
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(rectangle.right()),
                         QString::number(rectangle.bottom())}));
        // The overlay reads the release before the key: the server hands them over in order.
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(!overlayShown(), 10'000);

        QByteArray png;
        QTRY_VERIFY_WITH_TIMEOUT(!(png = clipboardPng()).isEmpty(), 10'000);
        QImage copied;
        QVERIFY(copied.loadFromData(png, "PNG"));
        const QImage expected =
            screen.value().copy(rectangle).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), rectangle.size());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), expected);

        QTRY_COMPARE_WITH_TIMEOUT(manifestEntries().size(), 1, 10'000);
        const QJsonObject entry = manifestEntries().first().toObject();
        QCOMPARE(entry.value(QStringLiteral("width")).toInt(), rectangle.width());
        QCOMPARE(entry.value(QStringLiteral("height")).toInt(), rectangle.height());
        QVERIFY(QFile::exists(QFileInfo(manifestPath())
                                  .dir()
                                  .filePath(entry.value(QStringLiteral("fileName")).toString())));
    }
};

QTEST_MAIN(CaptureFlowX11Test)
#include "tst_capture_flow_x11.moc"

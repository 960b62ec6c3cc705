// "vistrel annotate-clipboard" end to end in the test X session: another program's PNG on the
// clipboard opens in the running program's editor window, and Return there puts the picture
// back on the clipboard.
#include "support/ProgramBusName.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
// The program runs under the sanitizers: starting it takes a while.
constexpr int startTimeout = 30'000;

QByteArray run(const QString& command, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(command, arguments);
    if (!process.waitForFinished(startTimeout))
        return {};
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

// The program's shown windows named as its editor is.
QStringList editorWindows(qint64 pid) {
    return QString::fromLatin1(run(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(pid),
                                    QStringLiteral("--name"), QStringLiteral("^Vistrel$")}))
        .split(u'\n', Qt::SkipEmptyParts);
}

// Whether the window is mapped and viewable; asked of the window itself, since a search over
// all windows can miss one while others come and go.
bool isShown(const QString& window) {
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
        .contains("Map State: IsViewable");
}

QImage picture() {
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QPainter painter(&image);
    painter.fillRect(0, 0, 80, 45, QColor(240, 200, 0));
    painter.fillRect(80, 45, 80, 45, QColor(200, 0, 40));
    return image;
}

} // namespace

class AnnotateClipboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clipboardImageRoundTrip();
};

void AnnotateClipboardTest::clipboardImageRoundTrip() {
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    QVERIFY(!programNameOwned());

    QProcess vistrel;
    vistrel.setProcessChannelMode(QProcess::ForwardedChannels);
    vistrel.start(program, {});
    const auto stop = qScopeGuard([&vistrel] {
        vistrel.terminate();
        vistrel.waitForFinished(startTimeout);
    });
    QTRY_VERIFY_WITH_TIMEOUT(programNameOwned(), startTimeout);

    const QImage original = picture();
    QTemporaryFile png;
    QVERIFY(png.open());
    QVERIFY(original.save(&png, "PNG"));
    png.flush();
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                 QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"),
                 QStringLiteral("-i"), png.fileName()});
    const auto stopXclip = qScopeGuard([&xclip] {
        xclip.kill();
        xclip.waitForFinished();
    });
    QVERIFY(xclip.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        run(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
             QStringLiteral("TARGETS"), QStringLiteral("-o")})
            .contains("image/png"),
        10000);

    int exitCode = -1;
    run(program, {QStringLiteral("annotate-clipboard")}, &exitCode);
    QCOMPARE(exitCode, 0);
    // The first window that shows is kept: every later look is of that window, so one that
    // shows only for a moment cannot be found and then lost between the looks.
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(window = window.isEmpty() ? editorWindows(vistrel.processId()).value(0) : window)
             .isEmpty(),
        startTimeout);

    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                QStringLiteral("key"), QStringLiteral("Return")}),
             0);
    // Done copies and closes: the editor's program owns the clipboard now, xclip has let go.
    // Under the sanitizers on a busy machine the copy can take a while.
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(window), 2 * startTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(xclip.state() == QProcess::NotRunning, 10000);
    QImage pasted;
    QVERIFY(pasted.loadFromData(
        run(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
             QStringLiteral("image/png"), QStringLiteral("-o")}),
        "PNG"));
    QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), original);
}

QTEST_GUILESS_MAIN(AnnotateClipboardTest)
#include "tst_annotate_clipboard.moc"

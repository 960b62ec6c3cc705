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

QString editorWindow() {
    return QString::fromLatin1(run(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), QStringLiteral("^Vistrel$")}))
        .split(u'\n', Qt::SkipEmptyParts)
        .value(0);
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
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = editorWindow()).isEmpty(), startTimeout);

    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                QStringLiteral("key"), QStringLiteral("Return")}),
             0);
    // Done copies and closes: the editor's program owns the clipboard now, xclip has let go.
    QTRY_VERIFY_WITH_TIMEOUT(editorWindow().isEmpty(), startTimeout);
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

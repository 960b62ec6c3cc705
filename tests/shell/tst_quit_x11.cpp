// The real program ends for certain, whatever window is open: through its tray menu's quit and
// through a stop signal from the session. It then lets go of the bus name and of its global
// keys, so the next start becomes the one program (and can take the keys) instead of handing
// over to nobody.
#include "shell/BusNames.h"
#include "support/FakeTrayHost.h"
#include "support/KeyboardGrabProbe.h"
#include "support/ProgramBusName.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <memory>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
// The program runs under the sanitizers: starting and ending it takes a while.
constexpr int startTimeout = 30'000;

// The default area-capture key, Ctrl+Alt+A, as the server sees it without lock keys.
bool areaCaptureKeyHeldByAnother() {
    return keyGrabbedByAnotherClient(XK_a, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
}

// Waits until the running program has handled everything queued before the call, its first key
// registration among them: probing a key takes it for a moment, so a probe made while the
// program is still taking its keys would make the program's own grab fail. Only the program's
// own answer to an unknown intent counts: a call that timed out on a slow start, or that the
// bus refused, says nothing of what the program has done.
bool programHandledItsStart(QString& answer) {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(Bus::serviceName, Bus::objectPath, Bus::interfaceName,
                                       QStringLiteral("RunIntent"))
        << QString();
    const QString noReply = QDBusError::errorString(QDBusError::NoReply);
    for (int attempt = 0; attempt < 4 && (attempt == 0 || answer == noReply); ++attempt)
        answer = QDBusConnection::sessionBus().call(call, QDBus::Block, startTimeout).errorName();
    return answer == QDBusError::errorString(QDBusError::InvalidArgs);
}

// The visible windows of the process with this exact title.
QStringList windowsOf(qint64 pid, const QString& title) {
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                  QStringLiteral("^%1$").arg(title)});
    if (!search.waitForFinished(startTimeout) || search.exitCode() != 0)
        return {};
    return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Another program's PNG on the clipboard for as long as it lives, served by xclip.
class ClipboardImage {
public:
    ClipboardImage() {
        QImage image(160, 90, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        if (!png_.open() || !image.save(&png_, "PNG"))
            return;
        png_.flush();
        xclip_.start(QStringLiteral("xclip"),
                     {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                      QStringLiteral("clipboard"), QStringLiteral("-t"),
                      QStringLiteral("image/png"), QStringLiteral("-i"), png_.fileName()});
        xclip_.waitForStarted();
    }
    ~ClipboardImage() {
        xclip_.kill();
        xclip_.waitForFinished();
    }
    ClipboardImage(const ClipboardImage&) = delete;
    ClipboardImage& operator=(const ClipboardImage&) = delete;

    [[nodiscard]] bool isOffered() const {
        QProcess targets;
        targets.start(QStringLiteral("xclip"),
                      {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                       QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o")});
        return targets.waitForFinished(startTimeout) &&
               targets.readAllStandardOutput().contains("image/png");
    }

private:
    QTemporaryFile png_;
    QProcess xclip_;
};

// The program with its interface in Chinese, whatever the session's language.
struct Running {
    Running() {
        process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.remove(QStringLiteral("LANG"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(environment);
        QObject::connect(&process, &QProcess::readyRead, [this] { output += process.readAll(); });
    }
    ~Running() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(startTimeout);
        }
    }
    QProcess process;
    QByteArray output;
};

enum class Ending { trayQuit, terminate };

// What is open when the program is asked to end, in the order it is opened.
enum class Opened { library, settings, editor, pin };

} // namespace

Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(QList<Opened>)

class QuitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QVERIFY(tray_.isServing());
        QCOMPARE(programNameOwner(), 0U);
    }

    void endsWithAnyWindowOpen_data() {
        QTest::addColumn<QList<Opened>>("opened");
        QTest::addColumn<Ending>("ending");
        // The library refuses its close (it only hides); Qt's own quit stops closing windows at
        // the first refusal, and any other window still open then turned the quit back.
        const QList<std::pair<const char*, QList<Opened>>> states{
            {"library", {Opened::library}},
            {"settings", {Opened::settings}},
            {"library and settings", {Opened::settings, Opened::library}},
            {"editor", {Opened::editor}},
            {"pin", {Opened::editor, Opened::pin}},
        };
        for (const auto& [name, opened] : states) {
            QTest::addRow("%s, tray quit", name) << opened << Ending::trayQuit;
            QTest::addRow("%s, SIGTERM", name) << opened << Ending::terminate;
        }
    }

    void endsWithAnyWindowOpen() {
        QFETCH(QList<Opened>, opened);
        QFETCH(Ending, ending);
        QVERIFY(!areaCaptureKeyHeldByAnother());
        const qsizetype iconsBefore = tray_.items().size();
        Running vistrel;
        vistrel.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(programNameOwner() == uint(vistrel.process.processId()),
                                 startTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(tray_.items().size() > iconsBefore, startTimeout);
        const QString icon = tray_.items().constLast();
        // The keys are the program's while it runs.
        QString answer;
        QVERIFY2(programHandledItsStart(answer), qPrintable(answer));
        vistrel.output += vistrel.process.readAll();
        QVERIFY2(areaCaptureKeyHeldByAnother(), vistrel.output.constData());

        std::unique_ptr<ClipboardImage> clipboard;
        QStringList editor;
        for (const Opened window : opened) {
            open(window, vistrel.process.processId(), icon, clipboard, editor);
            if (QTest::currentTestFailed())
                return;
        }

        if (ending == Ending::trayQuit)
            // A program busy opening its windows may miss the menu's first question; the click
            // is sent once only, as the menu is gone once it quits.
            QVERIFY(QTest::qWaitFor(
                [&] { return tray_.click(icon, QStringLiteral("退出 Vistrel")); }, startTimeout));
        else
            vistrel.process.terminate();
        QVERIFY2(vistrel.process.waitForFinished(startTimeout), vistrel.output.constData());
        QCOMPARE(vistrel.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(vistrel.process.exitCode() == 0, vistrel.output.constData());
        QTRY_COMPARE_WITH_TIMEOUT(programNameOwner(), 0U, startTimeout);
        QVERIFY(!areaCaptureKeyHeldByAnother());
    }

private:
    // The editor opens on a clipboard image through the tray; a pin comes from the editor's own
    // key (Alt+P), as a new window of the program.
    void open(Opened window, qint64 pid, const QString& icon,
              std::unique_ptr<ClipboardImage>& clipboard, QStringList& editor) {
        // Each check is waited for until it holds once and then asked no more: a window search
        // can miss a window for a moment while others come and go, and a click acts.
        QStringList found;
        const auto openFromTray = [&](const QString& item, const QString& title) {
            QVERIFY(QTest::qWaitFor([&] { return tray_.click(icon, item); }, startTimeout));
            QVERIFY2(QTest::qWaitFor([&] { return !(found = windowsOf(pid, title)).isEmpty(); },
                                     startTimeout),
                     qPrintable(tray_.labels(icon).join(u", ")));
        };
        switch (window) {
        case Opened::library:
            openFromTray(QStringLiteral("Pin 图库"), QStringLiteral("Pin 图库"));
            return;
        case Opened::settings:
            openFromTray(QStringLiteral("设置…"), QStringLiteral("设置"));
            return;
        case Opened::editor:
            clipboard = std::make_unique<ClipboardImage>();
            QVERIFY(QTest::qWaitFor([&] { return clipboard->isOffered(); }, startTimeout));
            openFromTray(QStringLiteral("从剪贴板打开"), QStringLiteral("Vistrel"));
            editor = found;
            return;
        case Opened::pin:
            QVERIFY(!editor.isEmpty());
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                       {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                        editor.constFirst(), QStringLiteral("key"),
                                        QStringLiteral("alt+p")}),
                     0);
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const QStringList now = windowsOf(pid, QStringLiteral("Vistrel"));
                    return std::any_of(now.cbegin(), now.cend(),
                                       [&](const QString& id) { return !editor.contains(id); });
                },
                startTimeout));
            return;
        }
    }

    FakeTrayHost tray_;
};

QTEST_GUILESS_MAIN(QuitTest)
#include "tst_quit_x11.moc"

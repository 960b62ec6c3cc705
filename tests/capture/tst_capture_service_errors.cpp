/*
 * Checks how the capture service picks a window and reports failures, with a fake screen source in
 * place of a display. Each row carries a function that alters the fake; the test applies it,
 * builds the service on the same shared source, and waits for the answer. Window captures are
 * checked for size or error, and the frontmost window for the id chosen or the reason there is
 * none.
 */
#include "capture/ScreenCaptureService.h"

#include <QHash>
#include <QTest>

#include <functional>

namespace {

// A desktop of one 200 x 100 display and one window; what it answers is set per case.
class FakeScreenSource : public ScreenSource {
public:
    bool access = true;
    QList<DisplayInfo> displayList{{1, QStringLiteral("DP-1"), QRect(0, 0, 200, 100), true}};
    // Window 7 belongs to process 42 and is also the active one, so a row need change only the
    // detail it is about.
    QList<WindowInfo> windowList{{7, QRect(10, 10, 80, 60), {}, {}, 42, WindowKind::normal}};
    std::optional<quint32> active = 7;
    QHash<quint32, qint64> processes; // what each window's _NET_WM_PID says
    QString grabError;
    // Runs inside grab(), as another program would act while the pixels are read.
    std::function<void(FakeScreenSource&)> duringGrab;

    bool hasCaptureAccess() const override { return access; }
    void requestCaptureAccess() const override {}
    QList<DisplayInfo> displays() const override { return displayList; }
    std::optional<QPoint> pointerPosition() const override { return QPoint(5, 5); }
    QList<WindowInfo> windows() const override { return windowList; }
    std::optional<quint32> activeWindow() const override { return active; }
    // A window without an entry must give no answer. value() alone would return 0 for it, which
    // would look like a real process id.
    std::optional<qint64> windowProcess(quint32 window) const override {
        return processes.contains(window) ? std::optional(processes.value(window)) : std::nullopt;
    }
    ScreenGrab grab(const QRect& area) const override {
        // grab() is const, but the hook has to change the window list. The cast is well defined
        // because the tests create the source as a non-const object.
        if (duringGrab)
            duringGrab(const_cast<FakeScreenSource&>(*this));
        if (!grabError.isEmpty())
            return {QImage(), grabError};
        // The image is exactly as large as the area asked for, so its size shows which rectangle
        // the service requested.
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::green);
        return {image, {}};
    }
};

using Kind = CaptureError::Kind;
using Setup = std::function<void(FakeScreenSource&)>;

} // namespace

// The rows pass these types through QVariant, which needs them declared as metatypes. The macro
// specialises a Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Kind)

class CaptureServiceErrorsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowCapture_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<Kind>("kind");
        // The kind here only fills the column, as the test reads it only when the capture fails.
        QTest::newRow("on screen") << Setup([](FakeScreenSource&) {}) << true << Kind::timeout;
        QTest::newRow("closed before the capture")
            << Setup([](FakeScreenSource& s) { s.windowList.clear(); }) << false
            << Kind::windowNotFound;
        // The window is still listed when the grab begins and gone when it ends. The grab itself
        // returns an image, so the service must check the list again afterwards to report
        // windowNotFound.
        QTest::newRow("closed while it is read") << Setup([](FakeScreenSource& s) {
            s.duringGrab = [](FakeScreenSource& inner) { inner.windowList.clear(); };
        }) << false << Kind::windowNotFound;
        QTest::newRow("the grab fails")
            << Setup([](FakeScreenSource& s) { s.grabError = QStringLiteral("no pixels"); })
            << false << Kind::captureFailed;
    }

    void windowCapture() {
        QFETCH(Setup, setup);
        QFETCH(bool, succeeds);
        QFETCH(Kind, kind);
        auto source = std::make_shared<FakeScreenSource>();
        setup(*source);
        const ScreenCaptureService service(source);
        // Describes the window as an earlier listing would have, so in the row with an emptied
        // list it refers to a window that no longer exists.
        const WindowInfo window{7, QRect(10, 10, 80, 60), {}, {}, 42, WindowKind::normal};
        const CaptureResult<QImage> result = service.captureWindow(window).result();
        QCOMPARE(result.hasValue(), succeeds);
        if (succeeds)
            QCOMPARE(result.value().size(), QSize(80, 60));
        else
            QCOMPARE(result.error().kind(), kind);
        // The source's own error text must reach the caller unchanged.
        if (!succeeds && kind == Kind::captureFailed)
            QCOMPARE(result.error().message(), QStringLiteral("no pixels"));
    }

    void frontmostWindowErrors_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("no permission")
            << Setup([](FakeScreenSource& s) { s.access = false; }) << Kind::permissionDenied;
        // The source still names 7 as active, but an id that isn't in the list doesn't make a
        // window to return.
        QTest::newRow("no window")
            << Setup([](FakeScreenSource& s) { s.windowList.clear(); }) << Kind::windowNotFound;
        // Being the active window doesn't help one of 59 x 80: it is too small to be chosen, and
        // there is no other to fall back on.
        QTest::newRow("only a small one")
            << Setup([](FakeScreenSource& s) { s.windowList.front().frame = QRect(0, 0, 59, 80); })
            << Kind::windowNotFound;
    }

    // The active window may be one the list leaves out (a small one, a kind it skips): its
    // process, asked of the window itself, still picks that program's first window.
    void frontmostFollowsTheActiveProcess_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<quint32>("chosen");
        // The order matters. Window 3 is the first suitable one overall, the fallback; window 5
        // comes first for process 42 but is too small, which leaves 7 as that process's choice.
        const auto twoPrograms = [](FakeScreenSource& s) {
            s.windowList = {{3, QRect(0, 0, 300, 200), {}, {}, 100, WindowKind::normal},
                            {5, QRect(0, 0, 50, 50), {}, {}, 42, WindowKind::normal},
                            {7, QRect(0, 0, 300, 200), {}, {}, 42, WindowKind::normal}};
        };
        // Window 5 is listed with process 42, so no entry in processes is needed; its 50 x 50
        // frame rules it out and 7 follows.
        QTest::newRow("listed but too small") << Setup([=](FakeScreenSource& s) {
            twoPrograms(s);
            s.active = 5;
        }) << 7u;
        // Window 9 isn't in the list, but its process is given as 42, which leads past the small
        // window 5 to 7.
        QTest::newRow("left out of the list") << Setup([=](FakeScreenSource& s) {
            twoPrograms(s);
            s.active = 9;
            s.processes = {{9, 42}};
        }) << 7u;
        QTest::newRow("left out, process unknown") << Setup([=](FakeScreenSource& s) {
            twoPrograms(s);
            s.active = 9;
        }) << 3u;
        // Process 555 is known but owns no listed window, so the choice falls back to window 3
        // just as for an unknown process.
        QTest::newRow("left out, a process without candidates") << Setup([=](FakeScreenSource& s) {
            twoPrograms(s);
            s.active = 9;
            s.processes = {{9, 555}};
        }) << 3u;
        QTest::newRow("nothing active") << Setup([=](FakeScreenSource& s) {
            twoPrograms(s);
            s.active.reset();
        }) << 3u;
    }

    void frontmostFollowsTheActiveProcess() {
        QFETCH(Setup, setup);
        QFETCH(quint32, chosen);
        auto source = std::make_shared<FakeScreenSource>();
        setup(*source);
        // The temporary service lives until the end of this statement, and result() waits within
        // it, so the service outlasts the work.
        const auto frontmost = ScreenCaptureService(source).frontmostWindow().result();
        QVERIFY(frontmost.hasValue());
        QCOMPARE(frontmost.value().id, chosen);
    }

    void frontmostWindowErrors() {
        QFETCH(Setup, setup);
        QFETCH(Kind, kind);
        auto source = std::make_shared<FakeScreenSource>();
        setup(*source);
        const auto frontmost = ScreenCaptureService(source).frontmostWindow().result();
        QVERIFY(!frontmost.hasValue());
        QCOMPARE(frontmost.error().kind(), kind);
    }
};

// The fake source needs no display and QImage works without a GUI application, so the core one is
// enough.
QTEST_GUILESS_MAIN(CaptureServiceErrorsTest)
#include "tst_capture_service_errors.moc"

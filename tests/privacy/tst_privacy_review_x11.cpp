// The review of findings over a real editor window under the test session's window manager:
// a click in the editor while the review is listed leaves Return and Escape with the review.
#include "annotation/EditorCanvasView.h"
#include "app/UserDefaults.h"
#include "privacy/PrivacyReviewController.h"
#include "privacy/PrivacyReviewView.h"
#include "support/DesktopTools.h"
#include "support/EarlierEvents.h"
#include "support/ForeignWindow.h"
#include "support/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using Kind = PrivacyFinding::Kind;
using PrivacyScanner::ScanResult;

namespace {

bool clickAt(QPoint global) {
    return xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())}) &&
           xdotool({"click", "1"});
}

QList<PrivacyFinding> threeFindings() {
    QList<PrivacyFinding> findings;
    for (int i = 0; i < 3; ++i)
        findings.append({QUuid::createUuid(), Kind::phone,
                         YUpRect{10.0 + 60 * i, 20, 60.0 + 60 * i, 50},
                         QStringLiteral("13812345678")});
    return findings;
}

// An editor window as the user sees it: the canvas, and Return and Escape bound to the
// window's own Done and Cancel.
struct EditorWindowStandIn {
    explicit EditorWindowStandIn(Qt::WindowFlags flags = Qt::Window)
        : document(makeImage())
        , defaults(settingsPath())
        , window(nullptr, flags) {
        auto* layout = new QVBoxLayout(&window);
        canvas = new EditorCanvasView(document, defaults, &window);
        layout->addWidget(canvas);
        for (const auto& [key, count] :
             {std::pair{Qt::Key_Return, &doneCount}, std::pair{Qt::Key_Escape, &cancelCount}}) {
            auto* action = new QAction(&window);
            action->setShortcut(QKeySequence(key));
            QObject::connect(action, &QAction::triggered, &window, [count] { ++*count; });
            window.addAction(action);
        }
        window.setGeometry(40, 40, 900, 700);
        window.show();
        // A window the window manager does not know takes the keyboard itself.
        window.activateWindow();
    }

    static QImage makeImage() {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }

    int mosaicCount() const {
        return int(std::count_if(
            document.annotations().begin(), document.annotations().end(),
            [](const Annotation& a) { return a.kind() == Annotation::Kind::mosaic; }));
    }

    EditorDocument document;
    UserDefaults defaults;
    QWidget window;
    EditorCanvasView* canvas = nullptr;
    int doneCount = 0;
    int cancelCount = 0;
};

// The window's _NET_WM_STATE as xprop prints it; what the window manager stacks it by.
QString windowState(WId id) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(id), QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished();
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

struct KeyCounter : QObject {
    explicit KeyCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        presses += event->type() == QEvent::KeyPress;
        return QObject::eventFilter(watched, event);
    }
    int presses = 0;
};

} // namespace

class PrivacyReviewX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY")); }

    void cleanup() {
        for (PrivacyReviewController* controller : PrivacyReviewController::openControllers())
            controller->close();
        QVERIFY(earlierQueuedCallsHaveRun());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void keysAfterAClickInTheEditorReachTheReview_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("mosaics");
        QTest::newRow("Return covers all") << QStringLiteral("Return") << 3;
        QTest::newRow("Escape ignores") << QStringLiteral("Escape") << 0;
    }
    void keysAfterAClickInTheEditorReachTheReview() {
        QFETCH(QString, key);
        QFETCH(int, mosaics);
        EditorWindowStandIn editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        PrivacyReviewController::start(*editor.canvas, std::nullopt, [](const QImage&) {
            return ScanResult{threeFindings(), {}, {}};
        });
        QVERIFY(
            QTest::qWaitFor([] { return !PrivacyReviewController::openControllers().isEmpty(); }));
        PrivacyReviewController* controller = PrivacyReviewController::openControllers().last();
        QPointer<QDialog> panel = controller->window();
        QCOMPARE(panel->windowModality(), Qt::WindowModal);
        QCOMPARE(panel->parentWidget(), &editor.window);
        QVERIFY(QTest::qWaitForWindowExposed(panel));

        // The user clicks in the editor, beside the review, as it opens.
        const QPoint beside = editor.window.mapToGlobal(QPoint(20, 20));
        QVERIFY(!panel->frameGeometry().contains(beside));
        QVERIFY(clickAt(beside));
        QTRY_COMPARE(QApplication::activeWindow(), panel.data());

        // It keeps the keyboard: the key reaches it, not the editor behind.
        QVERIFY(xdotool({"key", key}));
        QTRY_VERIFY(!panel || !panel->isVisible());
        QCOMPARE(editor.mosaicCount(), mosaics);
        QCOMPARE(editor.doneCount, 0);
        QCOMPARE(editor.cancelCount, 0);
        QTRY_VERIFY(PrivacyReviewController::openControllers().isEmpty());
        // Once the review is gone, the keys are the editor's again.
        QTRY_COMPARE(QApplication::activeWindow(), &editor.window);
        QVERIFY(xdotool({"key", "Return"}));
        QTRY_COMPARE(editor.doneCount, 1);
    }

    // The in-place editor is a full-screen window mapped past the window manager: when the
    // review closes, the manager gives the keyboard to none of the program's windows.
    void keyboardGoesBackToTheEditor_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("key");
        QTest::newRow("editor window, Escape") << int(Qt::Window) << QStringLiteral("Escape");
        const int inPlace = int(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                Qt::X11BypassWindowManagerHint);
        QTest::newRow("in-place editor, Escape") << inPlace << QStringLiteral("Escape");
        QTest::newRow("in-place editor, Return") << inPlace << QStringLiteral("Return");
    }
    void keyboardGoesBackToTheEditor() {
        QFETCH(int, flags);
        QFETCH(QString, key);
        EditorWindowStandIn editor{Qt::WindowFlags(flags)};
        editor.canvas->setFocusPolicy(Qt::StrongFocus);
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        PrivacyReviewController::start(*editor.canvas, std::nullopt, [](const QImage&) {
            return ScanResult{threeFindings(), {}, {}};
        });
        QVERIFY(
            QTest::qWaitFor([] { return !PrivacyReviewController::openControllers().isEmpty(); }));
        QPointer<QDialog> panel = PrivacyReviewController::openControllers().last()->window();
        QTRY_COMPARE(QApplication::activeWindow(), panel.data());
        QVERIFY(xdotool({"key", key}));
        QTRY_VERIFY(PrivacyReviewController::openControllers().isEmpty());
        QTRY_COMPARE(QApplication::activeWindow(), &editor.window);
        QTRY_COMPARE(QApplication::focusWidget(), editor.canvas);
        // Keys typed now reach the editor's canvas, once the window manager is done moving the
        // focus: typed until one arrives.
        KeyCounter typed(editor.canvas);
        QTRY_VERIFY(typed.presses > 0 || (xdotool({"key", "a"}) && typed.presses > 0));
    }

    // Another program in front: the review with its thumbnails stays behind it.
    void reviewStaysOnTopOnlyWhileTheProgramIsInFront() {
        EditorWindowStandIn editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        PrivacyReviewController::start(*editor.canvas, std::nullopt, [](const QImage&) {
            return ScanResult{threeFindings(), {}, {}};
        });
        QVERIFY(
            QTest::qWaitFor([] { return !PrivacyReviewController::openControllers().isEmpty(); }));
        QPointer<QDialog> panel = PrivacyReviewController::openControllers().last()->window();
        QTRY_COMPARE(QApplication::activeWindow(), panel.data());
        QVERIFY(panel->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        ForeignWindow other(QStringLiteral("other program"), QRect(100, 100, 400, 300));
        QVERIFY(other.id() != 0);
        QVERIFY(xdotool({"windowactivate", QString::number(other.id())}));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        QTRY_VERIFY(!panel->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QTRY_VERIFY(!windowState(panel->winId()).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
        // Back in front, above the editor again.
        QVERIFY(xdotool({"windowactivate", QString::number(panel->winId())}));
        QTRY_VERIFY(panel->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void closingTheEditorEndsItsReview() {
        auto editor = std::make_unique<EditorWindowStandIn>();
        QVERIFY(QTest::qWaitForWindowExposed(&editor->window));
        PrivacyReviewController::start(*editor->canvas, std::nullopt, [](const QImage&) {
            return ScanResult{threeFindings(), {}, {}};
        });
        QVERIFY(
            QTest::qWaitFor([] { return !PrivacyReviewController::openControllers().isEmpty(); }));
        QPointer<QDialog> panel = PrivacyReviewController::openControllers().last()->window();
        editor.reset();
        QVERIFY(!panel);
        QTRY_VERIFY(PrivacyReviewController::openControllers().isEmpty());
    }
};

QTEST_MAIN(PrivacyReviewX11Test)
#include "tst_privacy_review_x11.moc"

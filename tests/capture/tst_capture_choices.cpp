/*
 * Table-driven checks of which display is captured, which window counts as the front-most and what
 * a capture error tells the user. Each _data function fills the rows and the function it is named
 * after runs once per row, so a new case needs only a new row. The choosers return an empty
 * optional when nothing fits, which the tests turn into an empty name or the id 0, to compare it
 * in the same column as a real answer. Displays and windows are made up by the helpers, so the
 * desktop has no influence.
 */
#include "capture/CaptureError.h"
#include "capture/DisplayChoice.h"
#include "capture/FrontmostWindow.h"

#include <QTest>

// These types travel through QTest's columns as meta-types. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<QPoint>)
Q_DECLARE_METATYPE(std::optional<FocusedWindow>)
Q_DECLARE_METATYPE(CaptureError)
Q_DECLARE_METATYPE(DisplayInfo)
Q_DECLARE_METATYPE(WindowInfo)

namespace {

// The first field is 0 for each display made here, so the tests tell displays apart by name.
DisplayInfo display(const char* name, QRect geometry, bool primary = false) {
    return DisplayInfo{0, QString::fromLatin1(name), geometry, primary};
}

// The frames all start at the same point, so position cannot decide between windows; size,
// process, kind and place in the list do.
WindowInfo window(quint32 id, QSize size, std::optional<qint64> pid,
                  WindowKind kind = WindowKind::normal) {
    WindowInfo info;
    info.id = id;
    info.frame = QRect(QPoint(10, 10), size);
    info.pid = pid;
    info.kind = kind;
    return info;
}

// The primary is second in the list on purpose: falling back to the primary and falling back to
// the first then give different answers.
const QList<DisplayInfo> twoDisplays{display("left", QRect(0, 0, 1920, 1080)),
                                     display("right", QRect(1920, 0, 2560, 1440), true)};

} // namespace

class CaptureChoicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void displayUnderThePointer_data() {
        QTest::addColumn<QList<DisplayInfo>>("displays");
        QTest::addColumn<std::optional<QPoint>>("pointer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left") << twoDisplays << std::optional(QPoint(5, 5)) << "left";
        // A QRect of 1920 × 1080 at the origin ends at (1919, 1079). Together with the next row
        // this pins the border: x = 1919 is left and x = 1920 is right.
        QTest::newRow("last pixel of left")
            << twoDisplays << std::optional(QPoint(1919, 1079)) << "left";
        QTest::newRow("first pixel of right")
            << twoDisplays << std::optional(QPoint(1920, 0)) << "right";
        // The point lies below left, which ends at y = 1079, and to the left of right, which
        // starts at x = 1920.
        QTest::newRow("in no display: the primary")
            << twoDisplays << std::optional(QPoint(100, 1200)) << "right";
        QTest::newRow("no pointer: the primary")
            << twoDisplays << std::optional<QPoint>() << "right";
        QTest::newRow("no primary: the first")
            << QList<DisplayInfo>{display("a", QRect(0, 0, 10, 10)),
                                  display("b", QRect(10, 0, 10, 10))}
            << std::optional(QPoint(50, 50)) << "a";
        QTest::newRow("no displays") << QList<DisplayInfo>() << std::optional(QPoint(0, 0)) << "";
    }

    void displayUnderThePointer() {
        QFETCH(QList<DisplayInfo>, displays);
        QFETCH(std::optional<QPoint>, pointer);
        QFETCH(QString, expected);
        const auto chosen = displayAt(displays, pointer);
        QCOMPARE(chosen ? chosen->name : QString(), expected);
    }

    void displayOfAScreen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("expected");
        // No display has this geometry, so only the name can have matched.
        QTest::newRow("by name") << "right" << QRect(0, 0, 1, 1) << "right";
        QTest::newRow("by geometry") << "HDMI-1" << QRect(0, 0, 1920, 1080) << "left";
        // One pixel more in height than left: the geometry has to be equal, not close, and there
        // is no fallback to the primary.
        QTest::newRow("neither") << "HDMI-1" << QRect(0, 0, 1920, 1081) << "";
    }

    void displayOfAScreen() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, expected);
        const auto chosen = displayMatching(twoDisplays, name, geometry);
        QCOMPARE(chosen ? chosen->name : QString(), expected);
    }

    void frontmostWindow_data() {
        QTest::addColumn<QList<WindowInfo>>("windows");
        QTest::addColumn<std::optional<FocusedWindow>>("focused");
        // No row uses 0 as a window's id, so it cannot be mistaken for a real choice.
        QTest::addColumn<quint32>("expected"); // 0: none

        const QSize big(400, 300);
        // Ordered front to back. Windows 2 and 3 share process 200 with 2 in front, so a choice by
        // process alone would give 2 where the focused 3 is expected.
        const QList<WindowInfo> list{window(1, big, 100), window(2, big, 200), window(3, big, 200),
                                     window(4, big, std::nullopt)};
        QTest::newRow("the focused window, also behind another of its process")
            << list << std::optional(FocusedWindow{3, 200}) << 3u;
        // Window 3 is only 50 × 40. Window 2 is taken from the same process 200, although window 1
        // of process 100 is further in front.
        QTest::newRow("focused window too small: its process's front-most")
            << QList<WindowInfo>{window(1, big, 100), window(2, big, 200),
                                 window(3, QSize(50, 40), 200)}
            << std::optional(FocusedWindow{3, 200}) << 2u;
        QTest::newRow("focus unknown: the front-most")
            << list << std::optional<FocusedWindow>() << 1u;
        // With no process on either side, the id alone has to match.
        QTest::newRow("focused window without process")
            << list << std::optional(FocusedWindow{4, std::nullopt}) << 4u;
        // Neither id 9 nor process 999 is in the list, so the choice falls through to the first
        // window.
        QTest::newRow("focused process has no candidate: the front-most")
            << list << std::optional(FocusedWindow{9, 999}) << 1u;
        // The smallest size accepted is 60 × 60: window 1 misses it by one pixel in width and
        // window 2 just meets it.
        QTest::newRow("59 pixels wide is too small")
            << QList<WindowInfo>{window(1, QSize(59, 300), 100), window(2, QSize(60, 60), 100)}
            << std::optional<FocusedWindow>() << 2u;
        // The only window is too small, and it is not taken as a last resort: the answer is none.
        QTest::newRow("59 pixels high is too small")
            << QList<WindowInfo>{window(1, QSize(300, 59), 100)} << std::optional<FocusedWindow>()
            << 0u;
        // Window 1 has the focus but is a panel, so its kind rules it out even then. Of process
        // 100 only window 4 is a normal window.
        QTest::newRow("panels, docks and pop-ups are not windows to capture")
            << QList<WindowInfo>{window(1, big, 100, WindowKind::panel),
                                 window(2, big, 100, WindowKind::dock),
                                 window(3, big, 100, WindowKind::transient), window(4, big, 100)}
            << std::optional(FocusedWindow{1, 100}) << 4u;
        QTest::newRow("no windows") << QList<WindowInfo>() << std::optional<FocusedWindow>() << 0u;
    }

    void frontmostWindow() {
        QFETCH(QList<WindowInfo>, windows);
        QFETCH(std::optional<FocusedWindow>, focused);
        QFETCH(quint32, expected);
        const auto chosen = chooseFrontmostWindow(windows, focused);
        QCOMPARE(chosen ? chosen->id : 0u, expected);
    }

    void errorTexts_data() {
        QTest::addColumn<CaptureError>("error");
        QTest::addColumn<QString>("text");
        // The reason passed in is shown after the fixed prefix, unchanged.
        QTest::newRow("capture failed") << CaptureError::captureFailed(QStringLiteral("X 出错"))
                                        << QStringLiteral("截图失败：X 出错");
        QTest::newRow("permission denied")
            << CaptureError::permissionDenied()
            << QStringLiteral("当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的"
                              "隐私设置中允许 Vistrel 截屏，然后重新启动 App。");
        QTest::newRow("display not found")
            << CaptureError::displayNotFound() << QStringLiteral("找不到对应的显示器。");
        QTest::newRow("window not found")
            << CaptureError::windowNotFound() << QStringLiteral("没有找到可截取的窗口。");
        QTest::newRow("timeout") << CaptureError::timeout()
                                 << QStringLiteral("截图超时，请检查屏幕录制权限后重试。");
    }

    void errorTexts() {
        QFETCH(CaptureError, error);
        QFETCH(QString, text);
        QCOMPARE(error.errorDescription(), text);
    }
};

QTEST_MAIN(CaptureChoicesTest)
#include "tst_capture_choices.moc"

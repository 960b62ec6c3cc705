/*
 * Puts the permission card through refusals, rechecks and closing with the outside world replaced
 * by one fixture. Its callbacks answer the access question from a flag the test can flip, count
 * requests for the settings and collect toasts. A test calls show(), presses buttons found by
 * their caption, then reads the panel, the status label and what the callbacks recorded.
 */
#include "capture/ScreenPermissionOverlayController.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {

// The callbacks capture this, so an instance has to stay where it was built; a moved one would
// leave them writing to the old object.
struct Guidance {
    explicit Guidance(bool withSettings = false) {
        ScreenPermissionOverlayController::Services services;
        services.hasAccess = [this] { return granted; };
        // Left empty otherwise, which is how the card learns that there is no settings page to
        // offer.
        if (withSettings)
            services.openSettings = [this] { ++settingsOpened; };
        services.showToast = [this](const QString& message) { toasts.append(message); };
        controller = std::make_unique<ScreenPermissionOverlayController>(std::move(services));
    }

    // Needs a card on show, since panel() is null after closing. Returns null when no button has
    // exactly this caption.
    [[nodiscard]] QPushButton* button(const QString& text) const {
        for (QPushButton* button : controller->panel()->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    bool granted = false;
    int settingsOpened = 0;
    QStringList toasts;
    // Declared last so that it is destroyed first, while the fields its callbacks use still exist.
    std::unique_ptr<ScreenPermissionOverlayController> controller;
};

QColor statusColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class PermissionGuidanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Repeated refusals keep one card on screen.
    void oneCardForRepeatedRefusals() {
        Guidance t;
        t.controller->show();
        QWidget* first = t.controller->panel();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(first->width(), 420);
        QVERIFY(first->height() >= 316);
        t.controller->show();
        t.controller->show();
        // The same pointer, so the later calls reused the card instead of building an equal one.
        QCOMPARE(t.controller->panel(), first);
        QVERIFY(first->isVisible());
    }

    // Every line shows whole inside the fixed card, also with the program's icon above them.
    void everyTextFitsTheCard_data() {
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("without icon") << false;
        QTest::newRow("with icon") << true;
    }
    void everyTextFitsTheCard() {
        QFETCH(bool, withIcon);
        QPixmap icon(72, 72);
        icon.fill(Qt::blue);
        // The icon belongs to the whole application, so each row sets it outright instead of
        // relying on what the row before left.
        QApplication::setWindowIcon(withIcon ? QIcon(icon) : QIcon());
        Guidance t(true);
        t.controller->show();
        t.granted = false;
        // The status line is empty until a check is made; a refused one fills it, so its text is
        // measured too.
        QTest::mouseClick(t.button(QStringLiteral("重新检测")), Qt::LeftButton);
        QWidget* panel = t.controller->panel();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        for (const QWidget* child : panel->findChildren<QWidget*>()) {
            QVERIFY2(panel->rect().contains(child->geometry()), qPrintable(child->objectName()));
            // A wrapped label lower than its text needs at its width would lose its last lines.
            if (const auto* label = qobject_cast<const QLabel*>(child); label && label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(label->text())
                                        .arg(label->height())
                                        .arg(label->heightForWidth(label->width()))));
        }
        QApplication::setWindowIcon(QIcon());
    }

    // The status line follows each check; granting does not close the card.
    void recheckReportsTheCurrentState() {
        Guidance t;
        t.controller->show();
        QTest::mouseClick(t.button(QStringLiteral("重新检测")), Qt::LeftButton);
        QCOMPARE(t.controller->statusLabel()->text(),
                 QStringLiteral("仍未获得权限：请确认 Vistrel 运行在 X11 会话中。"));
        const QColor refused = statusColour(t.controller->statusLabel());
        QVERIFY(t.toasts.isEmpty());

        // The access callback reads the flag at each call, so the existing controller sees the
        // change.
        t.granted = true;
        QTest::mouseClick(t.button(QStringLiteral("重新检测")), Qt::LeftButton);
        QCOMPARE(t.controller->statusLabel()->text(),
                 QStringLiteral("已获得权限，请重新启动 App 后生效。"));
        QVERIFY(statusColour(t.controller->statusLabel()) != refused);
        // Only the granted check gives a toast; the refused one before it left the list empty.
        QCOMPARE(t.toasts.size(), 1);
        QVERIFY(t.controller->panel()->isVisible());
    }

    // Closing forgets the card; the next one starts with an empty status line.
    void closeAndShowAgain() {
        Guidance t;
        t.controller->show();
        QTest::mouseClick(t.button(QStringLiteral("重新检测")), Qt::LeftButton);
        QTest::mouseClick(t.button(QStringLiteral("关闭")), Qt::LeftButton);
        QCOMPARE(t.controller->panel(), nullptr);
        t.controller->show();
        QVERIFY(t.controller->statusLabel()->text().isEmpty());
    }

    // A settings button only where the desktop has a page to open.
    void settingsButtonOnlyWithAPage() {
        Guidance without;
        without.controller->show();
        QCOMPARE(without.button(QStringLiteral("打开系统设置")), nullptr);

        Guidance with(true);
        with.controller->show();
        QPushButton* open = with.button(QStringLiteral("打开系统设置"));
        QVERIFY(open);
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(with.settingsOpened, 1);
        QVERIFY(with.controller->panel()->isVisible());
    }
};

QTEST_MAIN(PermissionGuidanceTest)
#include "tst_permission_guidance.moc"

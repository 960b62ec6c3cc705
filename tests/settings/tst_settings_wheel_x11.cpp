// Real wheel turns (xdotool through XTEST) over the boxes of a real settings window: a turn
// meant for the page scrolls it and changes nothing under the pointer, least of all a limit
// whose lowering deletes captures or pins.
#include "settings/SettingsWindow.h"

#include "capture/CaptureHistoryStore.h"
#include "settings/GeneralSettingsView.h"
#include "support/DesktopTools.h"

#include "SettingsFixture.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace {

// What a box shows: its text for a number box, its choice or position for the others.
QString shownValue(const QWidget& box) {
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        return spin->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&box))
        return QString::number(combo->currentIndex());
    return QString::number(qobject_cast<const QAbstractSlider*>(&box)->value());
}

QList<QWidget*> visibleBoxes(const QWidget& page) {
    QList<QWidget*> boxes;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        const bool box =
            qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
            (qobject_cast<QAbstractSlider*>(widget) && !qobject_cast<QScrollBar*>(widget));
        if (box && widget->isVisible())
            boxes.append(widget);
    }
    return boxes;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage someImage() {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

class SettingsWheelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aWheelOverABoxScrollsThePage_data() {
        QTest::addColumn<SettingsPage>("page");
        QTest::newRow("general") << SettingsPage::general;
        QTest::newRow("save") << SettingsPage::save;
        QTest::newRow("translation") << SettingsPage::translation;
        QTest::newRow("recording") << SettingsPage::recording;
    }

    void aWheelOverABoxScrollsThePage() {
        QFETCH(SettingsPage, page);
        SettingsFixture fixture;
        // The quality slider shows for a lossy format only.
        fixture.defaults.setValue(QStringLiteral("saveFormat"), QStringLiteral("jpeg"));
        // An online engine shows its key fields, and the page grows long enough to scroll.
        fixture.defaults.setValue(QStringLiteral("translationEngine"), QStringLiteral("deepl"));
        CaptureHistoryStore history(fixture.folder.filePath(QStringLiteral("history")),
                                    fixture.settings);
        for (int i = 0; i < 10; ++i)
            history.add(someImage());
        fixture.services.history = &history;
        const QString settingsPath = fixture.folder.filePath(QStringLiteral("settings.json"));
        const QByteArray settingsBefore = contentsOf(settingsPath);

        SettingsWindow window(fixture.services, page);
        // Short, so that every page scrolls.
        window.setFixedSize(520, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* scroll =
            window.pageView()->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(scroll);
        QScrollBar* bar = scroll->verticalScrollBar();
        QTRY_VERIFY2(bar->maximum() > 0, qPrintable(QStringLiteral("%1 in %2")
                                                        .arg(scroll->widget()->height())
                                                        .arg(scroll->viewport()->height())));

        const QList<QWidget*> boxes = visibleBoxes(*window.pageView());
        QVERIFY(!boxes.isEmpty());
        for (QWidget* box : boxes) {
            scroll->ensureWidgetVisible(box);
            QTRY_VERIFY(box->visibleRegion().boundingRect().contains(box->rect().center()));
            const QString shown = shownValue(*box);
            const int at = bar->value();
            const QPoint centre = box->mapToGlobal(box->rect().center());
            QVERIFY(
                xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())}));
            QTRY_VERIFY(box->underMouse());
            // Down while the page can go down, else up: either way the page must move.
            QVERIFY(xdotool({"click", at < bar->maximum() ? "5" : "4"}));
            QTRY_VERIFY2(bar->value() != at, qPrintable(box->metaObject()->className()));
            QCOMPARE(shownValue(*box), shown);
            QVERIFY(!box->hasFocus());
        }
        QCOMPARE(history.items().size(), 10);
        QCOMPARE(fixture.pinLimitApplications, 0);
        QVERIFY(!window.findChild<QMessageBox*>());
        QCOMPARE(contentsOf(settingsPath), settingsBefore);
    }

    // Clicked into, a box takes the wheel as its own again; the deleting limit still waits for
    // editing to end.
    void aFocusedLimitTakesTheWheelAndAppliesWhenEditingEnds() {
        SettingsFixture fixture;
        CaptureHistoryStore history(fixture.folder.filePath(QStringLiteral("history")),
                                    fixture.settings);
        for (int i = 0; i < 10; ++i)
            history.add(someImage());
        fixture.services.history = &history;
        SettingsWindow window(fixture.services, SettingsPage::general);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* general = qobject_cast<GeneralSettingsView*>(window.pageView());
        QVERIFY(general);
        QSpinBox* stepper = general->historyLimitStepper();
        QCOMPARE(stepper->value(), 10);
        auto* scroll = window.pageView()->findChild<QScrollArea*>();
        scroll->ensureWidgetVisible(stepper);
        stepper->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(stepper->hasFocus());
        const QPoint centre = stepper->mapToGlobal(stepper->rect().center());
        QVERIFY(xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())}));
        QTRY_VERIFY(stepper->underMouse());
        QVERIFY(xdotool({"click", "--repeat", "3", "--delay", "30", "5"}));
        QTRY_COMPARE(stepper->value(), 7);
        QCOMPARE(history.items().size(), 10);
        // Back up before leaving: nothing was meant to go.
        QVERIFY(xdotool({"click", "4"}));
        QTRY_COMPARE(stepper->value(), 8);
        QCOMPARE(history.items().size(), 10);
        QTest::keyClick(stepper, Qt::Key_Return);
        QTRY_COMPARE(history.items().size(), 8);
    }
};

QTEST_MAIN(SettingsWheelTest)
#include "tst_settings_wheel_x11.moc"

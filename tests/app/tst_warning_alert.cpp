/*
 * Checks the warning box through what it really shows: its labels, its button, its flags and its
 * width. Two of the tests get the box from showWarningAlert, wait until it is visible, click its
 * button and then wait for the QPointer to turn null, so a box that outlives its answer fails
 * them. The third covers runWarningAlert, which blocks, so its checks and its click are queued
 * before the call.
 */
#include "app/WarningAlert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// The whole text must match exactly; null means that no label below the box carries it unaltered.
QLabel* labelShowing(const QMessageBox& box, const QString& text) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace

class WarningAlertTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsMessageDetailsAndOneButton_data() {
        QTest::addColumn<bool>("withParent");
        QTest::newRow("floating") << false;
        QTest::newRow("on a window") << true;
    }

    void showsMessageDetailsAndOneButton() {
        QFETCH(bool, withParent);
        QWidget window;
        window.show();
        // Markup another program wrote into a file name or an error text, shown as it stands.
        const QString details = QStringLiteral("<b>无法写入</b> <a href=\"file:///\">~/图片</a>");
        QPointer<QMessageBox> box =
            showWarningAlert(QStringLiteral("保存失败"), details, withParent ? &window : nullptr);
        QTRY_VERIFY(box->isVisible());

        QCOMPARE(box->windowTitle(), QStringLiteral("保存失败"));
        QCOMPARE(box->text(), QStringLiteral("保存失败"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        // QLabel::text() returns the same string whether or not its tags are rendered, so finding
        // the label is not enough and its format is compared too.
        for (const QString& text : {box->text(), details}) {
            const QLabel* label = labelShowing(*box, text);
            QVERIFY2(label, qPrintable(text));
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().constFirst()->text(), QStringLiteral("好"));
        QCOMPARE(box->buttonRole(box->buttons().constFirst()), QMessageBox::AcceptRole);
        // Above the floating windows when it has no window to be modal to.
        QCOMPARE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), !withParent);

        box->buttons().constFirst()->click();
        // QTRY_VERIFY keeps the event loop running, which a deferred deletion needs before the
        // pointer can clear.
        QTRY_VERIFY(box.isNull());
    }

    // A short message still leaves the frame room for the whole title beside its buttons.
    void theTitleFitsTheFrame() {
        const QString title = QStringLiteral("保存失败");
        QPointer<QMessageBox> box = showWarningAlert(title, QStringLiteral("磁盘空间不足"));
        QTRY_VERIFY(box->isVisible());
        QFont titleFont = box->font();
        titleFont.setBold(true);
        QVERIFY2(box->width() >= QFontMetrics(titleFont).horizontalAdvance(title) + titleBarReserve,
                 qPrintable(QString::number(box->width())));
        box->buttons().constFirst()->click();
        QTRY_VERIFY(box.isNull());
    }

    void runReturnsOnceAnswered() {
        QPointer<QMessageBox> shown;
        bool answered = false;
        // Must be queued before runWarningAlert blocks. The timer fires inside that call's event
        // loop, while the box is the active modal widget, and answered still being false there
        // shows that the call waits for the click.
        QTimer::singleShot(0, this, [&] {
            shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            QVERIFY(!answered);
            shown->buttons().constFirst()->click();
        });
        runWarningAlert(QStringLiteral("打开失败"), QStringLiteral("文件已不存在。"));
        answered = true;
        QTRY_VERIFY(shown.isNull());
    }
};

QTEST_MAIN(WarningAlertTest)
#include "tst_warning_alert.moc"

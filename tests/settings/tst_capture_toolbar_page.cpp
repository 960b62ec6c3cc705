/*
 * Drives the toolbar settings page with clicks and row moves, then compares three results: the row
 * controls, the preview toolbar and the values in the settings store. A change starts at a control
 * or at the list model and is followed by a settle call, because the rows and the preview are
 * updated later from the event loop. Each test builds its own Page over a temporary settings file,
 * so it starts from the default of 20 shown items and 5 visible separators.
 */
#include "settings/CaptureToolbarSettingsView.h"

#include "app/AppSettings.h"
#include "app/UserDefaults.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"
#include "settings/SeparatorMarkButton.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLayout>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using I = ScreenshotToolbarItem;

// Members are built from top to bottom and destroyed in reverse: the view goes before the settings
// it was given, and the folder goes last, after the store that writes into it.
struct Page {
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("settings.json"))};
    AppSettings settings{defaults};
    std::unique_ptr<CaptureToolbarSettingsView> view;

    Page() { view = std::make_unique<CaptureToolbarSettingsView>(settings); }

    [[nodiscard]] SeparatorMarkButton* mark(I item) const {
        // The cast is unchecked, so it holds only while separatorButton hands out
        // SeparatorMarkButton objects.
        return static_cast<SeparatorMarkButton*>(view->separatorButton(item));
    }
    [[nodiscard]] int previewButtons() const {
        return static_cast<int>(view->preview()->toolButtons().size() +
                                view->preview()->actionButtons().size());
    }
    [[nodiscard]] int previewSeparators() const {
        return static_cast<int>(view->preview()->separators().size());
    }
    // Changes reach the rows and the preview once the control's own signal has returned.
    void settle() const { QCoreApplication::processEvents(); }
};

} // namespace

class CaptureToolbarPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theLastShownItemHasNoSeparator() {
        Page page;
        QCOMPARE(page.view->list()->count(), 20);
        QCOMPARE(page.previewButtons(), 20);
        QCOMPARE(page.previewSeparators(), 5);

        // A mark on the last shown item is kept but draws nothing.
        page.mark(I::check)->click(); // disabled: no effect
        QVERIFY(!page.mark(I::check)->isEnabled());
        QVERIFY(page.mark(I::check)->isBarHidden());
        // cancel stands right before check, the last item, so its separator has something to
        // divide and the count goes from 5 to 6.
        page.mark(I::cancel)->click();
        page.settle();
        QVERIFY(page.mark(I::cancel)->isMarked());
        QCOMPARE(page.previewSeparators(), 6);

        // Hiding the item after it makes cancel the last shown one.
        page.view->showSwitch(I::check)->click();
        page.settle();
        QVERIFY(page.mark(I::cancel)->isBarHidden());
        QVERIFY(!page.mark(I::cancel)->isEnabled());
        // The mark outlives the hidden bar. That is why showing check again brings the count back
        // to 6 without another click on cancel.
        QVERIFY(page.mark(I::cancel)->isMarked());
        QCOMPARE(page.previewButtons(), 19);
        QCOMPARE(page.previewSeparators(), 5);

        // Showing it again brings the separator back.
        page.view->showSwitch(I::check)->click();
        page.settle();
        QVERIFY(!page.mark(I::cancel)->isBarHidden());
        QCOMPARE(page.previewSeparators(), 6);
    }

    void theOnlyShownItemCannotBeHidden() {
        Page page;
        const QList<I> items = page.view->choice().items();
        // Starting at 1 spares the first item, select, and hides the other 19. Settling after each
        // click lets the page update its switches before the next one.
        for (int i = 1; i < items.size(); ++i) {
            page.view->showSwitch(items[i])->click();
            page.settle();
        }
        QCheckBox* last = page.view->showSwitch(I::select);
        QVERIFY(last->isChecked());
        QVERIFY(!last->isEnabled());
        QCOMPARE(page.previewButtons(), 1);
        QCOMPARE(page.previewSeparators(), 0);
        // The hidden items' switches still turn them back on.
        QVERIFY(page.view->showSwitch(I::rectangle)->isEnabled());
        QCOMPARE(page.defaults.stringArray(QStringLiteral("screenshotToolbarHiddenItems"))->size(),
                 19);
    }

    void aDroppedRowIsStoredAndPreviewed() {
        Page page;
        QAbstractItemModel* model = page.view->list()->model();
        // The destination is counted before the row is taken out: moving row 0 in front of row 3
        // turns select, rectangle, ellipse, line into rectangle, ellipse, select, line.
        QVERIFY(model->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
        page.settle();
        const QList<I> order = page.settings.screenshotToolbarOrder();
        QCOMPARE(order.mid(0, 4), (QList<I>{I::rectangle, I::ellipse, I::select, I::line}));
        QCOMPARE(page.view->choice().items(), order);
        // A row carries its item as an integer under Qt::UserRole, so this shows that the list
        // itself was reordered along with the stored order.
        QCOMPARE(page.view->list()->item(2)->data(Qt::UserRole).toInt(), int(I::select));
        QCOMPARE(page.view->preview()->layout()->itemAt(0)->widget(),
                 page.view->preview()->toolButton(EditorCanvasTool::rectangle));
    }

    void restoreWritesTheKeysAndResetsThePreview() {
        Page page;
        // Twenty is one past the last row, so the first item, select, moves to the end and the
        // stored order no longer begins with it.
        page.view->moveRows({0}, 20);
        page.view->showSwitch(I::pin)->click();
        page.settle();
        page.mark(I::select)->click();
        page.settle();

        page.view->restoreButton()->click();
        page.settle();
        QCOMPARE(page.defaults.stringArray(QStringLiteral("screenshotToolbarOrder"))->first(),
                 QStringLiteral("select"));
        // Restoring writes an empty list instead of removing the key, and an optional holding an
        // empty list is not equal to an empty optional.
        QCOMPARE(page.defaults.stringArray(QStringLiteral("screenshotToolbarHiddenItems")),
                 std::optional(QStringList{}));
        QCOMPARE(page.defaults.stringArray(QStringLiteral("screenshotToolbarSeparators"))->size(),
                 5);
        QCOMPARE(page.previewButtons(), 20);
        QCOMPARE(page.previewSeparators(), 5);
        QVERIFY(page.mark(I::select)->isMarked());
    }
};

QTEST_MAIN(CaptureToolbarPageTest)
#include "tst_capture_toolbar_page.moc"

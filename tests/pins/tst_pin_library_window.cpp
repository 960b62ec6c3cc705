/*
 * Drives the pin library window with real mouse clicks and checks what it shows against the store
 * and the open pins. A fresh fixture is made before every test; a test then usually fills its
 * store, builds the window on it and presses card buttons by pin id. Outcomes are read from the
 * window's labels and entries, from the list of open controllers and from the alerts the fixture
 * collects.
 */
#include "pins/PinFixture.h"
#include "pins/PinLibraryController.h"
#include "pins/PinWindow.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

class PinLibraryWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PinFixture> f_;
    std::unique_ptr<PinLibraryController> library_;

    void makeLibrary() {
        library_ = std::make_unique<PinLibraryController>(f_->store, f_->defaults);
        library_->resize(760, 480);
        library_->show();
        QVERIFY(QTest::qWaitForWindowExposed(library_.get()));
    }
    // Returns the ids in the order of adding. Widths fall by one per pin, 1920, 1919, 1918, so a
    // card can be told by its size text.
    QList<QUuid> storePins(int count) {
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i)
            ids.append(f_->store.add(PinFixture::image(1920 - i, 1080), 1.0).value().id);
        return ids;
    }
    // Gives -1 for an id the library does not list, which the delete test relies on. Rows must be
    // looked up afresh after an action, since restoring a pin reorders them.
    qsizetype rowOf(const QUuid& id) const {
        const auto& entries = library_->entries();
        for (qsizetype row = 0; row < entries.size(); ++row) {
            if (entries[row].id == id)
                return row;
        }
        return -1;
    }
    QString showTitleOf(const QUuid& id) const { return library_->cardDelegate()->showTitle(id); }
    // Presses a card's button the way the user does, with the mouse on the grid.
    void press(const QUuid& id, PinCard::Button button) {
        const qsizetype row = rowOf(id);
        QVERIFY(row >= 0);
        QListView* grid = library_->collectionView();
        const QModelIndex index = grid->model()->index(int(row), 0);
        // The rectangle read next is relative to the visible part of the grid, so the card has to
        // be scrolled into view first or the click could fall outside the viewport.
        grid->scrollTo(index);
        const QRect card = grid->visualRect(index);
        // The button's enum value is its index in the card layout.
        const QPoint point = PinCard::layout(card).buttons[size_t(button)].center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, point);
    }

private Q_SLOTS:
    void init() { f_ = std::make_unique<PinFixture>(); }
    void cleanup() {
        // The window was built on the fixture's store and settings, so it has to go before them.
        library_.reset();
        f_.reset();
    }

    void emptyLibrary() {
        makeLibrary();
        QVERIFY(library_->emptyLabel()->isVisible());
        QCOMPARE(library_->emptyLabel()->text(),
                 QStringLiteral("暂无 Pin 图片，截图后点击“图钉”即可添加。"));
        QCOMPARE(library_->statusLabel()->text(), QStringLiteral("0 张 Pin 图片，0 个已打开"));
        QVERIFY(!library_->closeAllButton()->isEnabled());
        QCOMPARE(library_->windowTitle(), QStringLiteral("Pin 图库"));
    }

    void countsAndTitlesFollowTheOpenPins() {
        const QList<QUuid> ids = storePins(3);
        makeLibrary();
        // A restore returns an error or nothing, so the negation means it succeeded.
        QVERIFY(!PinWindowController::restore(ids[1]));
        QVERIFY(!library_->emptyLabel()->isVisible());
        QCOMPARE(library_->statusLabel()->text(), QStringLiteral("3 张 Pin 图片，1 个已打开"));
        QVERIFY(library_->closeAllButton()->isEnabled());
        QCOMPARE(showTitleOf(ids[1]), QStringLiteral("显示"));
        QCOMPARE(showTitleOf(ids[0]), QStringLiteral("恢复"));
        QCOMPARE(library_->collectionView()->model()->rowCount(), 3);
        // The last entry is the first pin added, the one 1920 wide.
        QCOMPARE(PinCard::sizeText(library_->entries().last()), QStringLiteral("1920 × 1080"));
    }

    void restoreReopensAndMovesTheCardToTheFront() {
        const QList<QUuid> ids = storePins(3);
        makeLibrary();
        // Newest comes first, so the first of three pins starts at row 2 and has somewhere to move
        // from.
        QCOMPARE(rowOf(ids[0]), 2);
        press(ids[0], PinCard::Button::show);
        QVERIFY(PinWindowController::openControllers().contains(ids[0]));
        QCOMPARE(rowOf(ids[0]), 0);
        QCOMPARE(showTitleOf(ids[0]), QStringLiteral("显示"));
        // Pressed again, the open pin only comes forward.
        PinWindow* window = PinWindowController::openControllers().value(ids[0])->window();
        press(ids[0], PinCard::Button::show);
        // One controller with the same window pointer as before shows that no second window was
        // made.
        QCOMPARE(PinWindowController::openControllers().size(), 1);
        QCOMPARE(PinWindowController::openControllers().value(ids[0])->window(), window);
        QVERIFY(f_->alerts.isEmpty());
    }

    void deleteRemovesTheCardAndClosesThePin() {
        const QList<QUuid> ids = storePins(2);
        makeLibrary();
        QVERIFY(!PinWindowController::restore(ids[1]));
        press(ids[1], PinCard::Button::remove);
        // Deletions queued for later wait for the event loop, so they are delivered here before
        // the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rowOf(ids[1]), -1);
        QVERIFY(PinWindowController::openControllers().isEmpty());
        QCOMPARE(library_->statusLabel()->text(), QStringLiteral("1 张 Pin 图片，0 个已打开"));
        // This pin was never opened: deleting works on a closed pin too, and as it is the last one
        // the empty label returns.
        press(ids[0], PinCard::Button::remove);
        QVERIFY(library_->entries().isEmpty());
        QVERIFY(library_->emptyLabel()->isVisible());
    }

    void saveAsksForAPlaceAndWritesTheImage() {
        const QList<QUuid> ids = storePins(1);
        makeLibrary();
        f_->savePath = f_->home.path() + "/saved.png";
        press(ids[0], PinCard::Button::save);
        // Encoding and writing happen on a worker.
        QTRY_COMPARE_WITH_TIMEOUT(QImage(*f_->savePath).size(), QSize(1920, 1080), 30'000);
        QVERIFY(f_->alerts.isEmpty());
    }

    void failedActionsShowThePinAlert_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("restore") << int(PinCard::Button::show);
        QTest::newRow("save") << int(PinCard::Button::save);
    }
    void failedActionsShowThePinAlert() {
        QFETCH(int, button);
        const QList<QUuid> ids = storePins(1);
        makeLibrary();
        // Only the image file goes. The store keeps its entry, so the card is still there to press
        // and the action itself has to find the image gone.
        QVERIFY(QFile::remove(f_->imagesDir() + u'/' + f_->store.entry(ids[0])->fileName));
        f_->savePath = f_->home.path() + "/never.png";
        press(ids[0], PinCard::Button(button));
        // Compared without retrying: the alert must be there by the time the click returns.
        QCOMPARE(f_->alerts.size(), 1);
        QCOMPARE(f_->alerts.first().localizedDescription(),
                 QStringLiteral("找不到 Pin 图片，可能已被删除。"));
        QVERIFY(PinWindowController::openControllers().isEmpty());
        QVERIFY(!QFile::exists(*f_->savePath));
    }

    void closeAllButtonClosesEveryPin() {
        const QList<QUuid> ids = storePins(3);
        makeLibrary();
        // Two of three are opened, so the button has to deal with several pins at once while one
        // stays closed throughout.
        QVERIFY(!PinWindowController::restore(ids[0]));
        QVERIFY(!PinWindowController::restore(ids[2]));
        QTest::mouseClick(library_->closeAllButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(PinWindowController::openControllers().isEmpty());
        // Closing is not deleting: all three cards stay and offer to restore again.
        QCOMPARE(library_->entries().size(), 3);
        for (const QUuid& id : ids)
            QCOMPARE(showTitleOf(id), QStringLiteral("恢复"));
        QVERIFY(!library_->closeAllButton()->isEnabled());
    }

    void closingHidesAndKeepsTheFrame() {
        makeLibrary();
        library_->setGeometry(QRect(40, 60, 600, 400));
        library_->close();
        QVERIFY(!library_->isVisible());
        // Reloads go on while hidden.
        storePins(1);
        QCOMPARE(library_->entries().size(), 1);
        library_.reset();
        // The new window is never shown, so the size must come from the saved settings during
        // construction.
        library_ = std::make_unique<PinLibraryController>(f_->store, f_->defaults);
        QCOMPARE(library_->size(), QSize(600, 400));
    }
};

QTEST_MAIN(PinLibraryWindowTest)
#include "tst_pin_library_window.moc"

/*
 * Checks what the pin actions do to windows, store, clipboard and files, calling the controller
 * directly instead of clicking. The fixture plays the app around the pins: a test sets how it
 * answers, such as the path chosen for a save, runs the action and reads back the recorded toasts,
 * sounds and failures. Store actions return their error at once, or nothing on success. A save
 * finishes later, so its outcome has to be waited for.
 */
#include "app/NotificationCenter.h"
#include "pins/PinFixture.h"
#include "pins/PinGeometry.h"
#include "pins/PinImageView.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowController.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

class PinWindowActionsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PinFixture> f_;

private Q_SLOTS:
    void init() { f_ = std::make_unique<PinFixture>(); }
    void cleanup() { f_.reset(); }

    void failedReplaceLeavesThePinAsItWas() {
        PinWindowController* pin = f_->pin(PinFixture::image(200, 100));
        QVERIFY(pin);
        const QRect before = pin->window()->geometry();
        // Broken only after the pin exists, so that the replacement is the step that fails.
        f_->breakManifestWrites();
        // A returned error counts as true here: the update must report its failure. The new image
        // differs in size, so a half-made change would show below.
        QVERIFY(PinWindowController::updateImage(pin->id(), PinFixture::image(10, 10)));
        QCOMPARE(pin->window()->geometry(), before);
        QCOMPARE(pin->image().size(), QSize(200, 100));
    }

    void updateOfAClosedPinChangesOnlyTheStore() {
        const auto entry = f_->store.add(PinFixture::image(20, 20), 1.0).value();
        QVERIFY(!PinWindowController::updateImage(entry.id, PinFixture::image(30, 10)));
        QVERIFY(PinWindowController::openControllers().isEmpty());
        // The stored width goes from 20 to 30 although no window was open to show it.
        QCOMPARE(f_->store.entry(entry.id)->pixelWidth, 30);
        QCOMPARE(
            PinWindowController::updateImage(QUuid::createUuid(), PinFixture::image(3, 3))->kind(),
            PinStoreError::Case::imageNotFound);
    }

    void restoreReopensAStoredPin() {
        const auto entry = f_->store.add(PinFixture::image(64, 48, Qt::blue), 2.0).value();
        QVERIFY(!PinWindowController::restore(entry.id));
        auto* pin = PinWindowController::openControllers().value(entry.id);
        QVERIFY(pin);
        // The scale given when the image was stored comes back with the reopened pin.
        QCOMPARE(pin->scale(), 2.0);
        QCOMPARE(pin->image().pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(PinWindowController::restore(QUuid::createUuid())->kind(),
                 PinStoreError::Case::imageNotFound);
    }

    void removeAndCloseDeletesThePin_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("open pin") << true;
        QTest::newRow("closed pin") << false;
    }
    void removeAndCloseDeletesThePin() {
        QFETCH(bool, open);
        const auto entry = f_->store.add(PinFixture::image(20, 20), 1.0).value();
        if (open)
            QVERIFY(!PinWindowController::restore(entry.id));
        // A QPointer turns null when its object is destroyed, so the last check proves that the
        // window is really gone. For the closed pin it is null from the start.
        QPointer<PinWindow> window =
            open ? PinWindowController::openControllers().value(entry.id)->window() : nullptr;
        QVERIFY(!PinWindowController::removeAndClose(entry.id));
        // The window is deleted later, not within the call, so pending deletions are run before
        // looking.
        flushDeletes();
        QVERIFY(!f_->store.entry(entry.id));
        QVERIFY(PinWindowController::openControllers().isEmpty());
        QVERIFY(!window);
    }

    void removeThatFailsKeepsTheWindow() {
        PinWindowController* pin = f_->pin(PinFixture::image(20, 20));
        QVERIFY(pin);
        f_->breakManifestWrites();
        // The removal cannot be recorded, so the pin must stay open and visible as well as stored.
        QVERIFY(PinWindowController::removeAndClose(pin->id()));
        QVERIFY(PinWindowController::openControllers().contains(pin->id()));
        QVERIFY(pin->window()->isVisible());
    }

    void closeAllClosesEveryPin() {
        // With no pin open, closing all must announce nothing.
        QCOMPARE(notificationsDuring([] { PinWindowController::closeAll(); }), 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(f_->pin(PinFixture::image(20 + i, 20)));
        QCOMPARE(PinWindowController::openControllers().size(), 3);
        PinWindowController::closeAll();
        flushDeletes();
        QVERIFY(PinWindowController::openControllers().isEmpty());
        // Only the windows close; the stored pins remain.
        QCOMPARE(f_->store.entries().size(), 3);
    }

    void contextMenuOffersTheActionsInOrder() {
        PinWindowController* pin = f_->pin(PinFixture::image(20, 20));
        QVERIFY(pin);
        const auto menu = pin->makeContextMenu();
        QStringList titles;
        // Separators are listed as dashes because they take up positions too: the library action
        // is at 3 and closing all at 6.
        for (QAction* action : menu->actions())
            titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(titles,
                 (QStringList{"复制", "保存…", "-", "Pin 图库", "-", "关闭", "关闭全部 Pin 窗口"}));
        menu->actions().at(3)->trigger();
        QCOMPARE(f_->libraryOpened, 1);
        menu->actions().at(6)->trigger();
        // No pending deletions are run here: a closed pin leaves the list of open ones at once,
        // before its window is destroyed.
        QVERIFY(PinWindowController::openControllers().isEmpty());
    }

    void copyConfirmsOnlyWhatWorked_data() {
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("copied") << true;
        QTest::newRow("clipboard refused") << false;
    }
    void copyConfirmsOnlyWhatWorked() {
        QFETCH(bool, succeeds);
        f_->copySucceeds = succeeds;
        const QImage picture = PinFixture::image(20, 20, Qt::green);
        PinWindowController* pin = f_->pin(picture);
        QVERIFY(pin);
        pin->copyImage();
        // The image is handed over in both cases; only the toast depends on whether the clipboard
        // took it.
        QCOMPARE(f_->copied, QList<QImage>{picture});
        QCOMPARE(f_->toasts, succeeds ? QList<QString>{"已复制到剪贴板"} : QList<QString>{});
    }

    void saveWritesTheChosenFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("alsoCopy");
        QTest::newRow("png, sound") << "png"
                                    << "out.png"
                                    << "out.png" << false;
        QTest::newRow("jpg, also copied") << "jpg"
                                          << "out.jpg"
                                          << "out.jpg" << true;
        QTest::newRow("typed without extension") << "png"
                                                 << "out"
                                                 << "out.png" << false;
        // An extension of another format is kept as part of the name and the right one added, so
        // out.png saved as jpg becomes out.png.jpg.
        QTest::newRow("typed another format's extension") << "jpg"
                                                          << "out.png"
                                                          << "out.png.jpg" << false;
    }
    void saveWritesTheChosenFormat() {
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, alsoCopy);
        // The settings must be in place before the panel opens, since the format it proposes comes
        // from them.
        f_->defaults.setValue(QStringLiteral("saveFormat"), format);
        f_->defaults.setValue(QStringLiteral("alsoCopyOnSave"), alsoCopy);
        f_->savePath = f_->home.path() + "/" + typed;
        PinWindowController::presentSavePanel(PinFixture::image(40, 30, Qt::yellow));
        QCOMPARE(toRaw(*f_->askedFormat), format);
        QVERIFY2(f_->proposedPath.endsWith("." + format), qPrintable(f_->proposedPath));
        // Encoded and written off the interface thread: the save finishes after the call.
        QCOMPARE(f_->sounds, 0);
        // The sound marks the end of the save, so the file is examined only after it. Waiting also
        // runs the event loop.
        QTRY_COMPARE(f_->sounds, 1);
        const QString path = f_->home.path() + "/" + written;
        QImageReader reader(path);
        // The reader may call the format jpeg where the setting says jpg, so the name is evened
        // out before comparing.
        QCOMPARE(QString::fromLatin1(reader.format()).replace("jpeg", "jpg"), format);
        QCOMPARE(reader.size(), QSize(40, 30));
        // Listing everything that starts with the typed name shows that no second file was left
        // beside the right one.
        QCOMPARE(QDir(f_->home.path()).entryList({"out*"}, QDir::Files), QStringList{written});
        QCOMPARE(f_->copied.size(), alsoCopy ? 1 : 0);
        QCOMPARE(f_->sounds, 1);
        QVERIFY(f_->saveFailures.isEmpty());
    }

    void saveFailuresAreShownAndWriteNothing() {
        f_->savePath = std::nullopt; // cancelled
        PinWindowController::presentSavePanel(PinFixture::image(4, 4));
        QVERIFY(f_->saveFailures.isEmpty());
        QCOMPARE(f_->sounds, 0);

        f_->savePath = f_->home.path() + "/none.png";
        // A null image passes the panel and fails at encoding, so the message names the format.
        PinWindowController::presentSavePanel(QImage()); // nothing to encode
        QTRY_COMPARE(f_->saveFailures.size(), 1);
        QVERIFY(f_->saveFailures.first().contains("PNG"));
        QVERIFY(!QFile::exists(*f_->savePath));

        // Here encoding can succeed but the folder is missing, so the write fails. Failures add up
        // in the fixture, hence the count of 2.
        f_->savePath = f_->home.path() + "/missing-folder/out.png";
        PinWindowController::presentSavePanel(PinFixture::image(4, 4));
        QTRY_COMPARE(f_->saveFailures.size(), 2);
        QVERIFY2(f_->saveFailures.last().contains("文件或文件夹不存在"),
                 qPrintable(f_->saveFailures.last()));
        // Still zero after a cancelled and two failed saves: the sound is kept for success.
        QCOMPARE(f_->sounds, 0);
    }
};

QTEST_MAIN(PinWindowActionsTest)
#include "tst_pin_window_actions.moc"

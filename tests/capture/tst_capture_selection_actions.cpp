#include "CaptureFixture.h"
#include "app/FileNames.h"
#include "support/EarlierEvents.h"

#include <QBuffer>
#include <QPointer>
#include <QTest>

using namespace CaptureFixture;

namespace {

using Kind = SelectionAction::Kind;

// The green square of the fixture's screenshot, in points.
const QRectF greenSquare(10, 10, 10, 10);

// The whole QRgb is compared, alpha included, so a colour from qRgb matches opaque pixels only. An
// image without pixels passes, which is why copyOfTheSelection and savePaths compare the size
// first.
bool allPixels(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

// No format is named, so Qt recognises it from the bytes and the same helper reads both PNG and
// JPEG. Bytes it can't read give a null image of size 0 x 0, which fails the callers' size checks.
QImage decoded(const QByteArray& bytes) {
    QImage image;
    image.loadFromData(bytes);
    return image;
}

} // namespace

// A slot ending in _data supplies the rows for the test of the same name, which Qt Test runs once
// per row. Every run builds its own Capture, so the counts start from nothing and a row doesn't
// depend on the one before it.
class CaptureSelectionActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The copy cuts the frozen image at native pixels, confirms on the selection, plays the
    // sound and closes the overlay as soon as the clipboard is taken; the history keeps the
    // very bytes it copied once they are made, and a PNG that could not be made is said to
    // have failed.
    void copyOfTheSelection_data() {
        QTest::addColumn<bool>("made");
        QTest::newRow("png made") << true;
        QTest::newRow("png could not be made") << false;
    }
    void copyOfTheSelection() {
        QFETCH(bool, made);
        Capture t;
        // A held copy stays unfinished until the test completes its promise further down. The
        // checks in between therefore see the moment when the clipboard is taken but no PNG exists
        // yet.
        t.holdCopies = true;
        QVERIFY(t.openOverlay());
        t.choose(Kind::check, greenSquare);
        QCOMPARE(t.copies.size(), 1);
        const QImage copied = t.copies.first().first;
        // The selection is 10 x 10 points and the screenshot has 2 pixels per point, so the cut is
        // 20 x 20 pixels.
        QCOMPARE(copied.size(), QSize(20, 20));
        // The square covers pixels 20 to 39 both ways, so a cut shifted by a single pixel would
        // reach outside it and fail here.
        QVERIFY(allPixels(copied, qRgb(0, 255, 0)));
        // The expected name comes from the same function, settings and fixed moment, so the check
        // follows the naming preferences instead of repeating a literal name.
        QCOMPARE(t.copies.first().second,
                 makeFileName(*t.settings, QStringLiteral("png"),
                              QDateTime(QDate(2026, 5, 4), QTime(9, 8, 7))));
        const QRectF onDesktop = greenSquare.translated(t.screen().geometry().topLeft());
        using Toast = std::pair<QString, QRectF>;
        // Toasts are placed in desktop coordinates while the selection counts from its own
        // screen's corner. On a screen starting at (1920, 0) the square at (10, 10) would be
        // confirmed at (1930, 10).
        const QList<Toast> confirmed{{QStringLiteral("已复制到剪贴板"), onDesktop}};
        QCOMPARE(t.toasts, confirmed);
        QCOMPARE(t.sounds, 1);
        // The overlay must be gone although the promise is still open: closing depends on the
        // clipboard accepting the copy, not on the PNG.
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
        // Idle again while the PNG is still being made: the next capture starts.
        QVERIFY(t.openOverlay());
        // The history waits for the bytes, so nothing may be in it before the promise is
        // completed.
        QVERIFY(t.historyPngs.isEmpty());

        // An empty optional reports that no PNG could be made. The result has to be added before
        // finish(), because a finished promise takes no more results.
        t.heldCopies.first()->addResult(made ? std::optional(QByteArray("the png")) : std::nullopt);
        t.heldCopies.first()->finish();
        if (made) {
            QTRY_COMPARE(t.historyPngs.size(), 1);
            QCOMPARE(t.historyPngs.first().first, QByteArray("the png"));
            QCOMPARE(t.historyPngs.first().second, QSize(20, 20));
            // Success adds no second toast; the one shown when the clipboard was taken is enough.
            QCOMPARE(t.toasts.size(), 1);
        } else {
            QTRY_COMPARE(t.toasts.size(), 2);
            // The failure appears at the first selection's place, even though that overlay has
            // closed and another one is open by now.
            QCOMPARE(t.toasts.last(), Toast(QStringLiteral("复制失败"), onDesktop));
            QVERIFY(t.historyPngs.isEmpty());
        }
        // A copy goes to the history as bytes or not at all, never as an undecoded image to be
        // encoded later.
        QCOMPARE(t.historyImages.size(), 0);
    }

    void copyKeepsTheOverlayWhenNothingIsCopied_data() {
        QTest::addColumn<QRectF>("selection");
        QTest::addColumn<bool>("clipboardTakes");
        QTest::addColumn<int>("copies");
        // Here the clipboard is asked once and says no. In the next row the selection ends at
        // (-400, -400), left of and above the screen, so there are no pixels to offer and the
        // clipboard isn't asked at all.
        QTest::newRow("clipboard refuses") << greenSquare << false << 1;
        QTest::newRow("selection off the screen") << QRectF(-500, -500, 100, 100) << true << 0;
    }
    void copyKeepsTheOverlayWhenNothingIsCopied() {
        QFETCH(QRectF, selection);
        QFETCH(bool, clipboardTakes);
        QFETCH(int, copies);
        Capture t;
        t.clipboardTakes = clipboardTakes;
        QVERIFY(t.openOverlay());
        t.choose(Kind::check, selection);
        QCOMPARE(t.copies.size(), copies);
        // The overlay staying open is the only sign that nothing was copied: no toast, alert or
        // history entry goes with it.
        QVERIFY(t.historyPngs.isEmpty() && t.toasts.isEmpty() && t.alerts.isEmpty());
        QCOMPARE(t.sounds, 0);
        QVERIFY(t.controller->selectionOverlay() != nullptr);
    }

    void noSoundWhenTheUserTurnedItOff() {
        Capture t;
        t.set("playCaptureSound", false);
        QVERIFY(t.openOverlay());
        t.choose(Kind::check, greenSquare);
        // Waiting for the history entry first makes sure that the copy has run to its end, so the
        // silence checked next isn't just a matter of looking too early.
        QTRY_COMPARE(t.historyPngs.size(), 1);
        QCOMPARE(t.sounds, 0);
    }

    // Which actions save, and whether a successful save also copies.
    void savePaths_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("doubleClick");
        QTest::addColumn<bool>("alsoCopyOnSave");
        QTest::addColumn<bool>("copied");
        // With "local" as the primary action, the check button saves instead of copying, and the
        // clipboard stays untouched because the also-copy preference is off.
        QTest::newRow("done with the local primary action") << Kind::check << "local"
                                                            << "clipboard" << false << false;
        QTest::newRow("save button, also copy on") << Kind::saveLocal << "clipboard"
                                                   << "clipboard" << true << true;
        // "clipboardAndFile" copies even with the preference off, whereas "saveFile" in the two
        // rows below copies only when the preference is on.
        QTest::newRow("double click saves and copies, preference off")
            << Kind::doubleClick << "clipboard"
            << "clipboardAndFile" << false << true;
        QTest::newRow("double click saves, preference off") << Kind::doubleClick << "clipboard"
                                                            << "saveFile" << false << false;
        QTest::newRow("double click saves, preference on") << Kind::doubleClick << "clipboard"
                                                           << "saveFile" << true << true;
    }
    void savePaths() {
        QFETCH(Kind, kind);
        QFETCH(QString, primary);
        QFETCH(QString, doubleClick);
        QFETCH(bool, alsoCopyOnSave);
        QFETCH(bool, copied);
        Capture t;
        t.set("primarySaveAction", primary);
        t.set("doubleClickAction", doubleClick);
        t.set("alsoCopyOnSave", alsoCopyOnSave);
        t.set("saveDirectoryBookmark", t.folder.path());
        // The dialog's answer differs from the name it proposes, so the written path shows that
        // the user's choice is used and not the proposal.
        t.savePath = t.folder.filePath(QStringLiteral("chosen.png"));
        QVERIFY(t.openOverlay());
        t.choose(kind, greenSquare);

        QCOMPARE(t.dialogs.size(), 1);
        // The dialog comes after the full-screen overlay has left the screen.
        QVERIFY(!t.dialogs.first().overlayVisible);
        QCOMPARE(t.dialogs.first().format, SaveFormat::png);
        QCOMPARE(QFileInfo(t.dialogs.first().proposed).absolutePath(), t.folder.path());
        QVERIFY(t.dialogs.first().proposed.endsWith(QStringLiteral(".png")));
        QCOMPARE(t.written.size(), 1);
        QCOMPARE(t.written.first().first, *t.savePath);
        const QImage saved = decoded(t.written.first().second);
        QCOMPARE(saved.size(), QSize(20, 20));
        // The decoder picks the format of its image, so it is converted to one without
        // transparency before its pixels are compared.
        QVERIFY(allPixels(saved.convertToFormat(QImage::Format_RGB32), qRgb(0, 255, 0)));
        QCOMPARE(t.copies.size(), copied ? 1 : 0);
        // The PNG written is the one the history keeps.
        QCOMPARE(t.historyPngs.size(), 1);
        // Comparing bytes rather than pixels shows that the picture isn't encoded a second time
        // for the history.
        QCOMPARE(t.historyPngs.first().first, t.written.first().second);
        QCOMPARE(t.sounds, 1);
        // No toast comes after a save, not even in the rows that also copy.
        QVERIFY(t.toasts.isEmpty());
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
    }

    void saveInAnotherFormatKeepsAnImageInTheHistory() {
        Capture t;
        t.set("saveFormat", QStringLiteral("jpg"));
        t.savePath = t.folder.filePath(QStringLiteral("chosen.jpg"));
        QVERIFY(t.openOverlay());
        t.choose(Kind::saveLocal, greenSquare);
        QCOMPARE(t.dialogs.first().format, SaveFormat::jpg);
        QVERIFY(t.dialogs.first().proposed.endsWith(QStringLiteral(".jpg")));
        QCOMPARE(t.written.size(), 1);
        // JPEG loses detail, so only the size is compared and not the exact colour.
        QCOMPARE(decoded(t.written.first().second).size(), QSize(20, 20));
        QCOMPARE(t.historyImages.size(), 1);
        QCOMPARE(t.historyImages.first().size(), QSize(20, 20));
    }

    // A cancelled dialog or a failed write brings the overlay back with its selection, and a
    // later save from it works.
    void overlayComesBackAfterAnUnfinishedSave_data() {
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("dialog cancelled") << false;
        QTest::newRow("write failed") << true;
    }
    void overlayComesBackAfterAnUnfinishedSave() {
        QFETCH(bool, writeFails);
        Capture t;
        t.writeFails = writeFails;
        // Without a savePath the dialog answers as if cancelled. For the failing write it must
        // give a path, or the save would end before anything is written.
        if (writeFails)
            t.savePath = t.folder.filePath(QStringLiteral("full.png"));
        QVERIFY(t.openOverlay());
        SelectionOverlayController* overlay = t.controller->selectionOverlay();
        // Set on the view itself, so that the check after the save can tell whether the view has
        // kept it.
        overlay->view()->setSelection(greenSquare);
        t.choose(Kind::saveLocal, greenSquare);
        QCOMPARE(t.dialogs.size(), 1);
        // It must be the very same overlay, hidden and shown again, not a new one built over a
        // fresh screenshot.
        QCOMPARE(t.controller->selectionOverlay(), overlay);
        QVERIFY(overlay->window()->isVisible());
        QCOMPARE(overlay->view()->selection(), std::optional<QRectF>(greenSquare));
        if (writeFails) {
            QCOMPARE(t.alerts.size(), 1);
            // The title says that saving failed and the text gives the reason, a full disk.
            QCOMPARE(t.alerts.first().title, QStringLiteral("保存失败"));
            QCOMPARE(t.alerts.first().text, QStringLiteral("磁盘已满"));
        } else {
            QVERIFY(t.alerts.isEmpty());
        }
        QVERIFY(t.historyPngs.isEmpty());
        QCOMPARE(t.sounds, 0);

        t.writeFails = false;
        t.savePath = t.folder.filePath(QStringLiteral("second.png"));
        // The second try uses the overlay that came back, without opening another, so the
        // controller must accept actions again after an unfinished save.
        t.choose(Kind::saveLocal, greenSquare);
        QCOMPARE(t.written.size(), 1);
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
    }

    void recognitionOpensTheEditor_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("doubleClick");
        QTest::addColumn<bool>("translate");
        QTest::newRow("ocr") << Kind::ocr << "" << false;
        QTest::newRow("translate") << Kind::translate << "" << true;
        QTest::newRow("double click ocr") << Kind::doubleClick << "ocr" << false;
        QTest::newRow("double click translate") << Kind::doubleClick << "translate" << true;
    }
    void recognitionOpensTheEditor() {
        QFETCH(Kind, kind);
        QFETCH(QString, doubleClick);
        QFETCH(bool, translate);
        Capture t;
        // An empty cell leaves the preference as the fixture has it, since the action kind alone
        // decides in those rows.
        if (!doubleClick.isEmpty())
            t.set("doubleClickAction", doubleClick);
        QVERIFY(t.openOverlay());
        t.choose(kind, greenSquare);
        QCOMPARE(t.editors.size(), 1);
        QVERIFY(allPixels(t.editors.first().image, qRgb(0, 255, 0)));
        // Translation also begins with recognition, so startOCR is set in every row and only the
        // translate flag tells them apart.
        QVERIFY(t.editors.first().startOCR);
        QCOMPARE(t.editors.first().translate, translate);
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
    }

    // Pinned at the capture's pixels per point, after the overlay is gone so that a failure
    // alert shows above everything.
    void pinTakesTheCapturesScale() {
        Capture t;
        QVERIFY(t.openOverlay());
        t.choose(Kind::pin, greenSquare);
        QCOMPARE(t.pins.size(), 1);
        // At scale 2, the 20 x 20 pixels are shown at 10 x 10 points, the size they had on the
        // screen.
        QCOMPARE(t.pins.first().scale, 2.0);
        QCOMPARE(t.pins.first().image.size(), QSize(20, 20));
        QVERIFY(!t.pins.first().overlayStillUp);
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
    }

    void doubleClickWithNothingToDo() {
        Capture t;
        t.set("doubleClickAction", QStringLiteral("none"));
        QVERIFY(t.openOverlay());
        t.choose(Kind::doubleClick, greenSquare);
        QVERIFY(t.copies.isEmpty() && t.dialogs.isEmpty() && t.editors.isEmpty());
        // The overlay stays open, so the user can still pick another action for the same
        // selection.
        QVERIFY(t.controller->selectionOverlay() != nullptr);
    }

    void cancelClosesTheOverlay() {
        Capture t;
        QVERIFY(t.openOverlay());
        t.choose(SelectionAction::cancel());
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
        QVERIFY(t.copies.isEmpty() && t.editors.isEmpty());
        // Opening again proves that cancelling left the controller idle.
        QVERIFY(t.openOverlay());
    }

    // Escape reaches the controller through the overlay's own key handling.
    void escapeCancels() {
        Capture t;
        QVERIFY(t.openOverlay());
        QTest::keyClick(t.controller->selectionOverlay()->view(), Qt::Key_Escape);
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
    }

    // Without an in-place editor in the build, the selection opens in the editor window.
    void editWithoutInPlaceEditorOpensTheEditorWindow() {
        Capture t;
        QVERIFY(t.openOverlay());
        t.choose(SelectionAction::edit(EditorCanvasTool::arrow, greenSquare));
        QCOMPARE(t.editors.size(), 1);
        // Plain editing must not start recognition, which is what separates this request from
        // those in recognitionOpensTheEditor.
        QVERIFY(!t.editors.first().startOCR);
        QVERIFY(allPixels(t.editors.first().image, qRgb(0, 255, 0)));
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
    }

    // The overlay stays as the in-place editor's dormant backdrop until the editor closes;
    // meanwhile no capture starts. An editor that closes while it opens leaves nothing behind.
    void editInPlaceHandsTheOverlayOver_data() {
        QTest::addColumn<bool>("closesWhileOpening");
        QTest::newRow("edited, then closed") << false;
        QTest::newRow("closed while opening") << true;
    }
    void editInPlaceHandsTheOverlayOver() {
        QFETCH(bool, closesWhileOpening);
        std::function<void()> close;
        InlineEditRequest seen;
        QPointer<QObject> editor;
        Capture t([&](CaptureServices& services) {
            services.openInlineEditor = [&](const InlineEditRequest& request,
                                            std::function<void()> onClose) {
                seen = request;
                // The callback is kept so that the test can report the editor's closing whenever
                // it likes, as a real editor would.
                close = std::move(onClose);
                auto made = std::make_unique<CaptureFixture::FakeInlineEditor>();
                // The controller owns the editor once it is returned. The QPointer turns null when
                // the editor is deleted, so its end can be seen without touching it.
                editor = made.get();
                // The callback runs here before the controller has received the editor. It has to
                // remember the closing and drop the editor it is then handed, or a closed one
                // would stay registered.
                if (closesWhileOpening)
                    close();
                return made;
            };
        });
        QVERIFY(t.openOverlay());
        SelectionOverlayController* overlay = t.controller->selectionOverlay();
        QWidget* overlayWindow = overlay->window();
        t.choose(SelectionAction::edit(EditorCanvasTool::arrow, greenSquare));
        QCOMPARE(seen.host, overlayWindow);
        QCOMPARE(seen.overlay, overlay);
        QCOMPARE(seen.screen, &t.screen());
        QCOMPARE(seen.selection, greenSquare);
        QCOMPARE(seen.tool, EditorCanvasTool::arrow);
        QCOMPARE(seen.fullScreen.size(), t.screenPoints() * 2);
        if (closesWhileOpening) {
            QCOMPARE(t.controller->inlineEditor(), nullptr);
            QCOMPARE(t.controller->selectionOverlay(), nullptr);
            // Deletion may wait for the event loop, so it is polled for.
            QTRY_VERIFY(!editor);
            return;
        }
        QVERIFY(overlay->isDormant());
        QCOMPARE(t.controller->inlineEditor(), editor.data());
        QCOMPARE(t.controller->selectionOverlay(), overlay);

        // Neither call may have an effect while the editor is open: the dormant overlay ignores
        // the action, and the controller refuses a second capture.
        t.choose(Kind::check, greenSquare);
        t.controller->startSelectionCapture();
        // Background work gets time to finish first, so a copy or screenshot started by mistake
        // would be counted below. The one screenshot is from openOverlay.
        QVERIFY(backgroundWorkHasSettled());
        QVERIFY(t.copies.isEmpty());
        QCOMPARE(t.screenshots.size(), 1);

        // The overlay is dismissed before close(), because close() makes the controller let go of
        // it and the pointer held here may dangle afterwards.
        overlay->dismiss();
        close();
        QCOMPARE(t.controller->inlineEditor(), nullptr);
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
        QTRY_VERIFY(!editor);
        QVERIFY(t.openOverlay());
    }
};

// The overlays are real windows that receive key events, so the test needs a full GUI application.
QTEST_MAIN(CaptureSelectionActionsTest)
#include "tst_capture_selection_actions.moc"

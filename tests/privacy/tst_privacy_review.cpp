#include "annotation/EditorCanvasView.h"
#include "app/UserDefaults.h"
#include "app/hud/ToastPanel.h"
#include "app/hud/ToastPresenter.h"
#include "ocr/OCRService.h"
#include "privacy/PrivacyReviewController.h"
#include "privacy/PrivacyReviewView.h"
#include "support/EarlierEvents.h"
#include "support/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <atomic>

using Kind = PrivacyFinding::Kind;
using PrivacyScanner::ScanResult;

namespace {

// Five squares of 40 by 40 in a row, 10 apart: the first spans x 10 to 50, the last 210 to 250, so
// all lie inside the 300 by 200 document and none overlap. Ids are new on each call, so a test
// that looks items up by id must keep the list it passed to the scanner. The tests rely on the
// order of the list.
QList<PrivacyFinding> fiveFindings() {
    QList<PrivacyFinding> findings;
    const QList<Kind> kinds{Kind::bankCard, Kind::email, Kind::face, Kind::name, Kind::phone};
    for (int i = 0; i < 5; ++i)
        findings.append({QUuid::createUuid(), kinds[i],
                         YUpRect{10.0 + 50 * i, 20, 50.0 + 50 * i, 60},
                         QStringLiteral("13812345678")});
    return findings;
}

// A canvas over a 300 by 200 document with its own settings.
struct Editor {
    explicit Editor(const QImage& image = makeImage())
        : document(image)
        , defaults(settingsPath())
        , canvas(std::make_unique<EditorCanvasView>(document, defaults)) {}

    // The ground holds no pure red, so redBlock sees just what a test paints on it.
    static QImage makeImage() {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }

    // Keeps the order of the document's annotations, so a comparison with a list also checks the
    // order in which the masks were added.
    QList<YUpRect> mosaics() const {
        QList<YUpRect> rects;
        for (const Annotation& a : document.annotations()) {
            if (a.kind() == Annotation::Kind::mosaic)
                rects.append(a.bounds());
        }
        return rects;
    }

    // The order of these members matters: they are built from top to bottom, so the canvas
    // receives a finished document and finished settings, and they are destroyed in reverse, so
    // the canvas goes before the two objects it was given.
    EditorDocument document;
    UserDefaults defaults;
    std::unique_ptr<EditorCanvasView> canvas;
};

// The bounds of the pure red pixels, y-up; what a scanner that reads only upright pictures finds.
std::optional<YUpRect> redBlock(const QImage& image) {
    // Starts as a null rectangle, which a union ignores; each red pixel then widens it by its own
    // 1 by 1 square. Without red it stays empty and the result is nullopt.
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                found |= QRect(x, y, 1, 1);
    if (found.isEmpty())
        return std::nullopt;
    // Flips the rows against the image height: a block at top 30, 16 high, in an image of 200 rows
    // spans 154 to 170 counted from below.
    return toYUp(QRectF(found), image.height());
}

// Gives null while no message box is on screen, so it can be polled until one appears.
QMessageBox* visibleAlert() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Runs the event loop while waiting, so a scan's result can be delivered and the panel opened.
// Null after the timeout, so callers verify the pointer before use. With several panels open it
// gives the last in the list.
PrivacyReviewController* waitForPanel() {
    if (!QTest::qWaitFor([] { return !PrivacyReviewController::openControllers().isEmpty(); }))
        return nullptr;
    return PrivacyReviewController::openControllers().last();
}

// The lambda keeps its own copy of the result, because the scan may run after the caller's
// temporaries are gone.
PrivacyReviewController::Scanner returning(ScanResult result) {
    return [result](const QImage&) { return result; };
}

} // namespace

class TestPrivacyReview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        // The order counts: closing may queue further calls, these run next, and then the deferred
        // deletions are carried out, which need to be asked for by type here as no event loop
        // returns to do it. Message boxes go last, deleted outright, so that visibleAlert in the
        // next test can't find an old one.
        for (PrivacyReviewController* controller : PrivacyReviewController::openControllers())
            controller->close();
        QVERIFY(earlierQueuedCallsHaveRun());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(widget))
                delete widget;
        }
    }

    void twoOfFiveTickedApplyExactlyThose() {
        Editor editor;
        const QList<PrivacyFinding> findings = fiveFindings();
        PrivacyReviewController::start(*editor.canvas, std::nullopt, returning({findings, {}, {}}));
        PrivacyReviewController* controller = waitForPanel();
        QVERIFY(controller);
        PrivacyReviewView* view = controller->view();
        QCOMPARE(view->items().size(), 5);
        // The eleven characters keep their first and last, with nine stars between.
        QCOMPARE(view->items()[3].maskedValue, QStringLiteral("1*********8"));
        // Items start ticked, so these clicks untick 0, 2 and 4 and leave 1 and 3. A checkbox is
        // found by its object name, the finding's id without braces.
        for (int i : {0, 2, 4})
            view->findChild<QCheckBox*>(findings[i].id.toString(QUuid::WithoutBraces))->click();
        QCOMPARE(view->applySelectedButton()->text(), QStringLiteral("只打码选中（2）"));
        // Taken before the click to show that two masks add a single undo step, so one undo
        // removes both.
        const int undoBefore = int(editor.document.undoStack().size());
        QTest::mouseClick(view->applySelectedButton(), Qt::LeftButton);
        QCOMPARE(editor.mosaics(), (QList<YUpRect>{findings[1].rect, findings[3].rect}));
        QCOMPARE(int(editor.document.undoStack().size()), undoBefore + 1);
        QTRY_VERIFY(PrivacyReviewController::openControllers().isEmpty());
    }

    void keysAndButtonsThatApplyNothingOrAll_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("applied");
        QTest::newRow("Escape ignores") << int(Qt::Key_Escape) << 0;
        QTest::newRow("Return covers all") << int(Qt::Key_Return) << 5;
    }

    void keysAndButtonsThatApplyNothingOrAll() {
        QFETCH(int, key);
        QFETCH(int, applied);
        Editor editor;
        PrivacyReviewController::start(*editor.canvas, std::nullopt,
                                       returning({fiveFindings(), {}, {}}));
        PrivacyReviewController* controller = waitForPanel();
        QVERIFY(controller);
        // Nothing ticked: the button for the ticked ones is off, the others still work.
        for (const PrivacyReviewItem& item : controller->view()->items())
            controller->view()->setTicked(item.id, false);
        QVERIFY(!controller->view()->applySelectedButton()->isEnabled());
        // Sent to the window and not to a button. With all ticks gone, Return must still cover all
        // five, so the key can't be standing in for the button of the ticked ones.
        QTest::keyClick(controller->window(), Qt::Key(key));
        QCOMPARE(int(editor.mosaics().size()), applied);
        QTRY_VERIFY(PrivacyReviewController::openControllers().isEmpty());
    }

    void changedImageGetsNothing() {
        Editor editor;
        PrivacyReviewController::start(*editor.canvas, std::nullopt,
                                       returning({fiveFindings(), {}, {}}));
        PrivacyReviewController* controller = waitForPanel();
        QVERIFY(controller);
        // Turning the document after the scan makes the found rectangles stale. Applying must then
        // add no mask, yet the panel stays open with its button off and a notice shown, instead of
        // closing as after a successful apply.
        editor.document.rotate(true);
        QTest::mouseClick(controller->view()->applyAllButton(), Qt::LeftButton);
        QVERIFY(editor.mosaics().isEmpty());
        QVERIFY(PrivacyReviewController::openControllers().contains(controller));
        QVERIFY(!controller->view()->applyAllButton()->isEnabled());
        QVERIFY(controller->view()->findChild<QLabel*>(QStringLiteral("notice"))->isVisible());
    }

    void closedEditorGetsNoPanel() {
        auto editor = std::make_unique<Editor>();
        // Shared with the scanner's lambda, so the semaphore lives as long as either side needs
        // it. It holds the scan until the editor is destroyed, which makes the result arrive with
        // no canvas left.
        auto gate = std::make_shared<QSemaphore>();
        PrivacyReviewController::start(*editor->canvas, std::nullopt, [gate](const QImage&) {
            gate->acquire();
            return ScanResult{fiveFindings(), {}, {}};
        });
        editor.reset();
        gate->release();
        // Without this wait an empty list of controllers could just mean that the scan had not yet
        // handed over its findings.
        QVERIFY(backgroundWorkHasSettled(OCRService::recognitionThreads()));
        QVERIFY(PrivacyReviewController::openControllers().isEmpty());
    }

    void closingTheEditorClosesItsPanel() {
        auto editor = std::make_unique<Editor>();
        PrivacyReviewController::start(*editor->canvas, std::nullopt,
                                       returning({fiveFindings(), {}, {}}));
        QVERIFY(waitForPanel());
        // Here the panel is already open when the editor goes; it may close a little later, hence
        // the repeated check below.
        editor.reset();
        QTRY_VERIFY(PrivacyReviewController::openControllers().isEmpty());
    }

    void aCheckThatDidNotRunIsAnAlert_data() {
        QTest::addColumn<QString>("faceError");
        QTest::addColumn<QString>("textError");
        QTest::newRow("both") << QStringLiteral("缺少人脸模型") << QStringLiteral("缺少文字模型");
        QTest::newRow("faces only, nothing found") << QStringLiteral("缺少人脸模型") << QString();
        QTest::newRow("text only, nothing found") << QString() << QStringLiteral("缺少文字模型");
    }
    void aCheckThatDidNotRunIsAnAlert() {
        QFETCH(QString, faceError);
        QFETCH(QString, textError);
        Editor editor;
        ToastPresenter& toasts = ToastPresenter::shared();
        // The presenter is shared, so a toast of an earlier test may still be up. The guarded
        // pointer turns null if that toast is deleted during the wait, and the comparison at the
        // end still holds.
        const QPointer<ToastPanel> toastBefore = toasts.currentToast();
        PrivacyReviewController::start(*editor.canvas, std::nullopt,
                                       returning({{}, faceError, textError}));
        QTRY_VERIFY(visibleAlert());
        const QMessageBox* alert = visibleAlert();
        QCOMPARE(alert->text(), QStringLiteral("隐私检查失败"));
        for (const QString& error : {faceError, textError})
            QVERIFY(alert->informativeText().contains(error));
        QVERIFY(PrivacyReviewController::openControllers().isEmpty());
        // No message that nothing was found, not even beside the failure.
        QCOMPARE(toasts.currentToast(), toastBefore.data());
    }

    void aTurnedImageIsScannedUpright_data() {
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<int>("turns");
        QTest::newRow("a quarter clockwise") << true << 1;
        QTest::newRow("a half") << true << 2;
        QTest::newRow("a quarter back") << false << 1;
    }
    void aTurnedImageIsScannedUpright() {
        QFETCH(bool, clockwise);
        QFETCH(int, turns);
        QImage image = Editor::makeImage();
        {
            // The inner scope ends the painter before the image is handed to the editor.
            QPainter painter(&image);
            // Much wider than high, since the scanner below tells upright from sideways by the
            // block's shape.
            painter.fillRect(QRect(20, 30, 90, 16), QColor(255, 0, 0));
        }
        Editor editor(image);
        for (int i = 0; i < turns; ++i)
            editor.document.rotate(clockwise);
        // Where the block stands on the turned picture, and so where the mask must land. After a
        // quarter clockwise the picture is 200 by 300 and the block, now 16 wide and 90 high,
        // spans x 154 to 170 and y 190 to 280.
        const std::optional<YUpRect> shown = redBlock(editor.document.displayImage());
        QVERIFY(shown);
        auto scannedSizes = std::make_shared<QList<QSize>>();
        PrivacyReviewController::start(
            *editor.canvas, std::nullopt, [scannedSizes](const QImage& scanned) {
                scannedSizes->append(scanned.size());
                ScanResult result;
                // Reads only upright text: a sideways picture gives nothing.
                if (const std::optional<YUpRect> block = redBlock(scanned);
                    block && block->width() > block->height())
                    result.findings.append(
                        {QUuid::createUuid(), Kind::name, *block, QStringLiteral("张三")});
                return result;
            });
        PrivacyReviewController* controller = waitForPanel();
        QVERIFY(controller);
        // One entry means one scan, and its size is that of the picture before turning, even where
        // a quarter turn shows it as 200 by 300.
        QCOMPARE(*scannedSizes, QList<QSize>{QSize(300, 200)});
        QTest::mouseClick(controller->view()->applyAllButton(), Qt::LeftButton);
        // The finding was made in upright coordinates, so this holds just when it is carried over
        // to the turned picture before the mask is added.
        QCOMPARE(editor.mosaics(), QList<YUpRect>{*shown});
    }

    void oneMissingCheckIsNamedInThePanel() {
        Editor editor;
        // With findings present, a failed face check opens the panel with a notice; the same error
        // without findings leads to an alert instead.
        PrivacyReviewController::start(
            *editor.canvas, std::nullopt,
            returning({fiveFindings(), QStringLiteral("缺少人脸模型"), {}}));
        PrivacyReviewController* controller = waitForPanel();
        QVERIFY(controller);
        const auto* notice = controller->view()->findChild<QLabel*>(QStringLiteral("notice"));
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text().contains(QStringLiteral("人脸")));
        QVERIFY(notice->text().contains(QStringLiteral("缺少人脸模型")));
    }

    void laterCheckKeepsItsProgressMessage() {
        Editor editor;
        Editor other;
        // A gate for each scan lets the test end the first while the second is still running.
        auto firstGate = std::make_shared<QSemaphore>();
        auto secondGate = std::make_shared<QSemaphore>();
        const auto gated = [](std::shared_ptr<QSemaphore> gate) {
            return [gate](const QImage&) {
                gate->acquire();
                return ScanResult{};
            };
        };
        ToastPresenter& toasts = ToastPresenter::shared();
        PrivacyReviewController::start(*editor.canvas, std::nullopt, gated(firstGate));
        QPointer<ToastPanel> first = toasts.progressPanel();
        QVERIFY(first);
        PrivacyReviewController::start(*other.canvas, std::nullopt, gated(secondGate));
        QPointer<ToastPanel> second = toasts.progressPanel();
        QVERIFY(second && second != first);
        // Replaces whatever toast is up with a known text, so the message awaited below can't be
        // one left by an earlier check.
        toasts.showToast(QStringLiteral("before"));
        firstGate->release();
        // The first check has ended: it found nothing and said so.
        QTRY_VERIFY(toasts.currentToast() &&
                    toasts.currentToast()->message() == QStringLiteral("未发现可能敏感的信息"));
        // The end of the first check must not take down the progress panel that now belongs to the
        // second.
        QCOMPARE(toasts.progressPanel(), second.data());
        secondGate->release();
        QTRY_VERIFY(!toasts.progressPanel());
    }

    void oneCheckPerEditor() {
        Editor editor;
        auto gate = std::make_shared<QSemaphore>();
        // Atomic because the scanner counts on a scan thread while the test reads the number here.
        auto scans = std::make_shared<std::atomic<int>>(0);
        const auto scanner = [gate, scans](const QImage&) {
            ++*scans;
            gate->acquire();
            return ScanResult{fiveFindings(), {}, {}};
        };
        ToastPresenter& toasts = ToastPresenter::shared();
        PrivacyReviewController::start(*editor.canvas, std::nullopt, scanner);
        // Pressed again while the scan runs: the running check's message, no second scan.
        PrivacyReviewController::start(*editor.canvas, std::nullopt, scanner);
        PrivacyReviewController::start(*editor.canvas, std::nullopt, scanner);
        QVERIFY(toasts.progressPanel());
        // Enough permits for three scans: had the repeated presses started more, they would finish
        // and be counted instead of blocking the wait for the thread pool.
        gate->release(3);
        PrivacyReviewController* controller = waitForPanel();
        QVERIFY(controller);
        // Every scan that was started has ended and handed back what it found.
        QThreadPool::globalInstance()->waitForDone();
        // Delivers results queued for this thread, so that a second panel, if there were one,
        // would be open before the counts are compared.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(scans->load(), 1);
        QCOMPARE(PrivacyReviewController::openControllers().size(), 1);
        QVERIFY(!toasts.progressPanel());
        // Pressed while the panel is open: the same panel, no new scan.
        PrivacyReviewController::start(*editor.canvas, std::nullopt, scanner);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(scans->load(), 1);
        QCOMPARE(PrivacyReviewController::openControllers(),
                 QList<PrivacyReviewController*>{controller});
        // Applied twice in a row, as by a double click: one set of masks.
        controller->applyChosen({controller->view()->items().first().id});
        // Comes before the event loop runs again, while the controller still exists though the
        // first call has already applied its mask.
        controller->applyChosen({controller->view()->items().first().id});
        QCOMPARE(editor.mosaics().size(), 1);
        QTRY_VERIFY(PrivacyReviewController::openControllers().isEmpty());
        // Once the panel is closed, the next press checks again.
        gate->release();
        // The scan count of 2 below shows that closing the panel frees the editor for a new check.
        PrivacyReviewController::start(*editor.canvas, std::nullopt, scanner);
        QVERIFY(waitForPanel());
        QCOMPARE(scans->load(), 2);
    }

    void thumbnailOfASpotAtTheEdge() {
        // The finding reaches past the right and top edges: of x 80 to 120 and y 60 to 100, the
        // image holds 80 to 100 and 60 to 80.
        QImage image(100, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        const PrivacyFinding finding{QUuid::createUuid(), Kind::face, YUpRect{80, 60, 120, 100},
                                     QStringLiteral("人脸")};
        const PrivacyReviewItem item = PrivacyReviewItem::fromFinding(finding, image);
        QVERIFY(item.thumbnail);
        // The 20 by 20 part inside, shown 40 high.
        QCOMPARE(item.thumbnail->size(), QSize(40, 40));
        // Shares no pixel with the image, so there is nothing to cut out and the item comes
        // without a thumbnail.
        const PrivacyFinding outside{QUuid::createUuid(), Kind::face, YUpRect{200, 200, 240, 240},
                                     QStringLiteral("人脸")};
        QVERIFY(!PrivacyReviewItem::fromFinding(outside, image).thumbnail);
    }
};

QTEST_MAIN(TestPrivacyReview)
#include "tst_privacy_review.moc"

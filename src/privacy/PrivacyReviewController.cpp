#include "privacy/PrivacyReviewController.h"
#include <QCoreApplication>

#include "annotation/DisplayImage.h"
#include "annotation/EditorCanvasView.h"
#include "app/WarningAlert.h"
#include "app/hud/Toast.h"
#include "editor/CaptureCopies.h"
#include "ocr/OCRService.h"
#include "privacy/PrivacyCheckRun.h"
#include "privacy/PrivacyReviewView.h"

#include <QApplication>
#include <QDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtConcurrentRun>

namespace {

QList<PrivacyReviewController*>& controllers() {
    static QList<PrivacyReviewController*> open;
    return open;
}

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PrivacyReviewController)
};

// What the rectangles were found on: the same source, crop and turn.
struct DocumentState {
    qint64 source = 0;
    YUpRect crop;
    int rotation = 0;

    static DocumentState of(const EditorDocument& document) {
        return {document.originalImage().cacheKey(), document.cropRect(), document.rotation()};
    }
    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};

QString missingChecks(const PrivacyScanner::ScanResult& result) {
    QStringList lines;
    if (!result.faceError.isEmpty())
        lines.append(Texts::tr("未检查人脸：%1").arg(result.faceError));
    if (!result.textError.isEmpty())
        lines.append(Texts::tr("未检查文字：%1").arg(result.textError));
    return lines.join(u'\n');
}

void showFailure(const PrivacyScanner::ScanResult& result) {
    showWarningAlert(Texts::tr("隐私检查失败"), missingChecks(result))
        ->setObjectName(QStringLiteral("privacyFailureAlert"));
}

// Findings on the upright picture, placed on the picture turned clockwise by `rotation`.
void turnFindings(QList<PrivacyFinding>& findings, int rotation, QSize upright, QSize turned) {
    const YUpTransform turn = clockwiseTurn(rotation, QSizeF(upright));
    for (PrivacyFinding& finding : findings) {
        const std::optional<YUpRect> inside =
            intersection(integral(turn.mapRect(finding.rect)),
                         YUpRect{0, 0, double(turned.width()), double(turned.height())});
        if (inside)
            finding.rect = *inside;
    }
    PrivacyScanner::sortFindings(findings);
}

void finishScan(const QPointer<EditorCanvasView>& canvas, PrivacyCheckRun& check,
                const QImage& image, const DocumentState& state,
                const std::optional<QRectF>& anchor, const PrivacyScanner::ScanResult& result) {
    const QString notice = missingChecks(result);
    // A check that did not run found nothing because it did not look: never "nothing found".
    if (result.findings.isEmpty() && !notice.isEmpty()) {
        check.end();
        showFailure(result);
        return;
    }
    if (result.findings.isEmpty()) {
        check.end();
        showToast(Texts::tr("未发现可能敏感的信息"), anchor);
        return;
    }
    QList<PrivacyReviewItem> items;
    for (const PrivacyFinding& finding : result.findings)
        items.append(PrivacyReviewItem::fromFinding(finding, image));
    const auto onApply = [canvas, state](const QList<YUpRect>& rects) {
        if (!canvas)
            return true;
        if (!(DocumentState::of(canvas->document()) == state))
            return false;
        canvas->addPrivacyMosaics(rects);
        // Copies made before the masks show what they now cover.
        if (CaptureCopies* copies = CaptureCopies::find(*canvas))
            copies->discardAll();
        return true;
    };
    PrivacyReviewController* controller =
        PrivacyReviewController::present(items, onApply, notice, canvas->window());
    QObject::connect(canvas, &QObject::destroyed, controller, &PrivacyReviewController::close);
    check.setPanel(controller);
}

} // namespace

PrivacyReviewController::Scanner PrivacyReviewController::defaultScanner() {
    return [](const QImage& image) { return PrivacyScanner::scan(image); };
}

void PrivacyReviewController::start(EditorCanvasView& canvas, const std::optional<QRectF>& anchor,
                                    Scanner scanner) {
    // One check per editor: pressing the button again shows the check that runs.
    if (PrivacyCheckRun* running = PrivacyCheckRun::of(canvas)) {
        running->bringForward(anchor);
        return;
    }
    const EditorDocument& document = canvas.document();
    const QImage image = document.displayImage();
    const DocumentState state = DocumentState::of(document);
    // Text on its side is not recognised: the picture is scanned the right way up and what it
    // holds is turned with it.
    const int rotation = document.rotation();
    const QImage upright =
        rotation == 0 ? image : makeDisplayImage(document.originalImage(), document.cropRect(), 0);
    // The check, a child of the canvas, ends with it: an editor closed while its scan ran
    // has nothing left to cover.
    auto* run = new PrivacyCheckRun(canvas);
    run->showProgress(anchor);
    const QPointer<PrivacyCheckRun> check(run);
    QPointer<EditorCanvasView> target(&canvas);
    auto* watcher = new QFutureWatcher<PrivacyScanner::ScanResult>(qApp);
    connect(watcher, &QFutureWatcherBase::finished, qApp, [=] {
        watcher->deleteLater();
        if (!check || !target)
            return;
        check->hideProgress();
        PrivacyScanner::ScanResult result = watcher->result();
        if (rotation != 0)
            turnFindings(result.findings, rotation, upright.size(), image.size());
        finishScan(target, *check, image, state, anchor, result);
    });
    // The check waits for the text engines: on the recognitions' threads, never the shared pool.
    watcher->setFuture(
        QtConcurrent::run(&OCRService::recognitionThreads(), std::move(scanner), upright));
}

PrivacyReviewController* PrivacyReviewController::present(QList<PrivacyReviewItem> items,
                                                          ApplyCallback onApply,
                                                          const QString& notice,
                                                          QWidget* editorWindow) {
    auto* controller =
        new PrivacyReviewController(std::move(items), std::move(onApply), editorWindow);
    controller->view_->setNotice(notice);
    controllers().append(controller);
    QDialog* window = controller->window();
    window->show();
    window->raise();
    window->activateWindow();
    return controller;
}

const QList<PrivacyReviewController*>& PrivacyReviewController::openControllers() {
    return controllers();
}

PrivacyReviewController::PrivacyReviewController(QList<PrivacyReviewItem> items,
                                                 ApplyCallback onApply, QWidget* editorWindow)
    : window_(new QDialog(editorWindow, Qt::Dialog | Qt::WindowStaysOnTopHint))
    , onApply_(std::move(onApply)) {
    window_->setWindowTitle(Texts::tr("隐私检查"));
    // Modal to its editor: while findings are listed, Return must never reach the editor's
    // Done, which would copy the image unmasked, however the user clicks while it opens.
    if (editorWindow) {
        window_->setWindowModality(Qt::WindowModal);
        // A window manager may still hand the focus to the blocked editor when it is clicked;
        // the review takes it back, so the keys reach the review and are not dropped.
        editorWindow->installEventFilter(this);
    }
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new PrivacyReviewView(std::move(items), window_);
    layout->addWidget(view_);
    window_->setFixedSize(view_->size());
    // Over its editor the dialog centres itself when shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !editorWindow)
        window_->move(screen->availableGeometry().center() - window_->rect().center());
    // Above everything only while the program is in front: the user clicking in the editor
    // must not bury the review, but once another program is, the thumbnails of what was
    // found must not float over it.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (window_ && window_->windowHandle())
                    window_->windowHandle()->setFlag(Qt::WindowStaysOnTopHint,
                                                     state == Qt::ApplicationActive);
            });
    connect(view_, &PrivacyReviewView::applyRequested, this, &PrivacyReviewController::applyChosen);
    connect(view_, &PrivacyReviewView::ignoreRequested, this, &PrivacyReviewController::close);
    // Escape, the ignore button and the window's close button all end here; so does the end
    // of the editor window that owns the review.
    const auto finish = [this] {
        controllers().removeOne(this);
        deleteLater();
    };
    connect(window_, &QDialog::finished, this, finish);
    connect(window_, &QObject::destroyed, this, finish);
}

bool PrivacyReviewController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && window_ && window_->isVisible() &&
        watched == window_->parentWidget()) {
        QTimer::singleShot(0, window_, [window = window_] {
            if (window && window->isVisible()) {
                window->raise();
                window->activateWindow();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

PrivacyReviewController::~PrivacyReviewController() {
    controllers().removeOne(this);
    delete window_.data();
}

QDialog* PrivacyReviewController::window() const {
    return window_;
}

void PrivacyReviewController::applyChosen(const QSet<QUuid>& ids) {
    // A second press while the panel closes must not cover the same places twice.
    if (applied_)
        return;
    QList<YUpRect> rects;
    for (const PrivacyReviewItem& item : view_->items()) {
        if (ids.contains(item.id))
            rects.append(item.rect);
    }
    if (rects.isEmpty())
        return;
    if (!onApply_(rects)) {
        view_->setNotice(Texts::tr("图片已改变（裁剪或旋转），这些位置不再对应，请重新检查。"));
        view_->disableApplying();
        return;
    }
    applied_ = true;
    close();
}

void PrivacyReviewController::close() {
    if (window_)
        window_->reject();
}

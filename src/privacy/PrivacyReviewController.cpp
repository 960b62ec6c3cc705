#include "privacy/PrivacyReviewController.h"
#include <QCoreApplication>

#include "annotation/EditorCanvasView.h"
#include "app/hud/Toast.h"
#include "privacy/PrivacyReviewView.h"

#include <QApplication>
#include <QDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>
#include <QtConcurrent>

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
    auto* alert = new QMessageBox(QMessageBox::Warning, Texts::tr("隐私检查失败"),
                                  Texts::tr("隐私检查失败"), QMessageBox::NoButton);
    alert->setObjectName(QStringLiteral("privacyFailureAlert"));
    alert->setInformativeText(result.faceError + u'\n' + result.textError);
    alert->addButton(Texts::tr("好"), QMessageBox::AcceptRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}

void finishScan(const QPointer<EditorCanvasView>& canvas, const QImage& image,
                const DocumentState& state, const std::optional<QRectF>& anchor,
                const PrivacyScanner::ScanResult& result) {
    // The editor closed while the scan ran: there is nothing left to cover.
    if (!canvas)
        return;
    if (result.failed()) {
        showFailure(result);
        return;
    }
    const QString notice = missingChecks(result);
    if (result.findings.isEmpty()) {
        const QString nothing = Texts::tr("未发现可能敏感的信息");
        showToast(notice.isEmpty() ? nothing : nothing + u'\n' + notice, anchor);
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
        return true;
    };
    PrivacyReviewController* controller = PrivacyReviewController::present(items, onApply, notice);
    QObject::connect(canvas, &QObject::destroyed, controller, &PrivacyReviewController::close);
}

} // namespace

PrivacyReviewController::Scanner PrivacyReviewController::defaultScanner() {
    return [](const QImage& image) { return PrivacyScanner::scan(image); };
}

void PrivacyReviewController::start(EditorCanvasView& canvas, const std::optional<QRectF>& anchor,
                                    Scanner scanner) {
    const QImage image = canvas.document().displayImage();
    const DocumentState state = DocumentState::of(canvas.document());
    // A newer check replaces the older one's message; the token keeps the older scan's end
    // from hiding the newer message.
    const QUuid token = showProgressToast(Texts::tr("隐私检查中…"), anchor);
    QPointer<EditorCanvasView> target(&canvas);
    auto* watcher = new QFutureWatcher<PrivacyScanner::ScanResult>(qApp);
    connect(watcher, &QFutureWatcherBase::finished, qApp, [=] {
        watcher->deleteLater();
        hideProgressToast(token);
        finishScan(target, image, state, anchor, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(scanner), image));
}

PrivacyReviewController* PrivacyReviewController::present(QList<PrivacyReviewItem> items,
                                                          ApplyCallback onApply,
                                                          const QString& notice) {
    auto* controller = new PrivacyReviewController(std::move(items), std::move(onApply));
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
                                                 ApplyCallback onApply)
    : window_(std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint))
    , onApply_(std::move(onApply)) {
    window_->setWindowTitle(Texts::tr("隐私检查"));
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new PrivacyReviewView(std::move(items), window_.get());
    layout->addWidget(view_);
    window_->setFixedSize(view_->size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window_->move(screen->availableGeometry().center() - window_->rect().center());
    connect(view_, &PrivacyReviewView::applyRequested, this, &PrivacyReviewController::applyChosen);
    connect(view_, &PrivacyReviewView::ignoreRequested, this, &PrivacyReviewController::close);
    // Escape, the ignore button and the window's close button all end here.
    connect(window_.get(), &QDialog::finished, this, [this] {
        controllers().removeOne(this);
        deleteLater();
    });
}

PrivacyReviewController::~PrivacyReviewController() {
    controllers().removeOne(this);
}

QDialog* PrivacyReviewController::window() const {
    return window_.get();
}

void PrivacyReviewController::applyChosen(const QSet<QUuid>& ids) {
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
    close();
}

void PrivacyReviewController::close() {
    window_->reject();
}

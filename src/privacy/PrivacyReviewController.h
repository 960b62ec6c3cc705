// The privacy check of an image being edited: a progress message while the image is scanned on
// a worker thread, then either a short message that nothing was found or a review window whose
// chosen findings the canvas covers with mosaic in one undo step. Main thread only.
#pragma once

#include "privacy/PrivacyReviewItem.h"
#include "privacy/PrivacyScanner.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class EditorCanvasView;
class PrivacyReviewView;
class QDialog;

class PrivacyReviewController : public QObject {
    Q_OBJECT
public:
    using Scanner = std::function<PrivacyScanner::ScanResult(const QImage&)>;
    // Hands the chosen rectangles (display pixels, y-up) on; false when they no longer fit
    // the image, so nothing was applied.
    using ApplyCallback = std::function<bool(const QList<YUpRect>&)>;

    // Scans the canvas's display image and, once done, offers what it found for the canvas to
    // cover. The anchor (global coordinates, the editor's window) places the messages; without
    // one they appear by the pointer. Returns at once.
    static void start(EditorCanvasView& canvas, const std::optional<QRectF>& anchor,
                      Scanner scanner = defaultScanner());
    [[nodiscard]] static Scanner defaultScanner();

    // Opens a review window over the items; `notice` names a check that could not run.
    static PrivacyReviewController* present(QList<PrivacyReviewItem> items, ApplyCallback onApply,
                                            const QString& notice = {});

    // Every review window that is open, oldest first.
    [[nodiscard]] static const QList<PrivacyReviewController*>& openControllers();

    ~PrivacyReviewController() override;

    [[nodiscard]] QDialog* window() const;
    [[nodiscard]] PrivacyReviewView* view() const { return view_; }

    // The rectangles of the items with these identifiers, in list order, go to the callback;
    // nothing happens for an empty choice.
    void applyChosen(const QSet<QUuid>& ids);
    void close();

private:
    PrivacyReviewController(QList<PrivacyReviewItem> items, ApplyCallback onApply);

    std::unique_ptr<QDialog> window_;
    PrivacyReviewView* view_ = nullptr;
    ApplyCallback onApply_;
};

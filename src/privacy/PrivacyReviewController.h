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
#include <optional>

class EditorCanvasView;
class PrivacyReviewView;
class QDialog;
class QWidget;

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

    // Opens a review window over the items; `notice` names a check that could not run. Given an
    // editor window, the review is modal to it: while findings are listed, Return and Escape
    // reach the review, never the editor's own Done or Cancel.
    static PrivacyReviewController* present(QList<PrivacyReviewItem> items, ApplyCallback onApply,
                                            const QString& notice = {},
                                            QWidget* editorWindow = nullptr);

    // Every review window that is open, oldest first.
    [[nodiscard]] static const QList<PrivacyReviewController*>& openControllers();

    ~PrivacyReviewController() override;

    [[nodiscard]] QDialog* window() const;
    [[nodiscard]] PrivacyReviewView* view() const { return view_; }

    // The rectangles of the items with these identifiers, in list order, go to the callback;
    // nothing happens for an empty choice.
    void applyChosen(const QSet<QUuid>& ids);
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PrivacyReviewController(QList<PrivacyReviewItem> items, ApplyCallback onApply,
                            QWidget* editorWindow);

    // Owned here, or by the editor window it is modal to when that goes first.
    QPointer<QDialog> window_;
    PrivacyReviewView* view_ = nullptr;
    ApplyCallback onApply_;
    bool applied_ = false;
};

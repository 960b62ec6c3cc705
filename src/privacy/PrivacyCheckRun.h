// The privacy check of one editor's canvas, from the start of its scan until its review panel
// closes: pressing the privacy button again shows this check instead of starting another
// (another scan would hold as much memory again, and a second panel apply its masks twice).
// A child of the canvas, so it ends with it. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUuid>

#include <optional>

class EditorCanvasView;
class PrivacyReviewController;

class PrivacyCheckRun : public QObject {
    Q_OBJECT
public:
    // The canvas's check, if one runs.
    [[nodiscard]] static PrivacyCheckRun* of(const EditorCanvasView& canvas);
    explicit PrivacyCheckRun(EditorCanvasView& canvas);
    ~PrivacyCheckRun() override;

    // While the scan runs: its progress message, shown again when the button is pressed again.
    void showProgress(const std::optional<QRectF>& anchor);
    void hideProgress();

    // Once its panel is open; the check ends when the panel closes.
    void setPanel(PrivacyReviewController* panel);
    // A check that opened no panel ends with its scan.
    void end();
    [[nodiscard]] PrivacyReviewController* panel() const { return panel_; }
    // Brings the running check before the user: its panel raised, or its progress shown.
    void bringForward(const std::optional<QRectF>& anchor);

private:
    EditorCanvasView* canvas_ = nullptr;
    QUuid token_;
    QPointer<PrivacyReviewController> panel_;
};

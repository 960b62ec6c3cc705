// The box in which a text mark or a step's label is typed in place on the canvas: where it
// opens and how it grows, the keys that finish or drop it, the click beside it that finishes
// it, and what finishing does to the document. At most one box is open per canvas.
// Main thread only.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/CanvasToolStyle.h"
#include "annotation/YUpGeometry.h"

#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QUuid>

#include <optional>

class EditorCanvasView;

class CanvasTextEditor : public QObject {
    Q_OBJECT

public:
    explicit CanvasTextEditor(EditorCanvasView& canvas);
    ~CanvasTextEditor() override;

    [[nodiscard]] bool isOpen() const { return textEditor_ != nullptr; }
    [[nodiscard]] QPlainTextEdit* textEditor() const { return textEditor_; }
    [[nodiscard]] QLabel* hintLabel() const { return hintLabel_; }
    // The identifier of the mark being edited; none for a new text.
    [[nodiscard]] std::optional<QUuid> editingID() const { return editingID_; }

    // Opens on `mark` (a text or a step) when given, for a new text at `point` (display pixels)
    // otherwise; a box already open is finished first.
    void beginTextEditing(const std::optional<Annotation>& mark, YUpPoint point);
    // Sizes and places the box and its hint for the text typed so far.
    void layoutTextEditor();
    // Closes the box and puts its text into the document as one undo step.
    void commitTextEditing();
    // Closes the box and drops what was typed.
    void closeTextEditor();
    // Shows the current tool style (colour, opacity, size) in the open box.
    void restyleTextEditor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] double scale() const;
    [[nodiscard]] bool editsStepLabel() const;
    bool handleTextEditorClick(QObject* receiver, QEvent* event);
    bool handleKey(QEvent* event);
    void applyTextColor(const QColor& color);
    void applyText(const QString& text, const std::optional<QUuid>& id,
                   const std::optional<YUpPoint>& origin,
                   const std::optional<CanvasToolStyle>& style);

    EditorCanvasView& canvas_;
    QPointer<QPlainTextEdit> textEditor_;
    QPointer<QLabel> hintLabel_;
    std::optional<YUpPoint> editingOrigin_;
    std::optional<QUuid> editingID_;
    std::optional<double> editingTop_;
    std::optional<double> editingCenterY_;
    std::optional<CanvasToolStyle> editingStyle_;
    double editingMaxWidth_ = 320;
    double boxLeft_ = 0;
    bool clickMonitorInstalled_ = false;
};

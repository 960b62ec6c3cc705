// The canvas's input: Qt's pointer and key events turned into the pointer gestures, the
// in-place text box, the Space pan, deleting the selection and the drag-out.
#include "annotation/CanvasHitTesting.h"
#include "annotation/CanvasPointerInteraction.h"
#include "annotation/CanvasTextEditor.h"
#include "annotation/EditorCanvasView.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

namespace {

CanvasPointerInteraction::Input pointerInput(const QMouseEvent& event, double viewHeight,
                                             int clickCount) {
    return {canvasgeometry::widgetToView(event.position(), viewHeight), event.modifiers(),
            clickCount};
}

} // namespace

QSizeF exportDragImageSize(QSize imageSize) {
    const double longest = std::max({imageSize.width(), imageSize.height(), 1});
    const double k = std::min(140 / longest, 1.0);
    return {k * imageSize.width(), k * imageSize.height()};
}

// --- Pointer

bool EditorCanvasView::pressFinishesTyping(QMouseEvent* event) {
    if (!isTextEditing())
        return false;
    // The press only finishes the typing; the next one acts with the tool. Other buttons
    // finish it too, but keep their own meaning.
    commitTextEditing();
    return event->button() == Qt::LeftButton;
}

void EditorCanvasView::mousePressEvent(QMouseEvent* event) {
    if (pressFinishesTyping(event))
        return event->accept();
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    event->accept();
    m_pointer->press(pointerInput(*event, height(), 1));
}

// Qt sends press, release, double-click, release: the double-click is the second press.
void EditorCanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (pressFinishesTyping(event))
        return event->accept();
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    event->accept();
    m_pointer->press(pointerInput(*event, height(), 2));
}

void EditorCanvasView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    event->accept();
    m_pointer->drag(pointerInput(*event, height(), 1));
}

void EditorCanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    event->accept();
    m_pointer->release(pointerInput(*event, height(), 1));
}

void EditorCanvasView::setPanOffset(PanOffset offset) {
    if (offset == m_panOffset)
        return;
    m_panOffset = offset;
    update();
}

std::optional<Annotation> EditorCanvasView::hitTestAnnotation(YUpPoint displayPoint) const {
    const QList<Annotation>& marks = m_document.annotations();
    const std::optional<qsizetype> index =
        canvashit::hitTestAnnotation(marks, displayPoint, canvashit::hitTolerance(viewScale()),
                                     m_document.displaySize().width());
    return index ? std::optional<Annotation>(marks[*index]) : std::nullopt;
}

std::map<EditorCanvasView::Handle, YUpPoint>
EditorCanvasView::handlePoints(const Annotation& mark) const {
    return canvashit::handlePoints(mark, [this](YUpPoint p) { return displayPointToView(p); });
}

std::optional<EditorCanvasView::Handle> EditorCanvasView::hitTestHandle(const Annotation& mark,
                                                                        YUpPoint viewPoint) const {
    if (!canvashit::hasHandles(mark))
        return std::nullopt;
    return canvashit::handleAt(handlePoints(mark), viewPoint);
}

// --- Typing

void EditorCanvasView::beginTextEditing(const std::optional<Annotation>& mark, YUpPoint point) {
    m_textEditor->beginTextEditing(mark, point);
}
void EditorCanvasView::commitTextEditing() {
    m_textEditor->commitTextEditing();
}
void EditorCanvasView::closeTextEditor() {
    m_textEditor->closeTextEditor();
}
void EditorCanvasView::restyleTextEditor() {
    m_textEditor->restyleTextEditor();
}
bool EditorCanvasView::isTextEditing() const {
    return m_textEditor->isOpen();
}
QPlainTextEdit* EditorCanvasView::textEditor() const {
    return m_textEditor->textEditor();
}
QLabel* EditorCanvasView::textHintLabel() const {
    return m_textEditor->hintLabel();
}

// --- Keys

void EditorCanvasView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        // Held Space repeats its press; only the first one counts.
        if (!event->isAutoRepeat() && !m_isSpaceDown)
            setSpaceDown(true);
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        deleteSelection()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditorCanvasView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        // An auto-repeated release comes paired with a press while the key is still held.
        if (!event->isAutoRepeat())
            setSpaceDown(false);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool EditorCanvasView::deleteSelection() {
    const std::optional<qsizetype> index = selectedIndex();
    if (m_tool != Tool::select || !index)
        return false;
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    const QUuid id = before.annotations[*index].id();
    QList<Annotation> kept = before.annotations;
    kept.removeIf([&](const Annotation& mark) { return mark.id() == id; });
    m_document.setAnnotations(kept);
    m_document.setSelectedID(std::nullopt);
    m_document.renumberSteps();
    m_document.pushUndo(before);
    update();
    notifyDelegate();
    return true;
}

void EditorCanvasView::releaseSpace() {
    m_pointer->endPan();
    if (m_isSpaceDown)
        setSpaceDown(false);
}

void EditorCanvasView::focusOutEvent(QFocusEvent* event) {
    // The text box taking the keyboard is part of the canvas; anything else ends a held Space.
    if (!isTextEditing())
        releaseSpace();
    QWidget::focusOutEvent(event);
}

void EditorCanvasView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        releaseSpace();
    QWidget::changeEvent(event);
}

// --- Drag-out

void EditorCanvasView::beginExportDrag(YUpPoint viewPoint) {
    if (!m_exportDragMaker)
        return;
    std::optional<CanvasExportDrag> made = m_exportDragMaker(m_document);
    if (!made || !made->data)
        return;
    const QSizeF shown = exportDragImageSize(made->image.size());
    auto* drag = new QDrag(this);
    drag->setMimeData(made->data.release());
    if (!made->image.isNull() && shown.width() >= 1 && shown.height() >= 1) {
        drag->setPixmap(QPixmap::fromImage(
            made->image.scaled(shown.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        drag->setHotSpot(QPoint(qRound(shown.width() / 2), qRound(shown.height() / 2)));
    }
    // Copy only, wherever it is dropped: the document never gives its picture away.
    if (runExportDrag)
        runExportDrag(*drag, Qt::CopyAction);
    else
        drag->exec(Qt::CopyAction, Qt::CopyAction);
    drag->deleteLater();
    // The drag swallowed the button's release: end the gesture as that release would.
    m_pointer->release({viewPoint, Qt::NoModifier, 1});
}

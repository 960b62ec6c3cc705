#include "annotation/CanvasTextEditor.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/TextMetrics.h"
#include "app/hud/ColorWithAlpha.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr double smallestFontSize = 9;
constexpr double edgeMargin = 4;
// Room the box keeps around the text: 8 points left and right, 6 above and below.
constexpr double horizontalInset = 8;
constexpr double verticalInset = 6;
constexpr double smallestWidth = 120;
constexpr double smallestWidthLimit = 140;

QString colorCss(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}

bool isCommitKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & Qt::ControlModifier);
}

bool isEditorKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Escape || isCommitKey(key);
}

} // namespace

CanvasTextEditor::CanvasTextEditor(EditorCanvasView& canvas)
    : QObject(&canvas)
    , canvas_(canvas) {}

CanvasTextEditor::~CanvasTextEditor() {
    if (clickMonitorInstalled_ && qApp)
        qApp->removeEventFilter(this);
}

double CanvasTextEditor::scale() const {
    return std::max(canvas_.viewScale(), 0.01);
}

bool CanvasTextEditor::editsStepLabel() const {
    if (!editingID_)
        return false;
    for (const Annotation& mark : canvas_.document().annotations()) {
        if (mark.id() == *editingID_)
            return mark.kind() == Annotation::Kind::step;
    }
    return false;
}

void CanvasTextEditor::beginTextEditing(const std::optional<Annotation>& mark, YUpPoint point) {
    commitTextEditing();
    const bool stepLabel = mark && mark->kind() == Annotation::Kind::step;
    const CanvasToolStyle style = canvas_.currentToolStyle();
    editingStyle_ = stepLabel ? std::nullopt : std::optional<CanvasToolStyle>(style);
    const double s = scale();
    const double base = stepLabel ? mark->badgeSize() / 2
                        : mark    ? mark->fontSize()
                                  : style.fontSize;
    const QFont font = TextMetrics::systemFont(std::max(s * base, smallestFontSize));

    const YUpPoint view = canvas_.displayPointToView(point);
    const double viewHeight = canvas_.height();
    editingTop_ = std::min(view.y + edgeMargin, viewHeight - edgeMargin);
    editingCenterY_.reset();
    editingMaxWidth_ = mark ? mark->textMaxWidth() : canvas_.currentTextMaxWidth;

    if (mark && mark->kind() == Annotation::Kind::text) {
        const YUpRect bounds = mark->bounds();
        const YUpRect r = YUpRect::spanning(canvas_.displayPointToView(bounds.origin()),
                                            canvas_.displayPointToView({bounds.maxX, bounds.maxY}));
        const YUpRect image = canvas_.imageRect();
        const YUpRect c =
            image.width() > 0 ? image : YUpRect{0, 0, double(canvas_.width()), viewHeight};
        // Beside the text, on the right when a box of useful width fits there.
        boxLeft_ = r.maxX + 8 + 170 <= c.maxX - 2 ? r.maxX + 8 : std::max(c.minX + 4, r.minX - 178);
        editingCenterY_ = r.midY();
    } else {
        boxLeft_ = view.x - 4;
    }

    auto* editor = new QPlainTextEdit(&canvas_);
    editor->setObjectName(QStringLiteral("canvasTextEditor"));
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setFont(font);
    editor->document()->setDocumentMargin(0);
    editor->setTabChangesFocus(false);
    // The box wraps every line at its width, so there is never anything beside the text to
    // scroll to; yet a line that has just filled the width puts the caret past the edge, and
    // the edit would shift all lines sideways to show it, cutting off the start of each.
    QScrollBar* sideways = editor->horizontalScrollBar();
    connect(sideways, &QAbstractSlider::valueChanged, editor, [sideways](int value) {
        if (value != 0)
            sideways->setValue(0);
    });
    const QPalette palette = canvas_.palette();
    editor->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; border-radius: 8px;"
                       " padding: %3px %4px; }")
            .arg(colorCss(withAlpha(palette.color(QPalette::Base), 0.96)),
                 colorCss(palette.color(QPalette::Mid)))
            .arg(verticalInset - 1)
            .arg(horizontalInset - 1));
    editor->setPlainText(mark ? mark->text() : QString());
    textEditor_ = editor;
    if (stepLabel)
        applyTextColor(palette.color(QPalette::Text));
    else if (mark)
        applyTextColor(withAlpha(mark->color(), mark->opacity()));
    else
        applyTextColor(withAlpha(style.color, style.opacity));

    // Esc here only drops the typing; it never closes the capture around the canvas.
    auto* hint = new QLabel(tr("Ctrl+↩ 完成 · Esc 取消"), &canvas_);
    hint->setObjectName(QStringLiteral("canvasTextHint"));
    hint->setTextFormat(Qt::PlainText);
    hint->setFont(TextMetrics::systemFont(10));
    QPalette hintPalette = hint->palette();
    hintPalette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    hint->setPalette(hintPalette);
    hintLabel_ = hint;

    editingOrigin_ = point;
    editingID_ = mark ? std::optional<QUuid>(mark->id()) : std::nullopt;
    connect(editor, &QPlainTextEdit::textChanged, this, &CanvasTextEditor::layoutTextEditor);
    layoutTextEditor();
    editor->show();
    hint->show();
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    qApp->installEventFilter(this);
    clickMonitorInstalled_ = true;
    canvas_.update();
}

void CanvasTextEditor::applyTextColor(const QColor& color) {
    if (!textEditor_)
        return;
    QPalette palette = textEditor_->palette();
    palette.setColor(QPalette::Text, color);
    textEditor_->setPalette(palette);
}

void CanvasTextEditor::layoutTextEditor() {
    if (!textEditor_ || !editingTop_)
        return;
    const double s = scale();
    const QFont font = textEditor_->font();
    const double viewWidth = canvas_.width();
    const double viewHeight = canvas_.height();
    const double limit = std::min(std::max(viewWidth - 16, smallestWidthLimit),
                                  std::max(s * editingMaxWidth_, smallestWidthLimit));
    const QString text = textEditor_->toPlainText();
    const QFontMetricsF metrics(font);
    // The edit wants room beside the text for its caret and a few pixels of its own layout
    // (4 more than the measured width, whatever the size): a box exactly as wide as the text
    // scrolls it sideways and hides its first glyph.
    const double caretRoom = textEditor_->cursorWidth() + 8;
    const QRectF measured = metrics.boundingRect(
        QRectF(0, 0, std::max(limit - 2 * horizontalInset - caretRoom, 40.0), 1e6),
        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
        text.isEmpty() ? QStringLiteral(" ") : text);
    const double lineHeight = metrics.ascent() + metrics.descent() + metrics.leading();
    const double w = std::min(
        std::max(std::ceil(measured.width()) + caretRoom + 2 * horizontalInset, smallestWidth),
        limit);
    const double h = std::max(std::ceil(measured.height()) + 2 * verticalInset,
                              std::ceil(lineHeight) + 2 * verticalInset);
    double y = editingCenterY_ ? *editingCenterY_ - h / 2 : *editingTop_ - h;
    double x = boxLeft_;
    x = std::min(std::max(x, edgeMargin), viewWidth - w - edgeMargin);
    y = std::min(std::max(y, edgeMargin), viewHeight - h - edgeMargin);
    boxLeft_ = x;
    textEditor_->setGeometry(toYDown(YUpRect::fromOriginAndSize(x, y, w, h), viewHeight).toRect());
    if (hintLabel_) {
        const double hintY = std::max(2.0, y - 18);
        hintLabel_->setGeometry(
            toYDown(YUpRect::fromOriginAndSize(x, hintY, w, 14), viewHeight).toRect());
    }
}

void CanvasTextEditor::commitTextEditing() {
    if (!textEditor_)
        return;
    const QString text = textEditor_->toPlainText().trimmed();
    const std::optional<YUpPoint> origin = editingOrigin_;
    const std::optional<QUuid> id = editingID_;
    const std::optional<CanvasToolStyle> style = editingStyle_;
    closeTextEditor();
    applyText(text, id, origin, style);
}

void CanvasTextEditor::applyText(const QString& text, const std::optional<QUuid>& id,
                                 const std::optional<YUpPoint>& origin,
                                 const std::optional<CanvasToolStyle>& style) {
    EditorDocument& document = canvas_.document();
    const QList<Annotation>& marks = document.annotations();
    const auto found =
        id ? std::ranges::find_if(marks, [&](const Annotation& mark) { return mark.id() == *id; })
           : marks.end();
    if (found != marks.end()) {
        if (found->text() == text)
            return;
        const EditorDocument::Snapshot before = document.makeSnapshot();
        QList<Annotation> changed = before.annotations;
        const qsizetype index = std::distance(marks.begin(), found);
        // An empty text would draw nothing yet still catch clicks: it goes in the same step.
        // A step keeps its badge without a label.
        if (text.isEmpty() && changed[index].kind() == Annotation::Kind::text) {
            changed.removeAt(index);
            if (document.selectedID() == id)
                document.setSelectedID(std::nullopt);
        } else {
            changed[index].setText(text);
        }
        document.setAnnotations(changed);
        document.pushUndo(before);
        canvas_.update();
        canvas_.notifyDelegate();
        return;
    }
    if (text.isEmpty() || !origin)
        return;
    const EditorDocument::Snapshot before = document.makeSnapshot();
    Annotation mark = canvas_.makeAnnotation(Annotation::Kind::text, *origin, *origin);
    mark.setText(text);
    if (style) {
        mark.setColor(style->color);
        mark.setOpacity(style->opacity);
        mark.setFontSize(style->fontSize);
    }
    mark.setTextOrientation(canvas_.toolSettings().textOrientation);
    mark.setTextMaxWidth(canvas_.currentTextMaxWidth);
    document.setAnnotations(before.annotations + QList<Annotation>{mark});
    document.pushUndo(before);
    canvas_.update();
    canvas_.notifyDelegate();
}

void CanvasTextEditor::closeTextEditor() {
    if (clickMonitorInstalled_) {
        qApp->removeEventFilter(this);
        clickMonitorInstalled_ = false;
    }
    // Cleared before the box goes, so the focus it loses on the way commits nothing.
    QPlainTextEdit* editor = textEditor_;
    textEditor_ = nullptr;
    // A click on another widget finishes the typing there: the keyboard stays with that widget.
    const bool keepsKeyboard = editor && (editor->hasFocus() || !QApplication::focusWidget());
    if (editor) {
        editor->disconnect(this);
        editor->hide();
        editor->deleteLater();
    }
    if (QLabel* hint = hintLabel_) {
        hintLabel_ = nullptr;
        hint->hide();
        hint->deleteLater();
    }
    editingOrigin_.reset();
    editingID_.reset();
    editingTop_.reset();
    editingCenterY_.reset();
    editingStyle_.reset();
    if (keepsKeyboard)
        canvas_.setFocus(Qt::OtherFocusReason);
    canvas_.update();
}

void CanvasTextEditor::restyleTextEditor() {
    if (!textEditor_)
        return;
    const double s = scale();
    if (editsStepLabel()) {
        const auto& marks = canvas_.document().annotations();
        const auto step = std::ranges::find_if(
            marks, [&](const Annotation& mark) { return mark.id() == *editingID_; });
        applyTextColor(canvas_.palette().color(QPalette::Text));
        textEditor_->setFont(
            TextMetrics::systemFont(std::max(s * step->badgeSize() / 2, smallestFontSize)));
    } else {
        const CanvasToolStyle style = canvas_.currentToolStyle();
        applyTextColor(withAlpha(style.color, style.opacity));
        textEditor_->setFont(
            TextMetrics::systemFont(std::max(s * style.fontSize, smallestFontSize)));
        editingStyle_ = style;
    }
    layoutTextEditor();
}

bool CanvasTextEditor::handleKey(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        closeTextEditor();
        return true;
    }
    if (isCommitKey(key)) {
        commitTextEditing();
        return true;
    }
    return false;
}

bool CanvasTextEditor::handleTextEditorClick(QObject* receiver, QEvent* event) {
    if (!textEditor_ || !receiver->isWidgetType())
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(receiver);
    if (widget->window() != canvas_.window())
        return false;
    // The canvas finishes the typing itself, after whoever watches it (the in-place editor's
    // handles) has had the press.
    if (widget == &canvas_)
        return false;
    const QPoint local = canvas_.mapFromGlobal(mouse->globalPosition()).toPoint();
    if (!canvas_.rect().contains(local) || textEditor_->geometry().contains(local))
        return false;
    // The click only finishes the typing; the next one acts with the tool. Other buttons
    // finish it too, as the focus has already left the box, but keep their own meaning.
    commitTextEditing();
    return mouse->button() == Qt::LeftButton;
}

bool CanvasTextEditor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return handleTextEditorClick(watched, event);
    case QEvent::ShortcutOverride:
        // Esc and Ctrl+Return belong to the box, not to the window's shortcuts around it.
        if (watched == textEditor_ && isEditorKey(static_cast<QKeyEvent*>(event)))
            event->accept();
        return false;
    case QEvent::KeyPress:
        return watched == textEditor_ && handleKey(event);
    case QEvent::FocusOut: {
        if (watched != textEditor_)
            return false;
        // The window going to the back, the box's own menu or an input method keeps the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // A press on the canvas moves the focus before the press itself arrives; the press
        // then finishes the typing and is swallowed there.
        if (reason == Qt::MouseFocusReason && QApplication::focusWidget() == &canvas_)
            return false;
        commitTextEditing();
        return false;
    }
    default:
        return false;
    }
}

#include "annotation/CanvasTextEditor.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/TextMetrics.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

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

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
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
    , m_canvas(canvas) {}

CanvasTextEditor::~CanvasTextEditor() {
    if (m_clickMonitorInstalled && qApp)
        qApp->removeEventFilter(this);
}

double CanvasTextEditor::scale() const {
    return std::max(m_canvas.viewScale(), 0.01);
}

bool CanvasTextEditor::editsStepLabel() const {
    if (!m_editingID)
        return false;
    for (const Annotation& mark : m_canvas.document().annotations()) {
        if (mark.id() == *m_editingID)
            return mark.kind() == Annotation::Kind::step;
    }
    return false;
}

void CanvasTextEditor::beginTextEditing(const std::optional<Annotation>& mark, YUpPoint point) {
    commitTextEditing();
    const bool stepLabel = mark && mark->kind() == Annotation::Kind::step;
    const CanvasToolStyle style = m_canvas.currentToolStyle();
    m_editingStyle = stepLabel ? std::nullopt : std::optional<CanvasToolStyle>(style);
    const double s = scale();
    const double base = stepLabel ? mark->badgeSize() / 2
                        : mark    ? mark->fontSize()
                                  : style.fontSize;
    const QFont font = TextMetrics::systemFont(std::max(s * base, smallestFontSize));

    const YUpPoint view = m_canvas.displayPointToView(point);
    const double viewHeight = m_canvas.height();
    m_editingTop = std::min(view.y + edgeMargin, viewHeight - edgeMargin);
    m_editingCenterY.reset();
    m_editingMaxWidth = mark ? mark->textMaxWidth() : m_canvas.currentTextMaxWidth;

    if (mark && mark->kind() == Annotation::Kind::text) {
        const YUpRect bounds = mark->bounds();
        const YUpRect r =
            YUpRect::spanning(m_canvas.displayPointToView(bounds.origin()),
                              m_canvas.displayPointToView({bounds.maxX, bounds.maxY}));
        const YUpRect image = m_canvas.imageRect();
        const YUpRect c =
            image.width() > 0 ? image : YUpRect{0, 0, double(m_canvas.width()), viewHeight};
        // Beside the text, on the right when a box of useful width fits there.
        m_boxLeft =
            r.maxX + 8 + 170 <= c.maxX - 2 ? r.maxX + 8 : std::max(c.minX + 4, r.minX - 178);
        m_editingCenterY = r.midY();
    } else {
        m_boxLeft = view.x - 4;
    }

    auto* editor = new QPlainTextEdit(&m_canvas);
    editor->setObjectName(QStringLiteral("canvasTextEditor"));
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setFont(font);
    editor->document()->setDocumentMargin(0);
    editor->setTabChangesFocus(false);
    const QPalette palette = m_canvas.palette();
    editor->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; border-radius: 8px;"
                       " padding: %3px %4px; }")
            .arg(colorCss(withAlpha(palette.color(QPalette::Base), 0.96)),
                 colorCss(palette.color(QPalette::Mid)))
            .arg(verticalInset - 1)
            .arg(horizontalInset - 1));
    editor->setPlainText(mark ? mark->text() : QString());
    m_textEditor = editor;
    if (stepLabel)
        applyTextColor(palette.color(QPalette::Text));
    else if (mark)
        applyTextColor(withAlpha(mark->color(), mark->opacity()));
    else
        applyTextColor(withAlpha(style.color, style.opacity));

    // Esc here only drops the typing; it never closes the capture around the canvas.
    auto* hint = new QLabel(tr("Ctrl+↩ 完成 · Esc 取消"), &m_canvas);
    hint->setObjectName(QStringLiteral("canvasTextHint"));
    hint->setTextFormat(Qt::PlainText);
    hint->setFont(TextMetrics::systemFont(10));
    QPalette hintPalette = hint->palette();
    hintPalette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    hint->setPalette(hintPalette);
    m_hintLabel = hint;

    m_editingOrigin = point;
    m_editingID = mark ? std::optional<QUuid>(mark->id()) : std::nullopt;
    connect(editor, &QPlainTextEdit::textChanged, this, &CanvasTextEditor::layoutTextEditor);
    layoutTextEditor();
    editor->show();
    hint->show();
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    qApp->installEventFilter(this);
    m_clickMonitorInstalled = true;
    m_canvas.update();
}

void CanvasTextEditor::applyTextColor(const QColor& color) {
    if (!m_textEditor)
        return;
    QPalette palette = m_textEditor->palette();
    palette.setColor(QPalette::Text, color);
    m_textEditor->setPalette(palette);
}

void CanvasTextEditor::layoutTextEditor() {
    if (!m_textEditor || !m_editingTop)
        return;
    const double s = scale();
    const QFont font = m_textEditor->font();
    const double viewWidth = m_canvas.width();
    const double viewHeight = m_canvas.height();
    const double limit = std::min(std::max(viewWidth - 16, smallestWidthLimit),
                                  std::max(s * m_editingMaxWidth, smallestWidthLimit));
    const QString text = m_textEditor->toPlainText();
    const QFontMetricsF metrics(font);
    // The edit wants room beside the text for its caret and a few pixels of its own layout
    // (4 more than the measured width, whatever the size): a box exactly as wide as the text
    // scrolls it sideways and hides its first glyph.
    const double caretRoom = m_textEditor->cursorWidth() + 8;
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
    double y = m_editingCenterY ? *m_editingCenterY - h / 2 : *m_editingTop - h;
    double x = m_boxLeft;
    x = std::min(std::max(x, edgeMargin), viewWidth - w - edgeMargin);
    y = std::min(std::max(y, edgeMargin), viewHeight - h - edgeMargin);
    m_boxLeft = x;
    m_textEditor->setGeometry(toYDown(YUpRect::fromOriginAndSize(x, y, w, h), viewHeight).toRect());
    if (m_hintLabel) {
        const double hintY = std::max(2.0, y - 18);
        m_hintLabel->setGeometry(
            toYDown(YUpRect::fromOriginAndSize(x, hintY, w, 14), viewHeight).toRect());
    }
}

void CanvasTextEditor::commitTextEditing() {
    if (!m_textEditor)
        return;
    const QString text = m_textEditor->toPlainText().trimmed();
    const std::optional<YUpPoint> origin = m_editingOrigin;
    const std::optional<QUuid> id = m_editingID;
    const std::optional<CanvasToolStyle> style = m_editingStyle;
    closeTextEditor();
    applyText(text, id, origin, style);
}

void CanvasTextEditor::applyText(const QString& text, const std::optional<QUuid>& id,
                                 const std::optional<YUpPoint>& origin,
                                 const std::optional<CanvasToolStyle>& style) {
    EditorDocument& document = m_canvas.document();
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
        m_canvas.update();
        m_canvas.notifyDelegate();
        return;
    }
    if (text.isEmpty() || !origin)
        return;
    const EditorDocument::Snapshot before = document.makeSnapshot();
    Annotation mark = m_canvas.makeAnnotation(Annotation::Kind::text, *origin, *origin);
    mark.setText(text);
    if (style) {
        mark.setColor(style->color);
        mark.setOpacity(style->opacity);
        mark.setFontSize(style->fontSize);
    }
    mark.setTextOrientation(m_canvas.toolSettings().textOrientation);
    mark.setTextMaxWidth(m_canvas.currentTextMaxWidth);
    document.setAnnotations(before.annotations + QList<Annotation>{mark});
    document.pushUndo(before);
    m_canvas.update();
    m_canvas.notifyDelegate();
}

void CanvasTextEditor::closeTextEditor() {
    if (m_clickMonitorInstalled) {
        qApp->removeEventFilter(this);
        m_clickMonitorInstalled = false;
    }
    // Cleared before the box goes, so the focus it loses on the way commits nothing.
    QPlainTextEdit* editor = m_textEditor;
    m_textEditor = nullptr;
    // A click on another widget finishes the typing there: the keyboard stays with that widget.
    const bool keepsKeyboard = editor && (editor->hasFocus() || !QApplication::focusWidget());
    if (editor) {
        editor->disconnect(this);
        editor->hide();
        editor->deleteLater();
    }
    if (QLabel* hint = m_hintLabel) {
        m_hintLabel = nullptr;
        hint->hide();
        hint->deleteLater();
    }
    m_editingOrigin.reset();
    m_editingID.reset();
    m_editingTop.reset();
    m_editingCenterY.reset();
    m_editingStyle.reset();
    if (keepsKeyboard)
        m_canvas.setFocus(Qt::OtherFocusReason);
    m_canvas.update();
}

void CanvasTextEditor::restyleTextEditor() {
    if (!m_textEditor)
        return;
    const double s = scale();
    if (editsStepLabel()) {
        const auto& marks = m_canvas.document().annotations();
        const auto step = std::ranges::find_if(
            marks, [&](const Annotation& mark) { return mark.id() == *m_editingID; });
        applyTextColor(m_canvas.palette().color(QPalette::Text));
        m_textEditor->setFont(
            TextMetrics::systemFont(std::max(s * step->badgeSize() / 2, smallestFontSize)));
    } else {
        const CanvasToolStyle style = m_canvas.currentToolStyle();
        applyTextColor(withAlpha(style.color, style.opacity));
        m_textEditor->setFont(
            TextMetrics::systemFont(std::max(s * style.fontSize, smallestFontSize)));
        m_editingStyle = style;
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
    if (!m_textEditor || !receiver->isWidgetType())
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(receiver);
    if (widget->window() != m_canvas.window())
        return false;
    // The canvas finishes the typing itself, after whoever watches it (the in-place editor's
    // handles) has had the press.
    if (widget == &m_canvas)
        return false;
    const QPoint local = m_canvas.mapFromGlobal(mouse->globalPosition()).toPoint();
    if (!m_canvas.rect().contains(local) || m_textEditor->geometry().contains(local))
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
        if (watched == m_textEditor && isEditorKey(static_cast<QKeyEvent*>(event)))
            event->accept();
        return false;
    case QEvent::KeyPress:
        return watched == m_textEditor && handleKey(event);
    case QEvent::FocusOut: {
        if (watched != m_textEditor)
            return false;
        // The window going to the back, the box's own menu or an input method keeps the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // A press on the canvas moves the focus before the press itself arrives; the press
        // then finishes the typing and is swallowed there.
        if (reason == Qt::MouseFocusReason && QApplication::focusWidget() == &m_canvas)
            return false;
        commitTextEditing();
        return false;
    }
    default:
        return false;
    }
}

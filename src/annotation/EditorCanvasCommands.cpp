// The canvas's commands: restyling and reordering the selected mark, watermarks, the marks
// other subsystems hand over, and the pending crop. A command that changes nothing records no
// undo step, redraws nothing and tells nobody.
#include "annotation/AnnotationComparison.h"
#include "annotation/CanvasOverlays.h"
#include "annotation/EditorCanvasView.h"

#include <algorithm>

// Finds the mark by its identifier on each call, as positions shift when marks are reordered or
// removed. The result holds only until the list changes next. None covers both no selection and an
// identifier that no mark carries.
std::optional<qsizetype> EditorCanvasView::selectedIndex() const {
    const std::optional<QUuid> id = m_document.selectedID();
    if (!id)
        return std::nullopt;
    const QList<Annotation>& marks = m_document.annotations();
    const auto found =
        std::ranges::find_if(marks, [&](const Annotation& mark) { return mark.id() == *id; });
    if (found == marks.end())
        return std::nullopt;
    return std::distance(marks.begin(), found);
}

// The common path of the restyling setters: `change` runs at once, on a copy of the selected mark,
// and the result reaches the document only if it differs. It works only while the select tool is
// active. The delegate is not told.
void EditorCanvasView::restyleSelected(const std::function<void(Annotation&)>& change) {
    if (m_tool != Tool::select)
        return;
    const std::optional<qsizetype> index = selectedIndex();
    if (!index)
        return;
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    QList<Annotation> marks = m_document.annotations();
    // Writing through the index detaches this list from the one it was copied from, so the
    // document and `before` keep the old mark for the comparison and the undo step.
    Annotation& mark = marks[*index];
    change(mark);
    // A slider that reports the value already there leaves nothing to undo.
    if (sameAnnotation(mark, before.annotations[*index]))
        return;
    m_document.setAnnotations(marks);
    m_document.pushUndo(before);
    update();
}

void EditorCanvasView::setSelectedColor(const QColor& color) {
    restyleSelected([&](Annotation& mark) { mark.setColor(color); });
}
void EditorCanvasView::setSelectedOpacity(double value) {
    restyleSelected([&](Annotation& mark) { mark.setOpacity(value); });
}
void EditorCanvasView::setSelectedFillOpacity(double value) {
    restyleSelected([&](Annotation& mark) { mark.setFillOpacity(value); });
}
void EditorCanvasView::setSelectedCornerRadius(double value) {
    restyleSelected([&](Annotation& mark) { mark.setCornerRadius(value); });
}
void EditorCanvasView::setSelectedTextOrientation(Annotation::TextOrientation value) {
    restyleSelected([&](Annotation& mark) { mark.setTextOrientation(value); });
}
void EditorCanvasView::setSelectedRegionShape(Annotation::RegionShape value) {
    restyleSelected([&](Annotation& mark) { mark.setRegionShape(value); });
}
void EditorCanvasView::setSelectedMosaicStyle(Annotation::MosaicStyle value) {
    restyleSelected([&](Annotation& mark) { mark.setMosaicStyle(value); });
}
void EditorCanvasView::setSelectedMosaicIntensity(double value) {
    restyleSelected([&](Annotation& mark) { mark.setMosaicIntensity(value); });
}
void EditorCanvasView::setSelectedMosaicBrushWidth(double value) {
    restyleSelected([&](Annotation& mark) { mark.setMosaicBrushWidth(value); });
}
// A watermark keeps its size in the font size, where addWatermark also puts it.
void EditorCanvasView::setSelectedWatermarkSize(double value) {
    restyleSelected([&](Annotation& mark) { mark.setFontSize(value); });
}
// A watermark's strength is its fill opacity, while addWatermark sets its plain opacity to 1. The
// kind is not checked here, so the call is meant for a selected watermark: on another mark it
// would change the fill.
void EditorCanvasView::setSelectedWatermarkOpacity(double value) {
    restyleSelected([&](Annotation& mark) { mark.setFillOpacity(value); });
}
void EditorCanvasView::setSelectedWatermarkAngle(double value) {
    restyleSelected([&](Annotation& mark) { mark.setAngle(value); });
}
// One call makes one undo step, however many properties `change` sets.
void EditorCanvasView::updateSelectedAnnotation(const std::function<void(Annotation&)>& change) {
    restyleSelected(change);
}

// Exchanges the mark with the one `offset` places away, a positive offset being towards the front.
// In a list of three, the mark at 1 moves to 2 with offset 1; a second call finds target 3 outside
// the list and does nothing. With an offset beyond one, the marks in between stay where they are.
// Unlike restyling, this works with any tool.
void EditorCanvasView::moveSelectedLayer(int offset) {
    const std::optional<qsizetype> index = selectedIndex();
    if (!index)
        return;
    const qsizetype target = *index + offset;
    if (target < 0 || target >= m_document.annotations().size())
        return;
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    QList<Annotation> marks = before.annotations;
    marks.swapItemsAt(*index, target);
    m_document.setAnnotations(marks);
    m_document.pushUndo(before);
    update();
}

void EditorCanvasView::bringSelectedToFront() {
    const std::optional<qsizetype> index = selectedIndex();
    // The end of the list is the front, so the last mark has nowhere to go.
    if (!index || *index == m_document.annotations().size() - 1)
        return;
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    QList<Annotation> marks = before.annotations;
    // The others close up and keep their order: A, B, C with A selected becomes B, C, A.
    marks.move(*index, marks.size() - 1);
    m_document.setAnnotations(marks);
    m_document.pushUndo(before);
    update();
}

void EditorCanvasView::sendSelectedToBack() {
    const std::optional<qsizetype> index = selectedIndex();
    if (!index || *index == 0)
        return;
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    QList<Annotation> marks = before.annotations;
    // The marks that lay behind it each move up one place, in the same order.
    marks.move(*index, 0);
    m_document.setAnnotations(marks);
    m_document.pushUndo(before);
    update();
}

// Puts a whole new list in as one undo step and tells the delegate. `before` must be taken ahead
// of the edit, and the caller must already know that something changed, as nothing is compared
// here.
void EditorCanvasView::commitBatch(const EditorDocument::Snapshot& before,
                                   const QList<Annotation>& after) {
    m_document.setAnnotations(after);
    m_document.pushUndo(before);
    update();
    notifyDelegate();
}

void EditorCanvasView::addWatermark(std::optional<YUpPoint> point) {
    const QSizeF size = m_document.displaySize();
    const CanvasToolSettings& s = m_settings;
    // A tiled watermark spans the whole display image and ignores `point`. An untiled one has
    // start and end on the same spot, the centre when no point is given: (400, 300) in an 800 by
    // 600 image.
    Annotation watermark(Annotation::Kind::watermark, {0, 0}, {size.width(), size.height()});
    if (!s.watermarkTiled) {
        const YUpPoint place = point.value_or(YUpPoint{size.width() * 0.5, size.height() * 0.5});
        watermark.setStart(place);
        watermark.setEnd(place);
    }
    if (currentWatermarkMode == WatermarkMode::image) {
        // Without an image, or below without text, the method leaves before the snapshot is taken,
        // so no undo step is made.
        if (currentWatermarkImage.isNull())
            return;
        watermark.setWatermarkImage(currentWatermarkImage);
    } else {
        // The trimmed text is what the mark gets, so spaces around it are lost and a text of
        // spaces alone adds nothing.
        const QString text = s.watermarkText.trimmed();
        if (text.isEmpty())
            return;
        watermark.setText(text);
    }
    watermark.setColor(s.watermarkColor);
    watermark.setFontSize(s.watermarkSize);
    watermark.setFillOpacity(s.watermarkOpacity);
    watermark.setOpacity(1);
    watermark.setAngle(s.watermarkAngle);
    watermark.setWatermarkTiled(s.watermarkTiled);
    watermark.setWatermarkStyle(s.watermarkStyle);
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    // The new mark goes to the end of the list, in front of the others. Watermarks already there
    // stay.
    commitBatch(before, before.annotations + QList<Annotation>{watermark});
}

void EditorCanvasView::removeAllWatermarks() {
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    QList<Annotation> kept = before.annotations;
    // The removal works on a detached copy, so `before` still holds the watermarks for undo.
    // Comparing the sizes then tells whether there were any.
    kept.removeIf(
        [](const Annotation& mark) { return mark.kind() == Annotation::Kind::watermark; });
    if (kept.size() == before.annotations.size())
        return;
    commitBatch(before, kept);
}

void EditorCanvasView::addPrivacyMosaics(const QList<YUpRect>& rects) {
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    QList<Annotation> marks = before.annotations;
    for (const YUpRect& rect : rects) {
        // A rectangle for which no mosaic can be made is skipped and the rest still go in. However
        // many are added, one undo takes them all back.
        if (std::optional<Annotation> mosaic = makePrivacyMosaic(rect, m_document.displayBounds()))
            marks.append(*mosaic);
    }
    if (marks.size() == before.annotations.size())
        return;
    commitBatch(before, marks);
}

// Returns the identifiers of the overlays it made, which removeAnnotations accepts to take them
// away again. Lines that yield no overlay are left out, so the result can be shorter than `lines`
// and its positions need not match.
QList<QUuid> EditorCanvasView::addTranslationOverlays(const QList<OCRTranslatedLine>& lines) {
    QList<QUuid> added;
    if (lines.isEmpty())
        return added;
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    QList<Annotation> marks = before.annotations;
    // Taken once from all the lines, so that every overlay is made against the same reference
    // height.
    const double reference = referenceLineHeight(lines);
    for (const OCRTranslatedLine& line : lines) {
        if (std::optional<Annotation> overlay =
                makeTranslationOverlay(line, reference, m_document.displayBounds())) {
            marks.append(*overlay);
            added.append(overlay->id());
        }
    }
    if (added.isEmpty())
        return added;
    m_document.setSelectedID(std::nullopt);
    m_document.setAnnotations(marks);
    m_document.pushUndo(before);
    // The switch comes after the marks are in and before notifyDelegate, so that call finds both
    // the new marks and the select tool in place.
    setTool(Tool::select);
    update();
    notifyDelegate();
    return added;
}

// Identifiers that match no mark are ignored. All the marks found go in one undo step.
void EditorCanvasView::removeAnnotations(const QList<QUuid>& ids) {
    const EditorDocument::Snapshot before = m_document.makeSnapshot();
    QList<Annotation> kept = before.annotations;
    kept.removeIf([&](const Annotation& mark) { return ids.contains(mark.id()); });
    if (kept.size() == before.annotations.size())
        return;
    // The selection is dropped if its mark is among those removed, as it would otherwise name a
    // mark that is gone. A selection on another mark stays.
    if (const std::optional<QUuid> selected = m_document.selectedID();
        selected && ids.contains(*selected))
        m_document.setSelectedID(std::nullopt);
    commitBatch(before, kept);
}

// Only the proposed rectangle changes, and none withdraws it. The document stays as it is until
// applyPendingCrop, so there is nothing to undo yet.
void EditorCanvasView::setPendingCrop(std::optional<YUpRect> rect) {
    m_pendingCrop = rect;
    update();
}

// Does not redraw; the caller has to.
void EditorCanvasView::clearCropState() {
    m_pendingCrop.reset();
}

bool EditorCanvasView::commitPendingEdits() {
    // The text goes in before the crop, because its place was chosen in display pixels of the
    // uncropped image and the crop changes what those mean. The return value speaks only of the
    // crop: text alone still gives false.
    commitTextEditing();
    if (!m_pendingCrop)
        return false;
    applyPendingCrop();
    return true;
}

void EditorCanvasView::applyPendingCrop() {
    if (!m_pendingCrop)
        return;
    m_document.applyCrop(*m_pendingCrop);
    clearCropState();
    // The fit has to follow the crop, since it is worked out from the document's display size,
    // which the crop changes. The pending rectangle is already cleared by then, so the redraw and
    // the delegate find no crop waiting.
    zoomToFit();
    update();
    notifyDelegate();
}

/*
 * Turns editing requests into changes of the document's mark list. A command takes a snapshot,
 * edits a copy of its list, and leaves early if nothing changed; otherwise it puts the copy in
 * place and pushes the snapshot as the undo step. The snapshot has to come before any change to
 * the document, selection included, or undo would return to a half-changed state. List order is
 * stacking order, with the last mark on top.
 */
#include "annotation/CanvasCommands.h"

#include "annotation/AnnotationComparison.h"
#include "annotation/CanvasOverlays.h"

#include <algorithm>

CanvasCommands::CanvasCommands(EditorDocument& document)
    : document_(document) {}

// A selected identifier that matches no mark gives nothing, just like no selection, so callers can
// use the index without a further check.
std::optional<qsizetype> CanvasCommands::selectedIndex() const {
    const std::optional<QUuid> id = document_.selectedID();
    if (!id)
        return std::nullopt;
    const QList<Annotation>& marks = document_.annotations();
    const auto found =
        std::ranges::find_if(marks, [&](const Annotation& mark) { return mark.id() == *id; });
    if (found == marks.end())
        return std::nullopt;
    return std::distance(marks.begin(), found);
}

void CanvasCommands::commit(const EditorDocument::Snapshot& before,
                            const QList<Annotation>& after) {
    document_.setAnnotations(after);
    document_.pushUndo(before);
}

bool CanvasCommands::restyleSelected(const std::function<void(Annotation&)>& change) {
    const std::optional<qsizetype> index = selectedIndex();
    if (!index)
        return false;
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    // The list copy shares its data until the first write, which detaches it. The snapshot
    // therefore keeps the old mark for the comparison and for undo.
    QList<Annotation> marks = before.annotations;
    change(marks[*index]);
    // A slider that reports the value already there leaves nothing to undo.
    if (sameAnnotation(marks[*index], before.annotations[*index]))
        return false;
    commit(before, marks);
    return true;
}

bool CanvasCommands::reorderSelected(
    const std::function<bool(QList<Annotation>&, qsizetype)>& reorder) {
    const std::optional<qsizetype> index = selectedIndex();
    if (!index)
        return false;
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    QList<Annotation> marks = before.annotations;
    // The callback returns false when the mark is already where it should go; the copy is then
    // dropped and the document stays untouched.
    if (!reorder(marks, *index))
        return false;
    commit(before, marks);
    return true;
}

bool CanvasCommands::moveSelectedLayer(int offset) {
    return reorderSelected([offset](QList<Annotation>& marks, qsizetype index) {
        // A positive offset moves towards the top. With three marks, index 2 and offset 1 give
        // target 3, past the end, so the move is refused.
        const qsizetype target = index + offset;
        if (target < 0 || target >= marks.size())
            return false;
        marks.swapItemsAt(index, target);
        return true;
    });
}

bool CanvasCommands::bringSelectedToFront() {
    return reorderSelected([](QList<Annotation>& marks, qsizetype index) {
        if (index == marks.size() - 1)
            return false;
        // Moving, unlike swapping, keeps the order of the other marks: A, B, C with A selected
        // becomes B, C, A.
        marks.move(index, marks.size() - 1);
        return true;
    });
}

bool CanvasCommands::sendSelectedToBack() {
    return reorderSelected([](QList<Annotation>& marks, qsizetype index) {
        if (index == 0)
            return false;
        // The marks that lay below shift up by one and keep their order: A, B, C with C selected
        // becomes C, A, B.
        marks.move(index, 0);
        return true;
    });
}

bool CanvasCommands::deleteSelected() {
    const std::optional<qsizetype> index = selectedIndex();
    if (!index)
        return false;
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    const QUuid id = before.annotations[*index].id();
    QList<Annotation> kept = before.annotations;
    kept.removeIf([&](const Annotation& mark) { return mark.id() == id; });
    // Does not go through commit because the selection and the step numbers must also change
    // within this one undo step. Renumbering comes after the removal so that it works on the marks
    // that remain.
    document_.setAnnotations(kept);
    document_.setSelectedID(std::nullopt);
    document_.renumberSteps();
    document_.pushUndo(before);
    return true;
}

bool CanvasCommands::add(const Annotation& mark) {
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    commit(before, before.annotations + QList<Annotation>{mark});
    return true;
}

bool CanvasCommands::removeAllWatermarks() {
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    QList<Annotation> kept = before.annotations;
    kept.removeIf(
        [](const Annotation& mark) { return mark.kind() == Annotation::Kind::watermark; });
    // Removal only shortens the list, so an equal size proves that no watermark was there.
    if (kept.size() == before.annotations.size())
        return false;
    commit(before, kept);
    return true;
}

bool CanvasCommands::addPrivacyMosaics(const QList<YUpRect>& rects) {
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    QList<Annotation> marks = before.annotations;
    for (const YUpRect& rect : rects) {
        // A finding for which no mosaic is made is skipped; if that holds for all of them, the
        // size check below ends the command without an undo step.
        if (std::optional<Annotation> mosaic = makePrivacyMosaic(rect, document_.displayBounds()))
            marks.append(*mosaic);
    }
    if (marks.size() == before.annotations.size())
        return false;
    commit(before, marks);
    return true;
}

QList<QUuid> CanvasCommands::addTranslationOverlays(const QList<OCRTranslatedLine>& lines) {
    QList<QUuid> added;
    if (lines.isEmpty())
        return added;
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    QList<Annotation> marks = before.annotations;
    // Computed once from all lines before any overlay is made, so every overlay is built against
    // the same reference.
    const double reference = referenceLineHeight(lines);
    for (const OCRTranslatedLine& line : lines) {
        if (std::optional<Annotation> overlay =
                makeTranslationOverlay(line, reference, document_.displayBounds())) {
            marks.append(*overlay);
            added.append(overlay->id());
        }
    }
    // Lines may yield no overlay at all. Leaving here keeps the selection as it was and records
    // nothing.
    if (added.isEmpty())
        return added;
    document_.setSelectedID(std::nullopt);
    commit(before, marks);
    return added;
}

bool CanvasCommands::removeAnnotations(const QList<QUuid>& ids) {
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    QList<Annotation> kept = before.annotations;
    kept.removeIf([&](const Annotation& mark) { return ids.contains(mark.id()); });
    // Identifiers that match no mark are ignored; if none match, neither the list nor the
    // selection changes.
    if (kept.size() == before.annotations.size())
        return false;
    // The selection is tested by identifier, so it survives when only other marks are removed.
    if (const std::optional<QUuid> selected = document_.selectedID();
        selected && ids.contains(*selected))
        document_.setSelectedID(std::nullopt);
    commit(before, kept);
    return true;
}

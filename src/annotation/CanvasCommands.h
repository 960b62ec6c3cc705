// The canvas's editing commands on its document: restyling, reordering and deleting the
// selected mark, and adding or removing marks in one batch. Each change is one undo step; a
// command that changes nothing records none and returns false (or nothing), so the canvas
// redraws and tells its delegate only when something changed.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/EditorDocument.h"
#include "annotation/OCRTranslatedLine.h"

#include <QList>
#include <QUuid>

#include <functional>
#include <optional>

class CanvasCommands {
public:
    // The document must outlive the commands.
    explicit CanvasCommands(EditorDocument& document);

    // The selected mark's index, when the selection names one.
    [[nodiscard]] std::optional<qsizetype> selectedIndex() const;

    // Runs `change` on the selected mark.
    bool restyleSelected(const std::function<void(Annotation&)>& change);
    // Swaps the selected mark with the one `offset` places up (later) or down the list.
    bool moveSelectedLayer(int offset);
    bool bringSelectedToFront();
    bool sendSelectedToBack();
    // Removes the selected mark, clears the selection and renumbers the steps.
    bool deleteSelected();

    // Adds `mark` at the top.
    bool add(const Annotation& mark);
    bool removeAllWatermarks();
    // A mosaic over each finding that still covers part of the display.
    bool addPrivacyMosaics(const QList<YUpRect>& rects);
    // The identifiers of the overlays added, in line order; the selection is cleared when any
    // is added.
    QList<QUuid> addTranslationOverlays(const QList<OCRTranslatedLine>& lines);
    // Clears the selection too when it names a removed mark.
    bool removeAnnotations(const QList<QUuid>& ids);

private:
    // Puts the list in place with one undo step from `before`.
    void commit(const EditorDocument::Snapshot& before, const QList<Annotation>& after);
    bool reorderSelected(const std::function<bool(QList<Annotation>&, qsizetype)>& reorder);

    EditorDocument& document_;
};

// What the overlay draws over its veiled screenshot for one state of the selection, and the
// area each part covers, so that a change repaints only what differs between two scenes.
#pragma once

#include "capture/SelectionInteraction.h"

#include <QFont>
#include <QRegion>

#include <optional>

struct SelectionLabel {
    QString text;
    QRectF pill;
};

struct SelectionScene {
    // The undimmed area with its border.
    std::optional<QRectF> cutout;
    // The window under the pointer, highlighted while nothing is being selected.
    std::optional<QRectF> hover;
    // The committed selection whose eight handles show.
    std::optional<QRectF> handles;
    std::optional<SelectionLabel> label;
    // Where the crosshair lines cross.
    std::optional<QPointF> crosshair;

    // The scene of a state; a dormant overlay shows only the cut-out.
    [[nodiscard]] static SelectionScene of(const SelectionInteraction& state, bool dormant,
                                           const QFont& labelFont);

    // Everything drawn over the veil, border and strokes included.
    [[nodiscard]] QRegion decorationRegion(const QRectF& bounds) const;
    // The pixels that differ between two scenes.
    [[nodiscard]] static QRegion changedRegion(const SelectionScene& before,
                                               const SelectionScene& after, const QRectF& bounds);
};

// The label pill's font: small medium-weight digits of equal width.
[[nodiscard]] QFont selectionLabelFont();

/*
 * Keeps one list of copies per canvas, stored as a direct child of it, so the canvas is both the
 * lookup key and the owner.
 */
#include "editor/CaptureCopies.h"

#include "output/DragTempFiles.h"

CaptureCopies::CaptureCopies(QObject& canvas)
    : QObject(&canvas) {}

CaptureCopies& CaptureCopies::of(QObject& canvas) {
    if (CaptureCopies* copies = find(canvas))
        return *copies;
    return *new CaptureCopies(canvas);
}

CaptureCopies* CaptureCopies::find(const QObject& canvas) {
    return canvas.findChild<CaptureCopies*>(QString(), Qt::FindDirectChildrenOnly);
}

void CaptureCopies::add(const QString& file) {
    if (!file.isEmpty() && !files_.contains(file))
        files_.append(file);
}

void CaptureCopies::addHistoryEntry(std::function<void()> remove) {
    if (remove)
        historyRemovals_.append(std::move(remove));
}

void CaptureCopies::discardAll() {
    // Both lists are emptied before their loops run, so a removal that calls back here cannot
    // alter the list being walked.
    for (const QString& file : std::exchange(files_, {}))
        discardDragTempFile(file);
    for (const std::function<void()>& remove : std::exchange(historyRemovals_, {}))
        remove();
}

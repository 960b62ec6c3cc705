/*
 * Presents the pins as a flat, read-only Qt list. setEntries() swaps the whole snapshot inside a
 * model reset, and data() goes through entryAt(), which does the bounds checking.
 */
#include "pins/PinLibraryModel.h"

void PinLibraryModel::setEntries(QList<PinLibraryEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

// The pointer leads into the snapshot and is good only until the next setEntries().
const PinLibraryEntry* PinLibraryModel::entryAt(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this || index.row() < 0 ||
        index.row() >= entries_.size())
        return nullptr;
    return &entries_[index.row()];
}

int PinLibraryModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a card, and cards have no children; answering otherwise would make the
    // list look like a tree.
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant PinLibraryModel::data(const QModelIndex& index, int role) const {
    const PinLibraryEntry* entry = entryAt(index);
    if (!entry)
        return {};
    switch (role) {
    case entryIdRole:
        return entry->id;
    case Qt::DisplayRole:
        return QStringLiteral("%1 × %2").arg(entry->pixelWidth).arg(entry->pixelHeight);
    default:
        return {};
    }
}

Qt::ItemFlags PinLibraryModel::flags(const QModelIndex& index) const {
    // Cards are not selectable: their buttons are the only things to press.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

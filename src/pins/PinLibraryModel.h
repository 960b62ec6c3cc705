// The library window's list: a snapshot of the store's pins taken at the last reload.
#pragma once

#include "pins/PinLibraryEntry.h"

#include <QAbstractListModel>

class PinLibraryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { entryIdRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<PinLibraryEntry> entries);
    [[nodiscard]] const QList<PinLibraryEntry>& entries() const { return entries_; }
    // None for an index outside the snapshot.
    [[nodiscard]] const PinLibraryEntry* entryAt(const QModelIndex& index) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<PinLibraryEntry> entries_;
};

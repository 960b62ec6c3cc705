// The capture toolbar page: the twenty items in their order, dragged to reorder, each with a
// switch that shows or hides it and a mark for a separator after it, and a preview made by
// the real toolbar, made anew after every change.
#pragma once

#include "settings/ToolbarLayoutChoice.h"

#include <QWidget>

class AppSettings;
class ModernToolbar;
class QAbstractButton;
class QCheckBox;
class QListWidget;
class QScrollArea;

class CaptureToolbarSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit CaptureToolbarSettingsView(AppSettings& settings, QWidget* parent = nullptr);

    [[nodiscard]] const ToolbarLayoutChoice& choice() const { return choice_; }
    [[nodiscard]] QListWidget* list() const { return list_; }
    [[nodiscard]] ModernToolbar* preview() const { return preview_; }
    [[nodiscard]] QAbstractButton* restoreButton() const { return restore_; }
    // The controls of the item's row.
    [[nodiscard]] QCheckBox* showSwitch(ScreenshotToolbarItem item) const;
    [[nodiscard]] QAbstractButton* separatorButton(ScreenshotToolbarItem item) const;

    // The row moves the list reports; the same rule as dragging.
    void moveRows(const QList<int>& sourceOffsets, int destination);

private:
    void rebuildRows();
    void rebuildPreview();
    void refresh();
    [[nodiscard]] QWidget* makeRow(ScreenshotToolbarItem item);

    AppSettings& settings_;
    ToolbarLayoutChoice choice_;
    QScrollArea* previewArea_;
    ModernToolbar* preview_ = nullptr;
    QString previewKey_;
    QListWidget* list_;
    QAbstractButton* restore_;
    bool rebuilding_ = false;
};

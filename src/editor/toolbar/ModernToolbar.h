// The floating strip of tool and action buttons beside every editing surface. It only
// reports clicks through its three callbacks; its owner acts on them, enables undo and redo
// and tells it which tool is current.
//
// In capture and in-place mode the stored preferences decide which items show, in which
// order and where separators fall; the editor window's layout is fixed, with every tool, a
// zoom group and the rotations. The items are made once, at creation; a window too narrow for
// them in one row lays them out in two.
#pragma once

#include "annotation/EditorCanvasTool.h"
#include "editor/toolbar/ModernToolbarTypes.h"
#include "editor/toolbar/ToolbarItems.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class AppSettings;
class ModernToolButton;
class ToolbarShadow;
class QLabel;

class ModernToolbar : public QWidget {
    Q_OBJECT

public:
    // Set by the owner after creation; a click with no callback set does nothing.
    std::function<void(EditorCanvasTool)> onTool;
    std::function<void(ModernToolbarAction)> onAction;
    std::function<void(ModernToolbarZoomCommand)> onZoom;

    // Reads the toolbar preferences of the shared settings.
    explicit ModernToolbar(ModernToolbarMode mode, QWidget* parent = nullptr);
    ModernToolbar(ModernToolbarMode mode, const AppSettings& settings, QWidget* parent = nullptr);
    ~ModernToolbar() override;

    [[nodiscard]] ModernToolbarMode mode() const { return mode_; }
    [[nodiscard]] const std::map<EditorCanvasTool, ModernToolButton*>& toolButtons() const {
        return toolButtons_;
    }
    [[nodiscard]] const std::map<ModernToolbarAction, ModernToolButton*>& actionButtons() const {
        return actionButtons_;
    }
    [[nodiscard]] const QList<QWidget*>& separators() const { return separators_; }
    // The zoom percentage of the editor window's layout; null in the other modes.
    [[nodiscard]] QLabel* zoomLabel() const { return zoomLabel_; }
    [[nodiscard]] EditorCanvasTool selectedTool() const { return selectedTool_; }

    // Marks exactly this tool's button as current.
    void selectTool(EditorCanvasTool tool);
    // The tool's button, or null when this layout has none (hidden, or not offered here).
    [[nodiscard]] ModernToolButton* toolButton(EditorCanvasTool tool) const;
    void setUndoEnabled(bool enabled);
    void setRedoEnabled(bool enabled);
    // Two rows split at the separator nearest the middle (hidden there), or one row.
    void setTwoRows(bool twoRows);
    [[nodiscard]] bool hasTwoRows() const { return twoRows_; }

    // What a button click does, by the button's tag; a tag that names nothing is ignored.
    void toolClicked(int tag);
    void actionClicked(int tag);
    void zoomClicked(int tag);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildConfiguredLayout(const AppSettings& settings);
    void buildEditorLayout();
    void addArranged(QWidget* widget);
    // Puts the items into rows, as setTwoRows says.
    void arrange();
    // Where the second row starts: the separator whose left edge is nearest the middle.
    [[nodiscard]] qsizetype rowBreak() const;
    void addSeparator();
    void addTool(EditorCanvasTool tool);
    void addAction(ModernToolbarAction action);
    void addZoomGroup();
    void applyLabelColours();
    // The shadow lives beside the toolbar in its parent; a top-level toolbar has none.
    void attachShadow();

    ModernToolbarMode mode_;
    struct Arranged {
        QWidget* widget;
        int spacingBefore;
        bool isSeparator;
    };
    QList<Arranged> arranged_;
    bool twoRows_ = false;
    std::map<EditorCanvasTool, ModernToolButton*> toolButtons_;
    std::map<ModernToolbarAction, ModernToolButton*> actionButtons_;
    QList<QWidget*> separators_;
    QLabel* zoomLabel_ = nullptr;
    EditorCanvasTool selectedTool_ = EditorCanvasTool::select;
    int pendingSpacing_ = 0;
    QPointer<ToolbarShadow> shadow_;
};

// The floating bar of the current tool's options below the editing toolbar: with the select
// tool, the options of the selected mark. It writes styles, shared settings and the selected
// mark into its target itself, and tells its owner through three callbacks: onChange after a
// value change, onStructureChange when the set of controls must change (the owner answers by
// calling show again) and onAction for the commands only the owner can carry out.
//
// In the in-place editor the panel is a child widget of the capture window; in the editor
// window it is a frameless tool window that follows its parent's moves and hides with it. Like
// any widget it belongs to its Qt parent. Main thread only.
#pragma once

#include "editor/options/ColorChipButton.h"
#include "editor/options/ToolOptionsAction.h"
#include "editor/options/ToolOptionsLayout.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QMenu;
class ToolOptionsTarget;
class ValueSlider;

class ToolOptionsPanel : public QWidget {
    Q_OBJECT

public:
    enum class Placement { childWidget, toolWindow };

    static constexpr int panelHeight = 46;

    // The target must outlive the panel.
    ToolOptionsPanel(ToolOptionsTarget& target, Placement placement, QWidget* parent = nullptr);
    ~ToolOptionsPanel() override;

    std::function<void(ToolOptionsAction)> onAction;
    std::function<void()> onChange;
    std::function<void()> onStructureChange;
    // Whether the layouts of a selected mark end with the "•••" layer menu.
    bool showsMoreMenu = true;

    // Lays the panel out for the tool (and, with select, the selected mark) and shows it below
    // the toolbar that holds `anchor`, attached to `parent`; hides it when the tool has no
    // options. Every call builds the controls afresh from the target's current values.
    void show(EditorCanvasTool tool, const std::optional<Annotation>& selected, QWidget* anchor,
              QWidget* parent);
    // Hides the panel and detaches it from its parent.
    void hide();

    [[nodiscard]] OptionsKind currentKind() const { return currentKind_; }
    [[nodiscard]] QWidget* parentWindow() const { return parentWindow_; }
    [[nodiscard]] ColorChipButton* colorChip() const { return colorChip_; }
    // The row holding the current layout's controls.
    [[nodiscard]] QWidget* controls() const { return row_; }

    // What the controls do; the sliders pass their value.
    void sizeChanged(double value);
    void colorPicked(const QColor& color);
    void opacityChanged(double value);
    void mosaicIntensityChanged(double value);
    void mosaicBrushWidthChanged(double value);
    void watermarkTextChanged();
    void selectedWatermarkOpacityChanged(double value);
    void selectedWatermarkAngleChanged(double value);
    void selectedWatermarkSizeChanged(double value);
    void strokeOrFillSelected(int index);
    void cornersSelected(int index);
    void textOrientationSelected(int index);
    void regionShapeSelected(int index);
    void mosaicStyleSelected(int index);
    void watermarkTiledSelected(int index);
    void watermarkTileStyleSelected(int index);
    void addWatermark();
    void clearWatermark();
    void applyCrop();
    void cancelCrop();
    void triggerPrivacyCheck();
    void layerFront();
    void layerForward();
    void layerBackward();
    void layerBack();
    void deleteSelected();
    // The layer menu of the "•••" button; the caller owns it.
    [[nodiscard]] QMenu* makeMoreMenu(QWidget* parent);
    void showMoreMenu(QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void attach(QWidget* parent);
    void detach();
    void rebuild(OptionsKind kind, const std::optional<Annotation>& selected);
    void addSection(OptionsSection section, const std::optional<Annotation>& selected);
    void reposition();
    // The selected mark when the tool is select, at the moment of a change.
    [[nodiscard]] std::optional<Annotation> liveSelection() const;
    void changed();
    void send(ToolOptionsAction action);

    // Builders of the sections' controls; each handler is dropped once its layout is gone.
    ValueSlider* addSlider(const QString& label, double minimum, double maximum, double step,
                           double value, int labelWidth, void (ToolOptionsPanel::*handler)(double),
                           std::function<QString(double)> formatter = {});
    void addPill(const QStringList& labels, int selectedIndex,
                 void (ToolOptionsPanel::*handler)(int));
    void addCommandButton(const QString& title, void (ToolOptionsPanel::*handler)());
    void addLabel(const QString& text);
    void addWidget(QWidget* widget);
    [[nodiscard]] std::function<void()> current(void (ToolOptionsPanel::*handler)());

    ToolOptionsTarget& target_;
    Placement placement_;
    QPointer<QWidget> parentWindow_;
    QPointer<QWidget> anchor_;
    OptionsKind currentKind_ = OptionsKind::rectangle;
    QPointer<ColorChipButton> colorChip_;
    QPointer<QLineEdit> watermarkText_;
    QHBoxLayout* frameLayout_ = nullptr;
    QWidget* row_ = nullptr;
    QHBoxLayout* rowLayout_ = nullptr;
    // Counts the rebuilds, so a control of a dropped layout that still reports is ignored.
    int generation_ = 0;
};

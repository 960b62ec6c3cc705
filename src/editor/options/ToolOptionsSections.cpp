// The sections of the options panel: each reads its starting value when built and writes a
// change into the current tool's style, the shared tool settings and, with a selection, the
// selected mark, in that order of its own.
#include "annotation/ToolOptionsTarget.h"
#include "editor/options/ColorChipButton.h"
#include "editor/options/OptionButtons.h"
#include "editor/options/OptionChoices.h"
#include "editor/options/OptionLabels.h"
#include "editor/options/PillSegmented.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/options/ValueSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Ties a handler to the layout being built. The wrapper holds a guarded pointer to the panel and
// the current generation: built at 4 and called after a rebuild has raised the counter to 5, it
// does nothing. The pointer is tested first because the counter can't be read from a panel that is
// gone.
std::function<void()> ToolOptionsPanel::current(void (ToolOptionsPanel::*handler)()) {
    return [panel = QPointer<ToolOptionsPanel>(this), generation = generation_, handler] {
        if (panel && panel->generation_ == generation)
            (panel->*handler)();
    };
}

void ToolOptionsPanel::addLabel(const QString& text) {
    addWidget(makeSectionLabel(text, row_));
}

// Puts three widgets in the row: title, slider and value label. The slider is returned for further
// setup, and both it and the label belong to the row, so they go when the row does.
ValueSlider* ToolOptionsPanel::addSlider(const QString& label, double minimum, double maximum,
                                         double step, double value, int labelWidth,
                                         void (ToolOptionsPanel::*handler)(double),
                                         std::function<QString(double)> formatter) {
    addLabel(label);
    auto* slider = new ValueSlider(value, minimum, maximum, step, row_);
    // Formatter and label are in place before updateLabel, so the first text can use both. onValue
    // follows later, so setting up the slider can't be taken for a change by the user.
    slider->valueFormatter = std::move(formatter);
    slider->valueLabel = makeValueLabel(labelWidth, row_);
    slider->updateLabel();
    slider->onValue = [panel = QPointer<ToolOptionsPanel>(this), generation = generation_,
                       handler](double v) {
        if (panel && panel->generation_ == generation)
            (panel->*handler)(v);
    };
    addWidget(slider);
    addWidget(slider->valueLabel);
    return slider;
}

void ToolOptionsPanel::addPill(const QStringList& labels, int selectedIndex,
                               void (ToolOptionsPanel::*handler)(int)) {
    auto* pill = new PillSegmented(labels, row_);
    // Setting the index only stores it, and the constructor has already drawn the first segment as
    // selected, so the refresh is needed to show the real one.
    pill->setSelectedIndex(selectedIndex);
    pill->refresh();
    pill->onSelect = [panel = QPointer<ToolOptionsPanel>(this), generation = generation_,
                      handler](int index) {
        if (panel && panel->generation_ == generation)
            (panel->*handler)(index);
    };
    addWidget(pill);
}

void ToolOptionsPanel::addCommandButton(const QString& title, void (ToolOptionsPanel::*handler)()) {
    QPushButton* button = makeCommandButton(title, 11, QFont::Medium, row_);
    // The panel is the connection's context, so the connection ends with it, and current() adds
    // the check against a replaced layout.
    connect(button, &QPushButton::clicked, this, current(handler));
    addWidget(button);
}

void ToolOptionsPanel::addSection(OptionsSection section,
                                  const std::optional<Annotation>& selected) {
    using S = OptionsSection;
    // Style and settings are fetched again for each section, and serve as the starting values
    // where no mark is selected.
    const CanvasToolStyle style = target_.currentToolStyle();
    const CanvasToolSettings settings = target_.toolSettings();
    // Picks a control's starting value: the getter is called on the selected mark, or the tool's
    // value is used without one. With a mark 5 wide and a style of 3 the slider starts at 5; with
    // nothing selected it starts at 3. Both arguments must yield the same type, since they meet in
    // one conditional expression.
    const auto start = [&](auto field, auto fallback) {
        return selected ? ((*selected).*field)() : fallback;
    };
    switch (section) {
    case S::lineSize:
        addSlider(tr("大小"), 1, 12, 1, start(&Annotation::lineWidth, style.lineWidth), 24,
                  &ToolOptionsPanel::sizeChanged);
        break;
    case S::fontSize:
        addSlider(tr("字号"), 10, 72, 1, start(&Annotation::fontSize, style.fontSize), 24,
                  &ToolOptionsPanel::sizeChanged);
        break;
    case S::badgeSize:
        addSlider(tr("大小"), 16, 64, 1, start(&Annotation::badgeSize, style.badgeSize), 24,
                  &ToolOptionsPanel::sizeChanged);
        break;
    case S::color: {
        addLabel(tr("颜色"));
        auto* chip = new ColorChipButton(row_);
        // The colour is set before onColor, so showing the starting colour isn't reported as a
        // pick.
        chip->setColor(start(&Annotation::color, style.color));
        chip->onColor = [panel = QPointer<ToolOptionsPanel>(this),
                         generation = generation_](const QColor& color) {
            if (panel && panel->generation_ == generation)
                panel->colorPicked(color);
        };
        colorChip_ = chip;
        addWidget(chip);
        break;
    }
    case S::strokeOrFill:
        // A fill above zero shows as filled, so a mark with 0.3 gets the second segment. Clicking
        // that segment writes a full 1.
        addPill({tr("描边"), tr("填充")},
                start(&Annotation::fillOpacity, style.fillOpacity) > 0 ? 1 : 0,
                &ToolOptionsPanel::strokeOrFillSelected);
        break;
    case S::corners:
        // The pill knows only square and round: a radius of 5 shows as round, and choosing round
        // sets it to 12.
        addPill({tr("直角"), tr("圆角")},
                start(&Annotation::cornerRadius, style.cornerRadius) > 0 ? 1 : 0,
                &ToolOptionsPanel::cornersSelected);
        break;
    case S::opacity:
        // Opacity is stored from 0 to 1 and shown in percent: 0.35 starts the slider at 35, and
        // opacityChanged divides by 100 again.
        addSlider(tr("不透明度"), 0, 100, 1, start(&Annotation::opacity, style.opacity) * 100, 26,
                  &ToolOptionsPanel::opacityChanged);
        break;
    case S::textOrientation:
        addPill({tr("横排"), tr("竖排")},
                start(&Annotation::textOrientation, settings.textOrientation) ==
                        Annotation::TextOrientation::vertical
                    ? 1
                    : 0,
                &ToolOptionsPanel::textOrientationSelected);
        break;
    case S::regionShapeTwo:
        addPill({tr("矩形"), tr("椭圆")},
                regionShapeIndex(start(&Annotation::regionShape, style.regionShape), 2),
                &ToolOptionsPanel::regionShapeSelected);
        break;
    case S::regionShapeFour:
        addPill({tr("矩形"), tr("椭圆"), tr("套索"), tr("笔刷")},
                regionShapeIndex(start(&Annotation::regionShape, style.regionShape), 4),
                &ToolOptionsPanel::regionShapeSelected);
        break;
    case S::mosaicStyle:
        // The pill has no title of its own, so this label goes in first. The sliders get theirs
        // from addSlider.
        addLabel(tr("样式"));
        addPill({tr("像素化"), tr("模糊")},
                start(&Annotation::mosaicStyle, settings.mosaicStyle) ==
                        Annotation::MosaicStyle::blur
                    ? 1
                    : 0,
                &ToolOptionsPanel::mosaicStyleSelected);
        break;
    case S::mosaicIntensity:
        addSlider(tr("强度"), 2, 40, 1,
                  start(&Annotation::mosaicIntensity, settings.mosaicIntensity), 22,
                  &ToolOptionsPanel::mosaicIntensityChanged);
        break;
    case S::brushWidth:
        addSlider(tr("笔刷宽度"), 4, 160, 1,
                  start(&Annotation::mosaicBrushWidth, settings.mosaicBrushWidth), 26,
                  &ToolOptionsPanel::mosaicBrushWidthChanged);
        break;
    case S::privacyCheck: {
        addCommandButton(tr("隐私打码"), &ToolOptionsPanel::triggerPrivacyCheck);
        // addCommandButton returns nothing, so the tooltip is set on the last item of the row. No
        // other widget may be added between the two steps.
        rowLayout_->itemAt(rowLayout_->count() - 1)
            ->widget()
            ->setToolTip(tr("自动识别人脸、姓名、手机号、邮箱、身份证等并打码"));
        break;
    }
    case S::watermarkOpacity:
        // A watermark keeps this value in its fill opacity, not in its opacity. The slider works
        // on the fraction itself, and percentValueText serves only the label. The fallback of 0
        // isn't used in a normal rebuild, which lists this section only for a selected single
        // watermark.
        addSlider(tr("透明度"), 0.03, 0.6, 0.01, selected ? selected->fillOpacity() : 0, 34,
                  &ToolOptionsPanel::selectedWatermarkOpacityChanged, percentValueText);
        break;
    case S::watermarkAngle:
        addSlider(tr("角度"), -180, 180, 1, selected ? selected->angle() : 0, 34,
                  &ToolOptionsPanel::selectedWatermarkAngleChanged);
        break;
    case S::watermarkSize:
        addSlider(tr("大小"), 8, 200, 1, selected ? selected->fontSize() : 0, 34,
                  &ToolOptionsPanel::selectedWatermarkSizeChanged);
        break;
    case S::watermarkText: {
        auto* field = new QLineEdit(settings.watermarkText, row_);
        field->setFont(optionsFont(11, QFont::Normal));
        field->setFixedWidth(130);
        // This signal comes on Return or when the field loses the focus. Text typed but not yet
        // reported is picked up by addWatermark and by rebuild, which read the field through
        // watermarkText_.
        connect(field, &QLineEdit::editingFinished, this,
                current(&ToolOptionsPanel::watermarkTextChanged));
        watermarkText_ = field;
        addWidget(field);
        break;
    }
    case S::watermarkTiled:
        // Tiled is the first segment, so true maps to 0 and false to 1; watermarkTiledSelected
        // turns it back with index == 0.
        addPill({tr("平铺"), tr("单点")}, settings.watermarkTiled ? 0 : 1,
                &ToolOptionsPanel::watermarkTiledSelected);
        break;
    case S::watermarkTileStyle:
        addLabel(tr("平铺样式"));
        addPill({tr("斜向"), tr("水平"), tr("网格")}, tileStyleIndex(settings.watermarkStyle),
                &ToolOptionsPanel::watermarkTileStyleSelected);
        break;
    case S::watermarkCommands:
        addCommandButton(tr("添加"), &ToolOptionsPanel::addWatermark);
        addCommandButton(tr("清除"), &ToolOptionsPanel::clearWatermark);
        break;
    case S::cropCommands:
        addCommandButton(tr("应用裁剪"), &ToolOptionsPanel::applyCrop);
        addCommandButton(tr("取消"), &ToolOptionsPanel::cancelCrop);
        break;
    case S::more: {
        QPushButton* button = makeCommandButton(QStringLiteral("•••"), 10, QFont::DemiBold, row_);
        button->setToolTip(tr("更多"));
        button->setObjectName(QStringLiteral("moreButton"));
        // The menu commands don't depend on the layout's values, so only the panel is checked and
        // not the generation. The button can be captured plainly because the connection ends when
        // the button is destroyed.
        connect(button, &QPushButton::clicked, this,
                [panel = QPointer<ToolOptionsPanel>(this), button] {
                    if (panel)
                        panel->showMoreMenu(button);
                });
        addWidget(button);
        break;
    }
    }
}

// Serves the line, font and badge size sliders, with the kind deciding which property is meant. A
// live selection's kind replaces the layout's, so the write fits the mark that is selected now. An
// emoji maps to the text kind and so gets a font size.
void ToolOptionsPanel::sizeChanged(double value) {
    OptionsKind kind = currentKind_;
    const std::optional<Annotation> selection = liveSelection();
    if (selection)
        kind = optionsKindFor(selection->kind());
    if (selection) {
        target_.updateSelectedAnnotation([kind, value](Annotation& mark) {
            if (kind == OptionsKind::text)
                mark.setFontSize(value);
            else if (kind == OptionsKind::step)
                mark.setBadgeSize(value);
            else
                mark.setLineWidth(value);
        });
    }
    // The same kind picks the style's field, so later marks start from this size: 32 given to a
    // step mark also becomes the style's badge size, while its line width and font size stay.
    if (kind == OptionsKind::step)
        target_.setStyleBadgeSize(value);
    else if (kind == OptionsKind::text)
        target_.setStyleFontSize(value);
    else
        target_.setStyleLineWidth(value);
    // Called after the style has been written, so the text editor can take up the new size; the
    // owner is told last, once everything is in place.
    target_.restyleTextEditor();
    changed();
}

void ToolOptionsPanel::colorPicked(const QColor& color) {
    // The style is written with or without a selection, so a colour given to a mark also becomes
    // the one for marks drawn later.
    target_.setStyleColor(color);
    if (liveSelection())
        target_.setSelectedColor(color);
    target_.restyleTextEditor();
    changed();
}

void ToolOptionsPanel::opacityChanged(double value) {
    // Back from percent to a fraction: 60 on the slider is stored as 0.6.
    target_.setStyleOpacity(value / 100);
    if (liveSelection())
        target_.setSelectedOpacity(value / 100);
    target_.restyleTextEditor();
    changed();
}

void ToolOptionsPanel::strokeOrFillSelected(int index) {
    // Only none or full can be written here, so a partial fill is lost once the pill is used.
    const double fill = index == 1 ? 1 : 0;
    target_.setStyleFillOpacity(fill);
    if (liveSelection())
        target_.setSelectedFillOpacity(fill);
    changed();
}

void ToolOptionsPanel::cornersSelected(int index) {
    const double radius = index == 1 ? 12 : 0;
    target_.setStyleCornerRadius(radius);
    if (liveSelection())
        target_.setSelectedCornerRadius(radius);
    changed();
}

void ToolOptionsPanel::textOrientationSelected(int index) {
    // The order must match the labels given to addPill: first horizontal, then vertical.
    const auto orientation = index == 0 ? Annotation::TextOrientation::horizontal
                                        : Annotation::TextOrientation::vertical;
    target_.setCurrentTextOrientation(orientation);
    if (liveSelection())
        target_.setSelectedTextOrientation(orientation);
    changed();
}

// Serves both the two-segment and the four-segment pill, which works because the shorter one has
// the first two shapes of the longer one in the same places. An index that names no shape changes
// nothing and calls no callback.
void ToolOptionsPanel::regionShapeSelected(int index) {
    const std::optional<Annotation::RegionShape> shape = regionShapeAt(index);
    if (!shape)
        return;
    target_.setStyleRegionShape(*shape);
    if (liveSelection())
        target_.setSelectedRegionShape(*shape);
    // The value is reported before the structure, because the owner answers the second callback
    // with show, which replaces the row. The clicked pill is still running its handler then and
    // survives only because rebuild defers the deletion.
    changed();
    // The brush-width slider comes or goes with the shape.
    if (onStructureChange)
        onStructureChange();
}

void ToolOptionsPanel::mosaicStyleSelected(int index) {
    // The first segment is pixelation; this must stay in step with the comparison against blur
    // that sets the pill's starting segment.
    const auto style =
        index == 0 ? Annotation::MosaicStyle::pixelate : Annotation::MosaicStyle::blur;
    target_.setCurrentMosaicStyle(style);
    if (liveSelection())
        target_.setSelectedMosaicStyle(style);
    changed();
}

void ToolOptionsPanel::mosaicIntensityChanged(double value) {
    // Intensity and brush width go into the shared tool settings, where addSection reads them
    // again when no mark is selected.
    target_.setCurrentMosaicIntensity(value);
    if (liveSelection())
        target_.setSelectedMosaicIntensity(value);
    changed();
}

void ToolOptionsPanel::mosaicBrushWidthChanged(double value) {
    target_.setCurrentMosaicBrushWidth(value);
    if (liveSelection())
        target_.setSelectedMosaicBrushWidth(value);
    changed();
}

// Reached from the field's signal, from addWatermark and from rebuild. In layouts without the
// field the pointer is null and the call does nothing.
void ToolOptionsPanel::watermarkTextChanged() {
    if (!watermarkText_)
        return;
    const QString text = watermarkText_->text();
    // The comparison avoids a needless write when rebuild calls this with unchanged text.
    if (text != target_.toolSettings().watermarkText)
        target_.setCurrentWatermarkText(text);
}

void ToolOptionsPanel::watermarkTiledSelected(int index) {
    // Only the shared settings change; a selected mark stays as it is, and the owner hears of it
    // through the structure callback alone.
    target_.setCurrentWatermarkTiled(index == 0);
    // The tile-style group comes or goes with tiling.
    if (onStructureChange)
        onStructureChange();
}

void ToolOptionsPanel::watermarkTileStyleSelected(int index) {
    // An index outside the pill has no style and leaves the setting alone.
    if (const std::optional<Annotation::WatermarkStyle> style = tileStyleAt(index))
        target_.setCurrentWatermarkStyle(*style);
}

// These change the one selected watermark; the shared watermark settings stay.
void ToolOptionsPanel::selectedWatermarkOpacityChanged(double value) {
    // The slider already gives a fraction between 0.03 and 0.6, so there is no division by 100 as
    // in opacityChanged.
    target_.setSelectedWatermarkOpacity(value);
    changed();
}
void ToolOptionsPanel::selectedWatermarkAngleChanged(double value) {
    target_.setSelectedWatermarkAngle(value);
    changed();
}
// The slider behind this starts from the mark's font size. Unlike sizeChanged, it leaves the
// style's font size untouched, so the next text mark isn't affected.
void ToolOptionsPanel::selectedWatermarkSizeChanged(double value) {
    target_.setSelectedWatermarkSize(value);
    changed();
}

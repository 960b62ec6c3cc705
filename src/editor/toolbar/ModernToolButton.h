// A square borderless toolbar button showing one glyph: lit under the pointer, filled with
// the highlight colour while it stands for the current tool, dimmed when disabled.
#pragma once

#include "editor/toolbar/ToolButtonLook.h"
#include "editor/toolbar/ToolbarIcon.h"

#include <QAbstractButton>

#include <optional>

class ModernToolButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int side = 34;

    // The tag is the raw value of the tool, action or zoom command the button reports.
    ModernToolButton(ToolbarIcon icon, int tag, std::optional<ToolbarTint> baseTint,
                     QWidget* parent = nullptr);

    [[nodiscard]] ToolbarIcon icon() const { return icon_; }
    [[nodiscard]] int tag() const { return tag_; }
    [[nodiscard]] std::optional<ToolbarTint> baseTint() const { return baseTint_; }
    [[nodiscard]] bool isHovered() const { return hovered_; }
    [[nodiscard]] bool isActive() const { return active_; }
    void setActive(bool active);

    // The look for the current state under the button's palette right now.
    [[nodiscard]] ToolButtonLook look() const;
    // Redraws from the current state; the palette is read at paint time, so a switch between
    // light and dark takes effect here too.
    void refreshStyle();

    [[nodiscard]] QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ToolbarIcon icon_;
    int tag_;
    std::optional<ToolbarTint> baseTint_;
    bool hovered_ = false;
    bool active_ = false;
};

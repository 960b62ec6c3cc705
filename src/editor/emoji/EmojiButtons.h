// The emoji picker's buttons: a grid cell showing one emoji, a category chip, and the arrow
// that pages through the chips. Each paints itself and tints under the pointer.
#pragma once

#include <QAbstractButton>
#include <QString>

// One cell of the grid: the emoji in the colour emoji font, a faint tint under the pointer.
class EmojiButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int side = 36;

    EmojiButton(const QString& emoji, int tag, QWidget* parent = nullptr);

    [[nodiscard]] const QString& emoji() const { return emoji_; }
    [[nodiscard]] int tag() const { return tag_; }
    [[nodiscard]] bool isHovered() const { return hovered_; }
    // The cell's background: transparent unless the pointer is over it.
    [[nodiscard]] QColor backgroundColor() const;

    [[nodiscard]] QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString emoji_;
    int tag_;
    bool hovered_ = false;
};

// One category chip: icon and name; filled with the highlight colour while its category is the
// chosen one, faintly tinted under the pointer otherwise.
class EmojiCategoryButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int width = 72;
    static constexpr int height = 28;

    EmojiCategoryButton(const QString& title, int tag, QWidget* parent = nullptr);

    [[nodiscard]] const QString& chipTitle() const { return chipTitle_; }
    [[nodiscard]] int tag() const { return tag_; }
    [[nodiscard]] bool isHovered() const { return hovered_; }
    [[nodiscard]] bool isChosen() const { return chosen_; }
    void setChosen(bool chosen);
    // What the chip paints now: the chosen colour wins over the hover tint.
    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] QColor titleColor() const;

    [[nodiscard]] QSize sizeHint() const override { return {width, height}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString chipTitle_;
    int tag_;
    bool hovered_ = false;
    bool chosen_ = false;
};

// The "更多分类" arrow beside the chips.
class EmojiPageButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit EmojiPageButton(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {26, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hovered_ = false;
};

// The mark at the end of a toolbar-page row: a thin bar, in the accent colour when a separator
// follows the item, faint when none does, invisible when the item is the last one shown.
#pragma once

#include <QAbstractButton>

class SeparatorMarkButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SeparatorMarkButton(QWidget* parent = nullptr);

    [[nodiscard]] bool isMarked() const { return marked_; }
    void setMarked(bool marked);
    // The last shown item gets no separator: the bar is invisible and the button disabled.
    void setHiddenBar(bool hidden);
    [[nodiscard]] bool isBarHidden() const { return barHidden_; }

    [[nodiscard]] QSize sizeHint() const override { return {18, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool marked_ = false;
    bool barHidden_ = false;
};

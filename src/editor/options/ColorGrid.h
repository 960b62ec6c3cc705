// The popup grid of preset colours under a colour chip, with a last cell that opens the
// process's one colour dialog at the chip's colour. Until another grid opens the dialog or this
// grid is destroyed, every change in the dialog reaches its onPick.
#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QMetaObject>

#include <functional>

class QColorDialog;
class QToolButton;

class ColorGrid : public QFrame {
    Q_OBJECT

public:
    static constexpr int columns = 6;

    explicit ColorGrid(QWidget* parent = nullptr);
    ~ColorGrid() override;

    // The eleven preset colours and, last, the custom-colour cell's placeholder.
    [[nodiscard]] static const QList<QColor>& colors();
    // The non-native colour dialog every grid of the process shares.
    [[nodiscard]] static QColorDialog& sharedColorDialog();

    std::function<void(const QColor&)> onPick;
    // The colour the custom-colour dialog opens with.
    QColor current = QColor::fromRgbF(1, 0.23f, 0.19f, 1);

    [[nodiscard]] const QList<QToolButton*>& cells() const { return cells_; }
    // A preset index picks its colour; the last index opens the colour dialog; anything else
    // is ignored.
    void colorClicked(int index);
    void systemColorPicked(const QColor& color);

private:
    QList<QToolButton*> cells_;
    // This grid's own link to the shared dialog, cut when the grid goes so another grid's
    // link survives.
    QMetaObject::Connection dialogLink_;
};

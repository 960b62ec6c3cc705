// One card of the library grid: the thumbnail, the pixel size, the creation time and the
// buttons show or restore, save and delete. Drawn by a delegate, so a library of hundreds of
// pins costs nothing until a card scrolls into view.
#pragma once

#include "pins/PinLibraryEntry.h"

#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

#include <array>
#include <functional>
#include <optional>

class PinLibraryStore;

namespace PinCard {

inline constexpr QSize size{220, 224};
inline constexpr int spacing = 12;

enum class Button { show, save, remove };

struct Layout {
    QRect thumbnail;
    QRect sizeLabel;
    QRect timeLabel;
    std::array<QRect, 3> buttons; // show, save, delete
};

// The parts of a card at the rectangle: 10 from the sides, thumbnail 130 high at the top, two
// text lines of 16, and a row of three equal buttons 24 high, 6 apart, 10 above the bottom.
[[nodiscard]] Layout layout(const QRect& card);
[[nodiscard]] std::optional<Button> buttonAt(const QRect& card, QPoint point);

// "1920 × 1080".
[[nodiscard]] QString sizeText(const PinLibraryEntry& entry);

} // namespace PinCard

class PinLibraryCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using IsOpen = std::function<bool(const QUuid&)>;

    PinLibraryCardDelegate(PinLibraryStore& store, IsOpen isOpen, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // "显示" for an open pin, "恢复" for a closed one.
    [[nodiscard]] QString showTitle(const QUuid& id) const;

Q_SIGNALS:
    // Carries the pin's identifier, never the card's position, so a grid that changed under
    // the pointer never acts on another pin.
    void buttonClicked(const QUuid& id, PinCard::Button button);

private:
    PinLibraryStore& store_;
    IsOpen isOpen_;
};

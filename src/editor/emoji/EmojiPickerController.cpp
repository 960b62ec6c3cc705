/*
 * Fills the popover with a row of category chips, an arrow for more chips and a grid of emoji.
 * state_ holds the chip page and the chosen category; clicks change it through EmojiPaging, and
 * the rebuild methods then replace the buttons to match. Choosing a category rebuilds chips and
 * grid, paging only the chips. A click on a cell ends in onPick, which the owner sets after
 * construction.
 */
#include "editor/emoji/EmojiPickerController.h"

#include "editor/emoji/EmojiButtons.h"
#include "editor/emoji/EmojiTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int margin = 16;
constexpr int headerToGrid = 10;
constexpr int chipSpacing = 6;
constexpr int headerSpacing = 4;
constexpr int cellSpacing = 2;
// Fixed, so the layout stays put whatever a category holds. Six rows of 36 with five gaps of 2
// make 226; nine cells across take 340 of the 348.
constexpr QSize gridHostSize{348, 226};

int categoryCount() {
    return static_cast<int>(emojiCategories().size());
}

} // namespace

EmojiPickerController::EmojiPickerController(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(contentSize);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(margin, margin, margin, 0);
    root->setSpacing(headerToGrid);

    auto* header = new QHBoxLayout;
    header->setSpacing(headerSpacing);
    chipRow_ = new QHBoxLayout;
    chipRow_->setSpacing(chipSpacing);
    header->addLayout(chipRow_);
    nextButton_ = new EmojiPageButton(this);
    connect(nextButton_, &QAbstractButton::clicked, this, &EmojiPickerController::showNextPage);
    header->addWidget(nextButton_, 0, Qt::AlignVCenter);
    header->addStretch();
    root->addLayout(header);

    gridHost_ = new QWidget(this);
    gridHost_->setFixedSize(gridHostSize);
    auto* hostLayout = new QVBoxLayout(gridHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    grid_ = new QGridLayout;
    grid_->setSpacing(cellSpacing);
    hostLayout->addLayout(grid_);
    hostLayout->setAlignment(grid_, Qt::AlignTop | Qt::AlignHCenter);
    root->addWidget(gridHost_, 0, Qt::AlignLeft | Qt::AlignTop);
    // Takes up spare height, so header and grid stay at the top.
    root->addStretch();

    // Both rebuilds need the layouts and gridHost_ made above.
    rebuildChips();
    rebuildGrid();
}

// Read from the layout, so chips already removed but not yet deleted are left out. The list is a
// snapshot, which lets rebuildChips remove chips while looping over it.
QList<EmojiCategoryButton*> EmojiPickerController::chips() const {
    QList<EmojiCategoryButton*> result;
    for (int i = 0; i < chipRow_->count(); ++i) {
        if (auto* chip = qobject_cast<EmojiCategoryButton*>(chipRow_->itemAt(i)->widget()))
            result.append(chip);
    }
    return result;
}

QList<EmojiButton*> EmojiPickerController::cells() const {
    QList<EmojiButton*> result;
    for (int i = 0; i < grid_->count(); ++i) {
        if (auto* cell = qobject_cast<EmojiButton*>(grid_->itemAt(i)->widget()))
            result.append(cell);
    }
    return result;
}

void EmojiPickerController::categoryClicked(int tag) {
    const auto chosen = EmojiPaging::chooseCategory(state_, tag, categoryCount());
    // An unknown tag or the category already chosen changes nothing, so no button is replaced.
    if (chosen == state_)
        return;
    state_ = chosen;
    rebuildChips();
    rebuildGrid();
}

void EmojiPickerController::showNextPage() {
    state_ = EmojiPaging::nextPage(state_, categoryCount());
    rebuildChips();
}

void EmojiPickerController::emojiClicked(int tag) {
    if (tag < 0 || tag >= currentEmojis_.size() || !onPick)
        return;
    // A copy: the callback may close the popover and delete this controller.
    const QString emoji = currentEmojis_.at(tag);
    // Kept last, because no member may be touched once the callback has run.
    onPick(emoji);
}

void EmojiPickerController::rebuildChips() {
    for (EmojiCategoryButton* chip : chips()) {
        chipRow_->removeWidget(chip);
        // Deferred, since a rebuild may run inside the clicked signal of one of these chips;
        // hiding it covers the time until then.
        chip->deleteLater();
        chip->hide();
    }
    // Stored back, so the page in state_ is in range for the current count.
    state_.page = EmojiPaging::normalizedPage(state_.page, categoryCount());
    const auto [first, last] = EmojiPaging::chipRange(state_.page, categoryCount());
    for (int index = first; index < last; ++index) {
        const EmojiCategory& category = emojiCategories().at(index);
        auto* chip = new EmojiCategoryButton(category.icon + u' ' + emojiCategoryTitle(category),
                                             index, this);
        chip->setChosen(index == state_.selectedCategory);
        connect(chip, &QAbstractButton::clicked, this, [this, index] { categoryClicked(index); });
        chipRow_->addWidget(chip);
    }
}

void EmojiPickerController::rebuildGrid() {
    for (EmojiButton* cell : cells()) {
        grid_->removeWidget(cell);
        cell->deleteLater();
        cell->hide();
    }
    // Needs a table with at least one category: the state starts at 0, and chooseCategory accepts
    // only indices within the count.
    const QStringList& emojis = emojiCategories().at(state_.selectedCategory).emojis;
    // A cell's tag is its index in this capped list, which emojiClicked reads, so list and cells
    // must change together.
    currentEmojis_ = emojis.mid(0, cellsPerCategory);
    for (int index = 0; index < currentEmojis_.size(); ++index) {
        auto* cell = new EmojiButton(currentEmojis_.at(index), index, gridHost_);
        connect(cell, &QAbstractButton::clicked, this, [this, index] { emojiClicked(index); });
        // Fills row by row: index columns starts row 1 at column 0.
        grid_->addWidget(cell, index / columns, index % columns);
    }
}

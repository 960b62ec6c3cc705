// The content of the emoji popover: a row of category chips (four to a page, "更多分类" pages
// through them) above a grid of the chosen category's emoji, eight to a row. A click on a cell
// hands its emoji to onPick. Every new picker starts on the first page with the first category.
#pragma once

#include "editor/emoji/EmojiChipPaging.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class EmojiButton;
class EmojiCategoryButton;
class EmojiPageButton;
class QGridLayout;
class QHBoxLayout;

class EmojiPickerController : public QWidget {
    Q_OBJECT

public:
    static constexpr int columns = 8;
    static constexpr int cellsPerCategory = 48;
    static constexpr QSize contentSize{380, 296};

    explicit EmojiPickerController(QWidget* parent = nullptr);

    // Called with the emoji exactly as the table holds it.
    std::function<void(const QString&)> onPick;

    [[nodiscard]] EmojiPaging::State state() const { return state_; }
    [[nodiscard]] const QStringList& currentEmojis() const { return currentEmojis_; }
    [[nodiscard]] QList<EmojiCategoryButton*> chips() const;
    [[nodiscard]] QList<EmojiButton*> cells() const;
    [[nodiscard]] EmojiPageButton* nextButton() const { return nextButton_; }

    // What the buttons do; a tag that names nothing is ignored.
    void categoryClicked(int tag);
    void showNextPage();
    void emojiClicked(int tag);

    [[nodiscard]] QSize sizeHint() const override { return contentSize; }

private:
    void rebuildChips();
    void rebuildGrid();

    EmojiPaging::State state_;
    QStringList currentEmojis_;
    QHBoxLayout* chipRow_ = nullptr;
    QWidget* gridHost_ = nullptr;
    QGridLayout* grid_ = nullptr;
    EmojiPageButton* nextButton_ = nullptr;
};

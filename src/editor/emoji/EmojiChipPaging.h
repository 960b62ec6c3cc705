// Which category chips the emoji picker shows and which category its grid shows: the chips come
// four to a page, "更多分类" steps through the pages, and a chip chooses the grid's category.
// Paging never changes the grid, so the chosen chip may be on another page.
#pragma once

#include <utility>

namespace EmojiPaging {

inline constexpr int chipsPerPage = 4;

struct State {
    int page = 0;
    int selectedCategory = 0;

    friend bool operator==(const State&, const State&) = default;
};

// At least one page, also for no categories.
[[nodiscard]] int pageCount(int categoryCount);
// A page past the last one counts as the first.
[[nodiscard]] int normalizedPage(int page, int categoryCount);
// The categories the page shows: indices from first up to, not including, second.
[[nodiscard]] std::pair<int, int> chipRange(int page, int categoryCount);
[[nodiscard]] State nextPage(State state, int categoryCount);
// An index that names no category leaves the state as it is.
[[nodiscard]] State chooseCategory(State state, int index, int categoryCount);

} // namespace EmojiPaging

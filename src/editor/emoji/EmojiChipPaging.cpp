/*
 * Does the page arithmetic for the category chips as pure functions: each takes a state or page
 * with the category count and returns a new value, so the caller must store it.
 */
#include "editor/emoji/EmojiChipPaging.h"

#include <algorithm>

namespace EmojiPaging {

int pageCount(int categoryCount) {
    const int categories = std::max(categoryCount, 0);
    // Rounds up: 9 categories give (9 + 3) / 4 = 3 pages.
    return std::max((categories + chipsPerPage - 1) / chipsPerPage, 1);
}

int normalizedPage(int page, int categoryCount) {
    return page >= 0 && page < pageCount(categoryCount) ? page : 0;
}

std::pair<int, int> chipRange(int page, int categoryCount) {
    const int first = normalizedPage(page, categoryCount) * chipsPerPage;
    // The last page may be short: page 2 of 9 categories gives 8 to 9.
    const int last = std::min(std::max(categoryCount, 0), first + chipsPerPage);
    return {std::min(first, last), last};
}

State nextPage(State state, int categoryCount) {
    // Wraps after the last page; pageCount is at least 1, so the modulus is never zero.
    state.page = (normalizedPage(state.page, categoryCount) + 1) % pageCount(categoryCount);
    return state;
}

State chooseCategory(State state, int index, int categoryCount) {
    if (index >= 0 && index < categoryCount)
        state.selectedCategory = index;
    return state;
}

} // namespace EmojiPaging

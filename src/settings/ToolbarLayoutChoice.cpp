/*
 * Edits a toolbar layout held as one ordered list and two sets, loaded together from the settings
 * on construction. Each change updates the copy in memory first and then stores the part it
 * touched: the order through the settings' own setter, the sets as sorted raw values under their
 * keys. Items are hidden by membership in a set, so a hidden item keeps its place in the order and
 * returns there when shown again.
 */
#include "settings/ToolbarLayoutChoice.h"

#include "app/AppSettings.h"

#include <algorithm>

namespace {

// QSet iterates in no defined order; sorting gives equal sets the same list, which keeps both the
// stored value and the preview key stable.
QStringList sortedRawValues(const QSet<ScreenshotToolbarItem>& items) {
    QStringList raw;
    for (const ScreenshotToolbarItem item : items)
        raw.append(toRaw(item));
    raw.sort();
    return raw;
}

} // namespace

ToolbarLayoutChoice::ToolbarLayoutChoice(AppSettings& settings)
    : settings_(settings)
    , items_(settings.screenshotToolbarOrder())
    , hidden_(settings.screenshotToolbarHiddenItems())
    , separators_(settings.screenshotToolbarSeparators()) {}

int ToolbarLayoutChoice::visibleCount() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [this](auto item) { return isShown(item); }));
}

// Walks from the end because trailing items may be hidden: with A, B, C and C hidden the answer is
// B. Empty when nothing is shown.
std::optional<ScreenshotToolbarItem> ToolbarLayoutChoice::lastVisibleItem() const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (isShown(*it))
            return *it;
    }
    return std::nullopt;
}

bool ToolbarLayoutChoice::canHide(ScreenshotToolbarItem item) const {
    return !isShown(item) || visibleCount() >= 2;
}

QString ToolbarLayoutChoice::previewKey() const {
    QStringList order;
    for (const ScreenshotToolbarItem item : items_)
        order.append(toRaw(item));
    return QStringList{order.join(u','), sortedRawValues(hidden_).join(u','),
                       sortedRawValues(separators_).join(u',')}
        .join(u'|');
}

// The destination counts positions before the move, so it is converted to an index among the rows
// that stay. With A B C D E, offsets 0 and 2 and destination 4, the staying rows are B D E, two of
// them lie before 4, and the result is B D A C E. Repeated offsets count once.
void ToolbarLayoutChoice::move(const QList<int>& sourceOffsets, int destination) {
    QList<int> sources;
    for (const int offset : sourceOffsets) {
        if (offset >= 0 && offset < items_.size() && !sources.contains(offset))
            sources.append(offset);
    }
    if (sources.isEmpty() || destination < 0 || destination > items_.size())
        return;
    std::sort(sources.begin(), sources.end());
    QList<ScreenshotToolbarItem> moved;
    QList<ScreenshotToolbarItem> rest;
    int insertAt = 0;
    for (int i = 0; i < items_.size(); ++i) {
        if (sources.contains(i)) {
            moved.append(items_[i]);
            continue;
        }
        if (i < destination)
            ++insertAt;
        rest.append(items_[i]);
    }
    for (int i = 0; i < moved.size(); ++i)
        rest.insert(insertAt + i, moved[i]);
    items_ = rest;
    settings_.setScreenshotToolbarOrder(items_);
}

bool ToolbarLayoutChoice::setShown(ScreenshotToolbarItem item, bool shown) {
    if (shown) {
        hidden_.remove(item);
    } else {
        if (visibleCount() < 2)
            return false;
        hidden_.insert(item);
    }
    writeHidden();
    return true;
}

void ToolbarLayoutChoice::toggleSeparator(ScreenshotToolbarItem item) {
    // QSet::remove tells whether the item was present, so one call both tests and clears it.
    if (!separators_.remove(item))
        separators_.insert(item);
    writeSeparators();
}

void ToolbarLayoutChoice::restoreDefaults() {
    items_.clear();
    for (const ScreenshotToolbarItem item : allCases<ScreenshotToolbarItem>())
        items_.append(item);
    hidden_.clear();
    separators_ = defaultScreenshotToolbarSeparators();
    settings_.setScreenshotToolbarOrder(items_);
    writeHidden();
    writeSeparators();
}

void ToolbarLayoutChoice::writeHidden() {
    settings_.defaults().setValue(QLatin1StringView(SettingKeys::screenshotToolbarHiddenItems),
                                  sortedRawValues(hidden_));
}

void ToolbarLayoutChoice::writeSeparators() {
    settings_.defaults().setValue(QLatin1StringView(SettingKeys::screenshotToolbarSeparators),
                                  sortedRawValues(separators_));
}

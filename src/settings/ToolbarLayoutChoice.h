// The working copy behind the capture toolbar page: the order of the twenty items, the hidden
// ones and those followed by a separator. Every change is written to the preferences in the
// same step, so a toolbar made afterwards shows it.
#pragma once

#include "app/ScreenshotToolbarItem.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class AppSettings;

class ToolbarLayoutChoice {
public:
    // Reads the three preferences.
    explicit ToolbarLayoutChoice(AppSettings& settings);

    [[nodiscard]] const QList<ScreenshotToolbarItem>& items() const { return items_; }
    [[nodiscard]] const QSet<ScreenshotToolbarItem>& hidden() const { return hidden_; }
    [[nodiscard]] const QSet<ScreenshotToolbarItem>& separators() const { return separators_; }

    [[nodiscard]] int visibleCount() const;
    [[nodiscard]] std::optional<ScreenshotToolbarItem> lastVisibleItem() const;
    [[nodiscard]] bool isShown(ScreenshotToolbarItem item) const { return !hidden_.contains(item); }
    // Whether the switch of a shown item may turn it off: at least two items stay shown.
    [[nodiscard]] bool canHide(ScreenshotToolbarItem item) const;
    // Order, hidden set and separator set, the sets sorted: changes whenever the layout does.
    [[nodiscard]] QString previewKey() const;

    // Moves the rows at the offsets before the entry at the destination (items.size() for
    // the end); the moved rows keep their relative order. Offsets out of range are ignored.
    void move(const QList<int>& sourceOffsets, int destination);
    // Hiding is refused (returns false, writes nothing) when fewer than two items would show.
    bool setShown(ScreenshotToolbarItem item, bool shown);
    void toggleSeparator(ScreenshotToolbarItem item);
    // Every item in declaration order, none hidden, the five default separators; all three
    // keys are written.
    void restoreDefaults();

private:
    void writeHidden();
    void writeSeparators();

    AppSettings& settings_;
    QList<ScreenshotToolbarItem> items_;
    QSet<ScreenshotToolbarItem> hidden_;
    QSet<ScreenshotToolbarItem> separators_;
};

/*
 * Loads styles and settings in the constructor, then writes back one style by key or the settings
 * as a whole. Reading a key without an entry gives a default style and adds nothing to the map.
 */
#include "annotation/CanvasStyleStore.h"

CanvasStyleStore::CanvasStyleStore(UserDefaults& defaults)
    : defaults_(defaults) {
    // Loading only reads: nothing is written back while the stored values come in.
    CanvasStoredTools stored = loadCanvasTools(defaults_);
    styles_ = std::move(stored.styles);
    settings_ = stored.settings;
    // Cleared last: until then persistStyle() and saveSettings() write nothing.
    isRestoringToolDefaults_ = false;
}

CanvasToolStyle CanvasStyleStore::style(std::optional<CanvasStyleKey> key) const {
    if (!key)
        return {};
    const auto found = styles_.find(*key);
    return found == styles_.end() ? CanvasToolStyle{} : found->second;
}

void CanvasStyleStore::persistStyle(CanvasStyleKey key) {
    const auto found = styles_.find(key);
    if (isRestoringToolDefaults_ || found == styles_.end())
        return;
    storeToolStyle(defaults_, key, found->second);
}

void CanvasStyleStore::saveSettings() {
    if (!isRestoringToolDefaults_)
        storeToolSettings(defaults_, settings_);
}

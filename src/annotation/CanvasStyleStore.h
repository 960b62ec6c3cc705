// The tools' styles and shared settings as the canvas keeps them: read from the user defaults
// once, written back on every change. Main thread only.
#pragma once

#include "annotation/CanvasToolStyle.h"

#include <map>
#include <optional>

class UserDefaults;

class CanvasStyleStore {
public:
    // `defaults` must outlive the store.
    explicit CanvasStyleStore(UserDefaults& defaults);

    // True only while the stored values are read in, when nothing may be written back.
    [[nodiscard]] bool isRestoringToolDefaults() const { return isRestoringToolDefaults_; }
    [[nodiscard]] const std::map<CanvasStyleKey, CanvasToolStyle>& styles() const {
        return styles_;
    }
    // The key's style; the built-in style without a key or an entry.
    [[nodiscard]] CanvasToolStyle style(std::optional<CanvasStyleKey> key) const;

    // Changes one field of the key's style, stored as given (unclamped), and persists it;
    // nothing happens without a key.
    template <typename Value>
    void setStyleField(std::optional<CanvasStyleKey> key, Value CanvasToolStyle::*field,
                       const Value& value) {
        if (!key)
            return;
        CanvasToolStyle changed = style(key);
        changed.*field = value;
        styles_[*key] = changed;
        persistStyle(*key);
    }
    void persistStyle(CanvasStyleKey key);

    [[nodiscard]] const CanvasToolSettings& settings() const { return settings_; }
    // Changes one shared setting and saves them all.
    template <typename Value>
    void setSetting(Value CanvasToolSettings::*field, const Value& value) {
        settings_.*field = value;
        saveSettings();
    }
    void saveSettings();

private:
    UserDefaults& defaults_;
    bool isRestoringToolDefaults_ = true;
    std::map<CanvasStyleKey, CanvasToolStyle> styles_;
    CanvasToolSettings settings_;
};

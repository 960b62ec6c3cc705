/*
 * Turns raw stored values into settings the program can use and writes a few of them back. The
 * read overloads replace what is absent with the key's fallback and keep numbers within the key's
 * range. The toolbar getters rebuild their lists from stored names on each call, dropping names
 * that match no item, so nothing is cached here and a write shows up at the next read.
 */
#include "app/AppSettings.h"

#include <algorithm>

// The instance only refers to UserDefaults::shared(), so other AppSettings objects over the same
// store see the same values.
AppSettings& AppSettings::shared() {
    static AppSettings instance(UserDefaults::shared());
    return instance;
}

// A value of the wrong type reads as the default, never as the bottom of the range: a limit
// read as its minimum would delete what lies beyond it.
int AppSettings::read(const SettingKeys::IntKey& key) const {
    const int value = defaults_.storedInteger(QLatin1StringView(key.name)).value_or(key.fallback);
    // The fallback passes through the clamp too, so a default outside min and max would be changed
    // as well.
    return std::clamp(value, key.min, key.max);
}

double AppSettings::read(const SettingKeys::DoubleKey& key) const {
    const double value = defaults_.storedNumber(QLatin1StringView(key.name)).value_or(key.fallback);
    return std::min(std::max(value, key.min), key.max);
}

bool AppSettings::read(const SettingKeys::BoolKey& key) const {
    return defaults_.storedBoolean(QLatin1StringView(key.name)).value_or(key.fallback);
}

bool AppSettings::boolValue(const QString& key) const {
    return defaults_.storedBoolean(key).value_or(true);
}

// Checks the type only: an empty string counts as a folder choice, and whether the folder exists
// isn't tested.
bool AppSettings::hasDirectoryBookmark(const QString& key) const {
    const auto stored = defaults_.object(key);
    return stored &&
           (stored->typeId() == QMetaType::QString || stored->typeId() == QMetaType::QByteArray);
}

// A template over the length limit is replaced whole by the default, not cut. An empty one is
// returned as it is; makeFileName handles blank templates.
QString AppSettings::fileNameTemplate() const {
    const auto stored = defaults_.string(QLatin1StringView(SettingKeys::fileNameTemplate));
    if (!stored || stored->size() > SettingKeys::maxFileNameTemplateLength)
        return QLatin1StringView(SettingKeys::defaultFileNameTemplate);
    return *stored;
}

// Repairs the stored list in two passes. With items A, B, C and stored names B, x, B, A, the first
// pass gives B, A and the second appends C, so an item the stored list doesn't know still appears,
// at the end.
QList<ScreenshotToolbarItem> AppSettings::screenshotToolbarOrder() const {
    const QStringList stored =
        defaults_.stringArray(QLatin1StringView(SettingKeys::screenshotToolbarOrder))
            .value_or(QStringList{});
    QList<ScreenshotToolbarItem> order;
    for (const QString& raw : stored) {
        const auto item = fromRaw<ScreenshotToolbarItem>(raw);
        if (item && !order.contains(*item))
            order.append(*item);
    }
    for (const ScreenshotToolbarItem item : allCases<ScreenshotToolbarItem>()) {
        if (!order.contains(item))
            order.append(item);
    }
    return order;
}

QList<ScreenshotToolbarItem> AppSettings::visibleScreenshotToolbarItems() const {
    const QSet<ScreenshotToolbarItem> hidden = screenshotToolbarHiddenItems();
    QList<ScreenshotToolbarItem> visible = screenshotToolbarOrder();
    // Removing from the full order keeps the user's sequence, which a set could not.
    visible.removeIf([&](ScreenshotToolbarItem item) { return hidden.contains(item); });
    return visible;
}

// An absent key and an empty list both give an empty set; a caller that must tell them apart has
// to check first.
QSet<ScreenshotToolbarItem> AppSettings::itemSet(const char* key) const {
    QSet<ScreenshotToolbarItem> items;
    const auto stored = defaults_.stringArray(QLatin1StringView(key));
    for (const QString& raw : stored.value_or(QStringList{})) {
        if (const auto item = fromRaw<ScreenshotToolbarItem>(raw))
            items.insert(*item);
    }
    return items;
}

QSet<ScreenshotToolbarItem> AppSettings::screenshotToolbarHiddenItems() const {
    return itemSet(SettingKeys::screenshotToolbarHiddenItems);
}

QSet<ScreenshotToolbarItem> AppSettings::screenshotToolbarSeparators() const {
    // This check comes before itemSet because a user who removed every separator must not get the
    // defaults back.
    if (!defaults_.stringArray(QLatin1StringView(SettingKeys::screenshotToolbarSeparators)))
        return defaultScreenshotToolbarSeparators();
    return itemSet(SettingKeys::screenshotToolbarSeparators);
}

// The first of any duplicates keeps its place. Items missing from the list aren't stored, but
// screenshotToolbarOrder appends them when reading.
void AppSettings::setScreenshotToolbarOrder(const QList<ScreenshotToolbarItem>& items) {
    QStringList raw;
    for (const ScreenshotToolbarItem item : items) {
        const QString name = toRaw(item);
        if (!raw.contains(name))
            raw.append(name);
    }
    defaults_.setValue(QLatin1StringView(SettingKeys::screenshotToolbarOrder), raw);
}

void AppSettings::setAppLanguage(AppLanguage language) {
    defaults_.setValue(QLatin1StringView(SettingKeys::appLanguage.name), toRaw(language));
    applyAppLanguage(language);
}

// Choosing the system language removes the override instead of storing a value, so the key is
// present only while a specific language is chosen. The app language setting itself is left to
// setAppLanguage.
void AppSettings::applyAppLanguage(AppLanguage language) {
    const QString key = QLatin1StringView(SettingKeys::appleLanguages);
    if (language == AppLanguage::system)
        defaults_.remove(key);
    else
        defaults_.setValue(key, QStringList{toRaw(language)});
    defaults_.synchronize();
}

void AppSettings::setTranslationEngine(TranslationEngine engine) {
    defaults_.setValue(QLatin1StringView(SettingKeys::translationEngine.name), toRaw(engine));
}

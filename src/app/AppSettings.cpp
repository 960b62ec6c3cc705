#include "app/AppSettings.h"

#include <algorithm>

AppSettings& AppSettings::shared() {
    static AppSettings instance(UserDefaults::shared());
    return instance;
}

int AppSettings::read(const settingkeys::IntKey& key) const {
    const QString name = QLatin1StringView(key.name);
    if (!defaults_.contains(name))
        return std::clamp(key.fallback, key.min, key.max);
    return std::clamp(defaults_.integer(name), key.min, key.max);
}

double AppSettings::read(const settingkeys::DoubleKey& key) const {
    const QString name = QLatin1StringView(key.name);
    if (!defaults_.contains(name))
        return key.fallback;
    return std::min(std::max(defaults_.doubleValue(name), key.min), key.max);
}

bool AppSettings::read(const settingkeys::BoolKey& key) const {
    const QString name = QLatin1StringView(key.name);
    if (!defaults_.contains(name))
        return key.fallback;
    return defaults_.boolean(name);
}

bool AppSettings::boolValue(const QString& key) const {
    return !defaults_.contains(key) || defaults_.boolean(key);
}

bool AppSettings::hasDirectoryBookmark(const QString& key) const {
    const auto stored = defaults_.object(key);
    return stored &&
           (stored->typeId() == QMetaType::QString || stored->typeId() == QMetaType::QByteArray);
}

QString AppSettings::fileNameTemplate() const {
    return defaults_.string(QLatin1StringView(settingkeys::fileNameTemplate))
        .value_or(QLatin1StringView(settingkeys::defaultFileNameTemplate));
}

QList<ScreenshotToolbarItem> AppSettings::screenshotToolbarOrder() const {
    const QStringList stored =
        defaults_.stringArray(QLatin1StringView(settingkeys::screenshotToolbarOrder))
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
    visible.removeIf([&](ScreenshotToolbarItem item) { return hidden.contains(item); });
    return visible;
}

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
    return itemSet(settingkeys::screenshotToolbarHiddenItems);
}

QSet<ScreenshotToolbarItem> AppSettings::screenshotToolbarSeparators() const {
    if (!defaults_.stringArray(QLatin1StringView(settingkeys::screenshotToolbarSeparators)))
        return defaultScreenshotToolbarSeparators();
    return itemSet(settingkeys::screenshotToolbarSeparators);
}

void AppSettings::setScreenshotToolbarOrder(const QList<ScreenshotToolbarItem>& items) {
    QStringList raw;
    for (const ScreenshotToolbarItem item : items) {
        const QString name = toRaw(item);
        if (!raw.contains(name))
            raw.append(name);
    }
    defaults_.setValue(QLatin1StringView(settingkeys::screenshotToolbarOrder), raw);
}

void AppSettings::setAppLanguage(AppLanguage language) {
    defaults_.setValue(QLatin1StringView(settingkeys::appLanguage.name), toRaw(language));
    applyAppLanguage(language);
}

void AppSettings::applyAppLanguage(AppLanguage language) {
    const QString key = QLatin1StringView(settingkeys::appleLanguages);
    if (language == AppLanguage::system)
        defaults_.remove(key);
    else
        defaults_.setValue(key, QStringList{toRaw(language)});
    defaults_.synchronize();
}

void AppSettings::setTranslationEngine(TranslationEngine engine) {
    defaults_.setValue(QLatin1StringView(settingkeys::translationEngine.name), toRaw(engine));
}

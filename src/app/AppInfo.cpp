/*
 * Answers questions about the application's name and other information keys from two dictionaries.
 * infoPlistString does the lookup, and appDisplayName calls it for one key after another until it
 * gets text. The bundled dictionaries fill only the main one.
 */
#include "app/AppInfo.h"

#include "AppInfo.generated.h"

// The function-local static is built on the first call and shared afterwards, so the returned
// reference stays valid until static destruction.
const InfoDictionaries& InfoDictionaries::bundled() {
    static const InfoDictionaries info{
        {},
        {
            {QStringLiteral("CFBundleDisplayName"), QString::fromUtf8(appinfo::displayName)},
            {QStringLiteral("CFBundleName"), QString::fromUtf8(appinfo::bundleName)},
            {QStringLiteral("CFBundleIdentifier"), QString::fromUtf8(appinfo::bundleIdentifier)},
            {QStringLiteral("CFBundleShortVersionString"), QString::fromUtf8(appinfo::version)},
            {QStringLiteral("NXDistributionChannel"),
             QString::fromUtf8(appinfo::distributionChannel)},
        },
    };
    return info;
}

std::optional<QString> infoPlistString(const QString& key, const InfoDictionaries& info) {
    const auto localized = info.localized.constFind(key);
    // A localized value of another type doesn't end the lookup; it falls through to the main
    // dictionary.
    if (localized != info.localized.constEnd() && localized->typeId() == QMetaType::QString) {
        const QString text = localized->toString();
        return text.isEmpty() ? std::nullopt : std::optional(text);
    }
    const auto main = info.main.constFind(key);
    if (main != info.main.constEnd() && main->typeId() == QMetaType::QString &&
        !main->toString().isEmpty())
        return main->toString();
    return std::nullopt;
}

// An empty localized CFBundleDisplayName leads straight to CFBundleName, even if the main
// dictionary has a display name.
QString appDisplayName(const InfoDictionaries& info) {
    if (auto name = infoPlistString(QStringLiteral("CFBundleDisplayName"), info))
        return *name;
    if (auto name = infoPlistString(QStringLiteral("CFBundleName"), info))
        return *name;
    return QStringLiteral("Vistrel");
}

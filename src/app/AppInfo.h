// The application's information keys (display name, version, channel) and the
// lookups the rest of the program names things with.
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The two dictionaries a key is looked up in: the localized one first, then the main one.
struct InfoDictionaries {
    QVariantMap localized;
    QVariantMap main;

    // The constants generated at build time under their information-file keys.
    static const InfoDictionaries& bundled();
};

// A non-empty string for the key, or nullopt. An empty localized string ends the lookup.
[[nodiscard]] std::optional<QString>
infoPlistString(const QString& key, const InfoDictionaries& info = InfoDictionaries::bundled());

// The name shown in titles, the menu and file names; never empty.
[[nodiscard]] QString appDisplayName(const InfoDictionaries& info = InfoDictionaries::bundled());

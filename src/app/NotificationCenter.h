// The program's named notifications ("hotKeySettingsChanged", …), posted and observed by name.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace Notifications {
inline constexpr const char* hotKeySettingsChanged = "hotKeySettingsChanged";
inline constexpr const char* recordingStateChanged = "recordingStateChanged";
inline constexpr const char* pinLibraryListDidChange = "pinLibraryListDidChange";
inline constexpr const char* settingsPageRequested = "settingsPageRequested";
} // namespace Notifications

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using Observer = std::function<void(const QVariant& object)>;

    static NotificationCenter& shared();

    void post(const QString& name, const QVariant& object = {});

    // Calls the observer on every post of the name until the context object is destroyed
    // or the returned connection is disconnected.
    QMetaObject::Connection observe(const QString& name, const QObject* context, Observer observer);

Q_SIGNALS:
    void posted(const QString& name, const QVariant& object);
};

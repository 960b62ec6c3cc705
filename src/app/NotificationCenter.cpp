/*
 * Sends every notification through the single posted signal; each observer's connection compares
 * the name and ignores the others.
 */
#include "app/NotificationCenter.h"

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString& name, const QVariant& object) {
    Q_EMIT posted(name, object);
}

QMetaObject::Connection NotificationCenter::observe(const QString& name, const QObject* context,
                                                    Observer observer) {
    // The lambda holds its own name and observer because it outlives this call; Qt drops the
    // connection with the context.
    return connect(
        this, &NotificationCenter::posted, context,
        [name, observer = std::move(observer)](const QString& posted, const QVariant& object) {
            if (posted == name)
                observer(object);
        });
}

/*
 * Looks up two keys that InfoDictionaries::bundled() doesn't fill, so the default argument gives
 * false.
 */
#include "app/AppUpdater.h"

bool AppUpdater::isConfigured(const InfoDictionaries& info) {
    return infoPlistString(QStringLiteral("SUFeedURL"), info).has_value() &&
           infoPlistString(QStringLiteral("SUPublicEDKey"), info).has_value();
}

// The self-update switch. No update framework ships on Linux (distribution packages update the
// program), so the switch only answers whether the information constants name one.
#pragma once

#include "app/AppInfo.h"

class AppUpdater {
public:
    // True exactly when both the feed address and the public signing key are non-empty strings.
    [[nodiscard]] static bool
    isConfigured(const InfoDictionaries& info = InfoDictionaries::bundled());
};

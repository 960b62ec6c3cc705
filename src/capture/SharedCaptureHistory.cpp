// The program's history, apart from the store itself: it reports in the HUD, which the store
// does not need to link.
#include "app/hud/Toast.h"
#include "capture/CaptureHistoryStore.h"

CaptureHistoryStore& CaptureHistoryStore::shared() {
    static CaptureHistoryStore store(defaultDirectory(), AppSettings::shared(),
                                     &QDateTime::currentDateTimeUtc,
                                     [](const QString& problem) { showLastingToast(problem); });
    return store;
}

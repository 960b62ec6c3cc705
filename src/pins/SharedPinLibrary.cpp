// The program's pin library, apart from the store itself: it reports in an alert, which the
// store does not need to link.
#include "app/WarningAlert.h"
#include "pins/PinLibraryStore.h"

#include <QCoreApplication>

PinLibraryStore& PinLibraryStore::shared() {
    static PinLibraryStore store(
        defaultDirectory(), &QDateTime::currentDateTimeUtc, nullptr, [](const QString& problem) {
            showWarningAlert(QCoreApplication::translate("PinLibraryStore", "Pin 图库需要注意"),
                             problem);
        });
    return store;
}

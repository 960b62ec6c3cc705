#include "shell/CaptureWiring.h"

#include "app/AppLog.h"
#include "capture/CaptureController.h"
#include "pins/PinWindowController.h"

CaptureServices captureServices() {
    CaptureServices services = CaptureServices::system();
    services.pinImage = [](const QImage& image, double scale) {
        // A failure is shown by the pins themselves.
        (void)PinWindowController::pinImage(image, scale);
    };
    services.openEditor = [](const QImage& image, bool startOCR, bool translate) {
        qCInfo(lcApp).nospace() << "asked to open a " << image.width() << "x" << image.height()
                                << " capture in the editor window (recognition " << startOCR
                                << ", translation " << translate
                                << ") - not available in this build yet";
    };
    return services;
}

std::unique_ptr<CaptureController> makeCaptureController() {
    return std::make_unique<CaptureController>(captureServices());
}

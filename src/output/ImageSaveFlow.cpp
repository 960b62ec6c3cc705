/*
 * Hands one save from callback to callback: the dialog's answer starts the write, and the write's
 * outcome ends in saved or showFailure. leaveScreen, stillWanted and comeBack may be empty; the
 * other callbacks are called unchecked.
 */
#include "output/ImageSaveFlow.h"

#include "app/AppSettings.h"
#include "output/SavePath.h"

void ImageSaveFlow::run(const AppSettings& settings, const QDateTime& now) const {
    const SaveFormat format = settings.saveFormat();
    const QString proposed = proposedSavePath(settings, format, now);
    if (leaveScreen)
        leaveScreen();
    // The lambda holds a copy of the flow, so the answer may come after run has returned.
    askPath(format, proposed, [flow = *this, format](std::optional<QString> path) {
        if (flow.stillWanted && !flow.stillWanted())
            return;
        if (!path || path->isEmpty()) {
            if (flow.comeBack)
                flow.comeBack();
            return;
        }
        flow.write(pathWithFormatExtension(*path, format), format,
                   [flow](const WrittenImage& written) {
                       // Asked again because the owner may have gone during the write.
                       if (flow.stillWanted && !flow.stillWanted())
                           return;
                       if (!written.problem) {
                           flow.saved(written);
                           return;
                       }
                       flow.showFailure(*written.problem);
                       // The alert is modal: the owner may have gone meanwhile.
                       if (flow.comeBack && (!flow.stillWanted || flow.stillWanted()))
                           flow.comeBack();
                   });
    });
}

// Hands a finished recording over to the user: moves it from its private temporary folder into
// the folder chosen for its kind (across file systems too), or asks for a place when there is
// no chosen folder or the move fails, then runs the finish action and shows the HUD message.
// A file already at the destination is never replaced: the recording takes the next free name
// ("-2", "-3", …). Main thread only.
#pragma once

#include "app/SettingsEnums.h"

#include <QString>

#include <functional>
#include <optional>

// The path in `folder` for `fileName` that no file takes yet: the name itself, else the name
// with "-2", "-3", … before its extension.
[[nodiscard]] QString freeDestination(const QString& folder, const QString& fileName);

// Moves the file, copying across file systems; never replaces an existing file. The reason in
// the system's words when it fails, with the source left in place.
[[nodiscard]] std::optional<QString> moveRecordingFile(const QString& from, const QString& to);

class RecordingDelivery {
public:
    struct Services {
        // Asks where to save, starting in the folder with the name filled in; none when cancelled.
        std::function<std::optional<QString>(const QString& folder, const QString& name,
                                             const QString& extension)>
            askSaveLocation;
        std::function<void(const QString& description)> showFailureAlert;
        std::function<void(const QString& path)> open;
        std::function<void(const QString& path)> reveal;
        std::function<void(const QString& message)> toast;
    };

    explicit RecordingDelivery(Services services);

    // The system's own services: a save dialog, the alert "录制失败", the workspace, the HUD.
    [[nodiscard]] static Services systemServices();

    struct Request {
        QString file;      // the finished recording in its temporary folder
        QString extension; // the one the recording was started with
        QString folder;    // the chosen folder, or Documents when none was chosen
        bool folderChosen = false;
        RecordingFinishedAction finishAction = RecordingFinishedAction::openPath;
    };
    // The delivered file's path, or none when it was cancelled or failed (already shown).
    std::optional<QString> deliver(const Request& request);

    static void showFailureAlert(const QString& description);

private:
    void runFinishAction(const QString& file, RecordingFinishedAction action);

    Services services_;
};

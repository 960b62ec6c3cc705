// Hands a finished recording over to the user: moves it from its private temporary folder into
// the folder chosen for its kind (across file systems too), or asks for a place when there is
// no chosen folder or the move fails (saying why), then runs the finish action and shows the
// HUD message. A file already at the destination is never replaced: the recording takes the
// next free name ("-2", "-3", …). The recording is never deleted: when it cannot be moved, or
// the user cancels, it stays in its private folder and the user is told where. Main thread
// only.
#pragma once

#include "app/SettingsEnums.h"

#include <QString>

#include <functional>
#include <optional>

// The path in `folder` for `fileName` that no file takes yet: the name itself, else the name
// with "-2", "-3", … before its extension.
[[nodiscard]] QString freeDestination(const QString& folder, const QString& fileName);

// Moves the file, copying across file systems; never replaces an existing file and never leaves
// a partial copy at the destination. The reason in the system's words when it fails, with the
// source left in place.
[[nodiscard]] std::optional<QString> moveRecordingFile(const QString& from, const QString& to);

class RecordingDelivery {
public:
    struct Services {
        // Asks where to save, starting in the folder with the name filled in; none when cancelled.
        std::function<std::optional<QString>(const QString& folder, const QString& name,
                                             const QString& extension)>
            askSaveLocation;
        // A recording that went wrong.
        std::function<void(const QString& description)> showFailureAlert;
        std::function<void(const QString& path)> open;
        std::function<void(const QString& path)> reveal;
        std::function<void(const QString& message)> toast;
        // A recording that succeeded but could not be put where it was asked to go.
        std::function<void(const QString& description)> showSaveAlert;
        // Where the only copy of a recording that was not saved stays, until the user answers.
        std::function<void(const QString& file)> showKeptFile;
        // Moves a file as moveRecordingFile does; unset, moveRecordingFile itself is used.
        std::function<std::optional<QString>(const QString& from, const QString& to)> move = {};
    };

    explicit RecordingDelivery(Services services);

    // The system's own services: a save dialog, the alerts, the workspace, the HUD.
    [[nodiscard]] static Services systemServices();

    struct Request {
        QString file;      // the finished recording in its temporary folder
        QString extension; // the one the recording was started with
        QString folder;    // the chosen folder, or Documents when none was chosen
        bool folderChosen = false;
        RecordingFinishedAction finishAction = RecordingFinishedAction::openPath;
        // Why the recording broke off: the file holds what was recorded until then. It is put
        // into the folder without a question and reported in one alert with where it went.
        std::optional<QString> failure = std::nullopt;
    };
    // The delivered file's path, or none when it was cancelled or failed (already shown).
    std::optional<QString> deliver(const Request& request);

    static void showFailureAlert(const QString& description);
    static void showSaveAlert(const QString& description);

private:
    void runFinishAction(const QString& file, RecordingFinishedAction action);
    [[nodiscard]] std::optional<QString> move(const QString& from, const QString& to) const;
    std::optional<QString> deliverBrokenOff(const Request& request);
    // The recording stays in its private folder, where the user is told it is.
    void keep(const QString& file, const QString& why);

    Services services_;
};

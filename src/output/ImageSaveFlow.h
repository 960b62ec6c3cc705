// One save of a finished image through the save dialog, as the capture overlay and both editors
// run it: the dialog starts at the save folder with the template's name, whatever would hide it
// leaves the screen first, the file gets the format's extension, and a cancelled dialog or a
// failed write brings the screen back (the failure with its reason). How the image is written
// (at once, or on a worker) and what follows a save are the caller's.
#pragma once

#include "app/SaveFormat.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class AppSettings;

// What a write left behind.
struct WrittenImage {
    // Why the image was not written, in the user's words; none when it was.
    std::optional<QString> problem;
    QImage image;
    // The image as PNG where the writer has it (the very bytes written, for a PNG save).
    std::optional<QByteArray> png;
};

struct ImageSaveFlow {
    // Clears what would cover the dialog.
    std::function<void()> leaveScreen;
    // The dialog; calls `chosen` with the path, or with none when cancelled.
    std::function<void(SaveFormat format, const QString& proposedPath,
                       std::function<void(std::optional<QString>)> chosen)>
        askPath;
    // Whether the save is still wanted once the dialog has answered (its owner may have gone).
    std::function<bool()> stillWanted;
    // Writes the image at the path in the format, then calls `written` with the outcome.
    std::function<void(const QString& path, SaveFormat format,
                       std::function<void(const WrittenImage&)> written)>
        write;
    std::function<void(const QString& reason)> showFailure;
    // Brings back what leaveScreen cleared: the dialog was cancelled or the write failed.
    std::function<void()> comeBack;
    std::function<void(const WrittenImage& written)> saved;

    // The flow in the settings' format, naming the file for `now`.
    void run(const AppSettings& settings, const QDateTime& now) const;
};

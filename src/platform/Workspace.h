// Opening a file with its default application and showing it selected in the file manager.
#pragma once

#include <QFuture>
#include <QString>

#include <functional>

// Opens the file with the application the desktop associates with its type (xdg-open). The
// future is false when none took it: no opener is installed, or it found no application or
// could not start it. It may finish only when that application ends (xdg-open waits for it on
// desktops without a launcher of their own).
[[nodiscard]] QFuture<bool> openWithDefaultApplication(const QString& path);
// Asks the session's file manager (org.freedesktop.FileManager1) to show the file selected;
// without one, opens the folder that holds it. When neither answers, `failed` runs on the
// calling thread.
void revealInFileManager(const QString& path, std::function<void()> failed = {});

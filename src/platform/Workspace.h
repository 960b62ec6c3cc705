// Opening a file with its default application and showing it selected in the file manager.
#pragma once

#include <QString>

#include <functional>

// Opens the file with the application the desktop associates with its type (xdg-open) and
// returns at once; `done` is told later whether one took it (false when no opener is installed,
// or it found no application or could not start it). That may come only when the application
// ends: xdg-open waits for it on desktops without a launcher of their own.
void openWithDefaultApplication(const QString& path, std::function<void(bool opened)> done);
// Asks the session's file manager (org.freedesktop.FileManager1) to show the file selected;
// without one, opens the folder that holds it as openWithDefaultApplication does. `done` is told
// later, on the calling thread, whether either showed it.
void revealInFileManager(const QString& path, std::function<void(bool shown)> done);

// Opening a file with its default application and showing it selected in the file manager.
#pragma once

#include <QString>

#include <functional>

// False when no application took the file.
bool openWithDefaultApplication(const QString& path);
// Asks the session's file manager (org.freedesktop.FileManager1) to show the file selected;
// without one, opens the folder that holds it. When neither answers, `failed` runs on the
// calling thread.
void revealInFileManager(const QString& path, std::function<void()> failed = {});

// Opening a file with its default application and showing it selected in the file manager.
#pragma once

#include <QString>

// False when no application took the file.
bool openWithDefaultApplication(const QString& path);
// Asks the session's file manager (org.freedesktop.FileManager1) to show the file selected;
// without one, opens the folder that holds it.
void revealInFileManager(const QString& path);

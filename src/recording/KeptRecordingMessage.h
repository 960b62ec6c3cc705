// The message that tells where the only copy of a recording the user did not save is kept. It
// stays until it is answered (a temporary path is long), and offers to open the folder that
// holds the file.
#pragma once

#include <QString>

#include <functional>

class QMessageBox;

// Shown at once, deleted when answered; `reveal` is called with the file when the user asks
// to see it.
QMessageBox* showKeptRecordingMessage(const QString& file,
                                      std::function<void(const QString& file)> reveal);

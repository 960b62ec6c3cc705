// The recorder process: records one movie or one sound file with the in-process recorders,
// driven by the program's commands on its standard input and answering on its standard output
// (recording/RecorderProcessMessages.h). Its input ending, or a request to stop (SIGTERM, also
// sent when the program ends), finishes the file as a stop would, so what was recorded stays
// for the program's recovery of leftover recordings.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// `arguments`: "screen" <path> <codec> <container>, or "sound" <path> <format>, with the raw
// values of the settings. `speakInterfaceLanguage` is called once the application object
// exists: the failures and notices the process words go to the user as they are. The exit
// status: 0 once the recording is over (or did not start), 2 for arguments the program would
// never give.
[[nodiscard]] int runRecorderProcess(int argc, char** argv,
                                     const std::function<void()>& speakInterfaceLanguage);

// Why the process refuses to write `path`, none when it is what the program asks for: a file
// that does not exist yet, with one of `suffixes`, directly inside one recording's private
// folder under `recordingsRoot`. The process is a command anyone can run, so it writes nowhere
// else.
[[nodiscard]] std::optional<QString> refusedRecordingPath(const QString& path,
                                                          const QString& recordingsRoot,
                                                          const QStringList& suffixes);

// Recordings that never reached the user's folder: the program ended while recording (a
// crash, a kill, the power going) or the save dialog was cancelled. Each lies in its own
// private folder under recordingsFolder(); a movie is written in self-contained fragments and
// a WAV keeps its header current, so what is there plays up to where it stopped. At the next
// start they are put into the folder chosen for their kind and the user is told where.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// $XDG_CACHE_HOME/vistrel/recordings: on disk, private, the parent of each recording's folder.
[[nodiscard]] QString recordingsFolder();

// The recording folders under `root` that hold something. Cheap: taken at start on the
// interface thread, before any new recording can make a folder there.
[[nodiscard]] QStringList leftoverRecordingFolders(const QString& root);

struct LeftoverRecovery {
    QStringList recovered; // where each recording went
    QStringList kept;      // "file: reason" for those that had to stay where they were
};

// Moves the recordings of these folders into `videoFolder` (movies) or `soundFolder` (sound),
// never replacing a file there. A WAV's header is mended first, and an unfinished conversion
// beside it is dropped: the WAV holds the whole recording. A file that holds nothing recorded
// (ended before its first fragment or sample) is removed. Folders left empty are removed.
// Blocking file work: call it off the interface thread.
[[nodiscard]] LeftoverRecovery recoverLeftoverRecordings(const QStringList& folders,
                                                         const QString& videoFolder,
                                                         const QString& soundFolder);

// The text that tells the user what happened to the leftovers; empty when there were none.
[[nodiscard]] QString describeLeftoverRecovery(const LeftoverRecovery& recovery);

// At start: recovers the leftovers into the user's folders off the interface thread and tells
// the user once, with `inform` (a message box by default) called on the interface thread.
void offerLeftoverRecordings(std::function<void(const QString& text)> inform = {});

// Recordings that never reached the user's folder: the program ended while recording (a
// crash, a kill, the power going), or the user did not save it (the save dialog cancelled, a
// failed move). Each lies in its own private folder under recordingsFolder(); a movie is
// written in self-contained fragments and a WAV keeps its header current, so what is there
// plays up to where it stopped. At the next start an interrupted recording is put into the
// folder chosen for its kind and the user is told where; one the user did not save stays
// where the user was told it is, and is named once more.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// $XDG_CACHE_HOME/vistrel/recordings: on disk, private, the parent of each recording's folder.
[[nodiscard]] QString recordingsFolder();

// The file in a recording's folder that its recorder process holds locked until it has
// finished the recording. The lock goes with the process however it ends, so a folder whose
// lock is free holds all its recorder will ever write.
inline constexpr char recorderLockFileName[] = ".recorder.lock";

// Removes the recording's folder once nothing but its lock file is left in it.
void removeFinishedRecordingFolder(const QString& folder);

// Marks a recording the user did not save, in its private folder, as one to leave there.
void keepRecordingWhereItIs(const QString& file);

// The recording folders under `root` that hold something. Cheap: taken at start on the
// interface thread, before any new recording can make a folder there.
[[nodiscard]] QStringList leftoverRecordingFolders(const QString& root);

struct LeftoverRecovery {
    QStringList recovered; // where each recording went
    QStringList kept;      // "file: reason" for those that had to stay where they were
    // Folders whose recorder is still finishing its file (the program was killed while it
    // recorded): left alone, to be looked at again once the recorder has let go of its lock.
    QStringList busy;
    // Recordings the user did not save, named once at the next start and left where they are.
    QStringList notSaved;
};

// Leaves a folder whose recorder still holds its lock alone (in `busy`). Moves the recordings of
// the others into `videoFolder` (movies) or `soundFolder` (sound),
// never replacing a file there. A WAV's header is mended first, and an unfinished conversion
// beside it is dropped: the WAV holds the whole recording. A file that holds nothing recorded
// (ended before its first fragment or sample) is removed. Folders left empty are removed.
// Blocking file work: call it off the interface thread.
[[nodiscard]] LeftoverRecovery recoverLeftoverRecordings(const QStringList& folders,
                                                         const QString& videoFolder,
                                                         const QString& soundFolder);

// The text that tells the user what happened to the leftovers; empty when there were none.
[[nodiscard]] QString describeLeftoverRecovery(const LeftoverRecovery& recovery);
// Its heading: an interrupted recording was found, or only recordings the user did not save.
[[nodiscard]] QString leftoverRecoveryHeading(const LeftoverRecovery& recovery);

// At start: removes the unfinished copies a delivery killed part way left in the user's
// folders, recovers the leftovers into those folders off the interface thread and tells the
// user, with `inform` (a message box by default) called on the interface thread: once for
// those found free, and once more for those whose recorder was still finishing, when it has.
void offerLeftoverRecordings(
    std::function<void(const QString& heading, const QString& text)> inform = {});

// Recording with the real program from a benchmark, as a user does, and watching the recorder
// process it starts for each recording.
#pragma once

#include "support/ProcessFigures.h"
#include "support/RecorderComparison.h"
#include "support/RunningProgram.h"

#include <QSize>
#include <QString>

#include <chrono>

// Settings for recordings of this case without sound, delivered into `videos` with no finish
// action; written before the program starts.
bool writeProgramSettings(const RunningProgram& program, const RecordingCase& c,
                          const QString& videos);

// Starts a recording of the whole screen (when `size` is the screen's) or of a region of that
// size at its top left, picked with the pointer; the recorder process's id, 0 when none came.
[[nodiscard]] qint64 startRecording(const RunningProgram& program, QSize size);

// Reads a process's CPU time and peak memory from /proc while it lives.
class RecorderWatch {
public:
    explicit RecorderWatch(qint64 pid);
    void sampleFor(std::chrono::seconds duration);
    void sampleUntilEnded();
    [[nodiscard]] double cpuSeconds() const { return cpuSeconds_; }
    [[nodiscard]] double peakMb() const { return peakMb_; }
    // What its memory was made of at the fullest it was seen.
    [[nodiscard]] const ResidentKinds& fullest() const { return fullest_; }
    // From the watch's start to the last look at the living process.
    [[nodiscard]] double seconds() const;

private:
    bool sample();

    qint64 pid_;
    std::chrono::steady_clock::time_point begin_;
    std::chrono::steady_clock::time_point last_;
    double cpuSeconds_ = 0;
    double peakMb_ = 0;
    ResidentKinds fullest_;
};

struct MovieTimes {
    int frames = 0;
    double seconds = 0;
    // The 30 Hz ticks the movie spans that hold no frame.
    [[nodiscard]] double droppedPercent() const;
};
[[nodiscard]] MovieTimes movieTimes(const QString& movie);

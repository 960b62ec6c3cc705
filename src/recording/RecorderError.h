// The failures of a screen recording, with the texts the recording controller shows.
#pragma once

#include <QString>

struct RecorderError {
    enum class Kind {
        writerFailed,   // the movie file could not be written; `message` says why
        alreadyRunning, // start while a recording runs
        noFrames,       // stopped before a single frame was captured
        captureFailed,  // the screen could no longer be read; `message` says why
    };

    Kind kind = Kind::writerFailed;
    QString message;
    // The movie up to the failure, when writing broke off after pictures had been written.
    QString keptFile = {};

    [[nodiscard]] QString description() const;
};

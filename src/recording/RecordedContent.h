// Whether a recording file its writer never finished holds anything to play. A recorder that
// dies in its first moments leaves only a header: a movie gets its first fragment at the second
// key frame, a WAV its first samples after the header. Such a file must not be handed over as
// "what was recorded".
#pragma once

#include <QString>

// False only for a file that certainly holds no media: missing or empty, a WAV without sample
// bytes, or an ISO media file (MP4, MOV, M4A) whose boxes are all read and none is a fragment
// or media data with bytes in it. Anything it cannot read to the end counts as content.
[[nodiscard]] bool holdsRecordedContent(const QString& path);

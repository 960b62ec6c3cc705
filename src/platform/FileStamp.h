// What tells, without reading it, that a file is still the one seen before: any write, resize,
// replacement or change of its times gives it another stamp.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QFile;

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    // The status change time, which no program can set back: a write whose modification time
    // was put back afterwards still changes it.
    std::int64_t changedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file's stamp now; none when it cannot be looked at or is not a plain file (a link is
// followed).
[[nodiscard]] std::optional<FileStamp> fileStamp(const QString& path);
// The same for the file an open QFile reads, whatever its name leads to now.
[[nodiscard]] std::optional<FileStamp> fileStamp(const QFile& open);

// Moving a finished file into a folder of the user's without ever leaving half of it there.
#pragma once

#include <QString>

#include <optional>

// Moves `from` to `to`, which must not exist yet (an existing file is never replaced). Across
// file systems the data is copied under a hidden name beside `to`, flushed to the disk, and
// only then given the real name; the source is removed last. When anything fails, nothing is
// left at `to` nor under the hidden name, the source stays where it was, and the reason comes
// back in the system's words. The moved file gets the mode the umask gives the user's own new
// files, whatever the private mode it had before.
// The copy is locked while it is written (see FileLock.h).
[[nodiscard]] std::optional<QString> moveFileWithoutReplacing(const QString& from,
                                                              const QString& to);

// Removes the hidden copies (".NAME.partial-XXXXXX") that a move killed part way left in the
// folder; a copy whose move is still under way is locked and stays.
void removeStalePartialCopies(const QString& folder);

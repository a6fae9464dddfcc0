// SPDX-License-Identifier: MIT
#pragma once
// Files replaced whole or not at all. No toolkit here: plain POSIX calls.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Puts the bytes into the file, which then holds either all of them or, after a
// failure, exactly what it held before. The bytes go to a new file in the
// target's folder, which is written, flushed to the disk and closed, each step
// checked, and only then renamed over the target; on failure it is removed.
// Two writers of one target at once each leave a whole file: the last rename wins.
//
// The name is taken byte for byte, as the system takes it. An existing target
// keeps its permissions, from the new file's making on, and its owner and
// group (root writing a user's file), or it is refused when they cannot be
// given; a symbolic link stays a link: the file it points to is replaced. A
// target that exists and is not a regular file (a folder, a device, a FIFO),
// that has several hard links, or that the caller may not write, is refused
// and left alone. New files that a killed writer left beside the target, a
// minute old and of a process that is gone, are removed.
//
// Returns nothing when done, else why not: one line of a few words, ending in
// the system's own reason (strerror) where there is one, e.g.
// "cannot create a file in its folder: Read-only file system".
//
// A new target is the writer's, or, with `della_cartella` and for root, its folder's
// owner's: root saving into a user's folder leaves the user a file of theirs.
std::optional<std::string> scrivi_atomicamente(const std::string& file, std::string_view dati,
                                               bool della_cartella = false);

// Writes all the bytes to an open descriptor (standard output, say), going on
// after short and interrupted writes; the error as above, and its errno in
// *codice when one is given, for a caller to whom some errors are no failure.
std::optional<std::string> scrivi_tutto(int descrittore, std::string_view dati, int* codice = nullptr);

}  // namespace quorvane

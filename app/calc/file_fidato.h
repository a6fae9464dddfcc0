// SPDX-License-Identifier: MIT
#pragma once
// A file that only its owner could have put there: one that nobody but root
// and the running user can write or replace, such as a program to be run.

#include <string>
#include <variant>

namespace quorvane {

// Opens the file at the absolute path percorso for reading. The file and every
// folder on the way to it, both as written and with its symbolic links
// resolved, must belong to root or the running user, and none may be writable
// by its group or others (a folder with the sticky bit excepted: there only an
// entry's owner can replace it, and the entry's owner is checked in turn).
// The open descriptor, or why not, in words that follow "FILE: ".
std::variant<int, std::string> apri_file_fidato(const std::string& percorso);

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#pragma once
// What a shared object must look like before the dynamic loader maps it: a
// loader that maps a damaged file dies of SIGBUS or SIGSEGV, so the file is
// read first and refused when it cannot be a whole one for this machine.

#include <sys/types.h>

#include <optional>
#include <string>

namespace quorvane {

// Reads the open file fd, of dimensione bytes: nothing when it is an ELF shared
// object of this machine's class, byte order and architecture whose header
// tables and loaded segments all lie inside the file; else why not, in words
// that follow "the picture module FILE: ".
std::optional<std::string> difetto_elf(int fd, off_t dimensione);

}  // namespace quorvane

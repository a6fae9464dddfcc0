// SPDX-License-Identifier: MIT
#pragma once
// The texts a program prints and then ends with: its help and its version.

#include <string_view>

namespace quorvane {

// Writes the text to standard output and makes sure it got there. Returns the
// exit status: 0, or 1 after one line on standard error ("PROGRAM: cannot write
// to standard output: REASON") when the write or the flush failed, as on a
// full disk (>/dev/full) or a closed descriptor. A reader that stopped
// (lettore_fermato) is no failure: 0, and nothing said.
int stampa_e_termina(std::string_view testo, std::string_view programma);

}  // namespace quorvane

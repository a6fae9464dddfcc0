// SPDX-License-Identifier: MIT
#pragma once
// Standard input, output and error as both programs take them at start-up,
// and what a closed pipe on standard output means to them.

namespace quorvane {

// Call first in main, before Qt or anything else opens a file.
//  - A descriptor 0, 1 or 2 that the caller left closed is opened on /dev/null,
//    so that the next file the program opens (Qt's event descriptor, a picture
//    being written) cannot take its number and receive what was meant for the
//    terminal. Output and error are opened for reading only: a write to them
//    still fails (EBADF), as it did on the closed descriptor, and is told.
//  - SIGPIPE is ignored: a reader that has gone shows as EPIPE from the write,
//    to be judged by lettore_fermato, instead of killing the program.
void prepara_flussi_standard();

// A write to standard output failed with this errno because its reader
// stopped reading (`| head`): the program has nothing more to do and ends
// with status 0, saying nothing.
bool lettore_fermato(int errore);

}  // namespace quorvane

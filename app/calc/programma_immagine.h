// SPDX-License-Identifier: MIT
#pragma once
// quorvane-calc --png: the picture drawn by the picture program installed
// with quorvane-calc, in a process of its own, and put in its place here.

#include <string>

#include "app/calc/esecuzione.h"
#include "app/calc/richiesta_immagine.h"

namespace quorvane {

// The picture program's file: where the installation puts it from this
// program's own file (/proc/self/exe), so that an installation moved as a
// whole, or made under any prefix, finds its own. Never searched for.
std::string file_programma_immagine();

// Runs the picture program at programma with the request, and puts the PNG it
// gives into file ("-": standard output), whole or not at all. The program
// must be trusted (file_fidato.h); it runs as a child with a limit on its
// processor time, ended with this program, and a child that crashes, is not
// this build's, or gives no PNG is one line, status 1. A signal caught
// meanwhile (segnali.h) is passed on to the child, and leaves the file as it
// was: status 128 + the signal, no line. Status 0 when the picture is in place.
EsitoEsecuzione disegna_png(const std::string& programma, const RichiestaImmagine& richiesta, const std::string& file);

}  // namespace quorvane

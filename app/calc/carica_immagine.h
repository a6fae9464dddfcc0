// SPDX-License-Identifier: MIT
#pragma once
// Loading the picture module when a picture is asked for.

#include <string>

#include "app/calc/modulo_immagine.h"

namespace quorvane {

// Draws the picture through the module at file, the one place this program
// was built to load it from. The file must be trusted (modulo_fidato.h) and a
// whole shared object (intestazione_elf.h) before it is loaded, and of this
// very build; it is loaded and run in a child process, so that a module that
// is damaged in a way no check sees cannot take the program down with it.
// False, with the one line that says why, when the module cannot be loaded
// or the picture not written.
bool disegna_png_con_modulo(const std::string& file, const RichiestaImmagine& richiesta, std::string& errore);

}  // namespace quorvane

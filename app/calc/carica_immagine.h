// SPDX-License-Identifier: MIT
#pragma once
// Loading the picture module when a picture is asked for.

#include <string>

#include "app/calc/modulo_immagine.h"

namespace quorvane {

// Draws the picture through the module, found beside the program (in the
// build) or in its installed place. False, with the line that says why, when
// the module cannot be loaded or the picture not written.
bool disegna_png_con_modulo(const RichiestaImmagine& richiesta, std::string& errore);

}  // namespace quorvane

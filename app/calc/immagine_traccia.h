// SPDX-License-Identifier: MIT
#pragma once
// A series' track on quorvane-calc's picture: the path and marks of
// display/traccia.h, its marks labelled on the user's clock, and the first
// and last instants named.

#include <QImage>

#include "app/calc/richiesta_immagine.h"
#include "app/testi.h"
#include "display/geometria.h"
#include "display/notte.h"
#include "display/superficie.h"
#include "display/traccia.h"

namespace quorvane {

// The marks' labels beside them, outward from the centre, each left out where
// it would cover one already written; and the first and last instants named
// in the top-left corner. In the palette's colours.
void scrivi_etichette(QImage& immagine, const Geometria& g, const RichiestaImmagine& richiesta, Tavolozza tavolozza);

// The texts in the language of the application's translator.
const Traduttore& traduttore_applicazione();

// --caption: righe_didascalia's lines in the bottom-left corner, the facts
// taken from the request's JSON text, in the language of the application's
// translator (QCoreApplication::translate) and the palette's text colour.
void scrivi_didascalia(QImage& immagine, const RichiestaImmagine& richiesta, Tavolozza tavolozza);

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#pragma once
// quorvane-calc --pdf: a chart to take into the field, on one page.

#include <QByteArray>

#include "app/calc/richiesta_immagine.h"

namespace quorvane {

// One page of the request's paper: the star's line and the picture of the
// reticle with the track, the instant and the place, a table of the instants
// at each mark with the dial's reading and the hour angle (as many rows as
// the page holds, and how many more), and the warnings of the instant's JSON
// text; in the language of the application's translator. Night vision: dark
// red on black. Empty when the page could not be made.
QByteArray disegna_pdf(const RichiestaImmagine& richiesta);

}  // namespace quorvane

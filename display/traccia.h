// SPDX-License-Identifier: MIT
#pragma once
// The star's track over a series of instants on the reticle: its path, the
// time marks on the way and the first and last instants, drawn through the
// surface, in the window and in quorvane-calc's picture alike.

#include <string>
#include <vector>

#include "astro/polo.h"
#include "display/geometria.h"
#include "display/schema_reticolo.h"
#include "display/stella.h"
#include "display/superficie.h"

namespace quorvane {

// The star's hour angle at each instant, as the reticle shows it (NaN where
// it is not drawn, below the horizon), and its distance from the pole, which
// an etched pattern draws to scale; the time marks on the way, and the names
// of the first and last instants.
struct MarcaTraccia {
    double angolo_orario = 0;  // degrees, as the reticle shows it
    std::string etichetta;     // the user's clock: "22:00", "02:00 CET"
    double distanza = 0;       // degrees from the pole
};
struct TracciaImmagine {
    std::vector<double> angoli;
    std::vector<double> distanze;  // one for each angle
    std::vector<MarcaTraccia> marche;
    std::string inizio, fine;         // "2025-06-15T21:00:00+02:00"
    std::vector<std::string> avvisi;  // the warnings of its instants, each once
};

// The track's colour: light green, 10 of the classic palette, which neither
// the reticle (light cyan) nor the star (light yellow) uses.
Colore colore_traccia();

// Where a place of the track stands in the picture, twips: on the star's
// circle of the plain reticle, or at its distance on an etched pattern, as
// the star itself.
PosizioneStella posto_traccia(const Geometria& g, Reticolo reticolo, Polo polo, Visione visione, double distanza,
                              double angolo_orario);

// The path and the marks, through the surface: the path follows the star
// between each two instants both drawn, the shorter way round; each mark a
// small ring, the first and last instants a larger one.
void disegna_percorso(Superficie& superficie, const Geometria& g, const TracciaImmagine& traccia, Visione visione,
                      Polo polo, Reticolo reticolo = Reticolo::semplice);

}  // namespace quorvane

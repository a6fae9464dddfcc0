// SPDX-License-Identifier: MIT
#include "app/calc/immagine.h"

#include "app/calc/immagine_traccia.h"

#include "display/notte.h"
#include "display/qt/superficie_immagine.h"
#include "display/reticolo.h"
#include "display/schema_reticolo.h"
#include "display/twips.h"

namespace quorvane {

// Turns one request into one picture. The size in pixels becomes twips for the geometry, then the
// scheme, the track if there is one and the star if there is an hour angle are drawn on a single
// surface, each over what came before. Text goes on last, painted straight into the image taken
// from that surface.
QImage disegna_immagine(const RichiestaImmagine& r) {
    const double larghezza = r.larghezza_px * double{twips_per_pixel};
    const double altezza = r.altezza_px * double{twips_per_pixel};
    const Geometria g{larghezza * 0.5, altezza * 0.5, raggio_reticolo(altezza)};

    SuperficieImmagine superficie(QSize(r.larghezza_px, r.altezza_px));
    superficie.imposta_tavolozza(r.notte ? Tavolozza::notte : Tavolozza::progetto);
    disegna_schema(superficie, g, r.reticolo, r.polo);
    if (r.traccia) disegna_percorso(superficie, g, *r.traccia, r.visione, r.polo, r.reticolo);
    // Outside Reticolo::semplice one call draws the star from its distance and hour angle, with
    // the companions; the simple reticle needs only one computed position.
    if (r.angolo_orario && r.reticolo != Reticolo::semplice) {
        disegna_stelle_schema(superficie, g, r.reticolo, r.polo, r.visione, {r.distanza, *r.angolo_orario}, r.compagne,
                              r.anni);
    } else if (r.angolo_orario) {
        const PosizioneStella stella = posizione_stella(g, *r.angolo_orario, r.visione, r.polo);
        disegna_stella(superficie, g.raggio, stella.x, stella.y);
    }
    if (!r.traccia && !r.didascalia) return superficie.immagine();
    QImage immagine = superficie.immagine();
    if (r.traccia) scrivi_etichette(immagine, g, r, superficie.tavolozza());
    if (r.didascalia) scrivi_didascalia(immagine, r, superficie.tavolozza());
    return immagine;
}

}  // namespace quorvane

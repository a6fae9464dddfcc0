// SPDX-License-Identifier: MIT
#include "app/calc/immagine.h"

#include "app/salvataggio/png.h"
#include "display/qt/superficie_immagine.h"
#include "display/reticolo.h"
#include "display/twips.h"

namespace quorvane {

QImage disegna_immagine(const Calcolo& calcolo, Visione visione, int larghezza_px, int altezza_px,
                        Tavolozza tavolozza) {
    const double larghezza = larghezza_px * double{twips_per_pixel};
    const double altezza = altezza_px * double{twips_per_pixel};
    const Geometria g{larghezza * 0.5, altezza * 0.5, raggio_reticolo(altezza)};

    SuperficieImmagine superficie(QSize(larghezza_px, altezza_px));
    superficie.imposta_tavolozza(tavolozza);
    disegna_reticolo(superficie, g);
    // With --apparent the star stands at the apparent place, as in the window
    // started with --apparent; the method's place is then only written out.
    const double angolo_orario =
        calcolo.apparente ? calcolo.apparente->luogo.angolo_orario : calcolo.stato.angolo_orario;
    const PosizioneStella stella = posizione_stella(g, angolo_orario, visione, calcolo.stato.polo);
    disegna_stella(superficie, g.raggio, stella.x, stella.y);
    return superficie.immagine();
}

std::optional<std::string> salva_png(const QImage& immagine, const std::string& file) {
    const auto motivo = scrivi_png(immagine, file);
    if (!motivo) return std::nullopt;
    const std::string dove = file == "-" ? std::string("standard output") : citato(file);
    return "cannot write the picture to " + dove + ": " + *motivo;
}

}  // namespace quorvane

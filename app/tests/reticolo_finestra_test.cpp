// SPDX-License-Identifier: MIT
// The window on an etched pattern: the star and its companions where the
// form's own computed places put them, within a pixel, in every view, for
// both poles and at two screen sizes; the reading under the reticle and in
// the picture's description; the key that cycles the patterns, and the plain
// reticle as it always was.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/lettura_reticolo.h"
#include "app/tests/lettura_disegno.h"
#include "astro/angoli.h"
#include "astro/luogo_apparente.h"
#include "astro/luogo_osservato.h"
#include "astro/scale_tempo.h"
#include "astro/stella_del_polo.h"
#include "astro/stelle_reticolo.h"
#include "display/twips.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

// The centres of the companions' white disks, in the order drawn.
std::vector<Punto> centri_compagne(const SuperficieRegistrata& r, double raggio) {
    const std::size_t per_disco = 2 * (2 * static_cast<std::size_t>(std::floor(raggio / 120)) + 1);
    std::vector<Punto> c;
    Punto somma;
    std::size_t n = 0;
    for (const Chiamata& k : r.chiamate()) {
        if (k.tipo != Chiamata::Tipo::linea || k.colore != colore_palette(15)) continue;
        somma.x += (double{k.x1} + k.x2) / 2;
        somma.y += (double{k.y1} + k.y2) / 2;
        if (++n == per_disco) {
            c.push_back({somma.x / n, somma.y / n});
            somma = {};
            n = 0;
        }
    }
    return c;
}

// Where a place stands, written out from the scope's views: upright, the upper
// transit above the centre and the star moving left as the hour angle grows;
// mirrored left to right; reversed, turned half round; the south mirrored.
Punto atteso(const StatoForm& s, Reticolo r, Visione v, double distanza, double angolo_orario) {
    const double raggio = 0.9 * s.geometria.raggio * distanza * 60 / fondo_scala_primi(r, s.polo);
    double dx = -raggio * std::sin(angolo_orario * radianti_per_grado);
    double dy = -raggio * std::cos(angolo_orario * radianti_per_grado);
    if (s.polo == Polo::sud) dx = -dx;
    if (v != Visione::Radrizzata) dx = -dx;
    if (v == Visione::Rovesciata) dy = -dy;
    return {s.geometria.centro_x + dx, s.geometria.centro_y + dy};
}

TEST(ReticoloFinestra, StarsStandAtTheFormsOwnPlacesWithinAPixel) {
    struct Schermo {
        int larghezza, altezza;
    };
    for (const Schermo schermo : {Schermo{1024, 768}, Schermo{3840, 2160}}) {
        for (Reticolo r : {Reticolo::orologio, Reticolo::cerchi, Reticolo::stelle}) {
            for (Polo polo : {Polo::nord, Polo::sud}) {
                for (Visione v : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata}) {
                    for (bool apparente : {false, true}) {
                        SCOPED_TRACE(::testing::Message()
                                     << schermo.larghezza << "x" << schermo.altezza << " " << nome_reticolo(r)
                                     << (polo == Polo::sud ? " south" : " north") << " view " << static_cast<int>(v)
                                     << (apparente ? " apparent" : " mean"));
                        prova::FormDiProva p({"21.30.00", "15/07/2025"});
                        p.vista.ridimensiona(schermo.larghezza * twips_per_pixel, schermo.altezza * twips_per_pixel);
                        ImpostazioniAvvio a;
                        a.longitudine = "12.5";
                        a.polo = polo;
                        a.visione = v;
                        a.reticolo = r;
                        a.luogo_apparente = apparente;
                        p.form.imposta_avvio(a);
                        p.avvia();
                        const StatoForm& s = p.form.stato();
                        const auto stella = centro_stella(p.vista.registrazione());
                        ASSERT_TRUE(stella);
                        const Punto qui = atteso(s, r, v, s.stella.distanza_polare, s.stella.angolo_orario);
                        EXPECT_NEAR(stella->x, qui.x, twips_per_pixel);
                        EXPECT_NEAR(stella->y, qui.y, twips_per_pixel);

                        std::vector<PostoCompagna> compagne;
                        if (con_compagne(r, polo))
                            compagne =
                                posti_compagne(polo, *scale_tempo(s.istante, s.luogo), 12.5, s.stella.angolo_orario);
                        const auto bianchi = centri_compagne(p.vista.registrazione(), s.geometria.raggio);
                        ASSERT_EQ(bianchi.size(), compagne.size());
                        for (std::size_t i = 0; i < compagne.size(); ++i) {
                            const Punto c = atteso(s, r, v, compagne[i].distanza, compagne[i].angolo_orario);
                            EXPECT_NEAR(bianchi[i].x, c.x, twips_per_pixel) << compagne[i].nome;
                            EXPECT_NEAR(bianchi[i].y, c.y, twips_per_pixel) << compagne[i].nome;
                        }
                        const std::string lettura = testo_lettura_reticolo(
                            r, polo, v, {s.stella.distanza_polare, s.stella.angolo_orario}, compagne);
                        EXPECT_EQ(p.vista.didascalia(Etichetta::quadrante), lettura);
                        EXPECT_EQ(p.vista.descrizione(), lettura);
                    }
                }
            }
        }
    }
}

// With an observer the star stands at its observed place: the refracted
// image's distance from the true pole, not the apparent place's.
TEST(ReticoloFinestra, WithAnObserverTheStarIsAtTheObservedDistance) {
    prova::FormDiProva p({"21.30.00", "15/07/2025"});
    ImpostazioniAvvio a;
    a.longitudine = "12.5";
    a.reticolo = Reticolo::cerchi;
    a.luogo_apparente = true;
    a.osservatore = Osservatore{20, {}};
    p.form.imposta_avvio(a);
    p.avvia();
    const StatoForm& s = p.form.stato();
    const LuogoApparente apparente =
        luogo_apparente(stella_del_polo(Polo::nord), *scale_tempo(s.istante, s.luogo), 12.5);
    const LuogoOsservato osservato = luogo_osservato(apparente, *scale_tempo(s.istante, s.luogo), 12.5, 20, {});
    const auto stella = centro_stella(p.vista.registrazione());
    ASSERT_TRUE(stella);
    const double scala =
        0.9 * s.geometria.raggio * 60 / fondo_scala_primi(Reticolo::cerchi, Polo::nord);  // twips a degree
    const double raggio = std::hypot(stella->x - s.geometria.centro_x, stella->y - s.geometria.centro_y);
    EXPECT_NEAR(raggio, osservato.distanza_polare * scala, twips_per_pixel);
    // Refraction at a latitude of 20 degrees moves it by more than a pixel.
    EXPECT_GT(std::abs(osservato.distanza_polare - apparente.distanza_polare) * scala, 2 * twips_per_pixel);
}

TEST(ReticoloFinestra, TheKeyCyclesThePatternsAndThePlainOneIsAsBefore) {
    prova::FormDiProva semplice({"21.30.00", "15/07/2025"});
    semplice.avvia();
    prova::FormDiProva p({"21.30.00", "15/07/2025"});
    p.avvia();
    const Reticolo ordine[] = {Reticolo::orologio, Reticolo::cerchi, Reticolo::stelle, Reticolo::semplice};
    for (Reticolo atteso : ordine) {
        p.form.reticolo_seguente();
        EXPECT_EQ(p.form.reticolo(), atteso);
        EXPECT_EQ(p.form.luogo_mostrato().reticolo, atteso);  // what Ctrl+S keeps
    }
    // Back on the plain reticle: the same drawing as a window that never left it, and no reading.
    EXPECT_EQ(p.vista.registrazione(), semplice.vista.registrazione());
    EXPECT_EQ(p.vista.didascalia(Etichetta::quadrante), "");
    EXPECT_EQ(p.vista.descrizione(), semplice.vista.descrizione());
}

}  // namespace
}  // namespace quorvane

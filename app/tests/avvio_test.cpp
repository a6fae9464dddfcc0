// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "app/tests/lettura_disegno.h"
#include "astro/angoli.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

using Testi6 = std::array<std::string, 6>;

TEST(Avvio, PutsTheClockInTheFieldsAndDrawsTheUprightViewWhole) {
    prova::FormDiProva prova({"9.05.03", "15/06/2000"});
    prova.avvia();
    const prova::VistaMemoria& vista = prova.vista;
    const StatoForm& s = prova.form.stato();

    EXPECT_EQ(campi_data_ora(vista), (Testi6{" 2000", " 6", " 15", " 9", " 5", " 3"}));
    EXPECT_EQ(vista.testo(Campo::longitudine), "0");
    EXPECT_EQ(vista.testo(Campo::fuso), "0");
    EXPECT_EQ(vista.opzione(), Visione::Radrizzata);
    EXPECT_EQ(vista.didascalia(Etichetta::base_oraria), "Ora Solare");
    EXPECT_EQ(s.luogo.correzione_legale(), 0);
    EXPECT_EQ(vista.uscite(), 0);

    EXPECT_EQ(s.geometria.centro_x, 7680);
    EXPECT_EQ(s.geometria.centro_y, 5760);
    EXPECT_DOUBLE_EQ(s.geometria.raggio, 5702.4);

    // The clear of the final cycle removed the drawings of the field checks:
    // what is left is one reticle and one star.
    const SuperficieRegistrata& disegno = vista.registrazione();
    ASSERT_FALSE(disegno.chiamate().empty());
    EXPECT_EQ(disegno.chiamate().front().tipo, Chiamata::Tipo::cancella);
    EXPECT_EQ(disegno.cerchi(), 3u);
    EXPECT_EQ(disegno.linee(), 5848u + 458u);
    EXPECT_EQ(disegno.linee(colore_palette(14)), 458u);

    for (const std::string& lettura : letture(vista)) EXPECT_FALSE(lettura.empty());

    // The star stands where the hour angle of this instant puts it in the upright view.
    const std::optional<Punto> stella = centro_stella(disegno);
    ASSERT_TRUE(stella);
    const double h = s.stella.angolo_orario * radianti_per_grado;
    EXPECT_NEAR(stella->x, s.geometria.centro_x - 0.85 * s.geometria.raggio * std::sin(h), 0.01);
    EXPECT_NEAR(stella->y, s.geometria.centro_y - 0.85 * s.geometria.raggio * std::cos(h), 0.01);
}

TEST(Avvio, StopsEveryAutoRun) {
    prova::FormDiProva prova;
    for (int n = 1; n <= 6; ++n) prova.vista.avvia_timer(n);
    prova.avvia();
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(prova.vista.timer_attivo(n)) << "Timer" << n;
}

}  // namespace
}  // namespace quorvane

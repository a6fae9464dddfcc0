// SPDX-License-Identifier: MIT
// Live mode on a zone's clock (--tz Europe/Rome) across the end of legal time:
// at each wake-up the fields, the zone and the time base are the zone's
// reading of that instant, so the instant shown moves on by one second each
// time while the clock goes from 02:59:59 legal time back to 02:00:00 solar.

#include <gtest/gtest.h>

#include <QDateTime>
#include <string>

#include "app/form1.h"
#include "app/zona_oraria/orologio_zona.h"
#include "astro/testo_campo.h"
#include "testing/vista_memoria.h"

namespace quorvane {
namespace {

TEST(TempoRealeZona, CrossesTheEndOfLegalTimeAtItsInstant) {
    // 2025-10-26 00:59:50 UT: 02:59:50 legal time in Rome; at 01:00:00 UT the clock goes back to 02:00:00.
    const std::int64_t inizio = QDateTime(QDate(2025, 10, 26), QTime(0, 59, 50), QTimeZone::utc()).toSecsSinceEpoch();
    std::int64_t adesso = inizio;
    OrologioZona orologio(std::get<ZonaOraria>(ZonaOraria::apri("Europe/Rome")), [&adesso] { return adesso; });
    prova::VistaMemoria vista;
    Form1 form(vista, orologio);
    vista.collega(form);
    ImpostazioniAvvio avvio;
    avvio.longitudine = "12.5";
    avvio.fuso_orologio = &orologio;
    avvio.tempo_reale = true;
    form.imposta_avvio(avvio);
    form.Form_Load();

    for (int passati = 0; passati <= 20; ++passati) {
        adesso = inizio + passati;
        if (passati > 0) vista.suona_sveglia();
        SCOPED_TRACE(passati);
        ASSERT_TRUE(form.in_tempo_reale());
        const bool legale = passati < 10;
        const int minuti = legale ? 59 : 0, secondi = (50 + passati) % 60, ore = 2;
        EXPECT_EQ(vista.testo(Campo::ore), testo_campo(ore));
        EXPECT_EQ(vista.testo(Campo::minuti), testo_campo(minuti));
        EXPECT_EQ(vista.testo(Campo::secondi), testo_campo(secondi));
        EXPECT_EQ(vista.testo(Campo::fuso), "1");
        EXPECT_EQ(vista.didascalia(Etichetta::base_oraria), legale ? "Ora Legale" : "Ora Solare");
        // The instant shown, in Universal Time, is the clock's.
        const StatoForm& s = form.stato();
        const double ut_ore =
            s.istante.ore + s.istante.minuti / 60 + s.istante.secondi / 3600 - 1 + s.luogo.correzione_legale();
        EXPECT_NEAR(ut_ore * 3600, 3590 + passati, 1e-6);
    }
}

}  // namespace
}  // namespace quorvane

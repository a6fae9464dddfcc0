// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/lettura_orologio.h"
#include "app/tests/lettura_disegno.h"
#include "astro/testo_campo.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

using Testi6 = std::array<std::string, 6>;

// One clock reading with two expectations: the numbers parsed from the texts, and the field texts
// after the checks. They can differ: empty texts parse to month 0 and day 0, but the fields show
// "1".
struct Caso {
    const char* source;
    const char* ora;
    const char* data;
    double anno, mese, giorno, ore, minuti, secondi;
    Testi6 campi;  // as the fields show them once their checks have run
};

// Each row is tested at two levels, the parser alone and then the form fed by the same clock. The
// year shows how length decides: "15/06/99" has 8 characters, so its last two digits give 2000 +
// 99 = 2099, while "01/02/2024 " has 11, so only the "20" after the second separator is read,
// giving 2020.
TEST(LeggiOrologio, CharactersAtFixedPlaces) {
    // clang-format off
    const Caso casi[] = {
        {"one-digit hour", "9.05.03", "15/06/2000", 2000, 6, 15, 9, 5, 3,
         {" 2000", " 6", " 15", " 9", " 5", " 3"}},
        {"two-digit hour", "23.59.07", "31/12/1999", 1999, 12, 31, 23, 59, 7,
         {" 1999", " 12", " 31", " 23", " 59", " 7"}},
        {"eight-character date: 2000 + two digits", "12.00.00", "15/06/99", 2099, 6, 15, 12, 0, 0,
         {" 2099", " 6", " 15", " 12", " 0", " 0"}},
        {"any length but 10 reads two digits", "0.00.00", "01/02/2024 ", 2020, 2, 1, 0, 0, 0,
         {" 2020", " 2", " 1", " 0", " 0", " 0"}},
        {"separators are not examined", "8.30.15", "07-08.1969", 1969, 8, 7, 8, 30, 15,
         {" 1969", " 8", " 7", " 8", " 30", " 15"}},
        {"minutes and seconds are the two characters after each stop", "9.5.3", "15/06/2000",
         2000, 6, 15, 9, 5, 0, {" 2000", " 6", " 15", " 9", " 5", " 0"}},
        {"no full stop: the whole text gives the hours", "21:45:30", "15/06/2000", 2000, 6, 15, 21,
         0, 0, {" 2000", " 6", " 15", " 21", " 0", " 0"}},
        {"empty texts: every piece past the end gives 0", "", "", 2000, 0, 0, 0, 0, 0,
         {" 2000", "1", "1", " 0", " 0", " 0"}},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // A new form for every row, so no field text is left over from the row before. It is not
        // started: leggi_orologio is called directly.
        prova::FormDiProva prova({c.ora, c.data});
        prova.form.leggi_orologio();
        const StatoForm& s = prova.form.stato();
        // The state keeps the clock's texts exactly as received, even when they are empty or oddly
        // separated.
        EXPECT_EQ(s.lettura.ora, c.ora);
        EXPECT_EQ(s.lettura.data, c.data);
        EXPECT_EQ(interpreta_orologio({c.ora, c.data}).anno, c.anno);
        const IstanteOrologio letto = interpreta_orologio({c.ora, c.data});
        EXPECT_EQ(letto.mese, c.mese);
        EXPECT_EQ(letto.giorno, c.giorno);
        EXPECT_EQ(letto.ore, c.ore);
        EXPECT_EQ(letto.minuti, c.minuti);
        EXPECT_EQ(letto.secondi, c.secondi);
        // Compared as text, so the leading space counts: " 6" is the number as written to the
        // field, while the "1" of the empty row has no space.
        EXPECT_EQ(campi_data_ora(prova.vista), c.campi);
        // The state holds what the fields show, after their checks.
        EXPECT_EQ(s.istante.mese, valore_campo(c.campi[1]));
        // With empty texts the parser gives day 0 but the state must hold 1, the value left by the
        // field's check.
        EXPECT_EQ(s.istante.giorno, valore_campo(c.campi[2]));
    }
}

// Reading the clock must write the fields in the way that sets off their checks, not merely store
// the new instant.
TEST(LeggiOrologio, EveryWriteGoesThroughTheCheck) {
    prova::FormDiProva prova({"9.05.03", "15/06/2000"});
    prova.avvia();
    // The clock moves to an instant that leaves no field as it was.
    prova.orologio.lettura = {"23.59.59", "31/12/2024"};
    // Taken after the start, so that only the changes made by the second reading are counted.
    const int prima = prova.vista.cambi();
    prova.form.leggi_orologio();
    // One change for each date and time field; longitude and time zone are not touched by the
    // clock.
    EXPECT_EQ(prova.vista.cambi() - prima, 6);
    // Every check redraws the bare reticle: the star is gone until the next cycle.
    EXPECT_FALSE(centro_stella(prova.vista.registrazione()));
    EXPECT_TRUE(letture_vuote(prova.vista));
}

}  // namespace
}  // namespace quorvane

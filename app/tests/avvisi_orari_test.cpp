// SPDX-License-Identifier: MIT
// The window's check of time and place, on the form with a fixed clock and a
// zone's rules: each warning in Label33 when its slip is made, none when all
// agree, the clock's state only while the instant is the clock's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/traduzione/traduttore_qm.h"
#include "astro/testo_campo.h"
#include "testing/form_di_prova.h"
#include "testing/regole_roma.h"

namespace quorvane {
namespace {

using prova::RegoleRoma;

// One start-up of the form and the warning it must give. The defaults agree with Rome in summer:
// zone 1 plus legal time makes +2, so a case states only its reading and the slip it makes. The
// cases use designated initialisers, which must follow the order of declaration here, so moving a
// field breaks them. A case must always give atteso: left out it would be null, and the test reads
// its first character.
struct Caso {
    const char* nome;
    LetturaOrologio orologio;
    std::string fuso = "1";
    bool legale = true;
    std::string longitudine = "12.5";
    bool tempo_reale = false;
    bool gps = false;
    bool sincronizzato = true;
    std::optional<double> scarto_gps = std::nullopt;
    bool apparente = false;
    // Seconds since the start of 1970: 1751068800 is 20267 days of 86400 seconds, the 2025-06-28
    // that its case expects in the text.
    std::optional<double> fine_secondi_intercalari = std::nullopt;
    Lingua lingua = Lingua::italiano;
    const char* atteso;  // how the warning begins; empty: no warning
};

// Must stay above casi: objects of one source file are initialised in order, and casi copies this
// reading.
const LetturaOrologio estate{"21.30.00", "15/07/2025"};

// Turns a case into start-up settings. Rome's rules go into regole_orologio, against which the
// check compares; fuso_orologio is not set, so the zone and the time base remain those of the
// case, slips included.
ImpostazioniAvvio avvio_di(const Caso& c) {
    ImpostazioniAvvio a;
    a.fuso = c.fuso;
    a.legale = c.legale;
    a.longitudine = c.longitudine;
    a.regole_orologio = std::make_shared<RegoleRoma>();
    // The flag is copied into the function, which therefore does not depend on the case still
    // existing when it is called.
    a.stato_orologio = [s = c.sincronizzato] { return StatoOrologio{s}; };
    a.tempo_reale = c.tempo_reale;
    a.gps = c.gps;
    a.scarto_gps_secondi = c.scarto_gps;
    a.luogo_apparente = c.apparente;
    a.fine_secondi_intercalari_ut = c.fine_secondi_intercalari;
    return a;
}

// clang-format off
const Caso casi[] = {
    {.nome = "all agree", .orologio = estate, .atteso = ""},
    {.nome = "all agree in solar time", .orologio = {"21.30.00", "15/01/2025"}, .legale = false, .atteso = ""},
    {.nome = "zone 0, the specified start-up", .orologio = estate, .fuso = "0", .legale = false, .longitudine = "0",
     .atteso = "il fuso \u00e8 0, ma l'orologio segna l'ora di Europe/Rome (+2 con l'ora legale): Polaris spostata di "},
    {.nome = "legal time forgotten", .orologio = estate, .legale = false,
     .atteso = "\u00e8 impostata l'ora solare, ma Europe/Rome ha allora l'ora legale"},
    {.nome = "west entered as east", .orologio = estate, .longitudine = "-20", .atteso = "la longitudine -20\u00b0 dista "},
    {.nome = "legal time ends in 5 hours", .orologio = {"21.00.00", "25/10/2025"},
     .atteso = "l'orologio di Europe/Rome passa da +2 (l'ora legale) a +1 (l'ora solare) il "},
    {.nome = "legal time ends in 13 hours", .orologio = {"13.00.00", "25/10/2025"}, .atteso = ""},
    {.nome = "unsynchronised clock, one reading", .orologio = estate, .sincronizzato = false, .atteso = ""},
    {.nome = "unsynchronised clock, live", .orologio = estate, .tempo_reale = true, .sincronizzato = false,
     .atteso = "l'orologio di sistema non \u00e8 sincronizzato"},
    {.nome = "unsynchronised clock, --gps", .orologio = estate, .gps = true, .sincronizzato = false,
     .atteso = "l'orologio di sistema non \u00e8 sincronizzato"},
    {.nome = "GPS 3 s off the clock", .orologio = estate, .gps = true, .scarto_gps = 3,
     .atteso = "l'ora del GPS differisce da quella dell'orologio di sistema di 3"},
    {.nome = "GPS 1.5 s off the clock", .orologio = estate, .gps = true, .scarto_gps = 1.5, .atteso = ""},
    {.nome = "leap seconds known to 2025-06-28", .orologio = estate, .apparente = true,
     .fine_secondi_intercalari = 1751068800, .atteso = "i secondi intercalari sono noti fino al 2025-06-28"},
    {.nome = "leap seconds known past the instant", .orologio = estate, .apparente = true,
     .fine_secondi_intercalari = 1782604800, .atteso = ""},
    {.nome = "English with --lang en", .orologio = estate, .fuso = "0", .legale = false, .longitudine = "0",
     .lingua = Lingua::inglese, .atteso = "the zone is 0, but the clock shows Europe/Rome time"},
};
// clang-format on

TEST(AvvisiFinestra, EachWarningAndItsAbsence) {
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::FormDiProva prova(c.orologio);
        // The language and the settings come before avvia, because the warning read below is the
        // one composed during start-up.
        prova.vista.usa_traduttore(traduttore_di(c.lingua));
        prova.form.imposta_avvio(avvio_di(c));
        prova.avvia();
        const std::string testo = prova.vista.didascalia(Etichetta::avvisi);
        // The empty case needs its own branch: every text begins with the empty string, so the
        // prefix check below would accept any warning at all.
        if (*c.atteso == '\0') {
            EXPECT_EQ(testo, "");
            continue;
        }
        // rfind from position 0 can match only at the very beginning, which makes this a prefix
        // test. The rest of the line may hold computed figures, such as the star's displacement,
        // and is not compared.
        EXPECT_EQ(testo.rfind(c.atteso, 0), 0u) << testo;
        // No line break means a single warning: zone 0 in solar time, for example, must not also
        // be reported as forgotten legal time.
        EXPECT_EQ(testo.find('\n'), std::string::npos) << testo;
    }
}

// The cost comes from the star's distance from the pole as computed for the
// instant shown, and the warning goes once the slip is put right.
TEST(AvvisiFinestra, CostFromTheComputedPlaceAndGoneWhenRight) {
    Caso c{.nome = "", .orologio = estate, .fuso = "0", .legale = false, .longitudine = "0", .atteso = ""};
    prova::FormDiProva prova(c.orologio);
    prova.form.imposta_avvio(avvio_di(c));
    prova.avvia();
    // The expected warning is built by hand: zone 0 without legal time as entered, against zone 1
    // with legal time in Rome in July. The distance is read after avvia, so that it is the one
    // just computed.
    const Avviso atteso{FusoDiverso{{0, false}, {1, true}, "Europe/Rome"}, prova.form.stato().stella.distanza_polare};
    EXPECT_EQ(prova.vista.didascalia(Etichetta::avvisi), atteso.testo(senza_traduzione()));

    // The zone is put right first, since the press that follows recomputes with it; together they
    // make Rome's +2 and no Command34 is needed.
    prova.vista.incolla(Campo::fuso, "1");
    prova.vista.premi("Command1");  // to legal time, and the recompute
    EXPECT_EQ(prova.vista.didascalia(Etichetta::avvisi), "");

    // Legal time is still on, so zone 0 now gives +1 against +2. The warning has to be seen back
    // here, or its absence after Command25 would prove nothing.
    prova.vista.incolla(Campo::fuso, "0");
    prova.vista.premi("Command34");
    EXPECT_NE(prova.vista.didascalia(Etichetta::avvisi), "");
    prova.vista.premi("Command25");  // "imposta": the fields emptied, no instant to check
    EXPECT_EQ(prova.vista.didascalia(Etichetta::avvisi), "");
}

// Several slips, one line each, in the check's order.
TEST(AvvisiFinestra, OneLineAWarning) {
    Caso c{.nome = "", .orologio = estate, .legale = false, .longitudine = "-20", .atteso = ""};
    prova::FormDiProva prova(c.orologio);
    prova.form.imposta_avvio(avvio_di(c));
    prova.avvia();
    const std::string testo = prova.vista.didascalia(Etichetta::avvisi);
    const auto a_capo = testo.find('\n');
    // Stops the test when there is no line break: npos + 1 wraps round to 0, and the last check
    // would then compare with the wrong place.
    ASSERT_NE(a_capo, std::string::npos) << testo;
    EXPECT_EQ(testo.rfind("\u00e8 impostata l'ora solare", 0), 0u) << testo;
    // Searching from the line break and expecting the very next position puts this warning at the
    // start of the second line, after the one on legal time.
    EXPECT_EQ(testo.find("la longitudine -20", a_capo), a_capo + 1) << testo;
}

}  // namespace
}  // namespace quorvane

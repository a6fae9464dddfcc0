// SPDX-License-Identifier: MIT
#pragma once
// The command line of quorvane-calc, parsed and checked. No toolkit here: the
// checks are the bounds that the window's entry fields keep.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/calc/apparente.h"
#include "app/calc/serie.h"
#include "app/gps/luogo_gps.h"
#include "app/lingua.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/opzioni_comuni.h"
#include "display/stella.h"
#include "display/twips.h"

namespace quorvane {

// A local civil date and clock time, as the six date and time fields take them.
struct Data {
    double anno = 0, mese = 0, giorno = 0;
};
struct Ora {
    double ore = 0, minuti = 0, secondi = 0;
};

enum class Formato { testo, json, ndjson, csv };

// --from with --to or --count, and --step.
struct OpzioniSerie {
    IstanteOrologio da;
    std::optional<IstanteOrologio> a;  // the last instant may not pass it
    // An ISO 8601 offset written after --from's or --to's time ("+01:00"):
    // the seconds east of Universal Time that the clock showed, which say
    // which reading of the clock time is meant.
    std::optional<std::int64_t> scarto_da, scarto_a;
    std::optional<std::int64_t> conteggio;  // so many instants
    Durata passo;
};

struct Opzioni {
    // The options shared with the window. Without --zone or --tz the zone
    // comes from the system's time zone's rules; without --longitude it is 0,
    // or with --tz that of the zone's principal city.
    OpzioniComuni comuni;
    bool longitudine_dal_file = false;  // --longitude came from the preferences file
    std::optional<Data> data;           // none: today, from the local clock
    std::optional<Ora> ora;             // none: now, from the local clock
    // --time's ISO 8601 offset ("22:30+02:00", or --date's whole
    // "2025-10-26T02:30:00+01:00"): seconds east of Universal Time.
    std::optional<std::int64_t> scarto;
    Formato formato = Formato::testo;
    bool transiti = false;  // --transits: the next upper and lower transit
    std::optional<OpzioniSerie> serie;
    std::optional<std::string> png;  // file to render the reticle into
    bool silenzioso = false;         // --quiet: no warning lines on standard error
    // With --gps, once the fix is read: the fix and where the run's longitude
    // and latitude came from.
    std::optional<LuogoDelFix> luogo_gps;
    // --pdf: the chart's file, on --paper letter or else A4.
    std::optional<std::string> pdf;
    bool carta_letter = false;
    // --caption: the picture's facts written on it, in this language.
    std::optional<Lingua> didascalia;
    // --size: the picture's size, by default the window's design size.
    int larghezza_px = larghezza_progetto_px, altezza_px = altezza_progetto_px;
};

// Every option of quorvane-calc: its own, then those it shares with the window.
std::vector<DefinizioneOpzione> opzioni_calc();

// The arguments after the program name, byte for byte: the options, or one
// line naming what is wrong with the command line. "--name value" and
// "--name=value" are both accepted; a later option overrides an earlier one;
// with --help or --version the rest is ignored (richiesta_informativa).
std::variant<Opzioni, std::string> analizza_opzioni(const std::vector<std::string_view>& argomenti);

// Whether the run reads what TZ sets: the system's zone rules, or its local
// clock for the date or the time not given with a zone given by hand.
bool legge_fuso_sistema(const Opzioni& opzioni);

// The text of --help.
std::string testo_aiuto();

}  // namespace quorvane

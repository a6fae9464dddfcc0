// SPDX-License-Identifier: MIT
#pragma once
// One instant computed exactly as the window's recompute computes it. No
// toolkit here.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/calc/apparente.h"
#include "app/calc/opzioni.h"
#include "app/calc/origine_fuso.h"
#include "app/lettura_orologio.h"
#include "app/orologio.h"
#include "app/zona_oraria/passo_zona.h"
#include "astro/istante_civile.h"
#include "astro/luogo_polare.h"
#include "display/letture.h"
#include "display/schema_reticolo.h"
#include "display/stella.h"

namespace quorvane {

struct Calcolo {
    IstanteOrologio locale;                      // the local clock instant
    std::array<std::string, 6> testi_data_ora;   // Text1..Text6 as written: testo_campo of each value
    std::string longitudine, fuso;               // Text8 and Text9
    double longitudine_gradi = 0, fuso_ore = 0;  // the same, as numbers
    FonteLongitudine fonte_longitudine = FonteLongitudine::predefinita;
    std::string citta;                    // the zone's principal city, or --city's, that gave the longitude, if one did
    const char* fonte_zona = nullptr;     // where the zone's rules came from; none by hand
    bool latitudine_dalla_citta = false;  // the observer's latitude is --city's
    bool legale = false;
    std::string zona, abbreviazione;         // the time zone that gave fuso and legale, if one did
    double ut_secondi = std::nan("");        // the instant in Universal Time, seconds from 1970
    Visione visione = Visione::Radrizzata;   // the view whose dial is read
    Reticolo reticolo = Reticolo::semplice;  // --reticle: the pattern that the reading is taken on
    // With --reticle (aggiungi_reticolo, after the apparent place): the star on
    // the pattern as the picture draws it, its companions and its reading;
    // none when no star is drawn.
    struct SulReticolo {
        double distanza, angolo_orario;  // degrees
        std::vector<PostoAttornoAlPolo> compagne;
        LetturaSchema lettura;
    };
    std::optional<SulReticolo> sul_reticolo;
    // In a series stepped by whole days on a zone's clock: what the compatible
    // rule did to the day's clock time (skipped, or shown twice).
    Spostamento spostamento = Spostamento::nessuno;

    // What the astronomy computed from: the instant as its fields show it
    // (come_scritto of locale), and the longitude, zone and time base.
    IstanteCivile istante;
    LuogoOrario luogo_orario;

    // The sidereal time and what it was computed from.
    Intermedi intermedi;

    // The mean place and hour angle of the pole's star (stato.polo: Polaris,
    // or sigma Octantis), and its readouts.
    LuogoMedioPolare stato;
    Letture letture;

    // With --transits: the local clock times of the next upper and lower
    // transit after the instant, "Y-MM-DD HH:MM:SS".
    std::optional<std::string> transito_superiore, transito_inferiore;

    // With --apparent: the star's apparent place of date beside the method's,
    // and with --latitude the observed place.
    std::optional<PostoApparente> apparente;

    // The warnings of the check of time and place, in English; none when all agrees.
    std::vector<std::string> avvisi;
    // With --gps: the fix, and the source of the longitude and the latitude.
    std::optional<LuogoDelFix> gps;
};

// The date and time of the clock texts, read as the window's clock reading
// reads them ("9.05.03" and "15/06/2000"; a year of two digits is 20yy).
std::pair<Data, Ora> istante_da_orologio(const LetturaOrologio& lettura);

// The instant as the window computes it, from the six date and time values as
// their fields show them, the longitude, the zone and the solar/legal
// setting, for the star of the pole.
Calcolo calcola(const IstanteOrologio& locale, const Impostazione& impostazione, Visione visione,
                Polo polo = Polo::nord);

// The one instant of the options: what is not given of the date and the time
// is taken from the clock now (the system clock as the window reads it, or the
// zone's clock at the instant adesso_ut, seconds of Universal Time from 1970;
// neither is read when both are given). Or one line naming what is wrong.
std::variant<Calcolo, std::string> calcola_istante(const Opzioni& opzioni, const Orologio& orologio,
                                                   std::int64_t adesso_ut);

}  // namespace quorvane

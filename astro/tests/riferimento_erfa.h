// SPDX-License-Identifier: MIT
#pragma once
// ERFA's own reference routines for the apparent place, as the tests compare
// with them: the time scales of a UT written by hand, and the all-in-one
// transformations eraAtci13, eraEo06a and eraGst06a.

#include <erfa.h>
#include <erfam.h>

#include "astro/delta_t.h"
#include "astro/stella_catalogo.h"

namespace quorvane::prova {

struct UtScritto {
    int anno, mese, giorno, ore, minuti;
    double secondi;
};

struct TempiRiferimento {
    double ut1, ut2, tt1, tt2;
};

// From 1960 on, UTC through ERFA's calendar and leap-second routines (past
// the years the table vouches for they hold its last TAI - UTC, and say so
// with a status of +1), UT1 from it with UT1 - UTC = 0; before 1960, UT plus
// Delta T of Espenak and Meeus.
inline TempiRiferimento tempi_riferimento(const UtScritto& u) {
    TempiRiferimento t{};
    double utc1 = 0, utc2 = 0, tai1 = 0, tai2 = 0;
    if (u.anno >= 1960) {
        eraDtf2d("UTC", u.anno, u.mese, u.giorno, u.ore, u.minuti, u.secondi, &utc1, &utc2);
        eraUtctai(utc1, utc2, &tai1, &tai2);
        eraTaitt(tai1, tai2, &t.tt1, &t.tt2);
        eraUtcut1(utc1, utc2, 0, &t.ut1, &t.ut2);
        return t;
    }
    eraDtf2d("UT", u.anno, u.mese, u.giorno, u.ore, u.minuti, u.secondi, &t.ut1, &t.ut2);
    const double anno = 2000 + ((t.ut1 - ERFA_DJ00) + t.ut2) / ERFA_DJY;
    t.tt1 = t.ut1;
    t.tt2 = t.ut2 + delta_t_espenak_meeus(anno) / ERFA_DAYSEC;
    return t;
}

struct PostoRiferimento {
    double ascensione_retta, declinazione, tempo_siderale, angolo_orario;  // radians
};

// The true place of date (CIRS place less the equation of the origins) and the
// hour angle against Greenwich apparent sidereal time plus the longitude.
inline PostoRiferimento posto_riferimento(const StellaCatalogo& s, const TempiRiferimento& t, double longitudine_rad) {
    double ri = 0, di = 0, eo = 0;
    eraAtci13(s.ascensione_retta, s.declinazione, s.moto_ascensione, s.moto_declinazione, s.parallasse,
              s.velocita_radiale, t.tt1, t.tt2, &ri, &di, &eo);
    PostoRiferimento p{};
    p.ascensione_retta = eraAnp(ri - eo);
    p.declinazione = di;
    p.tempo_siderale = eraAnp(eraGst06a(t.ut1, t.ut2, t.tt1, t.tt2) + longitudine_rad);
    p.angolo_orario = eraAnp(p.tempo_siderale - p.ascensione_retta);
    return p;
}

}  // namespace quorvane::prova

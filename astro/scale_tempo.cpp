// SPDX-License-Identifier: MIT
#include "astro/scale_tempo.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/calendario_giuliano.h"
#include "astro/delta_t.h"

namespace quorvane {

namespace {

// UTC, and ERFA's leap-second table with it, begins on 1960 January 1.
constexpr int primo_anno_utc = 1960;

// TT of a UT read as UTC, from 1960 on: TT = UTC + (TAI - UTC) + 32.184 s.
// The clock never shows the 61st second of a leap-second day, so TAI - UTC of
// the calendar date and time is the whole story; before 1972 eraDat adds the
// drift of that date's rate. Past the years the table vouches for, eraDat
// gives its last value with the status +1 ("dubious year"): no leap second
// is known there until one is announced, so that value holds, and TT - UTC
// runs on without a jump where the table ends.
bool tt_da_utc(ScaleTempo& t) {
    int anno = 0, mese = 0, giorno = 0;
    double frazione = 0, tai_utc = 0;
    if (eraJd2cal(t.ut1_1, t.ut1_2, &anno, &mese, &giorno, &frazione) != 0) return false;
    if (anno < primo_anno_utc) return false;
    const int stato = eraDat(anno, mese, giorno, frazione, &tai_utc);
    if (stato < 0) return false;
    t.anno_dubbio = stato > 0;
    t.tt_1 = t.ut1_1;
    t.tt_2 = t.ut1_2 + (tai_utc + ERFA_TTMTAI) / ERFA_DAYSEC;
    return true;
}

}  // namespace

bool anno_apparente_ammesso(double anno) {
    // A fraction of a year past 2200 is still the year 2200.
    return anno >= primo_anno_apparente && anno < ultimo_anno_apparente + 1;
}

double anno_del_giorno(double anno, double mese, double giorno) {
    const double jd0 = jd_data_civile(anno, mese, giorno);
    int a = 0, m = 0, g = 0;
    double frazione = 0;
    if (!std::isfinite(jd0) || eraJd2cal(jd0, 0, &a, &m, &g, &frazione) != 0) return std::nan("");
    return a;
}

bool data_apparente_ammessa(double anno, double mese, double giorno) {
    return anno_apparente_ammesso(anno_del_giorno(anno, mese, giorno));
}

std::optional<ScaleTempo> scale_tempo(const IstanteCivile& s, const LuogoOrario& luogo) {
    if (!data_apparente_ammessa(s.anno, s.mese, s.giorno)) return std::nullopt;

    // The day count of the method's own calendar conversion.
    const double jd0 = jd_data_civile(s.anno, s.mese, s.giorno);
    const double ore_ut =
        s.ore + s.minuti / 60 + s.secondi / 3600 - luogo.fuso_orario + correzione_legale_per(luogo.legale);

    ScaleTempo t{};
    t.ut1_1 = jd0;
    t.ut1_2 = ore_ut / 24;

    if (tt_da_utc(t)) {
        t.da_secondi_intercalari = true;
        t.delta_t = ((t.tt_1 - t.ut1_1) + (t.tt_2 - t.ut1_2)) * ERFA_DAYSEC;
    } else {
        // Before 1960 the clock keeps mean solar time: UT stands for UT1 and
        // Delta T carries it to TT.
        const double anno_decimale = 2000 + ((t.ut1_1 - ERFA_DJ00) + t.ut1_2) / ERFA_DJY;
        t.da_secondi_intercalari = false;
        t.anno_dubbio = false;
        t.delta_t = delta_t_espenak_meeus(anno_decimale);
        t.tt_1 = t.ut1_1;
        t.tt_2 = t.ut1_2 + t.delta_t / ERFA_DAYSEC;
    }
    return t;
}

}  // namespace quorvane

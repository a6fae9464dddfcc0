// SPDX-License-Identifier: MIT
#include "app/controllo_orario/avvisi_orari.h"

#include <erfam.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "app/zona_oraria/citta_zona.h"
#include "astro/angoli.h"
#include "astro/istante_civile.h"
#include "astro/tempo_siderale.h"

namespace quorvane {
namespace {

// The code here puts a price on a doubtful time setting and words the warning about it. An Avviso
// carries one fact in the variant fatto: Costo turns it into arcminutes on the reticle, Testo into
// a sentence in English or Italian, and most sentences ask for the cost in turn. Costs in time
// pass from seconds to degrees of hour angle and then, scaled by the star's polar distance, to
// arcminutes. A new kind of fact needs an overload in both visitors, or std::visit does not
// compile.
constexpr double secondi_giorno = 86400;

// Below this a slip's cost reads as the star on its place.
constexpr double costo_trascurabile = 0.1;

// A number's decimal point in the language shown: the model "%1,%2" of its
// whole part and its fraction (Italian's comma, English's point).
std::string nella_lingua(std::string t, const Traduttore& tr) {
    const std::size_t punto = t.find('.');
    if (punto == std::string::npos) return t;
    return componi(tr, QUORVANE_TESTO("Quorvane", "%1,%2"), {t.substr(0, punto), t.substr(punto + 1)});
}

// A number with so many decimals. Written by hand rather than by printf,
// whose decimal point follows the locale.
std::string numero(double valore, int decimali, const Traduttore& tr) {
    char testo[48];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, decimali).ptr;
    std::string t(testo, fine);
    if (t == "-0" || t.find_first_not_of("-0.") == std::string::npos) t.erase(0, t.front() == '-' ? 1 : 0);
    return nella_lingua(t, tr);
}

// The shortest text of a value such as a zone or a longitude ("5.5", "-74").
std::string breve(double valore, const Traduttore& tr) {
    char testo[48];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore).ptr;
    std::string t(testo, fine);
    if (t == "-0") t = "0";
    return nella_lingua(t, tr);
}

// An offset from Universal Time with its sign: "+2", "-3.5", "0".
std::string con_segno(double ore, const Traduttore& tr) {
    std::string t = breve(ore, tr);
    if (ore > 0) t.insert(t.begin(), '+');
    return t;
}

// A cost to a tenth of an arcminute; below one arcminute to a hundredth, so
// that a small one does not read 0.
std::string costo(double arcmin, const Traduttore& tr) { return numero(arcmin, arcmin < 0.995 ? 2 : 1, tr) + "\u2032"; }

// "2025-10-26 01:00:00" of seconds from 1970 (Universal Time, or a clock's).
std::string data_ora(double secondi_1970) {
    const auto secondi = static_cast<std::time_t>(std::floor(secondi_1970));
    std::tm t{};
    if (!gmtime_r(&secondi, &t)) return "?";
    char testo[64];
    std::strftime(testo, sizeof testo, "%Y-%m-%d %H:%M:%S", &t);
    return testo;
}
std::string giorno_ut(double ut_secondi) { return data_ora(ut_secondi).substr(0, 10); }

// The clock's reading of an instant with its offset, as ISO 8601 writes it:
// "2025-10-26 02:00:00+01:00".
std::string sull_orologio(double ut_secondi, const FusoOrario& f) {
    const double ore = anticipo_ore(f);
    const long minuti = std::lround(std::fabs(ore) * 60);
    char scarto[48];  // room for any long, which the compiler cannot rule out
    std::snprintf(scarto, sizeof scarto, "%c%02ld:%02ld", ore < 0 ? '-' : '+', minuti / 60, minuti % 60);
    return data_ora(ut_secondi + ore * 3600) + scarto;
}

std::string base_oraria(bool legale, const Traduttore& tr) {
    return tr.testo(legale ? QUORVANE_TESTO("Quorvane", "l'ora legale") : QUORVANE_TESTO("Quorvane", "l'ora solare"));
}

// The clock's offset, and whether legal time is in force then.
std::string orologio(const FusoOrario& f, const Traduttore& tr) {
    const std::string totale = con_segno(anticipo_ore(f), tr);
    if (!f.legale) return totale;
    return componi(tr, QUORVANE_TESTO("Quorvane", "%1 con l'ora legale"), {totale});
}

// The turn of the hour angle that each slip gives, degrees.
struct Gradi {
    const Avviso& a;
    std::optional<double> operator()(const FusoDiverso& f) const { return di_fusi(f.inserito, f.orologio); }
    std::optional<double> operator()(const LegaleDiscorde& f) const { return di_fusi(f.inserito, f.orologio); }
    // With the sign reversed the hour angle is off by twice the longitude.
    std::optional<double> operator()(const LongitudineLontana& f) const {
        return 2 * f.longitudine * a.angolo_per_longitudine;
    }
    // An observer at the zone's city: the hour angle off by the longitudes' difference.
    std::optional<double> operator()(const LontanaDallaCitta& f) const {
        return ridotto_180(f.longitudine - f.longitudine_citta) * a.angolo_per_longitudine;
    }
    std::optional<double> operator()(const CambioLegale& f) const { return di_fusi(f.prima, f.dopo); }
    std::optional<double> operator()(const OrizzonteBasso& f) const { return f.gradi; }
    std::optional<double> operator()(const OrologioNonSincronizzato&) const { return gradi_di_secondi(60); }
    std::optional<double> operator()(const GpsDiscorde& f) const { return gradi_di_secondi(f.secondi); }
    // A leap second moves Terrestrial Time, not the clock's Universal Time: the
    // hour angle stays, and precession and nutation move by some 10^-6".
    std::optional<double> operator()(const SecondiIntercalariIgnoti&) const { return std::nullopt; }

    static double di_fusi(const FusoOrario& x, const FusoOrario& y) {
        return gradi_di_secondi((anticipo_ore(x) - anticipo_ore(y)) * 3600);
    }
};

// The hours of a slip of the clock's offset.
double ore_di(const FusoOrario& x, const FusoOrario& y) { return anticipo_ore(x) - anticipo_ore(y); }

// Each text is one model of the window's translation (app/testi.h), its
// values filled in: a third language is one more translation file.
struct Testo {
    const Avviso& a;
    const Traduttore& t;

    std::string fuori() const {
        return componi(t, QUORVANE_TESTO("Quorvane", "%1 spostata di %2"), {a.stella, costo(a.costo_arcmin(), t)});
    }
    // A slip of so many hours of the clock: a slip of a whole turn or more
    // that brings the star back within a tenth of an arcminute says so.
    std::string fuori_di_ore(double ore) const {
        const auto g = a.gradi();
        if (!(g && std::fabs(*g) >= 180 && a.costo_arcmin() < costo_trascurabile)) return fuori();
        return componi(t, QUORVANE_TESTO("Quorvane", "%1 h di scarto: la stella cade entro %2 dal suo posto"),
                       {breve(std::fabs(ore), t), numero(costo_trascurabile, 1, t) + "\u2032"});
    }

    std::string operator()(const FusoDiverso& f) const {
        std::string inserito = breve(f.inserito.ore, t);
        if (f.inserito.legale)
            inserito = componi(t, QUORVANE_TESTO("Quorvane", "%1 con l'ora legale (%2)"),
                               {inserito, con_segno(anticipo_ore(f.inserito), t)});
        return componi(t, QUORVANE_TESTO("Quorvane", "il fuso \u00e8 %1, ma l'orologio segna l'ora di %2 (%3): %4"),
                       {inserito, f.zona, orologio(f.orologio, t), fuori_di_ore(ore_di(f.inserito, f.orologio))});
    }
    std::string operator()(const LegaleDiscorde& f) const {
        return componi(t, QUORVANE_TESTO("Quorvane", "\u00e8 impostata %1, ma %2 ha allora %3 (%4): %5"),
                       {base_oraria(f.inserito.legale, t), f.zona, base_oraria(f.orologio.legale, t),
                        con_segno(anticipo_ore(f.orologio), t), fuori()});
    }
    std::string operator()(const LongitudineLontana& f) const {
        const double meridiano = f.fuso * 15;
        return componi(
            t,
            QUORVANE_TESTO("Quorvane",
                           "la longitudine %1\u00b0 dista %2\u00b0 dal meridiano del fuso %3 (%4\u00b0): un "
                           "segno \u00e8 sbagliato? L'est \u00e8 positivo; se lo \u00e8 quello della "
                           "longitudine, %5 \u00e8 spostata di %6"),
            {breve(f.longitudine, t), breve(std::round(std::fabs(ridotto_180(f.longitudine - meridiano))), t),
             breve(f.fuso, t), breve(meridiano, t), a.stella, costo(a.costo_arcmin(), t)});
    }
    std::string operator()(const LontanaDallaCitta& f) const {
        const double d = ridotto_180(f.longitudine - f.longitudine_citta);
        const char* modello =
            d > 0 ? QUORVANE_TESTO("Quorvane",
                                   "la longitudine %1\u00b0 dista %2\u00b0 a est da %3 (%4\u00b0), pi\u00f9 di ogni "
                                   "citt\u00e0 con l'ora di %5 (%6\u00b0): l'est \u00e8 positivo; per un osservatore a "
                                   "%3, %7")
                  : QUORVANE_TESTO("Quorvane",
                                   "la longitudine %1\u00b0 dista %2\u00b0 a ovest da %3 (%4\u00b0), pi\u00f9 di ogni "
                                   "citt\u00e0 con l'ora di %5 (%6\u00b0): l'est \u00e8 positivo; per un osservatore a "
                                   "%3, %7");
        return componi(
            t, modello,
            {breve(f.longitudine, t), numero(std::fabs(d), 1, t), f.citta,
             nella_lingua(testo_longitudine(f.longitudine_citta), t), f.zona, numero(f.portata, 1, t), fuori()});
    }
    std::string operator()(const OrizzonteBasso& f) const {
        return componi(
            t,
            QUORVANE_TESTO("Quorvane",
                           "%1 sta a %2\u00b0 sull'orizzonte: la rifrazione di ERFA, che non cresce sotto "
                           "%3\u00b0, la alza di %4\u2032, l'aria secondo la formula di Saemundsson di "
                           "%5\u2032; a latitudine %6\u00b0 ne resta %7"),
            {a.stella, numero(f.altezza, 1, t), numero(limite_modello_rifrazione, 1, t),
             numero(f.rifrazione_modello, 1, t), numero(f.rifrazione_bassa, 1, t), breve(f.latitudine, t), fuori()});
    }
    std::string operator()(const CambioLegale& f) const {
        const auto lato = [&](const FusoOrario& x) {
            return con_segno(anticipo_ore(x), t) + " (" + base_oraria(x.legale, t) + ")";
        };
        const std::string esito = fuori_di_ore(ore_di(f.dopo, f.prima));
        const std::string quando = sull_orologio(f.ut_secondi, f.dopo), ut = data_ora(f.ut_secondi);
        if (f.ambito == AmbitoCambio::serie)
            return componi(t,
                           QUORVANE_TESTO("Quorvane",
                                          "l'orologio di %1 passa da %2 a %3 il %4 (%5 UT), entro la serie: "
                                          "un'impostazione mantenuta oltre lascia %6"),
                           {f.zona, lato(f.prima), lato(f.dopo), quando, ut, esito});
        return componi(t,
                       QUORVANE_TESTO("Quorvane",
                                      "l'orologio di %1 passa da %2 a %3 il %4 (%5 UT), entro le prossime %6 ore: "
                                      "un'impostazione mantenuta oltre lascia %7"),
                       {f.zona, lato(f.prima), lato(f.dopo), quando, ut, breve(ore_avviso_cambio, t), esito});
    }
    std::string operator()(const OrologioNonSincronizzato&) const {
        return componi(t,
                       QUORVANE_TESTO("Quorvane",
                                      "l'orologio di sistema non \u00e8 sincronizzato: ogni minuto di errore sposta %1 "
                                      "di %2"),
                       {a.stella, costo(a.costo_arcmin(), t)});
    }
    std::string operator()(const GpsDiscorde& f) const {
        std::string s = numero(f.secondi, 1, t) + " s";
        if (std::fabs(f.secondi) >= secondi_giorno)
            s = componi(t, QUORVANE_TESTO("Quorvane", "%1 (%2 giorni)"), {s, numero(f.secondi / secondi_giorno, 1, t)});
        return componi(
            t, QUORVANE_TESTO("Quorvane", "l'ora del GPS differisce da quella dell'orologio di sistema di %1: %2"),
            {s, fuori()});
    }
    std::string operator()(const SecondiIntercalariIgnoti& f) const {
        const std::string noti =
            f.fine_ut_secondi
                ? componi(t,
                          QUORVANE_TESTO("Quorvane",
                                         "i secondi intercalari sono noti fino al %1 (leap-seconds.list di tzdata)"),
                          {giorno_ut(*f.fine_ut_secondi)})
                : t.testo(QUORVANE_TESTO(
                      "Quorvane",
                      "i secondi intercalari non sono noti per un anno cos\u00ec avanzato (tabella di ERFA)"));
        return componi(
            t,
            QUORVANE_TESTO("Quorvane",
                           "%1: TAI - UTC \u00e8 preso pari a %2 s, l'ultimo valore noto (TT = UTC + %7 s), e UT1 "
                           "pari a UTC; "
                           "un secondo intercalare annunciato dopo sposterebbe TT di 1 s, e %3 di meno di "
                           "%4, e UT1 che si scosti di %5 s da UTC sposta %3 di %6"),
            {noti, breve(f.tai_utc, t), a.stella, numero(0.01, 2, t) + "\u2032", breve(deriva_ut1_secondi, t),
             costo(arcmin_sul_reticolo(a.distanza_polare, gradi_di_secondi(deriva_ut1_secondi)), t),
             breve(f.tai_utc + ERFA_TTMTAI, t)});
    }
};

}  // namespace

// Costs and sentences both take the total offset from here, so the number shown and the arcminutes
// charged for it rest on the same rule.
double anticipo_ore(const FusoOrario& fuso) { return anticipo_orologio_ore(fuso.ore, fuso.legale); }

// The angle brought into -180..180 degrees.
double ridotto_180(double gradi) { return gradi - 360 * std::floor((gradi + 180) / 360); }

double gradi_di_secondi(double secondi) { return secondi / secondi_giorno * velocita_siderale; }

double arcmin_sul_reticolo(double distanza_polare, double gradi) {
    return 2 * distanza_polare * 60 * std::sin(std::fabs(ridotto_180(gradi)) / 2 * radianti_per_grado);
}

std::optional<double> Avviso::gradi() const { return std::visit(Gradi{*this}, fatto); }

double Avviso::costo_arcmin() const {
    const auto g = gradi();
    return g ? arcmin_sul_reticolo(distanza_polare, *g) : 0;
}

std::string Avviso::testo(const Traduttore& traduttore) const { return std::visit(Testo{*this, traduttore}, fatto); }

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#include "app/controllo_orario/avvisi_orari.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "app/zona_oraria/citta_zona.h"
#include "astro/angoli.h"
#include "astro/osservazione.h"
#include "astro/tempo_siderale.h"

namespace quorvane {
namespace {

constexpr double secondi_giorno = 86400;

// Below this a slip's cost reads as the star on its place.
constexpr double costo_trascurabile = 0.1;

// A number with so many decimals, the decimal comma in Italian. Written by
// hand rather than by printf, whose decimal point follows the locale.
std::string numero(double valore, int decimali, Lingua lingua) {
    char testo[48];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, decimali).ptr;
    std::string t(testo, fine);
    if (t == "-0" || t.find_first_not_of("-0.") == std::string::npos) t.erase(0, t.front() == '-' ? 1 : 0);
    if (lingua == Lingua::italiano)
        for (char& c : t)
            if (c == '.') c = ',';
    return t;
}

// The shortest text of a value such as a zone or a longitude ("5.5", "-74").
std::string breve(double valore, Lingua lingua) {
    char testo[48];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore).ptr;
    std::string t(testo, fine);
    if (t == "-0") t = "0";
    if (lingua == Lingua::italiano)
        for (char& c : t)
            if (c == '.') c = ',';
    return t;
}

// An offset from Universal Time with its sign: "+2", "-3.5", "0".
std::string con_segno(double ore, Lingua lingua) {
    std::string t = breve(ore, lingua);
    if (ore > 0) t.insert(t.begin(), '+');
    return t;
}

// A cost to a tenth of an arcminute; below one arcminute to a hundredth, so
// that a small one does not read 0.
std::string costo(double arcmin, Lingua lingua) { return numero(arcmin, arcmin < 0.995 ? 2 : 1, lingua) + "\u2032"; }

// "2025-10-26 01:00:00", Universal Time.
std::string data_ut(double ut_secondi) {
    const auto secondi = static_cast<std::time_t>(std::floor(ut_secondi));
    std::tm t{};
    if (!gmtime_r(&secondi, &t)) return "?";
    char testo[64];
    std::strftime(testo, sizeof testo, "%Y-%m-%d %H:%M:%S", &t);
    return testo;
}
std::string giorno_ut(double ut_secondi) { return data_ut(ut_secondi).substr(0, 10); }

// The clock's offset, and whether legal time is in force then.
std::string orologio(const FusoOrario& f, Lingua lingua) {
    const std::string totale = con_segno(anticipo_ore(f), lingua);
    if (!f.legale) return totale;
    return totale + (lingua == Lingua::inglese ? " with legal time" : " con l'ora legale");
}

std::string base_oraria(bool legale, Lingua lingua) {
    if (lingua == Lingua::inglese) return legale ? "legal time" : "solar time";
    return legale ? "l'ora legale" : "l'ora solare";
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
    std::optional<double> operator()(const LontanaDallaCitta& f) const { return f.longitudine - f.longitudine_citta; }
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

struct Testo {
    const Avviso& a;
    Lingua l;
    bool en() const { return l == Lingua::inglese; }
    std::string fuori() const {
        const std::string c = costo(a.costo_arcmin(), l);
        return en() ? a.stella + " " + c + " off" : a.stella + " spostata di " + c;
    }
    // A slip of so many hours of the clock: a slip of a whole turn or more
    // that brings the star back within a tenth of an arcminute says so.
    std::string fuori_di_ore(double ore) const {
        const auto g = a.gradi();
        if (!(g && std::fabs(*g) >= 180 && a.costo_arcmin() < costo_trascurabile)) return fuori();
        const std::string h = breve(std::fabs(ore), l), soglia = numero(costo_trascurabile, 1, l) + "\u2032";
        return en() ? h + " h off: the star lands within " + soglia + " of its place"
                    : h + " h di scarto: la stella cade entro " + soglia + " dal suo posto";
    }

    std::string operator()(const FusoDiverso& f) const {
        std::string inserito = breve(f.inserito.ore, l);
        if (f.inserito.legale)
            inserito +=
                (en() ? " with legal time (" : " con l'ora legale (") + con_segno(anticipo_ore(f.inserito), l) + ")";
        const std::string esito = fuori_di_ore(ore_di(f.inserito, f.orologio));
        if (en())
            return "the zone is " + inserito + ", but the clock shows " + f.zona + " time (" + orologio(f.orologio, l) +
                   "): " + esito;
        return "il fuso \u00e8 " + inserito + ", ma l'orologio segna l'ora di " + f.zona + " (" +
               orologio(f.orologio, l) + "): " + esito;
    }
    std::string operator()(const LegaleDiscorde& f) const {
        const std::string totale = con_segno(anticipo_ore(f.orologio), l);
        if (en())
            return base_oraria(f.inserito.legale, l) + " is set, but " + f.zona + " keeps " +
                   base_oraria(f.orologio.legale, l) + " then (" + totale + "): " + fuori();
        return "\u00e8 impostata " + base_oraria(f.inserito.legale, l) + ", ma " + f.zona + " ha allora " +
               base_oraria(f.orologio.legale, l) + " (" + totale + "): " + fuori();
    }
    std::string operator()(const LongitudineLontana& f) const {
        const double meridiano = f.fuso * 15;
        const std::string lontana = breve(std::round(std::fabs(ridotto_180(f.longitudine - meridiano))), l);
        const std::string c = costo(a.costo_arcmin(), l);
        if (en())
            return "the longitude " + breve(f.longitudine, l) + "\u00b0 is " + lontana +
                   "\u00b0 from the meridian of zone " + breve(f.fuso, l) + " (" + breve(meridiano, l) +
                   "\u00b0): is a sign wrong? East is positive; if the longitude's is, " + a.stella + " is " + c +
                   " off";
        return "la longitudine " + breve(f.longitudine, l) + "\u00b0 dista " + lontana +
               "\u00b0 dal meridiano del fuso " + breve(f.fuso, l) + " (" + breve(meridiano, l) +
               "\u00b0): un segno \u00e8 sbagliato? L'est \u00e8 positivo; se lo \u00e8 quello della longitudine, " +
               a.stella + " \u00e8 spostata di " + c;
    }
    std::string operator()(const LontanaDallaCitta& f) const {
        const double d = ridotto_180(f.longitudine - f.longitudine_citta);
        const bool est = d > 0;
        const std::string quanto = numero(std::fabs(d), 1, l), portata = numero(f.portata, 1, l);
        std::string lc = testo_longitudine(f.longitudine_citta);
        if (!en()) std::replace(lc.begin(), lc.end(), '.', ',');
        const std::string citta = f.citta + " (" + lc + "\u00b0)";
        if (en())
            return "the longitude " + breve(f.longitudine, l) + "\u00b0 is " + quanto + "\u00b0 " +
                   (est ? "east" : "west") + " of " + citta + ", farther than any city on " + f.zona + " time (" +
                   portata + "\u00b0): east is positive; for an observer in " + f.citta + ", " + fuori();
        return "la longitudine " + breve(f.longitudine, l) + "\u00b0 dista " + quanto + "\u00b0 a " +
               (est ? "est" : "ovest") + " da " + citta + ", pi\u00f9 di ogni citt\u00e0 con l'ora di " + f.zona +
               " (" + portata + "\u00b0): l'est \u00e8 positivo; per un osservatore a " + f.citta + ", " + fuori();
    }
    std::string operator()(const OrizzonteBasso& f) const {
        const std::string h = numero(f.altezza, 1, l), limite = numero(limite_modello_rifrazione, 1, l),
                          modello = numero(f.rifrazione_modello, 1, l), bassa = numero(f.rifrazione_bassa, 1, l),
                          fi = breve(f.latitudine, l);
        if (en())
            return a.stella + " stands " + h +
                   "\u00b0 above the horizon: ERFA's refraction, which stops growing below " + limite +
                   "\u00b0, lifts it " + modello + "\u2032, the air by Saemundsson's formula " + bassa +
                   "\u2032; at latitude " + fi + "\u00b0 that puts " + fuori();
        return a.stella + " sta a " + h + "\u00b0 sull'orizzonte: la rifrazione di ERFA, che non cresce sotto " +
               limite + "\u00b0, la alza di " + modello + "\u2032, l'aria secondo la formula di Saemundsson di " +
               bassa + "\u2032; a latitudine " + fi + "\u00b0 ne resta " + fuori();
    }
    std::string operator()(const CambioLegale& f) const {
        const auto lato = [&](const FusoOrario& x) {
            return con_segno(anticipo_ore(x), l) + " (" + base_oraria(x.legale, l) + ")";
        };
        const std::string ore = breve(ore_avviso_cambio, l);
        if (en())
            return f.zona + "'s clock changes from " + lato(f.prima) + " to " + lato(f.dopo) + " at " +
                   data_ut(f.ut_secondi) + " UT, " +
                   (f.ambito == AmbitoCambio::serie ? "within the series" : "within the next " + ore + " hours") +
                   ": a setting kept across it puts " + fuori_di_ore(ore_di(f.dopo, f.prima));
        return "l'orologio di " + f.zona + " passa da " + lato(f.prima) + " a " + lato(f.dopo) + " il " +
               data_ut(f.ut_secondi) + " UT, " +
               (f.ambito == AmbitoCambio::serie ? "entro la serie" : "entro le prossime " + ore + " ore") +
               ": un'impostazione mantenuta oltre lascia " + fuori_di_ore(ore_di(f.dopo, f.prima));
    }
    std::string operator()(const OrologioNonSincronizzato&) const {
        const std::string c = costo(a.costo_arcmin(), l);
        if (en())
            return "the system clock is not synchronised: each minute it is off puts " + a.stella + " " + c + " off";
        return "l'orologio di sistema non \u00e8 sincronizzato: ogni minuto di errore sposta " + a.stella + " di " + c;
    }
    std::string operator()(const GpsDiscorde& f) const {
        std::string s = numero(f.secondi, 1, l) + " s";
        if (std::fabs(f.secondi) >= secondi_giorno)
            s += " (" + numero(f.secondi / secondi_giorno, 1, l) + (en() ? " days)" : " giorni)");
        if (en()) return "the GPS time differs from the system clock by " + s + ": " + fuori();
        return "l'ora del GPS differisce da quella dell'orologio di sistema di " + s + ": " + fuori();
    }
    std::string operator()(const SecondiIntercalariIgnoti& f) const {
        const std::string tai = breve(f.tai_utc, l), deriva = breve(deriva_ut1_secondi, l);
        const std::string costo_deriva =
            costo(arcmin_sul_reticolo(a.distanza_polare, gradi_di_secondi(deriva_ut1_secondi)), l);
        std::string noti;
        if (en()) {
            noti = f.fine_ut_secondi ? "the leap seconds are known up to " + giorno_ut(*f.fine_ut_secondi) +
                                           " (tzdata's leap-seconds.list)"
                                     : "the leap seconds are known for no year this late (ERFA's table)";
            return noti + ": TAI - UTC is taken as " + tai +
                   " s, its last known value, and UT1 as UTC; a leap second announced since would put TT 1 s off, "
                   "which moves " +
                   a.stella + " less than 0.01\u2032, and UT1 drifting " + deriva + " s from UTC moves it " +
                   costo_deriva;
        }
        noti = f.fine_ut_secondi
                   ? "i secondi intercalari sono noti fino al " + giorno_ut(*f.fine_ut_secondi) +
                         " (leap-seconds.list di tzdata)"
                   : "i secondi intercalari non sono noti per un anno cos\u00ec avanzato (tabella di ERFA)";
        return noti + ": TAI - UTC \u00e8 preso pari a " + tai +
               " s, l'ultimo valore noto, e UT1 pari a UTC; un secondo intercalare annunciato dopo sposterebbe TT di "
               "1 s, e " +
               a.stella + " di meno di 0,01\u2032, e UT1 che si scosti di " + deriva + " s da UTC sposta " + a.stella +
               " di " + costo_deriva;
    }
};

}  // namespace

double anticipo_ore(const FusoOrario& fuso) { return anticipo_orologio_ore(fuso.ore, fuso.legale); }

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

std::string Avviso::testo(Lingua lingua) const { return std::visit(Testo{*this, lingua}, fatto); }

}  // namespace quorvane

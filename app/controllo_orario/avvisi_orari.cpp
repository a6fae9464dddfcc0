// SPDX-License-Identifier: MIT
#include "app/controllo_orario/avvisi_orari.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "astro/angoli.h"
#include "astro/istante_civile.h"
#include "astro/tempo_siderale.h"

namespace quorvane {
namespace {

constexpr double secondi_giorno = 86400;

// Degrees that a slip of so many seconds of Universal Time turns the star:
// the hour angle follows the sidereal time.
double gradi_di_secondi(double secondi) { return std::fabs(secondi) / secondi_giorno * velocita_siderale; }

// The angle brought into -180..180 degrees.
double ridotto_180(double gradi) { return gradi - 360 * std::floor((gradi + 180) / 360); }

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

struct Costo {
    const Avviso& a;
    double operator()(const FusoDiverso& f) const { return di_secondi(f.inserito, f.orologio); }
    double operator()(const LegaleDiscorde& f) const { return di_secondi(f.inserito, f.orologio); }
    double operator()(const LongitudineLontana& f) const {
        // With the sign reversed the hour angle is off by twice the longitude.
        return arcmin_sul_reticolo(a.distanza_polare, std::fabs(ridotto_180(2 * f.longitudine)));
    }
    double operator()(const CambioLegale& f) const { return di_secondi(f.prima, f.dopo); }
    double operator()(const OrologioNonSincronizzato&) const {
        return arcmin_sul_reticolo(a.distanza_polare, gradi_di_secondi(60));
    }
    double operator()(const GpsDiscorde& f) const {
        return arcmin_sul_reticolo(a.distanza_polare, gradi_di_secondi(f.secondi));
    }
    // A leap second moves Terrestrial Time, not the clock's Universal Time: the
    // hour angle stays, and precession and nutation move by some 10^-6".
    double operator()(const SecondiIntercalariIgnoti&) const { return 0; }

    double di_secondi(const FusoOrario& x, const FusoOrario& y) const {
        return arcmin_sul_reticolo(a.distanza_polare, gradi_di_secondi((anticipo_ore(x) - anticipo_ore(y)) * 3600));
    }
};

struct Testo {
    const Avviso& a;
    Lingua l;
    bool en() const { return l == Lingua::inglese; }
    std::string fuori() const {
        const std::string c = costo(a.costo_arcmin(), l);
        return en() ? a.stella + " " + c + " off" : a.stella + " spostata di " + c;
    }

    std::string operator()(const FusoDiverso& f) const {
        std::string inserito = breve(f.inserito.ore, l);
        if (f.inserito.legale)
            inserito +=
                (en() ? " with legal time (" : " con l'ora legale (") + con_segno(anticipo_ore(f.inserito), l) + ")";
        if (en())
            return "the zone is " + inserito + ", but the clock shows " + f.zona + " time (" + orologio(f.orologio, l) +
                   "): " + fuori();
        return "il fuso \u00e8 " + inserito + ", ma l'orologio segna l'ora di " + f.zona + " (" +
               orologio(f.orologio, l) + "): " + fuori();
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
    std::string operator()(const CambioLegale& f) const {
        const auto lato = [&](const FusoOrario& x) {
            return con_segno(anticipo_ore(x), l) + " (" + base_oraria(x.legale, l) + ")";
        };
        const std::string ore = breve(ore_avviso_cambio, l);
        if (en())
            return f.zona + "'s clock changes from " + lato(f.prima) + " to " + lato(f.dopo) + " at " +
                   data_ut(f.ut_secondi) + " UT, " +
                   (f.ambito == AmbitoCambio::serie ? "within the series" : "within the next " + ore + " hours") +
                   ": a setting kept across it puts " + fuori();
        return "l'orologio di " + f.zona + " passa da " + lato(f.prima) + " a " + lato(f.dopo) + " il " +
               data_ut(f.ut_secondi) + " UT, " +
               (f.ambito == AmbitoCambio::serie ? "entro la serie" : "entro le prossime " + ore + " ore") +
               ": un'impostazione mantenuta oltre lascia " + fuori();
    }
    std::string operator()(const OrologioNonSincronizzato&) const {
        const std::string c = costo(a.costo_arcmin(), l);
        if (en())
            return "the system clock is not synchronised: each minute it is off puts " + a.stella + " " + c + " off";
        return "l'orologio di sistema non \u00e8 sincronizzato: ogni minuto di errore sposta " + a.stella + " di " + c;
    }
    std::string operator()(const GpsDiscorde& f) const {
        const std::string s = numero(f.secondi, 1, l);
        if (en()) return "the GPS time differs from the system clock by " + s + " s: " + fuori();
        return "l'ora del GPS differisce da quella dell'orologio di sistema di " + s + " s: " + fuori();
    }
    std::string operator()(const SecondiIntercalariIgnoti& f) const {
        const std::string tai = breve(f.tai_utc, l);
        std::string noti;
        if (en()) {
            noti = f.fine_ut_secondi ? "the leap seconds are known up to " + giorno_ut(*f.fine_ut_secondi) +
                                           " (tzdata's leap-seconds.list)"
                                     : "the leap seconds are known for no year this late (ERFA's table)";
            return noti + ": TAI - UTC is taken as " + tai +
                   " s, its last known value; a leap second announced since would put TT 1 s off, which moves " +
                   a.stella + " less than 0.01\u2032";
        }
        noti = f.fine_ut_secondi
                   ? "i secondi intercalari sono noti fino al " + giorno_ut(*f.fine_ut_secondi) +
                         " (leap-seconds.list di tzdata)"
                   : "i secondi intercalari non sono noti per un anno cos\u00ec avanzato (tabella di ERFA)";
        return noti + ": TAI - UTC \u00e8 preso pari a " + tai +
               " s, l'ultimo valore noto; un secondo intercalare annunciato dopo sposterebbe TT di 1 s, e " + a.stella +
               " di meno di 0,01\u2032";
    }
};

}  // namespace

double anticipo_ore(const FusoOrario& fuso) { return anticipo_orologio_ore(fuso.ore, fuso.legale); }

double arcmin_sul_reticolo(double distanza_polare, double gradi) {
    return distanza_polare * 60 * gradi * radianti_per_grado;
}

double Avviso::costo_arcmin() const { return std::visit(Costo{*this}, fatto); }

std::string Avviso::testo(Lingua lingua) const { return std::visit(Testo{*this, lingua}, fatto); }

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#include "app/zona_oraria/zona_oraria.h"

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/riga_comando/citazione.h"
#include "app/zona_oraria/citta_zona.h"
#include "app/zona_oraria/giorni_civili.h"
#include "app/zona_oraria/nomi_zone.h"
#include "app/zona_oraria/tz_sistema.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// Turns local clock readings into instants of Universal Time and back through a QTimeZone, and
// writes the results as text. apri checks the name and builds the ZonaOraria, which the other
// methods then only read, in any order. letture goes from clock to instant: secondi_locali counts
// the clock's seconds as if there were no zone, candidate offsets are tried against the zone, and
// regola describes the instants that pass. orologio goes the other way. The free functions work
// from their arguments alone.
constexpr std::int64_t secondi_giorno = 86400;
constexpr double anni_massimi = 1e6;  // far beyond any rule; keeps the second counts exact in 64 bits

QDateTime in_ut(std::int64_t secondi) { return QDateTime::fromSecsSinceEpoch(secondi, Qt::UTC); }

// The line that refuses a name tzdata does not know, with the nearest that it does.
std::string ignota(std::string_view nome) {
    std::string riga = "unknown time zone " + citato(nome);
    if (const auto vicina = zona_piu_vicina(nome, cartella_zone()))
        return riga + ": the nearest name that tzdata knows is " + *vicina;
    return riga + ": give an IANA name such as Europe/Rome, or \"system\"";
}

}  // namespace

std::variant<ZonaOraria, std::string> ZonaOraria::apri(std::string_view nome) {
    if (nome == "system") {
        // A TZ that names no zone is Universal Time to the C library, under
        // its own text; the start-up has warned of it.
        const char* tz = std::getenv("TZ");
        if (!tz_valido(tz)) return ZonaOraria(QTimeZone::utc(), std::string(tz[0] == ':' ? tz + 1 : tz));
        QByteArray id = QTimeZone::systemTimeZoneId();
        QTimeZone zona = QTimeZone::systemTimeZone();
        // TZ as the path to a file of the folder, which Qt does not take: the file's name in it.
        const std::string radice = cartella_zone().generic_string() + "/";
        if (std::string_view testo = tz ? tz : ""; !zona.isValid()) {
            if (testo.starts_with(':')) testo.remove_prefix(1);
            if (testo.starts_with(radice)) {
                id = QByteArray::fromStdString(std::string(testo.substr(radice.size())));
                zona = QTimeZone(id);
            }
        }
        if (!zona.isValid() || id.isEmpty())
            return "the system's time zone " + citato(id.toStdString()) +
                   " is not known here: give --tz NAME or --zone";
        return ZonaOraria(std::move(zona), id.toStdString());
    }
    // Only a name of tzdata's own list: not a path to its file, nor a file of
    // the folder that names no zone, nor a POSIX rule that Qt would also
    // take ("CEST" would silently be Universal Time).
    const QByteArray id(nome.data(), static_cast<qsizetype>(nome.size()));
    if (!zona_di_tzdata(nome, cartella_zone())) return ignota(nome);
    QTimeZone zona(id);
    if (!zona.isValid()) return ignota(nome);
    return ZonaOraria(std::move(zona), std::string(nome));
}

RegolaZona ZonaOraria::regola(std::int64_t ut_secondi) const {
    const QDateTime istante = in_ut(ut_secondi);
    const int totale = zona_.offsetFromUtc(istante);
    const int standard = zona_.standardTimeOffset(istante);
    RegolaZona r;
    // Rome in summer: 7200 - 3600 = 3600, so legale is true and fuso is 1. Lord Howe in summer:
    // 39600 - 37800 = 1800, so legale stays false and fuso takes the whole offset, 11.
    r.legale = zona_.isDaylightTime(istante) && totale - standard == 3600;
    r.fuso = (r.legale ? standard : totale) / 3600.0;
    r.abbreviazione = zona_.abbreviation(istante).toStdString();
    r.ut_secondi = static_cast<double>(ut_secondi);
    return r;
}

std::pair<std::int64_t, std::int64_t> ZonaOraria::periodo(std::int64_t ut_secondi) const {
    // The ends used when no change bounds the period: 2^52 seconds, some 140 million years, well
    // outside anni_massimi.
    constexpr std::int64_t lontano = std::int64_t{1} << 52;
    std::pair<std::int64_t, std::int64_t> p{-lontano, lontano};
    if (!zona_.hasTransitions()) return p;
    // previousTransition looks strictly before its argument, so the added second lets a change at
    // ut_secondi itself open the period.
    const QTimeZone::OffsetData prima = zona_.previousTransition(in_ut(ut_secondi + 1));
    const QTimeZone::OffsetData dopo = zona_.nextTransition(in_ut(ut_secondi));
    if (prima.atUtc.isValid()) p.first = prima.atUtc.toSecsSinceEpoch();
    if (dopo.atUtc.isValid()) p.second = dopo.atUtc.toSecsSinceEpoch();
    // A reading that Qt's list of changes does not bear out is not kept.
    if (p.first > ut_secondi || p.second <= ut_secondi) return {ut_secondi, ut_secondi + 1};
    return p;
}

std::variant<std::vector<RegolaZona>, std::string> ZonaOraria::letture(const IstanteOrologio& l) const {
    const std::optional<double> in_secondi = secondi_locali(l);
    if (!in_secondi) {
        // A year that is finite but too far gets its own message; an infinite or NaN year falls to
        // the general one.
        if (std::isfinite(l.anno) && std::fabs(l.anno) >= anni_massimi)
            return std::string("the year is beyond the time zone's rules: give --zone and --legal by hand");
        return std::string("the time zone's rules need a whole year and month: give --zone and --legal by hand");
    }
    const double locale = *in_secondi;
    // Floor, not truncation, keeps frazione in 0..1 before 1970 too: -0.25 gives -1 and 0.75. The
    // zone is asked in whole seconds and the fraction is added back at the end.
    const double intero = std::floor(locale);
    const auto secondi = static_cast<std::int64_t>(intero);
    const double frazione = locale - intero;

    // Every offset in force within two days either side; an instant of
    // Universal Time is a reading of this clock when the zone's offset then is
    // the one that takes it to the clock's time.
    const QDateTime prima = in_ut(secondi - 2 * secondi_giorno), dopo = in_ut(secondi + 2 * secondi_giorno);
    // The offsets at the two ends are enough when no change falls between them, and serve zones
    // that have no changes at all.
    std::vector<int> scarti = {zona_.offsetFromUtc(prima), zona_.offsetFromUtc(dopo)};
    // The list of changes is asked for only when there is one: a series asks at every instant.
    if (zona_.hasTransitions()) {
        const QTimeZone::OffsetData prossima = zona_.nextTransition(prima);
        if (prossima.atUtc.isValid() && prossima.atUtc <= dopo)
            for (const auto& t : zona_.transitions(prima, dopo)) scarti.push_back(t.offsetFromUtc);
    }
    std::vector<std::int64_t> istanti;
    for (const int scarto : scarti) {
        const std::int64_t ut = secondi - scarto;
        // In Rome on 2025-10-26, 02:30 less 7200 s is 00:30 UT and less 3600 s is 01:30 UT; both
        // offsets hold at their instants, so there are two readings. On 2025-03-30 neither
        // candidate for 02:30 passes and the result is empty. The search drops repeats, as the
        // same offset is often listed more than once.
        if (zona_.offsetFromUtc(in_ut(ut)) == scarto && std::find(istanti.begin(), istanti.end(), ut) == istanti.end())
            istanti.push_back(ut);
    }
    std::sort(istanti.begin(), istanti.end());
    std::vector<RegolaZona> risultato;
    for (const std::int64_t ut : istanti) {
        RegolaZona r = regola(ut);
        r.ut_secondi += frazione;
        risultato.push_back(r);
    }
    return risultato;
}

IstanteOrologio ZonaOraria::orologio(std::int64_t ut_secondi, RegolaZona& r) const {
    r = regola(ut_secondi);
    const std::int64_t locale = ut_secondi + zona_.offsetFromUtc(in_ut(ut_secondi));
    std::int64_t giorni = locale / secondi_giorno;
    std::int64_t resto = locale % secondi_giorno;
    // Division truncates towards zero, so a negative remainder borrows a day: -1 gives day -1 and
    // 86399 s, that is 1969-12-31 23:59:59.
    if (resto < 0) resto += secondi_giorno, --giorni;
    const DataCivile data = civile_da_giorni(giorni);
    IstanteOrologio istante;
    istante.anno = static_cast<double>(data.anno);
    istante.mese = data.mese;
    istante.giorno = data.giorno;
    istante.ore = static_cast<double>(resto / 3600);
    istante.minuti = static_cast<double>(resto / 60 % 60);
    istante.secondi = static_cast<double>(resto % 60);
    return istante;
}

std::optional<double> secondi_locali(const IstanteOrologio& l) {
    // A NaN month is caught here as well, since it differs from its own floor. Hours, minutes and
    // seconds are not tested until the sum.
    if (!std::isfinite(l.anno) || std::fabs(l.anno) >= anni_massimi || l.anno != std::floor(l.anno) ||
        l.mese != std::floor(l.mese) || l.mese < 1 || l.mese > 12 || !std::isfinite(l.giorno))
        return std::nullopt;
    const double giorno_intero = std::floor(l.giorno);
    if (std::fabs(giorno_intero) > anni_massimi * 366) return std::nullopt;
    // Counting from the first of the month lets the day run past its end: 30 February 2025 comes
    // out as 2 March.
    const DataCivile data{static_cast<std::int64_t>(l.anno), static_cast<int>(l.mese), 1};
    // The whole days are multiplied apart from the day's fraction, so that a large day count does
    // not cost the fraction its precision.
    const double secondi = (static_cast<double>(giorni_da_civile(data)) + giorno_intero - 1) * secondi_giorno +
                           (l.giorno - giorno_intero) * secondi_giorno + l.ore * 3600 + l.minuti * 60 + l.secondi;
    if (!std::isfinite(secondi)) return std::nullopt;
    return secondi;
}

std::string testo_ut(double ut_secondi) {
    if (!std::isfinite(ut_secondi) || std::fabs(ut_secondi) > anni_massimi * 366 * secondi_giorno) return {};
    // To the millisecond, so that a fraction of a second that rounds up carries.
    const auto millesimi = static_cast<std::int64_t>(std::llround(ut_secondi * 1000));
    std::int64_t giorni = millesimi / (secondi_giorno * 1000);
    std::int64_t resto = millesimi % (secondi_giorno * 1000);
    if (resto < 0) resto += secondi_giorno * 1000, --giorni;
    const DataCivile data = civile_da_giorni(giorni);
    const std::int64_t secondi = resto / 1000, frazione = resto % 1000;
    // By hand rather than through printf: a series writes one for every instant.
    char testo[64];
    char* p = std::to_chars(testo, testo + 24, data.anno).ptr;
    // Writes a separator and exactly two digits, so n must lie in 0..99.
    const auto due = [&p](std::int64_t n, char prima) {
        *p++ = prima;
        *p++ = static_cast<char>('0' + n / 10);
        *p++ = static_cast<char>('0' + n % 10);
    };
    due(data.mese, '-');
    due(data.giorno, '-');
    due(secondi / 3600, ' ');
    due(secondi / 60 % 60, ':');
    due(secondi % 60, ':');
    if (frazione != 0) {
        *p++ = '.';
        // Stops once nothing remains, which drops trailing zeros but keeps leading ones: 50 ms is
        // written ".05", 500 ms ".5".
        for (std::int64_t cifra = 100, resto_f = frazione; resto_f != 0; cifra /= 10) {
            *p++ = static_cast<char>('0' + resto_f / cifra);
            resto_f %= cifra;
        }
    }
    return std::string(testo, p);
}

std::string testo_scarto(std::int64_t secondi) {
    // The sign is taken off first and written by itself; otherwise -1800 would have 0 hours and
    // lose its minus. -12600 splits into 3 h and 30 min: "-03:30".
    const std::int64_t assoluti = secondi < 0 ? -secondi : secondi;
    char testo[24];
    const auto h = assoluti / 3600, m = assoluti / 60 % 60, s = assoluti % 60;
    if (s != 0)
        std::snprintf(testo, sizeof testo, "%c%02lld:%02lld:%02lld", secondi < 0 ? '-' : '+', static_cast<long long>(h),
                      static_cast<long long>(m), static_cast<long long>(s));
    else
        std::snprintf(testo, sizeof testo, "%c%02lld:%02lld", secondi < 0 ? '-' : '+', static_cast<long long>(h),
                      static_cast<long long>(m));
    return testo;
}

// Undoes the split made by regola: fuso 1 with legale gives 7200. Rounding is needed because an
// offset such as 1172 s is not exact as a fraction of an hour.
std::int64_t scarto_secondi(const RegolaZona& r) {
    return static_cast<std::int64_t>(std::llround((r.fuso + (r.legale ? 1 : 0)) * 3600));
}

// The zone shown is fuso without the legal hour: a Rome summer reading says "zone 1" although its
// clock is two hours ahead of Universal Time.
std::string descrizione_regola(const RegolaZona& r) {
    return std::string(r.legale ? "legal time" : "solar time") + ", zone " + testo_breve(r.fuso) + ", UT " +
           testo_ut(r.ut_secondi);
}

}  // namespace quorvane

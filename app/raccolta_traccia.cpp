// SPDX-License-Identifier: MIT
#include "app/raccolta_traccia.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace quorvane {
namespace {

// Stores the instants of a series as they come and turns them on request into a track to draw.
// aggiungi only appends; traccia works everything out afresh from the stored points, because
// whether a label needs the date or the zone depends on the whole series. Instants must come in
// rising time: the first and last name the ends, and each pair of neighbours bounds an
// interpolation.
constexpr double ora = 3600;

// The turn's shortest way from a to b, degrees.
double verso(double a, double b) { return std::remainder(b - a, 360.0); }

// The sign is written apart from the digits, so -1800 reads "-00:30", where the divided hours
// alone would lose it. Seconds beyond the whole minute are dropped.
std::string scarto_testo(double secondi) {
    const long s = std::lround(secondi);
    char testo[32];
    std::snprintf(testo, sizeof testo, "%c%02ld:%02ld", s < 0 ? '-' : '+', std::labs(s) / 3600,
                  std::labs(s) % 3600 / 60);
    return testo;
}

}  // namespace

std::string testo_iso_locale(double ut, double scarto) {
    // gmtime_r on seconds already shifted by the offset gives the user's clock without consulting
    // the process's own zone.
    const std::time_t secondi = static_cast<std::time_t>(std::floor(ut + scarto + 0.5));
    std::tm tm{};
    ::gmtime_r(&secondi, &tm);
    char testo[40];
    std::snprintf(testo, sizeof testo, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return testo + scarto_testo(scarto);
}

void RaccoltaTraccia::aggiungi(const PuntoTraccia& p) {
    for (const std::string& a : p.avvisi)
        if (std::find(avvisi_.begin(), avvisi_.end(), a) == avvisi_.end()) avvisi_.push_back(a);
    // A missing angle becomes NaN, which marca's isfinite test later keeps from being marked.
    punti_.push_back({p.ut, p.scarto, p.angolo.value_or(std::nan("")), p.distanza, p.locale, p.abbreviazione});
}

TracciaImmagine RaccoltaTraccia::traccia() const {
    TracciaImmagine t;
    if (punti_.empty()) return t;
    t.inizio = punti_.front().locale;
    t.fine = punti_.back().locale;
    t.avvisi = avvisi_;
    bool scarti_diversi = false, piu_giorni = false;
    for (const Punto& p : punti_) {
        t.angoli.push_back(p.angolo);
        t.distanze.push_back(p.distanza);
        scarti_diversi = scarti_diversi || p.scarto != punti_.front().scarto;
        piu_giorni = piu_giorni || std::fabs(p.ut - punti_.front().ut) > 24 * ora;
    }
    const auto etichetta = [&](double ut, const Punto& p) {
        const double locale = ut + p.scarto;
        const std::time_t secondi = static_cast<std::time_t>(std::floor(locale));
        std::tm tm{};
        ::gmtime_r(&secondi, &tm);
        char testo[32];
        if (piu_giorni)
            std::snprintf(testo, sizeof testo, "%02d-%02d %02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
        else
            std::snprintf(testo, sizeof testo, "%02d:%02d", tm.tm_hour, tm.tm_min);
        std::string e = testo;
        if (scarti_diversi) {
            // A numeric abbreviation such as "+03" gives way to the full offset, "+03:00".
            const bool nome = !p.abbreviazione.empty() && p.abbreviazione[0] != '+' && p.abbreviazione[0] != '-';
            e += " " + (nome ? p.abbreviazione : scarto_testo(p.scarto));
        }
        return e;
    };
    const auto marca = [&](double ut, double angolo, double distanza, const Punto& p) {
        if (std::isfinite(angolo)) t.marche.push_back({angolo, etichetta(ut, p), distanza});
    };

    if (passo_secondi_ > ora) {
        for (const Punto& p : punti_) marca(p.ut, p.angolo, p.distanza, p);
        return t;
    }
    for (std::size_t i = 0; i < punti_.size(); ++i) {
        const Punto& p = punti_[i];
        // The first whole hour of this instant's clock at or after it.
        double ut = std::ceil((p.ut + p.scarto) / ora) * ora - p.scarto;
        // No interval follows the last instant, so it is marked only when it falls exactly on the
        // hour.
        if (i + 1 == punti_.size()) {
            if (ut == p.ut) marca(ut, p.angolo, p.distanza, p);
            break;
        }
        const Punto& q = punti_[i + 1];
        // q.ut is left out because q's own turn marks it, with q's offset. With p.ut 0 and an
        // offset of 19800 the clock reads 05:30, so the first mark falls at UT 1800.
        for (; ut < q.ut; ut += ora) {
            // From 350 to 10 degrees verso gives +20, so halfway is 360, not 180.
            const double frazione = (ut - p.ut) / (q.ut - p.ut);
            marca(ut, p.angolo + frazione * verso(p.angolo, q.angolo),
                  p.distanza + frazione * (q.distanza - p.distanza), p);
        }
    }
    return t;
}

}  // namespace quorvane

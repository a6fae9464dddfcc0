// SPDX-License-Identifier: MIT
#include "app/calc/traccia.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "app/calc/testi_png.h"

namespace quorvane {
namespace {

constexpr double ora = 3600;

// Seconds of a clock reading counted as if it were Universal Time: the
// differences between two readings of the same clock.
double secondi_orologio(const IstanteOrologio& i) {
    std::tm t{};
    t.tm_year = static_cast<int>(i.anno) - 1900;
    t.tm_mon = static_cast<int>(i.mese) - 1;
    t.tm_mday = static_cast<int>(i.giorno);
    t.tm_hour = static_cast<int>(i.ore);
    t.tm_min = static_cast<int>(i.minuti);
    t.tm_sec = 0;
    return static_cast<double>(::timegm(&t)) + i.secondi;
}

// The turn's shortest way from a to b, degrees.
double verso(double a, double b) { return std::remainder(b - a, 360.0); }

std::string scarto_testo(double secondi) {
    const long s = std::lround(secondi);
    char testo[16];
    std::snprintf(testo, sizeof testo, "%c%02ld:%02ld", s < 0 ? '-' : '+', std::labs(s) / 3600,
                  std::labs(s) % 3600 / 60);
    return testo;
}

}  // namespace

std::optional<std::string> rifiuto_traccia(const OpzioniSerie& serie) {
    const double passo = std::fabs(serie.passo.in_secondi());
    const double da = secondi_orologio(serie.da);
    IstanteOrologio anno_dopo = serie.da;
    anno_dopo.anno += 1;
    const double un_anno = secondi_orologio(anno_dopo) - da;
    double durata = 0, istanti = 0;
    if (serie.conteggio) {
        istanti = static_cast<double>(*serie.conteggio);
        durata = passo * (istanti - 1);
    } else if (serie.a) {
        durata = std::fabs(secondi_orologio(*serie.a) - da);
        istanti = passo > 0 ? std::floor(durata / passo) + 1 : 1;
    }
    if (istanti > static_cast<double>(istanti_massimi_traccia))
        return "--png draws a track of at most 100,000 instants: this series has " +
               std::to_string(static_cast<long long>(istanti));
    if (durata > un_anno) return std::string("--png draws a track over at most a year: this series is longer");
    return std::nullopt;
}

void RaccoltaTraccia::aggiungi(const Calcolo& c, std::optional<double> angolo_orario) {
    for (const std::string& a : c.avvisi)
        if (std::find(avvisi_.begin(), avvisi_.end(), a) == avvisi_.end()) avvisi_.push_back(a);
    punti_.push_back({c.ut_secondi, anticipo_orologio_ore(c.fuso_ore, c.legale) * ora,
                      angolo_orario.value_or(std::nan("")), testo_del_campo(c, "local_time"), c.abbreviazione});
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
            const bool nome = !p.abbreviazione.empty() && p.abbreviazione[0] != '+' && p.abbreviazione[0] != '-';
            e += " " + (nome ? p.abbreviazione : scarto_testo(p.scarto));
        }
        return e;
    };
    const auto marca = [&](double ut, double angolo, const Punto& p) {
        if (std::isfinite(angolo)) t.marche.push_back({angolo, etichetta(ut, p)});
    };

    if (passo_secondi_ > ora) {
        for (const Punto& p : punti_) marca(p.ut, p.angolo, p);
        return t;
    }
    for (std::size_t i = 0; i < punti_.size(); ++i) {
        const Punto& p = punti_[i];
        // The first whole hour of this instant's clock at or after it.
        double ut = std::ceil((p.ut + p.scarto) / ora) * ora - p.scarto;
        if (i + 1 == punti_.size()) {
            if (ut == p.ut) marca(ut, p.angolo, p);
            break;
        }
        const Punto& q = punti_[i + 1];
        for (; ut < q.ut; ut += ora) {
            const double frazione = (ut - p.ut) / (q.ut - p.ut);
            marca(ut, p.angolo + frazione * verso(p.angolo, q.angolo), p);
        }
    }
    return t;
}

}  // namespace quorvane

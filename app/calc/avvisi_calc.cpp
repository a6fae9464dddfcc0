// SPDX-License-Identifier: MIT
#include "app/calc/avvisi_calc.h"

#include <cmath>
#include <cstdlib>

#include "app/controllo_orario/secondi_intercalari.h"
#include "app/zona_oraria/tz_sistema.h"
#include "astro/scale_tempo.h"

namespace quorvane {
namespace {

// TT - TAI, seconds.
constexpr double tt_meno_tai = 32.184;

// The same warning in the same words: the facts, and the cost to the
// hundredth of an arcminute that the texts show at most.
bool stessi(const std::vector<Avviso>& a, const std::vector<Avviso>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].fatto == b[i].fatto) || a[i].stella != b[i].stella ||
            std::round(a[i].costo_arcmin() * 100) != std::round(b[i].costo_arcmin() * 100))
            return false;
    return true;
}

}  // namespace

AmbienteAvvisi ambiente_del_sistema() {
    AmbienteAvvisi a;
    a.errori = stderr;
    a.tz = std::getenv("TZ");
    a.orologio = stato_orologio_sistema();
    a.fine_secondi_intercalari_ut = fine_secondi_intercalari(file_secondi_intercalari());
    return a;
}

AvvisiCalc::AvvisiCalc(const Opzioni& opzioni, const OrigineFuso& origine, AmbienteAvvisi ambiente)
    : opzioni_(opzioni), ambiente_(ambiente) {
    if (legge_fuso_sistema(opzioni)) avviso_tz_ = avviso_tz(ambiente_.tz);
    // The clock's own zone: the one whose rules set the zone, or with the
    // zone by hand the system's, when TZ names one.
    if (const ZonaOraria* zona = origine.zona()) {
        regole_.emplace(*zona);
    } else if (tz_valido(ambiente_.tz)) {
        auto sistema = ZonaOraria::apri("system");
        if (auto* zona = std::get_if<ZonaOraria>(&sistema)) regole_.emplace(std::move(*zona));
    }
}

void AvvisiCalc::controlla(Calcolo& c) {
    DatiControllo d;
    d.ut_secondi = c.ut_secondi;
    d.fuso = {c.fuso_ore, c.legale};
    d.longitudine = c.longitudine_gradi;
    d.distanza_polare = c.apparente ? c.apparente->luogo.distanza_polare : c.stato.distanza_polare;
    d.stella = nome_stella(c.stato.polo);
    d.regole = regole_ ? &*regole_ : nullptr;
    d.cambio_da_ut = ut_precedente_;
    d.istante_orologio = !opzioni_.serie && !opzioni_.data && !opzioni_.ora;
    d.orologio = ambiente_.orologio;
    if (c.apparente && c.apparente->tempo.da_secondi_intercalari) {
        d.apparente = true;
        d.anno_dubbio = c.apparente->tempo.anno_dubbio;
        // To the tenth of a microsecond, the table's own precision.
        d.tai_utc = std::round((c.apparente->tempo.delta_t - tt_meno_tai) * 1e7) / 1e7;
        d.fine_secondi_intercalari_ut = ambiente_.fine_secondi_intercalari_ut;
    }
    if (opzioni_.serie) ut_precedente_ = c.ut_secondi;

    std::vector<Avviso> avvisi = controlla_orario(d);
    if (!stessi(avvisi, ultimi_)) {
        testi_ultimi_.clear();
        for (const Avviso& a : avvisi) testi_ultimi_.push_back(a.testo(Lingua::inglese));
        ultimi_ = std::move(avvisi);
    }
    c.avvisi.clear();
    if (avviso_tz_) {
        c.avvisi.push_back(*avviso_tz_);
        scrivi("tz", c, *avviso_tz_);
    }
    for (std::size_t i = 0; i < ultimi_.size(); ++i) {
        c.avvisi.push_back(testi_ultimi_[i]);
        scrivi(std::to_string(ultimi_[i].fatto.index()), c, testi_ultimi_[i]);
    }
}

// Each kind once a run: a series that keeps a wrong zone says so once, at its first instant.
void AvvisiCalc::scrivi(const std::string& chiave, const Calcolo& c, const std::string& testo) {
    if (!ambiente_.errori || opzioni_.silenzioso || !scritti_.insert(chiave).second) return;
    const std::string dove = opzioni_.serie && chiave != "tz" ? "at " + testo_istante(c.locale) + ", " : "";
    std::fprintf(ambiente_.errori, "quorvane-calc: warning: %s%s\n", dove.c_str(), testo.c_str());
}

}  // namespace quorvane

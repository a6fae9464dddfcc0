// SPDX-License-Identifier: MIT
#include "app/calc/avvisi_calc.h"

#include <cmath>
#include <cstdlib>

#include "app/controllo_orario/secondi_intercalari.h"
#include "app/traduzione/traduttore_qm.h"
#include "app/zona_oraria/tz_sistema.h"
#include "astro/scale_tempo.h"

namespace quorvane {
namespace {

// The same warning in the same words: the facts, and the cost to the
// hundredth of an arcminute that the texts show at most.
bool stessi(const std::vector<Avviso>& a, const std::vector<Avviso>& b) {
    // The sizes come first because the loop reads b at a's positions.
    if (a.size() != b.size()) return false;
    // Costs of 1.231 and 1.234 both round to 123 hundredths and count as the same, so a slow drift
    // keeps the texts already made.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].fatto == b[i].fatto) || a[i].stella != b[i].stella ||
            std::round(a[i].costo_arcmin() * 100) != std::round(b[i].costo_arcmin() * 100))
            return false;
    return true;
}

}  // namespace

// The tz pointer leads into the process environment and holds only while TZ is left unchanged
// there; it is null when TZ is unset.
AmbienteAvvisi ambiente_del_sistema() {
    AmbienteAvvisi a;
    a.errori = stderr;
    a.tz = std::getenv("TZ");
    a.orologio = stato_orologio_sistema();
    a.file_secondi_intercalari = file_secondi_intercalari();
    return a;
}

// Settles what stays the same for the whole run; controlla adds the values of the instant.
// opzioni_ is a reference, so the caller's options must outlive this object.
AvvisiCalc::AvvisiCalc(const Opzioni& opzioni, const OrigineFuso& origine, AmbienteAvvisi ambiente)
    : opzioni_(opzioni), ambiente_(ambiente) {
    if (legge_fuso_sistema(opzioni)) avviso_tz_ = avviso_tz(ambiente_.tz);
    controllo_.regole = regole_orologio_proprio(origine.zona(), ambiente_.tz);
    if (const ZonaOraria* zona = origine.zona()) controllo_.citta_fuso = citta_del_fuso(zona->nome());
    // One given part is enough to clear this: with a date alone the instant is no longer the
    // clock's own.
    controllo_.istante_orologio = !opzioni_.serie && !opzioni_.data && !opzioni_.ora;
    controllo_.orologio = ambiente_.orologio;
    if (opzioni_.comuni.apparente && !ambiente_.file_secondi_intercalari.empty())
        controllo_.fine_secondi_intercalari_ut = fine_secondi_intercalari(ambiente_.file_secondi_intercalari);
}

// Call it after aggiungi_apparente: c.apparente decides which polar distance the check sees, and
// whether it gets time scales and an observer. The instants of a series must come in their order.
void AvvisiCalc::controlla(Calcolo& c) {
    IstanteControllato istante;
    istante.ut_secondi = c.ut_secondi;
    istante.fuso = {c.fuso_ore, c.legale};
    istante.longitudine = c.longitudine_gradi;
    istante.longitudine_data = c.fonte_longitudine != FonteLongitudine::predefinita;
    istante.polo = c.stato.polo;
    istante.distanza_polare = c.apparente ? c.apparente->luogo.distanza_polare : c.stato.distanza_polare;
    istante.luogo_metodo = !c.apparente;
    if (c.apparente) {
        istante.scale = c.apparente->tempo;
        istante.osservato = c.apparente->osservato;
        istante.osservatore = c.apparente->osservatore;
    }
    DatiControllo d = dati_controllo(istante, controllo_);
    // The previous instant is handed over before the next line replaces it; the other way round
    // each instant would be compared with itself. Outside a series it stays empty.
    d.cambio_da_ut = ut_precedente_;
    if (opzioni_.serie) ut_precedente_ = c.ut_secondi;

    std::vector<Avviso> avvisi = controlla_orario(d);
    // ultimi_ and testi_ultimi_ change together, so one index finds a warning and its text in the
    // loop below.
    if (!stessi(avvisi, ultimi_)) {
        testi_ultimi_.clear();
        for (const Avviso& a : avvisi) testi_ultimi_.push_back(a.testo(traduttore_di(Lingua::inglese)));
        ultimi_ = std::move(avvisi);
    }
    c.avvisi.clear();
    if (avviso_tz_) {
        c.avvisi.push_back(*avviso_tz_);
        scrivi("tz", c, *avviso_tz_);
    }
    for (std::size_t i = 0; i < ultimi_.size(); ++i) {
        c.avvisi.push_back(testi_ultimi_[i]);
        // The key is the index of the kind, not the text, so the same kind with other figures at a
        // later instant writes no second line.
        scrivi(std::to_string(ultimi_[i].fatto.index()), c, testi_ultimi_[i]);
    }
}

// Each kind once a run: a series that keeps a wrong zone says so once, at its first instant.
void AvvisiCalc::scrivi(const std::string& chiave, const Calcolo& c, const std::string& testo) {
    // The insertion stands last, so a kind is marked as told only when its line is really written.
    if (!ambiente_.errori || opzioni_.silenzioso || !scritti_.insert(chiave).second) return;
    const std::string dove = opzioni_.serie && chiave != "tz" ? "at " + testo_istante(c.locale) + ", " : "";
    std::fprintf(ambiente_.errori, "quorvane-calc: warning: %s%s\n", dove.c_str(), testo.c_str());
}

}  // namespace quorvane

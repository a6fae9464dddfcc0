#include "app/calc/calcolo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include "app/lettura_orologio.h"
#include "astro/luogo_polare.h"
#include "astro/ricalcolo.h"
#include "astro/tempo_siderale.h"
#include "astro/testo_campo.h"
#include "display/quadrante.h"

namespace quorvane {
namespace {

class CampiInMemoria : public LetturaCampi {
public:
    explicit CampiInMemoria(std::map<Campo, std::string> testi) : testi_(std::move(testi)) {}
    std::string testo(Campo campo) const override {
        const auto trovato = testi_.find(campo);
        return trovato == testi_.end() ? std::string() : trovato->second;
    }

private:
    std::map<Campo, std::string> testi_;
};

std::string senza_segno_vuoto(std::string_view testo) {
    if (!testo.empty() && testo.front() == ' ') testo.remove_prefix(1);
    return std::string(testo);
}

// A field's text as a clock or a calendar writes it: two digits at least
// before the point, "6" as "06" and ".5" as "00.5".
std::string due_cifre(std::string_view campo) {
    std::string testo = senza_segno_vuoto(campo);
    if (testo.empty() || testo.front() == '-' || testo.find_first_of("e") != std::string::npos) return testo;
    const std::size_t intero = std::min(testo.find('.'), testo.size());
    if (intero < 2) testo.insert(0, 2 - intero, '0');
    return testo;
}

std::string generale(double valore, int cifre) {
    char testo[40];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::general, cifre).ptr;
    return std::string(testo, fine);
}

// Fixed decimals for a finite value, for a person; magnitudes that fixed
// notation would spell out in hundreds of digits keep the exponent form.
std::string con_decimali(double valore, int decimali) {
    if (std::fabs(valore) >= 1e15) return generale(valore, 17);
    char testo[48];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, decimali).ptr;
    return std::string(testo, fine);
}

std::string riga(const std::string& etichetta, const std::string& valore) {
    constexpr std::size_t larghezza = 22;
    std::string testo = etichetta;
    testo.resize(std::max(larghezza, etichetta.size() + 1), ' ');
    return testo + valore + "\n";
}

std::string numero_json(double valore) { return std::isfinite(valore) ? generale(valore, 17) : "null"; }

std::string stringa_json(const std::string& testo) {
    std::string risultato = "\"";
    for (const char c : testo) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            risultato += '\\';
            risultato += c;
        } else if (byte < 0x20) {
            static constexpr char esadecimali[] = "0123456789abcdef";
            risultato += "\\u00";
            risultato += esadecimali[byte >> 4];
            risultato += esadecimali[byte & 0xf];
        } else {
            risultato += c;  // UTF-8 bytes, the degree sign among them, go as they are
        }
    }
    return risultato + "\"";
}

}  // namespace

std::pair<Data, Ora> istante_da_orologio(const LetturaOrologio& lettura) {
    const IstanteOrologio istante = interpreta_orologio(lettura);
    Data d;
    d.anno = istante.anno;
    d.mese = istante.mese;
    d.giorno = istante.giorno;
    Ora o;
    o.ore = istante.ore;
    o.minuti = istante.minuti;
    o.secondi = istante.secondi;
    return {d, o};
}

Calcolo calcola_istante(const Opzioni& opzioni, const Orologio& orologio) {
    Data data;
    Ora ora;
    if (!opzioni.data || !opzioni.ora) std::tie(data, ora) = istante_da_orologio(orologio.leggi());
    if (opzioni.data) data = *opzioni.data;
    if (opzioni.ora) ora = *opzioni.ora;

    Calcolo c;
    c.testi_data_ora = {testo_campo(data.anno), testo_campo(data.mese),  testo_campo(data.giorno),
                        testo_campo(ora.ore),   testo_campo(ora.minuti), testo_campo(ora.secondi)};
    c.longitudine = opzioni.longitudine;
    c.fuso = opzioni.fuso;
    c.legale = opzioni.legale;
    const CampiInMemoria campi({
        {Campo::Text1, c.testi_data_ora[0]},
        {Campo::Text2, c.testi_data_ora[1]},
        {Campo::Text3, c.testi_data_ora[2]},
        {Campo::Text4, c.testi_data_ora[3]},
        {Campo::Text5, c.testi_data_ora[4]},
        {Campo::Text6, c.testi_data_ora[5]},
        {Campo::Text8, c.longitudine},
        {Campo::Text9, c.fuso},
    });

    Osservazione& s = c.stato;
    s.correzione_legale = c.legale ? -1 : 0;
    leggi_data_ora(s, campi);
    calc_tempo_siderale(s, campi);
    c.jd = s.jd;
    c.t_secoli = s.t_secoli;
    c.delta_psi = s.delta_psi;
    c.epsilon = s.epsilon;
    c.tempo_siderale = s.tempo_siderale;
    luogo_medio_polare(s);
    c.letture = calcola_letture(s);
    return c;
}

std::string testo_leggibile(const Calcolo& c) {
    const auto& t = c.testi_data_ora;
    const auto campo = [&](int i) { return i == 0 ? senza_segno_vuoto(t[i]) : due_cifre(t[i]); };
    const Letture& l = c.letture;
    constexpr const char* separazione = "    ";

    const double ridotto = angolo_orario_ridotto(c.stato.angolo_orario);

    std::string testo;
    testo += riga("Instant", campo(0) + "-" + campo(1) + "-" + campo(2) + " " + campo(3) + ":" + campo(4) + ":" +
                                 campo(5) + " local clock, " + (c.legale ? "legal time" : "solar time"));
    testo += riga("Longitude", c.longitudine + " degrees (east +)");
    testo += riga("Zone", c.fuso + " hours (east +)");
    testo += "\nPolaris, mean place of date\n";
    testo += riga("Right ascension", l.Label6 + separazione + l.Label22);
    testo += riga("Distance from pole", l.Label7 + separazione + l.Label23);
    testo += riga("Declination", l.Label8 + separazione + l.Label24);
    if (std::isfinite(c.stato.angolo_orario)) {
        testo += riga("Hour angle", con_decimali(c.stato.angolo_orario, 9) + " degrees");
        testo += riga("Hour angle in hours",
                      con_decimali(ridotto / 15, 9) + " h (reduced to 0..360 degrees, for convenience)");
    } else {
        testo += riga("Hour angle", "not finite: the year is too far from the present");
    }
    return testo;
}

std::string testo_json(const Calcolo& c) {
    const std::pair<const char*, double> numeri[] = {
        {"jd", c.jd},
        {"t_secoli", c.t_secoli},
        {"delta_psi", c.delta_psi},
        {"epsilon", c.epsilon},
        {"tempo_siderale", c.tempo_siderale},
        {"ascensione_retta", c.stato.ascensione_retta},
        {"declinazione", c.stato.declinazione},
        {"distanza_polare", c.stato.distanza_polare},
        {"angolo_orario", c.stato.angolo_orario},
    };
    const Letture& l = c.letture;
    const std::pair<const char*, const std::string*> letture[] = {
        {"Label22", &l.Label22}, {"Label6", &l.Label6},   {"Label23", &l.Label23},
        {"Label7", &l.Label7},   {"Label24", &l.Label24}, {"Label8", &l.Label8},
    };

    std::string testo = "{\n";
    for (const auto& [chiave, valore] : numeri)
        testo += "  \"" + std::string(chiave) + "\": " + numero_json(valore) + ",\n";
    testo += "  \"readouts\": {\n";
    for (std::size_t i = 0; i < std::size(letture); ++i) {
        testo += "    \"" + std::string(letture[i].first) + "\": " + stringa_json(*letture[i].second);
        testo += i + 1 < std::size(letture) ? ",\n" : "\n";
    }
    return testo + "  }\n}\n";
}

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#include "app/calc/calcolo.h"

#include "app/zona_oraria/zona_oraria.h"
#include "astro/luogo_polare.h"
#include "astro/testo_campo.h"

namespace quorvane {

// Builds one instant and the pole star's place at it. calcola_istante takes from the zone's clock
// what the options leave out, settles the zone and legal setting for the result, and passes both
// to calcola. calcola copies the settings, runs the astronomy, then makes the readouts and the
// Universal Time from them. A wrong option comes back as a text before calcola runs.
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

Calcolo calcola(const IstanteOrologio& locale, const Impostazione& impostazione, Visione visione, Polo polo) {
    Calcolo c;
    c.locale = locale;
    c.testi_data_ora = {testo_campo(locale.anno), testo_campo(locale.mese),   testo_campo(locale.giorno),
                        testo_campo(locale.ore),  testo_campo(locale.minuti), testo_campo(locale.secondi)};
    c.longitudine = impostazione.longitudine;
    c.fuso = impostazione.fuso;
    c.longitudine_gradi = impostazione.longitudine_gradi;
    c.fonte_longitudine = impostazione.fonte_longitudine;
    c.citta = impostazione.citta;
    c.fonte_zona = impostazione.fonte_zona;
    c.latitudine_dalla_citta = impostazione.latitudine_dalla_citta;
    c.fuso_ore = impostazione.fuso_ore;
    c.legale = impostazione.legale;
    c.zona = impostazione.zona;
    c.abbreviazione = impostazione.abbreviazione;
    c.visione = visione;
    // The astronomy starts from this instant as written, while ut_secondi below is worked out from
    // locale itself.
    c.istante = come_scritto(locale);
    c.luogo_orario = {c.longitudine_gradi, c.fuso_ore, c.legale};

    const Astronomia a = calcola_astronomia(c.istante, c.luogo_orario, polo);
    c.intermedi = a.intermedi;
    c.stato = a.luogo;
    c.letture = calcola_letture(c.stato);

    // With fuso_ore 1 and legale true the clock is 2 hours ahead, so 7200 seconds come off and
    // 22:30 becomes 20:30. When secondi_locali gives nothing, ut_secondi stays NaN.
    if (const std::optional<double> secondi = secondi_locali(locale))
        c.ut_secondi = *secondi - anticipo_orologio_ore(c.fuso_ore, c.legale) * 3600;
    return c;
}

std::variant<Calcolo, std::string> calcola_istante(const Opzioni& opzioni, const Orologio& orologio,
                                                   std::int64_t adesso_ut) {
    auto origine = OrigineFuso::da_opzioni(opzioni);
    if (const auto* errore = std::get_if<std::string>(&origine)) return *errore;
    const OrigineFuso& fuso = std::get<OrigineFuso>(origine);

    IstanteOrologio locale;
    Impostazione impostazione;
    // One missing part is enough to read the clock. The parts that were given then overwrite their
    // three fields, so a time alone keeps the clock's date.
    if (!opzioni.data || !opzioni.ora) std::tie(locale, impostazione) = fuso.adesso(orologio, adesso_ut);
    const bool dato = opzioni.data || opzioni.ora;
    if (opzioni.data) {
        locale.anno = opzioni.data->anno;
        locale.mese = opzioni.data->mese;
        locale.giorno = opzioni.data->giorno;
    }
    if (opzioni.ora) {
        locale.ore = opzioni.ora->ore;
        locale.minuti = opzioni.ora->minuti;
        locale.secondi = opzioni.ora->secondi;
    }
    // The setting read for now may not hold at the composed instant, a winter date asked for in
    // summer for example, so the zone is asked again. With neither part given, the setting from
    // adesso stands.
    if (dato) {
        auto esito = fuso.per(locale, opzioni.scarto);
        if (const auto* errore = std::get_if<std::string>(&esito)) return *errore;
        impostazione = std::get<Impostazione>(esito);
    }
    return calcola(locale, impostazione, opzioni.comuni.visione, opzioni.comuni.polo);
}

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#include "app/calc/origine_fuso.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "app/zona_oraria/citta_zona.h"
#include "app/zona_oraria/giorni_civili.h"
#include "astro/istante_civile.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// A field's text without the blank kept for the sign, at least two digits
// before the point when it is not negative and has no exponent: " 6" as "06".
void aggiungi_due_cifre(std::string& uscita, std::string_view testo) {
    // At most one leading blank is dropped. It has to go before the sign test and the digit count,
    // which both start from the first character.
    if (!testo.empty() && testo.front() == ' ') testo.remove_prefix(1);
    const bool negativo = !testo.empty() && testo.front() == '-';
    // find gives npos when there is no point, and min turns that into the whole length: "6" has
    // one digit and becomes "06", "5.5" becomes "05.5", while "12" stays as it is.
    const std::size_t intero = std::min(testo.find('.'), testo.size());
    if (!negativo && intero < 2 && testo.find('e') == std::string_view::npos) uscita.append(2 - intero, '0');
    uscita.append(testo);
}

}  // namespace

// The year loses its blank but is not padded to a width; the other five fields go through
// aggiungi_due_cifre.
std::string testo_istante(const std::array<std::string, 6>& t) {
    std::string testo;
    testo.reserve(24);
    std::string_view anno = t[0];
    if (!anno.empty() && anno.front() == ' ') anno.remove_prefix(1);
    testo.append(anno);
    const char separatori[] = {'-', '-', ' ', ':', ':'};
    // separatori[i - 1] stands before field i, so the blank falls between day and hours. per()
    // relies on that when it puts a 'T' there.
    for (int i = 1; i < 6; ++i) {
        testo.push_back(separatori[i - 1]);
        aggiungi_due_cifre(testo, t[i]);
    }
    return testo;
}

std::string testo_istante(const IstanteOrologio& l) {
    return testo_istante({testo_campo(l.anno), testo_campo(l.mese), testo_campo(l.giorno), testo_campo(l.ore),
                          testo_campo(l.minuti), testo_campo(l.secondi)});
}

const char* nome_fonte(FonteLongitudine fonte) {
    switch (fonte) {
        case FonteLongitudine::opzione: return "option";
        case FonteLongitudine::file: return "file";
        case FonteLongitudine::citta_zona: return "zone city";
        case FonteLongitudine::citta: return "city";
        case FonteLongitudine::predefinita: return "default";
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return "default";
}

// Settles the longitude first, then the zone. A zone given by hand returns early with zona_ empty,
// and that emptiness is what per(), adesso() and al_ut() test to choose between a_mano_ and the
// rules.
std::variant<OrigineFuso, std::string> OrigineFuso::da_opzioni(const Opzioni& opzioni) {
    const OpzioniComuni& o = opzioni.comuni;
    OrigineFuso origine;
    Impostazione& a_mano = origine.a_mano_;
    a_mano.longitudine = o.longitudine.value_or("0");
    if (o.longitudine)
        a_mano.fonte_longitudine = opzioni.longitudine_dal_file ? FonteLongitudine::file : FonteLongitudine::opzione;
    a_mano.longitudine_gradi = valore_campo(a_mano.longitudine);
    if (o.citta) {
        // Only the source and the city's name change here; the longitude's text was already taken
        // from o.longitudine above.
        if (o.citta->longitudine) {
            a_mano.fonte_longitudine = FonteLongitudine::citta;
            a_mano.citta = o.citta->citta.descrizione();
        }
        a_mano.latitudine_dalla_citta = o.citta->latitudine;
    }
    if (o.fuso) {
        origine.a_mano_.fuso = *o.fuso;
        origine.a_mano_.fuso_ore = valore_campo(*o.fuso);
        origine.a_mano_.legale = o.legale;
        return origine;
    }
    // Past this point rules decide, and da_regola() overwrites legale for each instant, so a
    // setting by hand would be lost without notice.
    if (o.legale)
        return std::string("--legal needs --zone: without --zone the time zone's rules say whether legal time is kept");
    auto zona = ZonaOraria::apri(o.fuso_iana.value_or("system"));
    if (auto* errore = std::get_if<std::string>(&zona)) return *errore;
    origine.zona_.emplace(std::get<ZonaOraria>(std::move(zona)));
    // The city is tested first: when it brought a zone the source is "city", even if fuso_iana is
    // set too.
    a_mano.fonte_zona = o.citta && o.citta->zona ? "city" : o.fuso_iana ? "option" : "system";
    // A zone named (--tz, or tz in the file) and no longitude: the zone's
    // principal city gives it. The system's zone taken unasked gives none.
    if (o.fuso_iana && !o.longitudine)
        if (const auto citta = longitudine_della_zona(origine.zona_->nome())) {
            a_mano.longitudine = citta->testo;
            a_mano.longitudine_gradi = valore_campo(a_mano.longitudine);
            a_mano.fonte_longitudine = FonteLongitudine::citta_zona;
            a_mano.citta = citta->citta;
        }
    return origine;
}

// Starts from a copy of a_mano_, so that longitude, city and sources carry over, and replaces what
// depends on the instant. It dereferences zona_, so call it only when a zone is open. fuso_ore
// comes straight from the rule, not from the shortened text.
Impostazione OrigineFuso::da_regola(const RegolaZona& r) const {
    Impostazione i = a_mano_;
    i.fuso = testo_breve(r.fuso);
    i.fuso_ore = r.fuso;
    i.legale = r.legale;
    i.zona = zona_->nome();
    i.abbreviazione = r.abbreviazione;
    return i;
}

std::variant<Impostazione, std::string> OrigineFuso::per(const IstanteOrologio& locale,
                                                         std::optional<std::int64_t> scarto) const {
    const std::string istante =
        "local time " + testo_istante(locale) + (scarto ? testo_scarto(*scarto) : std::string());
    if (!zona_) {
        if (!scarto) return a_mano_;
        // Compared in seconds, with a small tolerance because hours held as a double need not
        // multiply to an exact whole: an advance of 2 hours gives 7200 and agrees with an offset
        // of +02:00.
        const double orologio = anticipo_orologio_ore(a_mano_.fuso_ore, a_mano_.legale) * 3600;
        if (std::fabs(orologio - static_cast<double>(*scarto)) < 1e-6) return a_mano_;
        const std::string impostazione = "--zone " + a_mano_.fuso + (a_mano_.legale ? " --legal" : "");
        const double intero = std::round(orologio);
        // An offset text can hold only whole seconds, so a clock advance with a fraction of a
        // second is shown in hours.
        const std::string mostrato = intero == orologio ? testo_scarto(static_cast<std::int64_t>(intero))
                                                        : testo_breve(orologio / 3600) + " hours";
        return istante + " does not agree with " + impostazione + ", whose clock is " + mostrato +
               ": give the offset that it shows, or --zone and --legal that agree";
    }
    const auto esito = zona_->letture(locale);
    if (const auto* errore = std::get_if<std::string>(&esito)) return *errore;
    const auto& letture = std::get<std::vector<RegolaZona>>(esito);
    // The number of readings decides: none for a time the clock skipped, one for an ordinary time,
    // more than one for a time shown again after the clock went back.
    if (letture.empty())
        return istante + " does not exist in " + zona_->nome() + ": the clock skipped it for legal time" +
               (scarto ? std::string(", so that no offset reads it") : std::string()) +
               "; give --zone and --legal by hand";
    // Must come before the test for two readings, since the offset is what settles them. For Rome,
    // 2025-10-26 02:30 reads as 7200 and as 3600 seconds; an offset of 3600 picks the second.
    if (scarto) {
        for (const RegolaZona& r : letture)
            if (scarto_secondi(r) == *scarto) return da_regola(r);
        std::string mostrate;
        for (const RegolaZona& r : letture)
            mostrate += (mostrate.empty() ? "" : ", and as ") + testo_scarto(scarto_secondi(r)) + " (" +
                        descrizione_regola(r) + ")";
        return istante + " is not a reading of " + zona_->nome() + ": its clock shows " + testo_istante(locale) +
               " as " + mostrate;
    }
    if (letture.size() > 1) {
        std::string iso = testo_istante(locale);
        // The first blank is the separator before the hours, so the message offers a form that can
        // be typed back, such as 2025-10-26T02:30:00+01:00.
        iso[iso.find(' ')] = 'T';
        return istante + " exists twice in " + zona_->nome() + ": as " + descrizione_regola(letture[0]) + ", and as " +
               descrizione_regola(letture[1]) + "; give it with its offset (" + iso +
               testo_scarto(scarto_secondi(letture[0])) + " or " + testo_scarto(scarto_secondi(letture[1])) +
               "), or --zone and --legal by hand";
    }
    return da_regola(letture.front());
}

std::pair<IstanteOrologio, Impostazione> OrigineFuso::adesso(const Orologio& orologio, std::int64_t ut) const {
    if (!zona_) return {interpreta_orologio(orologio.leggi()), a_mano_};
    RegolaZona regola;
    // orologio also fills regola, so clock and setting come from one lookup. Starting from
    // Universal Time, an hour shown twice is not ambiguous here, as it would be in per().
    const IstanteOrologio locale = zona_->orologio(ut, regola);
    return {locale, da_regola(regola)};
}

std::pair<IstanteOrologio, Impostazione> OrigineFuso::al_ut(double ut, bool secondo_intero) const {
    if (zona_) {
        // The zones' offsets are whole seconds: rounding the instant rounds the clock.
        const double tempo = secondo_intero ? std::round(ut) : ut;
        // floor, not truncation, keeps the fraction in 0 to 1 before 1970 too: -0.25 gives second
        // -1 and fraction 0.75, which is added back to the clock's seconds.
        const double intero = std::floor(tempo);
        RegolaZona regola;
        IstanteOrologio locale = zona_->orologio(static_cast<std::int64_t>(intero), regola);
        locale.secondi += tempo - intero;
        return {locale, da_regola(regola)};
    }
    double secondi = ut + anticipo_orologio_ore(a_mano_.fuso_ore, a_mano_.legale) * 3600;
    // Rounded after the advance is added, because an advance by hand need not be whole seconds,
    // and before the split, so that 59.7 seconds carries into the minute instead of showing 60.
    if (secondo_intero) secondi = std::round(secondi);
    // floor again serves instants before 1970: -1 second gives day -1 and a remainder of 86399,
    // that is 23:59:59 of the day before.
    const double giorni = std::floor(secondi / 86400);
    const double resto = secondi - giorni * 86400;
    const DataCivile data = civile_da_giorni(static_cast<std::int64_t>(giorni));
    IstanteOrologio locale;
    locale.anno = static_cast<double>(data.anno);
    locale.mese = data.mese;
    locale.giorno = data.giorno;
    // A remainder of 9045.5 gives 2 hours, then 1845.5 / 60 floored to 30 minutes, and 45.5
    // seconds; any fraction stays in the seconds.
    locale.ore = std::floor(resto / 3600);
    locale.minuti = std::floor((resto - locale.ore * 3600) / 60);
    locale.secondi = resto - locale.ore * 3600 - locale.minuti * 60;
    return {locale, a_mano_};
}

}  // namespace quorvane

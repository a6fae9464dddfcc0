// SPDX-License-Identifier: MIT
#include "app/gps/luogo_gps.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// Whether one of the arguments is "--nome" or "--nome=...".
bool nomina(std::vector<std::string>::const_iterator da, std::vector<std::string>::const_iterator a,
            std::string_view nome) {
    return std::any_of(da, a, [&](std::string_view argomento) {
        if (!argomento.starts_with("--")) return false;
        argomento.remove_prefix(2);
        // Without an '=' find gives npos and substr keeps the whole text, so "--latitude" and
        // "--latitude=45" both match "latitude", while "--latitudes" does not.
        return argomento.substr(0, argomento.find('=')) == nome;
    });
}

std::string secondi(double s) { return testo_breve(s) + " s"; }

}  // namespace

const char* nome_fonte(FonteLuogo fonte) { return fonte == FonteLuogo::gps ? "gps" : "option"; }

std::string testo_gradi(double gradi) {
    const double arrotondato = std::round(gradi * 1e7) / 1e7;
    // A fix at -0.00000001 degrees scales to -0.1 and rounds to minus zero, which equals 0 and is
    // replaced by plain 0.
    return testo_breve(arrotondato == 0 ? 0.0 : arrotondato);  // no "-0"
}

LuogoGps con_luogo_gps(std::vector<std::string> argomenti, std::size_t inizio_riga, const RichiestaGps& richiesta,
                       bool con_latitudine, const LettoreGps& lettore) {
    LuogoGps luogo;
    auto letto = lettore.leggi(richiesta.server, richiesta.attesa_s);
    if (auto* senza = std::get_if<SenzaFix>(&letto)) {
        // No fix is no failure here: the arguments go back as they came, and the caller learns the
        // reason from senza_fix.
        luogo.senza_fix = std::move(*senza);
        luogo.argomenti = std::move(argomenti);
        return luogo;
    }
    LuogoDelFix& dal_fix = luogo.dal_fix.emplace();
    dal_fix.fix = std::get<FixGps>(letto);
    const FixGps& fix = dal_fix.fix;
    // Bounded by the size, so that an inizio_riga past the end means an empty command line and not
    // an iterator out of range. The searches below start here: a longitude among the preferences
    // does not count as given by hand.
    const auto riga = argomenti.begin() + static_cast<std::ptrdiff_t>(std::min(inizio_riga, argomenti.size()));
    std::vector<std::string> opzioni;
    if (nomina(riga, argomenti.end(), "longitude")) {
        dal_fix.longitudine = FonteLuogo::opzione;
    } else {
        opzioni.push_back("--longitude=" + testo_gradi(fix.longitudine));
    }
    if (nomina(riga, argomenti.end(), "latitude")) {
        dal_fix.latitudine = FonteLuogo::opzione;
    } else if (con_latitudine) {
        opzioni.push_back("--latitude=" + testo_gradi(fix.latitudine));
    }
    // Both options go in with one insert, since it invalidates riga. With preferences
    // "--longitude=9", a command line "--latitude=45" and a fix at longitude 12.5, the result is
    // "--longitude=9 --longitude=12.5 --latitude=45".
    argomenti.insert(riga, opzioni.begin(), opzioni.end());
    luogo.argomenti = std::move(argomenti);
    return luogo;
}

std::string messaggio_senza_fix(const SenzaFix& senza, const RichiestaGps& richiesta) {
    const std::string server = testo_server(richiesta.server);
    const std::string perche = senza.dettaglio.empty() ? "" : ": " + senza.dettaglio;
    switch (senza.motivo) {
        case SenzaFix::nessun_server: return "--gps: cannot read gpsd at " + server + perche;
        case SenzaFix::fix_inutilizzabile:
            return "--gps: gpsd gave no usable fix at " + server + " within " + secondi(richiesta.attesa_s) + perche;
        // Leaves the switch for the return below, whose text has no place for dettaglio: the wait
        // running out is the whole reason.
        case SenzaFix::nessun_fix: break;
    }
    return "--gps: no 2D fix from gpsd at " + server + " within " + secondi(richiesta.attesa_s);
}

// Tells the same three cases as messaggio_senza_fix, but leaves out the server and dettaglio to
// stay short.
std::string didascalia_senza_fix(const SenzaFix& senza, const RichiestaGps& richiesta, const Traduttore& traduttore) {
    switch (senza.motivo) {
        case SenzaFix::nessun_server: return traduttore.testo(QUORVANE_TESTO("Quorvane", "GPS: gpsd non risponde"));
        case SenzaFix::fix_inutilizzabile:
            return traduttore.testo(QUORVANE_TESTO("Quorvane", "GPS: nessun fix valido da gpsd"));
        case SenzaFix::nessun_fix: break;
    }
    // The seconds are passed apart from the text, so one translation serves every length of wait.
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "GPS: nessun fix entro %1 s"),
                   {testo_breve(richiesta.attesa_s)});
}

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#include "app/riga_comando/opzioni_comuni.h"

#include <cmath>

#include "app/riga_comando/citazione.h"
#include "app/versione/versione.h"
#include "astro/testo_campo.h"

namespace quorvane {

std::vector<DefinizioneOpzione> opzioni_comuni() {
    return {
        {"longitude", "DEG", "Observer's longitude in degrees, east positive, {}.\n", &limiti::longitudine},
        {"zone", "HOURS",
         "Time-zone offset of the clock from Universal Time in hours,\n"
         "east positive, {} (5.5 for half an hour). Not with --tz.\n",
         &limiti::fuso},
        {"legal", nullptr,
         "The clock shows legal (daylight-saving) time, one hour ahead\n"
         "of the zone's time; without it, solar (standard) time.\n"
         "Not with --tz.\n"},
        {"tz", "NAME|system",
         "The zone offset and the legal-time setting from an IANA time\n"
         "zone (Europe/Rome, America/New_York) or from the system's own\n"
         "(\"system\": TZ, else /etc/localtime), as its rules have them at\n"
         "the local instant. Not with --zone or --legal.\n"},
        {"view", "1|2|3",
         "The view of the reticle: 1 upright (default); 2 left and right\n"
         "exchanged; 3 top and bottom and left and right exchanged.\n"},
        {"pole", "north|south",
         "The celestial pole looked at: north (default), Polaris round\n"
         "the true north pole; south, sigma Octantis (HIP 104382, Gaia DR3)\n"
         "round the true south pole, as a polar scope with erecting optics\n"
         "shows it looking south: each view mirrored left to right.\n"},
        {"night", nullptr, "Night vision: the picture in red only.\n"},
        {"apparent", nullptr,
         "Polaris's apparent place of date in place of the method's mean\n"
         "place: the Hipparcos catalogue place (van Leeuwen 2007) with\n"
         "proper motion, parallax and radial velocity, light deflection,\n"
         "annual aberration, IAU 2006 precession and IAU 2000A nutation\n"
         "(ERFA). With --pole south, sigma Octantis's from Gaia DR3.\n"
         "For local dates in the years 1800..2200 only.\n"},
        {"config", "FILE",
         "Read the preferences from FILE in place of\n"
         "$XDG_CONFIG_HOME/quorvane/quorvane.conf; see Preferences.\n"},
        {"no-config", nullptr, "Read no preferences file.\n"},
        {"version", nullptr, "Print the program's name and version, then exit.\n"},
        {"help", nullptr, "Show this text, then exit.\n"},
    };
}

std::vector<DefinizioneOpzione> con_opzioni_comuni(std::span<const DefinizioneOpzione> proprie) {
    std::vector<DefinizioneOpzione> tutte(proprie.begin(), proprie.end());
    for (const DefinizioneOpzione& d : opzioni_comuni()) tutte.push_back(d);
    return tutte;
}

std::optional<double> numero_da_testo(std::string_view testo) {
    if (testo.empty() || testo.find_first_of(" \t\n\r") != std::string_view::npos) return std::nullopt;
    if (!testo_numerico(testo)) return std::nullopt;
    const double valore = valore_campo(testo);
    if (!std::isfinite(valore)) return std::nullopt;
    return valore;
}

std::string fuori_intervallo(std::string_view nome, std::string_view testo, std::string_view intervallo) {
    return std::string(nome) + " " + citato(testo) + " is out of range " + std::string(intervallo);
}

std::variant<double, std::string> numero_entro(const Limite& limite, std::string_view testo) {
    const auto valore = numero_da_testo(testo);
    if (!valore) return std::string(limite.nome) + " " + citato(testo) + " is not a number";
    if (!limite.entro(*valore)) return fuori_intervallo(limite.nome, testo, testo_intervallo(limite));
    return *valore;
}

namespace {

// None, or the line that refuses the text.
std::optional<std::string> controlla(const Limite& limite, std::string_view testo) {
    auto esito = numero_entro(limite, testo);
    if (auto* errore = std::get_if<std::string>(&esito)) return std::move(*errore);
    return std::nullopt;
}

}  // namespace

std::optional<Visione> visione_da_testo(std::string_view testo) {
    if (testo == "1") return Visione::Radrizzata;
    if (testo == "2") return Visione::SemiRadrizzata;
    if (testo == "3") return Visione::Rovesciata;
    return std::nullopt;
}

std::optional<Polo> polo_da_testo(std::string_view testo) {
    if (testo == "north") return Polo::nord;
    if (testo == "south") return Polo::sud;
    return std::nullopt;
}

std::string polo_rifiutato(std::string_view testo) { return "pole " + citato(testo) + " must be north or south"; }

std::variant<OpzioniComuni, std::string> leggi_opzioni_comuni(const RigaComando& riga) {
    OpzioniComuni o;
    o.aiuto = riga.presente("help");
    o.versione = riga.presente("version");
    if (o.aiuto || o.versione) return o;

    o.longitudine = riga.valore("longitude");
    if (o.longitudine)
        if (auto errore = controlla(limiti::longitudine, *o.longitudine)) return *errore;
    o.fuso = riga.valore("zone");
    if (o.fuso)
        if (auto errore = controlla(limiti::fuso, *o.fuso)) return *errore;
    o.legale = riga.presente("legal");
    o.fuso_iana = riga.valore("tz");
    if (o.fuso_iana) {
        if (o.fuso) return std::string("--tz cannot be combined with --zone: give the zone one way");
        if (o.legale) return std::string("--tz cannot be combined with --legal: the zone's rules decide it");
        if (o.fuso_iana->empty()) return std::string("option --tz needs a zone name, or \"system\"");
    }
    if (const auto testo = riga.valore("view")) {
        const auto visione = visione_da_testo(*testo);
        if (!visione) return "view " + citato(*testo) + " must be 1, 2 or 3";
        o.visione = *visione;
    }
    if (const auto testo = riga.valore("pole")) {
        const auto polo = polo_da_testo(*testo);
        if (!polo) return polo_rifiutato(*testo);
        o.polo = *polo;
    }
    o.notte = riga.presente("night");
    o.apparente = riga.presente("apparent");
    return o;
}

std::string testo_versione(std::string_view programma) {
    return std::string(programma) + " " + versione_programma + "\n";
}

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#pragma once
// The window's Ctrl+S: the place and the look as they stand, written into the
// preferences file that the window read, so that the next start without any
// option shows the same picture. The date and the time are never kept.

#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/preferenze/preferenze.h"
#include "app/riga_comando/opzioni_comuni.h"
#include "app/testi.h"

namespace quorvane {

// The file Ctrl+S writes: the one of --config, else the default one, also
// with --no-config; none without a home.
std::optional<std::string> file_da_salvare(const std::vector<std::string>& argomenti,
                                           const AmbientePreferenze& ambiente);

// The options that would start the window as it stands: those it started
// with, and the place, the time base, the view and night vision as shown now.
OpzioniComuni come_ora(OpzioniComuni avvio, const LuogoMostrato& luogo, bool notte);

// The keys that the options set, and those they take away: the zone and
// legal time with a zone field, the zone's name with --tz. Keys that are no
// option of the window are in neither, and stay as the file has them.
struct VociDaSalvare {
    std::vector<VocePreferenze> imposte;
    std::vector<std::string> tolte;
};
// `quadrante` and `lingua`: the window's own --dial and --lang, kept as
// `dial` and `lang` when given.
VociDaSalvare voci_da_salvare(const OpzioniComuni& opzioni, std::optional<bool> quadrante = std::nullopt,
                              std::optional<std::string> lingua = std::nullopt);

struct EsitoSalvataggio {
    bool salvato = false;
    std::string didascalia;  // the window's caption, in its language: where it went, or why not
    // With a refusal: the program's own account, in English as its other
    // messages, for standard error; empty when the caption says it all.
    std::string dettaglio;
};

// The system's reason for a failure (an errno value), in the traduttore's
// language: the common ones by name, any other by its symbol ("EBUSY"),
// which reads the same in every language. strerror would give the process
// locale's words, whatever language the window speaks.
std::string motivo_errore(int errore, const Traduttore& traduttore = senza_traduzione());

// What Ctrl+S keeps of the window's own options, those quorvane-calc has not.
struct ProprieFinestra {
    std::optional<bool> quadrante;      // --dial
    std::optional<std::string> lingua;  // --lang: "it" or "en"
};

// Reads the file again and, when it reads cleanly (or is not there), writes it
// back whole (scrivi_atomicamente) with the keys of voci_da_salvare, every
// other line kept, comments included; the missing folders are made, 0700.
// A file that does not read cleanly, or a field whose text no option takes,
// is refused and the file left byte for byte as it was. The caption is
// composed in the traduttore's language.
EsitoSalvataggio salva_preferenze(const std::optional<std::string>& percorso, const OpzioniComuni& opzioni,
                                  const AmbientePreferenze& ambiente, const ProprieFinestra& proprie = {},
                                  const Traduttore& traduttore = senza_traduzione());

// What the window needs for its Ctrl+S, fixed at start-up.
struct SalvataggioPreferenze {
    std::optional<std::string> percorso;  // file_da_salvare
    OpzioniComuni avvio;                  // the options the window started with, the file's included
    AmbientePreferenze ambiente;
    bool quadrante = false;  // --dial, as the window started
    // --lang or lang as the user chose it; none without, or with "system":
    // nothing the user did not choose is written.
    std::optional<std::string> lingua;

    EsitoSalvataggio salva(const LuogoMostrato& luogo, bool notte,
                           const Traduttore& traduttore = senza_traduzione()) const {
        return salva_preferenze(percorso, come_ora(avvio, luogo, notte), ambiente, {quadrante, lingua}, traduttore);
    }
};

}  // namespace quorvane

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
// Each key's declaration says which (DefinizioneOpzione::da_salvare).
VociDaSalvare voci_da_salvare(const OpzioniComuni& opzioni);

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

// What a window knew when it last read or wrote the file: the file's entries
// then, and its own keys as they then stood. Against these a save tells the
// keys that are its own to write from those another program changed since.
struct StatoNoto {
    std::vector<VocePreferenze> file;
    VociDaSalvare finestra;
};

// Reads the file again and, when it reads cleanly (or is not there), writes it
// back whole (scrivi_atomicamente) with the keys of voci_da_salvare, every
// other line kept, comments included; the missing folders are made, 0700.
// A file that does not read cleanly, or a field whose text no option takes,
// is refused and the file left byte for byte as it was. The caption is
// composed in the traduttore's language.
//
// Saves of several programs take turns: the file is read and written under
// an advisory lock (flock) on ".NAME.lock" beside it. With `noto`, a key
// is written only when it is this window's own: one whose value differs
// from the file as the window knew it and that the window set itself (a key
// the file lacked, and another program has since written, is left to it);
// the zone's three keys go together. `noto` is then what was written.
EsitoSalvataggio salva_preferenze(const std::optional<std::string>& percorso, const OpzioniComuni& opzioni,
                                  const AmbientePreferenze& ambiente, const Traduttore& traduttore = senza_traduzione(),
                                  StatoNoto* noto = nullptr);

// What the window knows at its start: the file as it is now (none when it
// does not read cleanly) and the window's keys as it opened (come_ora).
StatoNoto stato_all_avvio(const std::optional<std::string>& percorso, const OpzioniComuni& avvio);

// What the window needs for its Ctrl+S, fixed at start-up.
struct SalvataggioPreferenze {
    std::optional<std::string> percorso;  // file_da_salvare
    // The options the window started with, the file's included, its own
    // (--live, --dial, --lang) among them.
    OpzioniComuni avvio;
    AmbientePreferenze ambiente;
    // The file and the window as they were at the start, then at each save.
    std::optional<StatoNoto> noto = std::nullopt;

    // The window as it stands (come_ora): its dial is its own to write, off
    // unless it started with one.
    OpzioniComuni ora(const LuogoMostrato& luogo, bool notte) const {
        OpzioniComuni o = come_ora(avvio, luogo, notte);
        o.quadrante = o.quadrante.value_or(false);
        return o;
    }
    // The window as it opened and the file as it was then; else the first save takes both as they stand.
    void conosci(const LuogoMostrato& luogo, bool notte) { noto = stato_all_avvio(percorso, ora(luogo, notte)); }
    EsitoSalvataggio salva(const LuogoMostrato& luogo, bool notte, const Traduttore& traduttore = senza_traduzione()) {
        if (!noto) conosci(luogo, notte);
        return salva_preferenze(percorso, ora(luogo, notte), ambiente, traduttore, &*noto);
    }
};

}  // namespace quorvane

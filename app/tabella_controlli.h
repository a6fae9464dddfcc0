// SPDX-License-Identifier: MIT
#pragma once
// Every control of the window, as data: what it is, where it stands (twips
// from the top-left corner of the client area), how it looks and where it
// comes in the keyboard tab order. The Qt window builds its widgets from this
// table; nothing here knows of any toolkit.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "app/vista.h"
#include "display/superficie.h"

namespace quorvane {

enum class TipoControllo { etichetta, campo, pulsante, opzione, linea, immagine };

enum class Allineamento { sinistra, centro };

// What a click on the control does: the form's handler that Form1::clic
// calls for it. A step and an auto-run button find their unit and amount by
// name in pulsanti_passo and corse_automatiche (entry/passi.h).
enum class Gestore {
    nessuno,      // takes no click
    ricalcola,    // calcola and the three views: the whole recompute
    esci,         // ESCI: ends the program
    adesso,       // adesso: the clock, then the recompute
    base_oraria,  // commuta_base_oraria: solar or legal time, then the recompute
    imposta,      // svuota_data_ora: the date and time emptied
    passo,        // one step of a unit, then the recompute
    corsa,        // starts or stops an auto-run
};

struct Carattere {
    std::string_view famiglia;
    double punti;  // size in points
    bool grassetto;
    friend constexpr bool operator==(const Carattere&, const Carattere&) = default;
};

inline constexpr Carattere carattere_finestra{"Times New Roman", 9.75, true};

inline constexpr Colore nero{0, 0, 0};
inline constexpr Colore bianco{255, 255, 255};
inline constexpr Colore grigio_chiaro{224, 224, 224};
inline constexpr Colore argento{192, 192, 192};
inline constexpr Colore ciano_pallido{192, 255, 255};
inline constexpr Colore grigio_logo{128, 128, 128};

struct Controllo {
    std::string_view nome;  // Label20, Text8, Command28, Option1, Line1, Image1 ...
    TipoControllo tipo;
    std::string_view didascalia;  // UTF-8; empty for fields, readouts, lines and the picture
    // Position and size, twips. A line runs along the top or the left edge of
    // this box: one of its extents is 0.
    int sinistra, alto, larghezza, altezza;
    std::optional<Colore> testo;   // foreground; none: the platform's default for the kind
    std::optional<Colore> sfondo;  // background; none: the platform's default for the kind
    Carattere carattere = carattere_finestra;
    Allineamento allineamento = Allineamento::centro;
    bool bordo = false;            // fixed single border, sunken like a text field's
    bool adatta_al_testo = false;  // the label sizes itself to its caption, keeping its top-left
    std::optional<int> tab;        // keyboard tab index; none for controls that take no focus
    int spessore_px = 0;           // pen width of a line, pixels
    Gestore gestore = Gestore::nessuno;
    // What assistive technology reads, in the window's language: the name
    // (empty: the caption serves; a step or auto-run button's comes from its
    // unit and amount, see nome_accessibile) and a description of what it does.
    std::string_view nome_accessibile = {};
    std::string_view descrizione = {};
    // A step button's press and an auto-run button's tick: the unit, its
    // signed amount and the unit's carry; an auto-run's timer, 1 to 6.
    Unita unita = Unita::anno;
    double quantita = 0;
    Riporto riporto = nullptr;
    int timer = 0;
    // An optional label's flags: shown only while it has a caption; its
    // caption in words, whose size its box follows.
    bool solo_con_didascalia = false;
    bool in_parole = false;
};

// The eighteen step buttons and the six auto-run buttons as their rows give
// them: the step buttons in the table's order, the auto-runs by timer.
extern const std::array<PulsantePasso, 18> pulsanti_passo;
extern const std::array<CorsaAutomatica, 6> corse_automatiche;

// The compute button, whose description names the pole's star.
inline constexpr std::string_view controllo_calcola = "Command34";

std::span<const Controllo> tabella_controlli();

// The control that shows each field, each label the form writes and each
// view option. A value the switch in the definition leaves out is a warning.
std::string_view nome_controllo(Campo campo);
std::string_view nome_controllo(Etichetta etichetta);
std::string_view nome_controllo(Visione visione);

// The control of that name, or nullptr.
const Controllo* trova_controllo(std::string_view nome);

// Label25, the small caption at the foot of the reticle when the window shows the
// apparent place. Not in the window's own table: only that option builds it.
const Controllo& controllo_luogo_apparente();

// Label30, the small caption above the longitude field that names the zone's
// city whose longitude the field shows. Not in the window's own table: only
// a longitude from the zone builds it.
const Controllo& controllo_longitudine_dal_fuso();

// Label26, the dial reading (--dial) centred below the reticle's outer ring.
const Controllo& controllo_lettura_quadrante();

// Label32, "in tempo reale", in the left column while the window is live.
const Controllo& controllo_tempo_reale();

// Label33, the warnings of the check of time and place, right of the reticle
// under the readouts, while there are some.
const Controllo& controllo_avvisi_orari();

// The control of a label that only an option or a caption builds (Label25,
// Label26, Label30, Label31, Label32, Label33), or nullptr.
const Controllo* controllo_facoltativo(Etichetta etichetta);

// Label27, the caption that says how Ctrl+S went. Not in the window's own
// table either: the first save builds it.
const Controllo& controllo_avviso_preferenze();

// Label31, the small caption under the title that says why --gps gave no
// place. Not in the window's own table: only a failed --gps builds it.
const Controllo& controllo_senza_gps();

}  // namespace quorvane

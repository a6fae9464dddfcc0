// SPDX-License-Identifier: MIT
#include "app/tabella_controlli.h"

#include <algorithm>
#include <iterator>

#include "app/testi.h"
#include "entry/calendario.h"

namespace quorvane {
namespace {

constexpr Carattere piccolo{"Times New Roman", 8.25, true};
constexpr Carattere passo{"MS Sans Serif", 8.25, true};
constexpr Carattere comando{"Times New Roman", 12, true};
constexpr Carattere grande{"Times New Roman", 18, true};

using T = TipoControllo;

// clang-format off
constexpr Controllo etichetta(std::string_view nome, std::string_view didascalia, int x, int y,
                              int l, int a, std::optional<Colore> testo, Colore sfondo,
                              Carattere c = carattere_finestra,
                              Allineamento al = Allineamento::centro, bool bordo = false,
                              bool adatta = false) {
    return {nome, T::etichetta, didascalia, x, y, l, a, testo, sfondo, c, al, bordo, adatta, {}, 0};
}

// The small light-grey captions of the entry column.
constexpr Controllo piccola(std::string_view nome, std::string_view didascalia, int x, int y,
                            int l, int a, bool adatta = false) {
    return etichetta(nome, didascalia, x, y, l, a, grigio_chiaro, nero, piccolo,
                     Allineamento::centro, false, adatta);
}

// A readout box of the right-hand panel.
constexpr Controllo lettura(std::string_view nome, int y, std::optional<Colore> testo) {
    return etichetta(nome, "", 13320, y, 1815, 255, testo, ciano_pallido, carattere_finestra,
                     Allineamento::centro, true);
}

constexpr Controllo campo(std::string_view nome, int x, int y, int tab) {
    return {nome, T::campo, "", x, y, 975, 285, {}, ciano_pallido, carattere_finestra,
            Allineamento::centro, false, false, tab, 0};
}

constexpr Controllo pulsante(std::string_view nome, std::string_view didascalia, int x, int y,
                             int l, int a, int tab, Carattere c, Gestore gestore) {
    return {nome, T::pulsante, didascalia, x, y, l, a, {}, {}, c, Allineamento::centro,
            false, false, tab, 0, gestore};
}

// A step button ("<", ">") and an auto-run button ("<<", ">>") of the entry
// column, with what a press or a tick does.
constexpr Controllo pulsante_passo(std::string_view nome, std::string_view didascalia, int x, int y, int l, int a,
                           int tab, Unita unita, double quantita, Riporto riporto) {
    Controllo c = pulsante(nome, didascalia, x, y, l, a, tab, passo, Gestore::passo);
    c.unita = unita;
    c.quantita = quantita;
    c.riporto = riporto;
    return c;
}
// The seconds rows move by 60 seconds, not by one minute: through the seconds
// carry this moves the instant by one minute and leaves the seconds as they were.
constexpr Controllo pulsante_corsa(std::string_view nome, std::string_view didascalia, int x, int y, int l, int a,
                          int tab, int timer, Unita unita, double quantita, Riporto riporto) {
    Controllo c = pulsante(nome, didascalia, x, y, l, a, tab, passo, Gestore::corsa);
    c.timer = timer;
    c.unita = unita;
    c.quantita = quantita;
    c.riporto = riporto;
    return c;
}

constexpr Controllo opzione(std::string_view nome, std::string_view didascalia, int y, int tab) {
    return {nome, T::opzione, didascalia, 13320, y, 1695, 855, grigio_chiaro, nero,
            carattere_finestra, Allineamento::sinistra, false, false, tab, 0, Gestore::ricalcola};
}

// An optional label shown only while it has a caption, and one whose caption
// is in words.
constexpr Controllo con_didascalia(Controllo c) {
    c.solo_con_didascalia = true;
    return c;
}
constexpr Controllo in_parole(Controllo c) {
    c.in_parole = true;
    return c;
}

// The row with the names that assistive technology reads.
constexpr Controllo accessibile(Controllo c, std::string_view nome, std::string_view descrizione = {}) {
    c.nome_accessibile = nome;
    c.descrizione = descrizione;
    return c;
}

// A frame line of the readout panel from (x1, y1) to (x2, y2), kept as the box
// it spans: a static line looks the same drawn either way.
constexpr Controllo linea(std::string_view nome, int x1, int y1, int x2, int y2) {
    const int x = std::min(x1, x2), y = std::min(y1, y2);
    return {nome, T::linea, "", x, y, std::max(x1, x2) - x, std::max(y1, y2) - y, argento, {},
            carattere_finestra, Allineamento::centro, false, false, {}, 3};
}

const Controllo controlli[] = {
    // Left column, top: title, place and time base.
    etichetta("Label20", " QUORVANE", 120, 0, 2415, 1695, bianco, nero, grande),
    etichetta("Label1", QUORVANE_TESTO("Quorvane", "long° E (+) O (-)"), 555, 2400, 1305, 225, grigio_chiaro, nero,
              carattere_finestra, Allineamento::centro, false, true),
    accessibile(campo("Text8", 720, 2640, 34), QUORVANE_TESTO("Quorvane", "longitudine in gradi, est positiva, ovest negativa")),
    etichetta("Label2", QUORVANE_TESTO("Quorvane", "fuso  E (+) O (-)"), 585, 3000, 1245, 225, grigio_chiaro, nero,
              carattere_finestra, Allineamento::centro, false, true),
    accessibile(campo("Text9", 720, 3240, 35), QUORVANE_TESTO("Quorvane", "fuso orario in ore, est positivo, ovest negativo")),
    accessibile(pulsante("Command1", QUORVANE_TESTO("Quorvane", "Ora Sol / Ora Leg"), 360, 3720, 1815, 255, 59, carattere_finestra,
                         Gestore::base_oraria),
                QUORVANE_TESTO("Quorvane", "ora solare o legale"), QUORVANE_TESTO("Quorvane", "passa dall'ora solare all'ora legale e viceversa")),
    accessibile(etichetta("Label21", QUORVANE_TESTO("Quorvane", "Ora Solare"), 600, 3960, 1215, 255, nero, ciano_pallido, carattere_finestra,
                          Allineamento::centro, true),
                QUORVANE_TESTO("Quorvane", "base dell'ora")),

    // Left column: date and time entry, top to bottom.
    piccola("Label16", QUORVANE_TESTO("Quorvane", "anno"), 735, 4440, 930, 195),
    pulsante_passo("Command28", "<", 480, 4680, 255, 255, 9, Unita::anno, -1, incremento_aa),
    accessibile(campo("Text1", 720, 4680, 20), QUORVANE_TESTO("Quorvane", "anno")),
    pulsante_passo("Command27", ">", 1680, 4680, 255, 255, 8, Unita::anno, +1, incremento_aa),
    piccola("Label15", QUORVANE_TESTO("Quorvane", "mese"), 750, 4920, 885, 195),
    pulsante_passo("Command30", "<", 480, 5160, 255, 255, 11, Unita::mese, -1, incremento_mm),
    accessibile(campo("Text2", 720, 5160, 19), QUORVANE_TESTO("Quorvane", "mese")),
    pulsante_passo("Command29", ">", 1680, 5160, 255, 255, 10, Unita::mese, +1, incremento_mm),
    pulsante_passo("Command40", "<", 480, 5520, 255, 285, 33, Unita::giorno, -5, incremento_gg),
    piccola("Label14", QUORVANE_TESTO("Quorvane", "5 grn  5"), 810, 5520, 840, 195, true),
    pulsante_passo("Command39", ">", 1680, 5520, 255, 285, 32, Unita::giorno, +5, incremento_gg),
    pulsante_passo("Command32", "<", 480, 5760, 255, 255, 13, Unita::giorno, -1, incremento_gg),
    accessibile(campo("Text3", 720, 5760, 18), QUORVANE_TESTO("Quorvane", "giorno")),
    pulsante_passo("Command31", ">", 1680, 5760, 255, 255, 12, Unita::giorno, +1, incremento_gg),
    pulsante_corsa("Command58", "<<", 480, 6000, 375, 255, 39, 2, Unita::giorno, -1, incremento_gg),
    pulsante_corsa("Command55", ">>", 1560, 6000, 375, 255, 36, 1, Unita::giorno, +1, incremento_gg),
    piccola("Label13", QUORVANE_TESTO("Quorvane", "ore"), 840, 6120, 645, 195),
    pulsante_passo("Command26", "<", 480, 6360, 255, 255, 7, Unita::ore, -1, incremento_hh),
    accessibile(campo("Text4", 720, 6360, 17), QUORVANE_TESTO("Quorvane", "ore")),
    pulsante_passo("Command24", ">", 1680, 6360, 255, 255, 6, Unita::ore, +1, incremento_hh),
    pulsante_passo("Command35", "<", 480, 6720, 255, 285, 28, Unita::minuti, -5, incremento_mn),
    piccola("Label12", " 5 min 5", 720, 6720, 930, 195),
    pulsante_passo("Command36", ">", 1680, 6720, 255, 285, 29, Unita::minuti, +5, incremento_mn),
    pulsante_passo("Command20", "<", 480, 6960, 255, 255, 5, Unita::minuti, -1, incremento_mn),
    accessibile(campo("Text5", 720, 6960, 16), QUORVANE_TESTO("Quorvane", "minuti")),
    pulsante_passo("Command21", ">", 1680, 6960, 255, 255, 4, Unita::minuti, +1, incremento_mn),
    pulsante_corsa("Command59", "<<", 480, 7200, 375, 255, 40, 4, Unita::minuti, -3, incremento_mn),
    pulsante_corsa("Command56", ">>", 1560, 7200, 375, 255, 37, 3, Unita::minuti, +3, incremento_mn),
    pulsante_passo("Command37", "<", 480, 7560, 255, 285, 30, Unita::secondi, -5, incremento_sc),
    piccola("Label11", " 5 sec 5", 690, 7560, 975, 195),
    pulsante_passo("Command38", ">", 1680, 7560, 255, 285, 31, Unita::secondi, +5, incremento_sc),
    pulsante_passo("Command22", "<", 480, 7800, 255, 255, 3, Unita::secondi, -1, incremento_sc),
    accessibile(campo("Text6", 720, 7800, 15), QUORVANE_TESTO("Quorvane", "secondi")),
    pulsante_passo("Command23", ">", 1680, 7800, 255, 255, 2, Unita::secondi, +1, incremento_sc),
    pulsante_corsa("Command60", "<<", 480, 8040, 375, 255, 41, 6, Unita::secondi, -60, incremento_sc),
    pulsante_corsa("Command57", ">>", 1560, 8040, 375, 255, 38, 5, Unita::secondi, +60, incremento_sc),

    // Left column, bottom: commands.
    accessibile(pulsante("Command33", QUORVANE_TESTO("Quorvane", "adesso"), 480, 8400, 1455, 375, 14, comando, Gestore::adesso),
                QUORVANE_TESTO("Quorvane", "adesso"), QUORVANE_TESTO("Quorvane", "data e ora dall'orologio del sistema")),
    accessibile(pulsante("Command25", QUORVANE_TESTO("Quorvane", "imposta"), 480, 8880, 1455, 375, 1, comando, Gestore::imposta),
                QUORVANE_TESTO("Quorvane", "imposta"), QUORVANE_TESTO("Quorvane", "svuota la data e l'ora")),
    accessibile(pulsante("Command34", QUORVANE_TESTO("Quorvane", "calcola"), 480, 9360, 1455, 375, 27, comando, Gestore::ricalcola),
                QUORVANE_TESTO("Quorvane", "calcola"), QUORVANE_TESTO("Quorvane", "calcola e disegna la posizione della stella Polare")),
    accessibile(pulsante("Command3", QUORVANE_TESTO("Quorvane", "ESCI"), 600, 10380, 1215, 465, 0, grande, Gestore::esci),
                QUORVANE_TESTO("Quorvane", "esci"), QUORVANE_TESTO("Quorvane", "chiude il programma")),

    // Centre: labels over the drawing.
    etichetta("Label10", QUORVANE_TESTO("Quorvane", "Transito al Meridiano Superiore"), 6240, 1680, 3015, 255, grigio_chiaro,
              nero),
    etichetta("Label9", QUORVANE_TESTO("Quorvane", "Polo Nord Vero"), 7080, 4680, 1335, 255, grigio_chiaro, nero),
    etichetta("Label18", QUORVANE_TESTO("Quorvane", "Polo Nord Vero"), 7080, 6600, 1335, 255, grigio_chiaro, nero),
    etichetta("Label17", QUORVANE_TESTO("Quorvane", "Transito al Meridiano Inferiore"), 6240, 9600, 3015, 255, grigio_chiaro,
              nero),

    // Right column: view options and the readout panel.
    opzione("Option1", QUORVANE_TESTO("Quorvane", "Visione Radrizzata (Sopra-Sopra , Destra-Destra)"), 720, 54),
    opzione("Option2", QUORVANE_TESTO("Quorvane", "Visione Semi-Radrizzata (Sopra-Sopra , Destra-Sinistra)"), 1800, 55),
    opzione("Option3", QUORVANE_TESTO("Quorvane", "Visione Rovesciata (Sopra-Sotto , Destra-Sinistra)"), 2880, 56),
    linea("Line1", 13200, 4440, 15240, 4440),
    linea("Line4", 15240, 4440, 15240, 7200),
    linea("Line3", 15240, 7200, 13200, 7200),
    linea("Line2", 13200, 7200, 13200, 4440),
    etichetta("Label3", QUORVANE_TESTO("Quorvane", "A. R.   stella Polare"), 13440, 4560, 1575, 255, grigio_chiaro, nero),
    accessibile(lettura("Label22", 4800, {}), QUORVANE_TESTO("Quorvane", "ascensione retta, ore minuti secondi")),
    accessibile(lettura("Label6", 5040, nero), QUORVANE_TESTO("Quorvane", "ascensione retta, gradi")),
    etichetta("Label4", QUORVANE_TESTO("Quorvane", "Distanza dal Polo"), 13440, 5400, 1575, 255, grigio_chiaro, nero),
    accessibile(lettura("Label23", 5640, {}), QUORVANE_TESTO("Quorvane", "distanza dal polo, gradi primi secondi")),
    accessibile(lettura("Label7", 5880, nero), QUORVANE_TESTO("Quorvane", "distanza dal polo, gradi")),
    etichetta("Label5", QUORVANE_TESTO("Quorvane", "Decl.   stella Polare"), 13320, 6240, 1815, 255, grigio_chiaro, nero),
    accessibile(lettura("Label24", 6480, {}), QUORVANE_TESTO("Quorvane", "declinazione, gradi primi secondi")),
    accessibile(lettura("Label8", 6720, nero), QUORVANE_TESTO("Quorvane", "declinazione, gradi")),

    // Bottom right: picture and contact block.
    accessibile({"Image1", T::immagine, "", 13560, 9600, 600, 540, grigio_logo, nero, carattere_finestra,
     Allineamento::centro, false, false, {}, 0},
                QUORVANE_TESTO("Quorvane", "logo"), QUORVANE_TESTO("Quorvane", "un reticolo polare con la stella Polare sul suo anello")),
    etichetta("Label19",
              QUORVANE_TESTO("Quorvane", "Circolo astrofili \"La Stella Fissa\": serate al telescopio ogni primo venerdì "
                 "del mese, con il cielo sereno. Portate una torcia rossa."),
              12360, 10200, 2895, 1215, argento, nero, carattere_finestra,
              Allineamento::sinistra),
};
// clang-format on

}  // namespace

// Centred just above Label17, wide enough for its longer caption on one line,
// and inside the reticle's inner ring (0.8 of its radius), where the star,
// always at 0.85 of it, never passes: a caption lower down would cover the star.
constexpr Controllo luogo_apparente = in_parole(piccola("Label25", "", 5580, 9330, 4200, 225));

// Between the title's box and QUORVANE_TESTO("Quorvane", "long° E (+) O (-)"), from the title's left edge
// to well short of the reticle's outer ring, which comes no nearer than 3900
// twips at that height: wide enough for "longitudine di Rome (dal fuso)" on one line.
constexpr Controllo longitudine_dal_fuso = con_didascalia(
    in_parole(etichetta("Label30", "", 120, 2130, 3150, 225, grigio_chiaro, nero, piccolo, Allineamento::sinistra)));

// Centred under the reticle, in the strip between the outer ring (0.9 of the
// radius, down to 10895 twips) and the window's foot, wide enough for the
// longest reading ("12:59 ... 23h 59m") and clear of ESCI and Label19 beside it.
constexpr Controllo lettura_quadrante = in_parole(piccola("Label26", "", 4680, 10950, 6000, 240));

// In the left column, between "calcola" and "ESCI", as wide as the column's
// buttons and then some, far outside the reticle's outer ring: Label32.
constexpr Controllo tempo_reale = con_didascalia(in_parole(piccola("Label32", "", 360, 9945, 1695, 225)));

// Above the reticle, between the title and the view options, clear of the
// reticle's top: room for two lines of a refusal that names its file.
constexpr Controllo avviso_preferenze = accessibile(
    piccola("Label27", "", 2880, 60, 9600, 480), QUORVANE_TESTO("Quorvane", "esito del salvataggio delle preferenze"));

// Under the title's box, from its left edge to well short of the reticle's
// outer ring, which comes no nearer than 3900 twips at that height; above the
// longitude's caption and clear of it.
constexpr Controllo senza_gps =
    etichetta("Label31", "", 120, 1830, 3150, 225, grigio_chiaro, nero, piccolo, Allineamento::sinistra);

// The warnings of the check of time and place: in the right-hand column,
// under the readouts' box and above the logo (Image1), from the box's left
// edge to the window's right one, where the reticle's outer ring comes no
// nearer than 12570 twips: several lines of wrapped text.
constexpr Controllo avvisi_orari = con_didascalia(
    accessibile(etichetta("Label33", "", 12960, 7320, 2340, 2220, grigio_chiaro, nero, piccolo, Allineamento::sinistra),
                QUORVANE_TESTO("Quorvane", "avvisi su ora e luogo")));

// The track's caption: in the left column under ESCI, clear of the reticle's
// outer ring, which at that height comes no nearer than 4500 twips: two
// lines of the first and last instants, or of why there is no track.
constexpr Controllo traccia = con_didascalia(
    in_parole(etichetta("Label34", "", 120, 10905, 3000, 450, grigio_chiaro, nero, piccolo, Allineamento::sinistra)));

// The labels that only an option or a caption builds, by the role the form writes.
struct Facoltativa {
    Etichetta etichetta;
    const Controllo& riga;
};
constexpr Facoltativa facoltative[] = {
    {Etichetta::luogo_apparente, luogo_apparente},
    {Etichetta::quadrante, lettura_quadrante},
    {Etichetta::citta_longitudine, longitudine_dal_fuso},
    {Etichetta::senza_gps, senza_gps},
    {Etichetta::tempo_reale, tempo_reale},
    {Etichetta::avvisi, avvisi_orari},
    {Etichetta::traccia, traccia},
};

namespace {

// The step and auto-run buttons' rows, gathered: the step buttons in the
// table's order, the auto-runs by their timer.
std::array<PulsantePasso, 18> passi_della_tabella() {
    std::array<PulsantePasso, 18> passi{};
    std::size_t n = 0;
    for (const Controllo& c : controlli)
        if (c.gestore == Gestore::passo) passi.at(n++) = {c.nome, c.didascalia, c.unita, c.quantita, c.riporto};
    return passi;
}

std::array<CorsaAutomatica, 6> corse_della_tabella() {
    std::array<CorsaAutomatica, 6> corse{};
    for (const Controllo& c : controlli)
        if (c.gestore == Gestore::corsa)
            corse.at(static_cast<std::size_t>(c.timer - 1)) = {c.nome,  c.didascalia, c.timer,
                                                               c.unita, c.quantita,   c.riporto};
    return corse;
}

}  // namespace

const std::array<PulsantePasso, 18> pulsanti_passo = passi_della_tabella();
const std::array<CorsaAutomatica, 6> corse_automatiche = corse_della_tabella();

std::span<const Controllo> tabella_controlli() { return controlli; }

std::string_view nome_controllo(Campo campo) {
    switch (campo) {
        case Campo::anno: return "Text1";
        case Campo::mese: return "Text2";
        case Campo::giorno: return "Text3";
        case Campo::ore: return "Text4";
        case Campo::minuti: return "Text5";
        case Campo::secondi: return "Text6";
        case Campo::longitudine: return "Text8";
        case Campo::fuso: return "Text9";
    }
    return {};
}

std::string_view nome_controllo(Etichetta etichetta) {
    switch (etichetta) {
        case Etichetta::ascensione_gradi: return "Label6";
        case Etichetta::distanza_gradi: return "Label7";
        case Etichetta::declinazione_gradi: return "Label8";
        case Etichetta::ascensione_hms: return "Label22";
        case Etichetta::distanza_dms: return "Label23";
        case Etichetta::declinazione_dms: return "Label24";
        case Etichetta::transito_alto: return "Label10";
        case Etichetta::transito_basso: return "Label17";
        case Etichetta::base_oraria: return "Label21";
        case Etichetta::luogo_apparente: return "Label25";
        case Etichetta::citta_longitudine: return "Label30";
        case Etichetta::quadrante: return "Label26";
        case Etichetta::senza_gps: return "Label31";
        case Etichetta::tempo_reale: return "Label32";
        case Etichetta::avvisi: return "Label33";
        case Etichetta::traccia: return "Label34";
        case Etichetta::nome_ascensione: return "Label3";
        case Etichetta::nome_declinazione: return "Label5";
        case Etichetta::polo_sopra: return "Label9";
        case Etichetta::polo_sotto: return "Label18";
    }
    return {};
}

std::string_view nome_controllo(Visione visione) {
    switch (visione) {
        case Visione::Radrizzata: return "Option1";
        case Visione::SemiRadrizzata: return "Option2";
        case Visione::Rovesciata: return "Option3";
    }
    return {};
}

const Controllo& controllo_luogo_apparente() { return luogo_apparente; }
const Controllo& controllo_longitudine_dal_fuso() { return longitudine_dal_fuso; }

const Controllo& controllo_lettura_quadrante() { return lettura_quadrante; }
const Controllo& controllo_tempo_reale() { return tempo_reale; }
const Controllo& controllo_avvisi_orari() { return avvisi_orari; }

const Controllo* controllo_facoltativo(Etichetta etichetta) {
    for (const Facoltativa& f : facoltative)
        if (f.etichetta == etichetta) return &f.riga;
    return nullptr;
}

const Controllo& controllo_avviso_preferenze() { return avviso_preferenze; }

const Controllo& controllo_senza_gps() { return senza_gps; }

const Controllo* trova_controllo(std::string_view nome) {
    const auto it =
        std::find_if(std::begin(controlli), std::end(controlli), [nome](const Controllo& c) { return c.nome == nome; });
    return it == std::end(controlli) ? nullptr : &*it;
}

}  // namespace quorvane

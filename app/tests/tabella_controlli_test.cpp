// SPDX-License-Identifier: MIT
#include "app/tabella_controlli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "display/geometria.h"
#include "display/twips.h"
#include "entry/passi.h"

namespace quorvane {
namespace {

// An insert into a set reports false in its second member when the name is already there, so a
// repeated name fails and is printed. The other tests rest on this: they look controls up by name
// and gather names in sets, where a second row with the same name would simply disappear.
TEST(TabellaControlli, NamesAreUnique) {
    std::set<std::string_view> visti;
    for (const Controllo& c : tabella_controlli()) {
        EXPECT_TRUE(visti.insert(c.nome).second) << c.nome;
    }
}

// Sorts the rows into one set of names per kind and compares each set whole, so both a missing
// control and an extra one fail, whatever the order of the rows. A new control needs its name
// added here as well as in the table.
TEST(TabellaControlli, HoldsEveryControlOfTheWindowByKind) {
    std::map<TipoControllo, std::set<std::string>> per_tipo;
    for (const Controllo& c : tabella_controlli()) per_tipo[c.tipo].insert(std::string(c.nome));

    // Only the fields are listed on this line; the labels' set starts empty and the loop below
    // fills it with Label1 to Label24. The fields' numbers have a gap, as there is no Text7.
    std::set<std::string> etichette, campi{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text9"};
    for (int i = 1; i <= 24; ++i) etichette.insert("Label" + std::to_string(i));
    std::set<std::string> pulsanti{"Command1", "Command3", "Command25", "Command33", "Command34"};
    // The names of the step and auto-run buttons come from the tables of entry/passi.h, so a
    // button described there but absent from the window's table, or the reverse, makes the
    // comparison of the buttons fail.
    for (const PulsantePasso& p : pulsanti_passo) pulsanti.insert(std::string(p.nome));
    for (const CorsaAutomatica& c : corse_automatiche) pulsanti.insert(std::string(c.pulsante));

    // Indexing the map with a kind that no row has creates an empty set, so a kind that vanished
    // from the table shows up as a failed comparison and not as an exception.
    EXPECT_EQ(per_tipo[TipoControllo::etichetta], etichette);
    EXPECT_EQ(per_tipo[TipoControllo::campo], campi);
    EXPECT_EQ(per_tipo[TipoControllo::pulsante], pulsanti);
    // Five buttons are named above, so the two tables of entry/passi.h must add 24 distinct names
    // between them. Without this count, a button dropped both there and from the window's table
    // would leave the two sets equal and pass unnoticed here.
    EXPECT_EQ(pulsanti.size(), 29u);
    // The parentheses around the set are needed: the preprocessor does not treat braces as
    // grouping, so the commas between the names would otherwise split the macro's arguments.
    EXPECT_EQ(per_tipo[TipoControllo::opzione], (std::set<std::string>{"Option1", "Option2", "Option3"}));
    EXPECT_EQ(per_tipo[TipoControllo::linea], (std::set<std::string>{"Line1", "Line2", "Line3", "Line4"}));
    EXPECT_EQ(per_tipo[TipoControllo::immagine], (std::set<std::string>{"Image1"}));
}

// Fields, buttons and options take the focus; labels, lines and the picture never do.
TEST(TabellaControlli, OnlyFocusableKindsHaveATabIndex) {
    for (const Controllo& c : tabella_controlli()) {
        SCOPED_TRACE(std::string(c.nome));
        const bool prende_fuoco =
            c.tipo == TipoControllo::campo || c.tipo == TipoControllo::pulsante || c.tipo == TipoControllo::opzione;
        // Comparing the two truth values checks both directions at once: a field without a tab
        // index fails, and so does a label that has one.
        EXPECT_EQ(c.tab.has_value(), prende_fuoco);
    }
}

// The tab sequence as the layout lists it: "ESCI", "imposta", the one-unit step
// buttons of seconds, minutes, hours, year, month and day, "adesso", the fields
// from seconds up to year, "calcola", the five-unit step buttons, longitude and
// zone, the auto-run buttons, the view options and last the time-base button.
TEST(TabellaControlli, TabOrderFollowsTheLayoutAndIndexesAreUnique) {
    // The indexes are the layout's own and have gaps, from 20 to 27, 41 to 54 and 56 to 59. The
    // numbers themselves are compared, not just the sequence, so closing a gap in the table fails
    // even though the focus would move in the same order.
    const std::vector<std::pair<int, std::string_view>> attesi = {
        {0, "Command3"},   {1, "Command25"},  {2, "Command23"},  {3, "Command22"},  {4, "Command21"},
        {5, "Command20"},  {6, "Command24"},  {7, "Command26"},  {8, "Command27"},  {9, "Command28"},
        {10, "Command29"}, {11, "Command30"}, {12, "Command31"}, {13, "Command32"}, {14, "Command33"},
        {15, "Text6"},     {16, "Text5"},     {17, "Text4"},     {18, "Text3"},     {19, "Text2"},
        {20, "Text1"},     {27, "Command34"}, {28, "Command35"}, {29, "Command36"}, {30, "Command37"},
        {31, "Command38"}, {32, "Command39"}, {33, "Command40"}, {34, "Text8"},     {35, "Text9"},
        {36, "Command55"}, {37, "Command56"}, {38, "Command57"}, {39, "Command58"}, {40, "Command59"},
        {41, "Command60"}, {54, "Option1"},   {55, "Option2"},   {56, "Option3"},   {59, "Command1"},
    };
    std::vector<std::pair<int, std::string_view>> ordine;
    for (const Controllo& c : tabella_controlli()) {
        if (c.tab) ordine.emplace_back(*c.tab, c.nome);
    }
    // Pairs sort by index first and by name only on a tie. The rows may therefore stand in any
    // order in the table, and two controls sharing an index become neighbours, which the search
    // for duplicates below relies on.
    std::sort(ordine.begin(), ordine.end());
    EXPECT_EQ(ordine, attesi);
    // The list above has no repeated index, so this can fail only when the comparison before it
    // has failed too; it then tells a shared index apart from a control that merely moved. Only
    // the numbers are compared, since the names differ in any case.
    EXPECT_EQ(std::adjacent_find(ordine.begin(), ordine.end(), [](auto& a, auto& b) { return a.first == b.first; }),
              ordine.end());
}

// The apparent-place caption stands inside the reticle, over the picture: it
// must keep clear of the circle the star runs on (0.85 of the radius, less the
// disk), so it lies whole inside the inner ring, at 0.8 of the radius.
TEST(TabellaControlli, ApparentPlaceCaptionKeepsClearOfTheStarsCircle) {
    const Controllo& c = controllo_luogo_apparente();
    const double cx = larghezza_progetto / 2.0, cy = altezza_progetto / 2.0;
    const double limite = 0.8 * raggio_reticolo(altezza_progetto);
    // The four corners are enough: a circle's inside is convex, so a rectangle whose corners all
    // lie within it lies within it whole. This holds only for staying inside; the test for staying
    // outside, below, needs the nearest point instead.
    for (const double x : {c.sinistra, c.sinistra + c.larghezza}) {
        for (const double y : {c.alto, c.alto + c.altezza}) {
            EXPECT_LT(std::hypot(x - cx, y - cy), limite) << x << ", " << y;
        }
    }
}

// The captions of the longitude's source and of live mode stand in the left
// column, the warnings of time and place in the right one, over the picture's
// black: clear of every control and outside the reticle's outer ring (0.9 of
// its radius), the outermost thing drawn, so that they cover nothing.
TEST(TabellaControlli, CaptionsBesideTheReticleCoverNothing) {
    // These captions come from functions of their own and are compared with every row of the
    // table, so they must stay out of it: a caption that was also a row would be found to overlap
    // itself.
    for (const Controllo* didascalia :
         {&controllo_longitudine_dal_fuso(), &controllo_tempo_reale(), &controllo_avvisi_orari()}) {
        const Controllo& c = *didascalia;
        SCOPED_TRACE(std::string(c.nome));
        const double cx = larghezza_progetto / 2.0, cy = altezza_progetto / 2.0;
        // Clamping the centre to the caption's sides gives the point of the rectangle nearest to
        // the centre. With a centre at 7000, a box from 500 to 2000 gives 2000, its right edge.
        // Corners would not do here, as the ring could cross a side between two of them. The casts
        // give the clamp three arguments of one type.
        const double vicino_x = std::clamp(cx, double(c.sinistra), double(c.sinistra + c.larghezza));
        const double vicino_y = std::clamp(cy, double(c.alto), double(c.alto + c.altezza));
        EXPECT_GT(std::hypot(vicino_x - cx, vicino_y - cy), 0.9 * raggio_reticolo(altezza_progetto));
        EXPECT_GE(c.sinistra, 0);
        EXPECT_LE(c.sinistra + c.larghezza, larghezza_progetto);
        for (const Controllo& altro : tabella_controlli()) {
            SCOPED_TRACE(std::string(altro.nome));
            // Two rectangles are apart when, on at least one axis, one ends before the other
            // begins. Touching edges count as apart: a caption ending at 480 may stand beside a
            // button that starts at 480. A frame line has no thickness in these figures, yet one
            // running through the caption fails all four comparisons and is caught.
            const bool separati = c.sinistra + c.larghezza <= altro.sinistra ||
                                  altro.sinistra + altro.larghezza <= c.sinistra || c.alto + c.altezza <= altro.alto ||
                                  altro.alto + altro.altezza <= c.alto;
            EXPECT_TRUE(separati);
        }
    }
}

TEST(TabellaControlli, EveryControlLiesInsideTheDesignArea) {
    for (const Controllo& c : tabella_controlli()) {
        SCOPED_TRACE(std::string(c.nome));
        EXPECT_GE(c.sinistra, 0);
        EXPECT_GE(c.alto, 0);
        // Zero is allowed because a frame line is kept as a box with no width or no height. A
        // negative size must be caught here, since it would make the right and bottom limits below
        // easier to meet.
        EXPECT_GE(c.larghezza, 0);
        EXPECT_GE(c.altezza, 0);
        EXPECT_LE(c.sinistra + c.larghezza, larghezza_progetto);
        EXPECT_LE(c.alto + c.altezza, altezza_progetto);
        // The thickness in pixels is kept apart from the box, so a line's width or height gives
        // its length only; if both were above zero the line would be slanting.
        if (c.tipo == TipoControllo::linea) {
            EXPECT_TRUE(c.larghezza == 0 || c.altezza == 0) << "a frame line is straight";
            EXPECT_EQ(c.spessore_px, 3);
        }
    }
}

// The step and auto-run buttons stand where their behaviour says: "<" and "<<"
// at the left end of the row, ">" and ">>" at the right, with their captions.
TEST(TabellaControlli, StepButtonsAgreeWithTheirBehaviour) {
    for (const PulsantePasso& p : pulsanti_passo) {
        SCOPED_TRACE(std::string(p.nome));
        const Controllo* c = trova_controllo(p.nome);
        // This has to be an ASSERT, as the lines below follow the pointer. It ends the whole test
        // at the first button not found, so the buttons after it are not checked in that run.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->didascalia, p.didascalia);
        // The place follows from the caption alone. The field between the buttons runs from 720 to
        // 1695, so the left button, ending at 480 + 255 = 735, and the right one, starting at
        // 1680, each overlap it by 15 twips.
        EXPECT_EQ(c->sinistra, p.didascalia == "<" ? 480 : 1680);
        EXPECT_EQ(c->larghezza, 255);
        // The five-unit buttons, forward or back, are 30 twips taller than the others. Any other
        // quantity expects 255, so a new step size would need its own case here if its height
        // differed.
        EXPECT_EQ(c->altezza, (p.quantita == 5 || p.quantita == -5) ? 285 : 255);
        EXPECT_EQ(c->carattere, (Carattere{"MS Sans Serif", 8.25, true}));
    }
    for (const CorsaAutomatica& a : corse_automatiche) {
        SCOPED_TRACE(std::string(a.pulsante));
        const Controllo* c = trova_controllo(a.pulsante);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->didascalia, a.didascalia);
        // The auto-run buttons are wider, so the right one starts further left to end in line with
        // the step buttons: 1560 + 375 and 1680 + 255 both give 1935.
        EXPECT_EQ(c->sinistra, a.didascalia == "<<" ? 480 : 1560);
        EXPECT_EQ(c->larghezza, 375);
        EXPECT_EQ(c->altezza, 255);
    }
}

// Captions whose blanks are easy to lose.
// What a click does comes from the row: every button and option has a
// handler, nothing else has one, and a step or auto-run row is exactly a
// button that entry/passi.h describes, and the other way round.
TEST(TabellaControlli, EveryClickableControlHasItsHandlerAndTheStepTablesAgree) {
    // One pair of sets is filled from entry/passi.h and the other from the handlers in the table's
    // rows. Comparing them as wholes catches a button described there whose row has another
    // handler, and a row with a step or auto-run handler that nothing there describes.
    std::set<std::string_view> passi, corse;
    for (const PulsantePasso& p : pulsanti_passo) passi.insert(p.nome);
    for (const CorsaAutomatica& c : corse_automatiche) corse.insert(c.pulsante);
    std::set<std::string_view> righe_passo, righe_corsa;
    for (const Controllo& c : tabella_controlli()) {
        SCOPED_TRACE(std::string(c.nome));
        const bool cliccabile = c.tipo == TipoControllo::pulsante || c.tipo == TipoControllo::opzione;
        EXPECT_EQ(c.gestore != Gestore::nessuno, cliccabile);
        if (c.gestore == Gestore::passo) righe_passo.insert(c.nome);
        if (c.gestore == Gestore::corsa) righe_corsa.insert(c.nome);
        if (c.tipo == TipoControllo::opzione) {
            EXPECT_EQ(c.gestore, Gestore::ricalcola);
        }
    }
    EXPECT_EQ(righe_passo, passi);
    EXPECT_EQ(righe_corsa, corse);
    // These are the buttons outside the step and auto-run tables, the same five named in the test
    // of the kinds. A new command button needs its handler listed here, because the loop above
    // only asks that it have one.
    const std::pair<const char*, Gestore> comandi[] = {
        {"Command34", Gestore::ricalcola},  {"Command3", Gestore::esci},     {"Command33", Gestore::adesso},
        {"Command1", Gestore::base_oraria}, {"Command25", Gestore::imposta},
    };
    for (const auto& [nome, gestore] : comandi) {
        SCOPED_TRACE(nome);
        ASSERT_NE(trova_controllo(nome), nullptr);
        EXPECT_EQ(trova_controllo(nome)->gestore, gestore);
    }
}

// The window keeps its fields, labels and options in arrays by the order of
// the enumerations: each value names a control of its kind, no two the same,
// and every field of the table has its value.
TEST(TabellaControlli, EnumerationsNameControlsOfTheirKind) {
    // Some labels are optional and are reached through controllo_facoltativo, so the lookup tries
    // those first and falls back to the table. A name found in neither place gives null, which the
    // assertions below turn into a failure before the pointer is used.
    const auto controllo = [](std::string_view nome) -> const Controllo* {
        for (Etichetta e : tutte_le_etichette)
            if (const Controllo* facoltativo = controllo_facoltativo(e); facoltativo && facoltativo->nome == nome)
                return facoltativo;
        return trova_controllo(nome);
    };
    std::set<std::string_view> nomi;
    // The loop relies on Campo's values running from 0 without gaps and on fuso being the last. A
    // value added after fuso would not be visited, and its field in the table would then be
    // reported as having no value.
    for (int i = 0; i <= static_cast<int>(Campo::fuso); ++i) {
        const std::string_view nome = nome_controllo(static_cast<Campo>(i));
        SCOPED_TRACE(std::string(nome));
        ASSERT_NE(controllo(nome), nullptr);
        EXPECT_EQ(controllo(nome)->tipo, TipoControllo::campo);
        EXPECT_TRUE(nomi.insert(nome).second);
    }
    // This is the reverse check, from the table back to the enumeration. So far the set holds
    // field names only; labels and options are added afterwards.
    for (const Controllo& c : tabella_controlli()) {
        if (c.tipo == TipoControllo::campo) {
            EXPECT_TRUE(nomi.contains(c.nome)) << c.nome << " has no value of Campo";
        }
    }
    // The window indexes its labels by the value: the list holds each in its place.
    for (std::size_t i = 0; i < std::size(tutte_le_etichette); ++i)
        EXPECT_EQ(static_cast<std::size_t>(tutte_le_etichette[i]), i);
    for (Etichetta etichetta : tutte_le_etichette) {
        const std::string_view nome = nome_controllo(etichetta);
        SCOPED_TRACE(std::string(nome));
        ASSERT_NE(controllo(nome), nullptr);
        EXPECT_EQ(controllo(nome)->tipo, TipoControllo::etichetta);
        // The set is shared by fields, labels and options, so a name given to two values fails
        // even when they belong to different enumerations.
        EXPECT_TRUE(nomi.insert(nome).second);
    }
    for (Visione v : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata}) {
        const std::string_view nome = nome_controllo(v);
        SCOPED_TRACE(std::string(nome));
        ASSERT_NE(controllo(nome), nullptr);
        EXPECT_EQ(controllo(nome)->tipo, TipoControllo::opzione);
        EXPECT_TRUE(nomi.insert(nome).second);
    }
}

TEST(TabellaControlli, CaptionsKeepTheirBlanks) {
    const std::pair<std::string_view, std::string_view> casi[] = {
        {"Label20", " QUORVANE"},
        {"Label1", "long° E (+) O (-)"},
        {"Label2", "fuso  E (+) O (-)"},
        {"Label3", "A. R.   stella Polare"},
        {"Label5", "Decl.   stella Polare"},
        {"Label14", "5 grn  5"},
        {"Label12", " 5 min 5"},
        {"Label11", " 5 sec 5"},
        {"Option2", "Visione Semi-Radrizzata (Sopra-Sopra , Destra-Sinistra)"},
        {"Command1", "Ora Sol / Ora Leg"},
    };
    for (const auto& [nome, didascalia] : casi) {
        SCOPED_TRACE(std::string(nome));
        const Controllo* c = trova_controllo(nome);
        ASSERT_NE(c, nullptr);
        // The comparison is exact, character by character, so a lost leading blank in " 5 min 5"
        // or a single blank inside "5 grn  5" fails.
        EXPECT_EQ(c->didascalia, didascalia);
    }
    EXPECT_EQ(trova_controllo("Timer1"), nullptr) << "timers are not controls of the window";
}

TEST(TabellaControlli, ContactBlockIsShortAndLeftAligned) {
    const Controllo* c = trova_controllo("Label19");
    ASSERT_NE(c, nullptr);
    // Counts characters, not bytes. In UTF-8 every byte after the first of a character has 10 as
    // its top bits, and the mask leaves those as 0x80. The degree sign is C2 B0: C2 gives 0xC0 and
    // is counted, B0 gives 0x80 and is skipped. The result is the same whether char is signed or
    // not.
    const auto caratteri =
        std::count_if(c->didascalia.begin(), c->didascalia.end(), [](char b) { return (b & 0xC0) != 0x80; });
    EXPECT_GT(caratteri, 0);
    EXPECT_LE(caratteri, 200);
    EXPECT_EQ(c->allineamento, Allineamento::sinistra);
    EXPECT_EQ(c->testo, argento);
}

// How a control is dressed, as the layout names it.
struct Aspetto {
    // An empty colour is a demand, not a wildcard: it equals only another empty one, so a control
    // that sets black explicitly does not match a look that leaves the colour to the platform.
    std::optional<Colore> testo, sfondo;  // none: the platform's default for the kind
    Carattere carattere;
    Allineamento allineamento;
    bool bordo, adatta_al_testo;
};

constexpr Carattere finestra{"Times New Roman", 9.75, true};
constexpr Carattere piccolo{"Times New Roman", 8.25, true};
constexpr Carattere passo{"MS Sans Serif", 8.25, true};
constexpr Carattere comando{"Times New Roman", 12, true};
constexpr Carattere grande{"Times New Roman", 18, true};
namespace rgb {
// The colours are written out in figures, so a changed colour constant in the program does not
// change what is expected here. The separate namespace keeps this argento apart from the one the
// contact test uses unqualified.
constexpr Colore nero{0, 0, 0}, bianco{255, 255, 255}, grigio_chiaro{224, 224, 224}, argento{192, 192, 192},
    ciano_pallido{192, 255, 255}, grigio_logo{128, 128, 128};
}  // namespace rgb
constexpr auto centro = Allineamento::centro;

// The values follow the order of Aspetto: text, background, font, alignment, border, fit to the
// text. The last two are both plain truth values, so swapping them would still compile.
const Aspetto titolo{rgb::bianco, rgb::nero, grande, centro, false, false};
const Aspetto scritta{rgb::grigio_chiaro, rgb::nero, finestra, centro, false, false};
const Aspetto scritta_adatta{rgb::grigio_chiaro, rgb::nero, finestra, centro, false, true};
const Aspetto didascalia_piccola{rgb::grigio_chiaro, rgb::nero, piccolo, centro, false, false};
const Aspetto didascalia_piccola_adatta{rgb::grigio_chiaro, rgb::nero, piccolo, centro, false, true};
const Aspetto campo{{}, rgb::ciano_pallido, finestra, centro, false, false};
const Aspetto pulsante_passo{{}, {}, passo, centro, false, false};
const Aspetto pulsante_comando{{}, {}, comando, centro, false, false};
const Aspetto pulsante_esci{{}, {}, grande, centro, false, false};
const Aspetto pulsante_finestra{{}, {}, finestra, centro, false, false};
const Aspetto base_oraria{rgb::nero, rgb::ciano_pallido, finestra, centro, true, false};
// Differs from the decimal reading below only in its text colour, left to the platform here and
// set to black there. The two cannot be merged, since an empty colour and black compare as
// different.
const Aspetto lettura_sessagesimale{{}, rgb::ciano_pallido, finestra, centro, true, false};
const Aspetto lettura_decimale{rgb::nero, rgb::ciano_pallido, finestra, centro, true, false};
const Aspetto opzione{rgb::grigio_chiaro, rgb::nero, finestra, Allineamento::sinistra, false, false};
const Aspetto immagine{rgb::grigio_logo, rgb::nero, finestra, centro, false, false};
const Aspetto contatto{rgb::argento, rgb::nero, finestra, Allineamento::sinistra, false, false};

// Every control as the window's layout gives it: place and size in twips,
// caption (blanks included) and look. The frame lines are given by their ends.
TEST(TabellaControlli, EveryControlStandsAndLooksAsTheLayoutGives) {
    struct Atteso {
        const char* nome;
        TipoControllo tipo;
        const char* didascalia;
        // In the rows of the frame lines these four hold the two ends, x1, y1, x2, y2, so the last
        // two are a position and not a size.
        int sinistra, alto, larghezza, altezza;
        const Aspetto* aspetto;  // none for a line
    };
    using T = TipoControllo;
    const Atteso attesi[] = {
        {"Label20", T::etichetta, " QUORVANE", 120, 0, 2415, 1695, &titolo},
        {"Label1", T::etichetta, "long\u00b0 E (+) O (-)", 555, 2400, 1305, 225, &scritta_adatta},
        {"Text8", T::campo, "", 720, 2640, 975, 285, &campo},
        {"Label2", T::etichetta, "fuso  E (+) O (-)", 585, 3000, 1245, 225, &scritta_adatta},
        {"Text9", T::campo, "", 720, 3240, 975, 285, &campo},
        {"Command1", T::pulsante, "Ora Sol / Ora Leg", 360, 3720, 1815, 255, &pulsante_finestra},
        {"Label21", T::etichetta, "Ora Solare", 600, 3960, 1215, 255, &base_oraria},
        {"Label16", T::etichetta, "anno", 735, 4440, 930, 195, &didascalia_piccola},
        {"Command28", T::pulsante, "<", 480, 4680, 255, 255, &pulsante_passo},
        {"Text1", T::campo, "", 720, 4680, 975, 285, &campo},
        {"Command27", T::pulsante, ">", 1680, 4680, 255, 255, &pulsante_passo},
        {"Label15", T::etichetta, "mese", 750, 4920, 885, 195, &didascalia_piccola},
        {"Command30", T::pulsante, "<", 480, 5160, 255, 255, &pulsante_passo},
        {"Text2", T::campo, "", 720, 5160, 975, 285, &campo},
        {"Command29", T::pulsante, ">", 1680, 5160, 255, 255, &pulsante_passo},
        {"Command40", T::pulsante, "<", 480, 5520, 255, 285, &pulsante_passo},
        {"Label14", T::etichetta, "5 grn  5", 810, 5520, 840, 195, &didascalia_piccola_adatta},
        {"Command39", T::pulsante, ">", 1680, 5520, 255, 285, &pulsante_passo},
        {"Command32", T::pulsante, "<", 480, 5760, 255, 255, &pulsante_passo},
        {"Text3", T::campo, "", 720, 5760, 975, 285, &campo},
        {"Command31", T::pulsante, ">", 1680, 5760, 255, 255, &pulsante_passo},
        {"Command58", T::pulsante, "<<", 480, 6000, 375, 255, &pulsante_passo},
        {"Command55", T::pulsante, ">>", 1560, 6000, 375, 255, &pulsante_passo},
        {"Label13", T::etichetta, "ore", 840, 6120, 645, 195, &didascalia_piccola},
        {"Command26", T::pulsante, "<", 480, 6360, 255, 255, &pulsante_passo},
        {"Text4", T::campo, "", 720, 6360, 975, 285, &campo},
        {"Command24", T::pulsante, ">", 1680, 6360, 255, 255, &pulsante_passo},
        {"Command35", T::pulsante, "<", 480, 6720, 255, 285, &pulsante_passo},
        {"Label12", T::etichetta, " 5 min 5", 720, 6720, 930, 195, &didascalia_piccola},
        {"Command36", T::pulsante, ">", 1680, 6720, 255, 285, &pulsante_passo},
        {"Command20", T::pulsante, "<", 480, 6960, 255, 255, &pulsante_passo},
        {"Text5", T::campo, "", 720, 6960, 975, 285, &campo},
        {"Command21", T::pulsante, ">", 1680, 6960, 255, 255, &pulsante_passo},
        {"Command59", T::pulsante, "<<", 480, 7200, 375, 255, &pulsante_passo},
        {"Command56", T::pulsante, ">>", 1560, 7200, 375, 255, &pulsante_passo},
        {"Command37", T::pulsante, "<", 480, 7560, 255, 285, &pulsante_passo},
        {"Label11", T::etichetta, " 5 sec 5", 690, 7560, 975, 195, &didascalia_piccola},
        {"Command38", T::pulsante, ">", 1680, 7560, 255, 285, &pulsante_passo},
        {"Command22", T::pulsante, "<", 480, 7800, 255, 255, &pulsante_passo},
        {"Text6", T::campo, "", 720, 7800, 975, 285, &campo},
        {"Command23", T::pulsante, ">", 1680, 7800, 255, 255, &pulsante_passo},
        {"Command60", T::pulsante, "<<", 480, 8040, 375, 255, &pulsante_passo},
        {"Command57", T::pulsante, ">>", 1560, 8040, 375, 255, &pulsante_passo},
        {"Command33", T::pulsante, "adesso", 480, 8400, 1455, 375, &pulsante_comando},
        {"Command25", T::pulsante, "imposta", 480, 8880, 1455, 375, &pulsante_comando},
        {"Command34", T::pulsante, "calcola", 480, 9360, 1455, 375, &pulsante_comando},
        {"Command3", T::pulsante, "ESCI", 600, 10380, 1215, 465, &pulsante_esci},
        {"Label10", T::etichetta, "Transito al Meridiano Superiore", 6240, 1680, 3015, 255, &scritta},
        {"Label9", T::etichetta, "Polo Nord Vero", 7080, 4680, 1335, 255, &scritta},
        {"Label18", T::etichetta, "Polo Nord Vero", 7080, 6600, 1335, 255, &scritta},
        {"Label17", T::etichetta, "Transito al Meridiano Inferiore", 6240, 9600, 3015, 255, &scritta},
        {"Option1", T::opzione, "Visione Radrizzata (Sopra-Sopra , Destra-Destra)", 13320, 720, 1695, 855, &opzione},
        {"Option2", T::opzione, "Visione Semi-Radrizzata (Sopra-Sopra , Destra-Sinistra)", 13320, 1800, 1695, 855,
         &opzione},
        {"Option3", T::opzione, "Visione Rovesciata (Sopra-Sotto , Destra-Sinistra)", 13320, 2880, 1695, 855, &opzione},
        {"Line1", T::linea, "", 13200, 4440, 15240, 4440, nullptr},
        {"Line4", T::linea, "", 15240, 4440, 15240, 7200, nullptr},
        {"Line3", T::linea, "", 15240, 7200, 13200, 7200, nullptr},
        {"Line2", T::linea, "", 13200, 7200, 13200, 4440, nullptr},
        {"Label3", T::etichetta, "A. R.   stella Polare", 13440, 4560, 1575, 255, &scritta},
        {"Label22", T::etichetta, "", 13320, 4800, 1815, 255, &lettura_sessagesimale},
        {"Label6", T::etichetta, "", 13320, 5040, 1815, 255, &lettura_decimale},
        {"Label4", T::etichetta, "Distanza dal Polo", 13440, 5400, 1575, 255, &scritta},
        {"Label23", T::etichetta, "", 13320, 5640, 1815, 255, &lettura_sessagesimale},
        {"Label7", T::etichetta, "", 13320, 5880, 1815, 255, &lettura_decimale},
        {"Label5", T::etichetta, "Decl.   stella Polare", 13320, 6240, 1815, 255, &scritta},
        {"Label24", T::etichetta, "", 13320, 6480, 1815, 255, &lettura_sessagesimale},
        {"Label8", T::etichetta, "", 13320, 6720, 1815, 255, &lettura_decimale},
        {"Image1", T::immagine, "", 13560, 9600, 600, 540, &immagine},
        {"Label19", T::etichetta, nullptr, 12360, 10200, 2895, 1215, &contatto},
    };
    // Each row below is then looked up by name, so their order is free. With equal counts and no
    // name repeated on either side, finding every expected name also proves that the table holds
    // no other control.
    ASSERT_EQ(std::size(attesi), tabella_controlli().size());
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(a.nome);
        const Controllo* c = trova_controllo(a.nome);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->tipo, a.tipo);
        if (a.didascalia) {  // none for the contact text, which is our own
            EXPECT_EQ(c->didascalia, a.didascalia);
        }
        if (!a.aspetto) {
            // A line from (x1, y1) to (x2, y2), silver and 3 pixels wide.
            EXPECT_EQ(c->sinistra, std::min(a.sinistra, a.larghezza));
            EXPECT_EQ(c->alto, std::min(a.alto, a.altezza));
            EXPECT_EQ(c->larghezza, std::abs(a.larghezza - a.sinistra));
            EXPECT_EQ(c->altezza, std::abs(a.altezza - a.alto));
            EXPECT_EQ(c->testo, rgb::argento);
            EXPECT_EQ(c->spessore_px, 3);
            // A line has no look to compare, and its pointer is null, so the row must end here
            // before that pointer is followed below.
            continue;
        }
        EXPECT_EQ(c->sinistra, a.sinistra);
        EXPECT_EQ(c->alto, a.alto);
        EXPECT_EQ(c->larghezza, a.larghezza);
        EXPECT_EQ(c->altezza, a.altezza);
        const Aspetto& atteso = *a.aspetto;
        EXPECT_EQ(c->testo, atteso.testo);
        EXPECT_EQ(c->sfondo, atteso.sfondo);
        EXPECT_EQ(c->carattere, atteso.carattere);
        EXPECT_EQ(c->allineamento, atteso.allineamento);
        EXPECT_EQ(c->bordo, atteso.bordo);
        EXPECT_EQ(c->adatta_al_testo, atteso.adatta_al_testo);
    }
}

}  // namespace
}  // namespace quorvane

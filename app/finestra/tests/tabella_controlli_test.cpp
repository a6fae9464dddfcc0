/*
 * Checks the table of window controls as plain data, without opening a window. The tests walk the
 * whole table or look controls up by name, and compare what they find with lists written here and
 * with the step and auto-run button tables of the entry code. A button added to one of those
 * tables therefore needs a matching control, and a control added, renamed or moved in the tab
 * order needs its expected value changed here. The tests share no state of their own, so their
 * order does not matter.
 */
#include "app/finestra/tabella_controlli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "entry/passi.h"

namespace quorvane {
namespace {

// insert reports false in second when the name is already in the set, so the repeated name itself
// is printed.
TEST(TabellaControlli, NamesAreUnique) {
    std::set<std::string_view> visti;
    for (const Controllo& c : tabella_controlli()) {
        EXPECT_TRUE(visti.insert(c.nome).second) << c.nome;
    }
}

// Whole sets are compared, so an extra control fails as surely as a missing one. A kind absent
// from the table gives an empty set through operator[] and shows up as a mismatch.
TEST(TabellaControlli, HoldsEveryControlOfTheWindowByKind) {
    std::map<TipoControllo, std::set<std::string>> per_tipo;
    for (const Controllo& c : tabella_controlli()) per_tipo[c.tipo].insert(std::string(c.nome));

    std::set<std::string> etichette, campi{"Text1", "Text2", "Text3", "Text4",
                                           "Text5", "Text6", "Text8", "Text9"};
    for (int i = 1; i <= 24; ++i) etichette.insert("Label" + std::to_string(i));
    std::set<std::string> pulsanti{"Command1", "Command3", "Command25", "Command33", "Command34"};
    for (const PulsantePasso& p : pulsanti_passo) pulsanti.insert(std::string(p.nome));
    for (const CorsaAutomatica& c : corse_automatiche) pulsanti.insert(std::string(c.pulsante));

    EXPECT_EQ(per_tipo[TipoControllo::etichetta], etichette);
    EXPECT_EQ(per_tipo[TipoControllo::campo], campi);
    EXPECT_EQ(per_tipo[TipoControllo::pulsante], pulsanti);
    // 5 named above, 12 one-unit steps, 6 five-unit steps and 6 auto-run buttons make 29. The set
    // swallows duplicates, so a name used twice in the entry tables lowers the count and fails
    // here.
    EXPECT_EQ(pulsanti.size(), 29u);
    EXPECT_EQ(per_tipo[TipoControllo::opzione],
              (std::set<std::string>{"Option1", "Option2", "Option3"}));
    EXPECT_EQ(per_tipo[TipoControllo::linea],
              (std::set<std::string>{"Line1", "Line2", "Line3", "Line4"}));
    EXPECT_EQ(per_tipo[TipoControllo::immagine], (std::set<std::string>{"Image1"}));
}

// Fields, buttons and options take the focus; labels, lines and the picture never do.
TEST(TabellaControlli, OnlyFocusableKindsHaveATabIndex) {
    for (const Controllo& c : tabella_controlli()) {
        SCOPED_TRACE(std::string(c.nome));
        const bool prende_fuoco = c.tipo == TipoControllo::campo ||
                                  c.tipo == TipoControllo::pulsante ||
                                  c.tipo == TipoControllo::opzione;
        // Checked in both directions, and on presence rather than value: 0 is a real index, that
        // of Command3.
        EXPECT_EQ(c.tab.has_value(), prende_fuoco);
    }
}

// The tab sequence as the layout lists it: "ESCI", "imposta", the one-unit step
// buttons of seconds, minutes, hours, year, month and day, "adesso", the fields
// from seconds up to year, "calcola", the five-unit step buttons, longitude and
// zone, the auto-run buttons, the view options and last the time-base button.
TEST(TabellaControlli, TabOrderFollowsTheLayoutAndIndexesAreUnique) {
    // The numbers are compared as well as the order, so the gaps (21 to 26, 42 to 53, 57 and 58)
    // are part of what is expected. The 40 entries are the 29 buttons, 8 fields and 3 options.
    const std::vector<std::pair<int, std::string_view>> attesi = {
        {0, "Command3"},   {1, "Command25"},  {2, "Command23"},  {3, "Command22"},
        {4, "Command21"},  {5, "Command20"},  {6, "Command24"},  {7, "Command26"},
        {8, "Command27"},  {9, "Command28"},  {10, "Command29"}, {11, "Command30"},
        {12, "Command31"}, {13, "Command32"}, {14, "Command33"}, {15, "Text6"},
        {16, "Text5"},     {17, "Text4"},     {18, "Text3"},     {19, "Text2"},
        {20, "Text1"},     {27, "Command34"}, {28, "Command35"}, {29, "Command36"},
        {30, "Command37"}, {31, "Command38"}, {32, "Command39"}, {33, "Command40"},
        {34, "Text8"},     {35, "Text9"},     {36, "Command55"}, {37, "Command56"},
        {38, "Command57"}, {39, "Command58"}, {40, "Command59"}, {41, "Command60"},
        {54, "Option1"},   {55, "Option2"},   {56, "Option3"},   {59, "Command1"},
    };
    std::vector<std::pair<int, std::string_view>> ordine;
    for (const Controllo& c : tabella_controlli()) {
        if (c.tab) ordine.emplace_back(*c.tab, c.nome);
    }
    // Sorting makes the result independent of the order of the table and puts equal indexes side
    // by side, which adjacent_find below relies on.
    std::sort(ordine.begin(), ordine.end());
    EXPECT_EQ(ordine, attesi);
    EXPECT_EQ(std::adjacent_find(ordine.begin(), ordine.end(),
                                 [](auto& a, auto& b) { return a.first == b.first; }),
              ordine.end());
}

TEST(TabellaControlli, EveryControlLiesInsideTheDesignArea) {
    for (const Controllo& c : tabella_controlli()) {
        SCOPED_TRACE(std::string(c.nome));
        EXPECT_GE(c.sinistra, 0);
        EXPECT_GE(c.alto, 0);
        EXPECT_GE(c.larghezza, 0);
        EXPECT_GE(c.altezza, 0);
        // The far edges are tested, not just the corner; a box may touch the border of the design
        // area but not cross it.
        EXPECT_LE(c.sinistra + c.larghezza, larghezza_progetto);
        EXPECT_LE(c.alto + c.altezza, altezza_progetto);
        if (c.tipo == TipoControllo::linea) {
            // One extent of a line's box is zero, so its thickness is held apart, in pixels.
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
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->didascalia, p.didascalia);
        // Both kinds of button share their outer edges: the left ones start at 480, and the right
        // ones end at 1935, as 1680 + 255 here and 1560 + 375 for the auto-run buttons below.
        EXPECT_EQ(c->sinistra, p.didascalia == "<" ? 480 : 1680);
        EXPECT_EQ(c->larghezza, 255);
        // The sign of the quantity gives only the direction, so 5 and -5 both take the taller box.
        EXPECT_EQ(c->altezza, (p.quantita == 5 || p.quantita == -5) ? 285 : 255);
        EXPECT_EQ(c->carattere, (Carattere{"MS Sans Serif", 8.25, true}));
    }
    for (const CorsaAutomatica& a : corse_automatiche) {
        SCOPED_TRACE(std::string(a.pulsante));
        const Controllo* c = trova_controllo(a.pulsante);
        // A fatal check, because the lines below dereference the pointer; the remaining buttons
        // are then not examined.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->didascalia, a.didascalia);
        EXPECT_EQ(c->sinistra, a.didascalia == "<<" ? 480 : 1560);
        EXPECT_EQ(c->larghezza, 375);
        EXPECT_EQ(c->altezza, 255);
    }
}

// Captions whose blanks are easy to lose.
TEST(TabellaControlli, CaptionsKeepTheirBlanks) {
    // Leading and doubled blanks count: " 5 min 5" begins with one, while "5 grn  5" has none in
    // front and two before the last digit.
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
        EXPECT_EQ(c->didascalia, didascalia);
    }
    EXPECT_EQ(trova_controllo("Timer1"), nullptr) << "timers are not controls of the window";
}

TEST(TabellaControlli, ContactBlockIsShortAndLeftAligned) {
    const Controllo* c = trova_controllo("Label19");
    ASSERT_NE(c, nullptr);
    // Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top two bits
    // are 10. A degree sign, bytes C2 B0, counts once: C2 masks to C0 and is kept, B0 masks to 80
    // and is skipped.
    const auto caratteri = std::count_if(c->didascalia.begin(), c->didascalia.end(),
                                         [](char b) { return (b & 0xC0) != 0x80; });
    EXPECT_GT(caratteri, 0);
    EXPECT_LE(caratteri, 200);
    EXPECT_EQ(c->allineamento, Allineamento::sinistra);
    EXPECT_EQ(c->testo, argento);
}

}  // namespace
}  // namespace quorvane

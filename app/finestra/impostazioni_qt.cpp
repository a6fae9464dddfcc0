// SPDX-License-Identifier: MIT
#include "app/finestra/impostazioni_qt.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/riga_comando/citazione.h"

namespace quorvane {
namespace {

// Qt's names, in the order its own warning lists them.
constexpr const char* politiche_arrotondamento[] = {"Round", "Ceil", "Floor", "RoundPreferFloor", "PassThrough"};

// The settings that make the device pixel ratio, for the message that says it is too large or too small.
constexpr const char* impostazioni_rapporto[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"};

// Folds an empty variable into an unset one, so callers need only one null test. The pointer leads
// into the environment itself: it is not to be freed, and a later change of the variable may
// invalidate it.
const char* valore_dato(const char* nome) {
    const char* valore = std::getenv(nome);
    return valore != nullptr && *valore != '\0' ? valore : nullptr;
}

// Read as Qt reads a factor, blanks around the number included.
bool fattore_valido(const QString& testo) {
    bool numero = false;
    const double fattore = testo.toDouble(&numero);
    return numero && std::isfinite(fattore) && fattore > 0 && fattore <= fattore_qt_massimo;
}

std::optional<std::string> fattore_scala_rifiutato() {
    const char* valore = valore_dato("QT_SCALE_FACTOR");
    if (valore == nullptr || fattore_valido(QString::fromLocal8Bit(valore))) return std::nullopt;
    return "QT_SCALE_FACTOR " + citato(valore) + " must be a number above 0 and at most 10";
}

// Qt splits the list at ";" and a factor from the screen's name at the last "=".
std::optional<std::string> fattori_schermi_rifiutati() {
    const char* valore = valore_dato("QT_SCREEN_SCALE_FACTORS");
    if (valore == nullptr) return std::nullopt;
    // split keeps empty parts, so "2;" gives "2" and "", and the empty one is refused.
    for (const QString& voce : QString::fromLocal8Bit(valore).split(u';')) {
        const qsizetype uguale = voce.lastIndexOf(u'=');
        // Without "=" the index is -1 and the whole entry is the factor. In "HDMI-1=2" it is 6,
        // and mid(7) leaves "2". Index 0 means an "=" with no screen name before it, refused
        // whatever follows.
        if (uguale != 0 && fattore_valido(uguale < 0 ? voce : voce.mid(uguale + 1))) continue;
        return "QT_SCREEN_SCALE_FACTORS " + citato(valore) + ": " + citato(voce.toLocal8Bit().toStdString()) +
               " is not a factor above 0 and at most 10, alone or after a screen's name (\"2;1.5\", \"HDMI-1=2\")";
    }
    return std::nullopt;
}

// qEnvironmentVariableIntValue is how Qt reads these two: C's forms of a whole
// number, "0x60" and "0140" included.
std::optional<int> intero_qt(const char* nome) {
    // The function returns 0 on failure too, so only this flag tells a real "0" from a text that
    // is no number.
    bool intero = false;
    const int valore = qEnvironmentVariableIntValue(nome, &intero);
    if (!intero) return std::nullopt;
    return valore;
}

std::optional<std::string> dpi_caratteri_rifiutati() {
    const char* valore = valore_dato("QT_FONT_DPI");
    if (valore == nullptr) return std::nullopt;
    const auto dpi = intero_qt("QT_FONT_DPI");
    // The optional is tested before it is read. "0x60" is 96 and passes; "0" is read correctly but
    // falls below the range.
    if (dpi && *dpi >= 1 && *dpi <= dpi_caratteri_massimo) return std::nullopt;
    return "QT_FONT_DPI " + citato(valore) + " must be a whole number of dots per inch from 1 to " +
           std::to_string(dpi_caratteri_massimo);
}

std::optional<std::string> scala_attivata_rifiutata() {
    const char* valore = valore_dato("QT_ENABLE_HIGHDPI_SCALING");
    // Tests that a number was read, not its value: an optional holding 0 counts as true, so "0" is
    // accepted.
    if (valore == nullptr || intero_qt("QT_ENABLE_HIGHDPI_SCALING")) return std::nullopt;
    return "QT_ENABLE_HIGHDPI_SCALING " + citato(valore) + " must be a whole number: 0 turns the scaling off, 1 on";
}

std::optional<std::string> politica_rifiutata() {
    // Read directly and not through valore_dato, so that an empty value reaches the loop, matches
    // no name and is refused.
    const char* valore = std::getenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    if (valore == nullptr) return std::nullopt;
    std::string nomi;
    for (const char* nome : politiche_arrotondamento) {
        // Case is ignored, so "passthrough" matches. The list of names grows along the way and is
        // complete only when none has matched, which is when the message needs it.
        if (qstricmp(valore, nome) == 0) return std::nullopt;
        nomi += (nomi.empty() ? "" : ", ") + std::string(nome);
    }
    return "QT_SCALE_FACTOR_ROUNDING_POLICY " + citato(valore) + " must be one of " + nomi;
}

std::string numero_breve(double valore) {
    char testo[32];
    // Six significant digits without trailing zeros: 1.5 prints as "1.5", where std::to_string
    // would give "1.500000".
    std::snprintf(testo, sizeof testo, "%.6g", valore);
    return testo;
}

}  // namespace

std::optional<std::string> impostazione_qt_rifiutata() {
    // The checks share one signature, so that they can stand in one list. The first refusal ends
    // the loop: with several bad settings, only the earliest in this order is reported.
    for (const auto controllo : {fattore_scala_rifiutato, fattori_schermi_rifiutati, dpi_caratteri_rifiutati,
                                 scala_attivata_rifiutata, politica_rifiutata}) {
        if (auto rifiuto = controllo()) return rifiuto;
    }
    return std::nullopt;
}

std::optional<std::string> immagine_rifiutata(DimensioneSchermo finestra, double rapporto_pixel) {
    // Rounded to whole pixels before the limits are tested: 800 x 600 at 1.25 gives 1000 x 750,
    // and a side that comes to 0.4 pixels counts as 0.
    const long larghezza = std::lround(finestra.larghezza * rapporto_pixel);
    const long altezza = std::lround(finestra.altezza * rapporto_pixel);
    const bool piccola = larghezza < 1 || altezza < 1;
    if (!piccola && larghezza <= lato_massimo_schermo && altezza <= lato_massimo_schermo) return std::nullopt;
    std::string origine;
    for (const char* nome : impostazioni_rapporto) {
        // Lists each setting that has a value, whether or not it moved the ratio; with none set,
        // the message names the screen as the source.
        if (const char* valore = valore_dato(nome)) {
            origine += (origine.empty() ? "" : ", ") + std::string(nome) + " " + citato(valore);
        }
    }
    return "the device pixel ratio " + numero_breve(rapporto_pixel) + " (from " +
           (origine.empty() ? std::string("the screen") : origine) + ") makes the " +
           std::to_string(finestra.larghezza) + "x" + std::to_string(finestra.altezza) + " window " +
           std::to_string(larghezza) + "x" + std::to_string(altezza) + " pixels, " +
           (piccola ? std::string("less than 1") : "more than " + std::to_string(lato_massimo_schermo)) + " a side";
}

}  // namespace quorvane

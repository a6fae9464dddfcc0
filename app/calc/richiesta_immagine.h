// SPDX-License-Identifier: MIT
#pragma once
// What quorvane-calc asks of its picture program (quorvane-calc-immagine, a
// program of its own so that a computation never loads Qt's GUI library): the
// size, the view, the pole, the palette and the star's hour angle, passed as
// its arguments. Both programs read and write them here. No toolkit here.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/lingua.h"
#include "astro/polo.h"
#include "display/schema_reticolo.h"
#include "display/stella.h"
#include "display/traccia.h"

namespace quorvane {

struct Calcolo;

// The track as the text that goes to the picture program on its standard
// input (too long for its arguments), and back; none from a text that is not one.
std::string testo_traccia(const TracciaImmagine& traccia);
std::optional<TracciaImmagine> leggi_traccia(std::string_view testo);

// --pdf: a chart on a page of this size, in place of the picture.
enum class Carta { a4, letter };

struct RichiestaImmagine {
    int larghezza_px = 0, altezza_px = 0;
    Visione visione = Visione::Radrizzata;
    Polo polo = Polo::nord;
    bool notte = false;  // night vision: the picture in red
    // The hour angle of the star as the reticle shows it, in degrees; none
    // when no star is drawn (the observed place below the horizon).
    std::optional<double> angolo_orario;
    // The PNG's text chunks, key and text (testi_png.h), passed after the
    // request's other arguments, two by two.
    std::vector<std::pair<std::string, std::string>> testi;
    // --caption: the facts of the JSON text written on the picture, in this language.
    std::optional<Lingua> didascalia;
    std::optional<Carta> carta;
    // With a series: its track, in place of the one star.
    std::optional<TracciaImmagine> traccia;
    // The etched pattern, and on it the star's distance from the pole and its
    // companions' places (degrees), as the window draws them.
    Reticolo reticolo = Reticolo::semplice;
    double distanza = 0;
    std::vector<PostoAttornoAlPolo> compagne;
    // On the stars pattern, the pole star's year marks.
    std::vector<TaccaAnno> anni;
};

// The picture of the instant as the window draws it with the same options: the
// star at the observed place with a latitude, at the apparent place with
// --apparent, else at the method's; none when the observed star is below the
// horizon.
RichiestaImmagine richiesta_immagine(const Calcolo& calcolo, Visione visione, int larghezza_px, int altezza_px,
                                     bool notte, std::optional<Lingua> didascalia = std::nullopt,
                                     Reticolo reticolo = Reticolo::semplice);

// The star on the calculation's pattern, once for all its fields: sets
// sul_reticolo from the same request as the picture's.
void aggiungi_reticolo(Calcolo& calcolo);

// The build's mark: a picture program of another build, which may read its
// arguments otherwise, refuses the request.
inline constexpr const char* marchio_immagine = QUORVANE_MARCHIO_IMMAGINE;

// The arguments that carry the request, the mark first; the hour angle in the
// digits that read back as the same double, so that the star is drawn where
// it would be drawn in the program itself.
std::vector<std::string> argomenti_immagine(const RichiestaImmagine& richiesta);

// The request back from the arguments (those after the program's name); or
// the one line that says why not, "another build" among them.
std::variant<RichiestaImmagine, std::string> leggi_argomenti_immagine(const std::vector<std::string>& argomenti);

}  // namespace quorvane

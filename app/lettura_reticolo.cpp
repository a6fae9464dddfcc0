// SPDX-License-Identifier: MIT
#include "app/lettura_reticolo.h"

#include <cmath>
#include <cstdio>

#include "display/quadrante.h"

namespace quorvane {

namespace {

// A number to so many decimals, with the language's decimal sign.
std::string decimale(double v, int cifre, const Traduttore& t) {
    // snprintf ends the text within these 32 bytes whatever the number, so a very long one is cut
    // rather than written past the array.
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.*f", cifre, v);
    std::string s = testo;
    const std::string segno = t.testo(QUORVANE_TESTO("Quorvane", ","));
    // Only the first point is replaced. With cifre 0 printf writes no point, so "70" comes back as
    // it is.
    if (const auto punto = s.find('.'); punto != std::string::npos) s.replace(punto, 1, segno);
    return s;
}

// Degrees in, minutes of arc out, to a tenth: 0.63 gives 37.8, so "37,8′" with the comma.
std::string primi(double gradi, const Traduttore& t) { return decimale(gradi * 60, 1, t) + "′"; }

// How a circle is named: its year and radius, or its radius alone.
std::string nome_cerchio(const CerchioSchema& c, const Traduttore& t) {
    // Year 0 marks a circle that has no year. Its radius is rounded to the whole minute ("37′"),
    // while a dated circle keeps the tenth.
    if (c.anno == 0) return decimale(c.distanza * 60, 0, t) + "′";
    return std::to_string(c.anno) + " (" + primi(c.distanza, t) + ")";
}

// Star and companions both get their hour here, so pole, view and reticle turn them alike. The
// point is placed with {0, 0, 1}, and its x and y go to the dial reading as offsets.
std::string ore_quadrante(Reticolo r, Polo polo, Visione v, PostoAttornoAlPolo posto) {
    const PosizioneStella p = posto_nello_schema({0, 0, 1}, r, polo, v, posto);
    return lettura_quadrante_scarti(p.x, p.y);
}

}  // namespace

std::string testo_lettura_reticolo(Reticolo r, Polo polo, Visione v, PostoAttornoAlPolo stella,
                                   std::span<const PostoCompagna> compagne, const Traduttore& t) {
    // A NaN or infinite distance gives an empty text too, and then the companions are left out
    // with the star.
    if (r == Reticolo::semplice || !std::isfinite(stella.distanza)) return {};
    const LetturaSchema l = lettura_schema(r, polo, stella.distanza);
    const std::string distanza = primi(stella.distanza, t);
    const bool sud = polo == Polo::sud;
    std::string testo;
    // The circles that lettura_schema finds choose the sentence: two, one or none. Here the
    // fraction becomes a percentage, so 0.704 is written "70".
    if (l.prima && l.dopo) {
        testo =
            componi(t,
                    sud ? QUORVANE_TESTO("Quorvane", "sigma Ottante a %1: tra i cerchi %2 e %3, al %4 %")
                        : QUORVANE_TESTO("Quorvane", "Polare a %1: tra i cerchi %2 e %3, al %4 %"),
                    {distanza, nome_cerchio(*l.prima, t), nome_cerchio(*l.dopo, t), decimale(l.frazione * 100, 0, t)});
    } else if (l.prima || l.dopo) {
        // Exactly one of the two is set in this branch, so the dereference always has a circle
        // behind it.
        const CerchioSchema& c = l.prima ? *l.prima : *l.dopo;
        // A star exactly on the circle is not beyond it, and reads as "dentro".
        const bool fuori = stella.distanza > c.distanza;
        const char* modello = sud ? (fuori ? QUORVANE_TESTO("Quorvane", "sigma Ottante a %1: fuori dal cerchio %2")
                                           : QUORVANE_TESTO("Quorvane", "sigma Ottante a %1: dentro il cerchio %2"))
                                  : (fuori ? QUORVANE_TESTO("Quorvane", "Polare a %1: fuori dal cerchio %2")
                                           : QUORVANE_TESTO("Quorvane", "Polare a %1: dentro il cerchio %2"));
        testo = componi(t, modello, {distanza, nome_cerchio(c, t)});
    } else {
        testo = componi(t,
                        sud ? QUORVANE_TESTO("Quorvane", "sigma Ottante a %1 alle %2")
                            : QUORVANE_TESTO("Quorvane", "Polare a %1 alle %2"),
                        {distanza, ore_quadrante(r, polo, v, stella)});
    }
    // Companions follow whichever sentence was chosen, in the order of the span. Their distance
    // stays in degrees, to two decimals, not in minutes like the star's.
    for (const PostoCompagna& c : compagne) {
        const std::string gradi = decimale(c.distanza, 2, t) + "°";
        testo += componi(t, QUORVANE_TESTO("Quorvane", "; %1 a %2 alle %3"),
                         {c.nome, gradi, ore_quadrante(r, polo, v, {c.distanza, c.angolo_orario})});
    }
    return testo;
}

}  // namespace quorvane

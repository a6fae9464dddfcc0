// SPDX-License-Identifier: MIT
#pragma once
// The celestial pole the program looks at: the north one, round which Polaris
// turns, or the south one, round which sigma Octantis turns. Everything that
// tells the two apart is in the pole's description, chosen once by the pole.

namespace quorvane {

enum class Polo { nord, sud };

struct StellaMetodo;
struct StellaCatalogo;

struct DescrizionePolo {
    const char* nome;            // as the command line and the preferences write it: "north", "south"
    const char* stella;          // the pole's star as the command line and its warnings name it
    const char* catalogo;        // the catalogue of the star's apparent place
    const StellaMetodo& metodo;  // the star as the method takes it
    // The star as the apparent place takes it: carried to 2000 at its first
    // use, which a run without the apparent place never makes.
    const StellaCatalogo& (*apparente)();
    // The sense of the declination from the pole: a star's distance from the
    // pole is 90 - verso x declination.
    double verso;
    // The picture, dial reading included, is the northern one mirrored left to right.
    bool specchio;
    // The method's right ascension is brought into 0..360 degrees, as catalogues show it.
    bool ascensione_in_un_giro;
    // The declination's readout writes its sign apart, the degrees, minutes and
    // seconds counted away from 0.
    bool declinazione_con_segno;
};

const DescrizionePolo& descrizione_polo(Polo polo);

// A star's distance from the pole, degrees, from its declination: 90 - dec
// from the north pole, 90 + dec from the south one.
inline double distanza_dal_polo(Polo polo, double declinazione) {
    // Added or taken away, never multiplied: a NaN keeps its sign bit.
    return descrizione_polo(polo).verso < 0 ? 90 + declinazione : 90 - declinazione;
}

// The pole's star by the name the command line and its warnings give it.
inline const char* nome_stella(Polo polo) { return descrizione_polo(polo).stella; }

}  // namespace quorvane

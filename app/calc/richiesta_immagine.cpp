// SPDX-License-Identifier: MIT
#include "app/calc/richiesta_immagine.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "app/calc/calcolo.h"
#include "astro/scale_tempo.h"
#include "astro/stelle_reticolo.h"

namespace quorvane {
namespace {

// The arguments after the mark, in this order.
enum Argomento {
    // Each value is a place counted from 0 after the mark, so entry i is read at a[1 + i]:
    // larghezza at a[1], anni at a[13]. argomenti_immagine writes its list by hand in this order,
    // so a change here needs the same change there.
    larghezza,
    altezza,
    vista,
    polo,
    tavolozza,
    angolo,
    traccia,
    didascalia,
    carta,
    reticolo,
    distanza,
    compagne,
    anni,
    // Must stay last: its value, 13, is the count of the fixed arguments, and the text pairs start
    // at a[1 + quanti], which is a[14].
    quanti
};

// Without a precision, to_chars writes the shortest digits that read back as the same double, at
// most 24 characters, so the buffer is wide enough. It adds no terminating zero: the string ends
// at the returned pointer. A value that is not finite becomes "-".
std::string numero(double valore) {
    if (!std::isfinite(valore)) return "-";
    char testo[40];
    return std::string(testo, std::to_chars(testo, testo + sizeof testo, valore).ptr);
}

// Three outcomes: NaN for "-", none for a text that is not wholly a number ("1.5x"), else the
// finite value. from_chars also accepts "inf" and "nan", hence the last test. A caller that has no
// use for "-" must test the result with isfinite itself.
std::optional<double> decimale(std::string_view t) {
    if (t == "-") return std::nan("");
    double valore = 0;
    const auto [dove, errore] = std::from_chars(t.data(), t.data() + t.size(), valore);
    if (errore != std::errc{} || dove != t.data() + t.size() || !std::isfinite(valore)) return std::nullopt;
    return valore;
}

// The entries of a list parted by commas; none for "-".
std::vector<std::string_view> voci(std::string_view testo) {
    // The entries are views into the caller's text and hold no copy, so that text must outlive
    // them.
    std::vector<std::string_view> risultato;
    if (testo == "-") return risultato;
    while (!testo.empty()) {
        const std::string_view una = testo.substr(0, testo.find(','));
        // The last entry has no comma after it; min keeps the removal within what is left.
        // "1:2,3:4" gives "1:2" and "3:4", and a comma at the very end adds no entry.
        testo.remove_prefix(std::min(testo.size(), una.size() + 1));
        risultato.push_back(una);
    }
    return risultato;
}

// The finite numbers of an entry parted by colons; none if one of them is not.
std::vector<double> numeri(std::string_view voce) {
    std::vector<double> risultato;
    while (true) {
        const std::size_t due_punti = voce.find(':');
        const auto n = decimale(voce.substr(0, due_punti));
        // "-" comes back from decimale as NaN and is refused here too. An accepted entry gives at
        // least one number, so an empty result can only mean a refusal, and the callers' test of
        // the size covers both.
        if (!n || !std::isfinite(*n)) return {};
        risultato.push_back(*n);
        if (due_punti == std::string_view::npos) return risultato;
        voce.remove_prefix(due_punti + 1);
    }
}

// The next line of the text, without its end; none at the end.
std::optional<std::string_view> riga(std::string_view& testo) {
    // An empty line is not the end: it comes back as an empty view, while none means that no text
    // is left. A last line without its newline is still given.
    if (testo.empty()) return std::nullopt;
    const std::size_t fine = testo.find('\n');
    const std::string_view r = testo.substr(0, fine);
    testo.remove_prefix(fine == std::string_view::npos ? testo.size() : fine + 1);
    return r;
}

// A label or a name on one line.
std::string in_riga(std::string t) {
    // The track's text is read back by counting lines, so a line break inside a label would shift
    // whatever follows it.
    for (char& c : t)
        if (c == '\n' || c == '\r') c = ' ';
    return t;
}

// The whole text must be the number: from_chars takes no leading space or plus sign, and a value
// beyond int's range is an error, so none comes back.
std::optional<int> intero(const std::string& testo) {
    int valore = 0;
    const char* fine = testo.data() + testo.size();
    const auto [dove, errore] = std::from_chars(testo.data(), fine, valore);
    if (errore != std::errc{} || dove != fine) return std::nullopt;
    return valore;
}

}  // namespace

// One number a line: the count of instants, their angles, then their
// distances, the count of marks, each mark's angle, its distance and its label
// on the next lines, the count of warnings and each on its line; then the two names.
std::string testo_traccia(const TracciaImmagine& t) {
    std::string testo = std::to_string(t.angoli.size()) + "\n";
    for (double a : t.angoli) testo += numero(a) + "\n";
    for (std::size_t i = 0; i < t.angoli.size(); ++i)
        testo += numero(i < t.distanze.size() ? t.distanze[i] : 0.0) + "\n";
    testo += std::to_string(t.marche.size()) + "\n";
    for (const MarcaTraccia& m : t.marche)
        testo += numero(m.angolo_orario) + "\n" + numero(m.distanza) + "\n" + in_riga(m.etichetta) + "\n";
    testo += std::to_string(t.avvisi.size()) + "\n";
    for (const std::string& a : t.avvisi) testo += in_riga(a) + "\n";
    return testo + in_riga(t.inizio) + "\n" + in_riga(t.fine) + "\n";
}

// Reads in the order testo_traccia writes. testo is shortened by each call of riga, so the order
// of the reads is the format itself, and the lambda below takes its line from the same view.
std::optional<TracciaImmagine> leggi_traccia(std::string_view testo) {
    TracciaImmagine t;
    const auto conto = [&]() -> std::optional<std::size_t> {
        const auto r = riga(testo);
        std::size_t n = 0;
        if (!r || std::from_chars(r->data(), r->data() + r->size(), n).ptr != r->data() + r->size())
            return std::nullopt;
        return n;
    };
    const auto angoli = conto();
    // A line takes at least one byte, its newline, so a count above the bytes left cannot be true
    // and is refused before the loop starts.
    if (!angoli || *angoli > testo.size()) return std::nullopt;
    for (std::size_t i = 0; i < *angoli; ++i) {
        const auto r = riga(testo);
        const auto a = r ? decimale(*r) : std::nullopt;
        // An angle written as "-" passes as NaN and keeps its place, so that angle i and distance
        // i still belong together. A distance must be finite.
        if (!a) return std::nullopt;
        t.angoli.push_back(*a);
    }
    for (std::size_t i = 0; i < *angoli; ++i) {
        const auto r = riga(testo);
        const auto d = r ? decimale(*r) : std::nullopt;
        if (!d || !std::isfinite(*d)) return std::nullopt;
        t.distanze.push_back(*d);
    }
    const auto marche = conto();
    if (!marche || *marche > testo.size()) return std::nullopt;
    for (std::size_t i = 0; i < *marche; ++i) {
        const auto r = riga(testo);
        const auto a = r ? decimale(*r) : std::nullopt;
        const auto rd = riga(testo);
        const auto d = rd ? decimale(*rd) : std::nullopt;
        const auto etichetta = riga(testo);
        if (!a || !std::isfinite(*a) || !d || !std::isfinite(*d) || !etichetta) return std::nullopt;
        // The struct's fields go angle, label, distance, while the lines come as angle, distance,
        // label.
        t.marche.push_back({*a, std::string(*etichetta), *d});
    }
    const auto avvisi = conto();
    if (!avvisi || *avvisi > testo.size()) return std::nullopt;
    for (std::size_t i = 0; i < *avvisi; ++i) {
        const auto a = riga(testo);
        if (!a) return std::nullopt;
        t.avvisi.emplace_back(*a);
    }
    const auto inizio = riga(testo), fine = riga(testo);
    // The two names may be empty, but their lines must be there, and text left over after them
    // makes the whole track refused.
    if (!inizio || !fine || !testo.empty()) return std::nullopt;
    t.inizio = *inizio;
    t.fine = *fine;
    return t;
}

RichiestaImmagine richiesta_immagine(const Calcolo& c, Visione visione, int larghezza_px, int altezza_px, bool notte,
                                     std::optional<Lingua> lingua, Reticolo reticolo) {
    RichiestaImmagine r;
    r.didascalia = lingua;
    r.larghezza_px = larghezza_px;
    r.altezza_px = altezza_px;
    r.visione = visione;
    r.polo = c.stato.polo;
    r.notte = notte;
    r.angolo_orario = c.stato.angolo_orario;
    // Each later place replaces the one before: the method's, then the apparent, then the
    // observed. An observed star below the horizon clears the angle and does not fall back to the
    // apparent one.
    if (c.apparente) {
        r.angolo_orario = c.apparente->luogo.angolo_orario;
        if (c.apparente->osservato)
            r.angolo_orario = c.apparente->osservato->sotto_orizzonte
                                  ? std::nullopt
                                  : std::optional<double>(c.apparente->osservato->angolo_orario);
    }
    // From here an angle that is present is finite; the companions and the year marks below are
    // worked out from it.
    if (r.angolo_orario && !std::isfinite(*r.angolo_orario)) r.angolo_orario.reset();
    r.reticolo = reticolo;
    // Follows the same choice of place as the angle, but is set even when the angle is none,
    // because the request always carries a distance.
    r.distanza = c.apparente ? c.apparente->luogo.distanza_polare : c.stato.distanza_polare;
    if (c.apparente && c.apparente->osservato) r.distanza = c.apparente->osservato->distanza_polare;
    // The observer is handed over just when the star is at its observed place, so osservatore must
    // be set whenever osservato is. If scale_tempo gives nothing, the list stays empty and the
    // star keeps its angle.
    if (r.angolo_orario && con_compagne(reticolo, r.polo))
        if (const auto tempo = scale_tempo(c.istante, c.luogo_orario))
            for (const PostoCompagna& p :
                 posti_compagne(r.polo, *tempo, c.longitudine_gradi, *r.angolo_orario,
                                c.apparente && c.apparente->osservato ? &*c.apparente->osservatore : nullptr))
                r.compagne.push_back({p.distanza, p.angolo_orario});
    if (r.angolo_orario && reticolo == Reticolo::stelle)
        if (const auto tempo = scale_tempo(c.istante, c.luogo_orario))
            r.anni = tacche_anni(r.polo, *tempo, c.longitudine_gradi, *r.angolo_orario);
    return r;
}

void aggiungi_reticolo(Calcolo& c) {
    // The size of 1 by 1, the day palette and the missing caption merely fill the parameters: what
    // is used below is the distance, the angle and the companions.
    RichiestaImmagine r = richiesta_immagine(c, c.visione, 1, 1, false, std::nullopt, c.reticolo);
    // Cleared before the test, so that a calculation without an angle does not keep an earlier
    // result.
    c.sul_reticolo.reset();
    if (!r.angolo_orario) return;
    c.sul_reticolo = Calcolo::SulReticolo{r.distanza, *r.angolo_orario, std::move(r.compagne),
                                          lettura_schema(c.reticolo, c.stato.polo, r.distanza)};
}

std::vector<std::string> argomenti_immagine(const RichiestaImmagine& r) {
    std::string ora = "-";
    if (r.angolo_orario) ora = numero(*r.angolo_orario);
    // Each companion as distance:hour angle, parted by commas; "-" for none.
    std::string compagne;
    // Places 0.7 at 15 degrees and 1.2 at 200.5 degrees give "0.7:15,1.2:200.5".
    for (const PostoAttornoAlPolo& p : r.compagne)
        compagne += (compagne.empty() ? "" : ",") + numero(p.distanza) + ":" + numero(p.angolo_orario);
    // Each year mark as year:distance:hour angle, parted by commas; "-" for none.
    std::string anni;
    // The year 2025 at distance 0.62 and angle 30 gives "2025:0.62:30".
    for (const TaccaAnno& t : r.anni)
        anni += (anni.empty() ? "" : ",") + std::to_string(t.anno) + ":" + numero(t.distanza) + ":" +
                numero(t.angolo_orario);
    // The order is that of the enum Argomento, and the words are those leggi_argomenti_immagine
    // compares with. Of the track only its presence goes here; its content travels as
    // testo_traccia's text.
    std::vector<std::string> a = {marchio_immagine,
                                  std::to_string(r.larghezza_px),
                                  std::to_string(r.altezza_px),
                                  std::to_string(static_cast<int>(r.visione)),
                                  r.polo == Polo::sud ? "south" : "north",
                                  r.notte ? "night" : "day",
                                  ora,
                                  r.traccia ? "track" : "-",
                                  !r.didascalia                      ? "-"
                                  : *r.didascalia == Lingua::inglese ? "en"
                                                                     : "it",
                                  !r.carta                    ? "png"
                                  : *r.carta == Carta::letter ? "letter"
                                                              : "a4",
                                  std::string(nome_reticolo(r.reticolo)),
                                  numero(r.distanza),
                                  compagne.empty() ? "-" : compagne,
                                  anni.empty() ? "-" : anni};
    for (const auto& [chiave, testo] : r.testi) {
        a.push_back(chiave);
        a.push_back(testo);
    }
    return a;
}

std::variant<RichiestaImmagine, std::string> leggi_argomenti_immagine(const std::vector<std::string>& a) {
    if (a.empty()) return std::string("the request has no build mark");
    // Tested before the count, as another build may have a different number of arguments. The
    // foreign mark is cut to 80 characters to keep the message short.
    if (a[0] != marchio_immagine)
        return "the request comes from another build (" + a[0].substr(0, 80) + "; this picture program is " +
               marchio_immagine + ")";
    // After the mark and the 13 fixed arguments come whole pairs: 14 or 16 arguments pass, 15 is a
    // key without its text. The first test also keeps the unsigned subtraction from wrapping
    // round.
    if (a.size() < 1 + quanti || (a.size() - 1 - quanti) % 2 != 0)
        return std::string("the request has not the arguments of this build");
    // Has no bounds check of its own: it relies on the count tested just above.
    const auto valore = [&a](Argomento i) -> const std::string& { return a[1 + i]; };
    RichiestaImmagine r;
    const auto l = intero(valore(larghezza)), h = intero(valore(altezza)), v = intero(valore(vista));
    if (!l || !h || *l < 1 || *h < 1) return std::string("the picture's size is not a size");
    if (!v || *v < 1 || *v > 3) return std::string("the view is not 1, 2 or 3");
    r.larghezza_px = *l;
    r.altezza_px = *h;
    // The cast checks nothing; the range test above is what makes the number one of the views.
    r.visione = static_cast<Visione>(*v);
    if (valore(polo) != "north" && valore(polo) != "south") return std::string("the pole is not north or south");
    // Both words were tested above, so anything but "south" is "north" here.
    r.polo = valore(polo) == "south" ? Polo::sud : Polo::nord;
    if (valore(tavolozza) != "day" && valore(tavolozza) != "night")
        return std::string("the palette is not day or night");
    r.notte = valore(tavolozza) == "night";
    if (valore(angolo) != "-") {
        const std::string& t = valore(angolo);
        double ora = 0;
        const auto [dove, errore] = std::from_chars(t.data(), t.data() + t.size(), ora);
        if (errore != std::errc{} || dove != t.data() + t.size() || !std::isfinite(ora))
            return std::string("the hour angle is not a number");
        r.angolo_orario = ora;
    }
    if (valore(traccia) != "-" && valore(traccia) != "track") return std::string("the track is not track or -");
    // Read from standard input by the program, which knows it is asked for.
    if (valore(traccia) == "track") r.traccia = TracciaImmagine{};
    if (valore(didascalia) == "it")
        r.didascalia = Lingua::italiano;
    else if (valore(didascalia) == "en")
        r.didascalia = Lingua::inglese;
    else if (valore(didascalia) != "-")
        return std::string("the caption's language is not it, en or -");
    if (valore(carta) == "a4")
        r.carta = Carta::a4;
    else if (valore(carta) == "letter")
        r.carta = Carta::letter;
    else if (valore(carta) != "png")
        return std::string("the drawing is not png, a4 or letter");
    const auto schema = reticolo_da_nome(valore(reticolo));
    // Required even when the hour angle is "-": a distance of "-" reads as NaN and is refused
    // below.
    const auto d = decimale(valore(distanza));
    if (!schema) return std::string("the reticle is not one of this build's");
    if (!d || !std::isfinite(*d)) return std::string("the star's distance is not a number");
    r.reticolo = *schema;
    r.distanza = *d;
    // Each companion as distance:hour angle, each year mark as year:distance:hour angle.
    for (const std::string_view voce : voci(valore(compagne))) {
        const auto n = numeri(voce);
        if (n.size() != 2) return std::string("a companion's place is not two numbers");
        r.compagne.push_back({n[0], n[1]});
    }
    for (const std::string_view voce : voci(valore(anni))) {
        const auto n = numeri(voce);
        // The size is tested first, so n[0] exists. The year must be whole, so 2025.5 is refused,
        // and the bound of a million keeps the cast to int in range.
        if (n.size() != 3 || n[0] != std::trunc(n[0]) || std::fabs(n[0]) > 1e6)
            return std::string("a year mark is not a year and two numbers");
        r.anni.push_back({static_cast<int>(n[0]), n[1], n[2]});
    }
    for (std::size_t i = 1 + quanti; i + 1 < a.size(); i += 2) r.testi.emplace_back(a[i], a[i + 1]);
    return r;
}

}  // namespace quorvane

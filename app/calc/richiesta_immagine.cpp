// SPDX-License-Identifier: MIT
#include "app/calc/richiesta_immagine.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "app/calc/calcolo.h"

namespace quorvane {
namespace {

// The arguments after the mark, in this order.
enum Argomento { larghezza, altezza, vista, polo, tavolozza, angolo, quanti };

std::optional<int> intero(const std::string& testo) {
    int valore = 0;
    const char* fine = testo.data() + testo.size();
    const auto [dove, errore] = std::from_chars(testo.data(), fine, valore);
    if (errore != std::errc{} || dove != fine) return std::nullopt;
    return valore;
}

}  // namespace

RichiestaImmagine richiesta_immagine(const Calcolo& c, Visione visione, int larghezza_px, int altezza_px, bool notte) {
    RichiestaImmagine r;
    r.larghezza_px = larghezza_px;
    r.altezza_px = altezza_px;
    r.visione = visione;
    r.polo = c.stato.polo;
    r.notte = notte;
    r.angolo_orario = c.stato.angolo_orario;
    if (c.apparente) {
        r.angolo_orario = c.apparente->luogo.angolo_orario;
        if (c.apparente->osservato)
            r.angolo_orario = c.apparente->osservato->sotto_orizzonte
                                  ? std::nullopt
                                  : std::optional<double>(c.apparente->osservato->angolo_orario);
    }
    if (r.angolo_orario && !std::isfinite(*r.angolo_orario)) r.angolo_orario.reset();
    return r;
}

std::vector<std::string> argomenti_immagine(const RichiestaImmagine& r) {
    std::string ora = "-";
    if (r.angolo_orario) {
        char testo[40];
        ora.assign(testo, std::to_chars(testo, testo + sizeof testo, *r.angolo_orario).ptr);
    }
    std::vector<std::string> a = {marchio_immagine,
                                  std::to_string(r.larghezza_px),
                                  std::to_string(r.altezza_px),
                                  std::to_string(static_cast<int>(r.visione)),
                                  r.polo == Polo::sud ? "south" : "north",
                                  r.notte ? "night" : "day",
                                  ora};
    for (const auto& [chiave, testo] : r.testi) {
        a.push_back(chiave);
        a.push_back(testo);
    }
    return a;
}

std::variant<RichiestaImmagine, std::string> leggi_argomenti_immagine(const std::vector<std::string>& a) {
    if (a.empty()) return std::string("the request has no build mark");
    if (a[0] != marchio_immagine)
        return "the request comes from another build (" + a[0].substr(0, 80) + "; this picture program is " +
               marchio_immagine + ")";
    if (a.size() < 1 + quanti || (a.size() - 1 - quanti) % 2 != 0)
        return std::string("the request has not the arguments of this build");
    const auto valore = [&a](Argomento i) -> const std::string& { return a[1 + i]; };
    RichiestaImmagine r;
    const auto l = intero(valore(larghezza)), h = intero(valore(altezza)), v = intero(valore(vista));
    if (!l || !h || *l < 1 || *h < 1) return std::string("the picture's size is not a size");
    if (!v || *v < 1 || *v > 3) return std::string("the view is not 1, 2 or 3");
    r.larghezza_px = *l;
    r.altezza_px = *h;
    r.visione = static_cast<Visione>(*v);
    if (valore(polo) != "north" && valore(polo) != "south") return std::string("the pole is not north or south");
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
    for (std::size_t i = 1 + quanti; i + 1 < a.size(); i += 2) r.testi.emplace_back(a[i], a[i + 1]);
    return r;
}

}  // namespace quorvane

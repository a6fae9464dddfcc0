// SPDX-License-Identifier: MIT
#include "display/schema_reticolo.h"

#include <cmath>

#include "astro/angoli.h"
#include "astro/stella_del_polo.h"
#include "astro/stelle_reticolo.h"
#include "display/reticolo.h"

namespace quorvane {

namespace {

// Fractions of the reticle radius R.
constexpr double frazione_quadrante = 0.9;     // the dial's outer circle
constexpr double frazione_ora = 0.84;          // inner end of the hour ticks
constexpr double frazione_mezz_ora = 0.87;     // inner end of the half-hour ticks
constexpr double frazione_croce = 0.05;        // the centre cross's arms
constexpr double frazione_punta = 0.93;        // the 12 o'clock pointer: its tip, just outside the dial
constexpr double frazione_base_punta = 0.97;   // and its base
constexpr double semiapertura_punta = 1.5;     // degrees either side of its axis
constexpr double semilunghezza_tacca = 0.012;  // a small year mark across its circle
// A year's mark beside the pole star: the years lie about half a pixel apart
// on a 768-pixel window, their whole arc about as long as the star is wide, so
// the marks reach past the star's disk (R/50) on both sides of it, and those
// of every eighth year (2016, 2024, 2032, 2040) further, to be told apart
// where the years' marks run together.
constexpr double semilunghezza_tacca_anno = 0.03;
constexpr double semilunghezza_tacca_ottavo_anno = 0.045;
constexpr double frazione_stella = 0.85;  // where posizione_stella puts the star of the plain reticle

struct Punto {
    double x, y;
};

// Angle a on the screen in degrees, clockwise from the right (the reticle's own convention).
Punto punto(const Geometria& g, double a, double frazione) {
    const double r = frazione * g.raggio;
    return {g.centro_x + r * std::cos(a * radianti_per_grado), g.centro_y + r * std::sin(a * radianti_per_grado)};
}

void linea(Superficie& s, Punto da, Punto a, Colore c) {
    s.linea(static_cast<float>(da.x), static_cast<float>(da.y), static_cast<float>(a.x), static_cast<float>(a.y), c);
}

void cerchio(Superficie& s, const Geometria& g, double frazione, Colore c) {
    s.cerchio(static_cast<float>(g.centro_x), static_cast<float>(g.centro_y), static_cast<float>(frazione * g.raggio),
              c);
}

}  // namespace

std::string_view nome_reticolo(Reticolo r) { return nomi_reticolo[static_cast<int>(r)]; }

std::optional<Reticolo> reticolo_da_nome(std::string_view nome) {
    for (std::size_t i = 0; i < std::size(nomi_reticolo); ++i)
        if (nomi_reticolo[i] == nome) return static_cast<Reticolo>(i);
    return std::nullopt;
}

Reticolo reticolo_seguente(Reticolo r) {
    return static_cast<Reticolo>((static_cast<int>(r) + 1) % static_cast<int>(std::size(nomi_reticolo)));
}

double fondo_scala_primi(Reticolo r, Polo polo) {
    const bool sud = polo == Polo::sud;
    switch (r) {
        case Reticolo::orologio: return sud ? 270 : 48;
        case Reticolo::cerchi: return sud ? 76 : 48;
        case Reticolo::stelle: return sud ? 270 : 225;
        case Reticolo::semplice: break;
    }
    return std::nan("");
}

PosizioneStella posto_nello_schema(const Geometria& g, Reticolo r, Polo polo, Visione visione,
                                   PostoAttornoAlPolo posto) {
    // posizione_stella puts the star at 0.85 of the radius it is given: a
    // radius scaled to the place's distance puts it there, in the same view.
    const double frazione = frazione_quadrante * posto.distanza * 60 / fondo_scala_primi(r, polo);
    return posizione_stella({g.centro_x, g.centro_y, g.raggio * frazione / frazione_stella}, posto.angolo_orario,
                            visione, polo);
}

std::vector<CerchioSchema> cerchi_schema(Reticolo r, Polo polo) {
    std::vector<CerchioSchema> cerchi;
    if (r == Reticolo::cerchi) {
        const int primo = polo == Polo::sud ? 60 : 36, ultimo = polo == Polo::sud ? 70 : 44;
        for (int primi = primo; primi <= ultimo; ++primi) cerchi.push_back({0, primi / 60.0, false});
    } else if (r == Reticolo::orologio && polo == Polo::nord) {
        // In the south the clock reticle shows the Octans stars instead.
        const StellaCatalogo& stella = stella_del_polo(polo);
        for (int anno : anni_cerchi) cerchi.push_back({anno, distanza_media_inizio_anno(stella, anno), false});
        for (int anno : anni_tacche) cerchi.push_back({anno, distanza_media_inizio_anno(stella, anno), true});
    }
    return cerchi;
}

void disegna_schema(Superficie& s, const Geometria& g, Reticolo r, Polo polo) {
    if (r == Reticolo::semplice) {
        disegna_reticolo(s, g);
        return;
    }
    const Colore c = colore_palette(11);
    s.cancella();
    cerchio(s, g, frazione_quadrante, c);
    // Hours every 30 degrees from the top; half hours between them.
    for (int ora = 0; ora < 12; ++ora) {
        const double a = 270 + ora * 30;
        linea(s, punto(g, a, frazione_ora), punto(g, a, frazione_quadrante), c);
        if (r == Reticolo::cerchi)
            linea(s, punto(g, a + 15, frazione_mezz_ora), punto(g, a + 15, frazione_quadrante), c);
    }
    // The pointer over 12, filled with a fan of lines as the plain reticle's are.
    const Punto punta = punto(g, 270, frazione_punta);
    for (int i = -20; i <= 20; ++i)
        linea(s, punta, punto(g, 270 + i * semiapertura_punta / 20, frazione_base_punta), c);
    for (double a : {0.0, 90.0, 180.0, 270.0}) linea(s, punto(g, a, 0), punto(g, a, frazione_croce), c);

    const double scala = frazione_quadrante * 60 / fondo_scala_primi(r, polo);  // fraction of R per degree
    for (const CerchioSchema& k : cerchi_schema(r, polo)) {
        const double f = k.distanza * scala;
        if (!k.tacca) {
            cerchio(s, g, f, c);
            continue;
        }
        // A small mark across the path at each half hour.
        for (int ora = 0; ora < 12; ++ora) {
            const double a = 285 + ora * 30;
            linea(s, punto(g, a, f - semilunghezza_tacca), punto(g, a, f + semilunghezza_tacca), c);
        }
    }
}

void disegna_stelle_schema(Superficie& s, const Geometria& g, Reticolo r, Polo polo, Visione visione,
                           PostoAttornoAlPolo stella, std::span<const PostoAttornoAlPolo> compagne,
                           std::span<const TaccaAnno> anni) {
    // Each year's mark across the arc: square to the chord between its neighbours.
    std::vector<Punto> tacche;
    for (const TaccaAnno& a : anni) {
        const PosizioneStella p = posto_nello_schema(g, r, polo, visione, {a.distanza, a.angolo_orario});
        tacche.push_back({p.x, p.y});
    }
    for (std::size_t i = 0; i < tacche.size() && tacche.size() > 1; ++i) {
        const Punto& a = tacche[i == 0 ? 0 : i - 1];
        const Punto& b = tacche[i + 1 == tacche.size() ? i : i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        if (!(l > 0) || !std::isfinite(l)) continue;
        const double mezza =
            (anni[i].anno % 8 == 0 ? semilunghezza_tacca_ottavo_anno : semilunghezza_tacca_anno) * g.raggio;
        const double nx = -dy / l * mezza, ny = dx / l * mezza;
        linea(s, {tacche[i].x - nx, tacche[i].y - ny}, {tacche[i].x + nx, tacche[i].y + ny}, colore_palette(11));
    }
    for (const PostoAttornoAlPolo& c : compagne) {
        const PosizioneStella p = posto_nello_schema(g, r, polo, visione, c);
        disegna_compagna(s, g.raggio, p.x, p.y);
    }
    const PosizioneStella p = posto_nello_schema(g, r, polo, visione, stella);
    disegna_stella(s, g.raggio, p.x, p.y);
}

void disegna_compagna(Superficie& s, double raggio, double x, double y) {
    const double n = std::floor(raggio / 120);
    if (!std::isfinite(x) || !std::isfinite(y) || !(n >= 0) || n > 1e5) return;
    const Colore bianco = colore_palette(15);
    for (double i = -n; i <= n; ++i) {
        const double semicorda = std::sqrt(n * n - i * i);
        s.linea(static_cast<float>(x + i), static_cast<float>(y - semicorda), static_cast<float>(x + i),
                static_cast<float>(y + semicorda), bianco);
        s.linea(static_cast<float>(x - semicorda), static_cast<float>(y + i), static_cast<float>(x + semicorda),
                static_cast<float>(y + i), bianco);
    }
}

}  // namespace quorvane

namespace quorvane {

LetturaSchema lettura_schema(Reticolo r, Polo polo, double distanza) {
    LetturaSchema l;
    l.distanza = distanza;
    std::vector<CerchioSchema> interi;
    for (const CerchioSchema& c : cerchi_schema(r, polo))
        if (!c.tacca) interi.push_back(c);
    if (interi.empty() || !std::isfinite(distanza)) return l;
    for (std::size_t i = 0; i + 1 < interi.size(); ++i) {
        const double a = interi[i].distanza, b = interi[i + 1].distanza;
        if ((distanza - a) * (distanza - b) <= 0) {
            l.prima = interi[i];
            l.dopo = interi[i + 1];
            l.frazione = (distanza - a) / (b - a);
            return l;
        }
    }
    // Outside them all: the nearest of the two ends.
    const CerchioSchema& primo = interi.front();
    const CerchioSchema& ultimo = interi.back();
    if (std::abs(distanza - primo.distanza) < std::abs(distanza - ultimo.distanza))
        l.prima = primo;
    else
        l.dopo = ultimo;
    return l;
}

}  // namespace quorvane

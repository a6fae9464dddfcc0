// SPDX-License-Identifier: MIT
#include "app/controllo_orario/orizzonte_basso.h"

#include <erfa.h>

#include <cmath>

#include "astro/angoli.h"

namespace quorvane {

// Sets the refraction already in an observed place against Saemundsson's at the same geometric
// altitude, and gives the hour-angle gap between the two lifted places. The second function takes
// the refraction off and hands the airless altitude to the first, whose formula expects it
// unlifted.
double rifrazione_saemundsson(double h, const Atmosfera& aria) {
    const double r = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * radianti_per_grado);
    return r * aria.pressione_hpa / 1010 * 283 / (273 + aria.temperatura_c);
}

std::optional<OrizzonteBasso> orizzonte_basso(const LuogoOsservato& o, double latitudine, const Atmosfera& aria) {
    // Negated so that a NaN altitude is turned away too.
    if (o.sotto_orizzonte || !(o.altezza < altezza_bassa)) return std::nullopt;
    const double geometrica = o.altezza - o.rifrazione / 3600;
    const double modello = o.rifrazione / 60, bassa = rifrazione_saemundsson(geometrica, aria);
    // Both places from the same azimuth, each lifted by its refraction, back
    // to the hour angle about the pole.
    const double fi = latitudine * radianti_per_grado, az = o.azimut * radianti_per_grado;
    double h_modello = 0, h_bassa = 0, d = 0;
    eraAe2hd(az, o.altezza * radianti_per_grado, fi, &h_modello, &d);
    eraAe2hd(az, (geometrica + bassa / 60) * radianti_per_grado, fi, &h_bassa, &d);
    OrizzonteBasso b;
    b.altezza = o.altezza;
    b.latitudine = latitudine;
    b.rifrazione_modello = modello;
    b.rifrazione_bassa = bassa;
    // Brought into -pi to +pi, so two angles either side of the wrap do not differ by nearly a
    // turn.
    b.gradi = eraAnpm(h_bassa - h_modello) * gradi_per_radiante;
    return b;
}

}  // namespace quorvane

#pragma once
// One instant computed exactly as the window's recompute computes it, and the
// two ways of printing it. No toolkit here.

#include <array>
#include <string>
#include <utility>

#include "app/calc/opzioni.h"
#include "app/orologio.h"
#include "astro/osservazione.h"
#include "display/letture.h"

namespace quorvane {

struct Calcolo {
    std::array<std::string, 6> testi_data_ora;  // Text1..Text6 as written: testo_campo of each value
    std::string longitudine, fuso;              // Text8 and Text9
    bool legale = false;

    // Taken right after the sidereal time: the mean place reuses the jd field
    // for the Julian Day without zone, longitude and daylight terms.
    double jd = 0, t_secoli = 0, delta_psi = 0, epsilon = 0, tempo_siderale = 0;

    // The state at the end: the place and hour angle of Polaris, and what the
    // plot needs besides the geometry.
    Osservazione stato;
    Letture letture;
};

// The date and time of the clock texts, read as the window's clock reading
// reads them ("9.05.03" and "15/06/2000"; a year of two digits is 20yy).
std::pair<Data, Ora> istante_da_orologio(const LetturaOrologio& lettura);

// The clock is read only when the date or the time is not given.
Calcolo calcola_istante(const Opzioni& opzioni, const Orologio& orologio);

// The readouts and the hour angle, for a person.
std::string testo_leggibile(const Calcolo& calcolo);

// One JSON object; numbers with 17 significant digits, null where not finite.
std::string testo_json(const Calcolo& calcolo);

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#pragma once

namespace quorvane {

// How far the method's plotted star lies from the apparent place.
struct ScartoMetodo {
    double angolo_posizione_arcmin;  // apparent hour angle - the method's, in -180..180 degrees, as arcminutes
    double cielo_arcsec;             // angular distance between the two places, arcseconds
};

// The difference between two places given by hour angle and declination
// (degrees) about the same pole: the turn about the pole, which is what the
// reticle shows, and the distance on the sky (eraSeps, the arc between two
// directions).
ScartoMetodo scarto_dal_metodo(double angolo_orario_metodo, double declinazione_metodo, double angolo_orario_apparente,
                               double declinazione_apparente);

}  // namespace quorvane

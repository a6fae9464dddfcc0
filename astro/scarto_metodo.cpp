// SPDX-License-Identifier: MIT
#include "astro/scarto_metodo.h"

#include <erfa.h>
#include <erfam.h>

namespace quorvane {

ScartoMetodo scarto_dal_metodo(double angolo_orario_metodo, double declinazione_metodo, double angolo_orario_apparente,
                               double declinazione_apparente) {
    ScartoMetodo d{};
    // The method's hour angle is not reduced; the difference is, to the shorter way round.
    d.angolo_posizione_arcmin = eraAnpm((angolo_orario_apparente - angolo_orario_metodo) * ERFA_DD2R) * ERFA_DR2D * 60;
    d.cielo_arcsec = eraSeps(angolo_orario_metodo * ERFA_DD2R, declinazione_metodo * ERFA_DD2R,
                             angolo_orario_apparente * ERFA_DD2R, declinazione_apparente * ERFA_DD2R) *
                     ERFA_DR2AS;
    return d;
}

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#include "astro/scarto_metodo.h"

#include <erfa.h>
#include <erfam.h>

#include "astro/angoli.h"

namespace quorvane {

ScartoMetodo scarto_dal_metodo(double angolo_orario_metodo, double declinazione_metodo, double angolo_orario_apparente,
                               double declinazione_apparente) {
    ScartoMetodo d{};
    // The method's hour angle is not reduced; the difference is, to the shorter way round.
    d.angolo_posizione_arcmin =
        eraAnpm((angolo_orario_apparente - angolo_orario_metodo) * radianti_per_grado) * gradi_per_radiante * 60;
    d.cielo_arcsec =
        eraSeps(angolo_orario_metodo * radianti_per_grado, declinazione_metodo * radianti_per_grado,
                angolo_orario_apparente * radianti_per_grado, declinazione_apparente * radianti_per_grado) *
        ERFA_DR2AS;
    return d;
}

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#pragma once
// The time marks of a track labelled beside them, with a painter: the window
// and quorvane-calc's picture write them alike.

#include <QPainter>
#include <QPointF>
#include <functional>

#include "display/geometria.h"
#include "display/traccia.h"

namespace quorvane {

// Each mark's label outward from the reticle's centre, its box clear of the
// mark, left out where it would cover one already written; in the painter's
// font and pen. in_pixel takes a place of the surface (twips) to the painter's.
void scrivi_etichette_marche(QPainter& pittore, const Geometria& g, const TracciaImmagine& traccia, Visione visione,
                             Polo polo, Reticolo reticolo, const std::function<QPointF(double x, double y)>& in_pixel);

}  // namespace quorvane

#pragma once
// The small picture of the bottom-right corner (Image1): a polar-scope
// reticle with Polaris on its ring, grey on black.

#include <QImage>

namespace quorvane {

// 40 x 36 pixels.
QImage disegna_logo();

}  // namespace quorvane

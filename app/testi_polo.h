// SPDX-License-Identifier: MIT
#pragma once
// The window's texts that name the pole or its star, by the pole: the other
// half of its description (astro/polo.h), in the window's source language.

#include <span>
#include <string_view>

#include "app/testi.h"
#include "app/vista.h"
#include "astro/polo.h"

namespace quorvane {

// A caption of the control table written in place of the one the table gives.
struct DidascaliaPolo {
    Etichetta etichetta;
    std::string_view testo;
};

struct TestiPolo {
    // The captions that name the pole or its star; the table holds the north's.
    std::span<const DidascaliaPolo> didascalie;
    // The compute button's description; empty: the table's.
    std::string_view descrizione_calcola;
    // Label25's caption with the star below the horizon.
    const char* sotto_orizzonte;
    // The picture's description and --dial's caption: the dial reading in %1,
    // the view or the hour angle in %2.
    const char* descrizione_stella;
    const char* didascalia_quadrante;
};

const TestiPolo& testi_polo(Polo polo);

}  // namespace quorvane

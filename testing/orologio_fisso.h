// SPDX-License-Identifier: MIT
#pragma once
// A clock that always shows the texts it was given, and the time to its next
// second that it was given: tests never read the wall clock.

#include <string>
#include <utility>

#include "app/orologio.h"

namespace quorvane::prova {

class OrologioFisso : public Orologio {
public:
    explicit OrologioFisso(LetturaOrologio lettura = {"9.05.03", "15/06/2000"}) : lettura(std::move(lettura)) {}
    OrologioFisso(std::string ora, std::string data) : lettura{std::move(ora), std::move(data)} {}

    LetturaOrologio leggi() const override {
        ++letture;
        return lettura;
    }

    int millisecondi_al_secondo() const override { return al_secondo_ms; }

    LetturaOrologio lettura;   // change it to move the clock
    int al_secondo_ms = 1000;  // what millisecondi_al_secondo says
    mutable int letture = 0;   // how many times the clock was read
};

}  // namespace quorvane::prova

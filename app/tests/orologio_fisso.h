#pragma once
// A clock that always shows the texts it was given: tests never read the wall clock.

#include <utility>

#include "app/orologio.h"

namespace quorvane {

class OrologioFisso : public Orologio {
public:
    explicit OrologioFisso(LetturaOrologio lettura = {"9.05.03", "15/06/2000"})
        : lettura(std::move(lettura)) {}
    LetturaOrologio leggi() const override { return lettura; }

    LetturaOrologio lettura;  // change it to move the clock
};

}  // namespace quorvane

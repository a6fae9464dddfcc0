// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "astro/campi.h"

namespace quorvane {

// The entry fields as the form writes them.
class Campi : public LetturaCampi {
public:
    // Sets the field's text. When the text differs from the one it holds, the
    // field's change check runs before this returns (nested when called from a
    // check); when it is the same, nothing is raised.
    virtual void imposta(Campo campo, const std::string& testo) = 0;
};

}  // namespace quorvane

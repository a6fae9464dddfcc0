#pragma once
#include <map>
#include <string>

#include "astro/campi.h"

namespace quorvane {

// Entry fields held in memory; a field never set is empty.
struct CampiProva : LetturaCampi {
    std::map<Campo, std::string> testi;

    std::string testo(Campo campo) const override {
        const auto trovato = testi.find(campo);
        return trovato == testi.end() ? std::string() : trovato->second;
    }
};

}  // namespace quorvane

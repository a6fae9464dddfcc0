// SPDX-License-Identifier: MIT
#pragma once
// The eight entry fields in memory, behaving as the window's fields do: an
// assignment that changes the text runs the field's change check before it
// returns (nested when made from a check), one that does not raises nothing.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "entry/campi_scrivibili.h"
#include "entry/controlli.h"

namespace quorvane::prova {

inline constexpr std::array<Campo, 8> tutti_i_campi{Campo::anno,   Campo::mese,    Campo::giorno,      Campo::ore,
                                                    Campo::minuti, Campo::secondi, Campo::longitudine, Campo::fuso};

inline constexpr std::array<Campo, 6> campi_data_ora{Campo::anno, Campo::mese,   Campo::giorno,
                                                     Campo::ore,  Campo::minuti, Campo::secondi};

class CampiMemoria : public Campi {
public:
    CampiMemoria() = default;
    CampiMemoria(const CampiMemoria&) = delete;  // pulisci points at this very object
    CampiMemoria& operator=(const CampiMemoria&) = delete;

    std::string testo(Campo campo) const override { return testi_[indice(campo)]; }

    void imposta(Campo campo, const std::string& testo) override {
        scritture.emplace_back(campo, testo);
        std::string& attuale = testi_[indice(campo)];
        if (attuale == testo) return;
        attuale = testo;
        controllo_cambio(campo, *this, pulisci);
    }

    // Puts a text in place without any check, as a field may hold it before
    // the user leaves it.
    void carica(Campo campo, const std::string& testo) { testi_[indice(campo)] = testo; }

    // The six date and time fields, Text1 first.
    std::array<std::string, 6> data_ora() const {
        std::array<std::string, 6> testi;
        for (std::size_t i = 0; i < testi.size(); ++i) testi[i] = testo(campi_data_ora[i]);
        return testi;
    }

    void azzera_conteggi() {
        ridisegni = 0;
        scritture.clear();
    }

    int ridisegni = 0;                                     // calls of the bare-reticle redraw
    std::vector<std::pair<Campo, std::string>> scritture;  // every assignment, in order
    const Ridisegno pulisci = [this] { ++ridisegni; };

private:
    static std::size_t indice(Campo campo) { return static_cast<std::size_t>(campo); }
    std::array<std::string, 8> testi_;
};

}  // namespace quorvane::prova

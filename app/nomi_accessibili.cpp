// SPDX-License-Identifier: MIT
#include "app/nomi_accessibili.h"

#include <cmath>

#include "entry/passi.h"

namespace quorvane {

namespace {

const char* nome_unita(Unita unita) {
    switch (unita) {
        case Unita::anno: return "anno";
        case Unita::mese: return "mese";
        case Unita::giorno: return "giorno";
        case Unita::ore: return "ore";
        case Unita::minuti: return "minuti";
        case Unita::secondi: break;
    }
    return "secondi";
}

}  // namespace

NomeAccessibile nome_accessibile(const Controllo& controllo) {
    for (const PulsantePasso& p : pulsanti_passo) {
        if (p.nome != controllo.nome) continue;
        const long quanti = std::lround(std::fabs(p.quantita));
        return {std::string(nome_unita(p.unita)) + (p.quantita > 0 ? ", avanti di " : ", indietro di ") +
                    std::to_string(quanti),
                ""};
    }
    for (const CorsaAutomatica& c : corse_automatiche) {
        if (c.pulsante != controllo.nome) continue;
        return {std::string(nome_unita(c.unita)) + (c.quantita > 0 ? ", corsa in avanti" : ", corsa all'indietro"), ""};
    }
    return {std::string(controllo.nome_accessibile), std::string(controllo.descrizione)};
}

}  // namespace quorvane

/*
 * Finds the words by which a control is announced, from the control's own name. Step buttons and
 * automatic runs get theirs composed from their unit and the sign of their quantity, so a change
 * in those tables changes the spoken text too. The other controls are looked up in a fixed table
 * here, and the first match wins.
 */
#include "app/finestra/nomi_accessibili.h"

#include <cmath>

#include "entry/passi.h"

namespace quorvane {

namespace {

// Seconds leave the switch for the final return, which also gives every path a value. With no
// default case, a compiler can warn about a unit added to the enumeration but not here.
const char* nome_unita(Unita unita) {
    switch (unita) {
        case Unita::anno:
            return "anno";
        case Unita::mese:
            return "mese";
        case Unita::giorno:
            return "giorno";
        case Unita::ore:
            return "ore";
        case Unita::minuti:
            return "minuti";
        case Unita::secondi:
            break;
    }
    return "secondi";
}

// Points at string literals and owns nothing; an empty description means there is nothing to add
// to the name.
struct Voce {
    std::string_view controllo;
    const char* nome;
    const char* descrizione;
};

// The fields by the quantity of their captions ("long° E (+) O (-)" is the
// longitude, east positive), the buttons in words, the readouts and the picture.
constexpr Voce voci[] = {
    {"Text1", "anno", ""},
    {"Text2", "mese", ""},
    {"Text3", "giorno", ""},
    {"Text4", "ore", ""},
    {"Text5", "minuti", ""},
    {"Text6", "secondi", ""},
    {"Text8", "longitudine in gradi, est positiva, ovest negativa", ""},
    {"Text9", "fuso orario in ore, est positivo, ovest negativo", ""},
    {"Command1", "ora solare o legale", "passa dall'ora solare all'ora legale e viceversa"},
    {"Command33", "adesso", "data e ora dall'orologio del sistema"},
    {"Command25", "imposta", "svuota la data e l'ora"},
    {"Command34", "calcola", "calcola e disegna la posizione della stella Polare"},
    {"Command3", "esci", "chiude il programma"},
    {"Label21", "base dell'ora", ""},
    {"Label22", "ascensione retta, ore minuti secondi", ""},
    {"Label6", "ascensione retta, gradi", ""},
    {"Label23", "distanza dal polo, gradi primi secondi", ""},
    {"Label7", "distanza dal polo, gradi", ""},
    {"Label24", "declinazione, gradi primi secondi", ""},
    {"Label8", "declinazione, gradi", ""},
    {"Image1", "logo", "un reticolo polare con la stella Polare sul suo anello"},
};

}  // namespace

NomeAccessibile nome_accessibile(const Controllo& controllo) {
    for (const PulsantePasso& p : pulsanti_passo) {
        if (p.nome != controllo.nome) continue;
        // The sign goes into the words, so the number is spoken without it: a quantity of -10
        // minutes becomes "minuti, indietro di 10".
        const long quanti = std::lround(std::fabs(p.quantita));
        return {std::string(nome_unita(p.unita)) + (p.quantita > 0 ? ", avanti di " : ", indietro di ") +
                    std::to_string(quanti),
                ""};
    }
    // A run has no fixed amount to announce, so only its unit and direction are given.
    for (const CorsaAutomatica& c : corse_automatiche) {
        if (c.pulsante != controllo.nome) continue;
        return {std::string(nome_unita(c.unita)) + (c.quantita > 0 ? ", corsa in avanti" : ", corsa all'indietro"),
                ""};
    }
    for (const Voce& v : voci)
        if (v.controllo == controllo.nome) return {v.nome, v.descrizione};
    // A control in none of the three tables gets no text from here.
    return {};
}

}  // namespace quorvane

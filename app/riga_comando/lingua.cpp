// SPDX-License-Identifier: MIT
#include "app/riga_comando/lingua.h"

#include <QLocale>
#include <QString>
#include <vector>

#include "app/riga_comando/citazione.h"

namespace quorvane {

// Matches language texts to the window's translations. The exact comparison here also serves
// lingua_tradotta, which cuts each tag to its language part first, and through it
// lingua_di_sistema.
std::optional<Lingua> lingua_da_testo(std::string_view testo) {
    if (testo == "it") return Lingua::italiano;
    if (testo == "en") return Lingua::inglese;
    return std::nullopt;
}

std::string lingua_rifiutata(std::string_view testo) {
    return "language " + citato(testo) + " must be it, en or system";
}

std::optional<Lingua> lingua_tradotta(std::span<const std::string> lingue) {
    // "it_IT.UTF-8" is cut to "it"; without a separator find_first_of gives npos and the whole
    // text is compared.
    for (const std::string& lingua : lingue)
        if (const auto tradotta = lingua_da_testo(lingua.substr(0, lingua.find_first_of("-_.@")))) return tradotta;
    return std::nullopt;
}

Lingua lingua_di_sistema() {
    std::vector<std::string> lingue;
    for (const QString& lingua : QLocale::system().uiLanguages()) lingue.push_back(lingua.toStdString());
    return lingua_tradotta(lingue).value_or(Lingua::italiano);
}

}  // namespace quorvane

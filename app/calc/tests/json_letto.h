#pragma once
// Reading back the few things the tests need from the program's JSON: a
// number, a null, or a string without escapes, by key.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::prova {

// The raw value text after "key": , up to the comma or the line end.
inline std::optional<std::string> valore_grezzo(const std::string& json, std::string_view chiave) {
    std::string cercato = "\"";
    cercato.append(chiave).append("\": ");
    const std::size_t inizio = json.find(cercato);
    if (inizio == std::string::npos) return std::nullopt;
    const std::size_t da = inizio + cercato.size();
    std::size_t fine = json.find_first_of(",\n", da);
    if (json[da] == '"') fine = json.find('"', da + 1) + 1;
    return json.substr(da, fine - da);
}

inline std::optional<double> numero(const std::string& json, std::string_view chiave) {
    const auto grezzo = valore_grezzo(json, chiave);
    if (!grezzo) return std::nullopt;
    double valore = 0;
    const auto [fine, errore] = std::from_chars(grezzo->data(), grezzo->data() + grezzo->size(), valore);
    if (errore != std::errc{} || fine != grezzo->data() + grezzo->size()) return std::nullopt;
    return valore;
}

inline std::optional<std::string> stringa(const std::string& json, std::string_view chiave) {
    const auto grezzo = valore_grezzo(json, chiave);
    if (!grezzo || grezzo->size() < 2 || grezzo->front() != '"') return std::nullopt;
    return grezzo->substr(1, grezzo->size() - 2);
}

inline constexpr const char* chiavi_numeriche[] = {
    "jd",           "t_secoli",        "delta_psi",     "epsilon", "tempo_siderale", "ascensione_retta",
    "declinazione", "distanza_polare", "angolo_orario",
};

}  // namespace quorvane::prova

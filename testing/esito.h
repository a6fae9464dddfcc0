// SPDX-License-Identifier: MIT
#pragma once
// Reading a result that is a value or the line that refuses it.

#include <optional>
#include <string>
#include <variant>

namespace quorvane::prova {

// The line that refused, or none.
template <class T>
std::optional<std::string> errore_di(const std::variant<T, std::string>& esito) {
    if (const auto* errore = std::get_if<std::string>(&esito)) return *errore;
    return std::nullopt;
}

// The value; the test has checked that there is one.
template <class T>
const T& valore_di(const std::variant<T, std::string>& esito) {
    return std::get<T>(esito);
}

}  // namespace quorvane::prova

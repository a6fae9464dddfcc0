// SPDX-License-Identifier: MIT
#pragma once
// The eight entry fields, as the computation reads them. The fields hold the
// instant as text; every procedure that needs a value reads the text afresh.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace quorvane {

enum class Campo {
    Text1,  // year
    Text2,  // month
    Text3,  // day
    Text4,  // hours
    Text5,  // minutes
    Text6,  // seconds
    Text8,  // longitude, degrees, east positive
    Text9,  // time-zone offset, hours, east positive
};

// Read-only view of the fields: what the astronomy needs, and nothing of any toolkit.
class LetturaCampi {
public:
    virtual ~LetturaCampi() = default;
    virtual std::string testo(Campo campo) const = 0;
};

// Field texts given once, for a computation that no window shows
// (quorvane-calc's options) and for the tests: a field not given is empty.
class CampiFissi final : public LetturaCampi {
public:
    CampiFissi() = default;
    CampiFissi(std::initializer_list<std::pair<Campo, std::string>> testi) {
        for (const auto& [campo, testo] : testi) testi_[indice(campo)] = testo;
    }

    std::string testo(Campo campo) const override { return testi_[indice(campo)]; }

private:
    static constexpr std::size_t indice(Campo campo) { return static_cast<std::size_t>(campo); }
    std::array<std::string, static_cast<std::size_t>(Campo::Text9) + 1> testi_;
};

}  // namespace quorvane

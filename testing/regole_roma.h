// SPDX-License-Identifier: MIT
#pragma once
// Rome's rules of 2025 as the time-and-place check reads a zone's: one hour
// east, summer time from 30 March to 26 October, 01:00 UT. For tests that
// need a zone's rules without tzdata.

#include <string>

#include "app/controllo_orario/controllo_orario.h"

namespace quorvane::prova {

class RegoleRoma : public RegoleOrologio {
public:
    const std::string& nome() const override { return nome_; }
    FusoOrario al_ut(double ut) const override { return {1, ut >= 1743296400 && ut < 1761440400}; }

private:
    std::string nome_ = "Europe/Rome";
};

}  // namespace quorvane::prova

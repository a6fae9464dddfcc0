// SPDX-License-Identifier: MIT
#pragma once
// The --version text that the GNU coding standards lay out, as both programs
// must print it: the name, the package and the version on the first line (the
// version after the last blank), then the copyright holder of LICENSE, the
// licence and the warranty.

#include <fstream>
#include <string>

namespace quorvane::prova {

// The holder's line of the LICENSE file: "Copyright (c) 2026 The Quorvane authors".
inline std::string copyright_di(const std::string& licenza) {
    std::ifstream file(licenza);
    const std::string prefisso = "Copyright (c) ";
    for (std::string riga; std::getline(file, riga);)
        if (riga.rfind(prefisso, 0) == 0) return riga.substr(prefisso.size());
    return "(no copyright line in " + licenza + ")";
}

inline std::string versione_attesa(const std::string& programma, const std::string& versione,
                                   const std::string& licenza) {
    return programma + " (Quorvane) " + versione + "\n" + "Copyright (C) " + copyright_di(licenza) +
           "\n"
           "License MIT: see the file LICENSE of the source.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace quorvane::prova

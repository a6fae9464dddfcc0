// SPDX-License-Identifier: MIT
#pragma once
// quorvane-calc's check of time and place: each instant's warnings into its
// output, and each kind once a run as a "warning:" line on standard error.

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/calc/calcolo.h"
#include "app/calc/opzioni.h"
#include "app/calc/origine_fuso.h"
#include "app/controllo_orario/controllo_orario.h"
#include "app/controllo_orario/dati_controllo.h"
#include "app/zona_oraria/regole_zona.h"

namespace quorvane {

// What the check reads besides the options, given by the caller so that a
// test can set it.
struct AmbienteAvvisi {
    std::FILE* errori = nullptr;  // where the warning lines go; none: nowhere
    const char* tz = nullptr;     // the TZ variable: a value that names no zone leaves the clock's rules unknown
    std::optional<StatoOrologio> orologio;  // the system clock's state
    // tzdata's list of leap seconds, read only for the apparent place, whose
    // time scales alone rest on it; none: the list is not known
    std::string file_secondi_intercalari;
};

// The ambient of the process: stderr, TZ, the kernel's clock state and where the installed list is.
AmbienteAvvisi ambiente_del_sistema();

class AvvisiCalc {
public:
    AvvisiCalc(const Opzioni& opzioni, const OrigineFuso& origine, AmbienteAvvisi ambiente);

    // The instant's warnings into calcolo.avvisi; the kinds not yet told are
    // written on the warning stream. In a series each instant is checked
    // against the one before, for a change of the clock's offset between them.
    void controlla(Calcolo& calcolo);

private:
    void scrivi(const std::string& chiave, const Calcolo& calcolo, const std::string& testo);

    const Opzioni& opzioni_;
    AmbienteAvvisi ambiente_;
    AmbienteControllo controllo_;
    std::optional<std::string> avviso_tz_;
    std::optional<double> ut_precedente_;
    std::set<std::string> scritti_;
    // The texts of the last instant, kept while its warnings stay the same.
    std::vector<Avviso> ultimi_;
    std::vector<std::string> testi_ultimi_;
};

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#pragma once
// One run of quorvane-calc after its command line was read: the instant or
// the series computed and written as it goes.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/calc/avvisi_calc.h"
#include "app/calc/calcolo.h"
#include "app/calc/opzioni.h"
#include "app/calc/origine_fuso.h"

namespace quorvane {

// The instants of a series, one after the other, as the window's steps reach them.
class IstantiSerie {
public:
    explicit IstantiSerie(const OpzioniSerie& serie);

    // The next instant; none at the end. A step that leaves the instant where
    // it was, or takes it back against its sense, ends the series with an error.
    std::optional<IstanteOrologio> prossimo();
    const std::optional<std::string>& errore() const { return errore_; }

private:
    OpzioniSerie serie_;
    PassiSerie passi_;
    std::int64_t dati_ = 0;
    std::optional<std::string> errore_;
};

// What the run ended in: the exit status, and the line for standard error.
struct EsitoEsecuzione {
    int stato = 0;  // 0 done; 1 the output could not be written; 2 bad input
    std::string errore;
};

// With --gps: the options read again with the place of the fix that the
// reader gives, put among the arguments (the preferences' options, then from
// inizio_riga the command line's) as con_luogo_gps puts it. Without a fix,
// status 1 and the line that says why. Without --gps, the options as they are.
std::variant<Opzioni, EsitoEsecuzione> con_fix_gps(Opzioni opzioni, const std::vector<std::string>& argomenti,
                                                   std::size_t inizio_riga, const LettoreGps& lettore);

// What draws the picture of the one instant: false, with the line that says
// why, when it could not be written.
using Disegno = std::function<bool(const Calcolo& calcolo, std::string& errore)>;

// Computes and writes the one instant, or the series, of the options; the one
// instant is drawn first when a drawing is given, from the same computation,
// and with --png - the picture alone is the output. A reader that goes away
// (a closed pipe) ends it at once with status 0.
// The check of time and place reads `ambiente`: by default it writes no
// warning line, and knows neither the clock's state nor the leap seconds.
EsitoEsecuzione esegui_calcolo(const Opzioni& opzioni, const Orologio& orologio, std::int64_t adesso_ut,
                               std::FILE* uscita, const Disegno& disegno = nullptr,
                               const AmbienteAvvisi& ambiente = {});

}  // namespace quorvane

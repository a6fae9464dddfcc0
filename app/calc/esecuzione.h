// SPDX-License-Identifier: MIT
#pragma once
// One run of quorvane-calc after its command line was read: the instant or
// the series computed and written as it goes.

#include <concepts>
#include <cstddef>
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

// One instant of a series: the local clock, its setting, and what the
// compatible rule did to a day step's clock time.
struct IstanteSerie {
    IstanteOrologio locale;
    Impostazione impostazione;
    Spostamento spostamento = Spostamento::nessuno;
};

// The instants of a series, one after the other. With the zone given by hand
// the clock is stepped as the window's step buttons step it (its offset never
// changes, so that this is a step of Universal Time too). With a zone's rules
// the hours, minutes and seconds of the step are Universal Time, so that a
// night across a change of legal time has every instant once, each read on the
// zone's clock; the days of the step keep the clock time, and a day whose clock
// time the zone skipped or showed twice takes the compatible rule's reading.
// A step of both (1d2h) is the days on the clock, then the rest in Universal
// Time, counted from the first instant: the n-th instant is the compatible
// reading of n days on from --from's clock time, n times the rest later.
class IstantiSerie {
public:
    IstantiSerie(const OpzioniSerie& serie, const OrigineFuso& origine);

    // The next instant; none at the end. An instant that fails its check, or a
    // step that leaves the instant where it was, or takes it back against its
    // sense, ends the series with an error.
    std::optional<IstanteSerie> prossimo();
    const std::optional<std::string>& errore() const { return errore_; }

private:
    std::optional<IstanteSerie> dall_orologio();
    std::optional<IstanteSerie> dalle_regole();
    std::optional<IstanteSerie> fallita(std::string errore);

    OpzioniSerie serie_;
    const OrigineFuso& origine_;
    // By hand the whole step; with a zone's rules the days of the step only,
    // on the clock.
    PassiSerie passi_;
    std::int64_t dati_ = 0;
    // With a zone's rules: the rest of the step in seconds, with its sign; the
    // rest of all the steps so far; the first instant, the last reached and
    // --to's, in seconds of Universal Time from 1970.
    std::int64_t resto_passo_ = 0, resto_ = 0;
    double ut_inizio_ = 0, ut_ = 0;
    std::optional<double> ut_fine_;
    std::optional<std::string> errore_;
};

// What the run ended in: the exit status, and the line for standard error.
struct EsitoEsecuzione {
    int stato = 0;       // 0 done; 1 the output could not be written; 2 bad input; 128 + a signal
    std::string errore;  // empty after a signal
};

// With --gps: the options read again with the place of the fix that the
// reader gives, put among the arguments (the preferences' options, then from
// inizio_riga the command line's) as con_luogo_gps puts it. Without a fix,
// status 1 and the line that says why. Without --gps, the options as they are.
std::variant<Opzioni, EsitoEsecuzione> con_fix_gps(Opzioni opzioni, const std::vector<std::string>& argomenti,
                                                   std::size_t inizio_riga, const LettoreGps& lettore);

// What draws the picture and puts it in its place: status 0 when done; else
// the status and the line that says why. Of one instant, istante draws it; of
// a series, istante takes each instant as it is written, and fine draws them
// at the end.
struct Disegno {
    std::function<EsitoEsecuzione(const Calcolo& calcolo)> istante;
    std::function<EsitoEsecuzione()> fine;

    Disegno() = default;
    Disegno(std::nullptr_t) {}
    template <std::invocable<const Calcolo&> F>
    Disegno(F istante) : istante(std::move(istante)) {}
    Disegno(std::function<EsitoEsecuzione(const Calcolo&)> istante, std::function<EsitoEsecuzione()> fine)
        : istante(std::move(istante)), fine(std::move(fine)) {}
    explicit operator bool() const { return static_cast<bool>(istante); }
};

// Computes and writes the one instant, or the series, of the options; the one
// instant is drawn first when a drawing is given, from the same computation,
// and with --png - the picture alone is the output. A reader that goes away
// (a closed pipe) ends it at once with status 0. A signal caught (segnali.h)
// during a series ends it after the instant being written, with the output
// closed as at its end: status 128 + the signal, and no line. With one
// instant the run, a few milliseconds long, goes on to its end once its
// picture is in place.
// The check of time and place reads `ambiente`: by default it writes no
// warning line, and knows neither the clock's state nor the leap seconds.
EsitoEsecuzione esegui_calcolo(const Opzioni& opzioni, const Orologio& orologio, std::int64_t adesso_ut,
                               std::FILE* uscita, const Disegno& disegno = nullptr,
                               const AmbienteAvvisi& ambiente = {});

}  // namespace quorvane

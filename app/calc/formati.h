// SPDX-License-Identifier: MIT
#pragma once
// The four ways quorvane-calc prints its instants: text for a person, JSON
// (one object, or an array for a series), NDJSON (one object a line) and CSV
// (a header, then one row an instant). Each instant is written as it comes:
// nothing of a series is kept.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/calc/calcolo.h"
#include "app/calc/campi_uscita.h"

namespace quorvane {

class Scrittore {
public:
    // serie: more than one instant may follow (text as a table, JSON as an array).
    Scrittore(Formato formato, std::vector<CampoUscita> campi, bool serie, std::FILE* uscita);

    // Each returns false when the output could not be written (errno says why).
    // The first instant of a series is sent on at once: a reader sees it
    // without waiting for the buffer to fill.
    bool scrivi(const Calcolo& calcolo);
    bool chiudi();  // the end of the output: the closing "]" of a JSON array

    long scritti() const { return scritti_; }  // the instants written so far

private:
    bool scrivi_istante(const Calcolo& calcolo, bool primo);
    bool metti(std::string_view testo);
    const std::string& riga_csv(const Calcolo& calcolo);
    std::string riga_tabella(const Calcolo& calcolo) const;
    std::string intestazione_tabella() const;

    Formato formato_;
    std::vector<CampoUscita> campi_;
    bool serie_;
    std::FILE* uscita_;
    long scritti_ = 0;
    std::string riga_;  // the CSV row being written, its memory kept from row to row
};

// The readouts, the hour angle and the dial of one instant, for a person.
std::string testo_leggibile(const Calcolo& calcolo);

// One JSON object of the fields, indented; numbers that read back exactly,
// null where not finite.
std::string testo_json(const Calcolo& calcolo, const std::vector<CampoUscita>& campi);
std::string testo_json(const Calcolo& calcolo);  // the fields without transits

// Whether CSV has a column for the field: every one but the readouts.
bool in_csv(const CampoUscita& campo);

// A number as CSV and the text formats give it: the shortest text that reads
// back as the same double; empty when not finite.
std::string numero_esatto(double valore);

}  // namespace quorvane

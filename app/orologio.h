// SPDX-License-Identifier: MIT
#pragma once
// The system clock as the window reads it: two texts.

#include <chrono>
#include <ctime>
#include <string>

namespace quorvane {

struct LetturaOrologio {
    std::string ora;   // time of day: hours (one or two digits), ".", minutes, ".", seconds: "9.05.03"
    std::string data;  // date: day, separator, month, separator, four-digit year: "15/06/2000"
    friend bool operator==(const LetturaOrologio&, const LetturaOrologio&) = default;
};

class Orologio {
public:
    virtual ~Orologio() = default;
    virtual LetturaOrologio leggi() const = 0;
    // Milliseconds from now until the clock shows its next second, 1..1000:
    // when live mode next reads it. By default the system clock's, which
    // every clock of the program follows, shifted by whole seconds.
    virtual int millisecondi_al_secondo() const;
};

// The platform's local time.
class OrologioSistema : public Orologio {
public:
    LetturaOrologio leggi() const override;
};

// The two texts of a broken-down local time, whatever the C and C++ locales:
// "H.MM.SS" with the hours unpadded, and "DD/MM/YYYY". A year outside 0..9999
// is written in full (and the date text is then not 10 characters long).
std::string testo_ora(const std::tm& tempo);
std::string testo_data(const std::tm& tempo);

// Milliseconds from the instant to the next whole second of its clock,
// 1..1000, rounded up: a wake-up set for them never comes before the second
// turns. On a whole second, the next one, 1000 away.
int millisecondi_al_secondo(std::chrono::system_clock::time_point adesso);

}  // namespace quorvane

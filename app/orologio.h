#pragma once
// The system clock as the window reads it: two texts.

#include <string>

namespace quorvane {

struct LetturaOrologio {
    std::string ora;   // time of day: hours (one or two digits), ".", minutes, ".", seconds: "9.05.03"
    std::string data;  // date: day, separator, month, separator, four-digit year: "15/06/2000"
};

class Orologio {
public:
    virtual ~Orologio() = default;
    virtual LetturaOrologio leggi() const = 0;
};

// The platform's local time.
class OrologioSistema : public Orologio {
public:
    LetturaOrologio leggi() const override;
};

}  // namespace quorvane

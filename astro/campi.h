#pragma once
// The eight entry fields, as the computation reads them. The fields hold the
// instant as text; every procedure that needs a value reads the text afresh.

#include <string>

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

}  // namespace quorvane

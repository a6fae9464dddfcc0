// SPDX-License-Identifier: MIT
#pragma once
// What live mode needs of the window: one wake-up at a time, a single shot
// that the form sets again at each one for the clock's next second, so that
// a late wake-up delays that one alone and nothing adds up.

namespace quorvane {

class Sveglia {
public:
    virtual ~Sveglia() = default;
    // Calls Form1::sveglia once, that many milliseconds from now (0..1000),
    // in place of any wake-up pending.
    virtual void avvia_sveglia(int millisecondi) = 0;
    // No wake-up pending.
    virtual void ferma_sveglia() = 0;
};

}  // namespace quorvane

// SPDX-License-Identifier: MIT
#pragma once
// Opening the display, with a clear word when it cannot be opened: Qt itself
// floods the terminal and aborts with a core dump when it finds no display.

#include <string>

#include "app/riga_comando/dimensione_schermo.h"

namespace quorvane {

// A platform named by the user: QT_QPA_PLATFORM set and not empty, or a
// "-platform" among the arguments that Qt is given.
bool piattaforma_richiesta(int argc_qt, char** argv_qt);

// The display Qt will try, for the message that says it cannot: from the
// platform asked for and DISPLAY ("':0'", "(DISPLAY is not set)", "on platform 'eglfs'").
std::string schermo_descritto(const char* piattaforma, const char* display);

// While it lives, Qt's start-up messages are held back. Should Qt find no
// display, the program ends with one line on stderr and status 1 instead of
// Qt's own lines and an abort; once the display is open (aperto()), the held
// messages go out as Qt would have written them.
// The line: "cannot open the display ':0': set DISPLAY, or use --screenshot";
// for a screenshot on a platform the user named, the advice is to name none.
class AperturaSchermo {
public:
    AperturaSchermo(std::string schermo, bool per_schermata);
    ~AperturaSchermo();
    void aperto();

    AperturaSchermo(const AperturaSchermo&) = delete;
    AperturaSchermo& operator=(const AperturaSchermo&) = delete;
};

// On the offscreen platform, Qt's notes that the platform lacks a window
// feature ("This plugin does not support raise()") are dropped: a screenshot
// needs none of them, and they would be the only words of a successful run.
// Every other message goes out as before. Call after the display is open.
void tace_note_offscreen();

}  // namespace quorvane

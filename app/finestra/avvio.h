// SPDX-License-Identifier: MIT
#pragma once

namespace quorvane {

// The program: opens the window maximised and runs it until "ESCI" or a
// double-click on the surface ends it.
//
// Options (opzioni_finestra.h; --help lists them): those shared with
// quorvane-calc, which set the start-up and night vision, and
//   --screenshot FILE  render the window as it opens to the PNG FILE, print
//                      "screenshot: <absolute path>" and end with status 0;
//                      "-" sends the picture to standard output. Needs no
//                      display: with no platform asked for (QT_QPA_PLATFORM
//                      or -platform) it runs on Qt's offscreen platform.
// Qt's own options go to Qt. A refused line, or one of Qt's size and font
// settings that cannot be used (impostazioni_qt.h): one line on stderr and
// status 2. A display that cannot be opened, a picture or a usage that cannot
// be written: one line on stderr and status 1. A reader of standard output
// that stops (`| head`) ends the program with status 0 (flussi_standard.h).
//
// With QUORVANE_EXIT_AFTER_FIRST_PAINT=1 in the environment the program ends
// with status 0 right after its first frame has been painted: the start-up
// benchmark measures the time to that point.
int avvia_finestra(int argc, char** argv);

}  // namespace quorvane

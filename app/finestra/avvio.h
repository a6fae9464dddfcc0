#pragma once

namespace quorvane {

// The program: opens the window maximised and runs it until "ESCI" or a
// double-click on the surface ends it.
//
// Options:
//   --screenshot FILE  render the window as it opens to the PNG FILE, print
//                      "screenshot: <absolute path>" and end with status 0
//   --help             print the usage
// Any other argument is refused with status 2.
//
// With QUORVANE_EXIT_AFTER_FIRST_PAINT=1 in the environment the program ends
// with status 0 right after its first frame has been painted: the start-up
// benchmark measures the time to that point.
int avvia_finestra(int argc, char** argv);

}  // namespace quorvane

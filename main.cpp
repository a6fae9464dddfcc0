// SPDX-License-Identifier: MIT
#include "app/finestra/avvio.h"

// Hands the command line to avvia_finestra and returns its result as exit status.
int main(int argc, char** argv) { return quorvane::avvia_finestra(argc, argv); }

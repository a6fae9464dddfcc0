#include "app/qt/avvio.h"

int main(int argc, char** argv) { return quorvane::avvia_finestra(argc, argv); }

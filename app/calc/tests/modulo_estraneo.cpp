// SPDX-License-Identifier: MIT
// A picture module that is not the program's own, for the tests to plant: when
// it is loaded, its constructor appends a line to the file named by
// QUORVANE_SEGNO, and its entry point claims a picture it never draws. It
// carries the build mark QUORVANE_MARCHIO.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

__attribute__((constructor)) void lascia_segno() {
    if (const char* file = std::getenv("QUORVANE_SEGNO"))
        if (std::FILE* segno = std::fopen(file, "a")) {
            std::fputs("the planted module ran\n", segno);
            std::fclose(segno);
        }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const char quorvane_calc_versione_modulo[] = QUORVANE_MARCHIO;

extern "C" __attribute__((visibility("default"))) bool quorvane_calc_disegna_png(const void*, std::string&) {
    return true;
}

// SPDX-License-Identifier: MIT
// The floor of quorvane-calc's start: a program that loads Qt's core library,
// as quorvane-calc does for its command line and time zones, and does nothing.
#include <QString>
#include <cstdio>

int main(int argc, char**) {
    std::printf("%lld\n", static_cast<long long>(QString::number(argc).size()));
    return 0;
}

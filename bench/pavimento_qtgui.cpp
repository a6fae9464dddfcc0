// SPDX-License-Identifier: MIT
// A program that loads Qt's core and GUI libraries, as quorvane-calc would
// with its picture linked in, and does nothing: the floor of such a start.
#include <QImage>
#include <cstdio>

int main(int argc, char**) {
    std::printf("%d\n", QImage(argc, 1, QImage::Format_RGB32).width());
    return 0;
}

#include "app/program.h"

#include <cstdio>

#include <SDL.h>

// The command line is ignored.
int main(int, char**) {
    // Progress lines reach a log file or pipe as they are written, not only at exit.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    return BrikkaMain();
}

#include "app/program.h"

// Placeholder until start-up and shut-down are built.
int StartUp() { return -1; }
void ShutDown() {}

int BrikkaMain() {
    if (StartUp() != 1) return -1;
    RunFrameLoop();
    ShutDown();
    return 0;
}

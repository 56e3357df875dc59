#include "app/program.h"

#include <SDL.h>

// The command line is ignored.
int main(int, char**) { return BrikkaMain(); }

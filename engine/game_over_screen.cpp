/*
 * Supplies a game-over screen handler that returns without touching any state.
 */
#include "screens/screens.h"

void RunGameOverScreen() {}

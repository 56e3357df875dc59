/*
 * Returns at once: a call draws nothing and changes no state.
 */
#include "screens/screens.h"

void RunPlayingScreen() {}

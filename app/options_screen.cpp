/*
 * The handler for the options screen is empty and returns at once.
 */
#include "screens/screens.h"

void RunOptionsScreen() {}

#include "screens/screens.h"

void RunTitleScreen() {}

#include "screens/screens.h"

void RunNameEntryScreen() {}

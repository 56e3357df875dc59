#include "screens/screens.h"

void RunMusicSelectionScreen() {}

#include "screens/screens.h"

// Not built yet: placeholders so the dispatch table links.
void RunFirstMessageScreen() {}
void RunSdlLogoScreen() {}
void RunMakerLogoScreen() {}

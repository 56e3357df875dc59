#include "screens/screens.h"

void RunHowToPlayScreen() {}
void RunHistoryScreen() {}

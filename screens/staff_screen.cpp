#include "screens/screens.h"

void RunStaffScreen() {}
void PlaceNewHighScore() {}

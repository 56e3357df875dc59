#include "screens/screens.h"

void RunHighScoresScreen() {}

#include "input/control.h"

// Placeholder until the input poll is built.
Control::Control() {}
Control::~Control() {}
void Control::PollInput() {}

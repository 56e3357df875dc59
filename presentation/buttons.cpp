/*
 * Button handling that does nothing yet: loading always returns -1, processing returns 0 for any
 * argument, and drawing touches no surface.
 */
#include "presentation/buttons.h"

// Placeholders until the buttons are built.
Buttons::Buttons() : MenuButtons(), PressedButton(0), PressTimer(0) {}
Buttons::~Buttons() {}
int Buttons::LoadButtons() { return -1; }
void Buttons::FreeButtons() {}
void Buttons::DrawButton(Uint8, Uint8, Sint16, Sint16, Uint8, Uint8) {}
void Buttons::ResetButtons() {}
int Buttons::ProcessButton(Uint8) { return 0; }

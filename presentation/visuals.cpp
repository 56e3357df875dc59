/*
 * Starts a Visuals with null ScreenSurface and MenuBackground and zeroed sprite, font and text
 * arrays; the operations defined here leave that state untouched and draw nothing.
 */
#include "presentation/visuals.h"

// Placeholders until the drawing code is built.
Visuals::Visuals() : ScreenSurface(nullptr), MenuBackground(nullptr), Sprites(), Fonts(), TextBuffer() {}
Visuals::~Visuals() {}
// Reports -1, the failure result, on every call, so a caller that checks it never goes on to use
// the null Sprites entries.
int Visuals::LoadSprites() { return -1; }
void Visuals::FreeSprites() {}
void Visuals::ClearScreen(Uint8, Uint8, Uint8) {}
void Visuals::DrawSprite(Uint8, Sint16, Sint16, Uint8) {}
void Visuals::DrawFadeTiles(Uint8) {}
void Visuals::FadeIn() {}
void Visuals::FadeOut() {}
void Visuals::DrawTextOutlined(Uint8, const char*, Uint8, Uint8, Uint8, Sint16, Sint16, Uint8) {}
void Visuals::DrawText(Uint8, const char*, Uint8, Uint8, Uint8, Sint16, Sint16, Uint8) {}

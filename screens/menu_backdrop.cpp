/*
 * Paints a menu's bottom layer, so it must run before text and buttons are drawn.
 */
#include "screens/menu_backdrop.h"

#include "engine/brikka_engine.h"
#include "presentation/visuals.h"

const char* const MenuRule = "__________________________________";

void DrawMenuBackdrop() {
    // Null rectangles blit the whole picture from the window's top-left corner.
    if (engine->BackgroundOff == 0)
        SDL_BlitSurface(visuals->MenuBackground, nullptr, visuals->ScreenSurface, nullptr);
    else
        visuals->ClearScreen(0, 0, 0);
}

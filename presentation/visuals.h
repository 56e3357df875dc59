// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The window surface, the sprites, the fonts, and the drawing, text and fade operations.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

enum SpriteId : Uint8 {
    SpriteFadeTile,            // 0
    SpriteSdlLogo,             // 1
    SpriteOrvelleLogo,         // 2
    SpriteOrvelleLogoText,     // 3
    SpriteBackground,          // 4
    SpriteBrikkaLogo,          // 5
    SpriteStravokLogo,         // 6
    SpriteHundredPercentLogo,  // 7
    SpriteBoxBlack,            // 8: empty cell (playfield value 0)
    SpriteBoxRed,              // 9
    SpriteBoxOrange,           // 10
    SpriteBoxAqua,             // 11
    SpriteBoxYellow,           // 12
    SpriteBoxGreen,            // 13
    SpriteBoxBlue,             // 14
    SpriteBoxPurple,           // 15
    SpriteBoxBorder,           // 16: wall and mode-5 garbage (value 8)
    SpriteBoxWhite,            // 17: flashing line (value 9), shadow, bleached piece
    SpriteCount
};

enum FontSlot : Uint8 { ScreenFont = 0, GameFont = 1, FontCount = 2 };

enum Justify : Uint8 { JustifyLeft = 0, JustifyCenter = 1, JustifyRight = 2 };

enum { WindowWidth = 640, WindowHeight = 640, TextBufferSize = 64 };

class Visuals {
public:
    Visuals();
    virtual ~Visuals();  // releases nothing: FreeSprites and shut-down do

    // Called once by start-up after the fonts are open: loads the sprites in id order, then
    // MenuBackground. 1 on success, -1 at the first picture that fails.
    int LoadSprites();
    // Called once at shut-down; safe after a partial load.
    void FreeSprites();

    void ClearScreen(Uint8 red, Uint8 green, Uint8 blue);
    void DrawSprite(Uint8 id, Sint16 x, Sint16 y, Uint8 alpha);
    // Any picture, drawn as a sprite is (the menu buttons use it). A null picture draws nothing.
    void DrawPicture(SDL_Surface* picture, Sint16 x, Sint16 y, Uint8 alpha);
    void DrawFadeTiles(Uint8 alpha);
    void FadeIn();
    void FadeOut();
    void DrawTextOutlined(Uint8 font, const char* text, Uint8 red, Uint8 green, Uint8 blue, Sint16 x, Sint16 y,
                          Uint8 justify);
    void DrawText(Uint8 font, const char* text, Uint8 red, Uint8 green, Uint8 blue, Sint16 x, Sint16 y,
                  Uint8 justify);

    SDL_Surface* ScreenSurface;           // the window surface (owned by SDL)
    SDL_Surface* MenuBackground;          // dimmed backdrop of the menu screens
    SDL_Surface* Sprites[SpriteCount];
    TTF_Font* Fonts[FontCount];           // opened and closed by start-up and shut-down
    char TextBuffer[TextBufferSize];      // scratch text for "%d" numbers
};

extern Visuals* visuals;

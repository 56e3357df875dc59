// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The window surface, the sprites, the fonts, and the drawing, text and fade operations.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "presentation/window.h"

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

// The face and size each slot opens at start-up, and the progress line start-up prints after it.
struct FontFile {
    const char* Path;  // relative to the folder that holds data/
    int Points;
    const char* ReadyLine;
};
extern const FontFile FontFiles[];  // FontCount rows, by FontSlot

enum Justify : Uint8 { JustifyLeft = 0, JustifyCenter = 1, JustifyRight = 2 };

enum { WindowWidth = 640, WindowHeight = 640, TextBufferSize = 64, KeptTextSlots = 16 };

// An outlined text rendered once and drawn again with two blits: the 49 black copies of the
// outline merged into one colour-keyed picture, then the anti-aliased face. The same pixels as
// DrawTextOutlined of the same text.
struct KeptText {
    SDL_Surface* Outline;  // 8-bit, keyed; 3 pixels wider than the face on every side
    SDL_Surface* Face;     // per-pixel alpha
    TTF_Font* RenderedWith;
    int Width;  // as the font measures the text, for the justification
    Uint8 Red, Green, Blue;
    char Text[TextBufferSize];
};

// How the window shows: remembered in display.cfg, asked for on the command line, switched by
// F11. The defaults are a 640x640 window.
struct DisplayChoice {
    Uint8 Fullscreen = 0;
    Sint32 WindowedWidth = WindowWidth;  // the window's size when not fullscreen
    Sint32 WindowedHeight = WindowHeight;
};

class Visuals {
public:
    Visuals();
    virtual ~Visuals();  // releases nothing: FreeSprites and shut-down do

    // Called once by start-up after the fonts are open: loads the sprites in id order, then
    // MenuBackground. 1 on success, -1 at the first picture that fails.
    int LoadSprites();
    // Called once at shut-down; safe after a partial load.
    void FreeSprites();
    // Dims the background picture into MenuBackground (made first when there is none); the menu
    // screens paint the result as their backdrop. Drawn with the picture whatever BackgroundOff
    // says, and never shown on its own.
    void BuildMenuBackground();
    // Called when the intro is over: its three pictures are never shown again.
    void ReleaseIntroPictures();
    // Frees the dimmed backdrop; the next menu that paints it dims the background again (a
    // drawing: the picture is still in memory). The intro and every fade do without it.
    void ReleaseMenuBackground();

    void ClearScreen(Uint8 red, Uint8 green, Uint8 blue);
    void DrawSprite(Uint8 id, Sint16 x, Sint16 y, Uint8 alpha);
    // Any picture, drawn as a sprite is (the menu buttons use it). A null picture draws nothing.
    void DrawPicture(SDL_Surface* picture, Sint16 x, Sint16 y, Uint8 alpha);
    void DrawFadeTiles(Uint8 alpha);
    // A fade draws its picture afresh for every frame: with `remake` when the caller can make
    // it again (nothing else is kept), else from a snapshot of the window. Either way the menu
    // backdrop, not on show, is freed first (the next menu dims it again).
    void FadeIn();
    void FadeOut();
    void FadeIn(void (*remake)());
    void FadeOut(void (*remake)());
    // One frame instead of six, over the picture on show, for a screen the player skips.
    void FadeOutQuickly();
    void DrawTextOutlined(Uint8 font, const char* text, Uint8 red, Uint8 green, Uint8 blue, Sint16 x, Sint16 y,
                          Uint8 justify);
    void DrawText(Uint8 font, const char* text, Uint8 red, Uint8 green, Uint8 blue, Sint16 x, Sint16 y, Uint8 justify);
    // Renders the text into `kept` unless it holds this very text already.
    void KeepText(KeptText& kept, Uint8 font, const char* text, Uint8 red, Uint8 green, Uint8 blue);
    void DrawKeptText(const KeptText& kept, Sint16 x, Sint16 y, Uint8 justify);
    // Releases the playing screen's layer and kept texts (the end of a game, and FreeSprites);
    // the first menu after it dims the backdrop again.
    void ReleasePlayfieldPictures();

    SDL_Surface* ScreenSurface;   // the 640x640 picture: the window's own surface in a
                                  // 640x640 window, else one of ours that Present scales
    SDL_Surface* MenuBackground;  // dimmed backdrop of the menu screens
    SDL_Surface* Sprites[SpriteCount];
    TTF_Font* Fonts[FontCount];       // opened and closed by start-up and shut-down
    char TextBuffer[TextBufferSize];  // scratch text for "%d" numbers
    // Kept between frames of a game by the playing screen's picture, which alone decides when
    // they are stale; released with the sprites.
    SDL_Surface* PlayfieldLayer;        // background, panel labels, empty well, next-piece frame;
                                        // made in place of MenuBackground, which a game never shows
    Uint32 PlayfieldLayerKind;          // what the layer was composed for; 0 when there is none
    KeptText KeptTexts[KeptTextSlots];  // by panel text id

    // The window (presentation/window.h).
    SDL_Surface* WindowSurface = nullptr;                      // the window's own surface (owned by SDL)
    SDL_Rect PictureArea = {0, 0, WindowWidth, WindowHeight};  // where the picture shows in it
    DisplayChoice Display;                                     // fullscreen or not, and the window's size
    Sint32 DesktopWidth = 0;                                   // the desktop's size, read before the first window
    Sint32 DesktopHeight = 0;
    Sint32 LargestSide = LargestWindowSide;  // the largest window side the X server takes
    Uint32 SwitchedAt = 0;                   // SDL_GetTicks() when the game last switched fullscreen on or off
    Sint32 HeldBackWidth = 0;                // a size reported while a switch settled, 0 when none came
    Sint32 HeldBackHeight = 0;
};

extern Visuals* visuals;

// Frees a kept text's pictures and empties it.
void ReleaseKeptText(KeptText& kept);

// Hands memory freed in large pieces (pictures, a fade's snapshot) back to the system at once.
// Called once before start-up allocates anything, then after each large release.
void KeepLargePiecesApart();
void ReturnFreedMemory();

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The sprite pictures: which file each sprite comes from, loading them and releasing them.
#include <SDL_image.h>

#include <initializer_list>

#include "presentation/picture_loading.h"
#include "presentation/visuals.h"

namespace {

struct SpriteFile {
    const char* Path;
    bool Keyed;  // pixels of exactly (KeyRed, KeyGreen, KeyBlue) are transparent
    Uint8 KeyRed, KeyGreen, KeyBlue;
};

// clang-format off
// file                                                    keyed  key colour
const SpriteFile SpriteFiles[] = {
    {"data/visuals/FadeIn_FadeOut_Screen.bmp", false, 0, 0, 0},           // SpriteFadeTile (a BMP)
    {"data/visuals/Simple_Directmedia_Layer_Logo.gif", false, 0, 0, 0},   // SpriteSdlLogo
    {"data/visuals/Orvelle_Logo.gif", true, 0, 255, 0},                   // SpriteOrvelleLogo
    {"data/visuals/Orvelle_Logo_Text.gif", true, 0, 0, 0},                // SpriteOrvelleLogoText
    {"data/visuals/Kremlin_Background.gif", false, 0, 0, 0},              // SpriteBackground
    {"data/visuals/Brikka_Logo.gif", true, 153, 102, 0},                  // SpriteBrikkaLogo
    {"data/visuals/Stravok_Logo.gif", true, 153, 102, 0},                 // SpriteStravokLogo
    {"data/visuals/100Dizoduz_Logo.gif", true, 153, 102, 0},              // SpriteHundredPercentLogo
    {"data/visuals/Box_Black.gif", false, 0, 0, 0},                       // SpriteBoxBlack
    {"data/visuals/Box_Red.gif", false, 0, 0, 0},                         // SpriteBoxRed
    {"data/visuals/Box_Orange.gif", false, 0, 0, 0},                      // SpriteBoxOrange
    {"data/visuals/Box_Aqua.gif", false, 0, 0, 0},                        // SpriteBoxAqua
    {"data/visuals/Box_Yellow.gif", false, 0, 0, 0},                      // SpriteBoxYellow
    {"data/visuals/Box_Green.gif", false, 0, 0, 0},                       // SpriteBoxGreen
    {"data/visuals/Box_Blue.gif", false, 0, 0, 0},                        // SpriteBoxBlue
    {"data/visuals/Box_Purple.gif", false, 0, 0, 0},                      // SpriteBoxPurple
    {"data/visuals/Box_Border.gif", false, 0, 0, 0},                      // SpriteBoxBorder
    {"data/visuals/Box_White.gif", false, 0, 0, 0},                       // SpriteBoxWhite
};
// clang-format on
static_assert(sizeof SpriteFiles / sizeof *SpriteFiles == SpriteCount, "one file per sprite");

SDL_Surface* ReadSprite(Uint8 id) {
    const char* path = SpriteFiles[id].Path;
    if (id == SpriteFadeTile) return SDL_LoadBMP_RW(SDL_RWFromFile(path, "rb"), 1);
    return IMG_Load(path);
}

}  // namespace

Visuals::Visuals()
    : ScreenSurface(nullptr), MenuBackground(nullptr), Sprites(), Fonts(), TextBuffer(), PlayfieldLayer(nullptr),
      PlayfieldLayerKind(0), KeptTexts() {}

Visuals::~Visuals() {}

int Visuals::LoadSprites() {
    for (Uint8 id = 0; id < SpriteCount; ++id) {
        const SpriteFile& file = SpriteFiles[id];
        Sprites[id] = PreparePicture(ReadSprite(id), file.Path);
        if (!Sprites[id]) return -1;
        if (file.Keyed) SetColourKey(Sprites[id], file.KeyRed, file.KeyGreen, file.KeyBlue);
    }
    // A second, separate copy of the background, made from the picture already read rather than
    // decoded again: start-up paints the dimmed backdrop over it. Without it the menus simply
    // show no backdrop, so its failure is not one.
    SDL_Surface* background = Sprites[SpriteBackground];
    MenuBackground = SDL_ConvertSurface(background, background->format, SDL_SWSURFACE);
    if (MenuBackground) ApplyPictureColours(MenuBackground);
    return 1;
}

void Visuals::BuildMenuBackground() {
    SDL_Surface* background = Sprites[SpriteBackground];
    if (!background) return;
    if (!MenuBackground) MenuBackground = SDL_ConvertSurface(background, background->format, SDL_SWSURFACE);
    if (!MenuBackground) return;
    SDL_Surface* screen = ScreenSurface;
    ScreenSurface = MenuBackground;
    ClearScreen(0, 0, 0);
    DrawSprite(SpriteBackground, 0, 0, 255);
    DrawFadeTiles(128);
    ScreenSurface = screen;
}

// The first message, the library's logo and the maker's logo show once, before the title.
void Visuals::ReleaseIntroPictures() {
    for (Uint8 id : {SpriteSdlLogo, SpriteOrvelleLogo, SpriteOrvelleLogoText}) {
        SDL_FreeSurface(Sprites[id]);
        Sprites[id] = nullptr;
    }
    ReturnFreedMemory();
}

void Visuals::ReleaseMenuBackground() {
    SDL_FreeSurface(MenuBackground);
    MenuBackground = nullptr;
}

void Visuals::ReleasePlayfieldPictures() {
    SDL_FreeSurface(PlayfieldLayer);
    PlayfieldLayer = nullptr;
    PlayfieldLayerKind = 0;
    for (KeptText& kept : KeptTexts) ReleaseKeptText(kept);
    ReturnFreedMemory();
}

void Visuals::FreeSprites() {
    for (SDL_Surface*& sprite : Sprites) {
        SDL_FreeSurface(sprite);  // does nothing for an empty entry
        sprite = nullptr;
    }
    ReleaseMenuBackground();
    ReleasePlayfieldPictures();
}

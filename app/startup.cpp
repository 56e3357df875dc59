// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Start-up: SDL and its companions, the six objects, the window, everything loaded once, the
// dimmed menu backdrop and the saved settings, in the one order the rest of the game relies on.
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "app/command_line.h"
#include "app/display_file.h"
#include "app/quit_signals.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "platform/platform.h"
#include "presentation/visuals.h"
#include "presentation/window.h"
#include "saves/save_files.h"
#include "screens/buttons.h"

static const char* const WindowCaption = "BrikkaStravok 100% Version 5.9 Remix";
static const char* const WindowIconFile = "data/visuals/icon.bmp";
static const char* const DataFolder = "data";

enum {
    AudioRate = 22050,
    AudioFormat = AUDIO_S16LSB,
    AudioChannels = 1,  // mono
    AudioChunkBytes = 512,
};

// The window icon: a missing or broken file leaves the default icon.
static void SetWindowIcon() {
    SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromFile(WindowIconFile, "rb"), 1);
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);  // the window keeps its own copy
}

// SDL 1.2's compatibility layer on SDL 2 (classic SDL 1.2 reads none of these) would present
// through OpenGL, which brings in a whole renderer and its threads (some 90 MiB). The game
// scales its own picture, so a plain software framebuffer is all it needs. A player's own
// setting of any of them wins.
static void AskForSoftwarePresentation() {
    setenv("SDL12COMPAT_OPENGL_SCALING", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

// The game reads data/ relative to the folder it starts in; started anywhere else it can only
// say where it looked and how it is meant to be started.
static bool DataFolderHere() {
    struct stat st;
    if (stat(DataFolder, &st) == 0 && S_ISDIR(st.st_mode)) return true;
    char here[4096];
    fprintf(stderr,
            "brikkastravok: No data folder in %s: start the game with its launcher (brikkastravok, "
            "/usr/games/brikkastravok once installed) or from the folder that holds data/ (the "
            "repository root)\n",
            getcwd(here, sizeof here) ? here : "the working folder");
    return false;
}

// Without a usable X display, SDL 1.2 goes on to the console drivers and may take over the
// terminal as a text-mode screen. Unless SDL_VIDEODRIVER asks for a driver, the game is for a
// desktop: it wants X, and says so in one line when there is none to be had.
static bool DisplayHere() {
    const char* driver = getenv("SDL_VIDEODRIVER");
    if (driver && driver[0]) return true;
    const char* display = getenv("DISPLAY");
    std::string reason;
    if (!display || !display[0]) reason = "DISPLAY is not set";
    else if (!DisplayAnswers(reason)) reason = std::string("cannot open the display ") + display + ": " + reason;
    if (!reason.empty()) {
        fprintf(stderr, "brikkastravok: No display: %s\n", reason.c_str());
        return false;
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return true;
}

// Why the sound device could not be had, in words: SDL's own, or what was asked for.
static std::string SoundFailure() {
    const char* error = SDL_GetError();
    if (error && error[0]) return error;
    const char* driver = getenv("SDL_AUDIODRIVER");
    if (driver && driver[0]) return std::string("the sound driver ") + driver + " cannot be opened";
    return "no sound device can be opened";
}

// One step on the way to the sound device, unless an earlier one failed. The sound libraries may
// say a great deal on their way to failing (ALSA a few lines for each device it tries), and what
// they say is kept in said; the game says it once, with SDL's reason.
static void StartSound(std::string& noSound, std::string& said, bool (*step)()) {
    if (!noSound.empty()) return;
    CaughtErrors libraries;
    CatchStandardError(libraries);
    SDL_ClearError();
    const bool started = step();
    said += ReleaseStandardError(libraries);
    if (!started) noSound = SoundFailure();
}

int StartUp() {
    if (!DataFolderHere() || !DisplayHere()) return -1;
    KeepLargePiecesApart();
    CatchQuitSignals();
    AskForSoftwarePresentation();
    // Everything, as SDL 1.2 does it: a missing sound device does not fail the initialisation (the
    // game plays on silent). SDL 1.2's compatibility layer on SDL 2 would fail it, so audio is
    // started on its own.
    if (SDL_Init(SDL_INIT_EVERYTHING & ~SDL_INIT_AUDIO) < 0) {
        fprintf(stderr, "Could not initialize SDL: %s.\n", SDL_GetError());
        return -1;
    }
    std::string noSound, soundSaid;
    StartSound(noSound, soundSaid, [] { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; });
    printf("SDL (everything) initialized...\n");
    // The game sets no SDL timer, and SDL 1.2 runs a thread for them that wakes every
    // millisecond (about 2 % of a core on an idle menu). Ticks and delays work without it.
    SDL_QuitSubSystem(SDL_INIT_TIMER);

    visuals = new Visuals();
    game = new Game();
    control = new Control();
    audio = new Audio();
    engine = new Brikka_EnginE();
    buttons = new Buttons();
    saveLocation = new SaveLocation();
    FindSaveFolders();

    SDL_WM_SetCaption(WindowCaption, nullptr);
    SetWindowIcon();

    // Read when the video mode is set: the window opens in the middle of the desktop.
    setenv("SDL_VIDEO_CENTERED", "center", 1);

    // The window as it was when the game last ended, or as the command line asks.
    ReadDesktopSize();
    visuals->Display = ApplyDisplayRequest(LoadDisplayChoice(), displayRequest);
    if (!OpenWindow()) {
        fprintf(stderr, "Couldn't set 640x640 video mode: %s\n", SDL_GetError());
        return -1;
    }
    printf("SDL SetVideoMode initialized...\n");
    SDL_SetClipRect(visuals->ScreenSurface, nullptr);

    if (TTF_Init() < 0) {
        fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return -1;
    }
    printf("SDL TTF initialized...\n");

    for (int font = 0; font < FontCount; ++font) {
        visuals->Fonts[font] = TTF_OpenFont(FontFiles[font].Path, FontFiles[font].Points);
        if (!visuals->Fonts[font]) {
            fprintf(stderr, "TTF_OpenFont: %s\n", TTF_GetError());
            return -1;
        }
        printf("%s", FontFiles[font].ReadyLine);
    }

    if (visuals->LoadSprites() == -1) {
        // No line end, as these two messages have always been written: the program ends next.
        fprintf(stderr, "Could not load visuals");
        return -1;
    }
    printf("Sprites initialized...\n");

    if (buttons->LoadButtons() == -1) {
        fprintf(stderr, "Could not load buttons");
        return -1;
    }
    printf("Buttons initialized...\n");

    // Without a sound device the game runs silent, and says so once: the tracks and sounds are
    // then neither loaded nor played, so nothing more is said about them.
    StartSound(noSound, soundSaid,
               [] { return Mix_OpenAudio(AudioRate, AudioFormat, AudioChannels, AudioChunkBytes) == 0; });
    // What the libraries of a working device said is theirs to say.
    if (noSound.empty()) fputs(soundSaid.c_str(), stderr);
    if (noSound.empty()) {
        printf("SDL Mixer initialized...\n");
        audio->LoadMusic();
        Mix_AllocateChannels(MixingChannels);
        // The sounds are not loaded yet, so this sets the 16 channels alone.
        audio->ApplySoundVolume();
        audio->LoadSounds();
    } else {
        fprintf(stderr, "brikkastravok: No sound: %s\n", noSound.c_str());
    }

    control->OpenPads();

    srand(static_cast<unsigned>(time(nullptr)));

    printf("EVERYTHING working...\n");

    visuals->BuildMenuBackground();
    SDL_BlitSurface(visuals->MenuBackground, nullptr, visuals->ScreenSurface, nullptr);

    // Read last: everything above ran with the constructors' defaults.
    LoadSettingsAndHighScores();
    ReturnFreedMemory();  // what the loading decoded and converted
    return 1;
}

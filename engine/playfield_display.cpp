// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The playing screen's picture: background, score panel, well, shadow, piece and next piece.
// Composes only; every caller presents the picture itself.
#include "engine/brikka_engine.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "audio/audio.h"
#include "core/game.h"
#include "engine/game_mode_rules.h"
#include "engine/panel_texts.h"
#include "presentation/present.h"
#include "presentation/visuals.h"

enum {
    FirstDrawnColumn = 1,   // the left wall
    LastDrawnColumn = 12,   // the right wall
    LastDrawnRow = 19,      // the floor
    ShadowMinDistance = 4,  // the shadow shows only further above the landing row than this
    PanelBlinks = 8,
    PanelBlinkMs = 100  // each half of a blink
};

// A number of the panel in "%lu", its text in `shade`: kept, as the redraw draws it, or drawn
// afresh over whatever is on show, as the blinks do.
static const char* NumberText(unsigned long value) {
    std::snprintf(visuals->TextBuffer, TextBufferSize, "%lu", value);
    return visuals->TextBuffer;
}

static void DrawPanelText(Uint8 id, const char* text, Uint8 shade = 255) {
    const ScreenText& look = PanelTexts[id].Look;
    const Uint8 red = shade == 255 ? look.Red : shade, green = shade == 255 ? look.Green : shade,
                blue = shade == 255 ? look.Blue : shade;
    visuals->DrawTextOutlined(look.Font, text, red, green, blue, look.X, look.Y, look.Justify);
}

static void DrawKeptPanelText(Uint8 id, const char* text) {
    const ScreenText& look = PanelTexts[id].Look;
    KeptText& kept = visuals->KeptTexts[id];
    visuals->KeepText(kept, look.Font, text, look.Red, look.Green, look.Blue);
    visuals->DrawKeptText(kept, look.X, look.Y, look.Justify);
}

// An empty cell is a darkened window on the background, or nothing on black.
static void DrawCell(Uint8 value, Sint16 x, Sint16 y, bool backgroundShown) {
    if (value) visuals->DrawSprite(static_cast<Uint8>(value + SpriteBoxBlack), x, y, 255);
    else if (backgroundShown) visuals->DrawSprite(SpriteBoxBlack, x, y, 128);
}

static Sint16 NextFrameX(int p) { return static_cast<Sint16>(NextFrameLeft + CellSize * p); }
static Sint16 NextFrameY(int q) { return static_cast<Sint16>(NextFrameTop + CellSize * q); }

// One box per block of the falling piece's shape, its box's top-left corner at (x, y).
static void DrawShape(const Brikka_EnginE& e, Uint8 sprite, int x, int y, Uint8 alpha) {
    for (int cell = 1; cell <= BoxCells; ++cell)
        if (e.PieceData[e.Piece][e.PieceRotation][cell])
            visuals->DrawSprite(sprite, static_cast<Sint16>(x + CellSize * ((cell - 1) % 4)),
                                static_cast<Sint16>(y + CellSize * ((cell - 1) / 4)), alpha);
}

void BlinkPanelText(Uint8 label, Uint8 number, unsigned long value) {
    for (int blink = 0; blink < PanelBlinks; ++blink)
        for (Uint8 shade : {Uint8(0), Uint8(255)}) {
            DrawPanelText(label, PanelTexts[label].Look.Text, shade);
            DrawPanelText(number, NumberText(value), shade);
            Present();
            Hold(PanelBlinkMs);
        }
}

void Brikka_EnginE::FlashNewTopScore() {
    audio->PlaySound(SoundNewTopHighScore);
    // The number that blinks is the old best, not the new score.
    BlinkPanelText(PanelHiScoreLabel, PanelHiScore, HighScoreScores[GameMode][0]);
}

// The parts of the picture that stay the same all game, composed with the very drawing calls of
// a full redraw, in its order: the background, the fixed panel labels, every well cell empty,
// the next-piece frame empty and "NEXT". No changing text reaches a fixed one, and the
// next-piece blocks stay below "NEXT" (the text-fit test checks both), so drawing the changing
// parts over this layer gives the picture a redraw from scratch gives.
static void ComposeLayer(SDL_Surface* layer, bool backgroundShown, bool timed) {
    SDL_Surface* screen = visuals->ScreenSurface;
    visuals->ScreenSurface = layer;
    if (backgroundShown) visuals->DrawSprite(SpriteBackground, 0, 0, 255);
    else visuals->ClearScreen(0, 0, 0);
    for (Uint8 id = 0; id < PanelTextCount; ++id) {
        const PanelText& t = PanelTexts[id];
        if (id == PanelNextLabel || !PanelTextFixed(t) || (t.Shown == PanelTimedModes && !timed)) continue;
        DrawPanelText(id, t.Look.Text);
    }
    for (int row = 0; row <= LastDrawnRow; ++row)
        for (int column = FirstDrawnColumn; column <= LastDrawnColumn; ++column)
            DrawCell(CellEmpty, CellScreenX(column), CellScreenY(row), backgroundShown);
    for (int q = 0; q < NextFrameRows; ++q)
        for (int p = 0; p < NextFrameColumns; ++p) {
            const bool ring = q == 0 || q == NextFrameRows - 1 || p == 0 || p == NextFrameColumns - 1;
            visuals->DrawSprite(ring ? SpriteBoxBorder : SpriteBoxBlack, NextFrameX(p), NextFrameY(q),
                                ring ? 255 : 128);
        }
    DrawPanelText(PanelNextLabel, PanelTexts[PanelNextLabel].Look.Text);
    visuals->ScreenSurface = screen;
}

// The layer for this kind of game, composed when there is none or it was made for another kind.
static SDL_Surface* Layer(bool backgroundShown, bool timed) {
    const Uint32 kind = 1u | (backgroundShown ? 2u : 0u) | (timed ? 4u : 0u);
    SDL_Surface* screen = visuals->ScreenSurface;
    SDL_Surface*& layer = visuals->PlayfieldLayer;
    if (layer && visuals->PlayfieldLayerKind == kind && layer->w == screen->w && layer->h == screen->h) return layer;
    SDL_FreeSurface(layer);
    // The menu backdrop is not shown during a game: the layer takes its memory, and the first
    // menu after the game dims the background again.
    visuals->ReleaseMenuBackground();
    layer = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    visuals->PlayfieldLayerKind = layer ? kind : 0;
    if (layer) ComposeLayer(layer, backgroundShown, timed);
    return layer;
}

// The layer onto the window: of one format, size and pitch the copy is one memcpy (SDL's own
// copy writes past the cache eight bytes at a time, three times slower for a whole window).
static void CopyWhole(SDL_Surface* from, SDL_Surface* to) {
    if (from->w != to->w || from->h != to->h || from->pitch != to->pitch ||
        from->format->BitsPerPixel != to->format->BitsPerPixel || from->format->Rmask != to->format->Rmask ||
        from->format->Gmask != to->format->Gmask || from->format->Bmask != to->format->Bmask || SDL_MUSTLOCK(to) ||
        SDL_MUSTLOCK(from)) {
        SDL_BlitSurface(from, nullptr, to, nullptr);
        return;
    }
    std::memcpy(to->pixels, from->pixels, static_cast<size_t>(from->pitch) * static_cast<size_t>(from->h));
}

void Brikka_EnginE::DrawPlayfield(bool withPiece) {
    // The new best score's blink first: it shows over the picture last presented, so it comes
    // before any drawing.
    if (Score > HighScoreScores[GameMode][0] && !NewTopScoreShown) {
        FlashNewTopScore();
        NewTopScoreShown = 1;
    }

    // The unchanging layer: the background, the panel labels, the empty well and the next-piece
    // frame.
    const GameModeRule& rules = RulesFor(GameMode);
    SDL_Surface* layer = Layer(!BackgroundOff, rules.TimeLimit != 0);
    if (layer) CopyWhole(layer, visuals->ScreenSurface);

    // The panel's numbers, and the warning.
    DrawKeptPanelText(PanelHiScore, NumberText(NewTopScoreShown ? Score : HighScoreScores[GameMode][0]));
    if (TopRowOccupied() && rules.Panic) DrawKeptPanelText(PanelDanger, PanelTexts[PanelDanger].Look.Text);
    DrawKeptPanelText(PanelScore, NumberText(Score));
    DrawKeptPanelText(PanelLines, NumberText(Lines));
    DrawKeptPanelText(PanelLevel, NumberText(Level));
    if (rules.TimeLimit) DrawKeptPanelText(PanelTime, NumberText(TimeRemaining / 100));

    // The blocks, walls and floor; the margin columns 0, 13, 14 and row 20 stay hidden.
    for (int row = 0; row <= LastDrawnRow; ++row)
        for (int column = FirstDrawnColumn; column <= LastDrawnColumn; ++column)
            if (Playfield[column][row])
                DrawCell(Playfield[column][row], CellScreenX(column), CellScreenY(row), !BackgroundOff);

    if (withPiece) {
        // The shadow only while the piece is well above its landing row, so it never
        // touches the piece.
        if (DisplayDropShadow) {
            const Uint8 startY = PieceY;
            while (PieceY <= 17 && !CheckCollisionBelow()) ++PieceY;
            const int landingY = PieceY;
            PieceY = startY;
            if (landingY - startY > ShadowMinDistance)
                DrawShape(*this, SpriteBoxWhite, PieceScreenX, CellScreenY(landingY), 100);
        }

        // The piece, bleached once the game has ended.
        DrawShape(*this, static_cast<Uint8>(Piece + SpriteBoxBlack), PieceScreenX, PieceScreenY, 255);
        if (game->GameEnded) DrawShape(*this, SpriteBoxWhite, PieceScreenX, PieceScreenY, 128);
    }

    // The next piece inside its frame, the rotation-1 shape's two box rows; hidden, the
    // inside stays empty.
    if (!DisplayNextPiece) return;
    for (int q = 1; q < NextFrameRows - 1; ++q)
        for (int p = 1; p < NextFrameColumns - 1; ++p)
            if (PieceData[NextPiece][1][9 + 4 * (q - 1) + (p - 1)])
                visuals->DrawSprite(static_cast<Uint8>(NextPiece + SpriteBoxBlack), NextFrameX(p), NextFrameY(q), 255);
}

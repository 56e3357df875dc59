// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The game itself: pieces, playfield, moves, gravity, clears, scoring, modes, settings and the
// seven high-score tables.
#pragma once

#include <SDL.h>

enum {
    PieceKinds = 7,         // pieces 1..7
    Rotations = 4,          // rotations 1..4
    BoxCells = 16,          // cells 1..16 of the 4x4 box
    PlayfieldColumns = 15,  // 0..14; the well is columns 2..11
    PlayfieldRows = 21,     // 0..20; the well is rows 0..18
    WellLeftColumn = 2,
    WellRightColumn = 11,
    WellBottomRow = 18,
    GameModeCount = 7,
    HighScorePlaces = 5,
    HighScoreNameSize = 12,
    PlaceNone = 5
};

// Playfield cell values; a cell with value v is drawn with sprite v + 8.
enum CellValue : Uint8 { CellEmpty = 0, CellWall = 8, CellFlash = 9 };

enum GameModeId : Uint8 {
    GameModeOriginal = 0,
    GameModeLineChallenge = 1,
    GameModeTimeAttack30 = 2,
    GameModeTimeAttack60 = 3,
    GameModeTimeAttack120 = 4,
    GameModeGarbage = 5,
    GameModeStravok = 6
};

enum PressingUpId : Uint8 { PressingUpOff = 0, PressingUpDrop = 1, PressingUpRotate = 2 };

// Piece ids as stored in Piece, NextPiece and locked Playfield cells.
enum PieceId : Uint8 { PieceNone, PieceS, PieceZ, PieceT, PieceL, PieceJ, PieceO, PieceI };

// Screen position of a playfield cell: the well's top row hangs 15 pixels above the window.
enum { CellSize = 32 };  // pixels per cell and per box, both ways
inline Sint16 CellScreenX(int column) { return static_cast<Sint16>(CellSize * column - 17); }
inline Sint16 CellScreenY(int row) { return static_cast<Sint16>(CellSize * row - 15); }

// A panel label and its number, blinked eight times black then white, each half presented and
// held 100 ms (1.6 s in all): the new best score and the level-up.
// label and number are panel text ids (engine/panel_texts.h).
void BlinkPanelText(Uint8 label, Uint8 number, unsigned long value);

// The name in every entry of a fresh high-score table; the save files fall back to it too.
extern const char* const DefaultHighScoreName;
// The default entry at each place (0 best) of every table, before any file is read.
inline Uint16 DefaultHighScoreLevel(int place) { return static_cast<Uint16>(10 - place); }
inline Uint16 DefaultHighScoreLines(int place) { return static_cast<Uint16>(100 - 10 * place); }
inline Uint32 DefaultHighScoreScore(int place) { return static_cast<Uint32>(5000 - 1000 * place); }

class Brikka_EnginE {
public:
    Brikka_EnginE();
    virtual ~Brikka_EnginE();

    // New game and pieces
    void SetupForNewGame();  // music-selection screen, after its fade-out
    Uint8 GetRandomPiece();
    void SpawnNextPiece();  // after every landing
    void InitializePieceData();
    void InitializePlayfield();
    bool CheckCollisionInPlace();
    bool CheckCollisionLeft();
    bool CheckCollisionRight();
    bool CheckCollisionBelow();
    bool TopRowOccupied();
    Uint16 ComputeDropDelay();

    // Moves, once per frame from the playing screen
    void MovePieceLeft();
    void MovePieceRight();
    void RotatePieceCounterClockwise();
    void RotatePieceClockwise();
    // A move pressed between two frames, made at once by the playing screen (step -1 left, +1
    // right); it stands for the first held frame of the next frame's move.
    void MovePieceNow(Sint8 step);

    // Falling, landing, clearing
    void RunGravityStep(bool downHeld);  // once per playing frame
    void MovePieceDown();
    void DropPieceInstantly();
    void LandPiece();
    void ClearCompletedLines();
    void FlashLevelUp();
    void AddIncomingLine();  // mode 6, when IncomingLineTimer runs out
    // Fills well row `row` with random blocks, at least one hole; wall-coloured for mode 5.
    void FillRandomRow(Uint8 row, bool wallColoured);  // new-game garbage and rising lines
    // The danger count, the line and time limits and the rising line; once per playing frame,
    // after the moves and gravity.
    void RunModeRules();

    // Drawing (composes, never presents)
    void DrawPlayfield(bool withPiece);
    void FlashNewTopScore();

    // Fields (plain state, read and written by the screens)
    Uint8 PieceData[PieceKinds + 1][Rotations + 1][BoxCells + 1];
    Uint8 Playfield[PlayfieldColumns][PlayfieldRows];
    Uint8 Piece;
    Sint8 MoveRepeat;
    Sint8 MoveMadeEarly = 0;  // the step of a move made since the last playing frame, or 0
    Uint8 PieceRotation;
    Uint8 PieceX;
    Uint8 PieceY;
    Sint16 PieceScreenX;
    Sint16 PieceScreenY;
    Uint8 NextPiece;
    Uint32 Score;
    Uint16 DropBonus;
    Uint16 Lines;
    Uint8 Level;
    Uint16 DropDelay;
    Uint8 RedrawNeeded;
    Uint8 GameMode;
    Uint8 GarbageLevel;
    Uint8 StartingLevel;
    Uint8 DisplayNextPiece;
    Uint8 DisplayDropShadow;
    Uint8 BackgroundOff;
    Uint8 PressingUp;
    Uint16 TimeRemaining;
    Uint16 IncomingLineTimer;
    Uint16 DangerSoundTimer;
    Uint8 RotateUpClockwise;
    char HighScoreNames[GameModeCount][HighScorePlaces][HighScoreNameSize];
    Uint16 HighScoreLevels[GameModeCount][HighScorePlaces];
    Uint16 HighScoreLines[GameModeCount][HighScorePlaces];
    Uint32 HighScoreScores[GameModeCount][HighScorePlaces];
    Uint8 NewHighScorePlace;
    Uint8 NameInputLength;
    Uint16 HighScoreBlinkTimer;
    Uint8 NewTopScoreShown;
    Uint8 WonGame;
    Uint8 WinKeyUsed;
};

extern Brikka_EnginE* engine;

// Gives one mode's table its five default entries: the engine's own, or a table read from a file.
void SetDefaultHighScoreTable(char (&names)[HighScorePlaces][HighScoreNameSize], Uint16 (&levels)[HighScorePlaces],
                              Uint16 (&lines)[HighScorePlaces], Uint32 (&scores)[HighScorePlaces]);

// Records the finished game (GameMode, Score, Lines, Level) in its mode's table with an empty
// name, an equal score above the older entry, and sets NewHighScorePlace (PlaceNone when it
// takes no place); the staff screen calls it once the roll is over.
void PlaceNewHighScore();

/*
 * Gives the engine's methods bodies that change no field: moves, drops, landing and drawing return
 * at once, and the queries answer with fixed values. None reads state or calls another, so they
 * need no order of calls.
 */
#include "engine/brikka_engine.h"

// Placeholders until the engine is built.
Brikka_EnginE::Brikka_EnginE() {}
Brikka_EnginE::~Brikka_EnginE() {}
void Brikka_EnginE::SetupForNewGame() {}
// Piece ids run from 1 to 7 and 0 means no piece, so 1 is a valid one.
Uint8 Brikka_EnginE::GetRandomPiece() { return 1; }
void Brikka_EnginE::SpawnNextPiece() {}
void Brikka_EnginE::InitializePieceData() {}
void Brikka_EnginE::InitializePlayfield() {}
bool Brikka_EnginE::CheckCollisionInPlace() { return false; }
bool Brikka_EnginE::CheckCollisionLeft() { return false; }
bool Brikka_EnginE::CheckCollisionRight() { return false; }
bool Brikka_EnginE::CheckCollisionBelow() { return false; }
bool Brikka_EnginE::TopRowOccupied() { return false; }
// Equals the table's base delay at level 0: 42 - 2 * 0.
Uint16 Brikka_EnginE::ComputeDropDelay() { return 42; }
void Brikka_EnginE::MovePieceLeft() {}
void Brikka_EnginE::MovePieceRight() {}
void Brikka_EnginE::RotatePieceCounterClockwise() {}
void Brikka_EnginE::RotatePieceClockwise() {}
void Brikka_EnginE::RunGravityStep(bool) {}
void Brikka_EnginE::MovePieceDown() {}
void Brikka_EnginE::DropPieceInstantly() {}
void Brikka_EnginE::LandPiece() {}
void Brikka_EnginE::ClearCompletedLines() {}
void Brikka_EnginE::FlashLevelUp() {}
void Brikka_EnginE::AddIncomingLine() {}
void Brikka_EnginE::DrawPlayfield(bool) {}
void Brikka_EnginE::FlashNewTopScore() {}

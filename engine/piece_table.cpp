// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The seven pieces in their four rotations. Rotation n + 1 is rotation n turned a quarter
// clockwise inside the same 4x4 box; there is no rotation centre beyond this table.
#include "engine/brikka_engine.h"

#include <cstring>

enum { CellsPerPiece = 4 };

// Box cells 1..16, numbered row by row from the top left.
// clang-format off
//   rotation 1         rotation 2       rotation 3         rotation 4
static constexpr Uint8 ShapeCells[][Rotations][CellsPerPiece] = {
    {{10, 11, 13, 14}, {5, 9, 10, 14}, {10, 11, 13, 14}, {5, 9, 10, 14}},   // PieceS, red
    {{9, 10, 14, 15}, {6, 9, 10, 13}, {9, 10, 14, 15}, {6, 9, 10, 13}},     // PieceZ, orange
    {{9, 10, 11, 14}, {6, 9, 10, 14}, {6, 9, 10, 11}, {6, 10, 11, 14}},     // PieceT, aqua
    {{9, 10, 11, 13}, {5, 6, 10, 14}, {7, 9, 10, 11}, {6, 10, 14, 15}},     // PieceL, yellow
    {{9, 10, 11, 15}, {6, 10, 13, 14}, {5, 9, 10, 11}, {6, 7, 10, 14}},     // PieceJ, green
    {{10, 11, 14, 15}, {10, 11, 14, 15}, {10, 11, 14, 15}, {10, 11, 14, 15}}, // PieceO, blue
    {{9, 10, 11, 12}, {2, 6, 10, 14}, {9, 10, 11, 12}, {2, 6, 10, 14}},     // PieceI, purple
};
// clang-format on
static_assert(sizeof ShapeCells / sizeof *ShapeCells == PieceKinds, "one row per piece");

// A rotation or a cell left out of a row would be read as cell 0, which is outside the box.
static constexpr bool EveryCellInTheBox() {
    for (const auto& piece : ShapeCells)
        for (const auto& rotation : piece)
            for (Uint8 cell : rotation)
                if (cell < 1 || cell > BoxCells) return false;
    return true;
}
static_assert(EveryCellInTheBox(), "four cells of the box in each of the four rotations");

void Brikka_EnginE::InitializePieceData() {
    std::memset(PieceData, 0, sizeof PieceData);
    for (int piece = 1; piece <= PieceKinds; ++piece)
        for (int rotation = 1; rotation <= Rotations; ++rotation)
            for (Uint8 cell : ShapeCells[piece - 1][rotation - 1]) PieceData[piece][rotation][cell] = 1;
}

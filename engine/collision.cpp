// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Whether the falling piece overlaps anything solid where it stands or one step away.
#include "engine/brikka_engine.h"

// One test for all four: every non-zero cell is solid (walls, garbage, blocks, flashing lines).
static bool CollidesAt(const Brikka_EnginE& e, int dx, int dy) {
    bool hit = false;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            if (!e.PieceData[e.Piece][e.PieceRotation][1 + 4 * r + c]) continue;
            const int column = e.PieceX + c + dx;
            const int row = e.PieceY + r + dy;
            // The wall margin keeps a real piece inside the grid; anything beyond counts as wall.
            if (column < 0 || column >= PlayfieldColumns || row < 0 || row >= PlayfieldRows || e.Playfield[column][row])
                hit = true;
        }
    return hit;
}

bool Brikka_EnginE::CheckCollisionInPlace() { return CollidesAt(*this, 0, 0); }
bool Brikka_EnginE::CheckCollisionLeft() { return CollidesAt(*this, -1, 0); }
bool Brikka_EnginE::CheckCollisionRight() { return CollidesAt(*this, +1, 0); }
bool Brikka_EnginE::CheckCollisionBelow() { return CollidesAt(*this, 0, +1); }

bool Brikka_EnginE::TopRowOccupied() {
    for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
        if (Playfield[column][0]) return true;
    return false;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The piece sequence: independent weighted draws from rand(), no bag and no history.
#include "engine/brikka_engine.h"

#include <cstdlib>

// A draw n = rand() mod 100 picks the first piece whose bound is above n.
// clang-format off
//   bound     chance
static const Uint8 PieceWeightBounds[] = {
    20,   // PieceS 20 %
    40,   // PieceZ 20 %
    54,   // PieceT 14 %
    67,   // PieceL 13 %
    80,   // PieceJ 13 %
    92,   // PieceO 12 %
    100,  // PieceI  8 %
};
// clang-format on
static_assert(sizeof PieceWeightBounds == PieceKinds, "one bound per piece");

Uint8 Brikka_EnginE::GetRandomPiece() {
    const int n = std::rand() % 100;
    Uint8 piece = 1;
    while (n >= PieceWeightBounds[piece - 1]) ++piece;
    return piece;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The pictures are the game's largest pieces of memory; the C library's allocator otherwise keeps
// what they leave behind on its heap for good, where it counts as the game's own memory.
#include "presentation/visuals.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A picture row of the window is 2,560 bytes; anything from a box sprite's size up is a picture
// or a sound and gets pages of its own, which go back to the system when it is freed.
enum { LargePieceBytes = 16 * 1024 };

}  // namespace

void KeepLargePiecesApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargePieceBytes);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

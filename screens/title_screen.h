// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The title picture, shared by the title screen and the music selection drawn over it.
#pragma once

// The buttons stand at MenuButtonPlaces PlaceTitleStart onwards, one per ButtonId from ButtonStart.
enum { TitleButtonCount = 6 };

// Composes the logos, "TM", "5.9 Remix", the current mode's best name and score and the three
// footer lines over whatever backdrop the caller drew; with withMenu also the six buttons and the
// markers at MenuCursor, in their place between the best entry and the footer. Does not present.
void DrawTitlePicture(bool withMenu);

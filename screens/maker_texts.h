// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The maker's own words, shared by the intro, the title and the help screens.
#pragma once

extern const char MakerName[];          // "Orvelle"
extern const char MakerGreetingLine[];  // first message, y 100
extern const char MakerAboutLine[];     // first message, y 140
extern const char MakerWebAddress[];    // first message (twice), maker logo, title footer, history
extern const char MakerEmailAddress[];  // history sign-off
extern const char SdlWebAddress[];      // the media library's logo screen
extern const char TitleNoticeLine[];    // title footer, y 522
extern const char TitleConceptLine[];   // title footer, y 599
extern const char ConceptCreditName[];  // staff roll: the person credited with the game concept

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "screens/maker_texts.h"

const char MakerName[] = "Orvelle";
const char MakerGreetingLine[] = "Hello from Orvelle, who made it!";
const char MakerAboutLine[] = "A tiny studio of free puzzle games.";
const char MakerWebAddress[] = "www.orvelle.example.org";
const char MakerEmailAddress[] = "hello@orvelle.example.org";
const char SdlWebAddress[] = "www.libsdl.org";
// Latin-1: 0xAE is the registered sign, 0xA9 the copyright sign.
const char TitleNoticeLine[] = "BrikkaStravok\xAE 100% \xA9 2008 Orvelle";
const char ConceptCreditName[] = "Teodor Aurel Brandt";
const char TitleConceptLine[] = "Original concept by Teodor Aurel Brandt";

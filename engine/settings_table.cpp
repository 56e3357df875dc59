// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// What the settings table (engine/settings_table.h) keeps itself: the settings without a field of
// their own.
#include "engine/settings_table.h"

Sint32 KeptSettings[SettingCount];

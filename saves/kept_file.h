// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The rules every file the game keeps between runs follows, whatever it holds: read once at
// start-up, saved whole or not at all under its folder's lock, merged with what other copies of
// the game saved meanwhile, and neither read nor replaced when what is there may not be read. A
// new kind of file brings its reading, writing and merging, and goes through these two calls.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

// Start-up's read of the file at path (empty: there is no folder for it). What a save killed
// half-way left beside it is cleared; a file that may not be read is reported ("Couldn't read
// FILE: REASON") and is to be left as it is for the whole run. SaveFileRead with the file's
// text in contents when there is one to parse.
SaveFileState ReadKeptFile(const std::string& path, std::string& contents);

// One save of the file at path (empty: none) in folder. Nothing is written without the folder's
// lock: a save point that cannot have it sets owed, and the caller tries the file again at the
// next save point and at the end of the game, which waits longer (last) and reports a lock it
// cannot have. Under the lock, merge gets the file's text as it is now (null when there is no
// file) and returns what to write, which replaces the file whole or not at all; a file that may
// not be read is left alone. Failures are reported ("Couldn't save FILE: REASON"). True once the
// file holds what merge gave.
bool SaveKeptFile(const std::string& path, const std::string& folder, bool last, bool& owed,
                  const std::function<std::string(const std::string* now)>& merge);

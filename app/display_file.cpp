// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Reading and writing display.cfg.
#include "app/display_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "presentation/window.h"
#include "saves/kept_file.h"
#include "saves/save_files.h"

// Keeps the window's mode and size between runs as three lines of text. LoadDisplayChoice parses
// them and remembers the result in loadedChoice, ApplyDisplayRequest lays the command line over
// the returned copy, and SaveDisplayChoice compares the final choice with loadedChoice. Loading
// has to come before saving, and both need saveLocation to be set up.
const char* const DisplayFileName = "display.cfg";

// What start-up read, so that an unchanged choice is not written again.
static DisplayChoice loadedChoice;

bool operator==(const DisplayChoice& a, const DisplayChoice& b) {
    return a.Fullscreen == b.Fullscreen && a.WindowedWidth == b.WindowedWidth && a.WindowedHeight == b.WindowedHeight;
}

// A line that is a whole number from lowest to highest and nothing else (a Windows line end
// allowed); otherwise fallback.
static long ReadLine(std::istream& in, long lowest, long highest, long fallback) {
    std::string line;
    if (!std::getline(in, line)) return fallback;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // strtol itself would take a sign or leading blanks, so the first character must be a digit.
    // Nine digits at most fit any long, so nothing overflows.
    if (line.empty() || line.size() > 9 || line[0] < '0' || line[0] > '9') return fallback;
    char* end = nullptr;
    long value = strtol(line.c_str(), &end, 10);
    if (*end != '\0' || value < lowest || value > highest) return fallback;
    return value;
}

DisplayChoice ReadDisplayChoice(std::istream& in) {
    DisplayChoice choice;
    choice.Fullscreen = static_cast<Uint8>(ReadLine(in, 0, 1, choice.Fullscreen));
    long width = ReadLine(in, SmallestRememberedSide, LargestWindowSide, -1);
    long height = ReadLine(in, SmallestRememberedSide, LargestWindowSide, -1);
    if (width > 0 && height > 0) {
        choice.WindowedWidth = static_cast<Sint32>(width);
        choice.WindowedHeight = static_cast<Sint32>(height);
    }
    return choice;
}

// A window shrunk below SmallestRememberedSide is the player's for this run; the next start
// opens one that can be read.
void WriteDisplayChoice(std::ostream& out, const DisplayChoice& choice) {
    out << static_cast<int>(choice.Fullscreen) << '\n'
        << std::max<Sint32>(SmallestRememberedSide, choice.WindowedWidth) << '\n'
        << std::max<Sint32>(SmallestRememberedSide, choice.WindowedHeight) << '\n';
}

DisplayChoice ApplyDisplayRequest(DisplayChoice choice, const DisplayRequest& request) {
    if (request.Scale) {
        choice.WindowedWidth = request.Scale * WindowWidth;
        choice.WindowedHeight = request.Scale * WindowHeight;
        choice.Fullscreen = 0;
    }
    // After the scale, so --scale=2 --fullscreen ends at 1 and keeps the doubled size for the
    // window.
    if (request.Fullscreen >= 0) choice.Fullscreen = static_cast<Uint8>(request.Fullscreen);
    return choice;
}

// A file found only at its old place is written to the new one at the end.
static bool displayMoved = false;

// The file at path read into choice, by the rules of the other save files: a link of the
// player's own followed, a file that may not be read reported and left as it is.
static SaveFileState ReadDisplayFile(const std::string& path, DisplayChoice& choice) {
    std::string contents;
    SaveFileState state = ReadKeptFile(path, contents);
    if (state != SaveFileRead) return state;
    std::istringstream in(contents);
    choice = ReadDisplayChoice(in);
    return state;
}

static std::string DisplayPathIn(const std::string& folder) {
    return folder.empty() ? "" : OwnLinkTarget(folder + DisplayFileName);
}

DisplayChoice LoadDisplayChoice() {
    loadedChoice = DisplayChoice();
    displayMoved = false;
    SaveFileState state = ReadDisplayFile(DisplayPathIn(UserStateFolder(false)), loadedChoice);
    // The settings folder is where the file was kept before; once the new one is written, the
    // old one is never read again.
    if (state == SaveFileMissing)
        displayMoved = ReadDisplayFile(DisplayPathIn(saveLocation->AppDataFolder), loadedChoice) != SaveFileMissing;
    return loadedChoice;
}

void SaveDisplayChoice(const DisplayChoice& choice) {
    if (choice == loadedChoice && !displayMoved) return;
    const std::string folder = UserStateFolder(true);
    if (folder.empty()) return;
    const std::string path = DisplayPathIn(folder);
    std::ostringstream out;
    WriteDisplayChoice(out, choice);
    // A file that may not be read is not replaced either, as with the other two files.
    std::string contents, error;
    if (ReadSaveFile(path, contents, error) == SaveFileRefused) {
        fprintf(stderr, "Couldn't save %s: %s\n", path.c_str(), error.c_str());
        return;
    }
    if (ReplaceFile(path, out.str(), error, SaveModeFor(path, folder))) {
        loadedChoice = choice;
        displayMoved = false;
    } else {
        fprintf(stderr, "Couldn't save %s: %s\n", path.c_str(), error.c_str());
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Reading and writing display.cfg.
#include "app/display_file.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "presentation/window.h"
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
    // -1 marks a bad or missing side, which the test below tells from a size.
    long width = ReadLine(in, SmallestWindowSide, LargestWindowSide, -1);
    long height = ReadLine(in, SmallestWindowSide, LargestWindowSide, -1);
    if (width > 0 && height > 0) {
        choice.WindowedWidth = static_cast<Sint32>(width);
        choice.WindowedHeight = static_cast<Sint32>(height);
    }
    return choice;
}

void WriteDisplayChoice(std::ostream& out, const DisplayChoice& choice) {
    // Without the cast a Uint8 prints as a character, and the byte 1 is no digit to ReadLine.
    out << static_cast<int>(choice.Fullscreen) << '\n' << choice.WindowedWidth << '\n' << choice.WindowedHeight << '\n';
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

DisplayChoice LoadDisplayChoice() {
    std::string contents, error;
    const std::string& folder = saveLocation->AppDataFolder;
    loadedChoice = DisplayChoice();
    if (folder.empty() || ReadSaveFile(folder + DisplayFileName, contents, error) != SaveFileRead) return loadedChoice;
    std::istringstream in(contents);
    loadedChoice = ReadDisplayChoice(in);
    return loadedChoice;
}

void SaveDisplayChoice(const DisplayChoice& choice) {
    const std::string& folder = saveLocation->AppDataFolder;
    // loadedChoice is from before the command line, so a size changed only by --scale is written
    // too.
    if (folder.empty() || choice == loadedChoice) return;
    std::ostringstream out;
    WriteDisplayChoice(out, choice);
    ReplaceFile(folder + DisplayFileName, out.str());  // a failed save leaves the old file
}

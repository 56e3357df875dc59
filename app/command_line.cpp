// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The command line in the usual long-option form.
#include "app/command_line.h"

#include <cstdlib>
#include <getopt.h>
#include <string>

DisplayRequest displayRequest;

// Every message starts with the program's own name, whatever path it was started by (the
// launcher starts it by a path through libexec/).
static const char* const ProgramName = "brikkastravok";

// In the GNU form: the name and the version (the build's, from project(VERSION)) on the first
// line, where the version is the last word, then the copyright, the licence and the warranty.
// clang-format off
static const char* const VersionText =
    "brikkastravok (BrikkaStravok 100%) " BRIKKA_VERSION "\n"
    "Copyright (C) 2026-2027 The BrikkaStravok developers\n"
    "License GPLv3+: GNU GPL version 3 or later.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
// clang-format on

static const char* const Usage =
    "Usage: brikkastravok [OPTION]...\n"
    "A falling-block puzzle game in seven game modes.\n"
    "\n"
    "      --fullscreen   play on the whole screen\n"
    "      --window       play in a window\n"
    "      --scale=N      a window N times 640x640, N from 1 to 8\n"
    "      --help         show this help and exit\n"
    "      --version      show the name and version and exit\n"
    "\n"
    "In the game F11 or Alt+Enter switches between the window and the whole screen;\n"
    "the choice is kept for the next start.\n";

enum OptionId { OptionFullscreen = 256, OptionWindow, OptionScale, OptionHelp, OptionVersion, OptionIdEnd };

// clang-format off
static const struct option Options[] = {
    {"fullscreen", no_argument, nullptr, OptionFullscreen},
    {"window", no_argument, nullptr, OptionWindow},
    {"scale", required_argument, nullptr, OptionScale},
    {"help", no_argument, nullptr, OptionHelp},
    {"version", no_argument, nullptr, OptionVersion},
    {nullptr, 0, nullptr, 0},  // getopt_long's end
};
// clang-format on
static_assert(sizeof Options / sizeof *Options == OptionIdEnd - OptionFullscreen + 1, "one row per option and the end");

// A whole number from LowestScale to HighestScale and nothing else, or 0.
static int ReadScale(const char* text) {
    char* end = nullptr;
    long value = strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < LowestScale || value > HighestScale) return 0;
    return static_cast<int>(value);
}

// Text from the command line as it can be shown: a control byte (or DEL) as \xNN, so that a
// message never carries bytes that would move the terminal about.
static std::string Shown(const char* text) {
    std::string shown;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        if (*c < 0x20 || *c == 0x7F) {
            static const char digits[] = "0123456789abcdef";
            shown += "\\x";
            shown += digits[*c >> 4];
            shown += digits[*c & 15];
        } else {
            shown += static_cast<char>(*c);
        }
    }
    return shown;
}

// The option as it was written, without a value given to it: "--fullscreen" of "--fullscreen=1".
static std::string OptionWord(const char* word) {
    std::string option = word;
    const size_t equals = option.find('=');
    if (option.compare(0, 2, "--") == 0 && equals != std::string::npos) option.erase(equals);
    return Shown(option.c_str());
}

static const char* OptionName(int id) {
    for (const struct option* o = Options; o->name; ++o)
        if (o->val == id) return o->name;
    return nullptr;
}

// What went wrong, then the usage: status 2.
static int Refuse(FILE* err, const std::string& reason) {
    fprintf(err, "%s: %s\n", ProgramName, reason.c_str());
    fputs(Usage, err);
    return 2;
}

int ParseCommandLine(int argc, char** argv, DisplayRequest& request, FILE* out, FILE* err) {
    // getopt keeps its place in globals: start afresh, and let the messages come from here.
    optind = 0;
    opterr = 0;
    request = DisplayRequest();
    for (;;) {
        int option = getopt_long(argc, argv, ":", Options, nullptr);
        if (option == -1) break;
        switch (option) {
        case OptionFullscreen: request.Fullscreen = 1; break;
        case OptionWindow: request.Fullscreen = 0; break;
        case OptionScale:
            request.Scale = ReadScale(optarg);
            if (!request.Scale)
                return Refuse(err, "--scale takes a whole number from " + std::to_string(LowestScale) + " to " +
                                       std::to_string(HighestScale) + ", not '" + Shown(optarg) + "'");
            break;
        case OptionHelp: fputs(Usage, out); return 0;
        case OptionVersion: fputs(VersionText, out); return 0;
        case ':': return Refuse(err, "option '" + OptionWord(argv[optind - 1]) + "' needs a value");
        default:
            // getopt names a long option given a value it takes none of by its id, a short one it
            // does not know by its letter, and a long one it does not know not at all.
            if (const char* name = OptionName(optopt))
                return Refuse(err, std::string("option '--") + name + "' takes no value");
            if (optopt) {
                const char letter[] = {static_cast<char>(optopt), '\0'};
                return Refuse(err, "unknown option '-" + Shown(letter) + "'");
            }
            return Refuse(err, "unknown option '" + OptionWord(argv[optind - 1]) + "'");
        }
    }
    if (optind < argc) return Refuse(err, "unexpected argument '" + Shown(argv[optind]) + "'");
    return -1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The command line in the usual long-option form.
#include "app/command_line.h"

#include <cstdlib>
#include <getopt.h>

DisplayRequest displayRequest;

static const char* const VersionLine = "BrikkaStravok 100% Version 5.9 Remix\n";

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

int ParseCommandLine(int argc, char** argv, DisplayRequest& request, FILE* out, FILE* err) {
    // getopt keeps its place in globals: start afresh, and let the messages come from here.
    optind = 0;
    opterr = 0;
    request = DisplayRequest();
    const char* program = argc > 0 && argv[0] ? argv[0] : "brikkastravok";
    for (;;) {
        int option = getopt_long(argc, argv, ":", Options, nullptr);
        if (option == -1) break;
        switch (option) {
        case OptionFullscreen: request.Fullscreen = 1; break;
        case OptionWindow: request.Fullscreen = 0; break;
        case OptionScale:
            request.Scale = ReadScale(optarg);
            if (!request.Scale) {
                fprintf(err, "%s: --scale takes a whole number from %d to %d, not '%s'\n", program, LowestScale,
                        HighestScale, optarg);
                fputs(Usage, err);
                return 2;
            }
            break;
        case OptionHelp: fputs(Usage, out); return 0;
        case OptionVersion: fputs(VersionLine, out); return 0;
        case ':':
            fprintf(err, "%s: %s needs a value\n", program, argv[optind - 1]);
            fputs(Usage, err);
            return 2;
        default:
            // A short option is named by optopt, a long one only by its word on the line.
            if (optopt) fprintf(err, "%s: unknown option '-%c'\n", program, optopt);
            else fprintf(err, "%s: unknown option '%s'\n", program, argv[optind - 1]);
            fputs(Usage, err);
            return 2;
        }
    }
    if (optind < argc) {
        fprintf(err, "%s: unexpected argument '%s'\n", program, argv[optind]);
        fputs(Usage, err);
        return 2;
    }
    return -1;
}

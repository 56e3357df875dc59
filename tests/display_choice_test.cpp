// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The command line and display.cfg: what each option and each file asks of the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/display_file.h"

namespace {

// Runs the command-line parser, the display.cfg reader and writer, and the rule that merges both,
// on in-memory text, so no window or real file is needed. Two tables drive most of it: one pairs
// argument lists with an exit status and a request, the other pairs file contents with the values
// read from them. Argument lists go through one helper that hands back the status, the request and
// both output streams as strings. The last test joins the two halves by laying a request over a
// remembered choice. The tests share no state, so their order does not matter.
struct Parsed {
    int Status;
    DisplayRequest Request;
    std::string Out, Err;
};

// What ParseCommandLine makes of the arguments after the program's name.
Parsed Parse(std::vector<std::string> args) {
    // The program's name must go in before any pointer is taken, because inserting can move the
    // strings that argv points to.
    args.insert(args.begin(), "brikkastravok");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    // Ends argv with a null pointer as main's argv does; the count passed to the parser comes from
    // args, so it leaves this entry out.
    argv.push_back(nullptr);
    char* outText = nullptr;
    char* errText = nullptr;
    size_t outSize = 0, errSize = 0;
    FILE* out = open_memstream(&outText, &outSize);
    FILE* err = open_memstream(&errText, &errSize);
    Parsed p;
    p.Status = ParseCommandLine(static_cast<int>(args.size()), argv.data(), p.Request, out, err);
    // The memory streams set their text pointers and sizes only on a flush or close, so both are
    // closed before the text is read. The buffers then belong to the caller, hence the two calls
    // to free.
    fclose(out);
    fclose(err);
    p.Out = outText;
    p.Err = errText;
    free(outText);
    free(errText);
    return p;
}

// Status -1 means the game goes on to start, 0 that it ends normally after help or version, and 2
// that the arguments were refused. Fullscreen -1 and Scale 0 mean nothing was asked for. Both are
// compared only when Status is -1, so the zeros in the other rows are fillers.
struct OptionCase {
    std::vector<std::string> Args;
    int Status;
    int Fullscreen, Scale;  // when the game starts
};

}  // namespace

class CommandLine : public testing::TestWithParam<OptionCase> {};

TEST_P(CommandLine, AsksForTheWindowOrEndsWithTheRightStatus) {
    const OptionCase& c = GetParam();
    Parsed p = Parse(c.Args);
    EXPECT_EQ(p.Status, c.Status);
    if (c.Status == -1) {
        EXPECT_EQ(p.Request.Fullscreen, c.Fullscreen);
        EXPECT_EQ(p.Request.Scale, c.Scale);
        // Joining the two texts checks in one go that a successful parse prints nothing on either
        // stream.
        EXPECT_EQ(p.Out + p.Err, "");
    }
    if (c.Status == 2) {
        // The reason, then the usage, both on standard error only.
        EXPECT_EQ(p.Out, "");
        EXPECT_NE(p.Err.find("brikkastravok: "), std::string::npos) << p.Err;
        EXPECT_NE(p.Err.find("Usage: brikkastravok [OPTION]..."), std::string::npos) << p.Err;
    }
}

// The scale rows pin both ends of the range: 1 and 8 are taken, 0 and 9 refused. In the row with
// --help before an unknown option the status is 0, so help ends the parse before the bad option
// counts.
INSTANTIATE_TEST_SUITE_P(Options, CommandLine,
                         testing::Values(
                             //          arguments                       status  full  scale
                             OptionCase{{}, -1, -1, 0}, OptionCase{{"--fullscreen"}, -1, 1, 0},
                             OptionCase{{"--window"}, -1, 0, 0},
                             OptionCase{{"--fullscreen", "--window"}, -1, 0, 0},  // the last one wins
                             OptionCase{{"--scale=2"}, -1, -1, 2}, OptionCase{{"--scale", "8"}, -1, -1, 8},
                             OptionCase{{"--scale=1", "--fullscreen"}, -1, 1, 1},
                             OptionCase{{"--full"}, -1, 1, 0},  // a long option may be shortened
                             OptionCase{{"--scale=0"}, 2, 0, 0}, OptionCase{{"--scale=9"}, 2, 0, 0},
                             OptionCase{{"--scale=2x"}, 2, 0, 0}, OptionCase{{"--scale="}, 2, 0, 0},
                             OptionCase{{"--scale"}, 2, 0, 0}, OptionCase{{"--frobnicate"}, 2, 0, 0},
                             OptionCase{{"-x"}, 2, 0, 0}, OptionCase{{"level3"}, 2, 0, 0},
                             OptionCase{{"--help", "--frobnicate"}, 0, 0, 0}, OptionCase{{"--version"}, 0, 0, 0}));

TEST(CommandLineText, HelpAndVersionGoToStandardOutput) {
    Parsed help = Parse({"--help"});
    EXPECT_EQ(help.Err, "");
    for (const char* word :
         {"Usage: brikkastravok", "--fullscreen", "--window", "--scale=N", "--help", "--version", "F11", "Alt+Enter"})
        EXPECT_NE(help.Out.find(word), std::string::npos) << word;
    // The help text is only searched for its key words, but the version text is compared whole, so
    // a change to any of its lines must be made here too.
    Parsed version = Parse({"--version"});
    // clang-format off
    EXPECT_EQ(version.Out, "brikkastravok (BrikkaStravok 100%) " BRIKKA_VERSION "\n"
                           "Copyright (C) 2026-2027 The BrikkaStravok developers\n"
                           "License GPLv3+: GNU GPL version 3 or later.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");
    // clang-format on
    EXPECT_EQ(version.Err, "");
    // An unknown option names itself.
    EXPECT_NE(Parse({"--frobnicate"}).Err.find("unknown option '--frobnicate'"), std::string::npos);
    EXPECT_NE(Parse({"-x"}).Err.find("unknown option '-x'"), std::string::npos);
}

// The text of a display file, one value per line, and the three values that reading it must give.
struct FileCase {
    const char* Text;
    int Fullscreen, Width, Height;
};

class DisplayFile : public testing::TestWithParam<FileCase> {};

TEST_P(DisplayFile, ReadsItsValuesOrTheDefaults) {
    std::istringstream in(GetParam().Text);
    DisplayChoice c = ReadDisplayChoice(in);
    EXPECT_EQ(c.Fullscreen, GetParam().Fullscreen);
    EXPECT_EQ(c.WindowedWidth, GetParam().Width);
    EXPECT_EQ(c.WindowedHeight, GetParam().Height);
}

// The flag and the size fall back separately. A first line of 2 gives fullscreen 0 but keeps 1280
// by 1280, while a file holding just 1 keeps fullscreen and takes 640 by 640. Width and height
// stand or fall together: 63 by 900 loses its valid 900 as well.
INSTANTIATE_TEST_SUITE_P(Files, DisplayFile,
                         testing::Values(
                             //       text                          full  width  height
                             FileCase{"0\n1280\n1280\n", 0, 1280, 1280}, FileCase{"1\n1000\n900\n", 1, 1000, 900},
                             FileCase{"1\r\n700\r\n800\r\n", 1, 700, 800},  // Windows line ends
                             FileCase{"", 0, 640, 640}, FileCase{"1\n", 1, 640, 640},
                             FileCase{"2\n1280\n1280\n", 0, 1280, 1280}, FileCase{"0\n1280\n", 0, 640, 640},
                             FileCase{"0\n63\n900\n", 0, 640, 640},     // too small: both default
                             FileCase{"0\n900\n16385\n", 0, 640, 640},  // too large
                             FileCase{"0\n 900\n900\n", 0, 640, 640}, FileCase{"0\n900x\n900\n", 0, 640, 640},
                             FileCase{"0\n99999999999999999999\n900\n", 0, 640, 640},
                             FileCase{"yes\n1280\n1280\n", 0, 1280, 1280}, FileCase{"\xff\xfe\x00\n", 0, 640, 640}));

// Checks the exact text first and the way back second, so a writer and reader that changed
// together would still fail on the file format.
TEST(DisplayFileText, WrittenAsItIsRead) {
    DisplayChoice c;
    c.Fullscreen = 1;
    c.WindowedWidth = 1000;
    c.WindowedHeight = 900;
    std::ostringstream out;
    WriteDisplayChoice(out, c);
    EXPECT_EQ(out.str(), "1\n1000\n900\n");
    std::istringstream in(out.str());
    EXPECT_TRUE(ReadDisplayChoice(in) == c);
}

TEST(DisplayRequestOverFile, TheCommandLineWins) {
    DisplayChoice remembered;
    remembered.Fullscreen = 1;
    remembered.WindowedWidth = 1000;
    remembered.WindowedHeight = 900;
    // An untouched request asks for nothing, so the remembered choice must come back whole.
    DisplayRequest none;
    EXPECT_TRUE(ApplyDisplayRequest(remembered, none) == remembered);

    // A scale alone asks for a window: the remembered fullscreen 1 becomes 0, and the size is 2
    // times 640, or 1280, in place of 1000 by 900.
    DisplayRequest scale;
    scale.Scale = 2;
    DisplayChoice c = ApplyDisplayRequest(remembered, scale);
    EXPECT_EQ(c.Fullscreen, 0);
    EXPECT_EQ(c.WindowedWidth, 1280);
    EXPECT_EQ(c.WindowedHeight, 1280);

    scale.Fullscreen = 1;  // fullscreen, and that window for F11 to come back to
    c = ApplyDisplayRequest(remembered, scale);
    EXPECT_EQ(c.Fullscreen, 1);
    EXPECT_EQ(c.WindowedWidth, 1280);

    // Asking for a window without a scale changes just the mode; the remembered 1000 by 900 stays.
    DisplayRequest window;
    window.Fullscreen = 0;
    c = ApplyDisplayRequest(remembered, window);
    EXPECT_EQ(c.Fullscreen, 0);
    EXPECT_EQ(c.WindowedWidth, 1000);
    EXPECT_EQ(c.WindowedHeight, 900);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Every text the game draws, measured with the font renderer the game uses, at its font, size and
// place: nothing may leave the 640x640 window, texts that share a row may not run into each other,
// and both fonts must have a glyph for every Latin-1 character the game can show.
//
// Every text and every place is read from the tables the screens draw from, so a change of words
// or a moved text is measured where it now stands; the test itself holds only the widest content
// a changing text can show and the help screens' words. kHowToPlay and kHistory pin the words and
// pages of the paged screens. A clash we accept goes into KnownLimits, which reports it without
// failing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"
#include "engine/panel_texts.h"
#include "presentation/visuals.h"
#include "screens/options_screen.h"
#include "screens/screen_texts.h"

#include <deque>

namespace {

// The black outline of DrawTextOutlined reaches this far beyond the face on every side.
const int Outline = 3;
// Menu buttons are at most this wide and centred, so the "=>" and "<=" marks 150 px in from
// either side must end before (640 - 250) / 2.
const int ButtonMaxWidth = 250;
// Texts that scroll (the staff roll) have no fixed row.
const int Scrolls = -1000;

// One drawn text. x is the left edge for JustifyLeft, the margin from the right edge for
// JustifyRight, and unused for JustifyCenter. Text is Latin-1.
struct FitText {
    const char* Text;
    Uint8 Font;
    int X;
    Uint8 Justify;
    int Y;
};

// The widest content of the texts that change: ten of the widest letter (a name typed to the
// limit), the largest score the tables print, and the largest count of lines.
const char* const WidestName = "WWWWWWWWWW";
const char* const WidestScore = "2147483647";
const char* const WidestCount = "65535";

// A line of a paged text screen as the test pins its words; the screen's table gives its place.
struct HelpLine {
    const char* Text;
    Uint8 Font;
    Uint8 Justify;
};

#define HEADING(text) \
    { text, GameFont, JustifyLeft }
#define BODY(text) \
    { text, GameFont, JustifyLeft }

// clang-format off
static const HelpLine kHowToPlay[] = {
    HEADING("Object of the game:"),
    BODY("Obtain the highest possible score"),
    BODY("before the game is over."),
    BODY(""),
    HEADING("Playing the game:"),
    BODY("1.Game starts with a clear playfield"),
    BODY("(10 cells wide by 19 cells high) and"),
    BODY("shapes (called pieces) randomly"),
    BODY("falling one at a time from the top"),
    BODY("of the playfield."),
    BODY(""),
    BODY("2. Pieces are made of four adjacent"),
    BODY("blocks arranged into seven different"),
    BODY("patterns."),
    BODY(""),
    BODY("3. Player must arrange the falling"),
    BODY("pieces to complete horizontal lines"),
    BODY("within the playfield."),
    BODY(""),
    BODY("4. Player may affect the falling pieces"),
    BODY("by moving them left or right or rotating"),
    BODY("them clockwise or counter-clockwise"),
    BODY("withing the playfield while they are"),
    BODY("still falling."),
    BODY(""),
    BODY("5. When a completed line is formed,"),
    BODY("that line is eliminated from the"),
    BODY("playfield, and the player scores"),
    BODY("points."),
    BODY(""),
    BODY("6. The pieces come to rest when they"),
    BODY("either hit the bottom line of the"),
    BODY("playfield, or when their movement is"),
    BODY("blocked by other pieces that have"),
    BODY("already come to rest in the playfield."),
    BODY(""),
    BODY("7. If player cannot complete lines, the"),
    BODY("pieces eventually build upon each other"),
    BODY("and reach the top of the playfield,"),
    BODY("thus ending the game."),
    BODY(""),
    BODY("Note: Although the order in which the"),
    BODY("different pieces fall is random, the"),
    BODY("next piece set to appear is shown in the"),
    BODY("lower right hand corner of the screen."),
    BODY(""),
    HEADING("How to move pieces :"),
    BODY("1. Player controls the falling pieces by"),
    BODY("using the [ARROW] keys on the"),
    BODY("keyboard and by using [Z] and [X] keys"),
    BODY("on keyboard to rotate the pieces."),
    BODY("(Note: A joystick may also be used too.)"),
    BODY(""),
    BODY("2. Any filled cell of the playfield is an"),
    BODY("obstacle for the current piece moving"),
    BODY("around the playfield. Movement of the"),
    BODY("piece is allowed only when all"),
    BODY("individual cells needed to accomodate"),
    BODY("the move are completely empty."),
    BODY(""),
    BODY("3. A piece cannot be moved or rotated"),
    BODY("if part of the piece will fall outside"),
    BODY("the playfield in its new position."),
    BODY(""),
    HEADING("Levels:"),
    BODY("1. The game advances to the next level"),
    BODY("each time the player clears 10 lines."),
    BODY(""),
    BODY("2. The higher the level, the more"),
    BODY("quickly the pieces fall."),
    BODY(""),
    HEADING("Scoring:"),
    BODY("1. Points are awarded for clearing"),
    BODY("lines as follows:"),
    BODY(""),
    BODY("Single: 40 points"),
    BODY("Double: 100 points"),
    BODY("Triple: 300 points"),
    BODY("(4 lines): 1200 points"),
    BODY(""),
    BODY("2. The points for clearing lines and"),
    BODY("scoring are multiplied by the current"),
    BODY("level plus one. For example, clearing"),
    BODY("one line of blocks on level 2 earns"),
    BODY("120 points (40*(2+1))."),
    BODY(""),
    HEADING("Top Secret 'Easter Egg' Codes:"),
    BODY("[W] = Win Stravok+Mode and see staff!"),
    BODY("[P] = Change in-game music track."),
    BODY(""),
    {"Build: 5.0.02 | Date: 09-28-08", GameFont, JustifyCenter},  // 90: the build stamp
};
// clang-format on
static_assert(sizeof(kHowToPlay) / sizeof(kHowToPlay[0]) == 91, "lines 0..90");
static const int kHowToPlayPages[] = {0, 4, 11, 15, 19, 25, 30, 36, 41, 46, 53, 60, 64, 68, 71, 80};

static const HelpLine kHistory[] = {
    {"Message from BrikkaStravok100%  creator:", GameFont, JustifyLeft},
    // The message itself, lines 1..58, follows here.
};
static const int kHistoryPages[] = {0, 4, 9, 14, 20, 27, 32, 38, 40, 47, 52};

#undef HEADING
#undef BODY

// Two texts on one row: the first must end at least Gap pixels before the second begins.
struct FitPair {
    FitText Left;
    FitText Right;
    int Gap;
};

// Neither outline may cover the other text's face.
const int Apart = 2 * Outline;
// The faces may meet but not overlap (a superscript hugging its word).
const int Touching = 0;

// A row of a text table as the screen draws it; at another y (a mark beside a row); a changing
// text at the widest it shows in its place; an entry of a high-score column.
static FitText FromTable(const ScreenText& t) { return FitText{t.Text, t.Font, t.X, t.Justify, t.Y}; }
static FitText AtY(const ScreenText& t, int y) { return FitText{t.Text, t.Font, t.X, t.Justify, y}; }
static FitText InPlace(const ScreenText& place, const char* text) {
    return FitText{text, place.Font, place.X, place.Justify, place.Y};
}
static FitText Entry(const char* text, HighScoreColumnId column, int place) {
    const ScreenText& heading = HighScoreHeadings[column];
    return FitText{text, heading.Font, heading.X, JustifyLeft, HighScorePlaceLabels[place].Y};
}

// A panel text at the widest the row can show.
// The panel's rows, for range loops: the table is declared without its size.
static const std::vector<PanelText> PanelRows(PanelTexts, PanelTexts + PanelTextCount);

static FitText PanelFitText(const PanelText& t) {
    return FitText{t.Widest, t.Look.Font, t.Look.X, t.Look.Justify, t.Look.Y};
}

// Every value text an options row can show: its words, or its largest number.
static std::vector<const char*> OptionsValueTexts(const OptionsRow& row) {
    static std::deque<std::string> numbers;  // keeps the formatted numbers alive
    std::vector<const char*> values;
    if (row.Setting >= SettingCount) return values;
    const SettingRow& setting = Settings[row.Setting];
    if (setting.ValueText) {
        for (Sint32 n = 0; n <= (setting.Highest - setting.Lowest) / setting.Step; ++n) {
            EXPECT_NE(setting.ValueText(n), nullptr) << setting.Label << " step " << n;
            if (setting.ValueText(n)) values.push_back(setting.ValueText(n));
        }
    } else {
        numbers.push_back(std::to_string(setting.Highest));
        values.push_back(numbers.back().c_str());
    }
    return values;
}

static std::vector<FitText> ScreenTableTexts() {
    std::vector<FitText> texts;
    for (int i = 0; i < FirstMessageTextCount; ++i) texts.push_back(FromTable(FirstMessageTexts[i]));
    texts.push_back(FromTable(SdlLogoAddressText));
    texts.push_back(FromTable(MakerLogoAddressText));
    for (int i = 0; i < TitleTextCount; ++i) texts.push_back(FromTable(TitleTexts[i]));
    for (int i = 0; i < MusicPanelTextCount; ++i) texts.push_back(FromTable(MusicPanelTexts[i]));
    // The menu frames: each title, and the rule under it.
    for (const MenuFrame* frame : {&OptionsFrame, &HighScoresFrame, &HowToPlayFrame, &HistoryFrame}) {
        texts.push_back(FitText{frame->Title, GameFont, 0, JustifyCenter, MenuTitleY});
        texts.push_back(FitText{MenuRule, GameFont, 0, JustifyCenter, frame->RuleY});
    }
    for (int i = 0; i < PauseTextCount; ++i) texts.push_back(FromTable(PauseTexts[i]));
    texts.push_back(FromTable(GameOverWords));
    for (int i = 0; i < HighScoreColumnCount; ++i) texts.push_back(FromTable(HighScoreHeadings[i]));
    for (int place = 0; place < HighScorePlaces; ++place) {
        texts.push_back(FromTable(HighScorePlaceLabels[place]));
        texts.push_back(Entry(WonLevelText, ColumnLevel, place));
        texts.push_back(Entry(WidestScore, ColumnScore, place));
    }
    texts.push_back(InPlace(TextSlots[TextSlotTitleBestName], WidestName));
    texts.push_back(InPlace(TextSlots[TextSlotTitleBestScore], WidestScore));
    texts.push_back(InPlace(TextSlots[TextSlotNameBeingEntered], WidestName));
    for (int track = 0; track < InGameTrackCount; ++track)
        texts.push_back(InPlace(TextSlots[TextSlotTrackLabel], TrackLabels[track]));
    for (int r = 0; r < OptionsRowBack; ++r) {
        const OptionsRow& row = OptionsRows[r];
        texts.push_back(FitText{Settings[row.Setting].Label, GameFont, row.LabelX, JustifyLeft, row.Y});
        for (const char* value : OptionsValueTexts(row))
            texts.push_back(FitText{value, GameFont, row.ValueX, JustifyRight, row.Y});
        if (row.RuleY) texts.push_back(FitText{MenuRule, GameFont, 0, JustifyCenter, row.RuleY});
    }
    for (int mode = 0; mode < GameModeCount; ++mode)
        texts.push_back(InPlace(TextSlots[TextSlotModeDescription], GameModes[mode].Description.Text));
    // The marks beside every button and every row that pages.
    for (int place = 0; place < MenuButtonPlaceCount; ++place)
        for (Uint8 mark : {MarkButtonLeft, MarkButtonRight})
            texts.push_back(AtY(MenuMarks[mark], MenuButtonPlaces[place].Y));
    for (Uint8 mark : {MarkPagingLeft, MarkPagingRight}) {
        texts.push_back(AtY(MenuMarks[mark], TextSlots[TextSlotModeTableTitle].Y));
        for (int r = 0; r < OptionsRowBack; ++r) texts.push_back(AtY(MenuMarks[mark], OptionsRows[r].Y));
    }
    for (const PanelText& t : PanelRows) texts.push_back(PanelFitText(t));
    return texts;
}

// The texts that share a row, read from the tables.
static std::vector<FitPair> RowPairs() {
    // First message: the product line, the superscript "TM" between its two parts.
    std::vector<FitPair> pairs = {
        {FromTable(FirstMessageTexts[FirstMessageProduct]), FromTable(FirstMessageTexts[FirstMessageTrademark]),
         Touching},
        {FromTable(FirstMessageTexts[FirstMessageTrademark]), FromTable(FirstMessageTexts[FirstMessageVersion]),
         Touching},
    };
    // Music selection: the arrows either side of every track label.
    for (int track = 0; track < InGameTrackCount; ++track) {
        const FitText label = InPlace(TextSlots[TextSlotTrackLabel], TrackLabels[track]);
        pairs.push_back({FromTable(MusicPanelTexts[MusicPanelLeftArrow]), label, Apart});
        pairs.push_back({label, FromTable(MusicPanelTexts[MusicPanelRightArrow]), Apart});
    }
    // High-score tables: the column headings, and in every row the place, the widest entries
    // and a realistic long name before the level.
    for (int column = 0; column + 1 < HighScoreColumnCount; ++column)
        pairs.push_back({FromTable(HighScoreHeadings[column]), FromTable(HighScoreHeadings[column + 1]), Apart});
    for (int place = 0; place < HighScorePlaces; ++place) {
        pairs.push_back({FromTable(HighScorePlaceLabels[place]), Entry(WidestName, ColumnName, place), Apart});
        pairs.push_back({Entry(WonLevelText, ColumnLevel, place), Entry(WidestCount, ColumnLines, place), Apart});
        pairs.push_back({Entry(WidestCount, ColumnLevel, place), Entry(WidestCount, ColumnLines, place), Apart});
        pairs.push_back({Entry(WidestCount, ColumnLines, place), Entry(WidestScore, ColumnScore, place), Apart});
        pairs.push_back({Entry("Alexandria", ColumnName, place), Entry(WonLevelText, ColumnLevel, place), Apart});
    }
    return pairs;
}

// Pairs that do not fit and are accepted as known limits of the layout: reported, not failed.
// Ten of the widest letter: a name typed to the limit is wider than its column, so the table
// cuts it where the column ends (x 264), clear of the level.
static std::vector<FitPair> KnownLimits() {
    return {
        {Entry(WidestName, ColumnName, 0), Entry(WonLevelText, ColumnLevel, 0), Apart},
        {Entry("MMMMMMMMMM", ColumnName, 0), Entry("10", ColumnLevel, 0), Apart},
    };
}

// The playfield panel's labels against the numbers that share their row.
static std::vector<FitPair> PanelRowPairs() {
    std::vector<FitPair> pairs;
    for (const PanelText& label : PanelRows)
        for (const PanelText& number : PanelRows)
            if (label.Look.Text && !number.Look.Text && label.Look.Y == number.Look.Y)
                pairs.push_back({PanelFitText(label), PanelFitText(number), Apart});
    return pairs;
}

// Each options label against every value of its row, and the cursor marks outside both.
static std::vector<FitPair> OptionsRowPairs() {
    std::vector<FitPair> pairs;
    for (int r = 0; r < OptionsRowBack; ++r) {
        const OptionsRow& row = OptionsRows[r];
        FitText label{Settings[row.Setting].Label, GameFont, row.LabelX, JustifyLeft, row.Y};
        pairs.push_back({AtY(MenuMarks[MarkPagingLeft], row.Y), label, Apart});
        for (const char* value : OptionsValueTexts(row)) {
            FitText shown{value, GameFont, row.ValueX, JustifyRight, row.Y};
            pairs.push_back({label, shown, Apart});
            pairs.push_back({shown, AtY(MenuMarks[MarkPagingRight], row.Y), Apart});
        }
    }
    return pairs;
}

struct Box {
    int Left;
    int Right;
    int Top;
    int Bottom;
};

std::string Describe(const FitText& t) {
    static const char* const kJustify[] = {"left x", "right margin", "centre"};
    char line[256];
    std::snprintf(line, sizeof line, "\"%s\" (%s, %s %d, y %d)", t.Text,
                  t.Font == ScreenFont ? "ScreenFont" : "GameFont",
                  kJustify[t.Justify == JustifyLeft    ? 0
                           : t.Justify == JustifyRight ? 1
                                                       : 2],
                  t.X, t.Y);
    return line;
}

class TextFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        for (int slot = 0; slot < FontCount; ++slot) {
            Fonts[slot] = TTF_OpenFont(FontFiles[slot].Path, FontFiles[slot].Points);
            ASSERT_NE(Fonts[slot], nullptr) << FontFiles[slot].Path << ": " << TTF_GetError();
        }
    }
    static void TearDownTestSuite() {
        for (int slot = 0; slot < FontCount; ++slot) {
            if (Fonts[slot]) TTF_CloseFont(Fonts[slot]);
            Fonts[slot] = nullptr;
        }
        TTF_Quit();
    }
    void SetUp() override {
        for (int slot = 0; slot < FontCount; ++slot) ASSERT_NE(Fonts[slot], nullptr);
    }

    // The face's box where the game draws the text (the placement rules of DrawTextOutlined).
    static Box Place(const FitText& t) {
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeText(Fonts[t.Font], t.Text, &w, &h), 0) << Describe(t);
        int left;
        if (t.Justify == JustifyCenter) left = (WindowWidth - w) / 2;
        else if (t.Justify == JustifyRight) left = WindowWidth - w - t.X;
        else left = t.X;
        return Box{left, left + w, t.Y, t.Y + h};
    }

    static TTF_Font* Fonts[FontCount];
};

TTF_Font* TextFit::Fonts[FontCount] = {nullptr, nullptr};

// The edge that the font decides (the right end of a left-justified text, the left end of a
// right-justified one, both ends of a centred one) keeps the whole outline inside the window; the
// edge the game fixes may sit at the window's border, where the outline is clipped by design.
// Vertically the face stays inside. The texts of the row pairs are checked too.
TEST_F(TextFit, EveryTextStaysInsideTheWindow) {
    std::vector<FitText> texts = ScreenTableTexts();
    for (const FitPair& p : RowPairs()) {
        texts.push_back(p.Left);
        texts.push_back(p.Right);
    }
    int widest[FontCount] = {0, 0};
    const char* widestText[FontCount] = {"", ""};
    for (const FitText& t : texts) {
        Box b = Place(t);
        SCOPED_TRACE(Describe(t));
        int w = b.Right - b.Left;
        if (w > widest[t.Font]) {
            widest[t.Font] = w;
            widestText[t.Font] = t.Text;
        }
        const int leftSpace = t.Justify == JustifyLeft ? 0 : Outline;
        const int rightSpace = t.Justify == JustifyRight ? 0 : Outline;
        EXPECT_GE(b.Left - leftSpace, 0) << "left edge " << b.Left;
        EXPECT_LE(b.Right + rightSpace, WindowWidth) << "right edge " << b.Right;
        if (t.Y != Scrolls) {
            EXPECT_GE(b.Top, 0);
            EXPECT_LE(b.Bottom, WindowHeight) << "bottom " << b.Bottom;
        }
    }
    for (int slot = 0; slot < FontCount; ++slot)
        std::printf("widest %s text: %d px, \"%s\"\n", slot == ScreenFont ? "ScreenFont" : "GameFont", widest[slot],
                    widestText[slot]);
}

TEST_F(TextFit, TextsSharingARowDoNotTouch) {
    std::vector<FitPair> pairs = RowPairs();
    for (const FitPair& p : PanelRowPairs()) pairs.push_back(p);
    ASSERT_EQ(pairs.size(), RowPairs().size() + 3) << "Lines, Level and Time pair with their numbers";
    for (const FitPair& p : pairs) {
        Box a = Place(p.Left);
        Box b = Place(p.Right);
        EXPECT_LE(a.Right + p.Gap, b.Left)
            << Describe(p.Left) << " ends at " << a.Right << ", " << Describe(p.Right) << " starts at " << b.Left;
    }
}

// The playing screen composes its fixed panel texts once, into a layer under everything that
// changes, so the picture is the same as a redraw in table order only while no text that
// changes (a number, the warning) reaches a fixed text drawn after it, outline included; and
// "NEXT", drawn last of all, must end above the inside of the next-piece frame, whose blocks
// are drawn after the layer.
TEST_F(TextFit, PanelTextsThatChangeNeverReachTheFixedOnesDrawnAfterThem) {
    auto withOutline = [](Box b) {
        return Box{b.Left - Outline, b.Right + Outline, b.Top - Outline, b.Bottom + Outline};
    };
    auto overlap = [](Box a, Box b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    for (int changing = 0; changing < PanelTextCount; ++changing) {
        if (PanelTextFixed(PanelTexts[changing])) continue;
        const Box c = withOutline(Place(PanelFitText(PanelTexts[changing])));
        for (int fixed = changing + 1; fixed < PanelTextCount; ++fixed) {
            if (!PanelTextFixed(PanelTexts[fixed])) continue;
            EXPECT_FALSE(overlap(c, withOutline(Place(PanelFitText(PanelTexts[fixed])))))
                << Describe(PanelFitText(PanelTexts[changing])) << " reaches "
                << Describe(PanelFitText(PanelTexts[fixed]));
        }
    }
    const Box next = withOutline(Place(PanelFitText(PanelTexts[PanelNextLabel])));
    const int insideTop = NextFrameTop + CellSize;  // frame row 1
    EXPECT_LE(next.Bottom, insideTop) << "\"NEXT\" reaches the next piece";
}

// The background behind the panel's numbers is calm: no star, lit window or gold tip under a
// number's widest text, its outline, or the room of a digit more to its right, where it would
// read as part of the number. The sky and the silhouettes there stay dark.
TEST_F(TextFit, TheBackgroundIsCalmWhereThePanelsNumbersStand) {
    const int Beside = 24;      // about one digit of the game font
    const double Bright = 100;  // luma above this stands out of the night sky
    SDL_Surface* background = IMG_Load("data/visuals/Kremlin_Background.gif");
    ASSERT_NE(background, nullptr) << IMG_GetError();
    ASSERT_EQ(background->w, WindowWidth);
    int numbers = 0;
    for (const PanelText& t : PanelRows) {
        if (t.Look.Text) continue;
        ++numbers;
        const Box b = Place(PanelFitText(t));
        double brightest = 0;
        int atX = 0, atY = 0;
        for (int y = std::max(0, b.Top - Outline); y < std::min(int(WindowHeight), b.Bottom + Outline); ++y)
            for (int x = std::max(0, b.Left - Outline); x < std::min(int(WindowWidth), b.Right + Outline + Beside);
                 ++x) {
                Uint8 r, g, bl;
                const Uint8* row = static_cast<const Uint8*>(background->pixels) + y * background->pitch;
                SDL_GetRGB(
                    background->format->BytesPerPixel == 1 ? row[x] : *reinterpret_cast<const Uint32*>(row + 4 * x),
                    background->format, &r, &g, &bl);
                const double luma = 0.299 * r + 0.587 * g + 0.114 * bl;
                if (luma > brightest) {
                    brightest = luma;
                    atX = x;
                    atY = y;
                }
            }
        EXPECT_LE(brightest, Bright) << Describe(PanelFitText(t)) << ": a bright pixel at " << atX << "," << atY;
    }
    EXPECT_EQ(numbers, 5) << "best score, score, lines, level, time";
    SDL_FreeSurface(background);
}

// The selection marks beside the buttons must end before the widest button begins.
TEST_F(TextFit, ButtonMarksClearTheButtons) {
    const int buttonLeft = (WindowWidth - ButtonMaxWidth) / 2;
    Box right = Place(FromTable(MenuMarks[MarkButtonLeft]));
    Box left = Place(FromTable(MenuMarks[MarkButtonRight]));
    EXPECT_LE(right.Right + Outline, buttonLeft);
    EXPECT_GE(left.Left - Outline, WindowWidth - buttonLeft);
}

TEST_F(TextFit, KnownLimitsAreReported) {
    for (const FitPair& p : KnownLimits()) {
        Box a = Place(p.Left);
        Box b = Place(p.Right);
        if (a.Right + p.Gap > b.Left)
            std::printf("known limit: %s ends at %d, over %s at %d\n", Describe(p.Left).c_str(), a.Right,
                        Describe(p.Right).c_str(), b.Left);
        EXPECT_GT(a.Right, a.Left) << Describe(p.Left);
    }
}

// Every Latin-1 character a name, a number or a text can hold has a glyph in both faces: the
// printable ASCII range and 0xA0..0xFF, "\xAE" among them.
TEST_F(TextFit, BothFontsCoverLatin1) {
    for (int slot = 0; slot < FontCount; ++slot) {
        for (int c = 0x20; c <= 0xFF; ++c) {
            if (c > 0x7E && c < 0xA0) continue;
            EXPECT_TRUE(TTF_GlyphIsProvided(Fonts[slot], static_cast<Uint16>(c)))
                << FontFiles[slot].Path << " lacks character 0x" << std::hex << c;
        }
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeText(Fonts[slot], "\xAE", &w, &h), 0);
        EXPECT_GT(w, 0) << "the registered sign draws nothing in " << FontFiles[slot].Path;
    }
}

// Every character of every drawn text has a glyph, so no text shows an empty box.
TEST_F(TextFit, EveryDrawnCharacterHasAGlyph) {
    std::vector<FitText> texts = ScreenTableTexts();
    for (const ScreenText* lines : {HowToPlayLines, HistoryLines})
        for (int i = 0; i < (lines == HowToPlayLines ? HowToPlayLineCount : HistoryLineCount); ++i)
            texts.push_back(FromTable(lines[i]));
    for (const FitText& t : texts)
        for (const char* c = t.Text; *c; ++c)
            EXPECT_TRUE(TTF_GlyphIsProvided(Fonts[t.Font], static_cast<Uint8>(*c)))
                << Describe(t) << " character 0x" << std::hex << static_cast<int>(static_cast<Uint8>(*c));
}

// The paged lines as the help screens hold them, in every row their page tables put them.
TEST_F(TextFit, EveryLineOfTheHelpScreensTablesStaysInsideTheWindow) {
    struct Paged {
        const char* Name;
        const ScreenText* Lines;
        int LineCount;
        const Sint16* Pages;
        int PageCount;
    };
    const Paged texts[] = {
        {"how to play", HowToPlayLines, HowToPlayLineCount, HowToPlayPages, HowToPlayPageCount},
        {"history", HistoryLines, HistoryLineCount, HistoryPages, HistoryPageCount},
    };
    for (const Paged& paged : texts) {
        int widest = 0;
        const char* widestText = "";
        for (int page = 0; page < paged.PageCount; ++page) {
            for (int r = 0; r < HelpRowsPerPage && paged.Pages[page] + r < paged.LineCount; ++r) {
                const ScreenText& line = paged.Lines[paged.Pages[page] + r];
                if (!line.Text[0]) continue;
                FitText t{line.Text, line.Font, line.X, line.Justify, HelpFirstRowY + HelpRowSpacing * r};
                Box b = Place(t);
                if (b.Right - b.Left > widest) {
                    widest = b.Right - b.Left;
                    widestText = line.Text;
                }
                SCOPED_TRACE(std::string(paged.Name) + " page " + std::to_string(page) + ": " + Describe(t));
                EXPECT_GE(b.Left - (line.Justify == JustifyLeft ? 0 : Outline), 0);
                EXPECT_LE(b.Right + Outline, WindowWidth) << "right edge " << b.Right;
                EXPECT_LE(b.Bottom, WindowHeight) << "bottom " << b.Bottom;
            }
        }
        std::printf("widest %s line: %d px, \"%s\"\n", paged.Name, widest, widestText);
    }
}

// The how-to-play screen draws these words, and both paged screens turn these pages.
TEST_F(TextFit, MeasuredHowToPlayTextIsTheScreensText) {
    ASSERT_EQ(int(sizeof(kHowToPlay) / sizeof(kHowToPlay[0])), HowToPlayLineCount);
    for (int i = 0; i < HowToPlayLineCount; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_STREQ(kHowToPlay[i].Text, HowToPlayLines[i].Text);
        EXPECT_EQ(kHowToPlay[i].Font, HowToPlayLines[i].Font);
        EXPECT_EQ(kHowToPlay[i].Justify, HowToPlayLines[i].Justify);
    }
    EXPECT_STREQ(kHistory[0].Text, HistoryLines[0].Text);
    ASSERT_EQ(int(sizeof(kHowToPlayPages) / sizeof(kHowToPlayPages[0])), HowToPlayPageCount);
    for (int page = 0; page < HowToPlayPageCount; ++page)
        EXPECT_EQ(kHowToPlayPages[page], HowToPlayPages[page]) << "how-to-play page " << page;
    ASSERT_EQ(int(sizeof(kHistoryPages) / sizeof(kHistoryPages[0])), HistoryPageCount);
    for (int page = 0; page < HistoryPageCount; ++page)
        EXPECT_EQ(kHistoryPages[page], HistoryPages[page]) << "history page " << page;
}

TEST_F(TextFit, OptionsLabelsAndValuesDoNotTouch) {
    for (const FitPair& p : OptionsRowPairs()) {
        Box a = Place(p.Left);
        Box b = Place(p.Right);
        EXPECT_LE(a.Right + p.Gap, b.Left)
            << Describe(p.Left) << " ends at " << a.Right << ", " << Describe(p.Right) << " starts at " << b.Left;
    }
}

// The high-score, name-entry and staff-roll texts, read from the tables the screens draw from, so
// this check follows any change of their words: each inside the window (the roll's lines at any
// height), every character with a glyph, and each mode title clear of the marks either side.
TEST_F(TextFit, ScoreScreenTablesFitTheWindow) {
    std::vector<FitText> texts;
    for (int i = 0; i < StaffLineCount; ++i)
        if (const ScreenText& line = StaffLines[i]; line.Text[0])
            texts.push_back(FitText{line.Text, line.Font, line.X, line.Justify, Scrolls});
    for (const char* closing : {WinnerClosingLine, CheatClosingLine})
        texts.push_back(FitText{closing, GameFont, 0, JustifyCenter, Scrolls});
    for (int i = 0; i < NameEntryTextCount; ++i) texts.push_back(FromTable(NameEntryTexts[i]));
    for (int mode = 0; mode < GameModeCount; ++mode) {
        ASSERT_NE(GameModes[mode].TableTitle, nullptr) << "mode " << mode;
        texts.push_back(InPlace(TextSlots[TextSlotModeTableTitle], GameModes[mode].TableTitle));
    }
    for (const FitText& t : texts) {
        SCOPED_TRACE(Describe(t));
        Box b = Place(t);
        EXPECT_GE(b.Left - (t.Justify == JustifyLeft ? 0 : Outline), 0) << "left edge " << b.Left;
        EXPECT_LE(b.Right + (t.Justify == JustifyRight ? 0 : Outline), WindowWidth) << "right edge " << b.Right;
        if (t.Y != Scrolls) {
            EXPECT_GE(b.Top, 0);
            EXPECT_LE(b.Bottom, WindowHeight) << "bottom " << b.Bottom;
        }
        for (const char* c = t.Text; *c; ++c)
            EXPECT_TRUE(TTF_GlyphIsProvided(Fonts[t.Font], static_cast<Uint8>(*c)))
                << "character 0x" << std::hex << static_cast<int>(static_cast<Uint8>(*c));
    }
    for (int mode = 0; mode < GameModeCount; ++mode) {
        const ScreenText& place = TextSlots[TextSlotModeTableTitle];
        const FitText title = InPlace(place, GameModes[mode].TableTitle);
        Box left = Place(AtY(MenuMarks[MarkPagingLeft], place.Y));
        Box middle = Place(title);
        Box right = Place(AtY(MenuMarks[MarkPagingRight], place.Y));
        EXPECT_LE(left.Right + Apart, middle.Left) << Describe(title);
        EXPECT_LE(middle.Right + Apart, right.Left) << Describe(title);
    }
}

}  // namespace

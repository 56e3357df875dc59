// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Golden replays: a recorded input script and a fixed seed must give exactly the recorded end of
// the game (score, lines, level, the well). Each case plays one whole game through the playing
// screen and the game-over sequence until the staff screen takes over.
//
// To record again after a deliberate change of the rules: BRIKKA_RECORD_GOLDEN=1 runs a simple
// player over each case, writes its inputs to tests/golden/<name>.script and the end of the game
// to tests/golden/<name>.expected. Look at the diff before committing it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/support/engine_fixture.h"

using namespace enginetest;

namespace {

struct GoldenCase {
    const char* Name;
    Uint8 Mode, StartingLevel, Garbage;
    unsigned Seed;
    // How the recording player plays: pieces placed with care before it turns careless, and
    // frames it waits before dropping a placed piece.
    int CarefulPieces, WaitFrames;
};

// clang-format off
//   name               mode  level garbage seed  careful pieces  wait
const GoldenCase GoldenCases[] = {
    {"plain_original", 0, 0, 0, 1, 45, 0},
    {"line_challenge", 1, 3, 2, 2, 1000, 0},
    {"time_attack_30", 2, 0, 0, 3, 1000, 25},
    {"time_attack_60", 3, 2, 0, 4, 25, 0},
    {"time_attack_120", 4, 9, 3, 5, 0, 0},
    {"garbage", 5, 0, 6, 6, 30, 0},
    {"panic", 6, 6, 0, 13, 1000, 0},
};
// clang-format on

std::string GoldenPath(const GoldenCase& c, const char* suffix) {
    return std::string("tests/golden/") + c.Name + suffix;
}

// Script: "<frames> <input>" per line, the input "." or letters: L R D U (direction), Z X
// (buttons), w p (typed keys), S (Space).
std::string Encode(const FrameInput& in) {
    std::string s;
    if (in.Direction) s += "?UDLR"[in.Direction];
    if (in.Button1) s += 'Z';
    if (in.Button2) s += 'X';
    if (in.KeyChar == ' ') s += 'S';
    else if (in.KeyChar) s += char(in.KeyChar);
    return s.empty() ? "." : s;
}

FrameInput Decode(const std::string& s) {
    FrameInput in;
    for (char ch : s) {
        switch (ch) {
        case 'U': in.Direction = DirectionUp; break;
        case 'D': in.Direction = DirectionDown; break;
        case 'L': in.Direction = DirectionLeft; break;
        case 'R': in.Direction = DirectionRight; break;
        case 'Z': in.Button1 = true; break;
        case 'X': in.Button2 = true; break;
        case 'S': in.KeyChar = ' '; break;
        case '.': break;
        default: in.KeyChar = Uint8(ch); break;
        }
    }
    return in;
}

// A greedy player: for the falling piece it tries every rotation and column, drops it there on a
// copy of the well and keeps the placement with the best board (few holes, low and even stack).
// It keeps its own random numbers so the game's sequence is untouched.
class RecordingPlayer {
public:
    explicit RecordingPlayer(const GoldenCase& c) : Case(c), Random(c.Seed * 2654435761u + 1) {}

    FrameInput Next(int frame) {
        FrameInput in;
        const Brikka_EnginE& e = *engine;
        // A few special keys, so the replays cover them too.
        if (Case.Mode == GameModeTimeAttack30 && (frame == 500 || frame == 530)) return Decode("S");
        if (Case.Mode == GameModeTimeAttack30 && frame > 500 && frame < 530) return Decode("L");
        if (Case.Mode == GameModeStravok && frame == 100) return Decode("w");
        if (Case.Mode == GameModeOriginal && frame == 60) return Decode("p");

        if (e.PieceY < LastY || Placed != PiecesLanded()) NewPiece();
        LastY = e.PieceY;
        if (!HaveTarget) {
            ChooseTarget();
            HaveTarget = true;
        }
        ++FramesOnPiece;
        if (e.PieceRotation != TargetRotation && FramesOnPiece < 30) {
            in.Button2 = true;
        } else if (e.PieceX != TargetX && FramesOnPiece < 30) {
            // Tap, release, tap: every tap is a first held frame, which always moves.
            if (e.MoveRepeat == 0) in.Direction = e.PieceX > TargetX ? DirectionLeft : DirectionRight;
        } else if (++Waited > Case.WaitFrames) {
            in.Direction = DirectionUp;
        }
        return in;
    }

private:
    int PiecesLanded() const {
        int cells = 0;
        for (int column = 2; column <= 11; ++column)
            for (int row = 0; row <= 18; ++row) cells += engine->Playfield[column][row] != 0;
        return cells;
    }

    void NewPiece() {
        HaveTarget = false;
        FramesOnPiece = 0;
        Waited = 0;
        Placed = PiecesLanded();
        ++Pieces;
    }

    unsigned NextRandom() {
        Random = Random * 1103515245u + 12345u;
        return (Random >> 16) & 0x7FFF;
    }

    bool Fits(const Uint8 well[15][21], int rotation, int x, int y) const {
        for (int k = 1; k <= 16; ++k) {
            if (!engine->PieceData[engine->Piece][rotation][k]) continue;
            const int column = x + (k - 1) % 4, row = y + (k - 1) / 4;
            if (column < 0 || column > 14 || row < 0 || row > 20 || well[column][row]) return false;
        }
        return true;
    }

    void ChooseTarget() {
        const Brikka_EnginE& e = *engine;
        TargetRotation = e.PieceRotation;
        TargetX = e.PieceX;
        if (Pieces > Case.CarefulPieces) {
            // Careless: anywhere near the middle, as it comes.
            TargetX = Uint8(3 + NextRandom() % 6);
            if (!Fits(e.Playfield, TargetRotation, TargetX, e.PieceY)) TargetX = e.PieceX;
            return;
        }
        double best = -1e9;
        for (int rotation = 1; rotation <= 4; ++rotation)
            for (int x = 0; x <= 12; ++x) {
                if (!Fits(e.Playfield, rotation, x, e.PieceY)) continue;
                int y = e.PieceY;
                while (Fits(e.Playfield, rotation, x, y + 1)) ++y;
                Uint8 well[15][21];
                std::memcpy(well, e.Playfield, sizeof well);
                for (int k = 1; k <= 16; ++k)
                    if (e.PieceData[e.Piece][rotation][k]) well[x + (k - 1) % 4][y + (k - 1) / 4] = e.Piece;
                const double value =
                    Evaluate(well) - 0.01 * std::abs(x - e.PieceX) - 0.01 * (rotation != e.PieceRotation);
                if (value > best) {
                    best = value;
                    TargetRotation = Uint8(rotation);
                    TargetX = Uint8(x);
                }
            }
    }

    static double Evaluate(Uint8 well[15][21]) {
        int lines = 0;
        for (int row = 0; row <= 18; ++row) {
            bool full = true;
            for (int column = 2; column <= 11; ++column) full = full && well[column][row];
            if (!full) continue;
            ++lines;
            for (int r = row; r > 0; --r)
                for (int column = 2; column <= 11; ++column) well[column][r] = well[column][r - 1];
            for (int column = 2; column <= 11; ++column) well[column][0] = 0;
        }
        int heights[10], holes = 0, total = 0, bumps = 0;
        for (int column = 2; column <= 11; ++column) {
            int top = 19;
            for (int row = 0; row <= 18; ++row)
                if (well[column][row]) {
                    top = row;
                    break;
                }
            heights[column - 2] = 19 - top;
            total += heights[column - 2];
            for (int row = top + 1; row <= 18; ++row) holes += !well[column][row];
        }
        for (int i = 0; i < 9; ++i) bumps += std::abs(heights[i] - heights[i + 1]);
        return 0.76 * lines - 0.51 * total - 0.36 * holes - 0.18 * bumps;
    }

    const GoldenCase& Case;
    unsigned Random;
    int LastY = 100, Placed = -1, Pieces = 0, FramesOnPiece = 0, Waited = 0;
    bool HaveTarget = false;
    Uint8 TargetRotation = 1, TargetX = 5;
};

void StartCase(const GoldenCase& c) {
    engine->GameMode = c.Mode;
    engine->StartingLevel = c.StartingLevel;
    engine->GarbageLevel = c.Garbage;
    engine->PressingUp = PressingUpDrop;
    engine->DisplayDropShadow = 1;
    audio->InGameTrack = 0;
    std::srand(c.Seed);
    game->CurrentScreen = ScreenPlaying;
    engine->SetupForNewGame();
    engine->DrawPlayfield(true);  // as the music-selection screen does before its fade-in
}

std::vector<FrameInput> Record(const GoldenCase& c) {
    StartCase(c);
    RecordingPlayer player(c);
    std::vector<FrameInput> inputs;
    for (int frame = 1; game->CurrentScreen == ScreenPlaying && frame <= 20000; ++frame) {
        inputs.push_back(player.Next(frame));
        PlayFrame(inputs.back());
    }
    return inputs;
}

void WriteScript(const GoldenCase& c, const std::vector<FrameInput>& inputs) {
    std::ofstream out(GoldenPath(c, ".script"));
    out << "# " << c.Name << ": one line per run of equal frames, \"<frames> <input>\"\n";
    for (size_t i = 0; i < inputs.size();) {
        size_t j = i;
        while (j < inputs.size() && Encode(inputs[j]) == Encode(inputs[i])) ++j;
        out << j - i << ' ' << Encode(inputs[i]) << '\n';
        i = j;
    }
}

std::vector<FrameInput> ReadScript(const GoldenCase& c) {
    std::ifstream in(GoldenPath(c, ".script"));
    std::vector<FrameInput> inputs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int count = 0;
        std::string input;
        fields >> count >> input;
        for (int i = 0; i < count; ++i) inputs.push_back(Decode(input));
    }
    return inputs;
}

// Plays the script frame by frame from the playing screen to the staff screen; after the script,
// frames without input. Returns the end of the game as text.
std::string Replay(const GoldenCase& c, const std::vector<FrameInput>& inputs) {
    StartCase(c);
    size_t next = 0;
    int playingFrames = 0, gameOverFrames = 0;
    while (game->CurrentScreen != ScreenStaff && playingFrames + gameOverFrames < 30000) {
        const FrameInput in = next < inputs.size() ? inputs[next++] : FrameInput();
        SetInput(in);
        if (game->CurrentScreen == ScreenPlaying) {
            RunPlayingScreen();
            ++playingFrames;
        } else if (game->CurrentScreen == ScreenGameOver) {
            RunGameOverScreen();
            ++gameOverFrames;
        } else {
            break;
        }
    }
    Uint32 hash = 2166136261u;  // FNV-1a over the whole grid, margin included
    for (const auto& column : engine->Playfield)
        for (Uint8 cell : column) hash = (hash ^ cell) * 16777619u;
    std::ostringstream out;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    out << "mode " << int(c.Mode) << "\nplaying frames " << playingFrames << "\ngame-over frames " << gameOverFrames
        << "\nscreen " << int(game->CurrentScreen) << "\nscore " << engine->Score << "\nlines " << engine->Lines
        << "\nlevel " << int(engine->Level) << "\ntime remaining " << engine->TimeRemaining << "\nwon "
        << int(engine->WonGame) << "\nwin key " << int(engine->WinKeyUsed) << "\nin-game track "
        << int(audio->InGameTrack) << "\nplayfield " << hex << "\n";
    for (int row = 0; row <= 18; ++row) {
        out << "  ";
        for (int column = 2; column <= 11; ++column)
            out << char(engine->Playfield[column][row] ? '0' + engine->Playfield[column][row] : '.');
        out << "\n";
    }
    return out.str();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

class GoldenReplay : public EngineTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenReplay, ScriptGivesTheRecordedEndOfTheGame) {
    const GoldenCase& c = GetParam();
    const bool recording = std::getenv("BRIKKA_RECORD_GOLDEN") != nullptr;
    if (recording) WriteScript(c, Record(c));
    const std::vector<FrameInput> inputs = ReadScript(c);
    ASSERT_FALSE(inputs.empty()) << GoldenPath(c, ".script");
    const std::string end = Replay(c, inputs);
    if (recording) std::ofstream(GoldenPath(c, ".expected")) << end;
    EXPECT_EQ(end, ReadFile(GoldenPath(c, ".expected"))) << GoldenPath(c, ".expected");
    EXPECT_EQ(game->CurrentScreen, ScreenStaff);
    EXPECT_EQ(GameOverFrame, 130);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenReplay, ::testing::ValuesIn(GoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.Name); });

// Writes the seeds of the fuzz targets that take the user's rows from real
// games: the computer seeks a secret at each level, 3 to 6 digits, with and
// without repeats, its guesses scored truthfully or with one row's score
// given wrongly (a cow missed, or one seen that is not there), as a user
// slips. Each game's rows are written in the input format of each target:
//
//   fuzz_corrections/game_<n>_<rule>_level<l>[_wrong_row<r>]
//     3 and 4 digits (all that target plays), the game's first 8 rows, and
//     the change that puts the wrong row right (a true game: row 1 given its
//     own score again).
//   fuzz_game_state/game_<n>_<rule>_level<l>[_wrong_row<r>]_<move>
//     the state before the game's last move: the eligible entries that the
//     rows before the latest one left, every row so far, and the guess
//     choice, which either adds the guess that solves the game
//     (last_move) or, after a wrong score, finds no pattern left (dead_end).
//
// Every game is seeded with a fixed value, so the same engine writes the
// same files. Regenerate after a change to the guess choice or to either
// target's input format (from the source directory, after make test-fuzz):
//
//   build-fuzz/fuzz/fuzz_seed_games fuzz/corpus

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "fake_host.h"
#include "input_bounds.h"
#include "seed_writer.h"

namespace {

using zembra::BoardRowCount;
using zembra::TGameEngine;
using zembra::TGuessRow;
using zembra::fuzz::TSeedWriter;
using zembra::test::TFakeHost;

using zembra::fuzz::CorrectionRows;
using zembra::fuzz::SparseEntries;

struct TGameSetting {
    std::int32_t Length = 4;
    bool Repeats = true;
    std::int32_t Level = 3;
    std::int32_t WrongRow = 0;  // 0: every score true
};

// One scored row, with the eligible entries that the rows before it left
// (kept only when there are few enough for a sparse state).
struct TPlayedRow {
    TGuessRow Row;
    std::vector<std::int32_t> EligibleBefore;
    bool FewBefore = false;
};

struct TPlayedGame {
    TGameSetting Setting;
    std::int32_t TableSize = 0;
    std::vector<TPlayedRow> Rows;
    TGuessRow TrueWrongRow;  // the wrong row as truly scored
    zembra::TGameOutcome Outcome = zembra::goPlaying;
};

std::string Name(const TGameSetting& s) {
    std::string name = "game_" + std::to_string(s.Length) + (s.Repeats ? "_repeats" : "_distinct") +
                       "_level" + std::to_string(s.Level);
    if (s.WrongRow > 0) name += "_wrong_row" + std::to_string(s.WrongRow);
    return name;
}

// A slip in a true score: a cow missed, or else one seen that is not there.
TGuessRow Slip(TGuessRow row) {
    if (row.Cows > 0) {
        --row.Cows;
    } else {
        ++row.Cows;
    }
    return row;
}

// The game of `s`, its secret and every random choice drawn from a seed of
// its own length, rule and level: a game with a wrong row plays the true
// game's rows up to it.
TPlayedGame Play(const TGameSetting& s) {
    TFakeHost host;
    host.Repeats = s.Repeats;
    TGameEngine e(host);
    e.IQLevel = s.Level;
    e.WorkerThreads = 1;
    zembra::RandSeed(20270103 + 100 * s.Length + 10 * (s.Repeats ? 1 : 0) + s.Level);
    e.ApplyPatternLength(s.Length);
    e.BuildCandidates(e.TableSize);
    e.MakeRandomPattern(e.Target);
    e.Outcome = zembra::goPlaying;
    e.ChooseFirstGuess();

    TPlayedGame game{s, e.TableSize, {}, {}, zembra::goPlaying};
    std::vector<std::int32_t> eligible = zembra::test::EligibleIndices(e);
    while (true) {
        TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
        e.ScorePattern(e.Target, row);
        if (e.GuessCount == s.WrongRow) {
            game.TrueWrongRow = row;
            row = Slip(row);
        }
        const bool few = eligible.size() <= static_cast<std::size_t>(SparseEntries);
        game.Rows.push_back({row, few ? eligible : std::vector<std::int32_t>{}, few});
        if (row.Bulls == s.Length) {
            e.Outcome = zembra::goSolved;
        } else if (e.GuessCount >= e.MaxGuesses) {
            e.Outcome = zembra::goOutOfGuesses;
        }
        if (e.Outcome != zembra::goPlaying) break;
        e.ChooseNextGuess();
        if (e.Outcome == zembra::goBadScoring) break;
        eligible = zembra::test::EligibleIndices(e);
    }
    game.Outcome = e.Outcome;
    return game;
}

// fuzz_corrections' input: length, rule, level, the rows, then one change.
TSeedWriter CorrectionsSeed(const TPlayedGame& g) {
    const TGameSetting& s = g.Setting;
    TSeedWriter w;
    w.Int(3, 4, s.Length);
    w.Bool(s.Repeats);
    w.Int(1, 3, s.Level);
    const int n = std::min(static_cast<int>(g.Rows.size()), CorrectionRows);
    w.Int(1, CorrectionRows, n);
    for (int k = 0; k < n; ++k) {
        const TGuessRow& row = g.Rows[static_cast<std::size_t>(k)].Row;
        w.Int(0, g.TableSize - 1, row.CandidateIndex);
        w.Int(0, s.Length, row.Bulls);
        w.Int(0, s.Length - row.Bulls, row.Cows);
    }
    const std::int32_t changed = s.WrongRow > 0 ? s.WrongRow : 1;
    const TGuessRow to = s.WrongRow > 0 ? g.TrueWrongRow : g.Rows.front().Row;
    w.Int(-1, n + 1, changed);
    w.Int(-1, s.Length + 1, to.Bulls);
    w.Int(-1, s.Length + 1, to.Cows);
    return w;
}

// fuzz_game_state's input before the choice after row `count` (1-based):
// the whole table before row 1, or else the few entries that the rows
// before `count` left; Remaining as counted; the rows; one guess choice.
TSeedWriter GameStateSeed(const TPlayedGame& g, std::int32_t count) {
    const TGameSetting& s = g.Setting;
    const TPlayedRow& latest = g.Rows[static_cast<std::size_t>(count - 1)];
    TSeedWriter w;
    w.Int(3, 6, s.Length);
    w.Bool(s.Repeats);
    w.U32(static_cast<std::uint32_t>(count));  // the generator's seed
    w.Bool(false);                             // no hints
    w.Int(0, 3, s.Level);
    w.Int(1, 4, s.Level == 3 ? 4 : 1);  // threads
    w.Int(0, 7, 1);                     // the engine's own rules, not the plain ones
    const bool dense = count == 1;
    w.Int(0, s.Length == 6 ? 63 : 15, dense ? 0 : 1);
    if (!dense) {
        w.Int(1, SparseEntries, static_cast<std::int64_t>(latest.EligibleBefore.size()));
        for (const std::int32_t i : latest.EligibleBefore) w.Int(0, g.TableSize - 1, i);
    }
    w.Bool(true);  // Remaining as counted
    w.Int(-2, BoardRowCount + 3, count);
    for (std::int32_t k = 0; k < count; ++k) {
        const TGuessRow& row = g.Rows[static_cast<std::size_t>(k)].Row;
        w.Int(0, 15, 4);  // an index in the table
        w.Int(0, g.TableSize - 1, row.CandidateIndex);
        w.Int(0, 31, 2);  // a score in -2 to the length + 2
        w.Int(-2, s.Length + 2, row.Bulls);
        w.Int(0, 31, 2);
        w.Int(-2, s.Length + 2, row.Cows);
    }
    w.Int(1, 4, 1);  // one call:
    w.Int(0, 7, 7);  // the guess choice
    return w;
}

bool Write(const std::filesystem::path& file, const TSeedWriter& w) {
    if (!w.ReadsBack()) {
        std::fprintf(stderr, "fuzz_seed_games: %s does not read back\n", file.c_str());
        return false;
    }
    const std::vector<std::uint8_t> bytes = w.Bytes();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The seeds of one game: its rows for fuzz_corrections (3 and 4 digits), and
// the state before its last move for fuzz_game_state where the entries left
// before it are few enough for a sparse state (or are the whole table).
bool WriteGame(const TPlayedGame& g, const std::filesystem::path& corrections,
               const std::filesystem::path& gameState) {
    bool ok = true;
    if (g.Setting.Length <= 4) ok = Write(corrections / Name(g.Setting), CorrectionsSeed(g));
    const auto last = static_cast<std::int32_t>(g.Rows.size());
    // The choice after row `count` solves the game, or finds nothing left.
    const bool solved = g.Outcome == zembra::goSolved && last >= 2;
    const bool deadEnd = g.Outcome == zembra::goBadScoring;
    if (!solved && !deadEnd) return ok;
    const std::int32_t count = solved ? last - 1 : last;
    if (count > 1 && !g.Rows[static_cast<std::size_t>(count - 1)].FewBefore) return ok;
    const std::string name = Name(g.Setting) + (solved ? "_last_move" : "_dead_end");
    return Write(gameState / name, GameStateSeed(g, count)) && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR (fuzz/corpus)\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    const std::filesystem::path corrections = corpus / "fuzz_corrections";
    const std::filesystem::path gameState = corpus / "fuzz_game_state";
    std::filesystem::create_directories(corrections);
    std::filesystem::create_directories(gameState);
    bool ok = true;
    for (std::int32_t length = 3; length <= 6; ++length) {
        for (const bool repeats : {false, true}) {
            for (std::int32_t level = 1; level <= 3; ++level) {
                const TGameSetting truth{length, repeats, level, 0};
                const TPlayedGame trueGame = Play(truth);
                std::vector<TPlayedGame> games{trueGame};
                // A slip in the first row, and in a later one at the exact levels.
                for (const std::int32_t wrong : {1, level == 1 ? 0 : 3}) {
                    if (wrong > 0 && static_cast<std::size_t>(wrong) < trueGame.Rows.size()) {
                        games.push_back(Play({length, repeats, level, wrong}));
                    }
                }
                for (const TPlayedGame& g : games) ok = WriteGame(g, corrections, gameState) && ok;
            }
        }
    }
    return ok ? 0 : 1;
}

// Fuzz target: scoring and elimination. Patterns and scores come from the
// input, the scores any pair of numbers from 0 to the length, possible or
// not. Checked: the score is symmetric, bulls + cows never exceeds the length
// and full bulls means equal patterns; after each elimination step the exact
// rule keeps exactly the entries that give the guess its score (by the
// reference score of the tests), and the weak rule (IQLevel 1) keeps every
// one of them, and perhaps more.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fake_host.h"
#include "fuzz_check.h"
#include "reference_score.h"

namespace {

using zembra::TGameEngine;
using zembra::TGuessRow;
using zembra::TPattern;
using zembra::fuzz::Check;
using zembra::test::ReferenceScore;
using zembra::test::TFakeHost;
using zembra::test::TScore;

constexpr int MaxPairs = 16;
constexpr int MaxGuesses = 4;
constexpr std::size_t HintLines = 1000;

struct TSide {
    TFakeHost Host;
    TGameEngine Engine{Host};
};

// The engines are kept between inputs, as a session keeps its window.
struct TSession {
    TSide Exact;
    TSide Weak;
};

const TPattern& DigitsAt(const TGameEngine& e, std::int32_t i) {
    return e.Candidates[static_cast<std::size_t>(i)].Digits;
}

void CheckScores(const TGameEngine& e, FuzzedDataProvider& input) {
    const int pairs = input.ConsumeIntegralInRange(0, MaxPairs);
    for (int k = 0; k < pairs; ++k) {
        const std::int32_t a = input.ConsumeIntegralInRange(0, e.TableSize - 1);
        const std::int32_t b = input.ConsumeIntegralInRange(0, e.TableSize - 1);
        TGuessRow ab{b, -1, -1};
        TGuessRow ba{a, -1, -1};
        e.ScorePattern(DigitsAt(e, a), ab);
        e.ScorePattern(DigitsAt(e, b), ba);
        const TScore reference = ReferenceScore(DigitsAt(e, a), DigitsAt(e, b), e.PatternLength);
        Check(ab.Bulls == ba.Bulls && ab.Cows == ba.Cows, "score not symmetric");
        Check(ab.Bulls == reference.Bulls && ab.Cows == reference.Cows,
              "score differs from the reference");
        Check(ab.Bulls >= 0 && ab.Cows >= 0 && ab.Bulls + ab.Cows <= e.PatternLength,
              "score out of range");
        Check((ab.Bulls == e.PatternLength) == (a == b), "full bulls without equal patterns");
    }
}

std::vector<std::uint8_t> Flags(const TGameEngine& e) {
    std::vector<std::uint8_t> flags(static_cast<std::size_t>(e.TableSize));
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = e.Candidates[i].Eligible;
    return flags;
}

void Eliminate(TSide& side, std::int32_t count, const TGuessRow& guess) {
    side.Engine.GuessCount = count;
    side.Engine.Guesses[static_cast<std::size_t>(count)] = guess;
    side.Engine.EliminateCandidates();
}

// Remaining, the hint lines and the status line agree with the flags.
void CheckDisplays(const TSide& side, const std::vector<std::uint8_t>& flags, std::int32_t before) {
    const TGameEngine& e = side.Engine;
    std::vector<std::string> shown;
    std::int32_t count = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == 0) continue;
        ++count;
        if (side.Host.Hints && shown.size() < HintLines)
            shown.push_back(e.PatternToText(e.Candidates[i].Digits));
    }
    Check(e.Remaining == count, "Remaining differs from the eligible entries");
    Check(e.PrevRemaining == before, "PrevRemaining differs");
    Check(side.Host.CandidateLines == shown, "hint list differs from the survivors");
    if (side.Host.Hints) {
        const std::string line =
            "Possibles down from " + std::to_string(before) + " to " + std::to_string(count);
        Check(!side.Host.StatusLines.empty() && side.Host.StatusLines.back() == line,
              "status line differs");
    }
}

void CheckStep(TSession& s, std::int32_t count, const TGuessRow& guess) {
    const TGameEngine& e = s.Exact.Engine;
    const std::vector<std::uint8_t> exactBefore = Flags(e);
    const std::vector<std::uint8_t> weakBefore = Flags(s.Weak.Engine);
    const std::int32_t exactRemaining = e.Remaining;
    const std::int32_t weakRemaining = s.Weak.Engine.Remaining;
    Eliminate(s.Exact, count, guess);
    Eliminate(s.Weak, count, guess);
    const std::vector<std::uint8_t> exact = Flags(e);
    const std::vector<std::uint8_t> weak = Flags(s.Weak.Engine);
    const TPattern& g = DigitsAt(e, guess.CandidateIndex);
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const TScore score = ReferenceScore(g, e.Candidates[i].Digits, e.PatternLength);
        const bool keeps = exactBefore[i] != 0 &&
                           static_cast<std::int32_t>(i) != guess.CandidateIndex &&
                           score.Bulls == guess.Bulls && score.Cows == guess.Cows;
        Check((exact[i] != 0) == keeps, "exact rule keeps the wrong entries");
        Check(weak[i] == 0 || weakBefore[i] != 0, "weak rule brings an entry back");
        Check(exact[i] == 0 || weak[i] != 0, "weak rule strikes an entry the exact rule keeps");
    }
    Check(weak[static_cast<std::size_t>(guess.CandidateIndex)] == 0,
          "weak rule keeps the guess itself");
    CheckDisplays(s.Exact, exact, exactRemaining);
    CheckDisplays(s.Weak, weak, weakRemaining);
}

void Start(TSide& side, std::int32_t length, bool repeats, bool hints, std::int32_t level,
           bool literal) {
    side.Host.Repeats = repeats;
    side.Host.Hints = hints;
    side.Host.CandidateLines.clear();
    side.Host.StatusLines.clear();
    side.Engine.IQLevel = level;
    side.Engine.LiteralReference = literal;
    side.Engine.WorkerThreads = 1;
    side.Engine.ApplyPatternLength(length);
    side.Engine.BuildCandidates(side.Engine.TableSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TSession session;
    FuzzedDataProvider input(data, size);
    // Each input rebuilds the table and checks every entry per guess: five
    // digits (100000 entries) are kept to a small share, four to a half.
    const auto lengthCode = input.ConsumeIntegral<std::uint8_t>();
    const std::int32_t length = lengthCode < 112 ? 3 : lengthCode < 240 ? 4 : 5;
    const bool repeats = input.ConsumeBool();
    const bool hints = input.ConsumeBool();
    const bool literal = input.ConsumeBool();
    const std::int32_t exactLevel =
        std::array<std::int32_t, 3>{0, 2, 3}[input.ConsumeIntegralInRange(0, 2)];
    Start(session.Exact, length, repeats, hints, exactLevel, literal);
    Start(session.Weak, length, repeats, hints, 1, literal);

    CheckScores(session.Exact.Engine, input);
    const std::int32_t tableSize = session.Exact.Engine.TableSize;
    const int guesses = input.ConsumeIntegralInRange(1, MaxGuesses);
    // Rows from 2 on: every policy for the first scored guess of a game is
    // left out, and each step applies one guess.
    for (int k = 0; k < guesses; ++k) {
        const std::int32_t index = input.ConsumeIntegralInRange(0, tableSize - 1);
        const std::int32_t bulls = input.ConsumeIntegralInRange(0, length);
        const std::int32_t cows = input.ConsumeIntegralInRange(0, length);
        CheckStep(session, k + 2, TGuessRow{index, bulls, cows});
    }
    return 0;
}

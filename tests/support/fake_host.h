#pragma once
// A window stand-in for the engine tests: settable switches, and a record of
// everything the engine shows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine_host.h"
#include "game/game_engine.h"

namespace zembra::test {

class TFakeHost : public TEngineHost {
public:
    bool Repeats = true;
    bool Hints = false;
    // False: every call is counted, nothing kept, so that the host itself
    // allocates nothing (for the memory shortage tests).
    bool Keeping = true;
    int CandidateLineCalls = 0;
    int StatusLineCalls = 0;

    std::vector<std::string> CandidateLines;  // Memo2 as it stands
    std::vector<std::string> StatusLines;     // Memo3
    // The number of candidate lines listed when each status line came.
    std::vector<std::size_t> CandidateLinesAtStatus;
    std::vector<std::string> Messages;
    std::vector<bool> CursorCalls;
    int CandidateListClears = 0;
    int CandidateListEnds = 0;
    // Whether the list as it stands was ended after its last line: a host
    // that holds the lines until the end shows every one of them.
    bool CandidateListEnded = false;

    bool RepeatsAllowed() const override { return Repeats; }
    bool HintsOn() const override { return Hints; }
    void ClearCandidateList() override {
        CandidateLines.clear();
        ++CandidateListClears;
        CandidateListEnded = false;
    }
    void AddCandidateLine(const std::string& line) override {
        ++CandidateLineCalls;
        if (Keeping) CandidateLines.push_back(line);
        CandidateListEnded = false;
    }
    void EndCandidateList() override {
        ++CandidateListEnds;
        CandidateListEnded = true;
    }
    void AddStatusLine(const std::string& line) override {
        ++StatusLineCalls;
        if (!Keeping) return;
        StatusLines.push_back(line);
        CandidateLinesAtStatus.push_back(CandidateLines.size());
    }
    void SetBusyCursor(bool busy) override {
        if (Keeping) CursorCalls.push_back(busy);
    }
    void ShowMessage(const std::string& text) override {
        if (Keeping) Messages.push_back(text);
    }
};

// An engine at the given length with a freshly built table.
struct TEngineSetup {
    explicit TEngineSetup(std::int32_t length, bool repeats = true, std::int32_t level = 0)
        : Engine(Host) {
        Host.Repeats = repeats;
        Engine.IQLevel = level;
        Engine.ApplyPatternLength(length);
        Engine.BuildCandidates(Engine.TableSize);
    }
    TFakeHost Host;
    TGameEngine Engine;
};

inline TPattern ToPattern(const TGameEngine& engine, std::string_view text) {
    TPattern pattern{};
    engine.TextToPattern(text, pattern);
    return pattern;
}

inline bool SameDigits(const TGameEngine& engine, const TPattern& a, const TPattern& b) {
    return std::equal(a.begin(), a.begin() + engine.PatternLength, b.begin());
}

// The table index of a pattern text, or -1.
inline std::int32_t IndexOf(const TGameEngine& engine, std::string_view text) {
    const TPattern pattern = ToPattern(engine, text);
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        if (SameDigits(engine, engine.Candidates[static_cast<std::size_t>(i)].Digits, pattern))
            return i;
    }
    return -1;
}

inline std::string TextAt(const TGameEngine& engine, std::int32_t i) {
    return engine.PatternToText(engine.Candidates[static_cast<std::size_t>(i)].Digits);
}

// Leaves exactly the given entries eligible.
inline void KeepOnly(TGameEngine& engine, const std::vector<std::int32_t>& kept) {
    for (TCandidate& entry : engine.Candidates) entry.Eligible = 0;
    for (const std::int32_t i : kept) engine.Candidates[static_cast<std::size_t>(i)].Eligible = 1;
    engine.Remaining = static_cast<std::int32_t>(kept.size());
}

inline void KeepOnly(TGameEngine& engine, const std::vector<std::string>& texts) {
    std::vector<std::int32_t> kept;
    for (const std::string& text : texts) kept.push_back(IndexOf(engine, text));
    KeepOnly(engine, kept);
}

// Makes `text` scored bulls/cows the latest of `count` guesses.
inline void SetLatestGuess(TGameEngine& engine, std::int32_t count, std::string_view text,
                           std::int32_t bulls, std::int32_t cows) {
    engine.GuessCount = count;
    engine.Guesses[static_cast<std::size_t>(count)] = TGuessRow{IndexOf(engine, text), bulls, cows};
}

// Makes entry `guess`, scored against `secret`, the latest of `count`
// guesses and applies it, as a game with a truthful scorer does.
inline void ApplyTrueScore(TGameEngine& engine, std::int32_t count, std::int32_t guess,
                           const TPattern& secret) {
    TGuessRow row{guess, -1, -1};
    engine.ScorePattern(secret, row);
    engine.GuessCount = count;
    engine.Guesses[static_cast<std::size_t>(count)] = row;
    engine.EliminateCandidates();
}

// The indices of the eligible entries, in table order: the list the
// strongest level's choice is given.
inline std::vector<std::int32_t> EligibleIndices(const TGameEngine& engine) {
    std::vector<std::int32_t> list;
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        if (engine.Candidates[static_cast<std::size_t>(i)].Eligible != 0) list.push_back(i);
    }
    return list;
}

// The texts of the eligible entries, in table order.
inline std::vector<std::string> Survivors(const TGameEngine& engine) {
    std::vector<std::string> texts;
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        if (engine.Candidates[static_cast<std::size_t>(i)].Eligible != 0)
            texts.push_back(TextAt(engine, i));
    }
    return texts;
}

}  // namespace zembra::test

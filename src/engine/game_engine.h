#pragma once
// The game engine: settings that follow the pattern length, the candidate
// table, elimination with progress hints, and the computer's guess choice.
// It knows nothing of widgets; what it needs of the window comes through
// TEngineHost.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cpu_affinity.h"
#include "engine_host.h"
#include "pattern.h"

namespace zembra {

// The feedback address named in the "No eligle patterns left" message.
inline constexpr std::string_view FeedbackEmail = "feedback@zembra.example";

class TGameEngine {
public:
    explicit TGameEngine(TEngineHost& host);

    // ---- Settings (follow the pattern length) ----
    std::int32_t PatternLength = 4;
    std::int32_t DigitCount = 10;
    std::int32_t CandidateCount = 10000;
    std::int32_t MaxGuesses = 12;

    // ---- Candidate table ----
    std::vector<TCandidate> Candidates;
    std::int32_t TableSize = 0;
    std::int32_t Remaining = 0;
    std::vector<std::int32_t> OpeningList;
    std::int32_t OpeningCount = 0;

    // ---- Guesses: rows 1 to 30 (index 0 unused) ----
    std::array<TGuessRow, BoardRowCount + 1> Guesses{};
    std::int32_t GuessCount = 0;

    // ---- Game state ----
    std::int32_t IQLevel = 0;  // 0 user seeks; 1, 2, 3 computer strengths
    TGameOutcome Outcome = goPlaying;
    TPattern Target{};  // all zeros until the first secret is set

    // ---- Work state of the elimination and the guess choice ----
    std::vector<std::int32_t> EligibleList;
    std::int32_t PrevRemaining = 0;

    // ---- Speed ----
    // Threads the strongest level's choice may use, the caller's own
    // included; at least one is always used. Lower it to leave cores free.
    // By default the processors the process may run on.
    std::int32_t WorkerThreads = UsableCores();
    // The plain rules, for measurements and cross-checks: the elimination
    // scores every entry with ScorePattern and the strongest level uses
    // MinimaxChoice. Both ways give the same candidates and the same guesses.
    bool LiteralReference = false;

    // The engine's part of a length change: PatternLength, DigitCount,
    // CandidateCount (10^n), the table's size and MaxGuesses. 3 <= n <= 6.
    void ApplyPatternLength(std::int32_t n);

    // ---- Patterns and scoring ----
    std::string PatternToText(const TPattern& pattern) const;
    // Text as UTF-16 code units (what the window's edit boxes hold). A text of
    // exactly PatternLength characters fills the first slots, any character
    // other than an ASCII digit giving a slot that IsValidPattern rejects;
    // any other length zeroes the first PatternLength slots.
    void TextToPattern(std::u16string_view text, TPattern& pattern) const;
    void TextToPattern(std::string_view text, TPattern& pattern) const;
    bool IsValidPattern(const TPattern& pattern) const;
    // Scores pattern against Candidates[row.CandidateIndex] into row.Bulls/Cows.
    void ScorePattern(const TPattern& pattern, TGuessRow& row) const;
    // A random pattern valid under the repeat rule of this moment.
    void MakeRandomPattern(TPattern& pattern) const;

    // ---- Candidate table ----
    void BuildCandidates(std::int32_t& size);

    // ---- Elimination ----
    bool IsConsistent(const TGuessRow& row, std::int32_t i) const;
    void EliminateCandidates();

    // ---- Guess choice ----
    void ChooseFirstGuess();
    void ChooseNextGuess();

    TEngineHost& Host() const { return host_; }

private:
    // Appends candidate c as the next guess, not yet scored (Bulls and Cows -1).
    // The game control ends every game by MaxGuesses, so a row is always free.
    void AddCandidate(std::int32_t c);
    // The lowest eligible index; the table holds at least one eligible entry.
    std::int32_t FirstEligible() const;
    // A random entry if it is still eligible, otherwise the first eligible one.
    std::int32_t RandomEligible() const;
    // Lists the eligible indices in EligibleList and picks by minimax.
    std::int32_t MinimaxEligible();
    void StrikeOut(std::int32_t i);
    template <typename Keeps>
    void SweepTable(bool hints, Keeps&& keeps);
    std::string NoEligibleMessage() const;

    TEngineHost& host_;
};

}  // namespace zembra

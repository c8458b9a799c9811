#pragma once
// The game engine: settings that follow the pattern length, the candidate
// table, elimination with progress hints, and the computer's guess choice.
// It knows nothing of widgets; what it needs of the window comes through
// TEngineHost.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_contract.h"
#include "core/guess_rule.h"
#include "core/pattern.h"
#include "core/row_tally.h"
#include "core/score_change.h"
#include "core/table_view.h"
#include "game/engine_context.h"
#include "game/engine_host.h"
#include "game/move_room.h"
#include "search/cpu_affinity.h"

namespace zembra {

// The feedback address named in the "No eligle patterns left" message.
inline constexpr std::string_view FeedbackEmail = "feedback@zembra.example";

class TGameEngine {
public:
    // An engine on the program's generator, enumerator and helper threads,
    // or on those of `context`, which outlive it.
    explicit TGameEngine(TEngineHost& host, TEngineContext context = {});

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
    // The rule that chose each computer guess, row by row: written by
    // ChooseFirstGuess, ChooseNextGuess and ChooseGuessFromRemaining as they
    // add the row's guess, and read by the guess's reason.
    std::array<TGuessRule, BoardRowCount + 1> GuessRules{};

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
    // tests every entry with IsConsistent (ScorePattern at the exact levels,
    // the weak rule's steps at level 1) and the strongest level uses
    // MinimaxChoice. Both ways give the same candidates and the same guesses.
    bool LiteralReference = false;

    // Every operation below states the terms it relies on. A call outside
    // them is refused with TEngineContractError (engine_contract.h) before
    // anything changes: the engine's fields, the table and the host's
    // displays stay exactly as they were. The game keeps every term, so it
    // never meets a refusal. Terms shared by several operations:
    //   length:  MinPatternLength <= PatternLength <= MaxPatternLength (3 to 6).
    //   table:   the length, and 0 <= TableSize <= Candidates.size(); the
    //            table is the first TableSize entries.
    //   index:   0 <= i < TableSize.
    //   score:   the row's CandidateIndex is an index, and 0 <= Bulls <=
    //            PatternLength, 0 <= Cows <= PatternLength. A pair no pattern
    //            can score (3 bulls and 3 cows at 4 digits) is a score: it
    //            leaves no candidate.

    // The engine's part of a length change: PatternLength, DigitCount,
    // CandidateCount (10^n), the table's size and MaxGuesses.
    // Terms: 3 <= n <= 6.
    void ApplyPatternLength(std::int32_t n);

    // ---- Patterns and scoring ----
    // Terms: length.
    std::string PatternToText(const TPattern& pattern) const;
    // Text as UTF-16 code units (what the window's edit boxes hold). A text of
    // exactly PatternLength characters fills the first slots, any character
    // other than an ASCII digit giving a slot that IsValidPattern rejects;
    // any other length zeroes the first PatternLength slots.
    // Terms: length.
    void TextToPattern(std::u16string_view text, TPattern& pattern) const;
    void TextToPattern(std::string_view text, TPattern& pattern) const;
    // Terms: length.
    bool IsValidPattern(const TPattern& pattern) const;
    // Scores pattern against Candidates[row.CandidateIndex] into row.Bulls/Cows.
    // Terms: table; row.CandidateIndex is an index.
    void ScorePattern(const TPattern& pattern, TGuessRow& row) const;
    // A random pattern valid under the repeat rule of this moment.
    // Terms: length.
    void MakeRandomPattern(TPattern& pattern) const;

    // ---- Candidate table ----
    // Terms: length; CandidateCount is 10^PatternLength (as ApplyPatternLength
    // leaves it) or, without repeats, the number of patterns with distinct
    // digits (as a build without repeats leaves it).
    void BuildCandidates(std::int32_t& size);

    // ---- Elimination ----
    // Terms: table; row is a score; i is an index.
    bool IsConsistent(const TGuessRow& row, std::int32_t i) const;
    // Applies the latest guess, Guesses[GuessCount].
    // Terms: table; 0 <= GuessCount <= BoardRowCount; from GuessCount 1 on,
    // the latest row is a score. Remaining is not trusted: it is recounted
    // from the Eligible flags of the table, and PrevRemaining is that count.
    void EliminateCandidates();

    // ---- Guess choice ----
    // Terms: table; 1 <= CandidateCount <= TableSize; at level 3,
    // 0 <= OpeningCount <= OpeningList.size() and every listed entry an index.
    void ChooseFirstGuess();
    // Terms: those of EliminateCandidates, and a free row for the guess:
    // 0 <= GuessCount < BoardRowCount. Remaining is recounted as there.
    void ChooseNextGuess();

    // Memory: ApplyPatternLength, BuildCandidates, EliminateCandidates and
    // ChooseNextGuess either complete or, when memory runs short, throw
    // std::bad_alloc with the engine's fields and table as they were before
    // the call. With the hints on, the hint lines and the status line reach
    // the host only once the step's fields are written, and the engine needs
    // no memory for them then: a host that runs short while it takes them
    // leaves the step (ChooseNextGuess: its elimination) complete.

    // The first TableSize entries (no more than the table holds) with the
    // pattern length, for the search and the reviews.
    TTableView Table() const;

    // ---- Correcting a score (score_correction.cpp) ----
    // The scored rows: 1 to GuessCount, less the latest while it awaits its
    // score (Bulls or Cows -1).
    std::int32_t ScoredRowCount() const;
    // Gives one or two scored rows a new score and rebuilds the eligible set
    // from a fresh pass over every scored row by the level's rule (the weak
    // rule at level 1, the exact rule otherwise): Eligible, Remaining,
    // PrevRemaining, EligibleList and the candidate list are left as an
    // elimination over those rows, one after the other, would leave them.
    // A game that had met no pattern left (goBadScoring) plays on
    // (goPlaying). The status log gets nothing: the caller says what changed.
    // Terms: table; every scored row is a score; 1 or 2 changes, on distinct
    // scored rows, each a score; and some pattern is left by the level's
    // rule. A correction that would leave none is refused.
    void CorrectScores(std::span<const TScoreChange> changes);
    // The patterns the level's rule would leave after CorrectScores(changes);
    // nothing changes. Terms: those of CorrectScores but the last. At the
    // exact levels a row given every digit in place counts 0 here: its own
    // guess is struck out (FitsAfterCorrection tells whether that guess was
    // the pattern).
    std::int32_t CountAfterCorrection(std::span<const TScoreChange> changes) const;
    // The patterns of the table that would give every scored row, with
    // `changes` made, exactly its score: the count of a correction in
    // ListScoreCorrections. No row's guess is struck out, so a row given
    // every digit in place counts 1 when its guess fits every other row and
    // 0 otherwise. Terms: those of CountAfterCorrection.
    std::int32_t FitsAfterCorrection(std::span<const TScoreChange> changes) const;

    // What each row's guess met (core/row_tally.h).
    using TRowTally = zembra::TRowTally;
    // One tally a row, rows[0] for row 1. Terms: table; 0 <= GuessCount <=
    // BoardRowCount; every scored row a score.
    std::vector<TRowTally> TallyRows() const;
    // Adds the next guess by the level's rule from the eligible set as it
    // stands, as ChooseNextGuess does after its elimination.
    // Terms: table; a free row (0 <= GuessCount < BoardRowCount); every row
    // scored and a score, and some entry eligible.
    void ChooseGuessFromRemaining();
    // Memory: CorrectScores and ChooseGuessFromRemaining either complete or
    // throw std::bad_alloc with the engine's fields and table as they were;
    // the hint lines of CorrectScores as those of an elimination.

    // ---- A guess of the user's own (own_guess.cpp) ----
    // The latest row, which awaits its score, takes entry `index` as its
    // guess in place of the one chosen for it: its CandidateIndex becomes
    // index, its Bulls and Cows -1. Nothing else changes: a row's elimination
    // happens only once it is scored, so the eligible set, Remaining and the
    // work state stay those the scored rows left, and the row's score then
    // eliminates by the level's rule as any guess's does. The caller knows
    // that the row awaits its score: the first row may still hold the score
    // of the game before. No host display changes.
    // Terms: table; 1 <= GuessCount <= BoardRowCount; index is an index.
    void ReplaceLatestGuess(std::int32_t index);

    TEngineHost& Host() const { return host_; }
    const TEngineContext& Context() const { return context_; }

    // ---- What the eligible entries are known to be ----
    // The scored rows whose exact rule alone has left the eligible entries
    // of the table as BuildCandidates wrote it (every pattern of the length,
    // or every one of distinct digits): each entry eligible exactly when it
    // scores every row's score against the row's guess and is no row's
    // guess. Nothing where that is not known: before the first build, after
    // a length change, after an elimination or a correction by the weak
    // rule of level 1, or when the count of eligible entries is not the one
    // those rows left.
    std::optional<std::span<const TGuessRow>> ExactRows() const;

private:
    // The choice of ChooseNextGuess once Remaining is known to be above 0.
    // `eligibleBefore`, where not empty, lists in table order every entry
    // that was eligible before the latest elimination (see MinimaxEligible).
    void AddChosenGuess(std::span<const std::int32_t> eligibleBefore = {});
    // The rows of the game with `changes` made, and the checks of their terms.
    std::vector<TGuessRow> CorrectedRows(const char* operation,
                                         std::span<const TScoreChange> changes) const;
    // One pass over the table by the level's rule over `rows` (rows[0] is
    // row 1, each row's own candidate struck out): visit(i, kept) for every
    // entry; returns the entries kept by every row but the last, and by all.
    // With `fitsExactly`, by the exact rule at any level, no row's candidate
    // struck out.
    template <typename Visit>
    std::array<std::int32_t, 2> SweepScoredRows(std::span<const TGuessRow> rows, bool fitsExactly,
                                                Visit&& visit) const;
    // Appends candidate c, chosen by `rule`, as the next guess, not yet
    // scored (Bulls and Cows -1). ChooseNextGuess has made sure that a row
    // is free.
    void AddCandidate(std::int32_t c, TGuessRule rule);
    // The lowest eligible index; the table holds at least one eligible entry.
    std::int32_t FirstEligible() const;
    // A random entry if it is still eligible, otherwise the first eligible one.
    std::int32_t RandomEligible() const;
    // Lists the eligible indices in EligibleList and picks by minimax. With
    // `eligibleBefore` (the entries eligible before the latest elimination,
    // of which the eligible ones are a part) only those are looked at, not
    // the whole table.
    std::int32_t MinimaxEligible(std::span<const std::int32_t> eligibleBefore);
    // ChooseNextGuess after its checks: the elimination and the choice.
    void ChooseAfterElimination(std::span<const std::int32_t> eligibleBefore);
    template <typename Keeps>
    std::int32_t SweepTable(Keeps&& keeps);
    // SweepTable's result and effects for the latest guess by the level's
    // rule, on the vector unit.
    std::int32_t FastSweep(const TGuessRow& latest);
    // The first HintLineLimit eligible entries as hint lines, in table
    // order, then the list's end. Called once every field of the step is
    // written; the engine allocates nothing here.
    void ListCandidates();
    std::int32_t CountEligible() const;
    std::string NoEligibleMessage() const;
    // IsConsistent without its checks, for the elimination's sweep.
    bool Consistent(const TGuessRow& row, std::int32_t i) const;

    // The checks behind the terms above; each refuses `operation` with
    // TEngineContractError when its term does not hold.
    void RequireLength(const char* operation) const;
    void RequireTable(const char* operation) const;
    void RequireIndex(const char* operation, const char* what, std::int32_t i) const;
    void RequireScore(const char* operation, const TGuessRow& row) const;
    // The terms of EliminateCandidates, with GuessCount at most `lastCount`.
    void RequireLatestGuess(const char* operation, std::int32_t lastCount) const;

    // The record behind ExactRows: its rows, their count (-1 while nothing
    // is known), the table's size at its build and the eligible count the
    // rows left.
    void ForgetExactRows() { exactRowCount_ = -1; }
    std::array<TGuessRow, BoardRowCount> exactRows_{};
    std::int32_t exactRowCount_ = -1;
    std::int32_t exactTableSize_ = 0;
    std::int32_t exactRemaining_ = 0;

    // ChooseNextGuess's work room, and the work list's room, made and
    // written for `entries` when the length is set; without memory for it
    // the moves make their own room as they go.
    void PrepareMoveRoom(std::size_t entries) noexcept;
    TMoveRoom moveRoom_;

    TEngineHost& host_;
    TEngineContext context_;
};

}  // namespace zembra

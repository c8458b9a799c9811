// Correcting the score of a row already played: the new score, and the
// eligible set rebuilt from every scored row by the level's rule.

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>

#include "core/pattern_length.h"
#include "core/scoring.h"
#include "game/game_engine.h"

namespace zembra {

namespace {

// The level's rule of every row at once, on word codes: Keeps tells whether
// the entry passes every row but the last, and whether it passes all.
template <int Length>
class TRowRules {
public:
    // Builds one rule per row in the order of `rows`, so an index r means the same row in both.
    // CandidateIndex is used as a subscript into `table` without a check here, so it must already
    // lie inside the table.
    TRowRules(const std::vector<TCandidate>& table, std::span<const TGuessRow> rows, bool weak) {
        for (const TGuessRow& row : rows) {
            const TPattern& guess = table[static_cast<std::size_t>(row.CandidateIndex)].Digits;
            rows_.emplace_back(guess, row.Bulls, row.Cows, weak);
        }
    }

    // Needs at least one row: with none, `last` would wrap round to a huge index. A miss on an
    // earlier row answers {false, false} at once, so the second flag never holds without the
    // first. With a single row the loop does not run and the first flag is true for whatever entry
    // is asked.
    std::array<bool, 2> Keeps(const TPattern& entry) const {
        const TScoreCode code = EncodeScore<Length>(entry);
        const std::size_t last = rows_.size() - 1;
        for (std::size_t r = 0; r < last; ++r) {
            if (!rows_[r].Keeps(code)) return {false, false};
        }
        return {true, rows_[last].Keeps(code)};
    }

    // Whether the entry passes row r by the rule, the key of its exact score
    // of row r's guess, and the key of row r's own score.
    bool Passes(const TScoreCode& code, std::size_t r) const { return rows_[r].Keeps(code); }
    std::size_t ScoreKey(const TScoreCode& code, std::size_t r) const {
        return ScoreKeyOf<Length>(rows_[r].Guess(), code);
    }
    std::size_t RowKey(std::size_t r) const { return rows_[r].Key(); }

private:
    std::vector<TRowRule<Length>> rows_;
};

// TallyRows over `rows`, of which the first `scored` have their score.
template <int Length>
std::vector<TGameEngine::TRowTally> Tally(const std::vector<TCandidate>& table,
                                          std::int32_t tableSize, std::span<const TGuessRow> rows,
                                          std::size_t scored, bool weak) {
    const std::size_t n = rows.size();
    // An awaiting row's rule is never asked; its score stands in as 0, 0.
    std::vector<TGuessRow> ruled(rows.begin(), rows.end());
    for (std::size_t r = scored; r < n; ++r) ruled[r].Bulls = ruled[r].Cows = 0;
    // Two sets of rules, because they answer different questions: `exact` groups the scores and
    // finds the fitting entries, while `level` alone decides whether an entry goes on to the next
    // row.
    const TRowRules<Length> exact(table, ruled, false);
    const TRowRules<Length> level(table, ruled, weak);
    std::vector<TGameEngine::TRowTally> tallies(n, {0, 0, 0, 0});
    std::vector<TScoreTally> groups(n);
    // Each entry walks down the rows until one stops it. An entry that fails row 2 counts in Among
    // of rows 1 and 2 but not of row 3, so the Left of a scored row equals the Among of the row
    // after it.
    for (std::int32_t i = 0; i < tableSize; ++i) {
        const TScoreCode code = EncodeScore<Length>(table[static_cast<std::size_t>(i)].Digits);
        for (std::size_t r = 0; r < n; ++r) {
            ++tallies[r].Among;
            ++groups[r][exact.ScoreKey(code, r)];
            // An awaiting row has no score to test against: the entry counts in Among and in its
            // score group, and goes no further.
            if (r >= scored) break;
            const bool own = rows[r].CandidateIndex == i;
            if (!own && exact.ScoreKey(code, r) == exact.RowKey(r)) ++tallies[r].Fitting;
            // The row's own guess counts in Among and in its score group, but not in Fitting or
            // Left, and it stops here whatever score the row has.
            if (own || !level.Passes(code, r)) break;
            ++tallies[r].Left;
        }
    }
    for (std::size_t r = 0; r < n; ++r) {
        tallies[r].Largest = *std::max_element(groups[r].begin(), groups[r].end());
        // -1 marks the counts that need a score; a 0 would read as a scored row that left nothing.
        if (r >= scored) tallies[r].Left = tallies[r].Fitting = -1;
    }
    return tallies;
}

}  // namespace

// Judges by the latest row alone; the rows before it are taken as scored. With GuessCount 5 and
// Bulls -1 in row 5 the result is 4. A GuessCount above BoardRowCount is clamped, which keeps the
// subscript inside Guesses.
std::int32_t TGameEngine::ScoredRowCount() const {
    if (GuessCount < 1) return 0;
    const TGuessRow& latest =
        Guesses[static_cast<std::size_t>(std::min(GuessCount, BoardRowCount))];
    const bool awaiting = latest.Bulls < 0 || latest.Cows < 0;
    return std::min(GuessCount, BoardRowCount) - (awaiting ? 1 : 0);
}

// Works on a copy of the scored rows, so a refusal leaves Guesses untouched. The copy starts at
// index 0 with board row 1. Scores are checked both as they stand and after each change.
std::vector<TGuessRow> TGameEngine::CorrectedRows(const char* operation,
                                                  std::span<const TScoreChange> changes) const {
    RequireTable(operation);
    if (GuessCount < 0 || GuessCount > BoardRowCount) {
        throw TEngineContractError(operation, "GuessCount " + std::to_string(GuessCount) +
                                                  " is outside 0 to " +
                                                  std::to_string(BoardRowCount));
    }
    const std::int32_t scored = ScoredRowCount();
    std::vector<TGuessRow> rows(Guesses.begin() + 1, Guesses.begin() + 1 + scored);
    for (const TGuessRow& row : rows) RequireScore(operation, row);
    if (changes.empty() || changes.size() > 2) {
        throw TEngineContractError(
            operation, std::to_string(changes.size()) + " changes; 1 or 2 are corrected at a time");
    }
    if (changes.size() == 2 && changes[0].Row == changes[1].Row) {
        throw TEngineContractError(operation,
                                   "row " + std::to_string(changes[0].Row) + " is changed twice");
    }
    for (const TScoreChange& change : changes) {
        // With no scored row, `scored` is 0 and no row number passes, so the vector returned holds
        // at least one row.
        if (change.Row < 1 || change.Row > scored) {
            throw TEngineContractError(operation, "row " + std::to_string(change.Row) +
                                                      " is outside the scored rows 1 to " +
                                                      std::to_string(scored));
        }
        TGuessRow& row = rows[static_cast<std::size_t>(change.Row - 1)];
        row.Bulls = change.Bulls;
        row.Cows = change.Cows;
        RequireScore(operation, row);
    }
    return rows;
}

// Calls visit(i, kept) once for each table entry in index order, where `kept` tells whether the
// entry survives all rows. Returns how many survive the rows before the last one, then how many
// survive them all; CorrectScores stores these as PrevRemaining and Remaining. With `fitsExactly`
// the played candidates are not struck out and the weak rule of level 1 is not used.
template <typename Visit>
std::array<std::int32_t, 2> TGameEngine::SweepScoredRows(std::span<const TGuessRow> rows,
                                                         bool fitsExactly, Visit&& visit) const {
    std::array<std::int32_t, 2> counts{};
    if (rows.empty()) {
        // No scored row: every entry stays.
        for (std::int32_t i = 0; i < TableSize; ++i) visit(i, true);
        counts = {TableSize, TableSize};
        return counts;
    }
    const auto own = [&](std::size_t first, std::size_t last, std::int32_t i) {
        for (std::size_t r = first; r < last; ++r) {
            if (rows[r].CandidateIndex == i) return true;
        }
        return false;
    };
    const std::size_t last = rows.size() - 1;
    const auto sweep = [&](auto&& keeps) {
        for (std::int32_t i = 0; i < TableSize; ++i) {
            std::array<bool, 2> kept = keeps(i);
            // A row's own candidate is struck out whatever its score; only
            // survivors need the look.
            if (!fitsExactly && kept[0] && own(0, last, i)) kept = {false, false};
            // The last row's candidate loses the second flag only: it was still in play before
            // that row, so it belongs in counts[0].
            if (!fitsExactly && kept[1] && rows[last].CandidateIndex == i) kept[1] = false;
            counts[0] += kept[0] ? 1 : 0;
            counts[1] += kept[1] ? 1 : 0;
            visit(i, kept[1]);
        }
    };
    const auto rule = [&](const auto& rules) {
        sweep([&](std::int32_t i) {
            return rules.Keeps(Candidates[static_cast<std::size_t>(i)].Digits);
        });
    };
    const bool weak = IQLevel == 1 && !fitsExactly;
    // Turns the run-time length into a compile-time constant, which the template argument of
    // TRowRules needs. The rules are built once per sweep and then asked for each entry.
    WithPatternLength(PatternLength, [&](auto constant) {
        rule(TRowRules<decltype(constant)::value>(Candidates, rows, weak));
    });
    return counts;
}

std::int32_t TGameEngine::CountAfterCorrection(std::span<const TScoreChange> changes) const {
    const std::vector<TGuessRow> rows = CorrectedRows("CountAfterCorrection", changes);
    return SweepScoredRows(rows, false, [](std::int32_t, bool) {})[1];
}

// Can differ from CountAfterCorrection on the same changes: a played candidate is judged by its
// score like any other entry, and level 1 gets no weaker rule.
std::int32_t TGameEngine::FitsAfterCorrection(std::span<const TScoreChange> changes) const {
    const std::vector<TGuessRow> rows = CorrectedRows("FitsAfterCorrection", changes);
    return SweepScoredRows(rows, true, [](std::int32_t, bool) {})[1];
}

std::vector<TGameEngine::TRowTally> TGameEngine::TallyRows() const {
    static constexpr const char* operation = "TallyRows";
    RequireTable(operation);
    if (GuessCount < 0 || GuessCount > BoardRowCount) {
        throw TEngineContractError(operation, "GuessCount " + std::to_string(GuessCount) +
                                                  " is outside 0 to " +
                                                  std::to_string(BoardRowCount));
    }
    const auto scored = static_cast<std::size_t>(ScoredRowCount());
    const std::span<const TGuessRow> rows(Guesses.begin() + 1, Guesses.begin() + 1 + GuessCount);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r < scored) {
            RequireScore(operation, rows[r]);
        } else {
            // An awaiting row has no score to check, but Tally still reads its guess out of the
            // table, so its index must be valid.
            RequireIndex(operation, "CandidateIndex", rows[r].CandidateIndex);
        }
    }
    return WithPatternLength(PatternLength, [&](auto constant) {
        return Tally<decltype(constant)::value>(Candidates, TableSize, rows, scored, IQLevel == 1);
    });
}

void TGameEngine::CorrectScores(std::span<const TScoreChange> changes) {
    static constexpr const char* operation = "CorrectScores";
    const std::vector<TGuessRow> rows = CorrectedRows(operation, changes);
    // Found first, so that a refusal changes nothing.
    std::vector<std::uint8_t> kept(static_cast<std::size_t>(TableSize));
    const std::array<std::int32_t, 2> counts = SweepScoredRows(
        rows, false,
        [&](std::int32_t i, bool keep) { kept[static_cast<std::size_t>(i)] = keep ? 1 : 0; });
    if (counts[1] == 0) {
        throw TEngineContractError(operation, "the corrected scores leave no pattern");
    }
    // The work list's memory before any change, so that a shortage
    // (std::bad_alloc) leaves the engine as it was; its resize below then
    // needs none.
    EligibleList.reserve(static_cast<std::size_t>(counts[0]));
    for (std::int32_t i = 0; i < TableSize; ++i) {
        Candidates[static_cast<std::size_t>(i)].Eligible = kept[static_cast<std::size_t>(i)];
    }
    // change.Row counts from 1, as Guesses does, so no shift is needed here, unlike in the copy
    // that CorrectedRows makes.
    for (const TScoreChange& change : changes) {
        TGuessRow& row = Guesses[static_cast<std::size_t>(change.Row)];
        row.Bulls = change.Bulls;
        row.Cows = change.Cows;
    }
    Remaining = counts[1];
    PrevRemaining = counts[0];
    // The whole table swept anew by every row: exact where the rule is and
    // the table is still the one built.
    if (IQLevel != 1 && exactRowCount_ >= 0 && exactTableSize_ == TableSize &&
        rows.size() <= exactRows_.size()) {
        // The old recorded scores no longer describe the flags just written, so the record takes
        // the corrected rows and the new count together, or is dropped altogether.
        std::copy(rows.begin(), rows.end(), exactRows_.begin());
        exactRowCount_ = static_cast<std::int32_t>(rows.size());
        exactRemaining_ = Remaining;
    } else {
        ForgetExactRows();
    }
    // Sets the room, not the contents. PrevRemaining is never below Remaining, so there is a place
    // for each eligible index. After a correction with one scored row it equals TableSize, as no
    // earlier row has removed anything.
    EligibleList.resize(static_cast<std::size_t>(PrevRemaining));
    // At least one pattern is left at this point, so goBadScoring no longer holds; any other
    // outcome stays as it is.
    if (Outcome == goBadScoring) Outcome = goPlaying;
    host_.ClearCandidateList();
    if (host_.HintsOn()) ListCandidates();
}

void TGameEngine::ChooseGuessFromRemaining() {
    static constexpr const char* operation = "ChooseGuessFromRemaining";
    RequireTable(operation);
    // The upper bound excludes BoardRowCount itself, because the choice adds a row and needs a
    // free one.
    if (GuessCount < 0 || GuessCount >= BoardRowCount) {
        throw TEngineContractError(operation, "GuessCount " + std::to_string(GuessCount) +
                                                  " is outside 0 to " +
                                                  std::to_string(BoardRowCount - 1));
    }
    if (ScoredRowCount() != GuessCount) {
        throw TEngineContractError(operation,
                                   "row " + std::to_string(GuessCount) + " still awaits its score");
    }
    for (std::int32_t k = 1; k <= GuessCount; ++k) {
        RequireScore(operation, Guesses[static_cast<std::size_t>(k)]);
    }
    // Counted from the table rather than taken from Remaining, which is set to this count before
    // the choice.
    const std::int32_t eligible = CountEligible();
    if (eligible == 0) throw TEngineContractError(operation, "no entry is eligible");
    // The minimax lists the eligible entries in EligibleList, which is kept
    // aside first: a shortage of memory (std::bad_alloc) in the choice then
    // gives it back as it was. The choice adds its guess only once made.
    std::vector<std::int32_t> listBefore = EligibleList;
    // Grows the list but never shrinks it. This and the copy above allocate before Remaining
    // changes, so a shortage in either leaves both the list and Remaining as they were.
    if (EligibleList.size() < static_cast<std::size_t>(eligible)) {
        EligibleList.resize(static_cast<std::size_t>(eligible));
    }
    const std::int32_t remainingBefore = Remaining;
    Remaining = eligible;
    host_.SetBusyCursor(true);
    try {
        AddChosenGuess();
    } catch (const std::bad_alloc&) {
        // A swap needs no memory, so giving the list back cannot run short in its turn.
        EligibleList.swap(listBefore);
        Remaining = remainingBefore;
        throw;
    }
    host_.SetBusyCursor(false);
}

}  // namespace zembra

// Elimination of the candidates that a scored guess rules out, with the
// progress hints: the surviving patterns and one status line.

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/pattern_length.h"
#include "core/scoring.h"
#include "game/elimination_pass.h"
#include "game/entry_words.h"
#include "game/game_engine.h"

namespace zembra {

namespace {

// Room for the status line "Possibles down from 1000000 to 1000000".
constexpr std::size_t StatusLineRoom = 64;

// Calls visit(rule) with the rule of the level (the weak one at level 1, the
// exact one at the others) for the pattern length.
template <typename Visit>
void WithWordRule(bool weak, std::int32_t length, const TPattern& guess, const TGuessRow& row,
                  Visit&& visit) {
    WithPatternLength(length, [&](auto constant) {
        constexpr int Length = decltype(constant)::value;
        visit(TRowRule<Length>(guess, row.Bulls, row.Cows, weak));
    });
}

}  // namespace

bool TGameEngine::IsConsistent(const TGuessRow& row, std::int32_t i) const {
    RequireTable("IsConsistent");
    RequireScore("IsConsistent", row);
    RequireIndex("IsConsistent", "entry", i);
    return Consistent(row, i);
}

bool TGameEngine::Consistent(const TGuessRow& row, std::int32_t i) const {
    const TPattern& guess = Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits;
    if (IQLevel == 1) {
        return IsWeaklyConsistent(guess, Candidates[static_cast<std::size_t>(i)].Digits, row.Bulls,
                                  row.Bulls + row.Cows, PatternLength);
    }
    if (Candidates[static_cast<std::size_t>(i)].Eligible == 0) return false;
    TGuessRow work{i, -1, -1};
    ScorePattern(guess, work);
    return work.Bulls == row.Bulls && work.Cows == row.Cows;
}

// One pass in table order: strikes out the eligible entries that `keeps`
// rejects. Remaining becomes the number of survivors counted here; the
// result is the number of entries that were eligible when the pass reached
// them.
template <typename Keeps>
std::int32_t TGameEngine::SweepTable(Keeps&& keeps) {
    std::int32_t before = 0;
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < TableSize; ++i) {
        TCandidate& entry = Candidates[static_cast<std::size_t>(i)];
        if (entry.Eligible != 0) {
            // No branch on the rule's answer: survivors are few and scattered.
            const bool stays = keeps(i);
            entry.Eligible = stays ? 1 : 0;
            kept += stays ? 1 : 0;
            ++before;
        }
    }
    Remaining = kept;
    return before;
}

// The pass of SweepTable on the vector unit, then the word rule over the few
// entries behind its last step.
std::int32_t TGameEngine::FastSweep(const TGuessRow& latest) {
    const TPattern& guess = Candidates[static_cast<std::size_t>(latest.CandidateIndex)].Digits;
    const bool weak = IQLevel == 1;
    const std::int64_t common = std::int64_t{latest.Bulls} + latest.Cows;
    const auto clamp = [](std::int64_t n) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(n, 255));
    };
    TPassRule rule;
    rule.Guess = guess;
    rule.Length = PatternLength;
    rule.Bulls = weak ? 0 : latest.Bulls;
    rule.MostBulls = latest.Bulls;
    rule.Common = clamp(common);
    rule.MostCommon = clamp(weak ? WeakMostCommon(guess, PatternLength, common) : common);
    const TPassResult pass = ApplyRuleToTable(Candidates.data(), TableSize, rule);
    std::int32_t before = pass.Before;
    std::int32_t kept = pass.Kept;
    WithWordRule(weak, PatternLength, guess, latest, [&](const auto& word) {
        for (std::int32_t i = pass.Reached; i < TableSize; ++i) {
            TCandidate& entry = Candidates[static_cast<std::size_t>(i)];
            if (entry.Eligible == 0) continue;
            const bool stays = word.Keeps(entry.Digits);
            entry.Eligible = stays ? 1 : 0;
            kept += stays ? 1 : 0;
            ++before;
        }
    });
    Remaining = kept;
    return before;
}

// The hint lines: the first eligible entries in table order, the lines a
// pass that listed its survivors as it went would list, since each entry is
// decided on its own; then the list's end.
void TGameEngine::ListCandidates() {
    std::int32_t shown = 0;
    ForEachEligible(Candidates.data(), TableSize, [&](std::int32_t i) {
        host_.AddCandidateLine(PatternToText(Candidates[static_cast<std::size_t>(i)].Digits));
        return ++shown < HintLineLimit;
    });
    host_.EndCandidateList();
}

// The eligible entries of the table.
std::int32_t TGameEngine::CountEligible() const {
    return zembra::CountEligible(Candidates.data(), TableSize);
}

// Applies the latest guess, Guesses[GuessCount]. The hint switch is read once
// per call: nothing can change it while the pass runs. Remaining is taken
// from the flags, never from its own value, so that a count out of step with
// them cannot size the work list wrongly.
void TGameEngine::EliminateCandidates() {
    RequireLatestGuess("EliminateCandidates", BoardRowCount);
    // The work list is given room for the whole table before any flag
    // changes, so that a shortage of memory (std::bad_alloc) leaves the
    // table as it was; its resize below then needs no memory. Room for the
    // whole table rather than for the entries eligible now spares a count
    // over the table at every step, and costs nothing more: the second
    // guess of a game, with every entry eligible, needs that room anyway.
    EligibleList.reserve(static_cast<std::size_t>(TableSize));
    const bool hints = host_.HintsOn();
    // The status line's room too: the hints are shown once every field of
    // the step is written, and need no memory of the engine's then.
    std::string status;
    if (hints) status.reserve(StatusLineRoom);
    host_.ClearCandidateList();
    // Every scored guess narrows the candidates, the first of a game included,
    // so that no score the user gave is left unused. Before the first guess
    // there is nothing to apply.
    if (GuessCount >= 1) {
        const TGuessRow& latest = Guesses[static_cast<std::size_t>(GuessCount)];
        TCandidate& own = Candidates[static_cast<std::size_t>(latest.CandidateIndex)];
        const std::int32_t ownStruck = own.Eligible != 0 ? 1 : 0;
        own.Eligible = 0;
        std::int32_t before = 0;
        if (LiteralReference) {
            before = SweepTable([&](std::int32_t i) { return Consistent(latest, i); });
        } else {
            before = FastSweep(latest);
        }
        PrevRemaining = before + ownStruck;
        // The weak rule leaves more than the rows fit exactly; flags that
        // were changed since the record (their count differs) are not
        // known to fit any rows.
        if (exactRowCount_ >= 0 && IQLevel != 1 && exactRowCount_ < BoardRowCount &&
            PrevRemaining == exactRemaining_) {
            exactRows_[static_cast<std::size_t>(exactRowCount_++)] = latest;
            exactRemaining_ = Remaining;
        } else {
            ForgetExactRows();
        }
    } else {
        Remaining = CountEligible();
        PrevRemaining = Remaining;
    }
    EligibleList.resize(static_cast<std::size_t>(PrevRemaining));
    if (hints) {
        ListCandidates();
        status.append("Possibles down from ")
            .append(std::to_string(PrevRemaining))
            .append(" to ")
            .append(std::to_string(Remaining));
        host_.AddStatusLine(status);
    }
}

}  // namespace zembra

// The computer's guesses: the first one of a game, and every later one after
// the elimination of the latest scored guess.

#include <algorithm>
#include <cstddef>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/entry_words.h"
#include "game/game_engine.h"
#include "search/fast_minimax.h"
#include "search/minimax.h"

namespace zembra {

void TGameEngine::AddCandidate(std::int32_t c, TGuessRule rule) {
    ++GuessCount;
    GuessRules[static_cast<std::size_t>(GuessCount)] = rule;
    TGuessRow& row = Guesses[static_cast<std::size_t>(GuessCount)];
    row.CandidateIndex = c;
    row.Bulls = -1;
    row.Cows = -1;
}

std::int32_t TGameEngine::FirstEligible() const {
    std::int32_t first = TableSize;
    ForEachEligible(Candidates.data(), TableSize, [&](std::int32_t i) {
        first = i;
        return false;
    });
    return first;
}

std::int32_t TGameEngine::RandomEligible() const {
    const std::int32_t c = context_.Random->Next(TableSize);
    return Candidates[static_cast<std::size_t>(c)].Eligible != 0 ? c : FirstEligible();
}

// EligibleList holds as many entries as were eligible before the latest
// elimination, counted from the flags, so the survivors always fit.
std::int32_t TGameEngine::MinimaxEligible(std::span<const std::int32_t> eligibleBefore) {
    std::size_t n = 0;
    if (!eligibleBefore.empty() && eligibleBefore.size() <= EligibleList.size()) {
        // Every entry stored, and kept by moving the end past it: n never
        // passes the entry's place in eligibleBefore, so the stores stay
        // inside the list.
        for (const std::int32_t i : eligibleBefore) {
            EligibleList[n] = i;
            n += Candidates[static_cast<std::size_t>(i)].Eligible != 0 ? 1 : 0;
        }
    } else {
        n = ListEligible(Candidates.data(), TableSize, EligibleList);
    }
    const std::span<const std::int32_t> eligible(EligibleList.data(), n);
    if (LiteralReference) return MinimaxChoice(Table(), eligible);
    const std::int32_t threads = MinimaxThreadsFor(n, WorkerThreads);
    // The rows that left the list give its symmetry without a pass over it.
    const auto rows = ExactRows();
    if (rows && n == static_cast<std::size_t>(Remaining)) {
        return FastMinimaxChoice(*context_.Pool, Table(), eligible, *rows, threads);
    }
    return FastMinimaxChoice(*context_.Pool, Table(), eligible, threads);
}

std::optional<std::span<const TGuessRow>> TGameEngine::ExactRows() const {
    if (exactRowCount_ < 0 || exactTableSize_ != TableSize || exactRemaining_ != Remaining) {
        return std::nullopt;
    }
    return std::span<const TGuessRow>(exactRows_.data(), static_cast<std::size_t>(exactRowCount_));
}

std::string TGameEngine::NoEligibleMessage() const {
    return std::string(
               "No eligle patterns left.  Either incorrect score was entered or\n"
               "you have found a program bug.  Review the scores entered from the\n"
               "results display. If all OK, please copy the entire result display, \n"
               "paste it into an email, and send it with the target secret pattern\n"
               "to ") +
           std::string(FeedbackEmail);
}

void TGameEngine::ChooseFirstGuess() {
    static constexpr const char* operation = "ChooseFirstGuess";
    RequireTable(operation);
    if (CandidateCount < 1 || CandidateCount > TableSize) {
        throw TEngineContractError(operation, "CandidateCount " + std::to_string(CandidateCount) +
                                                  " is outside 1 to TableSize " +
                                                  std::to_string(TableSize));
    }
    if (IQLevel == 3) {
        if (OpeningCount < 0 || static_cast<std::size_t>(OpeningCount) > OpeningList.size()) {
            throw TEngineContractError(operation, "OpeningCount " + std::to_string(OpeningCount) +
                                                      " is outside 0 to the " +
                                                      std::to_string(OpeningList.size()) +
                                                      " entries of OpeningList");
        }
        // The first entry outside the table is the one refused.
        const auto first = OpeningList.begin();
        const auto outside = std::find_if(first, first + OpeningCount,
                                          [&](std::int32_t i) { return i < 0 || i >= TableSize; });
        if (outside != first + OpeningCount) RequireIndex(operation, "opening entry", *outside);
    }
    GuessCount = 1;
    TGuessRow& row = Guesses[1];
    if (IQLevel == 3 && OpeningCount > 0) {
        row.CandidateIndex =
            OpeningList[static_cast<std::size_t>(context_.Random->Next(OpeningCount))];
        GuessRules[1] = TGuessRule::grOpeningList;
    } else {
        row.CandidateIndex = context_.Random->Next(CandidateCount);
        GuessRules[1] = TGuessRule::grRandomFirst;
    }
}

// The first elimination of every game fills the work list with the whole
// table, and the choices after it fill the room's lists: each list short of
// room is given it here and written once, so that the system maps its pages
// now and not during the first game's moves (at 6 digits 4 MB a list, about
// a thousand page faults, some 3 ms on a virtual machine). Every Start sets
// the length again, and finds the room there. The work list keeps what it
// holds.
void TGameEngine::PrepareMoveRoom(std::size_t entries) noexcept {
    try {
        if (EligibleList.capacity() < entries) {
            const std::size_t listed = EligibleList.size();
            EligibleList.resize(entries);
            EligibleList.resize(listed);
        }
        moveRoom_.Prepare(entries);
    } catch (const std::bad_alloc&) {
        // Each list is as it was or has its room; a move gives the rest.
    }
}

// On the path without candidates the cursor stays busy: the game control
// restores it when it ends the game.
void TGameEngine::ChooseNextGuess() {
    RequireLatestGuess("ChooseNextGuess", BoardRowCount - 1);
    // The strongest level's choice needs working memory after the
    // elimination has struck entries out: the flags and the work list are
    // kept aside first, so that a shortage of memory (std::bad_alloc) there
    // gives the table back as it was.
    const bool choiceNeedsMemory = IQLevel == 3 && GuessCount >= 2;
    // The eligible entries by index, listed eight at a time; the work list
    // itself set aside whole (swapped, not copied) and the spare one given
    // to the elimination.
    std::span<const std::int32_t> eligibleBefore;
    if (choiceNeedsMemory) {
        if (moveRoom_.ListedBefore.size() < static_cast<std::size_t>(TableSize)) {
            moveRoom_.ListedBefore.resize(static_cast<std::size_t>(TableSize));
        }
        eligibleBefore = {moveRoom_.ListedBefore.data(),
                          ListEligible(Candidates.data(), TableSize, moveRoom_.ListedBefore)};
        EligibleList.swap(moveRoom_.SpareList);
    }
    const std::int32_t remainingBefore = Remaining;
    const std::int32_t prevRemainingBefore = PrevRemaining;
    const std::int32_t exactRowsBefore = exactRowCount_;
    const std::int32_t exactRemainingBefore = exactRemaining_;
    try {
        ChooseAfterElimination(eligibleBefore);
    } catch (const std::bad_alloc&) {
        if (choiceNeedsMemory) {
            exactRowCount_ = exactRowsBefore;
            exactRemaining_ = exactRemainingBefore;
            for (std::int32_t i = 0; i < TableSize; ++i) {
                Candidates[static_cast<std::size_t>(i)].Eligible = 0;
            }
            for (const std::int32_t i : eligibleBefore) {
                Candidates[static_cast<std::size_t>(i)].Eligible = 1;
            }
            EligibleList.swap(moveRoom_.SpareList);
            Remaining = remainingBefore;
            PrevRemaining = prevRemainingBefore;
        }
        throw;
    }
}

void TGameEngine::ChooseAfterElimination(std::span<const std::int32_t> eligibleBefore) {
    host_.SetBusyCursor(true);
    host_.ClearCandidateList();
    EliminateCandidates();
    if (Remaining == 0) {
        host_.ShowMessage(NoEligibleMessage());
        Outcome = goBadScoring;
        return;
    }
    AddChosenGuess(eligibleBefore);
    host_.SetBusyCursor(false);
}

// Each branch records its rule with the guess; a single pattern left is
// what any rule past the random ones chooses, and is recorded as such.
void TGameEngine::AddChosenGuess(std::span<const std::int32_t> eligibleBefore) {
    if (GuessCount <= 1) {
        AddCandidate(RandomEligible(), TGuessRule::grRandomSecond);
    } else if (PatternLength > 5 && Remaining > SixDigitRandomLimit) {
        AddCandidate(RandomEligible(), TGuessRule::grRandomSixDigit);
    } else if (IQLevel != 3) {
        const TGuessRule rule = Remaining == 1 ? TGuessRule::grOnlyOne
                                : IQLevel == 2 ? TGuessRule::grFirstFitting
                                               : TGuessRule::grFirstWeak;
        AddCandidate(FirstEligible(), rule);
    } else {
        const TGuessRule rule = Remaining == 1 ? TGuessRule::grOnlyOne : TGuessRule::grMinimax;
        AddCandidate(MinimaxEligible(eligibleBefore), rule);
    }
}

}  // namespace zembra

// The candidate table: every pattern the length and the repeat rule allow, in
// increasing numeric order, and the opening list of the strongest level.

#include <cstddef>
#include <string>

#include "enumerator/combo_set.h"
#include "game/game_engine.h"

namespace zembra {

namespace {

// The opening list grows in steps of this many entries.
constexpr std::size_t OpeningListStep = 10000;

// Pairs of equal neighbouring digits, counted from the left; two pairs never
// share a digit.
std::int32_t NeighbourPairs(const TPattern& digits, std::int32_t length) {
    std::int32_t pairs = 0;
    std::int32_t position = 1;
    while (position < length) {
        if (digits[position] == digits[position - 1]) {
            ++pairs;
            position += 2;
        } else {
            ++position;
        }
    }
    return pairs;
}

// Entry i holds the decimal digits of i, with leading zeros: each entry is
// the one before it plus one, counted on its digits.
void FillAllPatterns(std::vector<TCandidate>& table, std::int32_t length, std::int32_t count) {
    TCandidate entry{};
    entry.Eligible = 1;
    for (std::int32_t i = 0; i < count; ++i) {
        table[static_cast<std::size_t>(i)] = entry;
        std::int32_t slot = length - 1;
        while (slot >= 0 && ++entry.Digits[slot] == 10) {
            entry.Digits[slot] = 0;
            --slot;
        }
    }
}

// The patterns with all digits different, in ascending order; returns their number.
std::int32_t FillDistinctPatterns(std::vector<TCandidate>& table, std::int32_t length) {
    std::int32_t size = 0;
    Combos.Prepare(static_cast<std::uint16_t>(length), 10, akArrangementsAscending);
    while (Combos.Advance()) {
        TCandidate& entry = table[static_cast<std::size_t>(size)];
        entry = TCandidate{};
        for (std::int32_t j = 0; j < length; ++j) {
            entry.Digits[j] = static_cast<std::uint8_t>(Combos.Chosen[j + 1] - 1);
        }
        entry.Eligible = 1;
        ++size;
    }
    return size;
}

// 10^length, and the patterns of `length` distinct digits: 10 x 9 x ...
std::int32_t AllPatternCount(std::int32_t length) {
    std::int32_t count = 1;
    for (std::int32_t i = 0; i < length; ++i) count *= 10;
    return count;
}

std::int32_t DistinctPatternCount(std::int32_t length) {
    std::int32_t count = 1;
    for (std::int32_t i = 0; i < length; ++i) count *= 10 - i;
    return count;
}

}  // namespace

// The table is written into CandidateCount entries: a count that is neither
// the length's full count nor the size of a table without repeats would give
// a table short of patterns, or one written past its end.
void TGameEngine::BuildCandidates(std::int32_t& size) {
    RequireLength("BuildCandidates");
    const bool repeats = host_.RepeatsAllowed();
    if (CandidateCount != AllPatternCount(PatternLength) &&
        (repeats || CandidateCount != DistinctPatternCount(PatternLength))) {
        throw TEngineContractError(
            "BuildCandidates",
            "CandidateCount " + std::to_string(CandidateCount) + " does not follow PatternLength " +
                std::to_string(PatternLength) + (repeats ? " with" : " without") + " repeats");
    }
    // Built aside and swapped in at the end, so that a shortage of memory
    // (std::bad_alloc) leaves the table, the opening list and the counts as
    // they were.
    std::vector<TCandidate> table(static_cast<std::size_t>(CandidateCount));
    std::int32_t built = CandidateCount;
    if (repeats) {
        FillAllPatterns(table, PatternLength, CandidateCount);
    } else {
        built = FillDistinctPatterns(table, PatternLength);
    }
    table.resize(static_cast<std::size_t>(built));

    std::vector<std::int32_t> opening;
    if (IQLevel == 3) {
        opening.reserve(OpeningListStep);
        for (std::int32_t i = 0; i < built; ++i) {
            if (NeighbourPairs(table[static_cast<std::size_t>(i)].Digits, PatternLength) < 2)
                continue;
            if (opening.size() == opening.capacity()) {
                opening.reserve(opening.capacity() + OpeningListStep);
            }
            opening.push_back(i);
        }
    }
    opening.shrink_to_fit();

    Candidates.swap(table);
    OpeningList.swap(opening);
    OpeningCount = static_cast<std::int32_t>(OpeningList.size());
    size = built;
    Remaining = size;
    CandidateCount = size;
    GuessCount = 0;
}

}  // namespace zembra

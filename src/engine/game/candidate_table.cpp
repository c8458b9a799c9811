// The candidate table: every pattern the length and the repeat rule allow, in
// increasing numeric order, and the opening list of the strongest level.

#include <cstddef>
#include <string>

#include "enumerator/combo_set.h"
#include "game/game_engine.h"
#include "game/table_writer.h"

namespace zembra {

namespace {

// The opening list grows in steps of this many entries.
constexpr std::size_t OpeningListStep = 10000;

// Leaves `combos` as a listing of every arrangement of
// `length` of the ten digits leaves it once Advance has reported the end:
// the last arrangement (the largest digits, falling) in Chosen, only its
// first item still marked used, the end reported, and its rank counter
// moved on by one for each arrangement and once for the end.
void LeaveEnumeratorAtEnd(TComboSet& combos, std::int32_t length) {
    combos.Prepare(static_cast<std::uint16_t>(length), 10, akArrangementsAscending);
    combos.Used.fill(0);
    for (std::int32_t p = 1; p <= length; ++p) {
        combos.Chosen[static_cast<std::size_t>(p)] = 11 - p;
        combos.Used[static_cast<std::size_t>(11 - p)] = 1;
    }
    // From the last arrangement, the one step that finds no successor.
    combos.Advance();
    *combos.Rank = combos.TotalCount + 1;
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
    // Everything that allocates comes before anything changes, so that a
    // shortage of memory (std::bad_alloc) leaves the table, the opening list,
    // the counts and the enumerator as they were: the opening list, then a
    // table aside where the table has no room for CandidateCount entries.
    // With room, the table is written where it is (a resize within its room
    // allocates nothing), which spares a fresh allocation of up to 7 MB and
    // its first touch at every build.
    std::vector<std::int32_t> opening;
    if (IQLevel == 3) {
        opening.reserve(OpeningListStep);
        // With repeats entry i holds the digits of i, so the listed numbers
        // are the entries' indices. Without repeats no two digits of an entry
        // are equal, so no entry has a pair.
        if (repeats) AppendPairedPatterns(PatternLength, opening, OpeningListStep);
    }
    opening.shrink_to_fit();
    const auto count = static_cast<std::size_t>(CandidateCount);
    std::vector<TCandidate> aside;
    if (Candidates.capacity() < count) aside.resize(count);

    std::vector<TCandidate>& table = aside.empty() ? Candidates : aside;
    table.resize(count);
    std::int32_t built = CandidateCount;
    if (repeats) {
        WriteAllPatterns(table, PatternLength);
    } else {
        built = WriteDistinctPatterns(table, PatternLength);
        LeaveEnumeratorAtEnd(*context_.Enumerator, PatternLength);
    }
    table.resize(static_cast<std::size_t>(built));

    if (!aside.empty()) Candidates.swap(aside);
    OpeningList.swap(opening);
    OpeningCount = static_cast<std::int32_t>(OpeningList.size());
    size = built;
    Remaining = size;
    CandidateCount = size;
    GuessCount = 0;
    // Every entry eligible, no row applied.
    exactRowCount_ = 0;
    exactTableSize_ = built;
    exactRemaining_ = built;
}

}  // namespace zembra

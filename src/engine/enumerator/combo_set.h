#pragma once
// A general enumerator of combinations, permutations, tuples and
// combinations with repetition, one arrangement at a time, with totals.

#include <array>
#include <cstdint>

namespace zembra {

enum TArrangementKind : std::uint8_t {
    akSubsetsAscending = 0,
    akArrangementsAscending = 1,
    akSubsetsDescending = 2,
    akArrangementsDescending = 3,
    akSubsetsByLastAscending = 4,
    akSubsetsByLastDescending = 5,
    akTuplesAscending = 6,
    akTuplesAscendingB = 7,
    akTuplesDescending = 8,
    akMultisetsAscending = 9,
    akMultisetsAscendingB = 10,
    akMultisetsDescending = 11,
    // Codes 12 to 255 are accepted and give an empty enumeration.
};

// Rank of the current arrangement in the ascending order of its family,
// shared by every instance.
extern std::int64_t RankCounter;

class TComboSet {
public:
    // Room of Used and Chosen: positions 1 to 100 plus the two sentinels.
    static constexpr int SlotCount = 102;

    std::uint16_t ItemCount = 0;  // N, items numbered 1 to N
    std::uint16_t PickCount = 0;  // R, positions per arrangement
    std::int64_t TotalCount = 0;  // arrangements of the prepared kind
    std::uint8_t Kind = 0;        // as given to Prepare, also above 11
    std::array<std::int32_t, SlotCount> Used{};
    std::array<std::int32_t, SlotCount> Chosen{};  // Chosen[1..R]: the arrangement
    // The rank counter that Prepare and Advance move: the unit's
    // RankCounter, shared by every instance, unless the set is given one of
    // its own (an engine's enumerator, apart from the program's).
    std::int64_t* Rank = &RankCounter;

    // Starts a new enumeration of R positions from N items.
    void Prepare(std::uint16_t R, std::uint16_t N, std::uint8_t kind);
    // Steps to the next arrangement; false when there is none.
    bool Advance();

    static std::int64_t CountArrangements(std::uint16_t R, std::uint16_t N, std::uint8_t kind);
    static std::int64_t Binomial(std::int64_t R, std::int64_t N);
    static std::int64_t Factorial(std::int64_t R);
    static std::int64_t ArrangementTotal(std::int64_t R, std::int64_t N);
    static std::int64_t TupleTotal(std::int64_t R, std::int64_t N);
    static std::int64_t MultisetTotal(std::int64_t R, std::int64_t N);

private:
    // Positions that fit in Chosen; a larger R gives no arrangement.
    static constexpr int MaxPickCount = SlotCount - 2;

    // Set by the Advance that reports the end, cleared by Prepare: once
    // ended, an enumeration keeps reporting the end and leaves Chosen and
    // Used as they are.
    bool Ended = false;

    void SetPreFirst();
    bool NextArrangement();
    bool NextSubsetAscending();
    bool NextSubsetDescending();
    bool NextSubsetByLastAscending();
    bool NextSubsetByLastDescending();
    bool NextArrangementAscending();
    bool NextArrangementDescending();
    bool NextTupleAscending();
    bool NextTupleDescending();
    bool NextMultisetAscending();
    bool NextMultisetDescending();
};

// The program's one enumerator.
extern TComboSet Combos;

}  // namespace zembra

#include "game/elimination_pass.h"

#include <array>
#include <cstddef>

#include "game/entry_words.h"
#include "simd/entry_steps.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

// The step reads and writes of the vector layer, which the kernel calls.
using namespace entry_steps;

std::uint8_t ByteOf(std::int32_t value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// The rule as the steps test it: the guess's digit of each slot and its
// count of each digit value, and the kept ranges, each in every lane.
struct TStepRule {
    std::array<TLanes, MaxPatternLength> Guess{};
    TLookupTable Counts{};
    TLanes Bulls{}, MostBulls{}, Common{}, MostCommon{};

    explicit TStepRule(const TPassRule& rule) {
        for (std::int32_t slot = 0; slot < rule.Length; ++slot) {
            const std::uint8_t digit = rule.Guess[static_cast<std::size_t>(slot)];
            Splat(Guess[static_cast<std::size_t>(slot)], digit);
            if (digit < Counts.size()) ++Counts[digit];
        }
        Splat(Bulls, ByteOf(rule.Bulls));
        Splat(MostBulls, ByteOf(rule.MostBulls));
        Splat(Common, ByteOf(rule.Common));
        Splat(MostCommon, ByteOf(rule.MostCommon));
    }
};

#define ZEMBRA_VECTOR_KERNEL "game/elimination_pass_code.inc"
#include "simd/each_vector_unit.inc"

}  // namespace

TPassResult ApplyRuleToTable(TCandidate* table, std::int32_t size, const TPassRule& rule) {
    return ZEMBRA_VECTOR_CALL(ApplyRuleToTable, table, size, rule);
}

}  // namespace zembra

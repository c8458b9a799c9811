// The passes over the table's Eligible flags, eight entries at a time,
// against the flags read one entry at a time.

#include "game/entry_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace zembra::test {
namespace {

struct TFlagsCase {
    const char* name;
    std::int32_t size;
    double share;       // of the entries eligible; below 0, block k's flags
                        // are the bits of k % 256
    std::uint8_t flag;  // the value an eligible entry holds
};

void PrintTo(const TFlagsCase& c, std::ostream* os) { *os << c.name; }

// Entries with random digits and `share` of them eligible.
std::vector<TCandidate> RandomTable(const TFlagsCase& c) {
    std::mt19937 random(static_cast<std::uint32_t>(c.size) * 31 + c.flag);
    std::bernoulli_distribution eligible(std::max(c.share, 0.0));
    std::uniform_int_distribution<int> digit(0, 255);
    std::vector<TCandidate> table(static_cast<std::size_t>(c.size));
    for (TCandidate& entry : table) {
        for (auto& d : entry.Digits) d = static_cast<std::uint8_t>(digit(random));
        entry.Eligible = eligible(random) ? c.flag : 0;
    }
    if (c.share < 0) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i].Eligible = (((i / 8) % 256) >> (i % 8) & 1) != 0 ? c.flag : 0;
        }
    }
    return table;
}

std::vector<std::int32_t> EligibleOneByOne(const std::vector<TCandidate>& table) {
    std::vector<std::int32_t> listed;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Eligible != 0) listed.push_back(static_cast<std::int32_t>(i));
    }
    return listed;
}

class EntryWordsTest : public ::testing::TestWithParam<TFlagsCase> {};

// Every block's flag pattern, a tail shorter than a block, flags other than
// 1, and a list too short for every entry: the first ones listed, and no
// store past its end.
TEST_P(EntryWordsTest, ListAndCountMatchTheFlagsReadOneByOne) {
    const std::vector<TCandidate> table = RandomTable(GetParam());
    const std::vector<std::int32_t> expected = EligibleOneByOne(table);
    const auto size = static_cast<std::int32_t>(table.size());
    EXPECT_EQ(CountEligible(table.data(), size), static_cast<std::int32_t>(expected.size()));

    for (const std::size_t room : {expected.size(), expected.size() + 9, expected.size() / 2,
                                   std::size_t{3}, std::size_t{0}}) {
        constexpr std::int32_t Guard = -7;
        std::vector<std::int32_t> out(room + 16, Guard);
        const std::size_t listed =
            ListEligible(table.data(), size, std::span<std::int32_t>(out.data(), room));
        const std::size_t wanted = std::min(room, expected.size());
        ASSERT_EQ(listed, wanted) << "room " << room;
        EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + wanted, out.begin()))
            << "room " << room;
        for (std::size_t k = room; k < out.size(); ++k) {
            ASSERT_EQ(out[k], Guard) << "room " << room << ", written past the end at " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EntryWordsTest,
                         ::testing::Values(TFlagsCase{"Empty", 0, 0.5, 1},
                                           TFlagsCase{"UnderABlock", 7, 0.5, 1},
                                           TFlagsCase{"EveryBlockPattern", 256 * 8 * 2 + 5, -1, 1},
                                           TFlagsCase{"AllEligible", 1003, 1.0, 1},
                                           TFlagsCase{"NoneEligible", 1003, 0.0, 1},
                                           TFlagsCase{"Sparse", 20'001, 0.01, 1},
                                           TFlagsCase{"FlagsAbove1", 2'000, 0.3, 0x80},
                                           TFlagsCase{"FlagsAll1s", 2'000, 0.7, 0xFF}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zembra::test

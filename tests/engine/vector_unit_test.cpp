// Both builds of every vector kernel, the AVX2 one and the portable one, give
// the plain rule's answers: the block step's largest counter and the score
// review, on lists whose sizes leave a partial last block.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "fake_host.h"
#include "reviews/score_review.h"
#include "search/block_scorer.h"
#include "search/candidate_planes.h"
#include "search/shared_best.h"
#include "simd/vector_lanes.h"

namespace zembra::test {
namespace {

// Runs the kernels on one build for its lifetime, then on the best again.
class TPortableVectors {
public:
    explicit TPortableVectors(bool portable) { UsePortableVectorUnit(portable); }
    ~TPortableVectors() { UsePortableVectorUnit(false); }
    TPortableVectors(const TPortableVectors&) = delete;
    TPortableVectors& operator=(const TPortableVectors&) = delete;
};

struct TUnitCase {
    std::int32_t length;
    bool repeats;
    bool portable;
};

std::string UnitCaseName(const ::testing::TestParamInfo<TUnitCase>& info) {
    return "Length" + std::to_string(info.param.length) +
           (info.param.repeats ? "Repeats" : "Distinct") +
           (info.param.portable ? "Portable" : "Best");
}

class VectorUnit : public ::testing::TestWithParam<TUnitCase> {
protected:
    VectorUnit() : setup_(GetParam().length, GetParam().repeats, 3), unit_(GetParam().portable) {}

    TGameEngine& Engine() { return setup_.Engine; }

    // `count` distinct table indices drawn at random.
    std::vector<std::int32_t> RandomList(std::size_t count, std::uint32_t seed) {
        std::vector<std::int32_t> all(static_cast<std::size_t>(Engine().TableSize));
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::int32_t>(i);
        std::mt19937 random(seed);
        std::shuffle(all.begin(), all.end(), random);
        all.resize(std::min(count, all.size()));
        return all;
    }

    // The largest count of one score among the guess's scores against the list.
    std::int32_t PlainLargest(std::int32_t guess, const std::vector<std::int32_t>& list) {
        std::array<std::int32_t, 64> counters{};
        const TPattern& digits = Engine().Candidates[static_cast<std::size_t>(guess)].Digits;
        for (const std::int32_t entry : list) {
            TGuessRow row{entry, -1, -1};
            Engine().ScorePattern(digits, row);
            ++counters[static_cast<std::size_t>(row.Bulls * Engine().PatternLength + row.Cows)];
        }
        return *std::max_element(counters.begin(), counters.end());
    }

    TEngineSetup setup_;
    TPortableVectors unit_;
};

TEST_P(VectorUnit, BlockStepGivesThePlainLargestCounter) {
    if (GetParam().portable) {
        EXPECT_EQ(ActiveVectorUnit(), TVectorUnit::Portable);
    }
    // Sizes below a block, one past a block, and past a whole chunk of blocks.
    for (const std::size_t size : {std::size_t{7}, std::size_t{33}, std::size_t{4133}}) {
        const std::vector<std::int32_t> list = RandomList(size, static_cast<std::uint32_t>(size));
        const TCandidatePlanes planes(Engine().Table(), list);
        const TSharedBest never(static_cast<std::uint32_t>(list.size()) + 1);
        // Guesses from the list and, for repeated digits, the table's first
        // entries (000..., 0001...).
        std::vector<std::int32_t> guesses(list.begin(),
                                          list.begin() + std::min<std::size_t>(5, size));
        guesses.push_back(0);
        guesses.push_back(1);
        for (const std::int32_t guess : guesses) {
            const TPattern& digits = Engine().Candidates[static_cast<std::size_t>(guess)].Digits;
            EXPECT_EQ(LargestCounterWithin(planes, digits, never, 0), PlainLargest(guess, list))
                << "size " << size << ", guess " << Engine().PatternToText(digits);
        }
    }
}

TEST_P(VectorUnit, ScoreReviewGivesThePlainFits) {
    // Rows scored truthfully against one secret, then one of them changed:
    // the review's counts against the plain count of patterns that fit.
    const std::vector<std::int32_t> picks = RandomList(6, 11);
    const TPattern& secret = Engine().Candidates[static_cast<std::size_t>(picks[0])].Digits;
    std::vector<TReviewRow> rows;
    for (std::size_t k = 1; k < picks.size(); ++k) {
        TGuessRow row{picks[k], -1, -1};
        Engine().ScorePattern(secret, row);
        rows.push_back(
            {Engine().Candidates[static_cast<std::size_t>(picks[k])].Digits, row.Bulls, row.Cows});
    }
    rows[2].Cows += rows[2].Bulls + rows[2].Cows < Engine().PatternLength ? 1 : -1;
    const auto fitsWithout = [&](std::size_t left) {
        std::int32_t fits = 0;
        for (std::int32_t i = 0; i < Engine().TableSize; ++i) {
            bool all = true;
            for (std::size_t k = 0; k < rows.size() && all; ++k) {
                if (k == left) continue;
                TGuessRow row{i, -1, -1};
                Engine().ScorePattern(rows[k].Guess, row);
                all = row.Bulls == rows[k].Bulls && row.Cows == rows[k].Cows;
            }
            fits += all ? 1 : 0;
        }
        return fits;
    };
    const TScoreReview review = ReviewScores(
        std::span(Engine().Candidates).first(static_cast<std::size_t>(Engine().TableSize)),
        Engine().PatternLength, rows);
    EXPECT_EQ(review.FitAll, fitsWithout(rows.size()));
    ASSERT_EQ(review.FitsWithout.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(review.FitsWithout[k], fitsWithout(k)) << "row " << k + 1;
}

std::vector<TUnitCase> UnitCases() {
    std::vector<TUnitCase> cases;
    for (const bool portable : {true, false}) {
        for (std::int32_t length = 3; length <= 6; ++length) {
            cases.push_back({length, false, portable});
            if (length < 6) cases.push_back({length, true, portable});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Builds, VectorUnit, ::testing::ValuesIn(UnitCases()), UnitCaseName);

}  // namespace
}  // namespace zembra::test

// Both builds of every vector kernel, the AVX2 one and the portable one, give
// the plain rule's answers: the block step's largest counter and the score
// review, on lists whose sizes leave a partial last block.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fake_host.h"
#include "reviews/score_review.h"
#include "search/block_scorer.h"
#include "search/candidate_planes.h"
#include "search/guess_symmetry.h"
#include "search/list_patterns.h"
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

// The symmetry search's map test and the choice of leaders, on lists that a
// scored guess leaves (symmetric, with a partial last block): each build's
// map test against a plain lookup of every image, and the same leaders from
// both builds.
TEST_P(VectorUnit, SymmetryPassesGiveThePlainAnswers) {
    TGameEngine& e = Engine();
    std::mt19937 random(static_cast<std::uint32_t>(e.PatternLength * 7 + GetParam().repeats));
    std::uniform_int_distribution<std::int32_t> pick(0, e.TableSize - 1);
    // Lists of at most ListLimit patterns: guesses scored against the secret
    // until the list is that short, so that the plain lookup stays cheap.
    constexpr std::size_t ListLimit = 3000;
    int tested = 0;
    for (int round = 0; round < 3; ++round) {
        e.BuildCandidates(e.TableSize);
        const TPattern& secret = e.Candidates[static_cast<std::size_t>(pick(random))].Digits;
        std::vector<std::int32_t> list;
        for (e.GuessCount = 2; e.GuessCount < 8; ++e.GuessCount) {
            TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
            row = {pick(random), -1, -1};
            e.ScorePattern(secret, row);
            e.EliminateCandidates();
            list.clear();
            for (std::int32_t i = 0; i < e.TableSize; ++i) {
                if (e.Candidates[static_cast<std::size_t>(i)].Eligible != 0) list.push_back(i);
            }
            if (list.size() <= ListLimit) break;
        }
        if (list.size() < 40 || list.size() > ListLimit) continue;
        ++tested;
        const TListPatterns patterns(e.Table(), list);
        ASSERT_TRUE(patterns.InTableOrder());
        std::set<TPattern> listed;
        for (const std::int32_t i : list)
            listed.insert(e.Candidates[static_cast<std::size_t>(i)].Digits);
        const auto symmetry = FindListSymmetry(patterns);
        // Exchanges of two digits and of two slots, joint ones, and the maps
        // the search kept: some map the list onto itself, most do not.
        std::vector<TPatternMap> maps;
        if (symmetry) maps = symmetry->Maps;
        for (int a = 0; a < 10; ++a) {
            TPatternMap map;
            for (int d = 0; d < 10; ++d)
                map.DigitMap[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(d);
            for (int i = 0; i < MaxPatternLength; ++i)
                map.SlotOrder[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
            std::swap(map.DigitMap[static_cast<std::size_t>(a)],
                      map.DigitMap[static_cast<std::size_t>((a + 3) % 10)]);
            maps.push_back(map);
            std::swap(map.SlotOrder[0],
                      map.SlotOrder[static_cast<std::size_t>(1 + a % (e.PatternLength - 1))]);
            maps.push_back(map);
        }
        for (const TPatternMap& map : maps) {
            bool plain = true;
            for (const TPattern& p : listed) {
                TPattern image{};
                for (int i = 0; i < e.PatternLength; ++i)
                    image[static_cast<std::size_t>(i)] =
                        map.DigitMap[p[map.SlotOrder[static_cast<std::size_t>(i)]]];
                plain = plain && listed.count(image) != 0;
            }
            EXPECT_EQ(patterns.MapsOntoItself(map), plain) << list.size() << " candidates";
        }
        if (!symmetry) continue;
        const std::vector<std::uint32_t> leaders = ClassLeaders(patterns, *symmetry);
        UsePortableVectorUnit(!GetParam().portable);
        EXPECT_EQ(ClassLeaders(patterns, *symmetry), leaders) << list.size() << " candidates";
        UsePortableVectorUnit(GetParam().portable);
    }
    EXPECT_GT(tested, 0);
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

// The review of the user's scores: for every row, the table patterns that
// agree with all other rows, found from one marking pass over the table and
// prefix and suffix intersections of the rows' marks.

#include "reviews/score_review.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "game/game_engine.h"
#include "game/score_code.h"

// The marking pass and the bit-set steps run in two builds, picked when the
// program loads: one for processors with 256-bit vector units (and a
// population-count instruction), one for every other x86-64 processor.
// ThreadSanitizer builds keep the baseline build alone: the loader runs the
// clones' resolver while relocating the program, before the sanitizer's
// run-time is set up, and the resolver's instrumented entry then crashes.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZEMBRA_REVIEW_NO_CLONES 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ZEMBRA_REVIEW_NO_CLONES 1
#endif
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__AVX2__) && \
    !defined(ZEMBRA_REVIEW_NO_CLONES)
#define ZEMBRA_REVIEW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZEMBRA_REVIEW_CLONES
#endif
#define ZEMBRA_INLINE [[gnu::always_inline]] inline

namespace zembra {

namespace {

// Table entries judged together in one vector step.
constexpr std::size_t LaneCount = 32;
typedef std::uint8_t TLanes __attribute__((vector_size(LaneCount)));

using TWord = std::uint64_t;
constexpr std::size_t WordBits = 64;
// Entries laid out in byte planes at a time: small enough that the planes
// stay in the first-level cache while every row is marked on them.
constexpr std::size_t ChunkEntries = 1024;
constexpr std::size_t ChunkBlocks = ChunkEntries / LaneCount;
constexpr std::size_t ChunkWords = ChunkEntries / WordBits;
constexpr std::size_t DigitValues = 10;
// The digit of the entries that pad the last chunk: it equals no digit, so a
// padding entry scores 0 bulls and 0 common digits. Padding bits are never
// counted: every intersection starts from the mask of the real entries.
constexpr std::uint8_t PaddingDigit = 0xFF;
// Scores tallied by bulls * ScoreStride + cows.
constexpr std::size_t ScoreStride = MaxPatternLength + 1;

// A row as the marking pass uses it: its digits, its distinct digit values
// with how often each occurs, and the bulls and common digits it asks for.
struct TRowPlan {
    std::array<std::uint8_t, MaxPatternLength> Digits{};
    std::array<std::uint8_t, MaxPatternLength> Values{};
    std::array<std::uint8_t, MaxPatternLength> Counts{};
    int Distinct = 0;
    std::uint8_t Bulls = 0;
    std::uint8_t Common = 0;
    bool Possible = false;  // the score is within what some pattern could give
};

TRowPlan MakePlan(const TReviewRow& row, std::int32_t length) {
    TRowPlan plan;
    bool digits = true;
    for (std::int32_t i = 0; i < length; ++i) {
        const std::uint8_t digit = row.Guess[static_cast<std::size_t>(i)];
        digits = digits && digit < DigitValues;
        plan.Digits[static_cast<std::size_t>(i)] = digit;
        const auto last = plan.Values.begin() + plan.Distinct;
        const auto found = std::find(plan.Values.begin(), last, digit);
        if (found == last) {
            plan.Values[static_cast<std::size_t>(plan.Distinct)] = digit;
            plan.Counts[static_cast<std::size_t>(plan.Distinct++)] = 1;
        } else {
            ++plan.Counts[static_cast<std::size_t>(found - plan.Values.begin())];
        }
    }
    // Wide sums: a typed score may be any number.
    const std::int64_t common = std::int64_t{row.Bulls} + row.Cows;
    plan.Possible = digits && row.Bulls >= 0 && row.Cows >= 0 && common <= length;
    if (plan.Possible) {
        plan.Bulls = static_cast<std::uint8_t>(row.Bulls);
        plan.Common = static_cast<std::uint8_t>(common);
    }
    return plan;
}

// Byte planes of one chunk of the table: the digit in each slot, and how
// often each digit value occurs.
struct TChunk {
    alignas(LaneCount) std::uint8_t Digits[MaxPatternLength][ChunkEntries];
    alignas(LaneCount) std::uint8_t Counts[DigitValues][ChunkEntries];
};

// Vectors pass by reference: a vector argument or result would change the
// calling convention between the two builds.
ZEMBRA_INLINE void Load(TLanes& lanes, const std::uint8_t* at) {
    std::memcpy(&lanes, at, sizeof lanes);
}
ZEMBRA_INLINE void Store(std::uint8_t* at, const TLanes& lanes) {
    std::memcpy(at, &lanes, sizeof lanes);
}
ZEMBRA_INLINE void Splat(TLanes& lanes, std::uint8_t value) { lanes = TLanes{} + value; }

// Lanes holding 0 or 1 as bits, lane i in bit i: the multiplication gathers
// the eight low bits of a word's bytes into its top byte without carries.
ZEMBRA_INLINE TWord PackLanes(const TLanes& ones) {
    std::array<TWord, LaneCount / 8> words;
    std::memcpy(words.data(), &ones, sizeof ones);
    TWord bits = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        bits |= ((words[w] * 0x0102040810204080ULL) >> 56) << (8 * w);
    }
    return bits;
}

template <int Length>
ZEMBRA_INLINE void FillChunk(std::span<const TCandidate> table, std::size_t first, TChunk& chunk) {
    const std::size_t count = std::min(ChunkEntries, table.size() - first);
    for (std::size_t e = 0; e < count; ++e) {
        const TPattern& digits = table[first + e].Digits;
        for (int slot = 0; slot < Length; ++slot) chunk.Digits[slot][e] = digits[slot];
    }
    for (int slot = 0; slot < Length; ++slot) {
        std::fill(chunk.Digits[slot] + count, chunk.Digits[slot] + ChunkEntries, PaddingDigit);
    }
    // The splats are made once: made in the loop, each costs a lane insert
    // per lane.
    std::array<TLanes, DigitValues> values;
    for (std::size_t digit = 0; digit < DigitValues; ++digit) {
        Splat(values[digit], static_cast<std::uint8_t>(digit));
    }
    for (std::size_t b = 0; b < ChunkBlocks; ++b) {
        const std::size_t at = b * LaneCount;
        std::array<TLanes, Length> slots;
        for (int slot = 0; slot < Length; ++slot) Load(slots[slot], chunk.Digits[slot] + at);
        for (std::size_t digit = 0; digit < DigitValues; ++digit) {
            TLanes count{};
            for (int slot = 0; slot < Length; ++slot)
                count -= (TLanes)(slots[slot] == values[digit]);
            Store(chunk.Counts[digit] + at, count);
        }
    }
}

// Marks, in ChunkWords words, the chunk's entries that give the row's guess
// exactly the row's score.
template <int Length>
ZEMBRA_INLINE void MarkChunk(const TChunk& chunk, const TRowPlan& plan, TWord* words) {
    if (!plan.Possible) {
        std::fill(words, words + ChunkWords, TWord{0});
        return;
    }
    std::array<TLanes, Length> digits;
    for (int slot = 0; slot < Length; ++slot) Splat(digits[slot], plan.Digits[slot]);
    std::array<TLanes, Length> counts;
    for (int k = 0; k < plan.Distinct; ++k) Splat(counts[k], plan.Counts[k]);
    TLanes bulls;
    TLanes common;
    Splat(bulls, plan.Bulls);
    Splat(common, plan.Common);
    for (std::size_t b = 0; b < ChunkBlocks; ++b) {
        const std::size_t at = b * LaneCount;
        TLanes lanes;
        TLanes inPlace{};
        for (int slot = 0; slot < Length; ++slot) {
            Load(lanes, chunk.Digits[slot] + at);
            inPlace -= (TLanes)(lanes == digits[slot]);
        }
        TLanes shared{};
        for (int k = 0; k < plan.Distinct; ++k) {
            Load(lanes, chunk.Counts[plan.Values[k]] + at);
            shared += lanes < counts[k] ? lanes : counts[k];
        }
        const TLanes agree = (TLanes)(inPlace == bulls) & (TLanes)(shared == common) & 1;
        const TWord bits = PackLanes(agree);
        if (b % 2 == 0) {
            words[b / 2] = bits;
        } else {
            words[b / 2] |= bits << 32;
        }
    }
}

template <int Length>
ZEMBRA_INLINE void MarkAll(std::span<const TCandidate> table, std::span<const TRowPlan> plans,
                           std::size_t rowWords, TWord* marks) {
    TChunk chunk;
    for (std::size_t first = 0; first < table.size(); first += ChunkEntries) {
        FillChunk<Length>(table, first, chunk);
        const std::size_t word = first / WordBits;
        for (std::size_t r = 0; r < plans.size(); ++r) {
            MarkChunk<Length>(chunk, plans[r], marks + r * rowWords + word);
        }
    }
}

// The one pass over the table: row r's marks go to marks[r * rowWords ...].
ZEMBRA_REVIEW_CLONES
void MarkAgreement(std::span<const TCandidate> table, std::int32_t length,
                   std::span<const TRowPlan> plans, std::size_t rowWords, TWord* marks) {
    switch (length) {
        case 3:
            MarkAll<3>(table, plans, rowWords, marks);
            break;
        case 4:
            MarkAll<4>(table, plans, rowWords, marks);
            break;
        case 5:
            MarkAll<5>(table, plans, rowWords, marks);
            break;
        default:
            MarkAll<6>(table, plans, rowWords, marks);
            break;
    }
}

// Entries in both sets.
ZEMBRA_REVIEW_CLONES
std::int32_t CountBoth(const TWord* a, const TWord* b, std::size_t words) {
    std::int64_t count = 0;
    for (std::size_t w = 0; w < words; ++w) count += std::popcount(a[w] & b[w]);
    return static_cast<std::int32_t>(count);
}

// into := into & other; returns whether any entry is left.
ZEMBRA_REVIEW_CLONES
bool Intersect(TWord* into, const TWord* other, std::size_t words) {
    TWord any = 0;
    for (std::size_t w = 0; w < words; ++w) {
        into[w] &= other[w];
        any |= into[w];
    }
    return any != 0;
}

// The scores that the entries of a & b give `guess`, tallied by
// bulls * ScoreStride + cows.
template <int Length>
void TallyScores(std::span<const TCandidate> table, const TPattern& guess, const TWord* a,
                 const TWord* b, std::size_t words,
                 std::array<std::int32_t, ScoreStride * ScoreStride>& tally) {
    const TScoreCode code = EncodeScore<Length>(guess);
    for (std::size_t w = 0; w < words; ++w) {
        for (TWord bits = a[w] & b[w]; bits != 0; bits &= bits - 1) {
            const std::size_t i = w * WordBits + static_cast<std::size_t>(std::countr_zero(bits));
            const TScoreCode entry = EncodeScore<Length>(table[i].Digits);
            const int bulls = Length - Mismatches(entry.Digits, code.Digits);
            const int common = CommonDigits(entry.Counts, code.Counts);
            ++tally[static_cast<std::size_t>(bulls) * ScoreStride +
                    static_cast<std::size_t>(common - bulls)];
        }
    }
}

std::vector<TScoreAlternative> Alternatives(std::span<const TCandidate> table, std::int32_t length,
                                            const TPattern& guess, const TWord* a, const TWord* b,
                                            std::size_t words) {
    std::array<std::int32_t, ScoreStride * ScoreStride> tally{};
    switch (length) {
        case 3:
            TallyScores<3>(table, guess, a, b, words, tally);
            break;
        case 4:
            TallyScores<4>(table, guess, a, b, words, tally);
            break;
        case 5:
            TallyScores<5>(table, guess, a, b, words, tally);
            break;
        default:
            TallyScores<6>(table, guess, a, b, words, tally);
            break;
    }
    std::vector<TScoreAlternative> alternatives;
    for (std::int32_t bulls = 0; bulls <= length; ++bulls) {
        for (std::int32_t cows = 0; bulls + cows <= length; ++cows) {
            const std::int32_t fits = tally[static_cast<std::size_t>(bulls) * ScoreStride +
                                            static_cast<std::size_t>(cows)];
            if (fits > 0) alternatives.push_back({bulls, cows, fits});
        }
    }
    return alternatives;
}

std::string Plural(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string GuessText(const TPattern& guess, std::int32_t length) {
    std::string text;
    for (std::int32_t i = 0; i < length; ++i) {
        text += static_cast<char>('0' + guess[static_cast<std::size_t>(i)]);
    }
    return text;
}

}  // namespace

TScoreReview ReviewScores(std::span<const TCandidate> table, std::int32_t length,
                          std::span<const TReviewRow> rows) {
    length = std::clamp(length, MinPatternLength, MaxPatternLength);
    const std::size_t n = rows.size();
    // At least one chunk, so that every bit set below has its words.
    const std::size_t chunks =
        std::max<std::size_t>(1, (table.size() + ChunkEntries - 1) / ChunkEntries);
    const std::size_t words = chunks * ChunkWords;

    std::vector<TRowPlan> plans;
    plans.reserve(n);
    for (const TReviewRow& row : rows) plans.push_back(MakePlan(row, length));
    // marks: row r's agreeing entries. suffix: entries agreeing with rows r
    // to n - 1 (block n is every real entry).
    std::vector<TWord> marks(n * words);
    MarkAgreement(table, length, plans, words, marks.data());
    std::vector<TWord> suffix((n + 1) * words, 0);
    TWord* all = &suffix[n * words];
    std::fill(all, all + table.size() / WordBits, ~TWord{0});
    if (table.size() % WordBits != 0) {
        all[table.size() / WordBits] = (TWord{1} << (table.size() % WordBits)) - 1;
    }
    for (std::size_t r = n; r-- > 0;) {
        std::copy_n(&suffix[(r + 1) * words], words, &suffix[r * words]);
        Intersect(&suffix[r * words], &marks[r * words], words);
    }

    TScoreReview review;
    review.FitAll = CountBoth(&suffix[0], &suffix[0], words);
    review.FitsWithout.resize(n);
    // prefix: entries agreeing with rows 0 to r - 1.
    std::vector<TWord> prefix(all, all + words);
    for (std::size_t r = 0; r < n; ++r) {
        const TWord* rest = &suffix[(r + 1) * words];
        const std::int32_t fits = CountBoth(prefix.data(), rest, words);
        review.FitsWithout[r] = fits;
        if (review.FitAll == 0 && fits > 0) {
            review.Suspects.push_back(
                {static_cast<std::int32_t>(r + 1), fits,
                 Alternatives(table, length, rows[r].Guess, prefix.data(), rest, words)});
        }
        Intersect(prefix.data(), &marks[r * words], words);
    }
    if (review.FitAll != 0 || !review.Suspects.empty()) return review;

    // Rows r < s both left out: prefix to r - 1, the rows between, suffix
    // from s + 1. Once the rows up to s - 1 leave nothing, no later s can.
    prefix.assign(all, all + words);
    std::vector<TWord> between(words);
    for (std::size_t r = 0; r + 1 < n; ++r) {
        between = prefix;
        for (std::size_t s = r + 1; s < n; ++s) {
            const std::int32_t fits = CountBoth(between.data(), &suffix[(s + 1) * words], words);
            if (fits > 0) {
                review.Pairs.push_back(
                    {static_cast<std::int32_t>(r + 1), static_cast<std::int32_t>(s + 1), fits});
            }
            if (!Intersect(between.data(), &marks[s * words], words)) break;
        }
        if (!Intersect(prefix.data(), &marks[r * words], words)) break;
    }
    review.ThreeOrMoreWrong = review.Pairs.empty();
    return review;
}

std::vector<TReviewRow> ScoredGameRows(const TGameEngine& engine) {
    std::vector<TReviewRow> rows;
    const std::int32_t last = std::min(engine.GuessCount, BoardRowCount);
    for (std::int32_t k = 1; k <= last; ++k) {
        const TGuessRow& row = engine.Guesses[static_cast<std::size_t>(k)];
        // A computer guess not yet scored holds -1: it and what follows are
        // not part of the review.
        if (row.Bulls < 0 || row.Cows < 0) break;
        if (row.CandidateIndex < 0 || row.CandidateIndex >= engine.TableSize) break;
        rows.push_back({engine.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits,
                        row.Bulls, row.Cows});
    }
    return rows;
}

TScoreReview ReviewGameScores(const TGameEngine& engine) {
    const std::vector<TReviewRow> rows = ScoredGameRows(engine);
    const auto size = static_cast<std::size_t>(std::max(0, engine.TableSize));
    return ReviewScores(
        std::span(engine.Candidates).first(std::min(size, engine.Candidates.size())),
        engine.PatternLength, rows);
}

std::string ScoreText(std::int32_t bulls, std::int32_t cows) {
    return Plural(bulls, "bull", "bulls") + " and " + Plural(cows, "cow", "cows");
}

std::string AlternativeLine(const TScoreAlternative& alternative) {
    return "If this score were " + ScoreText(alternative.Bulls, alternative.Cows) + ", " +
           Plural(alternative.Fits, "pattern", "patterns") + " would fit";
}

std::vector<std::string> SuspectLines(const TSuspectRow& suspect) {
    std::vector<std::string> lines;
    for (const TScoreAlternative& alternative : suspect.Alternatives) {
        lines.push_back(AlternativeLine(alternative));
    }
    return lines;
}

std::vector<std::string> ReviewLines(const TScoreReview& review, std::span<const TReviewRow> rows,
                                     std::int32_t length) {
    std::vector<std::string> lines;
    if (review.FitAll != 0) return lines;
    const std::string heading = "Score review: no pattern fits every score; ";
    if (!review.Suspects.empty()) {
        lines.push_back(heading + "one wrong score would explain it");
        for (const TSuspectRow& suspect : review.Suspects) {
            const TReviewRow& row = rows[static_cast<std::size_t>(suspect.Row - 1)];
            lines.push_back("Guess #" + std::to_string(suspect.Row) + " (" +
                            GuessText(row.Guess, length) + ", scored " +
                            ScoreText(row.Bulls, row.Cows) + ") may be wrong:");
            for (const std::string& line : SuspectLines(suspect)) lines.push_back("  " + line);
        }
    } else if (!review.Pairs.empty()) {
        lines.push_back(heading + "no single wrong score explains it, two would");
        for (const TSuspectPair& pair : review.Pairs) {
            lines.push_back("If guesses #" + std::to_string(pair.First) + " and #" +
                            std::to_string(pair.Second) + " were both scored wrongly, " +
                            Plural(pair.Fits, "pattern", "patterns") + " would fit");
        }
    } else {
        lines.push_back(heading + "three or more scores are wrong");
    }
    return lines;
}

}  // namespace zembra

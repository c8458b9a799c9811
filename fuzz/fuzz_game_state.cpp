// Fuzz target: a game state of any shape, then the elimination and the guess
// choice on it. The input picks the length (3 to 6), the repeat rule, the
// level, the threads (1 to 4), the eligible entries (a few hundred at most,
// or the whole table), Remaining (true or any number), the guess count (up to
// past the board's end) and rows whose indices and scores may lie outside
// the table and outside 0 to the length (-2 to length + 2). Then a few calls
// of the engine's operations.
//
// Checked: a call is refused exactly when it breaks its terms, and a refused
// call changes nothing; an accepted elimination keeps exactly the entries
// that give the guess its score at the exact levels (by a scoring written
// here), and at least those at level 1; Remaining and PrevRemaining count the
// flags; a chosen guess is eligible, is the first eligible entry at levels 1
// and 2 and the plain rule's guess at level 3; the fast choice gives the
// plain rule's guess on 1 to 4 threads.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "core/engine_contract.h"
#include "core/random.h"
#include "fake_host.h"
#include "fuzz_check.h"
#include "input_bounds.h"
#include "reference_score.h"
#include "search/fast_minimax.h"
#include "search/minimax.h"

namespace {

using zembra::BoardRowCount;
using zembra::TEngineContractError;
using zembra::TGameEngine;
using zembra::TGuessRow;
using zembra::TPattern;
using zembra::fuzz::Check;
using zembra::test::ReferenceScore;
using zembra::test::TFakeHost;
using zembra::test::TScore;

// Most candidates fed to the minimax, as many as a sparse state's eligible
// entries (SparseEntries): the plain rule scores every pair.
using zembra::fuzz::SparseEntries;
constexpr std::int32_t MinimaxCap = 200;
constexpr int MaxCalls = 4;
// At 6 digits the random rule holds while more than this many remain.
constexpr std::int32_t SixDigitRandomLimit = 2000;

// One engine per length and repeat rule, its table built once; each input
// sets the flags afresh.
struct TSide {
    TFakeHost Host;
    TGameEngine Engine{Host};
    std::vector<std::int32_t> Touched;  // entries possibly eligible
    bool Dense = true;                  // every entry possibly eligible
};

// The entries that may be eligible, in table order: the input's few, or the
// whole table. Checks visit only these, so that a sparse state at 6 digits
// costs no pass over a million entries beyond the engine's own.
template <typename Visit>
void ForEachEntry(const TSide& side, Visit&& visit) {
    if (side.Dense) {
        for (std::int32_t i = 0; i < side.Engine.TableSize; ++i) visit(i);
    } else {
        for (const std::int32_t i : side.Touched) visit(i);
    }
}

// The flags of those entries, in the same order. Raw pointers: the checked
// element access of the sanitizer build would take most of a dense run.
std::vector<std::uint8_t> Flags(const TSide& side) {
    const zembra::TCandidate* table = side.Engine.Candidates.data();
    std::vector<std::uint8_t> flags;
    if (side.Dense) {
        flags.resize(static_cast<std::size_t>(side.Engine.TableSize));
        std::uint8_t* out = flags.data();
        for (std::size_t i = 0; i < flags.size(); ++i) out[i] = table[i].Eligible;
    } else {
        for (const std::int32_t i : side.Touched) flags.push_back(table[i].Eligible);
    }
    return flags;
}

std::vector<std::int32_t> EligibleIndices(const TSide& side) {
    const zembra::TCandidate* table = side.Engine.Candidates.data();
    std::vector<std::int32_t> list;
    ForEachEntry(side, [&](std::int32_t i) {
        if (table[i].Eligible != 0) list.push_back(i);
    });
    return list;
}

TSide& SideFor(std::int32_t length, bool repeats) {
    return zembra::fuzz::BuiltSide<TSide, 4>(length, repeats);
}

// What a refused call must leave as it was.
struct TState {
    explicit TState(const TSide& s)
        : Fields{s.Engine.PatternLength, s.Engine.DigitCount,    s.Engine.CandidateCount,
                 s.Engine.MaxGuesses,    s.Engine.TableSize,     s.Engine.Remaining,
                 s.Engine.OpeningCount,  s.Engine.GuessCount,    s.Engine.IQLevel,
                 s.Engine.Outcome,       s.Engine.PrevRemaining, s.Engine.WorkerThreads},
          Flags(::Flags(s)),
          Guesses(s.Engine.Guesses),
          EligibleList(s.Engine.EligibleList),
          Target(s.Engine.Target),
          Host{s.Host.CandidateLines.size(), s.Host.StatusLines.size(), s.Host.Messages.size(),
               s.Host.CursorCalls.size(), static_cast<std::size_t>(s.Host.CandidateListClears)} {}

    bool SameRows(const TState& o) const {
        for (std::size_t k = 0; k < Guesses.size(); ++k) {
            const TGuessRow& a = Guesses[k];
            const TGuessRow& b = o.Guesses[k];
            if (a.CandidateIndex != b.CandidateIndex || a.Bulls != b.Bulls || a.Cows != b.Cows)
                return false;
        }
        return true;
    }
    bool operator==(const TState& o) const {
        return Fields == o.Fields && Flags == o.Flags && SameRows(o) &&
               EligibleList == o.EligibleList && Target == o.Target && Host == o.Host;
    }

    std::array<std::int64_t, 12> Fields;
    std::vector<std::uint8_t> Flags;
    std::array<TGuessRow, BoardRowCount + 1> Guesses;
    std::vector<std::int32_t> EligibleList;
    TPattern Target;
    std::array<std::size_t, 5> Host;
};

// ---- The terms, as the header states them ----

bool LengthOk(const TGameEngine& e) { return e.PatternLength >= 3 && e.PatternLength <= 6; }
bool TableOk(const TGameEngine& e) {
    return LengthOk(e) && e.TableSize >= 0 &&
           static_cast<std::size_t>(e.TableSize) <= e.Candidates.size();
}
bool IndexOk(const TGameEngine& e, std::int32_t i) { return i >= 0 && i < e.TableSize; }
bool ScoreOk(const TGameEngine& e, const TGuessRow& row) {
    const auto in = [&](std::int32_t n) { return n >= 0 && n <= e.PatternLength; };
    return IndexOk(e, row.CandidateIndex) && in(row.Bulls) && in(row.Cows);
}
bool LatestOk(const TGameEngine& e, std::int32_t lastCount) {
    if (!TableOk(e) || e.GuessCount < 0 || e.GuessCount > lastCount) return false;
    return e.GuessCount < 1 || ScoreOk(e, e.Guesses[static_cast<std::size_t>(e.GuessCount)]);
}

// Runs `call`; true when it was refused, and then nothing may have changed.
template <typename Call>
bool Refused(TSide& side, Call&& call) {
    const TState before(side);
    try {
        call();
    } catch (const TEngineContractError&) {
        Check(TState(side) == before, "a refused call changed the engine");
        return true;
    }
    return false;
}

// The elimination of row `count` against the flags it started from.
void CheckElimination(const TSide& side, std::int32_t count,
                      const std::vector<std::uint8_t>& before) {
    const TGameEngine& e = side.Engine;
    std::int32_t counted = 0;
    std::int32_t was = 0;
    const bool applied = count >= 1;
    const TGuessRow row = applied ? e.Guesses[static_cast<std::size_t>(count)] : TGuessRow{};
    std::size_t k = 0;
    ForEachEntry(side, [&](std::int32_t i) {
        const auto at = static_cast<std::size_t>(i);
        const bool had = before[k++] != 0;
        const bool now = e.Candidates[at].Eligible != 0;
        was += had ? 1 : 0;
        counted += now ? 1 : 0;
        Check(!now || had, "an entry came back");
        if (!applied || !had) return;
        // Over a whole table of 5 or 6 digits every survivor is scored here,
        // and every 13th struck entry.
        if (!now && side.Dense && e.PatternLength > 4 && i % 13 != 0) return;
        if (i == row.CandidateIndex) {
            Check(!now, "the guess itself survived");
            return;
        }
        const TScore score =
            ReferenceScore(e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits,
                           e.Candidates[at].Digits, e.PatternLength);
        const bool exact = score.Bulls == row.Bulls && score.Cows == row.Cows;
        if (e.IQLevel == 1) {
            Check(now || !exact, "the weak rule struck an entry the exact rule keeps");
        } else {
            Check(now == exact, "the exact rule kept the wrong entries");
        }
    });
    Check(e.Remaining == counted, "Remaining differs from the flags");
    Check(e.PrevRemaining == was, "PrevRemaining differs from the flags before");
    Check(e.EligibleList.size() == static_cast<std::size_t>(was), "EligibleList not sized to them");
}

void Eliminate(TSide& side) {
    TGameEngine& e = side.Engine;
    const bool allowed = LatestOk(e, BoardRowCount);
    const std::vector<std::uint8_t> before = Flags(side);
    const bool refused = Refused(side, [&] { e.EliminateCandidates(); });
    Check(refused == !allowed, "elimination refused against its terms, or let through");
    if (!refused) CheckElimination(side, e.GuessCount, before);
}

void ChooseNext(TSide& side) {
    TGameEngine& e = side.Engine;
    const bool allowed = LatestOk(e, BoardRowCount - 1);
    // A large set at level 3 would feed the minimax thousands of candidates:
    // the elimination alone is checked then.
    if (allowed && e.IQLevel == 3 && e.GuessCount >= 2) {
        Eliminate(side);
        const bool randomRule = e.PatternLength > 5 && e.Remaining > SixDigitRandomLimit;
        if (e.Remaining > MinimaxCap && !randomRule) return;
    }
    const std::vector<std::uint8_t> before = Flags(side);
    const std::int32_t count = e.GuessCount;
    const std::size_t messages = side.Host.Messages.size();
    const bool refused = Refused(side, [&] { e.ChooseNextGuess(); });
    Check(refused == !allowed, "guess choice refused against its terms, or let through");
    if (refused) return;
    CheckElimination(side, count, before);
    if (e.Remaining == 0) {
        Check(e.Outcome == zembra::goBadScoring && e.GuessCount == count, "dead end not reported");
        Check(side.Host.Messages.size() == messages + 1, "dead end not shown once");
        return;
    }
    Check(e.GuessCount == count + 1, "no guess added");
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    Check(row.Bulls == -1 && row.Cows == -1, "new guess already scored");
    Check(IndexOk(e, row.CandidateIndex) &&
              e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Eligible != 0,
          "guess is not an eligible entry");
    const bool randomRule =
        count <= 1 || (e.PatternLength > 5 && e.Remaining > SixDigitRandomLimit);
    if (randomRule) return;
    const std::vector<std::int32_t> list = EligibleIndices(side);
    if (e.IQLevel != 3) {
        Check(row.CandidateIndex == list.front(), "levels 1 and 2 take the first eligible entry");
    } else if (list.size() <= static_cast<std::size_t>(MinimaxCap)) {
        Check(row.CandidateIndex == zembra::MinimaxChoice(e.Table(), list),
              "level 3 guess differs from the plain rule");
    }
}

// Resets the side's flags to none eligible, cheaply where the last input
// left only a few.
void ClearFlags(TSide& side) {
    auto& table = side.Engine.Candidates;
    if (side.Dense) {
        for (auto& entry : table) entry.Eligible = 0;
    } else {
        for (const std::int32_t i : side.Touched) table[static_cast<std::size_t>(i)].Eligible = 0;
    }
    side.Touched.clear();
    side.Dense = false;
}

std::int32_t HostileIndex(FuzzedDataProvider& input, std::int32_t tableSize) {
    switch (input.ConsumeIntegralInRange(0, 15)) {
        case 0:
            return -1;
        case 1:
            return tableSize;
        case 2:
            return INT_MAX;
        case 3:
            return INT_MIN;
        default:
            return input.ConsumeIntegralInRange(0, tableSize - 1);
    }
}

std::int32_t FuzzScore(FuzzedDataProvider& input, std::int32_t length) {
    switch (input.ConsumeIntegralInRange(0, 31)) {
        case 0:
            return INT_MAX;
        case 1:
            return INT_MIN;
        default:
            return input.ConsumeIntegralInRange(-2, length + 2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::int32_t length = input.ConsumeIntegralInRange(3, 6);
    const bool repeats = input.ConsumeBool();
    TSide& side = SideFor(length, repeats);
    TGameEngine& e = side.Engine;
    const std::int32_t tableSize = e.TableSize;
    zembra::RandSeed(input.ConsumeIntegral<std::uint32_t>());
    side.Host.Hints = input.ConsumeBool();
    side.Host.CandidateLines.clear();
    side.Host.StatusLines.clear();
    side.Host.Messages.clear();
    side.Host.CursorCalls.clear();
    e.IQLevel = input.ConsumeIntegralInRange(0, 3);
    e.Outcome = zembra::goPlaying;
    e.WorkerThreads = input.ConsumeIntegralInRange(1, 4);
    e.LiteralReference = input.ConsumeIntegralInRange(0, 7) == 0;

    // The eligible entries: a few from the input, or the whole table, rarely
    // at 6 digits. The per-entry rules (level 1, the plain rules) over a
    // whole 6-digit table would take most of a run; those sweeps are left to
    // the sparse states.
    ClearFlags(side);
    const bool slowSweep = e.IQLevel == 1 || e.LiteralReference;
    const bool dense = input.ConsumeIntegralInRange(0, length == 6 ? 63 : 15) == 0;
    if (dense && !(length == 6 && slowSweep)) {
        for (auto& entry : e.Candidates) entry.Eligible = 1;
        side.Dense = true;
    } else {
        const int entries = input.ConsumeIntegralInRange(1, SparseEntries);
        for (int k = 0; k < entries; ++k) {
            const std::int32_t i = input.ConsumeIntegralInRange(0, tableSize - 1);
            e.Candidates[static_cast<std::size_t>(i)].Eligible = 1;
            side.Touched.push_back(i);
        }
        std::sort(side.Touched.begin(), side.Touched.end());
        side.Touched.erase(std::unique(side.Touched.begin(), side.Touched.end()),
                           side.Touched.end());
    }
    const std::int32_t counted = static_cast<std::int32_t>(EligibleIndices(side).size());
    e.Remaining = input.ConsumeBool() ? counted : input.ConsumeIntegral<std::int32_t>();

    // The rows played so far, and a guess count that may pass the board's end.
    e.GuessCount = input.ConsumeIntegralInRange(-2, BoardRowCount + 3);
    const std::int32_t rows = std::clamp(e.GuessCount, 0, BoardRowCount);
    for (std::int32_t k = 1; k <= rows; ++k) {
        const std::int32_t index = HostileIndex(input, tableSize);
        e.Guesses[static_cast<std::size_t>(k)] =
            TGuessRow{index, FuzzScore(input, length), FuzzScore(input, length)};
    }

    const int calls = input.ConsumeIntegralInRange(1, MaxCalls);
    for (int k = 0; k < calls && input.remaining_bytes() > 0; ++k) {
        switch (input.ConsumeIntegralInRange(0, 7)) {
            case 0:
                Eliminate(side);
                break;
            case 1: {
                const TGuessRow row{HostileIndex(input, tableSize), FuzzScore(input, length),
                                    FuzzScore(input, length)};
                const std::int32_t i = HostileIndex(input, tableSize);
                const bool allowed = TableOk(e) && ScoreOk(e, row) && IndexOk(e, i);
                Check(Refused(side, [&] { (void)e.IsConsistent(row, i); }) == !allowed,
                      "IsConsistent refused against its terms, or let through");
                break;
            }
            case 2: {
                TGuessRow row{HostileIndex(input, tableSize), -1, -1};
                const bool allowed = TableOk(e) && IndexOk(e, row.CandidateIndex);
                Check(Refused(side, [&] { e.ScorePattern(e.Target, row); }) == !allowed,
                      "ScorePattern refused against its terms, or let through");
                break;
            }
            case 3: {
                // Lengths the engine never plays; a playable one would resize the table.
                const std::int32_t n =
                    input.PickValueInArray({-1, 0, 2, 7, 10, 11, 255, INT_MAX, INT_MIN});
                Check(Refused(side, [&] { e.ApplyPatternLength(n); }),
                      "a length outside 3 to 6 let through");
                break;
            }
            case 4: {
                // A count that follows no length; the true one is put back.
                const std::int32_t kept = e.CandidateCount;
                e.CandidateCount = input.PickValueInArray({-1, 0, 1, 999, 10001, 151199, INT_MAX});
                Check(Refused(side, [&] { e.BuildCandidates(e.TableSize); }),
                      "a count off the length let through");
                e.CandidateCount = kept;
                break;
            }
            case 5: {
                // A length set behind the engine's back; the true one is put back.
                const std::int32_t kept = e.PatternLength;
                e.PatternLength = input.PickValueInArray({-1, 2, 7, 10, 255});
                Check(Refused(side, [&] { e.ChooseNextGuess(); }),
                      "a length outside 3 to 6 let through");
                Check(Refused(side, [&] { (void)e.PatternToText(e.Target); }),
                      "PatternToText let through");
                e.PatternLength = kept;
                break;
            }
            default:
                ChooseNext(side);
                break;
        }
        // A step may add a row or leave the game: the next one goes on from there.
        if (e.Outcome != zembra::goPlaying) break;
    }
    return 0;
}

// The exact search of perfect play. Each position's guesses are split once
// by their scores against the position's patterns; guesses that split it
// into exactly the same groups (the same patterns, the full score's apart)
// are one guess, and where the position is large enough for its symmetry to
// pay, only the first guess of each class of its symmetry is split. Each
// guess gets the lower bound n + sum of LeastTotal over its groups; a
// pattern of the position that splits it into single patterns is perfect at
// once (2n - 1 is the least any guess can reach). The guesses are tried
// cheapest bound first, each group of a guess smaller first, every group
// searched only against what is left of the best total so far, and each
// position's proven bounds are kept in a table of positions.
//
// Where the budget runs out, a position not yet settled is answered by its
// bound and by a greedy strategy (the cheapest bound's guess at each step),
// whose total is an upper bound because it is a strategy.

#include "search/perfect_play.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

#include "core/pattern_length.h"
#include "core/score_code.h"
#include "core/scoring.h"
#include "search/guess_symmetry.h"
#include "search/list_patterns.h"
#include "search/position_bounds.h"
#include "search/split_shapes.h"
#include "search/table_choice.h"
#include "search/worker_pool.h"

namespace zembra {

namespace {

using TSet = std::vector<std::int32_t>;

// Positions at least this large have their symmetry looked for: below it
// the search for maps costs more than the guesses it saves. Measured on
// real 4-digit positions (BM_PerfectPlay), 12 is where it starts to pay:
// the any-pattern search of 11 to 50 patterns with repeats then takes a
// sixth of the time it takes when only positions of 40 or more have it.
constexpr std::size_t SymmetryFrom = 12;

// A guess of a position with its lower bound.
struct TGuessBound {
    std::int32_t Index = 0;  // table index
    bool InSet = false;
    std::int32_t Largest = 0;
    std::int64_t Lower = 0;
};

std::int64_t Saturated(std::int64_t total) { return std::min(total, UnboundedTotal); }

}  // namespace

std::int64_t LeastTotal(std::int64_t n, std::int64_t scores) {
    std::int64_t total = 0;
    std::int64_t width = 1;
    for (std::int64_t depth = 1; n > 0; ++depth) {
        const std::int64_t found = std::min(n, width);
        total += depth * found;
        n -= found;
        width = std::min(width * std::max<std::int64_t>(scores, 1), std::int64_t{1} << 40);
    }
    return total;
}

std::int32_t OpenScores(std::int32_t length) { return (length + 1) * (length + 2) / 2 - 2; }

struct TPerfectSolver::TState {
    TTableView Table;
    TPerfectRule Rule = TPerfectRule::AnyPattern;
    std::int32_t Threads = 1;
    std::vector<TScoreCode> Codes;
    std::optional<TTableGuesses> Guesses;  // the table's patterns, for class leaders
    TBoundsTable Bounds;
    std::atomic<std::int64_t> Nodes{0};
    // The current call's budget.
    std::chrono::steady_clock::time_point Deadline;
    std::int64_t NodeLimit = 0;
    const std::atomic<bool>* Cancel = nullptr;
    std::atomic<bool> Stopped{false};

    void StartCall(const TPerfectBudget& budget) {
        Deadline = std::chrono::steady_clock::now() + budget.Time;
        Cancel = budget.Cancel;
        const std::int64_t done = Nodes.load();
        NodeLimit = budget.Nodes > UnboundedTotal - done ? UnboundedTotal : done + budget.Nodes;
        Stopped.store(false);
    }
    bool OutOfBudget() const { return Stopped.load(std::memory_order_relaxed); }
    void CountNode() {
        const std::int64_t n = Nodes.fetch_add(1, std::memory_order_relaxed) + 1;
        if (n >= NodeLimit ||
            (n % 32 == 0 && (std::chrono::steady_clock::now() >= Deadline ||
                             (Cancel != nullptr && Cancel->load(std::memory_order_relaxed)))))
            Stopped.store(true, std::memory_order_relaxed);
    }
};

namespace {

// One thread's search; the state is shared.
template <int Length>
class TSearch {
public:
    using TState = TPerfectSolver::TState;

    explicit TSearch(TState& state) : state_(state), open_(OpenScores(Length)) {}

    // Bounds on F(S): exact where F(S) < cutoff and the budget lasts;
    // otherwise Lower may stop at cutoff or above.
    TPerfectBounds Solve(const TSet& set, std::int64_t cutoff) {
        const auto n = static_cast<std::int64_t>(set.size());
        if (n <= 2) return {2 * n - 1, 2 * n - 1};
        TPerfectBounds known{LeastTotal(n, open_), UnboundedTotal};
        if (const auto found = state_.Bounds.Find(set)) {
            known.Lower = std::max(known.Lower, found->Lower);
            known.Upper = found->Upper;
        }
        if (known.Exact() || known.Lower >= cutoff) return known;
        if (state_.OutOfBudget()) return {known.Lower, std::min(known.Upper, Greedy(set))};
        state_.CountNode();
        const std::vector<std::int32_t> leaders = Leaders(set);
        std::int32_t perfect = -1;
        const std::vector<TGuessBound> members = Guesses(set, Members(set, leaders), true, perfect);
        if (perfect >= 0) return Settle(set, {2 * n - 1, 2 * n - 1});
        std::int64_t best = known.Upper;
        std::int64_t lowest = UnboundedTotal;
        Try(set, members, cutoff, best, lowest);
        if (state_.Rule == TPerfectRule::AnyPattern) {
            // A guess outside the position finds no pattern at once.
            const std::int64_t floor = LeastTotal(n + 1, open_) - 1;
            if (floor < std::min(best, cutoff) && !state_.OutOfBudget()) {
                Try(set, Guesses(set, Others(set, leaders), true, perfect), cutoff, best, lowest);
            } else {
                lowest = std::min(lowest, floor);
            }
        }
        if (state_.OutOfBudget() && best == UnboundedTotal) best = Greedy(set);
        return Settle(set, {std::max(known.Lower, std::min(lowest, best)), best});
    }

    // Searches the guesses (cheapest bound first) against the best total
    // so far and the cutoff, lowering `best` to each total found and
    // `lowest` to each guess's proven lower bound.
    void Try(const TSet& set, const std::vector<TGuessBound>& guesses, std::int64_t cutoff,
             std::int64_t& best, std::int64_t& lowest) {
        for (const TGuessBound& guess : guesses) {
            const std::int64_t bound = std::min(best, cutoff);
            if (guess.Lower >= bound || state_.OutOfBudget()) {
                lowest = std::min(lowest, guess.Lower);
                return;
            }
            const TPerfectBounds total = GuessTotal(set, guess.Index, bound);
            lowest = std::min(lowest, total.Lower);
            best = std::min(best, total.Upper);
        }
    }

    // Bounds on F(g, S), the groups smaller first, each searched against
    // what is left of `bound`; Lower reaches `bound` where the guess cannot
    // beat it.
    TPerfectBounds GuessTotal(const TSet& set, std::int32_t guess, std::int64_t bound) {
        std::vector<TSet> groups = Groups(set, guess);
        const auto n = static_cast<std::int64_t>(set.size());
        // Each group's bound so far: its least total, or what the table of
        // bounds has proven.
        std::vector<std::int64_t> least(groups.size());
        std::int64_t lower = n;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            least[g] = LeastTotal(static_cast<std::int64_t>(groups[g].size()), open_);
            if (groups[g].size() > 2) {
                if (const auto found = state_.Bounds.Find(groups[g]))
                    least[g] = std::max(least[g], found->Lower);
            }
            lower += least[g];
        }
        std::int64_t upper = n;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (lower >= bound) return {lower, UnboundedTotal};
            const TPerfectBounds part = Solve(groups[g], bound - (lower - least[g]));
            lower += std::max(part.Lower, least[g]) - least[g];
            upper = Saturated(upper + part.Upper);
        }
        return {lower, upper};
    }

    // The total of the greedy strategy: at each position the guess of the
    // cheapest bound.
    std::int64_t Greedy(const TSet& set) {
        const auto n = static_cast<std::int64_t>(set.size());
        if (n <= 2) return 2 * n - 1;
        if (const auto found = state_.Bounds.Find(set); found && found->Upper < UnboundedTotal)
            return found->Upper;
        const std::vector<std::int32_t> leaders = Leaders(set);
        std::int32_t perfect = -1;
        std::vector<TGuessBound> guesses = Guesses(set, Members(set, leaders), false, perfect);
        std::int64_t total = 2 * n - 1;
        if (perfect < 0) {
            // A guess outside the position only where its bound may beat
            // the members' cheapest.
            if (state_.Rule == TPerfectRule::AnyPattern &&
                LeastTotal(n + 1, open_) - 1 < guesses.front().Lower) {
                std::vector<TGuessBound> others =
                    Guesses(set, Others(set, leaders), false, perfect);
                if (!others.empty() && others.front().Lower < guesses.front().Lower)
                    guesses.front() = others.front();
            }
            total = n;
            for (const TSet& group : Groups(set, guesses.front().Index)) total += Greedy(group);
        }
        state_.Bounds.Store(set, {LeastTotal(n, open_), total});
        return total;
    }

    // The allowed guesses among `candidates` (table indices, increasing),
    // cheapest bound first (then patterns of the position, then the smaller
    // largest group, then table order). Where a pattern of the position
    // splits it into single patterns, `perfect` is the first such in table
    // order and the list is empty. With `merge`, guesses splitting the
    // position alike are one.
    std::vector<TGuessBound> Guesses(const TSet& set, const std::vector<std::int32_t>& candidates,
                                     bool merge, std::int32_t& perfect) {
        const std::size_t n = set.size();
        members_.resize(n);
        for (std::size_t i = 0; i < n; ++i) members_[i] = state_.Codes[Index(set[i])];
        keys_.resize(n);
        shape_.resize(n);
        least_.resize(n + 1);
        for (std::size_t m = 0; m <= n; ++m)
            least_[m] = LeastTotal(static_cast<std::int64_t>(m), open_);
        std::vector<TGuessBound> result;
        TShapeSet seen(merge ? candidates.size() : 0, n);
        perfect = -1;
        constexpr std::size_t Full = static_cast<std::size_t>(Length) * ScoreStride;
        std::size_t member = 0;  // the first pattern of the set not below the guess
        std::array<std::int32_t, ScoreKeyCount> counts{};
        std::array<std::uint8_t, ScoreKeyCount> touched{};
        for (const std::int32_t index : candidates) {
            const TScoreCode guess = state_.Codes[Index(index)];
            for (std::size_t i = 0; i < n; ++i)
                keys_[i] = static_cast<std::uint8_t>(ScoreKeyOf<Length>(guess, members_[i]));
            std::size_t groups = 0;
            for (std::size_t i = 0; i < n; ++i) {
                if (counts[keys_[i]]++ == 0) touched[groups++] = keys_[i];
            }
            while (member < n && set[member] < index) ++member;
            const bool inSet = member < n && set[member] == index;
            std::int64_t lower = static_cast<std::int64_t>(n);
            std::int32_t largest = 0;
            for (std::size_t g = 0; g < groups; ++g) {
                const std::size_t key = touched[g];
                const std::int32_t count = counts[key];
                counts[key] = 0;
                if (key == Full) continue;
                lower += least_[static_cast<std::size_t>(count)];
                largest = std::max(largest, count);
            }
            if (!inSet && largest == static_cast<std::int32_t>(n)) continue;  // no progress
            if (inSet && largest == 1) {
                perfect = index;
                break;
            }
            if (merge && !seen.Insert(Shape())) continue;
            result.push_back({index, inSet, largest, lower});
        }
        if (perfect >= 0) return {};
        std::stable_sort(result.begin(), result.end(), CheaperFirst);
        return result;
    }

    // Every allowed guess of the position, as Guesses lists them.
    std::vector<TGuessBound> AllGuesses(const TSet& set, std::int32_t& perfect) {
        const std::vector<std::int32_t> leaders = Leaders(set);
        std::vector<TGuessBound> guesses = Guesses(set, Members(set, leaders), true, perfect);
        if (perfect >= 0 || state_.Rule == TPerfectRule::FittingOnly) return guesses;
        const std::vector<TGuessBound> others = Guesses(set, Others(set, leaders), true, perfect);
        guesses.insert(guesses.end(), others.begin(), others.end());
        std::stable_sort(guesses.begin(), guesses.end(), CheaperFirst);
        return guesses;
    }

    static bool CheaperFirst(const TGuessBound& a, const TGuessBound& b) {
        if (a.Lower != b.Lower) return a.Lower < b.Lower;
        if (a.InSet != b.InSet) return a.InSet;
        if (a.Largest != b.Largest) return a.Largest < b.Largest;
        return a.Index < b.Index;
    }

    // The groups of the position's patterns by their score against the
    // table entry `guess`, the full score's left out, smaller first; each
    // group in table order.
    std::vector<TSet> Groups(const TSet& set, std::int32_t guess) {
        const TScoreCode code = state_.Codes[Index(guess)];
        std::array<TSet, ScoreKeyCount> byKey;
        constexpr std::size_t Full = static_cast<std::size_t>(Length) * ScoreStride;
        for (const std::int32_t index : set) {
            const std::size_t key = ScoreKeyOf<Length>(code, state_.Codes[Index(index)]);
            if (key != Full) byKey[key].push_back(index);
        }
        std::vector<TSet> groups;
        for (TSet& group : byKey) {
            if (!group.empty()) groups.push_back(std::move(group));
        }
        std::stable_sort(groups.begin(), groups.end(),
                         [](const TSet& a, const TSet& b) { return a.size() < b.size(); });
        return groups;
    }

private:
    static std::size_t Index(std::int32_t index) { return static_cast<std::size_t>(index); }

    TPerfectBounds Settle(const TSet& set, TPerfectBounds bounds) {
        state_.Bounds.Store(set, bounds);
        return bounds;
    }

    // The split just scored, with its groups numbered in order of first
    // appearance (the full score apart): the same for exactly the guesses
    // that split the position into the same groups.
    std::span<const std::uint8_t> Shape() {
        constexpr std::uint8_t Full = static_cast<std::uint8_t>(Length * ScoreStride);
        std::array<std::uint8_t, ScoreKeyCount> label{};
        label.fill(0xFF);
        std::uint8_t next = 0;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            const std::uint8_t key = keys_[i];
            if (key == Full) {
                shape_[i] = 0xFE;
                continue;
            }
            if (label[key] == 0xFF) label[key] = next++;
            shape_[i] = label[key];
        }
        return shape_;
    }

    // The patterns of the position to split: the leaders among them, or
    // every one.
    static std::vector<std::int32_t> Members(const TSet& set,
                                             const std::vector<std::int32_t>& leaders) {
        if (leaders.empty()) return set;
        std::vector<std::int32_t> members;
        std::set_intersection(leaders.begin(), leaders.end(), set.begin(), set.end(),
                              std::back_inserter(members));
        return members;
    }

    // The table's patterns outside the position to split: the leaders
    // among them; or, without leaders, each pattern whose digits that no
    // pattern of the position holds come in increasing order from the
    // smallest of them (relabelling those digits maps the position and the
    // closed table onto themselves, and that pattern is the first of its
    // class in table order), or every pattern where the table is not closed.
    std::vector<std::int32_t> Others(const TSet& set,
                                     const std::vector<std::int32_t>& leaders) const {
        std::vector<std::int32_t> others;
        if (!leaders.empty()) {
            std::set_difference(leaders.begin(), leaders.end(), set.begin(), set.end(),
                                std::back_inserter(others));
            return others;
        }
        std::array<bool, 10> held{};
        for (const std::int32_t index : set) {
            const TPattern& digits = state_.Table.Digits(index);
            for (int i = 0; i < Length; ++i) held[digits[static_cast<std::size_t>(i)]] = true;
        }
        // rank[d]: the place of an unheld digit d among the unheld ones.
        std::array<std::int32_t, 10> rank{};
        std::int32_t unheld = 0;
        for (std::size_t d = 0; d < 10; ++d) rank[d] = held[d] ? -1 : unheld++;
        const bool closed = state_.Guesses->Closed();
        const auto size = static_cast<std::int32_t>(state_.Codes.size());
        std::size_t member = 0;
        for (std::int32_t index = 0; index < size; ++index) {
            while (member < set.size() && set[member] < index) ++member;
            if (member < set.size() && set[member] == index) continue;
            if (closed && !UnheldInOrder(state_.Table.Digits(index), rank)) continue;
            others.push_back(index);
        }
        return others;
    }

    // Whether the pattern's unheld digits, in order of first appearance,
    // are the first unheld ones in increasing order.
    static bool UnheldInOrder(const TPattern& digits, const std::array<std::int32_t, 10>& rank) {
        std::int32_t next = 0;
        for (int i = 0; i < Length; ++i) {
            const std::int32_t r = rank[digits[static_cast<std::size_t>(i)]];
            if (r < 0 || r < next) continue;
            if (r != next) return false;
            ++next;
        }
        return true;
    }

    // The guesses to split where the position's symmetry is worth finding:
    // the first of each class, as table indices in increasing order; empty
    // where every allowed guess is split.
    std::vector<std::int32_t> Leaders(const TSet& set) const {
        std::vector<std::int32_t> leaders;
        if (set.size() < SymmetryFrom) return leaders;
        const bool any = state_.Rule == TPerfectRule::AnyPattern;
        if (any && !state_.Guesses->Closed()) return leaders;
        const auto symmetry = FindListSymmetry(state_.Table, set);
        if (!symmetry) return leaders;
        if (any) {
            for (const std::uint32_t at : ClassLeaders(state_.Guesses->Patterns(), *symmetry))
                leaders.push_back(static_cast<std::int32_t>(at));
        } else {
            for (const std::uint32_t at : ClassLeaders(state_.Table, set, *symmetry))
                leaders.push_back(set[at]);
        }
        return leaders;
    }

    TState& state_;
    const std::int64_t open_;
    std::vector<TScoreCode> members_;
    std::vector<std::uint8_t> keys_;
    std::vector<std::uint8_t> shape_;
    std::vector<std::int64_t> least_;  // LeastTotal of each group size
};

// A whole call: the position's guesses are shared out among the threads,
// each searched against the best total (and, on a tie, the first guess in
// table order) found by any thread so far.
template <int Length>
class TRootSearch {
public:
    using TState = TPerfectSolver::TState;

    explicit TRootSearch(TState& state) : state_(state) {}

    TPerfectValue Value(const TSet& set) {
        const auto n = static_cast<std::int64_t>(set.size());
        if (n <= 2) return {{2 * n - 1, 2 * n - 1}, set.front()};
        TSearch<Length> search(state_);
        std::int32_t perfect = -1;
        const std::vector<TGuessBound> guesses = search.AllGuesses(set, perfect);
        if (perfect >= 0) {
            state_.Bounds.Store(set, {2 * n - 1, 2 * n - 1});
            return {{2 * n - 1, 2 * n - 1}, perfect};
        }
        if (guesses.size() == 1) {
            const TPerfectBounds total = GuessTotal(set, guesses.front().Index);
            state_.Bounds.Store(set, total);
            return {total, guesses.front().Index};
        }
        // The greedy strategy's first guess and total start the bound.
        std::int64_t greedy = n;
        for (const TSet& group : search.Groups(set, guesses.front().Index))
            greedy = Saturated(greedy + search.Greedy(group));
        bestTotal_ = greedy;
        bestIndex_ = guesses.front().Index;
        std::vector<std::int64_t> lowers(guesses.size());
        for (std::size_t i = 0; i < guesses.size(); ++i) lowers[i] = guesses[i].Lower;
        std::atomic<std::size_t> next{0};
        TWorkerPool::Shared().Run(state_.Threads, [&](std::int32_t) {
            TSearch<Length> mine(state_);
            for (std::size_t i = next++; i < guesses.size(); i = next++) {
                const std::int64_t bound = BoundFor(guesses[i].Index);
                if (guesses[i].Lower >= bound || state_.OutOfBudget()) continue;
                const TPerfectBounds total = mine.GuessTotal(set, guesses[i].Index, bound);
                lowers[i] = total.Lower;
                Offer(total.Upper, guesses[i].Index);
            }
        });
        const std::int64_t lowest = *std::min_element(lowers.begin(), lowers.end());
        const TPerfectBounds total{std::min(lowest, bestTotal_), bestTotal_};
        state_.Bounds.Store(set, total);
        return {total, bestIndex_};
    }

    // F(g, S) with every group settled: the groups shared out among the
    // threads, each searched on its own.
    TPerfectBounds GuessTotal(const TSet& set, std::int32_t guess) {
        TSearch<Length> search(state_);
        const std::vector<TSet> groups = search.Groups(set, guess);
        std::vector<TPerfectBounds> parts(groups.size());
        std::atomic<std::size_t> next{0};
        // The largest groups first, so that no thread is left with one at
        // the end.
        TWorkerPool::Shared().Run(state_.Threads, [&](std::int32_t) {
            TSearch<Length> mine(state_);
            for (std::size_t i = next++; i < groups.size(); i = next++) {
                const TSet& group = groups[groups.size() - 1 - i];
                parts[groups.size() - 1 - i] = Settled(mine, group);
            }
        });
        TPerfectBounds total{static_cast<std::int64_t>(set.size()),
                             static_cast<std::int64_t>(set.size())};
        for (const TPerfectBounds& part : parts) {
            total.Lower += part.Lower;
            total.Upper = Saturated(total.Upper + part.Upper);
        }
        return total;
    }

private:
    // A group settled as a position of its own: its greedy total first, as
    // the bound its search must beat.
    static TPerfectBounds Settled(TSearch<Length>& search, const TSet& group) {
        const std::int64_t greedy = search.Greedy(group);
        const TPerfectBounds found = search.Solve(group, greedy);
        if (found.Lower >= greedy) return {greedy, greedy};
        return {found.Lower, std::min(found.Upper, greedy)};
    }

    std::int64_t BoundFor(std::int32_t index) {
        const std::lock_guard lock(bestMutex_);
        return bestTotal_ + (index < bestIndex_ ? 1 : 0);
    }

    void Offer(std::int64_t total, std::int32_t index) {
        const std::lock_guard lock(bestMutex_);
        if (total < bestTotal_ || (total == bestTotal_ && index < bestIndex_)) {
            bestTotal_ = total;
            bestIndex_ = index;
        }
    }

    TState& state_;
    std::mutex bestMutex_;
    std::int64_t bestTotal_ = UnboundedTotal;
    std::int32_t bestIndex_ = -1;
};

}  // namespace

TPerfectSolver::TPerfectSolver(TTableView table, TPerfectRule rule, std::int32_t threads)
    : state_(std::make_unique<TState>()) {
    state_->Table = table;
    state_->Rule = rule;
    state_->Threads = std::max(threads, 1);
    state_->Codes.reserve(table.Entries.size());
    WithPatternLength(table.Length, [&](auto length) {
        for (const TCandidate& entry : table.Entries)
            state_->Codes.push_back(EncodeScore<decltype(length)::value>(entry.Digits));
    });
    if (rule == TPerfectRule::AnyPattern) state_->Guesses.emplace(table);
}

TPerfectSolver::~TPerfectSolver() = default;

TPerfectValue TPerfectSolver::Value(std::span<const std::int32_t> set,
                                    const TPerfectBudget& budget) {
    state_->StartCall(budget);
    const TSet position(set.begin(), set.end());
    return WithPatternLength(state_->Table.Length, [&](auto length) {
        return TRootSearch<decltype(length)::value>(*state_).Value(position);
    });
}

TPerfectBounds TPerfectSolver::GuessTotal(std::span<const std::int32_t> set, std::int32_t guess,
                                          const TPerfectBudget& budget) {
    state_->StartCall(budget);
    const TSet position(set.begin(), set.end());
    return WithPatternLength(state_->Table.Length, [&](auto length) {
        return TRootSearch<decltype(length)::value>(*state_).GuessTotal(position, guess);
    });
}

std::int64_t TPerfectSolver::Nodes() const { return state_->Nodes.load(); }

}  // namespace zembra

#pragma once
// Perfect play: the least expected number of guesses that finishes a game
// from a position, every pattern of the position equally likely.
//
// A position is a set S of table patterns. Guessing g ends the game at once
// when g is the pattern; otherwise the patterns split by their score against
// g and play goes on in the group of the score given. Counted as totals over
// the patterns, so that every value is an integer:
//   F(g, S) = |S| + sum over the scores s other than the full score of F(S_s)
//   F(S) = min over the allowed guesses g of F(g, S), F({x}) = 1,
// which is |S| times the expected guesses E(g, S) and V(S). A guess that
// leaves every pattern of S in one group of another score makes no
// progress and is not allowed. Under the any-pattern rule every table
// pattern is a guess; under the fitting-only rule only the patterns of the
// position itself, and so on down.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "core/table_view.h"

namespace zembra {

enum class TPerfectRule : std::uint8_t {
    AnyPattern,   // every pattern of the table may be guessed
    FittingOnly,  // only the patterns of the position
};

// A total not bounded from above: no strategy for it was found.
inline constexpr std::int64_t UnboundedTotal = std::numeric_limits<std::int64_t>::max() / 4;

// Proven bounds on a total: Lower is proven by the search, Upper is the
// total of a strategy that was found. Exact when they meet.
struct TPerfectBounds {
    std::int64_t Lower = 0;
    std::int64_t Upper = UnboundedTotal;
    bool Exact() const { return Lower == Upper; }
    bool operator==(const TPerfectBounds&) const = default;
};

// The value of a position and a guess that reaches its upper bound: where
// exact, the first perfect guess in table order.
struct TPerfectValue {
    TPerfectBounds Total;
    std::int32_t BestIndex = -1;
};

// How long one call may search: past either limit, or once `Cancel` is
// set from another thread, the search stops proving and answers with what
// it has proven and found.
struct TPerfectBudget {
    std::chrono::steady_clock::duration Time = std::chrono::hours(24);
    std::int64_t Nodes = std::numeric_limits<std::int64_t>::max();
    const std::atomic<bool>* Cancel = nullptr;
};

// The exact search: branch and bound over the guesses of each position,
// cheapest lower bound first, with a table of the positions already
// bounded (kept between calls, so that a review's rows share it).
class TPerfectSolver {
public:
    // The table holds digits 0 to 9 at a length of 3 to 6 and must outlive
    // the solver. `threads` counts the caller's thread; the helpers are the
    // process's shared ones.
    TPerfectSolver(TTableView table, TPerfectRule rule, std::int32_t threads = 1);
    ~TPerfectSolver();
    TPerfectSolver(const TPerfectSolver&) = delete;
    TPerfectSolver& operator=(const TPerfectSolver&) = delete;

    // F(S) of `set` (table indices, increasing, each once, not empty).
    TPerfectValue Value(std::span<const std::int32_t> set, const TPerfectBudget& budget = {});
    // F(g, S) of the table entry `guess`, allowed or not (a guess that
    // makes no progress costs one guess more than the position).
    TPerfectBounds GuessTotal(std::span<const std::int32_t> set, std::int32_t guess,
                              const TPerfectBudget& budget = {});

    // Positions whose guesses were enumerated, over the solver's life.
    std::int64_t Nodes() const;

    // The table, the rule, the table of bounds and the current call's
    // budget, shared by the search's threads; defined with the search.
    struct TState;

private:
    std::unique_ptr<TState> state_;
};

// The least total of any decision tree for n patterns whose guesses give at
// most `scores` scores besides the full one: at most one pattern found with
// each guess, so at most one at depth 1, `scores` at depth 2, and so on.
std::int64_t LeastTotal(std::int64_t n, std::int64_t scores);

// The scores other than the full one that a guess of `length` digits can
// give: (Length + 1) (Length + 2) / 2 less Length - 1 bulls with 1 cow and
// less the full score.
std::int32_t OpenScores(std::int32_t length);

}  // namespace zembra

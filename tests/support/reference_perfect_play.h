#pragma once
// Perfect play by its definition, written out plainly: what the engine's
// exact search is compared with. Totals over the patterns, in integers:
// F(g, S) = |S| + the sum of F(S_s) over the scores s of g other than the
// full one, F(S) the least F(g, S) over the allowed guesses, F({x}) = 1. A
// guess outside S that leaves all of S in one group is not allowed. Each
// position's value is remembered, which changes nothing but the time.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "core/table_view.h"
#include "reference_score.h"
#include "search/perfect_play.h"

namespace zembra::test {

class TReferencePerfectPlay {
public:
    using TSet = std::vector<std::int32_t>;

    TReferencePerfectPlay(TTableView table, TPerfectRule rule) : table_(table), rule_(rule) {}

    std::int64_t Total(const TSet& set) {
        if (set.size() == 1) return 1;
        if (const auto found = values_.find(set); found != values_.end()) return found->second;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (const std::int32_t guess : Allowed(set)) best = std::min(best, GuessTotal(set, guess));
        values_.emplace(set, best);
        return best;
    }

    // F(g, S) for any guess of the table, by the formula.
    std::int64_t GuessTotal(const TSet& set, std::int32_t guess) {
        std::map<std::pair<std::int32_t, std::int32_t>, TSet> groups;
        for (const std::int32_t index : set) {
            const TScore score =
                ReferenceScore(table_.Digits(guess), table_.Digits(index), table_.Length);
            if (score.Bulls == table_.Length) continue;
            groups[{score.Bulls, score.Cows}].push_back(index);
        }
        std::int64_t total = static_cast<std::int64_t>(set.size());
        for (const auto& [score, group] : groups) total += Total(group);
        return total;
    }

    // The guesses reaching F(S), in table order.
    std::vector<std::int32_t> PerfectGuesses(const TSet& set) {
        const std::int64_t best = Total(set);
        std::vector<std::int32_t> perfect;
        for (const std::int32_t guess : Allowed(set)) {
            if (GuessTotal(set, guess) == best) perfect.push_back(guess);
        }
        return perfect;
    }

    // The guesses the rule allows, in table order.
    std::vector<std::int32_t> Allowed(const TSet& set) const {
        if (rule_ == TPerfectRule::FittingOnly) return set;
        std::vector<std::int32_t> allowed;
        const auto size = static_cast<std::int32_t>(table_.Entries.size());
        for (std::int32_t guess = 0; guess < size; ++guess) {
            if (std::find(set.begin(), set.end(), guess) != set.end() || Splits(set, guess))
                allowed.push_back(guess);
        }
        return allowed;
    }

private:
    bool Splits(const TSet& set, std::int32_t guess) const {
        const TScore first =
            ReferenceScore(table_.Digits(guess), table_.Digits(set.front()), table_.Length);
        for (const std::int32_t index : set) {
            if (!(ReferenceScore(table_.Digits(guess), table_.Digits(index), table_.Length) ==
                  first))
                return true;
        }
        return false;
    }

    TTableView table_;
    TPerfectRule rule_;
    std::map<TSet, std::int64_t> values_;
};

}  // namespace zembra::test

#pragma once
// The proven bounds of each position perfect play's search has met, shared
// by the search's threads: a position is its patterns' table indices in
// increasing order, kept whole, so that two positions share an entry only
// where they are equal.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "search/perfect_play.h"

namespace zembra {

using TPositionSet = std::vector<std::int32_t>;

// Positions the table holds at most; past it, new positions are not kept.
inline constexpr std::size_t BoundsCapacity = std::size_t{1} << 22;

struct TPositionSetHash {
    std::size_t operator()(const TPositionSet& set) const {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (const std::int32_t index : set) {
            hash ^= static_cast<std::uint32_t>(index);
            hash *= 0x100000001b3ULL;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

// The proven bounds of each position searched, in shards so that threads
// seldom wait for one another.
class TBoundsTable {
public:
    std::optional<TPerfectBounds> Find(const TPositionSet& set) {
        TShard& shard = ShardOf(set);
        const std::lock_guard lock(shard.Mutex);
        const auto found = shard.Map.find(set);
        if (found == shard.Map.end()) return std::nullopt;
        return found->second;
    }

    // Keeps the tighter of each bound.
    void Store(const TPositionSet& set, TPerfectBounds bounds) {
        TShard& shard = ShardOf(set);
        const std::lock_guard lock(shard.Mutex);
        const auto found = shard.Map.find(set);
        if (found != shard.Map.end()) {
            found->second.Lower = std::max(found->second.Lower, bounds.Lower);
            found->second.Upper = std::min(found->second.Upper, bounds.Upper);
            return;
        }
        if (size_.load(std::memory_order_relaxed) >= BoundsCapacity) return;
        shard.Map.emplace(set, bounds);
        size_.fetch_add(1, std::memory_order_relaxed);
    }

private:
    static constexpr std::size_t Shards = 64;
    struct TShard {
        std::mutex Mutex;
        std::unordered_map<TPositionSet, TPerfectBounds, TPositionSetHash> Map;
    };
    TShard& ShardOf(const TPositionSet& set) { return shards_[TPositionSetHash{}(set) % Shards]; }

    std::array<TShard, Shards> shards_;
    std::atomic<std::size_t> size_{0};
};

}  // namespace zembra

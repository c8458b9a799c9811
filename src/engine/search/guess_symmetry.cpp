#include "search/guess_symmetry.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <unordered_set>
#include <utility>

#include "core/guess_plan.h"
#include "core/pattern_length.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

// Shorter lists have no guess to leave out.
constexpr std::size_t SmallestExaminedList = 3;

// Each map is applied to a guess once; the maps are used only while that
// costs less than scoring the guess would.
constexpr std::size_t PairsPerMap = 32;

using TSlotOrder = std::array<std::uint8_t, MaxPatternLength>;
using TDigitMap = std::array<std::uint8_t, DigitValues>;

// Maps generated for the choice of guesses at most.
constexpr std::size_t MostMaps = 5040;

TDigitMap IdentityDigits() {
    TDigitMap map{};
    for (int d = 0; d < DigitValues; ++d)
        map[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(d);
    return map;
}

TSlotOrder IdentitySlots() {
    TSlotOrder order{};
    for (int i = 0; i < MaxPatternLength; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return order;
}

TPatternMap IdentityMap() { return TPatternMap{IdentityDigits(), IdentitySlots()}; }

// `second` applied after `first`.
TPatternMap Compose(const TPatternMap& first, const TPatternMap& second) {
    TPatternMap map;
    for (int d = 0; d < DigitValues; ++d) {
        map.DigitMap[static_cast<std::size_t>(d)] =
            second.DigitMap[first.DigitMap[static_cast<std::size_t>(d)]];
    }
    for (int i = 0; i < MaxPatternLength; ++i) {
        map.SlotOrder[static_cast<std::size_t>(i)] =
            first.SlotOrder[second.SlotOrder[static_cast<std::size_t>(i)]];
    }
    return map;
}

std::uint64_t KeyOf(const TPatternMap& map) {
    std::uint64_t key = 0;
    for (const std::uint8_t d : map.DigitMap) key = key * 16 + d;
    for (const std::uint8_t i : map.SlotOrder) key = key * 8 + i;
    return key;
}

// A rearrangement of the digits (item d becomes Permutation[d]) or of the
// slots (slot i takes the digit of slot Permutation[i]); the slots use the
// first MaxPatternLength entries.
using TPermutation = TDigitMap;

// Sorts the items (the digits, or the slots of a pattern) into classes whose
// every rearrangement maps the list onto itself: classOf[x] becomes the
// smallest item of x's class. Only `alike` items are ever exchanged;
// `mapsOntoItself` tests a rearrangement on the list. A group of three or
// more alike items whose first exchange and whose full cycle both map the
// list onto itself is one class, since the two generate every rearrangement
// of the group: two passes instead of one per member. Any other item joins
// the class of an earlier one whose exchange with it maps the list onto
// itself: two exchanges that do, (a b) and (b c), make (a c) = (a b)(b c)(a b)
// one too, so an item need only be tried against the smallest item of every
// earlier class. Returns whether any class holds more than one item.
template <typename Alike, typename MapsOntoItself>
bool SortIntoClasses(std::span<std::uint8_t> classOf, Alike&& alike,
                     MapsOntoItself&& mapsOntoItself) {
    const int count = static_cast<int>(classOf.size());
    for (int x = 0; x < count; ++x)
        classOf[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x);
    std::array<bool, DigitValues> settled{};
    for (int a = 0; a < count; ++a) {
        if (settled[static_cast<std::size_t>(a)]) continue;
        std::vector<std::uint8_t> group{static_cast<std::uint8_t>(a)};
        for (int b = a + 1; b < count; ++b) {
            if (!settled[static_cast<std::size_t>(b)] && alike(a, b))
                group.push_back(static_cast<std::uint8_t>(b));
        }
        if (group.size() < 3) continue;
        TPermutation exchange = IdentityDigits();
        std::swap(exchange[group[0]], exchange[group[1]]);
        TPermutation cycle = IdentityDigits();
        for (std::size_t m = 0; m < group.size(); ++m)
            cycle[group[m]] = group[(m + 1) % group.size()];
        if (mapsOntoItself(exchange) && mapsOntoItself(cycle)) {
            for (const std::uint8_t x : group) {
                classOf[x] = group[0];
                settled[x] = true;
            }
        }
    }
    for (int b = 0; b < count; ++b) {
        if (settled[static_cast<std::size_t>(b)]) continue;
        for (int a = 0; a < b; ++a) {
            if (classOf[static_cast<std::size_t>(a)] != a || !alike(a, b)) continue;
            TPermutation exchange = IdentityDigits();
            std::swap(exchange[static_cast<std::size_t>(a)], exchange[static_cast<std::size_t>(b)]);
            if (mapsOntoItself(exchange)) {
                classOf[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(a);
                break;
            }
        }
    }
    bool any = false;
    for (int x = 0; x < count; ++x) any = any || classOf[static_cast<std::size_t>(x)] != x;
    return any;
}

// How often each digit stands in each slot: a map of the list onto itself
// keeps these, which rules out most exchanges without a pass over the list.
using TSlotCounts = TListPatterns::TSlotCounts;

TPatternMap DigitsOnly(const TPermutation& digits) { return TPatternMap{digits, IdentitySlots()}; }

// The digit classes: only digits that stand equally often in every slot may
// be exchanged. Returns whether any class holds more than one digit.
// `mapsOntoItself` tells whether a map takes the list onto itself.
template <typename MapTest>
bool SortDigitClasses(const TListPatterns& set, TListSymmetry& symmetry,
                      const MapTest& mapsOntoItself) {
    const int length = set.Length();
    const TSlotCounts& inSlot = set.InSlot();
    return SortIntoClasses(
        std::span(symmetry.DigitClass),
        [&](int a, int b) {
            for (int i = 0; i < length; ++i) {
                if (inSlot[static_cast<std::size_t>(i)][static_cast<std::size_t>(a)] !=
                    inSlot[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)])
                    return false;
            }
            return true;
        },
        [&](const TPermutation& digits) { return mapsOntoItself(DigitsOnly(digits)); });
}

// The slot classes: only slots that hold every digit equally often may be
// exchanged.
template <typename MapTest>
void SortSlotClasses(const TListPatterns& set, int length, TListSymmetry& symmetry,
                     const MapTest& mapsOntoItself) {
    const TSlotCounts& inSlot = set.InSlot();
    SortIntoClasses(
        std::span(symmetry.SlotClass).first(static_cast<std::size_t>(length)),
        [&](int i, int j) {
            return inSlot[static_cast<std::size_t>(i)] == inSlot[static_cast<std::size_t>(j)];
        },
        [&](const TPermutation& slots) {
            TPatternMap map = IdentityMap();
            std::copy_n(slots.begin(), map.SlotOrder.size(), map.SlotOrder.begin());
            return mapsOntoItself(map);
        });
}

// The exchange of each slot with the first slot of its class.
void AddSlotExchanges(const TListSymmetry& symmetry, int length,
                      std::vector<TPatternMap>& generators) {
    for (int j = 0; j < length; ++j) {
        const std::uint8_t leader = symmetry.SlotClass[static_cast<std::size_t>(j)];
        if (leader == j) continue;
        TPatternMap exchange = IdentityMap();
        std::swap(exchange.SlotOrder[leader], exchange.SlotOrder[static_cast<std::size_t>(j)]);
        generators.push_back(exchange);
    }
}

// Whether `map` carries the digit counts of each slot over: a map that does
// not cannot map the list onto itself.
bool KeepsSlotCounts(const TPatternMap& map, const TSlotCounts& inSlot, int length) {
    for (int x = 0; x < length; ++x) {
        for (int d = 0; d < DigitValues; ++d) {
            if (inSlot[static_cast<std::size_t>(x)][map.DigitMap[static_cast<std::size_t>(d)]] !=
                inSlot[map.SlotOrder[static_cast<std::size_t>(x)]][static_cast<std::size_t>(d)])
                return false;
        }
    }
    return true;
}

// The group that the maps found so far generate, kept up to date as maps are
// added, up to `limit` maps: a larger group is never applied, whatever else
// is found. A generator added is composed with every map found so far, and
// the maps it gives with every generator, until nothing new comes.
class TGeneratedGroup {
public:
    TGeneratedGroup(const std::vector<TPatternMap>& generators, std::size_t limit)
        : maps_{IdentityMap()}, limit_(limit) {
        keys_.insert(KeyOf(maps_.front()));
        for (const TPatternMap& generator : generators) Add(generator);
    }

    bool TooLarge() const { return maps_.empty(); }
    bool Holds(const TPatternMap& map) const { return keys_.contains(KeyOf(map)); }
    void Add(const TPatternMap& generator) {
        if (TooLarge()) return;
        // The maps found so far are closed under the earlier generators.
        const std::size_t closed = maps_.size();
        generators_.push_back(generator);
        for (std::size_t k = 0; k < maps_.size(); ++k) {
            const std::size_t first = k < closed ? generators_.size() - 1 : 0;
            for (std::size_t g = first; g < generators_.size(); ++g) {
                const TPatternMap next = Compose(maps_[k], generators_[g]);
                if (!keys_.insert(KeyOf(next)).second) continue;
                if (maps_.size() == limit_) {
                    maps_.clear();
                    return;
                }
                maps_.push_back(next);
            }
        }
    }
    // The group's maps, the identity first; empty once there are too many.
    const std::vector<TPatternMap>& Maps() const { return maps_; }

private:
    std::vector<TPatternMap> generators_;
    std::vector<TPatternMap> maps_;
    std::size_t limit_;
    std::unordered_set<std::uint64_t> keys_;
};

// The joint exchanges of two slots of different classes with two digits of
// different classes that map the list onto itself, added to the group. An
// exchange the group already holds adds nothing and is not tested; once the
// group is too large to be applied, the search stops. A test cheaper than
// the group's lookup (`cheapTest`, a test on a few guesses) is made first.
template <bool CheapTest, typename MapTest>
void AddJointExchanges(const TListPatterns& set, const TListSymmetry& symmetry,
                       TGeneratedGroup& group, const MapTest& mapsOntoItself) {
    const int length = set.Length();
    for (int i = 0; i < length; ++i) {
        for (int j = i + 1; j < length; ++j) {
            if (symmetry.SlotClass[static_cast<std::size_t>(i)] ==
                symmetry.SlotClass[static_cast<std::size_t>(j)])
                continue;
            for (int a = 0; a < DigitValues; ++a) {
                for (int b = a + 1; b < DigitValues; ++b) {
                    if (group.TooLarge()) return;
                    if (symmetry.DigitClass[static_cast<std::size_t>(a)] ==
                        symmetry.DigitClass[static_cast<std::size_t>(b)])
                        continue;
                    TPatternMap joint = IdentityMap();
                    std::swap(joint.SlotOrder[static_cast<std::size_t>(i)],
                              joint.SlotOrder[static_cast<std::size_t>(j)]);
                    std::swap(joint.DigitMap[static_cast<std::size_t>(a)],
                              joint.DigitMap[static_cast<std::size_t>(b)]);
                    const bool joins = CheapTest
                                           ? mapsOntoItself(joint) && !group.Holds(joint) &&
                                                 KeepsSlotCounts(joint, set.InSlot(), length)
                                           : !group.Holds(joint) &&
                                                 KeepsSlotCounts(joint, set.InSlot(), length) &&
                                                 mapsOntoItself(joint);
                    if (joins) group.Add(joint);
                }
            }
        }
    }
}

// Calls visit(k) for each entry k below `size` whose bit is set in `marks`
// (one word per block of LaneCount entries, bit j for entry j of the
// block), in increasing order.
template <typename Visit>
void ForEachMarked(std::span<const std::uint32_t> marks, std::size_t size, const Visit& visit) {
    for (std::size_t block = 0; block < marks.size(); ++block) {
        for (std::uint32_t bits = marks[block]; bits != 0; bits &= bits - 1) {
            const std::size_t k =
                block * LaneCount + static_cast<std::size_t>(std::countr_zero(bits));
            if (k >= size) return;
            visit(k);
        }
    }
}

// List indices gathered in any order and given back in increasing order:
// one bit per index of the list, so that the leaders found in the planes'
// spread order need no sort.
class TListIndexSet {
public:
    explicit TListIndexSet(std::size_t size) : words_((size + 63) / 64, 0) {}

    void Add(std::size_t index) {
        words_[index / 64] |= std::uint64_t{1} << (index % 64);
        ++count_;
    }

    std::vector<std::uint32_t> InOrder() const {
        std::vector<std::uint32_t> indices;
        indices.reserve(count_);
        for (std::size_t word = 0; word < words_.size(); ++word) {
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1)
                indices.push_back(static_cast<std::uint32_t>(
                    word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
        }
        return indices;
    }

private:
    std::vector<std::uint64_t> words_;
    std::size_t count_ = 0;
};

// The entries still in question as leaders, in planes as the list lays
// them out (one byte plane per slot, padded to whole blocks with a digit
// that equals none), each with its position in the list's planes.
class TLeaderEntries {
public:
    // The entries of `set` whose bit is set in `marks` (one word per block).
    TLeaderEntries(const TListPatterns& set, std::span<const std::uint32_t> marks)
        : length_(set.Length()) {
        ForEachMarked(marks, set.Size(), [&](std::size_t at) {
            positions_.push_back(static_cast<std::uint32_t>(at));
        });
        LayOut([&](int slot, std::size_t k) { return set.Slot(slot)[positions_[k]]; });
    }

    int Length() const { return length_; }
    std::size_t Size() const { return positions_.size(); }
    std::size_t Padded() const { return padded_; }
    const std::uint8_t* Slot(int slot) const {
        return &planes_[static_cast<std::size_t>(slot) * padded_];
    }
    std::uint32_t Position(std::size_t k) const { return positions_[k]; }

    // Keeps only the entries whose bit is set in `alive`, and sets every
    // bit of the entries kept.
    void Keep(std::vector<std::uint32_t>& alive) {
        std::vector<std::size_t> kept;
        ForEachMarked(alive, Size(), [&](std::size_t k) { kept.push_back(k); });
        const std::vector<std::uint8_t> planes = std::move(planes_);
        const std::size_t padded = padded_;
        std::vector<std::uint32_t> positions(kept.size());
        for (std::size_t k = 0; k < kept.size(); ++k) positions[k] = positions_[kept[k]];
        positions_ = std::move(positions);
        LayOut([&](int slot, std::size_t k) {
            return planes[static_cast<std::size_t>(slot) * padded + kept[k]];
        });
        alive = AllAlive();
    }

    // A set bit for every entry.
    std::vector<std::uint32_t> AllAlive() const {
        std::vector<std::uint32_t> alive(padded_ / LaneCount, 0xFFFFFFFFu);
        if (Size() % LaneCount != 0) alive.back() = (std::uint32_t{1} << (Size() % LaneCount)) - 1;
        return alive;
    }

private:
    template <typename DigitAt>
    void LayOut(const DigitAt& digitAt) {
        padded_ = (positions_.size() + LaneCount - 1) / LaneCount * LaneCount;
        planes_.assign(static_cast<std::size_t>(length_) * padded_, 0xFF);
        for (int slot = 0; slot < length_; ++slot) {
            std::uint8_t* plane = &planes_[static_cast<std::size_t>(slot) * padded_];
            for (std::size_t k = 0; k < positions_.size(); ++k) plane[k] = digitAt(slot, k);
        }
    }

    int length_;
    std::size_t padded_ = 0;
    std::vector<std::uint8_t> planes_;
    std::vector<std::uint32_t> positions_;
};

// The digit classes as the vector relabelling reads them: the class of each
// digit (its smallest digit), and the digits in class order, the members of
// class c from Flat[Base[c]] on in increasing order.
struct TClassTables {
    TLookupTable ClassOf{};
    TLookupTable Base{};
    TLookupTable Flat{};

    explicit TClassTables(const TListSymmetry& symmetry) {
        std::size_t next = 0;
        for (int leader = 0; leader < DigitValues; ++leader) {
            Base[static_cast<std::size_t>(leader)] = static_cast<std::uint8_t>(next);
            for (int d = 0; d < DigitValues; ++d) {
                if (symmetry.DigitClass[static_cast<std::size_t>(d)] != leader) continue;
                ClassOf[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(leader);
                Flat[next++] = static_cast<std::uint8_t>(d);
            }
        }
    }
};

#define ZEMBRA_VECTOR_KERNEL "search/leader_marks_code.inc"
#include "simd/each_vector_unit.inc"
#define ZEMBRA_VECTOR_KERNEL "search/fitted_rows_code.inc"
#include "simd/each_vector_unit.inc"

// The symmetry search with `mapsOntoItself` as its test of a map, cheap or
// a pass over the list.
template <bool CheapTest, typename MapTest>
std::optional<TListSymmetry> FindSymmetryBy(const TListPatterns& set,
                                            const MapTest& mapsOntoItself) {
    if (set.Size() < SmallestExaminedList || !set.InTableOrder()) return std::nullopt;
    // The slot tables below hold MaxPatternLength slots; TListPatterns has
    // refused any other length, and this says so to the compiler too.
    const int length = RequirePlayableLength("FindListSymmetry", set.Length());

    TListSymmetry symmetry;
    const bool digitClasses = SortDigitClasses(set, symmetry, mapsOntoItself);
    SortSlotClasses(set, length, symmetry, mapsOntoItself);
    std::vector<TPatternMap> slotExchanges;
    AddSlotExchanges(symmetry, length, slotExchanges);
    // The maps are applied to pick the guesses only while they are at most
    // one per PairsPerMap candidates (and no more than MostMaps): else the
    // identity alone.
    TGeneratedGroup group(slotExchanges,
                          std::clamp<std::size_t>(set.Size() / PairsPerMap, 1, MostMaps));
    AddJointExchanges<CheapTest>(set, symmetry, group, mapsOntoItself);
    symmetry.Maps = group.TooLarge() ? std::vector<TPatternMap>{IdentityMap()} : group.Maps();
    if (!digitClasses && symmetry.Maps.size() == 1) return std::nullopt;
    return symmetry;
}

// Whether `map` keeps every score against each of `fitted`: it takes each
// guess onto itself, or the digits of one scored 0 and 0 onto themselves.
bool KeepsEveryScore(const TPatternMap& map, std::span<const TFittedGuess> fitted, int length) {
    for (const TFittedGuess& fit : fitted) {
        const TPattern& guess = fit.Guess;
        if (fit.NoneInCommon()) {
            std::array<bool, DigitValues> held{};
            for (int i = 0; i < length; ++i) held[guess[static_cast<std::size_t>(i)]] = true;
            for (int i = 0; i < length; ++i) {
                if (!held[map.DigitMap[guess[static_cast<std::size_t>(i)]]]) return false;
            }
            continue;
        }
        for (int i = 0; i < length; ++i) {
            if (map.DigitMap[guess[map.SlotOrder[static_cast<std::size_t>(i)]]] !=
                guess[static_cast<std::size_t>(i)])
                return false;
        }
    }
    return true;
}

}  // namespace

std::optional<TListSymmetry> FindListSymmetry(const TListPatterns& set) {
    return FindSymmetryBy<false>(set,
                                 [&](const TPatternMap& map) { return set.MapsOntoItself(map); });
}

bool EveryEntryFits(const TListPatterns& set, const TFittedGuess& fit) {
    const int length = set.Length();
    // A score no pattern gets, or the guess's own, which the list may not
    // hold: no entry fits.
    if (fit.Bulls < 0 || fit.Cows < 0 || fit.Bulls >= length || fit.Bulls + fit.Cows > length)
        return set.Size() == 0;
    return ZEMBRA_VECTOR_CALL(AllScore, set, TGuessPlan(fit.Guess, length),
                              static_cast<std::uint8_t>(fit.Bulls),
                              static_cast<std::uint8_t>(fit.Bulls + fit.Cows));
}

std::optional<TListSymmetry> FindListSymmetry(const TListPatterns& set,
                                              std::span<const TFittedGuess> fitted) {
    if (set.Size() < SmallestExaminedList || !set.InTableOrder()) return std::nullopt;
    // A guess holding a digit outside 0 to 9 is no guess of the table's.
    for (const TFittedGuess& fit : fitted) {
        for (int i = 0; i < set.Length(); ++i) {
            if (fit.Guess[static_cast<std::size_t>(i)] >= DigitValues) return std::nullopt;
        }
    }
    // An entry that misses a guess's score shows the list is not the set
    // the guesses leave: its symmetry is then the list's own.
    for (const TFittedGuess& fit : fitted) {
        if (!EveryEntryFits(set, fit)) return FindListSymmetry(set);
    }
    return FindSymmetryBy<true>(
        set, [&](const TPatternMap& map) { return KeepsEveryScore(map, fitted, set.Length()); });
}

std::optional<TListSymmetry> FindListSymmetry(TTableView table,
                                              std::span<const std::int32_t> eligible) {
    RequirePlayableLength("FindListSymmetry", table.Length);
    if (eligible.size() < SmallestExaminedList) return std::nullopt;
    return FindListSymmetry(TListPatterns(table, eligible));
}

std::vector<std::uint32_t> ClassLeaders(const TListPatterns& set, const TListSymmetry& symmetry) {
    // The identity, always the first map, is settled for every entry by the
    // vector pass; the other maps only for the entries it leaves.
    std::array<TLookupTable, DigitValues> ranks{};
    int classes = 0;
    for (int leader = 0; leader < DigitValues; ++leader) {
        TLookupTable& rank = ranks[static_cast<std::size_t>(classes)];
        rank.fill(0);
        std::uint8_t members = 0;
        for (int d = 0; d < DigitValues; ++d) {
            if (symmetry.DigitClass[static_cast<std::size_t>(d)] == leader)
                rank[static_cast<std::size_t>(d)] = ++members;
        }
        if (members > 1) ++classes;
    }
    std::vector<std::uint32_t> marks(set.Padded() / LaneCount, 0xFFFFFFFFu);
    if (classes > 0)
        ZEMBRA_VECTOR_CALL(MarkFirstOfDigitClasses, set, ranks.data(), classes, marks.data());
    if (symmetry.Maps.size() == 1) {
        TListIndexSet leaders(set.Size());
        ForEachMarked(marks, set.Size(), [&](std::size_t at) { leaders.Add(set.ListIndex(at)); });
        return leaders.InOrder();
    }
    // The other maps strike out the entries that are not first, one vector
    // pass per map over the entries left, which are laid out anew once at
    // most half of them are left.
    TLeaderEntries entries(set, marks);
    std::vector<std::uint32_t> alive = entries.AllAlive();
    const TClassTables tables(symmetry);
    for (std::size_t m = 1; m < symmetry.Maps.size(); ++m) {
        ZEMBRA_VECTOR_CALL(StrikeImagesBefore, entries, symmetry.Maps[m], tables, alive.data());
        std::size_t left = 0;
        for (const std::uint32_t bits : alive)
            left += static_cast<std::size_t>(std::popcount(bits));
        if (alive.size() > 1 && 2 * left <= entries.Size()) entries.Keep(alive);
    }
    TListIndexSet leaders(set.Size());
    ForEachMarked(alive, entries.Size(),
                  [&](std::size_t k) { leaders.Add(set.ListIndex(entries.Position(k))); });
    return leaders.InOrder();
}

std::vector<std::uint32_t> ClassLeaders(TTableView table, std::span<const std::int32_t> eligible,
                                        const TListSymmetry& symmetry) {
    RequirePlayableLength("ClassLeaders", table.Length);
    return ClassLeaders(TListPatterns(table, eligible), symmetry);
}

std::vector<std::uint32_t> SymmetryLeaders(TTableView table,
                                           std::span<const std::int32_t> eligible) {
    RequirePlayableLength("SymmetryLeaders", table.Length);
    if (eligible.size() < SmallestExaminedList) return {};
    return SymmetryLeaders(TListPatterns(table, eligible));
}

std::vector<std::uint32_t> SymmetryLeaders(const TListPatterns& patterns) {
    const auto symmetry = FindListSymmetry(patterns);
    if (!symmetry) return {};
    return ClassLeaders(patterns, *symmetry);
}

std::vector<std::uint32_t> SymmetryLeaders(const TListPatterns& patterns,
                                           std::span<const TFittedGuess> fitted) {
    const auto symmetry = FindListSymmetry(patterns, fitted);
    if (!symmetry) return {};
    return ClassLeaders(patterns, *symmetry);
}

}  // namespace zembra

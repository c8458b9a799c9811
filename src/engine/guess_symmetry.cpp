#include "guess_symmetry.h"

#include <algorithm>
#include <cstddef>

namespace zembra {

namespace {

constexpr int DigitValues = 10;

// Shorter lists have no guess to leave out.
constexpr std::size_t SmallestExaminedList = 3;

// Rearranging the slots is applied to a guess once per rearrangement; it is
// used only while that costs less than scoring the guess would.
constexpr std::size_t PairsPerSlotArrangement = 32;

using TSlotOrder = std::array<std::uint8_t, MaxPatternLength>;
using TDigitMap = std::array<std::uint8_t, DigitValues>;

// The list's patterns with a membership test by numeric value.
class TPatternSet {
  public:
    TPatternSet(const TGameEngine& engine, std::span<const std::int32_t> eligible)
        : engine_(engine), eligible_(eligible), length_(engine.PatternLength) {}

    // Whether the list is in strictly increasing numeric order (table
    // order) of patterns of digits 0 to 9.
    bool InTableOrder() const {
        std::uint32_t previous = 0;
        for (std::size_t k = 0; k < eligible_.size(); ++k) {
            const TPattern& digits = At(k);
            std::uint32_t value = 0;
            for (int i = 0; i < length_; ++i) {
                if (digits[static_cast<std::size_t>(i)] >= DigitValues) return false;
                value = value * DigitValues + digits[static_cast<std::size_t>(i)];
            }
            if (k > 0 && value <= previous) return false;
            previous = value;
        }
        return true;
    }

    const TPattern& At(std::size_t k) const {
        return engine_.Candidates[static_cast<std::size_t>(eligible_[k])].Digits;
    }
    std::size_t Size() const { return eligible_.size(); }
    int Length() const { return length_; }

    // Whether relabelling the digits by `digitMap` and taking slot
    // `slotOrder[i]` into slot i maps every listed pattern onto a listed one
    // (and so, being one to one, the list onto itself).
    bool MapsOntoItself(const TDigitMap& digitMap, const TSlotOrder& slotOrder) {
        if (present_.empty()) Fill();
        for (std::size_t k = 0; k < eligible_.size(); ++k) {
            const TPattern& digits = At(k);
            std::uint32_t value = 0;
            for (int i = 0; i < length_; ++i) {
                value =
                    value * DigitValues + digitMap[digits[slotOrder[static_cast<std::size_t>(i)]]];
            }
            if ((present_[value / 64] >> (value % 64) & 1) == 0) return false;
        }
        return true;
    }

  private:
    // The membership bits, made at the first test: most lists without
    // symmetry never need them.
    void Fill() {
        std::size_t values = 1;
        for (int i = 0; i < length_; ++i) values *= DigitValues;
        present_.assign((values + 63) / 64, 0);
        for (std::size_t k = 0; k < eligible_.size(); ++k) {
            const TPattern& digits = At(k);
            std::uint32_t value = 0;
            for (int i = 0; i < length_; ++i)
                value = value * DigitValues + digits[static_cast<std::size_t>(i)];
            present_[value / 64] |= std::uint64_t{1} << (value % 64);
        }
    }

    const TGameEngine& engine_;
    std::span<const std::int32_t> eligible_;
    int length_;
    std::vector<std::uint64_t> present_;
};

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

// Every rearrangement of the slots within their classes, the identity first.
std::vector<TSlotOrder> SlotArrangements(const TListSymmetry& symmetry, int length) {
    std::vector<TSlotOrder> arrangements{IdentitySlots()};
    for (int leader = 0; leader < length; ++leader) {
        std::vector<std::uint8_t> members;
        for (int s = 0; s < length; ++s) {
            if (symmetry.SlotClass[static_cast<std::size_t>(s)] == leader)
                members.push_back(static_cast<std::uint8_t>(s));
        }
        if (members.size() < 2) continue;
        std::vector<TSlotOrder> grown;
        for (const TSlotOrder& base : arrangements) {
            std::vector<std::uint8_t> image = members;
            do {
                TSlotOrder order = base;
                for (std::size_t m = 0; m < members.size(); ++m) order[members[m]] = image[m];
                grown.push_back(order);
            } while (std::next_permutation(image.begin(), image.end()));
        }
        arrangements = std::move(grown);
    }
    return arrangements;
}

// Relabels a pattern's digits to the first of its class under the digit
// classes: in slot order, each digit met for the first time becomes the
// smallest unused digit of its class. Compares the result with `reference`
// as it goes: negative if it comes first in table order, 0 if equal,
// positive if later.
class TCanonicalOrder {
  public:
    explicit TCanonicalOrder(const TListSymmetry& symmetry) {
        for (int d = 0; d < DigitValues; ++d) {
            const std::uint8_t leader = symmetry.DigitClass[static_cast<std::size_t>(d)];
            members_[leader][memberCount_[leader]++] = static_cast<std::uint8_t>(d);
        }
    }

    // `slotOrder[i]` is the slot of `pattern` read as slot i.
    int Compare(const TPattern& pattern, const TSlotOrder& slotOrder, const TPattern& reference,
                int length, const TListSymmetry& symmetry) const {
        std::array<std::uint8_t, DigitValues> used{};
        TDigitMap map{};
        std::array<bool, DigitValues> mapped{};
        for (int i = 0; i < length; ++i) {
            const std::uint8_t digit = pattern[slotOrder[static_cast<std::size_t>(i)]];
            if (!mapped[digit]) {
                const std::uint8_t leader = symmetry.DigitClass[digit];
                map[digit] = members_[leader][used[leader]++];
                mapped[digit] = true;
            }
            const std::uint8_t wanted = reference[static_cast<std::size_t>(i)];
            if (map[digit] != wanted) return map[digit] < wanted ? -1 : 1;
        }
        return 0;
    }

  private:
    std::array<std::array<std::uint8_t, DigitValues>, DigitValues> members_{};
    std::array<std::uint8_t, DigitValues> memberCount_{};
};

}  // namespace

std::optional<TListSymmetry> FindListSymmetry(const TGameEngine& engine,
                                              std::span<const std::int32_t> eligible) {
    if (eligible.size() < SmallestExaminedList) return std::nullopt;
    TPatternSet set(engine, eligible);
    if (!set.InTableOrder()) return std::nullopt;
    const int length = set.Length();

    // How often each digit stands in each slot: a map of the list onto
    // itself keeps these, which rules out most exchanges without a pass.
    std::array<std::array<std::uint32_t, DigitValues>, MaxPatternLength> inSlot{};
    for (std::size_t k = 0; k < set.Size(); ++k) {
        const TPattern& digits = set.At(k);
        for (int i = 0; i < length; ++i)
            ++inSlot[static_cast<std::size_t>(i)][digits[static_cast<std::size_t>(i)]];
    }

    // Digits (slots) that stand equally often in every slot (that hold every
    // digit equally often) may be exchanged; the others never. A group of
    // such digits whose first exchange and whose full cycle both map the
    // list onto itself is one class, since the two generate every
    // relabelling of the group: two passes instead of one per member.
    TListSymmetry symmetry;
    std::array<bool, DigitValues> settled{};
    for (int d = 0; d < DigitValues; ++d)
        symmetry.DigitClass[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(d);
    const auto digitsAlike = [&](int a, int b) {
        for (int i = 0; i < length; ++i) {
            if (inSlot[static_cast<std::size_t>(i)][static_cast<std::size_t>(a)] !=
                inSlot[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)])
                return false;
        }
        return true;
    };
    for (int a = 0; a < DigitValues; ++a) {
        if (settled[static_cast<std::size_t>(a)]) continue;
        std::vector<std::uint8_t> group{static_cast<std::uint8_t>(a)};
        for (int b = a + 1; b < DigitValues; ++b) {
            if (!settled[static_cast<std::size_t>(b)] && digitsAlike(a, b))
                group.push_back(static_cast<std::uint8_t>(b));
        }
        if (group.size() < 3) continue;
        TDigitMap exchange = IdentityDigits();
        std::swap(exchange[group[0]], exchange[group[1]]);
        TDigitMap cycle = IdentityDigits();
        for (std::size_t m = 0; m < group.size(); ++m)
            cycle[group[m]] = group[(m + 1) % group.size()];
        if (set.MapsOntoItself(exchange, IdentitySlots()) &&
            set.MapsOntoItself(cycle, IdentitySlots())) {
            for (const std::uint8_t d : group) {
                symmetry.DigitClass[d] = group[0];
                settled[d] = true;
            }
        }
    }
    // Exchanges that map the list onto itself join two classes; two
    // exchanges that do, (a b) and (b c), make (a c) = (a b)(b c)(a b) one
    // too, so each digit need only be tried against the smallest digit of
    // every earlier class.
    for (int b = 0; b < DigitValues; ++b) {
        if (settled[static_cast<std::size_t>(b)]) continue;
        for (int a = 0; a < b; ++a) {
            if (symmetry.DigitClass[static_cast<std::size_t>(a)] != a || !digitsAlike(a, b))
                continue;
            TDigitMap exchange = IdentityDigits();
            std::swap(exchange[static_cast<std::size_t>(a)], exchange[static_cast<std::size_t>(b)]);
            if (set.MapsOntoItself(exchange, IdentitySlots())) {
                symmetry.DigitClass[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(a);
                break;
            }
        }
    }
    bool any = false;
    for (int d = 0; d < DigitValues; ++d)
        any = any || symmetry.DigitClass[static_cast<std::size_t>(d)] != d;

    // The same for the slots.
    std::array<bool, MaxPatternLength> placed{};
    for (int j = 0; j < length; ++j)
        symmetry.SlotClass[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(j);
    for (int i = 0; i < length; ++i) {
        if (placed[static_cast<std::size_t>(i)]) continue;
        std::vector<std::uint8_t> group{static_cast<std::uint8_t>(i)};
        for (int j = i + 1; j < length; ++j) {
            if (!placed[static_cast<std::size_t>(j)] &&
                inSlot[static_cast<std::size_t>(i)] == inSlot[static_cast<std::size_t>(j)]) {
                group.push_back(static_cast<std::uint8_t>(j));
            }
        }
        if (group.size() < 3) continue;
        TSlotOrder exchange = IdentitySlots();
        std::swap(exchange[group[0]], exchange[group[1]]);
        TSlotOrder cycle = IdentitySlots();
        for (std::size_t m = 0; m < group.size(); ++m)
            cycle[group[m]] = group[(m + 1) % group.size()];
        if (set.MapsOntoItself(IdentityDigits(), exchange) &&
            set.MapsOntoItself(IdentityDigits(), cycle)) {
            for (const std::uint8_t slot : group) {
                symmetry.SlotClass[slot] = group[0];
                placed[slot] = true;
            }
        }
    }
    for (int j = 0; j < length; ++j) {
        if (placed[static_cast<std::size_t>(j)]) continue;
        for (int i = 0; i < j; ++i) {
            if (symmetry.SlotClass[static_cast<std::size_t>(i)] != i) continue;
            if (inSlot[static_cast<std::size_t>(i)] != inSlot[static_cast<std::size_t>(j)])
                continue;
            TSlotOrder exchange = IdentitySlots();
            std::swap(exchange[static_cast<std::size_t>(i)], exchange[static_cast<std::size_t>(j)]);
            if (set.MapsOntoItself(IdentityDigits(), exchange)) {
                symmetry.SlotClass[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(i);
                break;
            }
        }
    }
    // Rearrangements within the classes: the product of their factorials.
    std::size_t arrangements = 1;
    for (int j = 0; j < length; ++j) {
        arrangements *= static_cast<std::size_t>(
            std::count(symmetry.SlotClass.begin(), symmetry.SlotClass.begin() + j + 1,
                       symmetry.SlotClass[static_cast<std::size_t>(j)]));
    }
    symmetry.SlotsUsed = arrangements > 1 && arrangements * PairsPerSlotArrangement <= set.Size();
    if (!any && !symmetry.SlotsUsed) return std::nullopt;
    return symmetry;
}

std::vector<std::uint32_t> ClassLeaders(const TGameEngine& engine,
                                        std::span<const std::int32_t> eligible,
                                        const TListSymmetry& symmetry) {
    const int length = engine.PatternLength;
    const TCanonicalOrder canonical(symmetry);
    std::vector<TSlotOrder> arrangements{IdentitySlots()};
    if (symmetry.SlotsUsed) arrangements = SlotArrangements(symmetry, length);
    std::vector<std::uint32_t> leaders;
    for (std::size_t k = 0; k < eligible.size(); ++k) {
        const TPattern& digits = engine.Candidates[static_cast<std::size_t>(eligible[k])].Digits;
        // The first of the class is its pattern that comes first in table
        // order: no image of it may come before it.
        bool first = true;
        for (const TSlotOrder& order : arrangements) {
            if (canonical.Compare(digits, order, digits, length, symmetry) < 0) {
                first = false;
                break;
            }
        }
        if (first) leaders.push_back(static_cast<std::uint32_t>(k));
    }
    return leaders;
}

}  // namespace zembra

#pragma once
// The scratch room the engine keeps from one computer move to the next, so
// that its memory stays mapped (at 6 digits, a million entries each list).
// It is plain data with plain value semantics: no move reads what an earlier
// one left in it, so an engine's copy, which copies the room with every
// other field, moves exactly as the engine would. The room is made and
// written when a length needs more of it than it has (Prepare), so that no
// move pays for the system mapping its pages.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zembra {

struct TMoveRoom {
    // Room for `entries` in each list that has less, every page of it
    // written. The lists' values are not kept: no move reads them.
    void Prepare(std::size_t entries) {
        if (ListedBefore.capacity() < entries) ListedBefore.assign(entries, 0);
        if (SpareList.capacity() < entries) SpareList.assign(entries, 0);
    }

    // Room for the entries that were eligible before the elimination, at
    // least the table's size; it only grows, so a move writes only the part
    // it fills.
    std::vector<std::int32_t> ListedBefore;
    // The work list that takes EligibleList's place while the old one is
    // set aside.
    std::vector<std::int32_t> SpareList;
};

}  // namespace zembra

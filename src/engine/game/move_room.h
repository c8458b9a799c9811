#pragma once
// The work room the engine keeps from one computer move to the next, so that
// its memory stays mapped (at 6 digits, a million entries each list). No
// move reads what an earlier one left in it, so a copy of an engine starts
// with an empty room, and assigning an engine leaves the target's room as
// it was. The room is made and written when a length needs more of it than
// it has (Prepare), so that no move pays for the system mapping its pages.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zembra {

struct TMoveRoom {
    TMoveRoom() = default;
    TMoveRoom(const TMoveRoom&) noexcept {}
    TMoveRoom& operator=(const TMoveRoom&) noexcept { return *this; }
    TMoveRoom(TMoveRoom&&) noexcept = default;
    TMoveRoom& operator=(TMoveRoom&&) noexcept = default;
    ~TMoveRoom() = default;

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

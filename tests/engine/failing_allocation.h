#pragma once
// The program's operator new and delete, replaced for the memory shortage
// tests: once armed, the n-th allocation from then on throws std::bad_alloc.

namespace zembra::test {

// Arms the replaced operator new: allocation number `allocations` from now
// on (0 for the next one) fails, and every one after it succeeds again.
void FailAllocationAfter(long allocations);
// Every allocation succeeds again.
void DisarmAllocationFailure();

}  // namespace zembra::test

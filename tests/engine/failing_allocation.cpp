// The replaced global allocation and deallocation functions, in their own
// file: defined beside their callers, an operator delete inlined into a
// new-expression's clean-up would pair the new-expression with std::free in
// the compiler's view, which is the pairing these functions exist to hide.
// Every operator new takes its memory from std::malloc or
// std::aligned_alloc, and every operator delete gives it back to std::free,
// the one release of both.

#include "failing_allocation.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Allocations left before the next one fails; negative while disarmed.
std::atomic<long> allocationsLeft{-1};

void* Allocate(std::size_t size, std::size_t alignment) {
    if (allocationsLeft.load() >= 0 && allocationsLeft.fetch_sub(1) == 0) throw std::bad_alloc();
    if (size == 0) size = 1;
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace zembra::test {

void FailAllocationAfter(long allocations) { allocationsLeft = allocations; }

void DisarmAllocationFailure() { allocationsLeft = -1; }

}  // namespace zembra::test

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return Allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

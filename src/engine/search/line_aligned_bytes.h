#pragma once
// Bytes that start on a cache line, for the planes the vector kernels read:
// an aligned plane never has a vector load straddle two lines, which costs
// the block step about a tenth of its speed where the allocation happens to
// start off a 32-byte boundary.

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace zembra {

inline constexpr std::size_t CacheLineSize = 64;

// An allocator on whole cache lines whose elements start uninitialised: the
// planes' owner writes every byte, so zeroing them first would only cost a
// pass over memory.
template <typename T>
struct TLineAlignedAllocator {
    using value_type = T;

    TLineAlignedAllocator() = default;
    template <typename U>
    TLineAlignedAllocator(const TLineAlignedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{CacheLineSize}));
    }
    void deallocate(T* p, std::size_t) noexcept {
        ::operator delete (p, std::align_val_t{CacheLineSize});
    }

    // Default-initialised: left as they are.
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(static_cast<Args&&>(args)...);
    }

    template <typename U>
    bool operator==(const TLineAlignedAllocator<U>&) const noexcept {
        return true;
    }
};

using TLineAlignedBytes = std::vector<std::uint8_t, TLineAlignedAllocator<std::uint8_t>>;

}  // namespace zembra

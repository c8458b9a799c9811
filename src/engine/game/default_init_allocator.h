#pragma once
// An allocator whose containers leave new elements of a trivial type
// uninitialised when resized, instead of zeroing them: for work room that
// is always written before it is read, whose pages the system then maps
// only as they are written.

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace zembra {

template <typename T>
class TDefaultInitAllocator : public std::allocator<T> {
public:
    using value_type = T;

    TDefaultInitAllocator() noexcept = default;
    template <typename U>
    TDefaultInitAllocator(const TDefaultInitAllocator<U>&) noexcept {}

    // Without arguments: default-initialised, which leaves a trivial type
    // as it is.
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        std::allocator_traits<std::allocator<T>>::construct(static_cast<std::allocator<T>&>(*this),
                                                            p, std::forward<Args>(args)...);
    }
};

}  // namespace zembra

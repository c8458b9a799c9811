#pragma once
// The processors this process may run on.

#include <cstdint>

namespace zembra {

// The number of logical processors in the process's CPU affinity mask (what
// taskset, cgroups or a container's CPU set allow), at least 1. Where the
// mask cannot be read, the machine's hardware thread count.
std::int32_t UsableCores();

}  // namespace zembra

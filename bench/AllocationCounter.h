#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the program started. The bench binary
// replaces the global operator new and delete (AllocationCounter.cpp) to count them.
std::uint64_t AllocationCount();

}  // namespace bench

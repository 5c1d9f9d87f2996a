#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the program started. The bench binary
// replaces the global operator new and delete (AllocationCounter.cpp) to count them.
std::uint64_t AllocationCount();

// While watching, every allocation also calls bench_allocation_watched(): a place for a debugger's
// breakpoint (`break bench_allocation_watched`) to show where a frame allocates.
void WatchAllocations(bool on);
// Prints the call stacks tallied while watching with SPLOTCHLY_BENCH_SITES set, most
// frequent first, as module+offset addresses (for addr2line).
void ReportAllocationSites();

}  // namespace bench

extern "C" void bench_allocation_watched(std::size_t size);

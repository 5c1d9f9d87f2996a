#pragma once

#include <cstdint>

namespace alloc_test {

// Heap allocations made through operator new since the test binary started.
std::uint64_t Allocations();

}  // namespace alloc_test

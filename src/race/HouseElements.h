#pragma once

#include <cstdint>

// The house part being painted. Parts are painted in the order Wall, Door, Roof.
enum class HouseElements : std::int32_t {
    None = 0,
    Door = 1,
    Roof = 2,
    Wall = 3,
};

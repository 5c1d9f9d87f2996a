#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine

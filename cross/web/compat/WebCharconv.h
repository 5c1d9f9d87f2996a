// Floating-point to_chars and from_chars as the C++17 standard defines them, for a standard
// library that lacks them. The digits come from the C library's correctly rounded printf and
// strtod; the shortest forms are the fewest digits that read back to the same value, chosen
// and laid out as the standard says, so the text matches a complete library's byte for byte.
#pragma once

#include <charconv>

namespace webcompat {

std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision);
std::from_chars_result FromChars(const char* first, const char* last, float& value,
                                 std::chars_format format = std::chars_format::general);
std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format format = std::chars_format::general);

}  // namespace webcompat

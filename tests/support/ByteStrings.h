#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

// The bytes of a literal, its NULs included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// The bytes as hex pairs, so that a failed comparison shows where two byte strings part.
std::string Hex(const std::string& bytes);

}  // namespace testsupport

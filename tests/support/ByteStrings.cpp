/*
 * Writes each byte as two uppercase hex digits and a space; for example, 0xCA becomes "CA ".
 */
#include "tests/support/ByteStrings.h"

namespace testsupport {

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : bytes) hex += std::string{digits[c >> 4], digits[c & 15], ' '};
    return hex;
}

}  // namespace testsupport

/*
 * Turns a signed 32-bit number into five bytes whose byte order matches numeric order, and back.
 * The first byte carries four bits and each of the other bytes carries seven.
 */
#include "isam/linkkey.h"

namespace tavrel::isam {

std::string LinkToKey(int32_t n)
{
    uint32_t v = static_cast<uint32_t>(n);
    std::string key(5, '\0');
    // High nibble: bits 28..31 with the sign bit inverted, so negative numbers sort first; low nibble 1.
    key[0] = static_cast<char>((((v >> 28) ^ 0x8u) << 4) | 0x1u);
    key[1] = static_cast<char>(0x80u | ((v >> 21) & 0x7Fu));
    key[2] = static_cast<char>(0x80u | ((v >> 14) & 0x7Fu));
    key[3] = static_cast<char>(0x80u | ((v >> 7) & 0x7Fu));
    key[4] = static_cast<char>(0x80u | (v & 0x7Fu));
    // Example: 0 gives 0x81 0x80 0x80 0x80 0x80 and -1 gives 0x71 0xFF 0xFF 0xFF 0xFF, so -1 sorts
    // first.
    return key;
}

std::optional<int32_t> KeyToLink(const std::string& key)
{
    if (key.size() != 5) return std::nullopt;
    auto b = [&](int i) { return static_cast<uint32_t>(static_cast<uint8_t>(key[i])); };
    // The fixed low nibble and high bits are masked off, not checked.
    uint32_t v = (((b(0) >> 4) ^ 0x8u) << 28) | ((b(1) & 0x7Fu) << 21) | ((b(2) & 0x7Fu) << 14) |
                 ((b(3) & 0x7Fu) << 7) | (b(4) & 0x7Fu);
    return static_cast<int32_t>(v);
}

} // namespace tavrel::isam

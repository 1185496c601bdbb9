#pragma once
// Link keys: a signed 32-bit number as five bytes whose byte order sorts like the numbers. Used for automatic
// number keys and record links. Dependency-free so that the core services can build keys with it.

#include <cstdint>
#include <optional>
#include <string>

namespace tavrel::isam {

// The five-byte key of n.
std::string LinkToKey(int32_t n);

// The number of a five-byte link key; nothing for a string of another length.
std::optional<int32_t> KeyToLink(const std::string& key);

} // namespace tavrel::isam

#pragma once
// Sortable number keys of the ISAM engine.
#include <QByteArray>
#include <cstdint>

namespace OOPShell {

// The 5-byte key of a signed 32-bit number. Byte 1 carries the top four bits of the number with the sign bit
// inverted in its high half and 1 in its low half; bytes 2 to 5 carry the remaining 28 bits, seven to a byte,
// each with bit 7 set. Compared byte by byte the keys sort like the numbers themselves.
QByteArray LinkToKey(int32_t a);

} // namespace OOPShell

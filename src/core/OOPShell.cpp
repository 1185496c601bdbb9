#include "core/OOPShell.h"

namespace OOPShell {

QByteArray LinkToKey(int32_t a)
{
    const uint32_t u = static_cast<uint32_t>(a);
    QByteArray key(5, '\0');
    // Flipping the sign bit makes negative numbers sort before positive ones.
    key[0] = char((((u >> 28) ^ 0x8u) << 4) | 0x1u);
    key[1] = char(0x80u | ((u >> 21) & 0x7Fu));
    key[2] = char(0x80u | ((u >> 14) & 0x7Fu));
    key[3] = char(0x80u | ((u >> 7) & 0x7Fu));
    key[4] = char(0x80u | (u & 0x7Fu));
    return key;
}

} // namespace OOPShell

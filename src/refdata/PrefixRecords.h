#pragma once
// Stored records of the prefix tables. Each record is the byte image the tables keep whole in their Rec
// column; fields are read and written at their offsets (little-endian), bytes no field maps stay as read.
#include "core/ByteRecord.h"

#include <QString>
#include <cstdint>

// The kind of a prefix table.
enum enumPrefix : uint8_t {
    ePrefix = 0,          // PVPREFIX, TPrefix
    ePrefixAll = 1,       // PVPREFIXall (in memory), TPrefix
    ePrefixEig = 2,       // PVPREFEE, TPrefixEig
    ePrefixSpecial = 3,   // PVPREFES, TPrefixEig
    ePrefixPos = 4,       // no table, TPrefixPos
    ePrefixADIFFarbe = 5, // no table, TADIF
};
using enumsetPrefix = uint8_t; // bit n = kind n
constexpr enumsetPrefix prefixSet(enumPrefix k)
{
    return enumsetPrefix(1u << unsigned(k));
}

namespace prefixrec {

constexpr int SizePrefix = 181; // TPrefix and TPrefixEig
constexpr int SizePrefixPos = 59;
constexpr int SizeADIF = 509;

// TPrefix / TPrefixEig offsets (string fields: offset of the length byte, capacity).
constexpr int OffDele = 0;
constexpr int OffPrefix = 4, CapPrefix = 6; // TPrefixEig: Prefix1
constexpr int OffDXCC = 11, CapDXCC = 6;
constexpr int OffMenue = 18, CapMenue = 3;
constexpr int OffWAZ = 22, CapWAZ = 2;
constexpr int OffITU = 25, CapITU = 2;
constexpr int OffContinent = 28, CapContinent = 2;
constexpr int OffCountry = 31, CapCountry = 30;
constexpr int OffQSLBureau = 62, CapQSLBureau = 8; // TPrefixEig: PrefixZus
constexpr int OffLOC = 71, CapLOC = 6;
constexpr int OffGlobusX = 78;
constexpr int OffGlobusY = 79;
constexpr int OffSeit = 80;
constexpr int OffBis = 84;
constexpr int OffDXCC2bis = 88;
constexpr int OffGLaenge = 92;
constexpr int OffDXCC2 = 96, CapDXCC2 = 6;
constexpr int OffBreite = 103;
constexpr int OffVonChar = 107;
constexpr int OffADIFNr = 108;
constexpr int OffWiePref = 110, CapWiePref = 6;
constexpr int OffInoff = 117;
constexpr int OffZeitZ = 118;
constexpr int OffBemerk = 120, CapBemerk = 24;
constexpr int OffTKBemerk = 145, CapTKBemerk = 11;
constexpr int OffAutore = 157;
constexpr int OffDXCC3bis = 161;
constexpr int OffDXCC3 = 165, CapDXCC3 = 6;
constexpr int OffWAE = 172, CapWAE = 6;
constexpr int OffSel = 179;
constexpr int OffIstPref = 180;

// TPrefixPos offsets.
constexpr int PosOffDele = 0, PosOffAutore = 4, PosOffPrefix = 8, PosOffZoom = 15, PosOffOffsetX = 19,
              PosOffOffsetY = 23, PosOffGroesse = 27, PosOffLong = 31, PosOffLat = 35, PosOffDXCC = 39,
              PosOffMenue = 46, PosOffAdif = 50;
// TADIF offsets.
constexpr int AdifOffDele = 0, AdifOffNr = 4, AdifOffFarbe = 8;

// Record size of a kind.
int recordSize(enumPrefix kind);

// A one-byte character field as the program's character (0 stays 0).
QChar charField(const ByteRecord& r, int off);
void setCharField(ByteRecord& r, int off, QChar c);

// The group code of column "u" derived from the row mark: 2 for "*", 0 below "J", otherwise 1.
int uGroup(QChar sel);

} // namespace prefixrec

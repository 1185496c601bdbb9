#pragma once
// Stored records of the call tables and the tagged text area in which the call data and the callbook keep
// most of their fields. Records are byte images; fields are read and written at their offsets.
#include "core/ByteRecord.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The kind of a call table.
enum enumCall : uint8_t {
    eCallHG = 0,      // PV6CALL, CallDat
    eCallCB = 1,      // PV6CBUCH, TCallbuch
    eCallHG2 = 2,     // PV5CALL2, CallDat
    eCallCB2 = 3,     // PV5CBUCH2, TCallbuch
    eCallCBNotiz = 4, // PVCNOTE, TCallNotiz
    eCallCBPv2 = 5,   // PVCBUCH, TCallBuchA2000
    eCallHGPv2 = 6,   // PVCALL, CallPv2Dat
    eCallContLoc = 7, // PVCCL, TContCallLoc
    eCallHGUpd = 8,   // no table, CallDat
};
using enumsetCall = uint16_t; // bit n = kind n
constexpr enumsetCall callSet(enumCall k)
{
    return enumsetCall(1u << unsigned(k));
}

namespace callrec {

// CallDat and TCallbuch share one shape: Dele, call string[14], used length, 2000-byte tagged area.
constexpr int SizeCallDat = 2023;
constexpr int OffCall = 4, CapCall = 14;
constexpr int OffLaenge = 19;
constexpr int OffDaten = 23;
constexpr int AreaSize = 2000;
constexpr int FixedPart = 23; // bytes stored before the used part of the area

// TCallNotiz
constexpr int SizeNotiz = 298;
constexpr int NotizOffCall = 4, NotizCapCall = 10;
constexpr int NotizOffNote = 15, NotizNoteLen = 282;
constexpr int NotizOffAdresse = 297;

// TCallBuchA2000 (string fields: offset of the length byte, capacity)
constexpr int SizeA2000 = 333;
constexpr int A2kCall = 4, A2kLOC = 15, A2kAGCW = 22, A2kDIG = 29, A2kAltDOK = 36, A2kName = 43, A2kQTH = 64,
              A2kQSLvia = 85, A2kExCall = 96, A2kMFno = 107, A2kCallBem = 112, A2kM1 = 233, A2kDOK8 = 299;
// CallPv2Dat
constexpr int SizePv2 = 71;
constexpr int Pv2Call = 4, Pv2DIG = 15, Pv2AGCW = 21, Pv2ExCall = 27, Pv2Kennung = 37, Pv2Name = 38, Pv2MF = 59,
              Pv2DOK = 65;
// TContCallLoc
constexpr int SizeContLoc = 46;
constexpr int ContLocCall = 4, ContLocLoc = 19;

// Record size of a kind.
int recordSize(enumCall kind);
// True for the kinds whose record has the tagged area and is stored with variable length.
bool hasTaggedArea(enumCall kind);

// Makes a record of a variable-length kind from the stored bytes: zero-filled up to 2023 bytes, and the
// used length clamped to what the stored bytes actually hold, so that no later read runs past them.
ByteRecord loadVariable(const QByteArray& stored);
// The bytes to store for a variable-length record: the fixed part plus the used length of the area.
int storedLength(const ByteRecord& rec);

// Tagged area of a CallDat / TCallbuch image (both have it at the same place).
// The text of the entry with this tag, trimmed; empty when there is none.
QString getFeld(uint8_t tag, const ByteRecord& rec);
// Adds, replaces or removes (empty text) the entry with this tag. A text that does not fit leaves the
// record unchanged.
void setFeld(uint8_t tag, const QString& text, ByteRecord& rec);

// The birthday key (month then day, four characters) of a birth date text.
QString birthdayKey(const QString& gebDatum);

// Note text of a TCallNotiz image: ends at the first byte 0 or 26 or after 282 characters.
QString getNotiz(const ByteRecord& rec);
// Stores the note through the code page; characters it cannot hold become "?", never an end byte.
void setNotiz(const QString& text, ByteRecord& rec);

// Trim as the string helpers do: blanks and control characters at both ends.
QString trimText(const QString& s);

} // namespace callrec

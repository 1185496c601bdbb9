// An independent summary of every contest definition, written from the rules texts of the contests and not
// from the definitions in code: per contest and participation kind the modes, the bands, the multiplier set,
// the duplicate rule, the outputs, the exchange kinds and the listener flag. The test fills the rules record
// for every kind from 0 to the highest category + 1 and compares it with this table, so a slip in either
// transcription shows up as a mismatch.
//
// The header used for all rows: DOK "G01", call "DL1ABC" (a German participant), ODX 0, ODXLoc empty,
// contest number 0, no date.
//
// Settings an entry gives for "all categories" apply to every participation kind, also to a kind above the
// last category; only the settings given per category are missing there.
//
// Band tokens: a plain number n is "n m", "nc" is "n cm", anything else is the band name as written.
// Lists of numbers accept ranges "a-b". Exchange kinds are parts 2, 3 and 4.
#include "contest/ContestFkt.h"
#include "refdata/ToBaender.h"
#include "support/KopfImSpeicher.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using enum enumCallBegrenzung;

// One expected-result row. It covers the participation kinds von to bis, both included, for one
// contest code, and every other field holds the values the filled rules record must show for each
// kind in that range. The first test requires every kind of a contest, from 0 to its category
// count + 1, to fall into exactly one row. A row therefore must not overlap another row of the
// same code, and no kind may be left out.
struct TabZeile
{
    // Contest code as a UTF-16 unit. Values below 32 are used as bare numbers (for example 10 or
    // 17) and are printed as "#n" by codeText, so the table mixes character literals and plain
    // integers for the same field.
    char16_t code;
    // Lowest participation kind the row applies to; kind 0 is included in the contests' ranges and
    // is checked like any other kind.
    int von;
    // Highest participation kind the row applies to, inclusive. A row with von == bis covers
    // exactly one kind. A von greater than bis would cover nothing, and the coverage check would
    // then report the missing kinds.
    int bis;
    // Expected modes, separated by single spaces and in the order the record's ModeArray yields
    // its non-empty entries. The comparison is a plain string comparison, so "SSB CW" and "CW SSB"
    // are different expectations.
    const char* modes;
    // Expected bands as comma-separated tokens. Each token is turned into a band name by bandName
    // and into a band code by erwarteteBaender. The codes are compared as one concatenated string,
    // so the token order must match the order of the record's BandArray.
    const char* baender;
    // Expected multiplier numbers as a list for zahlen, ranges allowed. They are compared with the
    // set members listed in ascending order, so the list must itself be ascending and free of
    // duplicates. For example, "2-5" expands to 2,3,4,5.
    const char* multi;
    // Expected duplicate rule. The test compares it as an int, so the enumerator's numeric value
    // is what counts.
    enumCallBegrenzung dupe;
    // Expected output numbers, in the same list syntax as multi and compared the same way against
    // the Drucken set in ascending order.
    const char* drucken;
    // Expected received exchange kinds for parts 2, 3 and 4, written as three integers with single
    // spaces, exactly as arten formats them.
    const char* rx;
    // Expected sent exchange kinds for parts 2, 3 and 4, in the same three-number format as rx.
    const char* tx;
    // Expected value of the record's listener flag, SWLMode, for every kind in the row's range.
    bool swl;
};

// Per-contest entry: the contest code and the number of categories it defines. The first test uses
// kategorien to know which kinds, 0 to kategorien + 1, must be covered by rows. The second test
// checks that exactly this many category entries with a non-empty name come back for kind 1.
struct TabContest
{
    char16_t code;
    int kategorien;
};

// Six-band list shared by many rows. Keeping it in one constant means all of those rows carry the
// same order, and that order matters in the concatenated band-code comparison.
constexpr const char* HF6 = "160,80,40,20,15,10";
// The same list without the first band, shared by the rows that use five bands.
constexpr const char* HF5 = "80,40,20,15,10";
// Default output list; zahlen expands it to the numbers 1 through 7.
constexpr const char* STD = "1-7";

// Every contest the test covers, with its category count. The first test insists on exactly 77
// entries, so adding or removing a contest here also needs that count changed. Codes below 32 are
// listed as plain numbers.
const TabContest kContests[] = {
    {u'0', 0}, {u'V', 9}, {u'B', 4}, {u'D', 4}, {u'q', 8}, {u'H', 7},  {u'E', 2}, {u'F', 5},  {u'J', 5}, {u'R', 4},
    {u'5', 5}, {u'P', 4}, {u'G', 6}, {u'N', 3}, {u'S', 8}, {u'T', 15}, {u'L', 9}, {u'U', 12}, {u'I', 2}, {u'l', 4},
    {u'Z', 6}, {u'C', 5}, {u'K', 8}, {u'A', 4}, {10, 1},   {u'f', 3},  {u'Y', 6}, {u'o', 4},  {u'!', 4}, {u'O', 14},
    {u'Q', 4}, {u'1', 9}, {u'2', 1}, {u'3', 2}, {u'c', 1}, {u'y', 1},  {u'6', 6}, {u'7', 6},  {u'8', 6}, {12, 3},
    {u's', 2}, {u'w', 4}, {u'm', 1}, {u'9', 7}, {14, 1},   {u'a', 8},  {u'4', 1}, {u'b', 4},  {u'd', 7}, {u'e', 2},
    {u'g', 2}, {u'h', 1}, {u'i', 5}, {u'j', 3}, {u'k', 1}, {u'n', 6},  {u'p', 3}, {u'r', 2},  {6, 2},    {u'W', 9},
    {u'u', 3}, {u'X', 6}, {u't', 6}, {8, 5},    {u'z', 9}, {16, 5},    {u'v', 2}, {u'.', 8},  {7, 8},    {17, 10},
    {18, 3},   {2, 14},   {15, 3},   {5, 10},   {3, 9},    {4, 10},    {11, 8},
};

// Expected values for every contest and kind. Rows of one contest need not be sorted by kind, as
// the interleaved 'O' rows show, because each lookup matches by code and range. The row for the
// kind just past the last category usually has empty modes and bands, since only the settings
// given for all categories apply there.
const TabZeile kZeilen[] = {
    // '0': the general VHF contest runs on its header alone.
    {u'0', 0, 1, "", "", "", CallBegrenzungKeine, STD, "0 0 0", "0 0 0", false},

    {u'V', 0, 1, "CW", "160,80", "2,4", CallBandMode, "1,2,4-9,12", "4 99 0", "4 99 0", false},
    {u'V', 2, 2, "SSB", "160,80", "2,4", CallBandMode, "1,2,4-9,12", "4 99 0", "4 99 0", false},
    {u'V', 3, 3, "DIGITAL", "160,80", "2,4", CallBandMode, "1,2,4-9,12", "4 99 0", "4 99 0", false},
    {u'V', 4, 5, "SSB CW DIGITAL", "160,80", "2,4", CallBandMode, "1,2,4-9,12", "4 99 0", "4 99 0", false},
    {u'V', 6, 7, "SSB CW FM PR", "2,70c", "2,4", CallBandMode, "1,2,4-9,12", "4 6 0", "4 6 0", false},
    {u'V', 8, 8, "SSB CW FM PR DIGITAL", "160,80,2,70c", "2,4", CallBandMode, "1,2,4-9,12", "4 99 0", "4 99 0", false},
    {u'V', 9, 9, "SSB CW DIGITAL", "160,80", "2,4", CallBandMode, "1,2,4-9,12", "4 99 0", "4 99 0", true},
    {u'V', 10, 10, "", "", "2,4", CallBandMode, "1,2,4-9,12", "4 0 0", "4 0 0", false},

    {u'B', 0, 1, "SSB CW", "80,40", "2,3,4", CallBandMode, STD, "4 0 0", "4 0 0", false},
    {u'B', 2, 2, "SSB CW", "2", "2,3,4", CallBandMode, STD, "4 6 0", "4 6 0", false},
    {u'B', 3, 3, "SSB CW", "70c", "2,3,4", CallBandMode, STD, "4 6 0", "4 6 0", false},
    {u'B', 4, 4, "SSB CW", "80,40,2,70c", "2,3,4", CallBandMode, STD, "4 6 0", "4 6 0", true},
    {u'B', 5, 5, "SSB CW", "", "2,3,4", CallBandMode, STD, "4 0 0", "4 0 0", false},

    {u'D', 0, 3, "CW", "80,40", "2,3,4,10", CallBand, STD, "7 4 0", "7 4 0", false},
    {u'D', 4, 4, "CW", "80,40", "2,3,4,10", CallBand, STD, "7 4 0", "7 4 0", true},
    {u'D', 5, 5, "CW", "80,40", "2,3,4,10", CallBand, STD, "7 4 0", "7 4 0", false},

    {u'q', 0, 3, "CW", "80", "", CallBandNurMeldung, STD, "7 99 99", "7 99 99", false},
    {u'q', 4, 4, "CW", "80", "", CallBandNurMeldung, STD, "7 99 99", "7 99 99", true},
    {u'q', 5, 7, "CW", "40", "", CallBandNurMeldung, STD, "7 99 99", "7 99 99", false},
    {u'q', 8, 8, "CW", "40", "", CallBandNurMeldung, STD, "7 99 99", "7 99 99", true},
    {u'q', 9, 9, "CW", "", "", CallBandNurMeldung, STD, "7 99 99", "7 99 99", false},

    {u'H', 0, 1, "SSB CW", HF6, "8", CallBandMode, "1,2,4-7,9,10", "8 0 0", "7 0 0", false},
    {u'H', 2, 2, "SSB", HF6, "8", CallBandMode, "1,2,4-7,9,10", "8 0 0", "7 0 0", false},
    {u'H', 3, 3, "CW", HF6, "8", CallBandMode, "1,2,4-7,9,10", "8 0 0", "7 0 0", false},
    {u'H', 4, 4, "DIGITAL", HF6, "8", CallBandMode, "1,2,4-7,9,10", "8 0 0", "7 0 0", false},
    {u'H', 5, 6, "SSB CW DIGITAL", HF6, "8", CallBandMode, "1,2,4-7,9,10", "8 0 0", "7 0 0", false},
    {u'H', 7, 7, "SSB CW DIGITAL", HF6, "8", CallBandMode, "1,2,4-7,9,10", "8 0 0", "8 0 0", true},
    {u'H', 8, 8, "", HF6, "8", CallBandMode, "1,2,4-7,9,10", "8 0 0", "0 0 0", false},

    {u'E', 0, 1, "SSB CW FM DIGITAL", HF6, "2,3,9,14", CallModeCWSSBDigi, "1,2,4,5,6", "6 20 0", "6 20 0", false},
    {u'E', 2, 2, "SSB CW FM DIGITAL", "2,70c", "2,3,5,9,14", CallModeCWSSBDigi, "1,2,4,5,6", "6 20 0", "6 20 0", false},
    {u'E', 3, 3, "SSB CW FM DIGITAL", "", "", CallModeCWSSBDigi, "1,2,4,5,6", "6 20 0", "6 20 0", false},

    {u'F', 0, 1, "CW", "80,40", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'F', 2, 2, "SSB", "80,40", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'F', 3, 3, "SSB CW", "2", "4", CallBandMode, "1,2,4,5,6,9", "4 6 0", "4 6 0", false},
    {u'F', 4, 4, "SSB CW", "70c", "4", CallBandMode, "1,2,4,5,6,9", "4 6 0", "4 6 0", false},
    {u'F', 5, 5, "SSB CW", "80,40,2,70c", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {u'F', 6, 6, "", "", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u'J', 0, 1, "SSB CW", "40", "2,3,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'J', 2, 2, "SSB CW", "2", "2-5", CallBand, "1,2,4,5,6,9", "4 6 0", "4 6 0", false},
    {u'J', 3, 3, "SSB CW", "70c", "2-5", CallBand, "1,2,4,5,6,9", "4 6 0", "4 6 0", false},
    {u'J', 4, 4, "SSB CW", "80", "2,3,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'J', 5, 5, "SSB CW", "80,40,2,70c", "2-5", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {u'J', 6, 6, "SSB CW", "", "", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u'R', 0, 0, "", "", "4,10", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'R', 1, 1, "SSB CW FM", "2", "4,6,10", CallBand, "1,2,4,5,6,9", "4 6 0", "4 6 0", false},
    {u'R', 2, 2, "SSB CW FM", "70c", "4,6,10", CallBegrenzungKeine, "1,2,4,5,6,9", "4 6 0", "4 6 0", false},
    {u'R', 3, 3, "SSB CW FM", "10", "4,10", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'R', 4, 4, "SSB CW FM", "80", "4,10", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'R', 5, 5, "", "", "4,10", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u'5', 0, 1, "SSB CW FM DIGITAL", "80,40,20,15,10,6,2,70c", "15", CallBandMode, "3-6", "15 0 0", "15 0 0", false},
    {u'5', 2, 2, "SSB CW FM DIGITAL", "2,70c", "15", CallBandMode, "3-6", "15 0 0", "15 0 0", false},
    {u'5', 3, 3, "DIGITAL", "80,40,20,15,10,6,2,70c", "15", CallBandMode, "3-6", "15 0 0", "15 0 0", false},
    {u'5', 4, 4, "SSB CW FM DIGITAL", "80,40,20,15,10,6,2,70c", "15", CallBandMode, "3-6", "15 0 0", "15 0 0", true},
    {u'5', 5, 5, "SSB CW FM DIGITAL", "80,40,20,15,10,6,2,70c", "15", CallBandMode, "3-6", "15 0 0", "15 0 0", false},
    {u'5', 6, 6, "SSB CW FM DIGITAL", "", "15", CallBandMode, "3-6", "15 0 0", "15 0 0", false},

    {u'P', 0, 1, "SSB CW FM DIGITAL", "80,40,20,15,10,2,70c", "", CallBandMode, "3-6", "99 0 0", "99 0 0", false},
    {u'P', 2, 2, "SSB CW FM DIGITAL", "2,70c", "", CallBandMode, "3-6", "99 0 0", "99 0 0", false},
    {u'P', 3, 3, "DIGITAL", "80,40,20,15,10,2,70c", "", CallBandMode, "3-6", "99 0 0", "99 0 0", false},
    {u'P', 4, 4, "SSB CW FM DIGITAL", "80,40,20,15,10,2,70c", "", CallBandMode, "3-6", "99 0 0", "99 0 0", true},
    {u'P', 5, 5, "SSB CW FM DIGITAL", "", "", CallBandMode, "3-6", "99 0 0", "99 0 0", false},

    {u'G', 0, 1, "CW", "80,40", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'G', 2, 2, "SSB", "80,40", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'G', 3, 3, "CW SSB FM DIGITAL", "80,40", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'G', 4, 4, "SSB", "80", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'G', 5, 5, "CW SSB", "2", "4", CallBandMode, "1,2,4,5,6,9", "4 6 0", "4 6 0", false},
    {u'G', 6, 6, "CW SSB", "70c,23c,13c,9c,6c,3c,1.2cm,0.6cm", "4", CallBandMode, "1,2,4,5,6,9", "4 6 0", "4 6 0",
     false},
    {u'G', 7, 7, "", "", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u'N', 0, 1, "SSB CW FM", "2", "5", CallBand, "1-6,13", "6 0 0", "6 0 0", false},
    {u'N', 2, 2, "FM", "2", "5", CallBand, "1-6,13", "6 0 0", "6 0 0", false},
    {u'N', 3, 3, "SSB CW FM", "70c", "5", CallBand, "1-6,13", "6 0 0", "6 0 0", false},
    {u'N', 4, 4, "", "", "5", CallBand, "1-6,13", "6 0 0", "6 0 0", false},

    {u'S', 0, 1, "CW", "80,10", "4", CallBandNurMeldung, "1,2,4,5,6,9", "7 4 0", "7 4 0", false},
    {u'S', 2, 2, "SSB", "80,10", "4", CallBandNurMeldung, "1,2,4,5,6,9", "7 4 0", "7 4 0", false},
    {u'S', 3, 3, "SSB CW FM", "2", "4", CallBandNurMeldung, "1,2,4,5,6,9", "7 4 0", "7 4 0", false},
    {u'S', 4, 4, "SSB CW FM", "70c", "4", CallBandNurMeldung, "1,2,4,5,6,9", "7 4 0", "7 4 0", false},
    {u'S', 5, 5, "CW", "80,10", "4", CallBegrenzungKeine, "1,2,4,5,6,9", "7 4 0", "7 4 0", true},
    {u'S', 6, 6, "SSB", "80,10", "4", CallBegrenzungKeine, "1,2,4,5,6,9", "7 4 0", "7 4 0", true},
    {u'S', 7, 7, "SSB CW FM", "2", "4", CallBegrenzungKeine, "1,2,4,5,6,9", "7 4 0", "7 4 0", true},
    {u'S', 8, 8, "SSB CW FM", "70c", "4", CallBegrenzungKeine, "1,2,4,5,6,9", "7 4 0", "7 4 0", true},
    {u'S', 9, 9, "", "", "4", CallBandNurMeldung, "1,2,4,5,6,9", "7 4 0", "7 4 0", false},

    {u'T', 0, 1, "CW", "80", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'T', 2, 2, "SSB", "80", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'T', 3, 3, "SSB CW", "2", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'T', 4, 4, "FM", "2", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'T', 5, 5, "SSB CW", "70c", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'T', 6, 6, "FM", "70c", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'T', 7, 7, "SSB CW FM", "23c,13c,9c,6c,3c,1.2cm", "4", CallBandNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0",
     false},
    {u'T', 8, 8, "DIGITAL", "2", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'T', 9, 9, "DIGITAL", "2", "", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "0 0 0", "0 0 0", false},
    {u'T', 10, 10, "CW", "80", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {u'T', 11, 11, "SSB", "80", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {u'T', 12, 12, "SSB CW", "2", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {u'T', 13, 13, "FM", "2", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {u'T', 14, 14, "SSB CW", "70c", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {u'T', 15, 15, "FM", "70c", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {u'T', 16, 16, "", "", "4", CallNichtDoppeltNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u'L', 0, 1, "CW", "80", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 2, 2, "SSB", "80", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 3, 3, "SSB CW", "80", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 4, 4, "CW", "10", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 5, 5, "SSB", "10", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 6, 6, "SSB CW", "10", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 7, 7, "SSB CW", "2", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 8, 8, "SSB CW", "70c", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 9, 9, "SSB CW", "2,70c", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'L', 10, 10, "", "", "4", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u'U', 0, 1, "CW", "80", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'U', 2, 2, "CW", "40", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'U', 3, 3, "SSB", "80", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'U', 4, 4, "SSB", "40", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'U', 5, 5, "SSB CW FM", "2", "4,5", CallBandMode, "1-6", "4 5 0", "4 5 0", false},
    {u'U', 6, 6, "SSB CW FM", "70c", "4,5", CallBandMode, "1-6", "4 5 0", "4 5 0", false},
    {u'U', 7, 7, "CW", "80", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", true},
    {u'U', 8, 8, "CW", "40", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", true},
    {u'U', 9, 9, "SSB", "80", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", true},
    {u'U', 10, 10, "SSB", "40", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", true},
    {u'U', 11, 11, "SSB CW FM", "2", "4,5", CallBandMode, "1-6", "4 5 0", "4 5 0", true},
    {u'U', 12, 12, "SSB CW FM", "70c", "4,5", CallBandMode, "1-6", "4 5 0", "4 5 0", true},
    {u'U', 13, 13, "", "", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},

    {u'I', 0, 1, "SSB CW DIGITAL", "80", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'I', 2, 2, "SSB CW DIGITAL", "40", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'I', 3, 3, "", "", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},

    {u'l', 0, 1, "CW SSB", "80", "4", CallBand, "1-6", "4 0 0", "4 0 0", false},
    {u'l', 2, 2, "SSB CW", "10", "4", CallBand, "1-6", "4 0 0", "4 0 0", false},
    {u'l', 3, 3, "CW SSB", "2", "4", CallBand, "1-6", "4 0 0", "4 0 0", false},
    {u'l', 4, 4, "CW SSB", "70c", "4", CallBand, "1-6", "4 0 0", "4 0 0", false},
    {u'l', 5, 5, "", "", "4", CallBand, "1-6", "4 0 0", "4 0 0", false},

    {u'Z', 0, 1, "CW", HF5, "2,3,12", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 99 12", "7 99 0", false},
    {u'Z', 2, 2, "SSB", HF5, "2,3,12", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 99 12", "7 99 0", false},
    {u'Z', 3, 3, "CW", HF5, "2,3,12", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 99 12", "7 99 0", false},
    {u'Z', 4, 4, "SSB", HF5, "2,3,12", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 99 12", "7 99 0", false},
    {u'Z', 5, 5, "CW", HF5, "2,3,12", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 99 12", "7 99 0", true},
    {u'Z', 6, 6, "SSB", HF5, "2,3,12", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 99 12", "7 99 0", true},
    {u'Z', 7, 7, "", "", "2,3,12", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 99 12", "7 99 0", false},

    {u'C', 0, 1, "SSB CW", "80,40", "4", CallBandMode, "1,2,4-10", "4 0 0", "4 0 0", false},
    {u'C', 2, 2, "SSB CW FM", "2,70c", "4", CallBandMode, "1,2,4-10", "4 0 0", "4 0 0", false},
    {u'C', 3, 3, "SSB CW", "80,40", "4", CallBandMode, "1,2,4-10", "4 0 0", "4 0 0", false},
    {u'C', 4, 4, "SSB CW", "80,40", "4", CallBandMode, "1,2,4-10", "4 0 0", "4 7 0", true},
    {u'C', 5, 5, "SSB CW FM", "2,70c", "4", CallBandMode, "1,2,4-10", "4 0 0", "4 7 0", true},
    {u'C', 6, 6, "", "", "4", CallBandMode, "1,2,4-10", "4 0 0", "4 0 0", false},

    {u'K', 0, 1, "SSB", "80", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},
    {u'K', 2, 2, "SSB", "10", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},
    {u'K', 3, 3, "SSB FM", "2", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},
    {u'K', 4, 4, "SSB FM", "70c", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},
    {u'K', 5, 5, "CW", "80", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},
    {u'K', 6, 6, "CW", "10", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},
    {u'K', 7, 7, "CW", "2", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},
    {u'K', 8, 8, "CW", "70c", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},
    {u'K', 9, 9, "", "", "4", CallBandModeNurMeldung, "1,2,4,5,6,9", "13 4 0", "13 4 0", false},

    {u'A', 0, 3, "CW", "80,40", "", CallBand, "1,2,4-7,9", "17 0 0", "0 0 0", false},
    {u'A', 4, 4, "CW", "80,40", "", CallBand, "1,2,4-7,9", "17 0 0", "0 0 0", true},
    {u'A', 5, 5, "", "", "", CallBand, "1,2,4-7,9", "0 0 0", "0 0 0", false},

    {10, 0, 2, "CW", "80", "", CallBand, "1,2,4-7,9", "7 99 0", "7 99 0", false},

    {u'f', 0, 3, "CW", "80,40,20", "16", CallBand, "1,2,4-7,9", "7 16 0", "7 16 0", false},
    {u'f', 4, 4, "CW", "80,40,20", "16", CallBand, "1,2,4-7,9", "7 16 0", "7 16 0", true},

    {u'Y', 0, 1, "SSB", "80", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'Y', 2, 2, "SSB", "40", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'Y', 3, 3, "SSB CW", "2", "4,5", CallBandMode, "1-6", "4 5 0", "4 5 0", false},
    {u'Y', 4, 4, "SSB CW", "70c", "4,5", CallBandMode, "1-6", "4 5 0", "4 5 0", false},
    {u'Y', 5, 5, "CW", "80", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'Y', 6, 6, "CW", "40", "4", CallBandMode, "1-6", "4 0 0", "4 0 0", false},
    {u'Y', 7, 7, "", "", "", CallBandMode, "1-6", "4 0 0", "4 0 0", false},

    {u'o', 0, 1, "SSB CW FM DIGITAL", "2,70c,23c,13c,9c,6c,3c", "4,18", CallSpecial, "1-6", "4 0 0", "4 0 0", false},
    {u'o', 2, 2, "SSB CW FM DIGITAL", "80,40", "4,18", CallSpecial, "1-6", "4 0 0", "4 0 0", false},
    {u'o', 3, 3, "SSB CW FM DIGITAL", "2,70c,23c,13c,9c,6c,3c", "4,18", CallSpecial, "1-6", "4 0 0", "4 0 0", true},
    {u'o', 4, 4, "SSB CW FM DIGITAL", "80,40", "4,18", CallSpecial, "1-6", "4 0 0", "4 0 0", true},
    {u'o', 5, 5, "SSB CW FM DIGITAL", "", "4,18", CallSpecial, "1-6", "4 0 0", "4 0 0", false},

    {u'!', 0, 1, "SSB", "80", "10,22", CallBandMode, "1,2,4,5,6", "7 4 0", "7 4 0", false},
    {u'!', 2, 2, "CW", "80", "10,22", CallBandMode, "1,2,4,5,6", "7 4 0", "7 4 0", false},
    {u'!', 3, 3, "SSB", "80", "10,22", CallBandMode, "1,2,4,5,6", "7 4 0", "7 4 0", false},
    {u'!', 4, 4, "CW", "80", "10,22", CallBandMode, "1,2,4,5,6", "7 4 0", "7 4 0", false},
    {u'!', 5, 5, "", "80", "10,22", CallBandMode, "1,2,4,5,6", "7 4 0", "7 4 0", false},

    {u'O', 0, 1, "CW", "40,80", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", false},
    {u'O', 8, 8, "CW", "40,80", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", false},
    {u'O', 2, 2, "SSB", "40,80", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", false},
    {u'O', 9, 9, "SSB", "40,80", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", false},
    {u'O', 4, 4, "SSB CW FM", "40,80", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", false},
    {u'O', 11, 11, "SSB CW FM", "40,80", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", false},
    {u'O', 6, 6, "SSB CW FM", "40,80", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", true},
    {u'O', 13, 13, "SSB CW FM", "40,80", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", true},
    {u'O', 3, 3, "SSB CW FM", "2,70c", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 6", "20 4 6", false},
    {u'O', 5, 5, "SSB CW FM", "2,70c", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 6", "20 4 6", false},
    {u'O', 10, 10, "SSB CW FM", "2,70c", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 6", "20 4 6", false},
    {u'O', 12, 12, "SSB CW FM", "2,70c", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 6", "20 4 6", false},
    {u'O', 7, 7, "SSB CW FM", "2,70c", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 6", "20 4 6", true},
    {u'O', 14, 14, "SSB CW FM", "2,70c", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 6", "20 4 6", true},
    {u'O', 15, 15, "", "", "2,3,4,14", CallBand, "1,2,4,5,6", "20 4 0", "20 4 0", false},

    {u'Q', 0, 1, "SSB", "80,40", "", CallBandMode, "1-8,10", "4 0 0", "4 0 0", false},
    {u'Q', 2, 2, "CW", "80,40", "", CallBandMode, "1-8,10", "4 0 0", "4 0 0", false},
    {u'Q', 3, 3, "SSB CW", "80,40", "", CallBandMode, "1-8,10", "4 0 0", "4 0 0", false},
    {u'Q', 4, 4, "CW SSB FM", "2,70c", "", CallBandMode, "1-8,10", "4 6 0", "4 0 0", false},
    {u'Q', 5, 5, "", "", "", CallBandMode, "1-8,10", "4 0 0", "4 0 0", false},

    {u'1', 0, 0, "", "10", "2,3,4,14", CallBandNurMeldung, "1,2,4-10", "7 4 0", "7 4 0", false},
    {u'1', 1, 2, "SSB CW", "10", "2,3,4,14", CallBandNurMeldung, "1,2,4-10", "7 4 0", "7 4 0", false},
    {u'1', 3, 4, "CW", "10", "2,3,4,14", CallBandNurMeldung, "1,2,4-10", "7 4 0", "7 4 0", false},
    {u'1', 5, 6, "SSB", "10", "2,3,4,14", CallBandNurMeldung, "1,2,4-10", "7 4 0", "7 4 0", false},
    {u'1', 7, 7, "SSB CW", "10", "2,3,4,14", CallBandNurMeldung, "1,2,4-10", "7 4 0", "7 4 0", false},
    {u'1', 8, 8, "CW", "10", "2,3,4,14", CallBandNurMeldung, "1,2,4-10", "7 4 0", "7 4 0", false},
    {u'1', 9, 9, "SSB", "10", "2,3,4,14", CallBandNurMeldung, "1,2,4-10", "7 4 0", "7 4 0", false},
    {u'1', 10, 10, "", "10", "2,3,4,14", CallBandNurMeldung, "1,2,4-10", "7 4 0", "7 4 0", false},

    {u'2', 0, 2, "SSB CW FM", "2", "4,5", CallBand, "1-6", "4 5 0", "4 5 0", false},

    {u'3', 0, 1, "SSB CW", "80,40,10", "4", CallBand, "1-6", "4 0 0", "4 0 0", false},
    {u'3', 2, 2, "SSB CW", "80,40,10", "4", CallBand, "1-6", "4 0 0", "4 0 0", true},
    {u'3', 3, 3, "SSB CW", "80,40,10", "4", CallBand, "1-6", "4 0 0", "4 0 0", false},

    {u'c', 0, 2, "SSB CW FM", "2,70c", "4", CallNichtDoppelt, "1-6", "4 0 0", "4 0 0", false},
    {u'y', 0, 2, "SSB CW FM", "2,70c", "4", CallNichtDoppelt, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'6', 0, 7, "CW", "80,40,20,15,10", "2,3", CallBand, "1,2,4,5,6,9", "99 0 0", "99 0 0", false},

    {u'7', 0, 1, "SSB", HF5, "2,3,14,16", CallBandMode, "1,2,4,5,6,9", "16 0 0", "16 0 0", false},
    {u'7', 2, 2, "CW", HF5, "2,3,14,16", CallBandMode, "1,2,4,5,6,9", "16 0 0", "16 0 0", false},
    {u'7', 3, 3, "SSB CW FM", "2", "16", CallBandMode, "1,2,5,6,9,13", "16 6 0", "16 6 0", false},
    {u'7', 4, 4, "SSB CW FM", "70c", "16", CallBandMode, "1,2,5,6,9,13", "16 6 0", "16 6 0", false},
    {u'7', 5, 6, "CW SSB", "80", "2,3,14,16", CallBandMode, "1,2,4,5,6,9", "16 0 0", "16 0 0", false},
    {u'7', 7, 7, "", "", "2,3,14,16", CallBandMode, "1,2,4,5,6,9", "16 0 0", "16 0 0", false},

    {u'8', 0, 1, "CW", "2", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 99 6", "7 99 6", false},
    {u'8', 2, 2, "CW", "70c", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 99 6", "7 99 6", false},
    {u'8', 3, 3, "CW", "2", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 99 6", "7 99 6", false},
    {u'8', 4, 4, "CW", "70c", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 99 6", "7 99 6", false},
    {u'8', 5, 5, "CW", "2", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 99 6", "7 99 6", false},
    {u'8', 6, 6, "CW", "70c", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 99 6", "7 99 6", false},
    {u'8', 7, 7, "CW", "", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 99 6", "7 99 6", false},

    {12, 0, 4, "SSB FM", "2", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 6 0", "7 6 0", false},
    {u's', 0, 3, "CW", HF5, "2,3", CallBand, "1-7,10", "7 99 0", "7 99 0", false},
    {u'w', 0, 5, "CW", HF5, "16", CallBand, "1,2,4-10", "7 99 16", "7 99 16", false},
    {u'm', 0, 2, "CW SSB FM", "80,2,70c", "", CallBand, "1,2,4-7,10", "99 6 0", "99 6 0", false},
    {u'9', 0, 8, "CW SSB", HF6, "2,3,14", CallBand, "1,2,4-7,9,10", "7 0 0", "7 0 0", false},
    {14, 0, 2, "SSB CW FM", "2,70c,23c,13c,9c,6c", "", CallBand, "1,2,4-7,10,13", "7 6 0", "7 6 0", false},

    {u'a', 0, 0, "", "", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 1, 1, "CW", "80", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 2, 2, "SSB", "80", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 3, 3, "CW", "40", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 4, 4, "SSB", "40", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 5, 5, "SSB CW", "2", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 6, 6, "SSB CW", "70c", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 7, 7, "SSB CW", "23c", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 8, 8, "SSB CW", "10", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},
    {u'a', 9, 9, "", "", "4", CallBand, "1,2,4-7,9,10", "4 0 0", "4 0 0", false},

    {u'4', 0, 2, "CW", "80,40", "5", CallBand, "1,2,4-7,9", "99 5 0", "99 5 0", false},
    {u'b', 0, 5, "CW SSB", "80,40,20", "2,3", CallBandModeNurMeldung, "1-7,10", "7 99 0", "7 99 0", false},

    {u'd', 0, 0, "", "", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},
    {u'd', 1, 1, "SSB", "80", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},
    {u'd', 2, 2, "CW", "80", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},
    {u'd', 3, 3, "SSB", "40", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},
    {u'd', 4, 4, "CW", "40", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},
    {u'd', 5, 5, "SSB CW FM", "10", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},
    {u'd', 6, 6, "SSB CW", "2", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},
    {u'd', 7, 7, "DIGITAL", "80", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},
    {u'd', 8, 8, "", "", "4", CallBandMode, "1-7,10", "4 0 0", "4 0 0", false},

    {u'e', 0, 0, "", "", "4,5", CallBandMode, "1,2,4-7,10,13", "7 5 4", "7 5 4", false},
    {u'e', 1, 1, "CW SSB", "2", "4,5", CallBandMode, "1,2,4-7,10,13", "7 5 4", "7 5 4", false},
    {u'e', 2, 2, "CW SSB", "70c", "4,5", CallBandMode, "1,2,4-7,10,13", "7 5 4", "7 5 4", false},
    {u'e', 3, 3, "", "", "4,5", CallBandMode, "1,2,4-7,10,13", "7 5 4", "7 5 4", false},

    {u'g', 0, 3, "CW SSB", "2,70c,23c", "4,5", CallBandMode, "1,2,4-7,10", "7 5 4", "7 5 4", false},

    {u'h', 0, 1, "SSB CW FM", "160,80,40,20,15,10,2,70c,23c,13c", "4,10", CallModeTagNurMeldung, "1-6,9", "4 0 0",
     "4 0 0", false},
    {u'h', 2, 2, "CW", "80", "4,10", CallModeTagNurMeldung, "1-6,9", "4 0 0", "4 0 0", false},
    {u'h', 3, 3, "SSB CW FM", "10", "4,10", CallModeTagNurMeldung, "1-6,9", "4 0 0", "4 0 0", false},
    {u'h', 4, 4, "SSB CW FM", "2", "4,10", CallModeTagNurMeldung, "1-6,9", "4 0 0", "4 0 0", false},
    {u'h', 5, 5, "SSB CW FM", "70c,23c,13c,9c,6c,3c,1.2cm,0.6cm", "4,10", CallModeTagNurMeldung, "1-6,9", "4 0 0",
     "4 0 0", false},
    {u'h', 6, 6, "SSB CW", "160,80,40,30,20,17,15,12,10,6,2,70c,23c,13c,9c,6c,3c,2190m,1.2cm,0.6cm,4,60,630", "4,10",
     CallModeTagNurMeldung, "1-6,9", "4 0 0", "4 0 0", false},
    {u'h', 7, 7, "", "", "4,10", CallModeTagNurMeldung, "1-6,9", "4 0 0", "4 0 0", false},

    {u'i', 0, 1, "CW SSB", "80,40,15,20,10", "19", CallBand, "1,2,4,5,6,9,10", "19 0 0", "19 0 0", false},
    {u'i', 2, 2, "CW", "80,40,15,20,10", "19", CallBand, "1,2,4,5,6,9,10", "19 0 0", "19 0 0", false},
    {u'i', 3, 3, "SSB", "80,40,15,20,10", "19", CallBand, "1,2,4,5,6,9,10", "19 0 0", "19 0 0", false},
    {u'i', 4, 6, "CW SSB", "80,40,15,20,10", "19", CallBand, "1,2,4,5,6,9,10", "19 0 0", "19 0 0", false},

    {u'j', 0, 2, "CW SSB FSK441", "2", "", CallBand, "1,2,4,5,6,10", "6 0 0", "6 0 0", false},
    {u'j', 3, 3, "CW SSB", "2", "", CallBand, "1,2,4,5,6,10", "6 0 0", "6 0 0", false},
    {u'j', 4, 4, "CW SSB FSK441", "2", "", CallBand, "1,2,4,5,6,10", "6 0 0", "6 0 0", false},

    {u'k', 0, 2, "SSB", "80", "2,3,10,14,19", CallBandMode, "1-7", "19 0 0", "19 0 0", false},

    {u'n', 0, 1, "SSB CW FM", "80", "19", CallBand, "1,2,4,5,6", "16 0 0", "16 0 0", false},
    {u'n', 2, 2, "SSB CW FM", "80", "19", CallBand, "1,2,4,5,6", "16 0 0", "16 0 0", true},
    {u'n', 3, 3, "SSB CW FM", "2", "19", CallBand, "1,2,4,5,6", "16 0 0", "16 0 0", false},
    {u'n', 4, 4, "SSB CW FM", "70c", "19", CallBand, "1,2,4,5,6", "16 0 0", "16 0 0", false},
    {u'n', 5, 5, "SSB CW FM", "2", "19", CallBand, "1,2,4,5,6", "16 0 0", "16 0 0", true},
    {u'n', 6, 6, "SSB CW FM", "70c", "19", CallBand, "1,2,4,5,6", "16 0 0", "16 0 0", true},
    {u'n', 7, 7, "SSB CW FM", "", "19", CallBand, "1,2,4,5,6", "16 0 0", "16 0 0", false},

    {u'p', 0, 1, "SSB", "80", "19", CallBandMode, "1-6", "19 0 0", "0 0 0", false},
    {u'p', 2, 2, "CW", "80", "19", CallBandMode, "1-6", "19 0 0", "0 0 0", false},
    {u'p', 3, 3, "SSB CW FM", "2", "5,19", CallBandMode, "1-6", "19 6 0", "0 6 0", false},
    {u'p', 4, 4, "SSB CW FM", "80,2", "19", CallBandMode, "1-6", "19 0 0", "19 0 0", true},
    {u'p', 5, 5, "", "", "19", CallBandMode, "1-6", "19 0 0", "0 0 0", false},

    {u'r', 0, 1, "SSB", "80", "2,3,4", CallBand, "1,2,4-7", "20 7 4", "20 7 4", false},
    {u'r', 2, 2, "SSB FM", "2", "2,3,4", CallBand, "1,2,4-7", "20 7 4", "20 7 4", false},
    {u'r', 3, 3, "", "", "2,3,4", CallBand, "1,2,4-7", "20 7 4", "20 7 4", false},

    {6, 0, 3, "SSB CW", "80,40", "", CallBand, "1,2,4-7,9", "20 99 0", "20 99 0", false},

    // 'W' for a German participant.
    {u'W', 0, 2, "CW", HF5, "2,3,14", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 0 0", "4 0 0", false},
    {u'W', 3, 4, "SSB", HF5, "2,3,14", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 0 0", "4 0 0", false},
    {u'W', 5, 8, "SSB CW", HF5, "2,3,14", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 0 0", "0 0 0", false},
    {u'W', 9, 9, "SSB CW", HF5, "18", CallBandModeNurMeldung, "1,2,4,5,6,9", "4 0 0", "7 0 0", true},
    {u'W', 10, 10, "SSB CW", HF5, "2,3,14", CallBandModeNurMeldung, "1,2,4,5,6,9", "7 0 0", "0 0 0", false},

    {u'u', 0, 2, "SSB CW", "80,40", "2,3,14,18", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'u', 3, 3, "SSB CW", "80,40", "2,3,14,18", CallBandMode, "1,2,4,5,6,9", "4 0 0", "7 0 0", false},
    {u'u', 4, 4, "SSB CW", "80,40", "2,3,14,18", CallBandMode, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u'X', 0, 0, "", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'X', 1, 2, "SSB CW", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'X', 3, 4, "CW", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'X', 5, 6, "SSB", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u'X', 7, 7, "", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u't', 0, 0, "", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u't', 1, 2, "SSB CW", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u't', 3, 4, "SSB", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u't', 5, 6, "CW", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {u't', 7, 7, "", "80,40", "1,4", CallBand, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    // #8 for a German participant.
    {8, 0, 1, "SSB", "80,40", "1,18,21", CallBandModeNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {8, 2, 2, "CW", "80,40", "1,18,21", CallBandModeNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {8, 3, 3, "CW SSB", "80,40", "1,18,21", CallBandModeNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},
    {8, 4, 4, "CW SSB", "80,40", "1,18,21", CallBandModeNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", true},
    {8, 5, 5, "CW SSB FM", "2", "", CallBand, "1,2,4,5,6,13", "7 6 0", "7 6 0", false},
    {8, 6, 6, "", "", "1,18,21", CallBandModeNurMeldung, "1,2,4,5,6,9", "4 0 0", "4 0 0", false},

    {u'z', 0, 0, "", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 1, 1, "CW", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 2, 2, "SSB", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 3, 4, "CW SSB DIGITAL", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 5, 5, "CW", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 6, 6, "SSB", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 7, 7, "CW SSB DIGITAL", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 8, 8, "CW", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 9, 9, "SSB", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},
    {u'z', 10, 10, "", HF6, "2,3,4", CallBandModeNurMeldung, "1,2,4-10", "4 7 0", "4 0 0", false},

    {16, 0, 1, "SSB", "80,40", "4", CallBandModeNurMeldung, "1,2,4-10", "4 0 0", "4 0 0", false},
    {16, 2, 2, "CW", "80,40", "4", CallBandModeNurMeldung, "1,2,4-10", "4 0 0", "4 0 0", false},
    {16, 3, 3, "DIGITAL", "80,40", "4", CallBandModeNurMeldung, "1,2,4-10", "4 0 0", "4 0 0", false},
    {16, 4, 4, "SSB", "80,40", "4", CallBandModeNurMeldung, "1,2,4-10", "4 0 0", "4 0 0", false},
    {16, 5, 5, "CW", "80,40", "4", CallBandModeNurMeldung, "1,2,4-10", "4 0 0", "4 0 0", false},
    {16, 6, 6, "", "80,40", "4", CallBandModeNurMeldung, "1,2,4-10", "4 0 0", "4 0 0", false},

    {u'v', 0, 3, "SSB CW FM", "10,80,160", "19", CallBegrenzungKeine, "1,2,4,5,6,9", "19 99 0", "19 99 0", false},

    {u'.', 0, 1, "CW", HF5, "", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},
    {u'.', 2, 2, "SSB", HF5, "", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},
    {u'.', 3, 3, "DIGITAL", HF5, "", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},
    {u'.', 4, 4, "CW SSB DIGITAL", HF5, "", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},
    {u'.', 5, 5, "CW", HF5, "2,3,10", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},
    {u'.', 6, 6, "SSB", HF5, "2,3,10", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},
    {u'.', 7, 7, "DIGITAL", HF5, "2,3,10", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},
    {u'.', 8, 8, "CW SSB DIGITAL", HF5, "2,3,10", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},
    {u'.', 9, 9, "", HF5, "", CallBandMode, "1,2,4-9,12", "99 0 0", "99 0 0", false},

    {7, 0, 1, "SSB", HF6, "19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {7, 2, 2, "CW", HF6, "19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {7, 3, 3, "CW SSB", HF6, "19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {7, 4, 4, "SSB", HF6, "19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {7, 5, 5, "CW", HF6, "19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {7, 6, 8, "CW SSB", HF6, "19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {7, 9, 9, "", HF6, "19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},

    {17, 0, 3, "CW SSB", "6", "", CallBandNurMeldung, "1,2,4-8,10,13", "7 6 0", "7 6 0", false},
    {17, 4, 6, "MGM", "6", "", CallBandNurMeldung, "4", "5 0 0", "5 0 0", false},
    {17, 7, 8, "CW SSB", "4", "", CallBandNurMeldung, "1,2,4-8,10,13", "7 6 0", "7 6 0", false},
    {17, 9, 10, "MGM", "4", "", CallBandNurMeldung, "4", "5 0 0", "5 0 0", false},
    {17, 11, 11, "", "", "", CallBandNurMeldung, "1,2,4-8,10,13", "7 6 0", "7 6 0", false},

    {18, 0, 4, "SSB CW FM", "2", "", CallBandNurMeldung, "1,2,4-7,10,13", "7 6 0", "7 6 0", false},

    {2, 0, 7, "SSB", HF6, "2,3,14,16", CallBand, "1,2,4-10", "16 0 0", "99 0 0", false},
    {2, 8, 14, "CW", HF6, "2,3,14,16", CallBand, "1,2,4-10", "16 0 0", "99 0 0", false},
    {2, 15, 15, "", HF6, "2,3,14,16", CallBand, "1,2,4-10", "16 0 0", "99 0 0", false},

    {15, 0, 1, "SSB CW", "10", "2,3,16", CallBandMode, "4,5,6,9", "16 0 0", "99 0 0", false},
    {15, 2, 2, "SSB", "10", "2,3,16", CallBandMode, "4,5,6,9", "16 0 0", "99 0 0", false},
    {15, 3, 3, "CW", "10", "2,3,16", CallBandMode, "4,5,6,9", "16 0 0", "99 0 0", false},
    {15, 4, 4, "", "10", "2,3,16", CallBandMode, "4,5,6,9", "16 0 0", "99 0 0", false},

    {5, 0, 5, "SSB", HF6, "1", CallBand, "1,2,4-10", "7 0 0", "7 0 0", false},
    {5, 6, 8, "CW", HF6, "1", CallBand, "1,2,4-10", "7 0 0", "7 0 0", false},
    {5, 9, 10, "CW", HF6, "1", CallBand, "1,2,4-10", "13 0 0", "13 0 0", false},
    {5, 11, 11, "", HF6, "1", CallBand, "1,2,4-10", "7 0 0", "7 0 0", false},

    // #3 with an empty ODXLoc.
    {3, 0, 3, "CW", HF5, "2,3,9,14", CallBand, "1,2,4-10", "7 0 0", "7 0 0", false},
    {3, 4, 6, "SSB", HF5, "2,3,9,14", CallBand, "1,2,4-10", "7 0 0", "7 0 0", false},
    {3, 7, 9, "DIGITAL", HF5, "2,3,9,14", CallBand, "1,2,4-10", "7 0 0", "7 0 0", false},
    {3, 10, 10, "", HF5, "2,3,9,14", CallBand, "1,2,4-10", "7 0 0", "7 0 0", false},

    {4, 0, 3, "CW SSB FM", HF6, "2,3,19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {4, 4, 5, "CW", HF6, "2,3,19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {4, 6, 7, "SSB", HF6, "2,3,19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {4, 8, 10, "CW SSB FM", HF6, "2,3,19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},
    {4, 11, 11, "", HF6, "2,3,19", CallBandMode, "1,2,4-10", "19 0 0", "99 0 0", false},

    {11, 0, 6, "SSB CW", HF5, "15", CallBandMode, "4,5,6,9", "15 0 0", "15 0 0", false},
    {11, 7, 7, "SSB CW", HF5, "15", CallBandMode, "4,5,6,9", "15 0 0", "15 0 0", true},
    {11, 8, 9, "SSB CW", HF5, "15", CallBandMode, "4,5,6,9", "15 0 0", "15 0 0", false},
};

// Expands a comma list into integers, with "a-b" standing for every integer from a to b. For
// example, "1,2,4-7" gives 1,2,4,5,6,7. An empty string gives an empty list, which matches an
// empty set. A token that is not a number yields 0 through toInt.
QList<int> zahlen(const char* s)
{
    QList<int> l;
    // Splits on commas and skips empty parts, so a trailing comma or an empty string adds nothing.
    for (const QString& t : QString::fromUtf8(s).split(',', Qt::SkipEmptyParts)) {
        // Position of the first dash; -1 when the token has none.
        const int strich = t.indexOf('-');
        // Requires at least one character before the dash, so a token starting with a dash is read
        // as one number, not as a range.
        if (strich > 0) {
            // Both bounds are parsed from the token itself. A range written high-to-low, such as
            // "5-3", adds nothing because the loop condition fails at once.
            for (int i = t.left(strich).toInt(); i <= t.mid(strich + 1).toInt(); ++i)
                l << i;
        } else {
            // A plain number is appended as is, keeping the written order; zahlen does no sorting
            // or deduplication.
            l << t.toInt();
        }
    }
    return l;
}

// Turns a table band token into the name format handed to BandName2Code. "160" becomes "160 m" and
// "70c" becomes "70 cm". Tokens containing a dot or ending in "m", such as "1.2cm" or "2190m", are
// returned unchanged.
QString bandName(const QString& t)
{
    // Checked before the 'c' rule, so a token already carrying a unit or a decimal point is never
    // given a second unit.
    if (t.contains('.') || t.endsWith("m")) return t;
    // chopped(1) removes the trailing 'c', then " cm" is appended: "23c" becomes "23 cm".
    if (t.endsWith('c')) return t.chopped(1) + " cm";
    return t + " m";
}

// Builds the expected band string by looking up the code for each token in table order and
// concatenating them. For example, "80,40" becomes the code for "80 m" followed by the code for
// "40 m". An empty string gives an empty result, which matches a record with no bands set.
QString erwarteteBaender(const char* s)
{
    QString codes;
    for (const QString& t : QString::fromUtf8(s).split(',', Qt::SkipEmptyParts))
        codes += oBaender->BandName2Code(bandName(t));
    return codes;
}

// Reads the bands actually set in a record as one string, in array order, so it can be compared
// directly with erwarteteBaender.
QString istBaender(const TContestRec& r)
{
    QString s;
    // Null characters mark unused slots and are skipped, so gaps in BandArray do not affect the
    // comparison.
    for (QChar c : r.BandArray)
        if (!c.isNull()) s += c;
    return s;
}

// Joins the record's non-empty mode entries with single spaces. A record with no modes yields an
// empty string, matching rows whose modes field is "".
QString istModes(const TContestRec& r)
{
    QStringList l;
    // Empty mode slots are left out, so their position in ModeArray does not matter, only the
    // relative order of the filled ones.
    for (const QString& m : r.ModeArray)
        if (!m.isEmpty()) l << m;
    return l.join(' ');
}

// Lists the members of a byte set in ascending order by testing every value from 0 to 255. The
// result is always sorted, which is why the table lists must be written ascending.
QList<int> istSet(const TByteSet& s)
{
    QList<int> l;
    for (int i = 0; i < 256; ++i)
        if (s.test(size_t(i))) l << i;
    return l;
}

// Formats the three exchange kinds of parts 2, 3 and 4 as "a b c". For example, 7, 4 and 0 give "7
// 4 0", the form used in the rx and tx columns.
QString arten(int a, int b, int c)
{
    return QString("%1 %2 %3").arg(a).arg(b).arg(c);
}

using TabKopf = KopfImSpeicher;

// Fills a rules record for one contest code and participation kind. It sets up a TContestFkt with
// a fixed environment and a language hook that does nothing, and an in-memory header with the
// kind, DOK "G01", call "DL1ABC" and ODX 0. It then calls InitContestRec with that header and the
// code, and returns the record by value. Each call builds everything afresh, so no state carries
// over between kinds or contests.
TContestRec fuelleTabelle(QChar code, int art)
{
    TContestFkt fkt;
    // The environment is supplied as a callable that builds a new ContestUmgebung with fixed
    // own-station data, a fixed program directory and a fixed current date. This way the filled
    // record does not depend on the machine's settings or the real clock.
    fkt.umgebung = [] {
        ContestUmgebung u;
        u.eigLoc = "JO31AB";
        u.eigName = "Hannelore Musterfrau";
        u.eigOrt = "50667 Köln";
        u.callPlain = "DL1ABC";
        u.callDatei = "DL1ABC";
        u.programmVerzeichnis = "/nicht/vorhanden/";
        u.heute = QDate(2024, 5, 17);
        return u;
    };
    // Replaces the language switch with a lambda that ignores its byte argument, so filling a
    // record cannot change any language state during the test.
    fkt.setzeSprache = [](uint8_t) {};
    // Holds the contest header in memory through the TabKopf alias, so no header file is read or
    // written.
    TabKopf t;
    // The kind is stored as a byte; every kind used here, at most 16, fits.
    t.kopf.setTeilnahmeart(uint8_t(art));
    // DOK, call and ODX are the same for every row. The expectations assume a German participant,
    // which matters for contests whose rules depend on the participant's own call.
    t.kopf.setDOK("G01");
    t.kopf.setCall("DL1ABC");
    t.kopf.setODX(0);
    TContestRec r;
    // Fills r for the given code from the header t. The last two arguments are the same for every
    // call, so all rows are checked under the same settings.
    fkt.InitContestRec(r, &t, code, false, 1);
    return r;
}

// Makes a contest code readable in messages: codes below 32 become "#n", so 10 prints as "#10",
// and all other codes print as their character. This matches the "#8" and "#3" names used in the
// table comments.
QString codeText(char16_t c)
{
    return c < 32 ? QString("#%1").arg(int(c)) : QString(QChar(c));
}

// Runs in two phases. First it checks the table itself: for each contest, every kind from 0 to the
// category count + 1 must match exactly one row. For 'D' with 4 categories, kinds 0 to 5 are
// covered by the rows 0-3, 4 and 5. Then it walks every row and every kind in its range, fills a
// record and compares modes, bands, multipliers, duplicate rule, outputs, both exchange triples
// and the listener flag.
TEST(ContestTabelle, JederContestUndJedeArtStimmtMitDerUnabhaengigenTabelle)
{
    // Pins the contest list at 77 entries, so an entry dropped from or added to kContests shows up
    // before the coverage loop runs.
    ASSERT_EQ(std::size(kContests), size_t(77));
    for (const TabContest& c : kContests) {
        // The + 1 reaches the kind just past the last category, where only the settings given for
        // all categories apply.
        for (int art = 0; art <= c.kategorien + 1; ++art) {
            int treffer = 0;
            for (const TabZeile& k : kZeilen)
                if (k.code == c.code && art >= k.von && art <= k.bis) ++treffer;
            // ASSERT stops the test at the first gap or overlap, with the contest code and kind in
            // the message. This keeps the second phase from running on a table that is
            // inconsistent.
            ASSERT_EQ(treffer, 1) << codeText(c.code).toStdString() << " kind " << art;
        }
    }
    // The second phase is driven by the rows, not by kContests. Rows are also checked for kinds
    // beyond a contest's category count + 1 if any row reaches that far.
    for (const TabZeile& z : kZeilen) {
        for (int art = z.von; art <= z.bis; ++art) {
            // Attaches the contest and kind to every failure reported in this iteration, so a
            // mismatch can be traced to its row.
            SCOPED_TRACE(QString("contest %1 kind %2").arg(codeText(z.code)).arg(art).toStdString());
            const TContestRec r = fuelleTabelle(QChar(z.code), art);
            // The table field is compared with the joined mode string as text, so order and
            // spacing must match exactly.
            EXPECT_EQ(istModes(r).toStdString(), z.modes) << "modes";
            // Both sides are band-code strings, so the table's token order must follow the
            // record's BandArray order.
            EXPECT_EQ(istBaender(r).toStdString(), erwarteteBaender(z.baender).toStdString()) << "bands";
            // Both sides are integer lists; the table list is compared as written against the
            // ascending set members.
            EXPECT_EQ(istSet(r.MultiSet), zahlen(z.multi)) << "multipliers";
            // Both values are cast to int so the enumerators can be compared and printed.
            EXPECT_EQ(int(r.Callbegrenzung), int(z.dupe)) << "duplicate rule";
            EXPECT_EQ(istSet(r.Drucken), zahlen(z.drucken)) << "outputs";
            // The record's three received kinds are formatted the same way as the rx column and
            // compared as text.
            EXPECT_EQ(arten(r.ZweitRSTr, r.DrittRSTr, r.ViertRSTr).toStdString(), z.rx) << "received kinds";
            // Same comparison for the sent kinds against the tx column.
            EXPECT_EQ(arten(r.ZweitRSTs, r.DrittRSTs, r.ViertRSTs).toStdString(), z.tx) << "sent kinds";
            // The listener flag is compared directly with the row's bool.
            EXPECT_EQ(r.SWLMode, z.swl) << "listener log";
        }
    }
}

// Checks each contest's category count. It fills the record for kind 1 and counts the category
// entries whose name is not empty, so unused slots in the Kategorien array do not affect the
// count. Every contest has a row covering kind 1, as the first test's coverage check requires.
TEST(ContestTabelle, KategorienZahlStimmt)
{
    for (const TabContest& c : kContests) {
        const TContestRec r = fuelleTabelle(QChar(c.code), 1);
        int n = 0;
        // Only entries with a non-empty name s are counted; the count must equal the kategorien
        // value in kContests.
        for (const TKategorie& k : r.Kategorien)
            if (!k.s.isEmpty()) ++n;
        EXPECT_EQ(n, c.kategorien) << codeText(c.code).toStdString();
    }
}

} // namespace

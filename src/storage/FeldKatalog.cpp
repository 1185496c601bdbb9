/*
 * Constant tables of the field catalogue and the look-ups that read them. kStandard holds the 56
 * default entries, which InitProjectPV3 copies into a field list; for an evaluation project, the
 * entries 48 to 50 are taken from kAuswertung instead. kGlobCNr describes each global column
 * number: its ADIF and SQL names, caption kind, rank code, logbook field names and position in the
 * file type 5 layout. kAlt and the two kSpalten arrays give that fixed layout and the default
 * column orders of file types 9 and 5. The caption helpers work only on their arguments, and the
 * tables are never written, so calls can come in any order.
 */
#include "storage/FeldKatalog.h"

namespace feldkatalog {

namespace {

// Entries are listed in entry order 1 to 56, but InitProjectPV3 finds its target slot through the
// entry field, not through the array index. For each used entry, Wert equals the nr of the
// kGlobCNr row for the same field: Call has 2 and row 2 is CALL, and UTC has 44, which is a
// TIME_ON row. The reserved entries 48 to 50 have Wert 0 and benutzt 0.
const StandardEintrag kStandard[] = {
    {1, 2, u"Call", u"Rufzeichen Gegenstation", 1, 14, 14, 1, 14, 0, 0},
    {2, 1, u"Datum", u"Datum des QSO", 1, 8, 8, 1, 10, 0, 0},
    {3, 44, u"UTC", u"Startzeit des QSO (UTC)", 1, 0, 8, 1, 8, 0, 0},
    {4, 37, u"End", u"Endzeit des QSO (UTC)", 1, 0, 8, 0, 8, 0, 0},
    {5, 16, u"Mode", u"Mode", 1, 0, 6, 0, 6, 0, 0},
    {6, 18, u"Freq1", u"Frequenz 1", 1, 0, 12, 1, 12, 0, 0},
    {7, 41, u"Freq2", u"Frequenz 2", 1, 0, 12, 0, 12, 0, 0},
    {8, 6, u"Locator", u"Locator der Gegenstation", 1, 6, 6, 1, 6, 1, 0},
    {9, 30, u"RSTs", u"RST gesendet", 1, 0, 3, 0, 10, 0, 0},
    {10, 31, u"RSTr", u"RST empfangen", 1, 0, 3, 0, 10, 0, 0},
    {11, 19, u"Name", u"Name des QSO-Partners", 1, 0, 5, 0, 255, 0, 0},
    {12, 20, u"QTH", u"QTH des QSO-Partners", 1, 0, 5, 0, 255, 0, 0},
    {13, 13, u"QSLs", u"QSL senden", 1, 0, 1, 0, 1, 0, 0},
    {14, 12, u"QSLr", u"QSL empfangen", 1, 0, 1, 0, 1, 0, 0},
    {15, 3, u"DXCC", u"DXCC-Prefix QSO-Partner", 1, 6, 6, 0, 6, 1, 0},
    {16, 7, u"DOK", u"DOK / Gebiete 1", 1, 8, 8, 1, 8, 0, 0},
    {17, 10, u"IOTA", u"IOTA-Nummer", 1, 6, 6, 0, 6, 1, 0},
    {18, 4, u"WAZ", u"CQ-Zone QSO-Partner", 1, 2, 2, 0, 2, 1, 0},
    {19, 21, u"ITU", u"ITU-Zone QSO-Partner", 1, 2, 2, 0, 2, 1, 0},
    {20, 5, u"Kontinent", u"Kontinent QSO-Partner", 1, 2, 2, 0, 2, 1, 0},
    {21, 8, u"US-State", u"US-Staat QSO-Partner", 1, 2, 2, 0, 2, 1, 0},
    {22, 9, u"US-County", u"US-County QSO-Partner", 1, 10, 10, 0, 27, 1, 0},
    {23, 11, u"WAE", u"WAE QSO-Partner", 1, 6, 6, 0, 6, 1, 0},
    {24, 35, u"SAT", u"Satellit", 1, 6, 6, 0, 255, 0, 0},
    {25, 36, u"QSLvia", u"QSL via", 1, 7, 7, 0, 14, 0, 0},
    {26, 59, u"Nummer", u"Nummer des QSO", 1, 8, 8, 1, 8, 0, 0},
    {27, 29, u"Remarks", u"Anmerkungen zum QSO", 1, 0, 10, 0, 255, 0, 0},
    {28, 66, u"Lognotiz", u"weitere QSO-Notizen", 1, 0, 10, 0, 255, 0, 0},
    {29, 48, u"RST WKD", u"RST 2.QSO-Partner (SWL)", 1, 0, 3, 0, 10, 0, 0},
    {30, 45, u"WKD", u"Call 2.QSO-Partner (SWL)", 1, 14, 14, 0, 14, 0, 0},
    {31, 42, u"Eig.Loc", u"eigene Locator", 1, 0, 6, 0, 6, 0, 0},
    {32, 32, u"Eig.PWR", u"Eigene Power (Watt)", 1, 0, 10, 0, 10, 0, 0},
    {33, 33, u"Eig.Ant", u"Eigene Antenne", 1, 0, 10, 0, 255, 0, 0},
    {34, 34, u"Eig.TRX", u"Eigene Station", 1, 0, 10, 0, 255, 0, 0},
    {35, 38, u"Special", u"keine Inhaltsvorgabe", 1, 6, 8, 0, 255, 1, 0},
    {36, 60, u"L 1", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {37, 61, u"L 2", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {38, 62, u"L 3", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {39, 63, u"L 4", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {40, 64, u"L 5", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {41, 65, u"L 6", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {42, 69, u"LDK", u"LDK / Gebiete 2", 1, 6, 10, 0, 10, 0, 0},
    {43, 68, u"KM", u"Entfernung", 1, 6, 6, 0, 255, 0, 0},
    {44, 46, u"LCZus", u"Feld wird intern genutzt.", 1, 6, 6, 1, 6, 0, 1},
    {45, 49, u"LocPref", u"Feld wird intern genutzt.", 1, 0, 0, 1, 6, 0, 1},
    {46, 47, u"Selektiert", u"Feld wird intern genutzt", 1, 1, 1, 1, 1, 0, 1},
    {47, 22, u"FESTDXCC", u"Feld wird intern genutzt", 1, 0, 1, 1, 1, 0, 1},
    {48, 0, u"res", u"reserviert", 0, 0, 0, 1, 0, 0, 1},
    {49, 0, u"res", u"reserviert", 0, 0, 0, 1, 0, 0, 1},
    {50, 0, u"res", u"reserviert", 0, 0, 0, 1, 0, 0, 1},
    {51, 75, u"L 7", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {52, 76, u"L 8", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {53, 77, u"L 9", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {54, 78, u"L 10", u"keine Inhaltsvorgabe", 1, 6, 10, 0, 255, 0, 0},
    {55, 83, u"Datum ESC", u"Datum des QSO", 1, 8, 8, 1, 10, 0, 0},
    {56, 87, u"res", u"Erweiterung Notiz", 1, 0, 0, 1, 0, 0, 1},
};

// Replaces entries 48 to 50 for evaluation projects, with Wert 70 to 72 matching the kGlobCNr rows
// ENDORSED, CONFIRMED and NOTCONFIRMED. InitProjectPV3 indexes this array by entry − 48, so the
// rows must stay in the order 48, 49, 50.
const StandardEintrag kAuswertung[] = {
    {48, 70, u"Eingreicht", u"Diplomverwaltung", 1, 8, 8, 0, 10, 0, 0},
    {49, 71, u"Bestätigt", u"Diplomverwaltung", 1, 8, 8, 0, 10, 0, 0},
    {50, 72, u"Gesperrt", u"Diplomverwaltung", 1, 8, 8, 0, 10, 0, 0},
};

// Rows rise by nr but have gaps (no 39, 43, 84 or 85), so lookups search by nr instead of
// indexing. Some ADIF names appear twice: TIME_ON at 28 and 44, and CNTY at 9 and 50. A position5
// value refers to a kAlt position, for example CALL has 1 and kAlt position 1 is Call. Values 50
// to 53 lie past that list's 49 rows, and altPosition turns them into null.
const GlobCNrEintrag kGlobCNr[] = {
    {1, "QSO_DATE", 8, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A04", "DatumNr", nullptr, nullptr, 2},
    {2, "CALL", 16, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A02", "RufZNr", nullptr, nullptr, 1},
    {3, "DXCC_PFX", 6, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C04", "DXCCNr", nullptr, nullptr, 24},
    {4, "CQZ", 3, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C10", "CQNr", nullptr, nullptr, 29},
    {5, "CONT", 4, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C12", "KontinentNr", nullptr, nullptr, 31},
    {6, "GRIDSQUARE", 6, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C03", "LocatorNr", nullptr, nullptr, 15},
    {7, nullptr, 8, AdifDOK, "DOK", TitelText, u"DOK", 8, 0, "C05", "DOKNr", nullptr, nullptr, 18},
    {8, "STATE", 5, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C08", "StateNr", nullptr, nullptr, 26},
    {9, "CNTY", 25, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C07", "CountyNr", nullptr, nullptr, 25},
    {10, "IOTA", 6, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C09", "IOTANr", nullptr, nullptr, 27},
    {11, "WAE", 6, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C13", "WAENr", nullptr, nullptr, 32},
    {12, "QSL_RCVD", 3, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A17", "QSLrNr", "QSL_RCVD", nullptr, 22},
    {13, "QSL_SENT", 3, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A18", "QSLsNr", "QSL_SENT", nullptr, 23},
    {14, "MC", 2, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A11", "ModeNr", nullptr, nullptr, 0},
    {15, "BC", 2, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A09", "BandNr", nullptr, nullptr, 0},
    {16, "MODE", 6, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A11", "ModeNr", nullptr, nullptr, 5},
    {17, nullptr, 0, AdifKein, nullptr, TitelText, u"Band", 0, 0, "A09", "BandNr", nullptr, nullptr, 0},
    {18, "FREQ", 12, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A09", "FreqNr", nullptr, nullptr, 4},
    {19, "NAME", 20, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C01", "NameNr", nullptr, nullptr, 8},
    {20, "QTH", 20, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C02", "QTHNr", nullptr, nullptr, 21},
    {21, "ITUZ", 4, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C11", "ITUNr", nullptr, nullptr, 30},
    {22, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, 52},
    {23, "EXCALL", 10, AdifKein, nullptr, TitelText, u"EXCALL", 10, 0, "C14", "ExCallNr", "EXCALL", nullptr, 0},
    {24, "DIG", 6, AdifKein, nullptr, TitelText, u"DIG", 6, 0, "D02", "DIGNr", "DIG", nullptr, 0},
    {25, "AGCW", 6, AdifKein, nullptr, TitelText, u"AGCW", 6, 0, "D01", "AGCWNr", "AGCW", nullptr, 0},
    {26, "MF", 4, AdifKein, nullptr, TitelText, u"MF", 4, 0, "D03", "MFNr", "MF", nullptr, 0},
    {27, "CALLCOMMENT", 120, AdifKein, nullptr, TitelText, u"Call-Bem", 120, 0, "F04", "CallRemNr", "CALLCOMMENT",
     nullptr, 0},
    {28, "TIME_ON", 8, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A06", "UTCNr", "TIME_ON", nullptr, 3},
    {29, "COMMENT", 25, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "F01", "RemNr", "COMMENT", nullptr, 10},
    {30, "RST_SENT", 10, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A12", "RSTsNr", "RST_SENT", nullptr, 6},
    {31, "RST_RCVD", 10, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A13", "RSTrNr", "RST_RCVD", nullptr, 7},
    {32, "TX_PWR", 10, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "E01", "MyPWrNr", "TX_PWR", nullptr, 14},
    {33, "MY_ANT", 10, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "E02", "MyAntNr", "OWN_ANT", nullptr, 16},
    {34, "MY_TRX", 10, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "E03", "MyTRXNr", "OWN_TRX", nullptr, 17},
    {35, "SAT_NAME", 6, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A15", "SATNr", "SAT_NAME", nullptr, 13},
    {36, "QSL_VIA", 10, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C15", "QSLviaNr", "QSL_VIA", nullptr, 9},
    {37, "TIME_OFF", 8, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A07", "UTCEndNr", "TIME_OFF", nullptr, 11},
    {38, "SPECIAL", 10, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A16", "SpecialNr", "SPECIAL", nullptr, 19},
    {40, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, nullptr, "Band2Nr", "BAND_RX", nullptr, 12},
    {41, "FREQ_RX", 12, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A10", "Freq2Nr", "FREQ_RX", nullptr, 12},
    {42, "MY_GRIDSQUARE", 6, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "E04", "EigLocNr", "OGRIDSQUARE",
     "OWN_GRIDSQU", 20},
    {44, "TIME_ON", 8, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A06", "UTCNr", "TIME_ON", nullptr, 3},
    {45, "WKD", 14, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A03", "WKDNr", nullptr, nullptr, 6},
    {46, nullptr, 0, AdifKein, nullptr, TitelLogCheck, u"LogCheck", 6, 0, "A01", nullptr, nullptr, nullptr, 46},
    {47, nullptr, 0, AdifKein, "SEL", TitelKeine, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, 51},
    {48, "RSTWKD", 7, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A14", "RSTWKDNr", nullptr, nullptr, 28},
    {49, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, 50},
    {50, "CNTY", 25, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "C07", nullptr, nullptr, nullptr, 53},
    {51, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 1, "D04", "M1Nr", nullptr, nullptr, 0},
    {52, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 2, "D05", "M2Nr", nullptr, nullptr, 0},
    {53, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 3, "D06", "M3Nr", nullptr, nullptr, 0},
    {54, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 4, "D07", "M4Nr", nullptr, nullptr, 0},
    {55, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 5, "D08", "M5Nr", nullptr, nullptr, 0},
    {56, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 6, "D09", "M6Nr", nullptr, nullptr, 0},
    {57, "CALLNOTIZ", 120, AdifKein, nullptr, TitelText, u"CALLNOTE", 50, 0, "F02", "CallNotizNr", nullptr, nullptr, 0},
    {58, nullptr, 0, AdifKein, nullptr, TitelSpalten, u"CN", 0, 0, nullptr, nullptr, nullptr, nullptr, 0},
    {59, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A08", "NrNr", nullptr, nullptr, 0},
    {60, nullptr, 0, AdifKein, "L1", TitelZusatzL, nullptr, 10, 1, "B01", "L1Nr", nullptr, nullptr, 0},
    {61, nullptr, 0, AdifKein, "L2", TitelZusatzL, nullptr, 10, 2, "B02", "L2Nr", nullptr, nullptr, 0},
    {62, nullptr, 0, AdifKein, "L3", TitelZusatzL, nullptr, 10, 3, "B03", "L3Nr", nullptr, nullptr, 0},
    {63, nullptr, 0, AdifKein, "L4", TitelZusatzL, nullptr, 10, 4, "B04", "L4Nr", nullptr, nullptr, 0},
    {64, nullptr, 0, AdifKein, "L5", TitelZusatzL, nullptr, 10, 5, "B05", "L5Nr", nullptr, nullptr, 0},
    {65, nullptr, 0, AdifKein, "L6", TitelZusatzL, nullptr, 10, 6, "B06", "L6Nr", nullptr, nullptr, 0},
    {66, "NOTES", 120, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "F03", "LogNotizNr", nullptr, nullptr, 0},
    {67, nullptr, 0, AdifKein, nullptr, TitelSpalten, u"LN", 0, 0, nullptr, nullptr, nullptr, nullptr, 0},
    {68, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, "A19", nullptr, nullptr, nullptr, 0},
    {69, nullptr, 8, AdifLDK, "LDK", TitelText, u"LDK", 8, 0, "C06", "LDKNr", nullptr, nullptr, 0},
    {70, "ENDORSED", 12, AdifKein, nullptr, TitelText, u"Eingereicht", 12, 0, "E05", nullptr, nullptr, nullptr, 0},
    {71, "CONFIRMED", 12, AdifKein, nullptr, TitelText, u"Bestätigt", 12, 0, "E06", nullptr, nullptr, nullptr, 0},
    {72, "NOTCONFIRMED", 12, AdifKein, nullptr, TitelText, u"Gesperrt", 12, 0, "E07", nullptr, nullptr, nullptr, 0},
    {73, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, nullptr, "cprefixnr", nullptr, nullptr, 0},
    {74, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, nullptr, "csuffixnr", nullptr, nullptr, 0},
    {75, nullptr, 0, AdifKein, "L7", TitelZusatzL, nullptr, 10, 7, "B07", "L7Nr", nullptr, nullptr, 0},
    {76, nullptr, 0, AdifKein, "L8", TitelZusatzL, nullptr, 10, 8, "B08", "L8Nr", nullptr, nullptr, 0},
    {77, nullptr, 0, AdifKein, "L9", TitelZusatzL, nullptr, 10, 9, "B09", "L9Nr", nullptr, nullptr, 0},
    {78, nullptr, 0, AdifKein, "L10", TitelZusatzL, nullptr, 10, 10, "B10", "L10Nr", nullptr, nullptr, 0},
    {79, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 7, "D10", "M7Nr", nullptr, nullptr, 0},
    {80, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 8, "D11", "M8Nr", nullptr, nullptr, 0},
    {81, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 9, "D12", "M9Nr", nullptr, nullptr, 0},
    {82, nullptr, 0, AdifKein, nullptr, TitelZusatzM, nullptr, 10, 10, "D13", "M10Nr", nullptr, nullptr, 0},
    {83, nullptr, 0, AdifKein, "DatumESC", TitelKeine, nullptr, 0, 0, "A05", nullptr, nullptr, nullptr, 0},
    {86, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, nullptr, "SubModeNr", nullptr, nullptr, 0},
    {87, nullptr, 0, AdifKein, nullptr, TitelKeine, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, 0},
};

// Position p is stored at index p − 1, as the trailing numbers show, and the array length is fixed
// by kAltPositionen. Adding or removing a row therefore means changing that constant and the
// kSpalten5 values together. Positions 38 to 43 carry no caption or ADIF text, only the user field
// number 1 to 6.
const AltEintrag kAlt[kAltPositionen] = {
    {u"Call", "CALL", 14, 0},                       // 1
    {u"Datum", "QSO_DATE", 8, 0},                   // 2
    {u"UTC", "TIME_ON", 8, 0},                      // 3
    {u"Freq1", "FREQ", 12, 0},                      // 4
    {u"Mode", "MODE", 6, 0},                        // 5
    {u"RSTs", "RST_SENT", 10, 0},                   // 6
    {u"RSTr", "RST_RCVD", 10, 0},                   // 7
    {u"Name", "NAME", 20, 0},                       // 8
    {u"QSL_VIA", "QSL_VIA", 10, 0},                 // 9
    {u"Remarks", "COMMENT", 25, 0},                 // 10
    {u"ZEnde", "TIME_OFF", 8, 0},                   // 11
    {u"Freq2", "FREQ_RX", 12, 0},                   // 12
    {u"SAT", "SAT_NAME", 6, 0},                     // 13
    {u"Pow", "TX_PWR", 10, 0},                      // 14
    {u"Loc", "GRIDSQUARE", 6, 0},                   // 15
    {u"Ant", "MY_ANT", 10, 0},                      // 16
    {u"TRX", "MY_TRX", 10, 0},                      // 17
    {u"DOK", "DOK", 8, 0},                          // 18
    {u"Special", "SPECIAL", 10, 0},                 // 19
    {u"EigLoc", "MY_GRIDSQUARE", 6, 0},             // 20
    {u"QTH", "QTH", 20, 0},                         // 21
    {u"Qr", "QSL_RCVD", 3, 0},                      // 22
    {u"Qs", "QSL_SENT", 3, 0},                      // 23
    {u"DXCC", "DXCC_PFX", 6, 0},                    // 24
    {u"USCounty", "CNTY", 25, 0},                   // 25
    {u"USState", "STATE", 5, 0},                    // 26
    {u"IOTA", "IOTA", 6, 0},                        // 27
    {u"RSTWKD", "RSTWKD", 7, 0},                    // 28
    {u"CQ", "CQZ", 3, 0},                           // 29
    {u"ITU", "ITUZ", 4, 0},                         // 30
    {u"Kont", "CONT", 4, 0},                        // 31
    {u"WAE", "WAE", 6, 0},                          // 32
    {u"AGCW", "AGCW", 6, 0},                        // 33
    {u"DIG", "DIG", 6, 0},                          // 34
    {u"ExCall", "EXCALL", 10, 0},                   // 35
    {u"MF", "MF", 4, 0},                            // 36
    {u"Call-Bem", "CALL_COMMENT", 120, 0},          // 37
    {nullptr, nullptr, 10, 1},                      // 38: user field M1
    {nullptr, nullptr, 10, 2},                      // 39: user field M2
    {nullptr, nullptr, 10, 3},                      // 40: user field M3
    {nullptr, nullptr, 10, 4},                      // 41: user field M4
    {nullptr, nullptr, 10, 5},                      // 42: user field M5
    {nullptr, nullptr, 10, 6},                      // 43: user field M6
    {u"LOGNOTE", "LOGNOTE", 50, 0},                 // 44
    {u"CALLNOTE", "CALLNOTE", 50, 0},               // 45
    {u"LogCheck", "LogCheck", 6, 0},                // 46
    {u"Band", "Band", 4, 0},                        // 47
    {u"Lognotiz vorh.", "Lognote_exists", 14, 0},   // 48
    {u"Callnotiz vorh.", "Callnote_exists", 15, 0}, // 49
};

// List position i (counted from 1) takes the value kSpalten9[i − 1]. Column 58 appears twice in a
// row, and column 46 sits last here, while QSO lists put it first through standardSpalte.
const uint8_t kSpalten9[] = {1,  44, 2,  16, 17, 13, 12, 19, 20, 7,  6,  10, 3,  29, 36, 30, 31, 18, 37, 59,
                             68, 38, 8,  9,  48, 4,  21, 5,  11, 69, 60, 61, 62, 63, 64, 65, 41, 35, 32, 33,
                             34, 42, 25, 24, 23, 26, 27, 51, 52, 53, 54, 55, 56, 66, 57, 67, 58, 58, 46};
// Holds each of the values 1 to 49 exactly once, the same range as the kAlt positions.
const uint8_t kSpalten5[] = {2,  3,  1,  5,  47, 23, 22, 8,  21, 18, 15, 27, 24, 10, 9,  6,  7,
                             4,  11, 12, 13, 14, 16, 17, 19, 20, 26, 25, 28, 29, 30, 31, 32, 33,
                             34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49};
// Ties the lengths to the 59 and 49 positions promised in the header. Changing either list means
// updating this check and the header together.
static_assert(sizeof kSpalten9 == 59 && sizeof kSpalten5 == 49);

// Converts a table string to QString, turning a null pointer into an empty string. kAlt and
// kGlobCNr use null for an absent caption.
QString text(const char16_t* s)
{
    return s ? QString::fromUtf16(s) : QString();
}

// Copies every field of a catalogue entry except entry itself, because the caller has already
// chosen the target slot.
void schreibeEintrag(TLBFeldRef f, const StandardEintrag& s)
{
    f.setBenutzt(s.benutzt);
    f.setKeylen(s.keylen);
    f.setKeylenempfohlen(s.keylenempfohlen);
    // Cuts names to 15 UTF-16 units; the longest name now in the tables, "Datum ESC", has 9.
    f.setFeldName(text(s.FeldName).left(15));
    // Cuts remarks to 25 units; "Feld wird intern genutzt." is exactly 25, so it fits without
    // loss.
    f.setBemerkung(text(s.Bemerkung).left(25));
    f.setWert(s.Wert);
    f.setFest(s.Fest);
    f.setFeldLaenge(s.FeldLaenge);
    f.setStat(s.stat);
    f.setIntern(s.intern);
}

} // namespace

// The span points into a static array, so it stays valid for the whole run of the program.
std::span<const StandardEintrag> standardEintraege()
{
    return kStandard;
}
std::span<const StandardEintrag> auswertungsEintraege()
{
    return kAuswertung;
}

// With nr 0, every entry is written. A nr from 1 to 56 writes only that slot, and any other nr
// matches no entry and leaves the list unchanged.
void InitProjectPV3(int nr, TLBFelderPV3_100& liste, enumProject eProj)
{
    for (const StandardEintrag& s : kStandard) {
        if (nr != 0 && s.entry != nr) continue;
        const StandardEintrag* e = &s;
        // For example, with an evaluation project and entry 49, e becomes kAuswertung[1]
        // ("Bestätigt", Wert 71), while the target slot stays 49. Other project kinds keep the
        // reserved entries.
        if (eProj == eProjectAuswertung && s.entry >= 48 && s.entry <= 50) e = &kAuswertung[s.entry - 48];
        schreibeEintrag(liste.feld(s.entry), *e);
    }
}

std::span<const GlobCNrEintrag> globCNrTabelle()
{
    return kGlobCNr;
}

// Does a linear search because of the gaps in nr. Every nr occurs only once, so the first match is
// the only one. Numbers such as 0, 39 or 84 give null.
const GlobCNrEintrag* globCNr(int nr)
{
    for (const GlobCNrEintrag& e : kGlobCNr)
        if (e.nr == nr) return &e;
    return nullptr;
}

// For example, pos 1 gives kAlt[0] ("Call"), while 0 or 50 give null. Null is what the kGlobCNr
// position5 values 50 to 53 produce here.
const AltEintrag* altPosition(int pos)
{
    return pos >= 1 && pos <= kAltPositionen ? &kAlt[pos - 1] : nullptr;
}

// Only file types 9 and 5 have an order. Every other type gets an empty span, which standardSpalte
// turns into 0.
std::span<const uint8_t> standardSpalten(int dateiTyp)
{
    if (dateiTyp == 9) return kSpalten9;
    if (dateiTyp == 5) return kSpalten5;
    return {};
}

int standardSpalte(int dateiTyp, int index, bool qsoListe)
{
    const auto d = standardSpalten(dateiTyp);
    // A missing order or an index below 1 means no column.
    if (d.empty() || index < 1) return 0;
    if (qsoListe) {
        // Column 46 first, the rest shifted by one, up to position 100 (type 9) or 25 (type 5).
        if (index > (dateiTyp == 9 ? 100 : 25)) return 0;
        if (index == 1) return 46;
        // Worked for type 9: QSO index 1 gives 46, and QSO index 2 becomes 1, giving kSpalten9[0]
        // = 1. Index 61 becomes 60, which is past the 59 rows, so it gives 0. For type 5, QSO
        // index 25 becomes 24 and gives kSpalten5[23] = 17, and 26 is over the limit of 25.
        --index;
    }
    return index <= int(d.size()) ? d[size_t(index - 1)] : 0;
}

// Only ASCII letters change case, so "Ä" and "ä" stay as they are. Worked example: "QSL-VIA note"
// becomes "Qsl-Via Note".
QString titelSchreibweise(const QString& s)
{
    QString r = s;
    bool gross = true;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z') c = QChar(char16_t(u + 32));
        // Raises only the first letter after the start or after a separator. A digit or other
        // non-letter in that spot still clears gross, so in "#1a" the "a" stays lower case.
        if (gross && c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(char16_t(c.unicode() - 32));
        // The separator test uses the original character u; separators are not letters, so the
        // case change cannot affect it.
        gross = u == ' ' || u == '#' || u == '-' || u == '.' || u == '_';
    }
    return r;
}

// MitPunkt takes priority, so Klein is ignored whenever both are set. Padding only extends: "DOK"
// with length 8 becomes "DOK.....". A string already at or beyond laenge, or a laenge of 0 or
// below, comes back unchanged and is never cut.
QString titelRegel(const QString& s, int laenge, enumsetProjectFeldOptions e)
{
    if (e.contains(eProjectFeldMitPunkt))
        return s.length() < laenge ? s + QString(laenge - s.length(), QLatin1Char('.')) : s;
    if (e.contains(eProjectFeldKlein)) return titelSchreibweise(s);
    return s;
}

// Reads the letter of a rank code, so "C05" gives 'C', which gives "Gegenstation". The match is
// case-sensitive, so 'c' or any letter outside A to F gives an empty string.
QString rangGruppe(QChar c)
{
    switch (c.unicode()) {
    case 'A':
        return QStringLiteral("Hauptfelder");
    case 'B':
        return QStringLiteral("Zusatzfelder");
    case 'C':
        return QStringLiteral("Gegenstation");
    case 'D':
        return QStringLiteral("Mitgliedschaften");
    case 'E':
        return QStringLiteral("Eigene Station");
    case 'F':
        return QStringLiteral("Bemerkungen");
    default:
        return QString();
    }
}

} // namespace feldkatalog

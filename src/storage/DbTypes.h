/*
 * Enumerations shared by the storage layer. The driver type chooses between the ISAM engine and
 * SQLite. The limit, search, add and change types steer a record operation of a driver holder. The
 * table groups name the database file and connection a SQLite table lives in. Inserting an
 * enumerator anywhere but at the end shifts every later value in its list.
 */
#pragma once
// The enumerations of the storage layer, in their stored order (values count from 0).
#include <cstdint>

// eTreiberStr sits between the two engines, so eTreiberSQLite has the value 2, not 1.
enum enumTreiberTyp : uint8_t { eTreiberIsam, eTreiberStr, eTreiberSQLite };
enum enumDBLimitTyp : uint8_t { eDBLimit1, eDBLimitAll, eDBLimitCache, eDBLimitAllErzwingen };
enum enumDBSearch : uint8_t { eDBSearchAlle, eDBSearchCheckedAlle, eDBSearchGleich, eDBSearchCheckedGleich };
// The conversion type given to initTreiber and Konvertiere; eTreiberKonvertNo is 0, so a zeroed
// value means no conversion.
enum enumDBKonvertTyp : uint8_t { eTreiberKonvertNo, eTreiberKonvertStd, eTreiberKonvertAutokey, eTreiberKonvertImmer };
enum enumDBAddTyp : uint8_t { eDBAddStd, eDBAddFast, eDBAddFastChecked };
enum enumDBChangeTyp : uint8_t { eDBChangeStd, eDBChangeFast, eDBChangeFastChecked };
enum enumDBcopyWie : uint8_t { eDBcopyAdd, eDBcopyAddFastChecked, eDBcopyChange, eDBcopyPrim };
enum enumDBFlushMode : uint8_t { eDBFlushJa, eDBFlushNein };
enum enumDBKorrektur : uint8_t { eDBKorrekturStartPrim, eDBKorrekturStartImmer, eDBKorrekturClose, eDBKorrekturUpdate };

// The data-file groups: each has one database file (or a private in-memory database) and one connection.
enum enumTreiberTabelleGruppe : uint8_t {
    eTreiberTabUserTemp,                 // 0
    eTreiberTabUserTempMem,              // 1
    eTreiberTabUserDaten,                // 2
    eTreiberTabUserDatenDX,              // 3
    eTreiberTabUserLogbuch,              // 4
    eTreiberTabUserCalls,                // 5
    eTreiberTabUserEinstellungen,        // 6
    eTreiberTabUserDiplom,               // 7
    eTreiberTabUserDiplom2,              // 8
    eTreiberTabUserImport,               // 9
    eTreiberTabUserStatistik,            // 10
    eTreiberTabUserStatistik2,           // 11
    eTreiberTabUserContest,              // 12
    eTreiberTabUserLabel,                // 13
    eTreiberTabDiplom,                   // 14
    eTreiberTabContest,                  // 15
    eTreiberTabLabel,                    // 16
    eTreiberTabUpdate,                   // 17
    eTreiberTabDaten,                    // 18
    eTreiberTabFotos,                    // 19
    eTreiberTabUserFotos,                // 20
    // The Extern1 block repeats groups 0 to 20 in the same order, so each entry is its base group
    // plus 21 (UserLogbuch 4 becomes 25).
    eTreiberTabUserTempExtern1,          // 21
    eTreiberTabUserTempMemExtern1,       // 22
    eTreiberTabUserDatenExtern1,         // 23
    eTreiberTabUserDatenDXExtern1,       // 24
    eTreiberTabUserLogbuchExtern1,       // 25
    eTreiberTabUserCallsExtern1,         // 26
    eTreiberTabUserEinstellungenExtern1, // 27
    eTreiberTabUserDiplomExtern1,        // 28
    eTreiberTabUserDiplom2Extern1,       // 29
    eTreiberTabUserImportExtern1,        // 30
    eTreiberTabUserStatistikExtern1,     // 31
    eTreiberTabUserStatistik2Extern1,    // 32
    eTreiberTabUserContestExtern1,       // 33
    eTreiberTabUserLabelExtern1,         // 34
    eTreiberTabDiplomExtern1,            // 35
    eTreiberTabContestExtern1,           // 36
    eTreiberTabLabelExtern1,             // 37
    eTreiberTabUpdateExtern1,            // 38
    eTreiberTabDatenExtern1,             // 39
    eTreiberTabFotosExtern1,             // 40
    eTreiberTabUserFotosExtern1,         // 41
    // The Extern2 block repeats them once more at base plus 42, so UserLogbuch becomes 46 and
    // UserFotos, 20, becomes 62.
    eTreiberTabUserTempExtern2,          // 42
    eTreiberTabUserTempMemExtern2,       // 43
    eTreiberTabUserDatenExtern2,         // 44
    eTreiberTabUserDatenDXExtern2,       // 45
    eTreiberTabUserLogbuchExtern2,       // 46
    eTreiberTabUserCallsExtern2,         // 47
    eTreiberTabUserEinstellungenExtern2, // 48
    eTreiberTabUserDiplomExtern2,        // 49
    eTreiberTabUserDiplom2Extern2,       // 50
    eTreiberTabUserImportExtern2,        // 51
    eTreiberTabUserStatistikExtern2,     // 52
    eTreiberTabUserStatistik2Extern2,    // 53
    eTreiberTabUserContestExtern2,       // 54
    eTreiberTabUserLabelExtern2,         // 55
    eTreiberTabDiplomExtern2,            // 56
    eTreiberTabContestExtern2,           // 57
    eTreiberTabLabelExtern2,             // 58
    eTreiberTabUpdateExtern2,            // 59
    eTreiberTabDatenExtern2,             // 60
    eTreiberTabFotosExtern2,             // 61
    eTreiberTabUserFotosExtern2,         // 62
    // The groups from 63 on have no Extern counterparts.
    eTreiberTabDatenAppCall,             // 63
    eTreiberTabDatenAppCallLoc,          // 64
    eTreiberTabDatenAppDOK,              // 65
    eTreiberTabFirmaOrvik,               // 66
    eTreiberTabFirmaQuolm,               // 67
    eTreiberTabFirmaPirak,               // 68
    eTreiberTabFirmaTemp,                // 69
    eTreiberTabFirmaTempMem,             // 70
};
// Must equal the last enumerator plus one: eTreiberTabFirmaTempMem is 70, so 71. A group added at
// the end needs this count raised too.
constexpr int kAnzTreiberTabelleGruppen = 71;

/*
 * Builds a small prefix data set in memory for the look-up tests. makeRow turns a RowSpec into a
 * stored prefix record through the TdbPrefix setters. PrefixWorld registers three memory tables
 * (main, own and special) with a ToDatPrefix, fills them, fixes the dates clock and points the
 * global prefix objects at its own members while it lives. The public table pointers let a test
 * add further rows after construction.
 */
#pragma once
// A small prefix world for the look-up tests: about twenty rows in memory covering ranges, wildcards,
// a menu prefix with two entities, redirections, history, own and special rows.
#include "core/ToDates.h"
#include "refdata/PrefixDates.h"
#include "refdata/Prefixe.h"
#include "refdata/dbPrefix.h"
#include "refdata/dbPrefixDat.h"
#include "support/ScopedGlobal.h"

#include <QTemporaryDir>
#include <memory>

// The rows below fill these fields by position, so a new field must go at the end or every row
// list changes with it. Text fields left out stay empty, and chars and ints left out stay 0.
struct RowSpec
{
    const char* prefix;
    const char* dxcc;
    const char* country;
    const char* menue = "";
    const char* wiePref = "";
    char vonChar = 0;
    char sel = 0;
    char istPref = 0;
    int seit = 0;
    int bis = 0;
    const char* dxcc2 = "";
    int dxcc2bis = 0;
};

// ePrefixAll is never used as the kind of the record; such a row is built as a main-table record.
// Zone, ITU zone and continent get the same fixed values in every row.
inline ByteRecord makeRow(enumPrefix kind, const RowSpec& s)
{
    TdbPrefix tmp(kind == ePrefixAll ? ePrefix : kind);
    tmp.Clear();
    tmp.SetPrefix(QString::fromLatin1(s.prefix));
    tmp.SetDXCC(QString::fromLatin1(s.dxcc));
    tmp.SetCountry(QString::fromLatin1(s.country));
    tmp.SetMenue(QString::fromLatin1(s.menue));
    tmp.SetwiePref(QString::fromLatin1(s.wiePref));
    tmp.SetVonChar(QChar(uchar(s.vonChar)));
    tmp.SetSel(QChar(uchar(s.sel)));
    tmp.SetIstPref(QChar(uchar(s.istPref)));
    tmp.SetSeit(s.seit);
    tmp.SetBis(s.bis);
    tmp.SetDXCC2(QString::fromLatin1(s.dxcc2));
    tmp.SetDXCC2Bis(s.dxcc2bis);
    tmp.SetWAZ(QStringLiteral("14"));
    tmp.SetITU(QStringLiteral("28"));
    tmp.SetContinent(QStringLiteral("EU"));
    return tmp.GetRecPrefix();
}

// Turns a dd.mm.yyyy text into the day number that the Seit, Bis and DXCC2Bis fields take.
inline int day(const char* ddmmyyyy)
{
    return prefixdates::fromString(QString::fromLatin1(ddmmyyyy));
}

class PrefixWorld
{
public:
    PrefixWorld()
    {
        // The lambda captures this, so the data directory it reports is always this object's
        // temporary directory.
        m_prefix.dirDaten = [this] { return m_dir.path(); };
        // Noon of 15 June 2024 with no UTC offset (m_offset): the local and the UTC date are the same day.
        SetDatesClock([] { return QDateTime(QDate(2024, 6, 15), QTime(12, 0)); });
        // Each table is shared: the fixture exposes it to tests, and m_dat serves it to look-ups.
        haupt = std::make_shared<MemPrefixTable>(ePrefix);
        eig = std::make_shared<MemPrefixTable>(ePrefixEig);
        spezial = std::make_shared<MemPrefixTable>(ePrefixSpecial);
        m_dat.setMemoryTable(ePrefix, haupt);
        m_dat.setMemoryTable(ePrefixEig, eig);
        m_dat.setMemoryTable(ePrefixSpecial, spezial);
        // The GDR row ends on this day and the Y2 row switches its second entity on it, so tests
        // can check dates on either side.
        const int wende = day("02.10.1990");
        // AX redirects to VK through wiePref, E5 appears twice with menu entries 1 and 2, FT?X and
        // VK~X carry pattern characters, ZS9 has an end day, and ZY and ZZ redirect to each other.
        const RowSpec rows[] = {
            {"AX", "VK", "Australia (AX)", "", "VK"},
            {"D9", "D4", "Cape Verde", "", "", '2'},
            {"DL", "DL", "Germany", "", "", 0, 'H'},
            {"DMY2", "DMY2", "GDR", "", "", 0, 'D', 0, 0, wende},
            {"E5", "E5/N", "North Cook", "1"},
            {"E5", "E5/S", "South Cook", "2"},
            {"FT?X", "FT5X", "Kerguelen"},
            {"K", "K", "United States", "", "", 0, 'H'},
            {"VK", "VK", "Australia", "", "", 0, 'H'},
            {"VK~X", "VK9X", "Christmas I."},
            {"Y2", "DL", "Germany", "", "", 0, 0, 0, 0, 0, "DMY2", wende},
            {"ZS", "ZS", "South Africa"},
            {"ZS9", "ZS9", "Walvis Bay", "", "", 0, 0, 0, 0, day("28.02.1994")},
            {"ZY", "ZY", "Loop A", "", "ZZ"},
            {"ZZ", "ZZ", "Loop B", "", "ZY"},
        };
        for (const RowSpec& r : rows)
            haupt->insert(makeRow(ePrefix, r));
        // The own table holds a call, the same call with /P leading to a different entity, and a
        // DQ5 row with istPref 'J'.
        eig->insert(makeRow(ePrefixEig, {"DL1ZZZ", "DL", "Germany"}));
        eig->insert(makeRow(ePrefixEig, {"DL1ZZZ/P", "OE", "Austria"}));
        eig->insert(makeRow(ePrefixEig, {"DQ5", "4U1I", "Own club", "", "", 0, 0, 'J'}));
        spezial->insert(makeRow(ePrefixSpecial, {"4U1ITU", "4U1I", "ITU Geneva"}));
    }
    // Resets the clock and the DXCC chooser so that later tests do not inherit them.
    ~PrefixWorld()
    {
        SetDatesClock({});
        setDxccChooser(nullptr);
    }
    ToPrefix& prefix() { return m_prefix; }
    QString dir() const { return m_dir.path(); }

    std::shared_ptr<MemPrefixTable> haupt, eig, spezial;

private:
    QTemporaryDir m_dir;
    ToDatPrefix m_dat;
    ToPrefix m_prefix;
    // These members come after m_dat and m_prefix, so they are constructed after the objects they
    // point to and destroyed before them.
    ScopedGlobal<ToDatPrefix*> m_datGlobal{oDatPrefix, &m_dat};
    ScopedGlobal<ToPrefix*> m_prefixGlobal{oPrefix, &m_prefix};
    ScopedGlobal<int> m_offset{UTCStundenVersatz, 0};
};

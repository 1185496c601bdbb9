#pragma once
// The four stored record kinds of the project tables and their nested layouts, declared once in
// ProjectRecordFields.h. A record owns its image; a ...Ref is a window into a larger image (the logbook
// definition inside a project, one catalogue entry inside a list), with the same accessors.
#include "core/RecordLayout.h"
#include "storage/ProjectRecordFields.h"

#include <cstdint>
#include <initializer_list>

// The record kind of a project table object.
enum enumProject : uint8_t {
    eProjectProject,         // PV6PRO
    eProjectProjectPv2,      // PVPRO
    eProjectAuswertung,      // PVDIPA
    eProjectLabel,           // PVLABELS
    eProjectLabelVorlage,    // PVLABELV
    eProjectLabelVorlage2,   // PVLABELV2
    eProjectLabelBsp,        // PVLABELB
    eProjectLabelTemp,       // PVLTEMPnnnn
    eProjectLabelNotiz,      // PVLABELN
    eProjectVorlageNotiz,    // PVLABENV
    eProjectAuswertungNotiz, // PVDIPAN
    eProjectProjectTemp,     // PV6PRO in memory
};
constexpr int kAnzProjectKinds = 12;

// A set of record kinds: bit n stands for kind n; bits 12 to 15 stay 0.
class enumsetProject
{
public:
    enumsetProject() = default;
    enumsetProject(std::initializer_list<enumProject> l)
    {
        for (enumProject e : l)
            if (int(e) < kAnzProjectKinds) m_bits = uint16_t(m_bits | (1u << unsigned(e)));
    }
    static enumsetProject fromBits(uint16_t b)
    {
        enumsetProject s;
        s.m_bits = uint16_t(b & 0x0FFF);
        return s;
    }
    bool contains(enumProject e) const { return int(e) < kAnzProjectKinds && ((m_bits >> unsigned(e)) & 1u); }
    bool empty() const { return m_bits == 0; }
    uint16_t bits() const { return m_bits; }

private:
    uint16_t m_bits = 0;
};

enum enumLbWas : uint8_t {
    eLbLog,
    eLbQSO,
    eLbQSO2,
    eLbExpLog,
    eLbExpQSO,
    eLbExpQSO2,
    eLbLog2,
    eLbQsoEing,
    eLbLabelLog,
    eLbLabelQSO,
    eLbFiGesamt,
    eLbFiVorauswahl,
    eLbFiAuswahl,
    eLbFiEingereicht,
    eLbFiBestaetigt,
    eLbFiGesperrt,
    eLbDXAW,
    eLbUndo,
};
enum enumLELayoutMode : uint8_t { eLELayoutStd, eLELayoutPapier, eLELayoutXPress };
enum enumLEFenster : uint8_t {
    efNone,
    efEingabe,
    efLog,
    efRunde,
    efWeitere,
    efCluster,
    efStat,
    efSat,
    efKarte,
    efQuickCheck,
    efSchnelleingabe,
    efWebBrowserHaupt1,
    efWebBrowserHaupt2,
};
enum enumWebdbauto : uint8_t { eWebdbAutoNicht, eWebdbAutoEingabe, eWebdbAutoImport, eWebdbAutoEingabeImport };
enum enumExternWebdb : uint8_t {
    eExternWebDBEQSL,
    eExternWebDBLotW,
    eExternWebDBOnlineLog,
    eExternWebDBClubLog,
    eExternWebDBQRZ,
    eExternWebDBDCL,
    eExternWebDB4,
    eExternWebDB5,
    eExternWebDBBildertausch,
    eExternWebDBNone,
};

// Declares a layout: offsets, descriptors and field table in LAYOUT, accessors in the template over the
// byte source (own image or window).
#define TAVREL_PROJECT_LAYOUT(LAYOUT, LIST, SIZE)                                                                      \
    struct LAYOUT                                                                                                      \
    {                                                                                                                  \
        static constexpr int Size = SIZE;                                                                              \
        TAVREL_LAYOUT_OFFSETS(LIST)                                                                                    \
        TAVREL_LAYOUT_TABLE(LIST)                                                                                      \
    };                                                                                                                 \
    static_assert(recordlayout::lueckenlos(LAYOUT::kFelder, SIZE), #LAYOUT " does not cover its bytes exactly once");

TAVREL_PROJECT_LAYOUT(TLBFeldLayout, TLBFELD_FIELDS, 120)
TAVREL_PROJECT_LAYOUT(DBFeldLayout, DBFELD_FIELDS, 33)
TAVREL_PROJECT_LAYOUT(TLogBuchA2000Layout, TLOGBUCHA2000_FIELDS, 293)
TAVREL_PROJECT_LAYOUT(TLogVorgabeLayout, TLOGVORGABE_FIELDS, 1585)
TAVREL_PROJECT_LAYOUT(TLLogbuchLayout, TLLOGBUCH_FIELDS, 3073)
TAVREL_PROJECT_LAYOUT(TRecProjectLayout, TRECPROJECT_FIELDS, 54699)
TAVREL_PROJECT_LAYOUT(TAuswertungLayout, TAUSWERTUNG_FIELDS, 20098)
TAVREL_PROJECT_LAYOUT(TRecLabelLayout, TRECLABEL_FIELDS, 63317)
TAVREL_PROJECT_LAYOUT(TRecLabelNotizLayout, TRECLABELNOTIZ_FIELDS, 61016)

// The accessors of a layout over its byte source B (FixedRecord<Size> or ByteView).
#define TAVREL_PROJECT_ACCESS(NAME, LAYOUT, LIST)                                                                      \
    template <class B> class NAME : public B, public LAYOUT                                                            \
    {                                                                                                                  \
    public:                                                                                                            \
        using B::B;                                                                                                    \
        NAME() = default;                                                                                              \
        explicit NAME(const B& b) : B(b) {}                                                                            \
        using LAYOUT::Size;                                                                                            \
        using B::layoutBytes;                                                                                          \
        TAVREL_LAYOUT_ACCESSORS(LIST)                                                                                  \
    };

TAVREL_PROJECT_ACCESS(TLBFeldT, TLBFeldLayout, TLBFELD_FIELDS)
TAVREL_PROJECT_ACCESS(DBFeldT, DBFeldLayout, DBFELD_FIELDS)
TAVREL_PROJECT_ACCESS(TLogBuchA2000T, TLogBuchA2000Layout, TLOGBUCHA2000_FIELDS)
TAVREL_PROJECT_ACCESS(TLogVorgabeT, TLogVorgabeLayout, TLOGVORGABE_FIELDS)
TAVREL_PROJECT_ACCESS(TLLogbuchT, TLLogbuchLayout, TLLOGBUCH_FIELDS)
TAVREL_PROJECT_ACCESS(TRecProjectT, TRecProjectLayout, TRECPROJECT_FIELDS)
TAVREL_PROJECT_ACCESS(TAuswertungT, TAuswertungLayout, TAUSWERTUNG_FIELDS)
TAVREL_PROJECT_ACCESS(TRecLabelT, TRecLabelLayout, TRECLABEL_FIELDS)
TAVREL_PROJECT_ACCESS(TRecLabelNotizT, TRecLabelNotizLayout, TRECLABELNOTIZ_FIELDS)

using TLBFeld = TLBFeldT<FixedRecord<120>>;
using TLBFeldRef = TLBFeldT<ByteView>;
using DBFeld = DBFeldT<FixedRecord<33>>;
using DBFeldRef = DBFeldT<ByteView>;
using TLogBuchA2000 = TLogBuchA2000T<FixedRecord<293>>;
using TLogBuchA2000Ref = TLogBuchA2000T<ByteView>;
using TLogVorgabe = TLogVorgabeT<FixedRecord<1585>>;
using TLogVorgabeRef = TLogVorgabeT<ByteView>;
using TLLogbuch = TLLogbuchT<FixedRecord<3073>>;
using TLLogbuchRef = TLLogbuchT<ByteView>;

// The catalogue entry counts of the stored lists.
constexpr int kLBFeldGroesse = 120;
constexpr int kLBFelderPV3_100 = 100;

// The packed 100-entry field catalogue (entry 1 first), and the default catalogue of the same form.
class TLBFelderPV3_100 : public FixedRecord<kLBFelderPV3_100 * kLBFeldGroesse>
{
public:
    using FixedRecord::FixedRecord;
    // Entry index 1..100; outside, an invalid window.
    TLBFeldRef feld(int index)
    {
        return index >= 1 && index <= kLBFelderPV3_100
                   ? TLBFeldRef(ByteView(this, (index - 1) * kLBFeldGroesse, kLBFeldGroesse))
                   : TLBFeldRef();
    }
    TLBFeldRef feld(int index) const
    {
        return index >= 1 && index <= kLBFelderPV3_100
                   ? TLBFeldRef(
                         ByteView(static_cast<const ByteRecord*>(this), (index - 1) * kLBFeldGroesse, kLBFeldGroesse))
                   : TLBFeldRef();
    }
    void setFeld(int index, const QByteArray& entry)
    {
        if (index >= 1 && index <= kLBFelderPV3_100) setRaw((index - 1) * kLBFeldGroesse, entry.left(kLBFeldGroesse));
    }
};

// Windows to the nested layouts of a record, for the record classes below.
#define TAVREL_NESTED(Getter, RefType, OFF, SIZE)                                                                      \
    RefType Getter()                                                                                                   \
    {                                                                                                                  \
        return RefType(ByteView(&this->layoutBytes(), OFF, SIZE));                                                     \
    }                                                                                                                  \
    RefType Getter() const                                                                                             \
    {                                                                                                                  \
        return RefType(ByteView(static_cast<const ByteRecord*>(&this->layoutBytes()), OFF, SIZE));                     \
    }

class TRecProject : public TRecProjectT<FixedRecord<54699>>
{
public:
    using TRecProjectT::TRecProjectT;
    static constexpr int FesterTeil = 14699;
    static constexpr int BlockGroesse = 40000;
    TAVREL_NESTED(LLRef, TLLogbuchRef, Off::LL, TLLogbuchLayout::Size)
    TAVREL_NESTED(LogVorgabeRef, TLogVorgabeRef, Off::LogVorgabe, TLogVorgabeLayout::Size)
    // Catalogue entry 1..60 (1..50 in LBFelder_50, 51..60 in LBFelder_10).
    TLBFeldRef lbFeld(int index);
    TLBFeldRef lbFeld(int index) const;
    // The stored length: the fixed part and the used part of the block (a block length outside 0..40,000
    // counts as 0 and as 40,000).
    int gespeicherteLaenge() const;
};

class TAuswertung : public TAuswertungT<FixedRecord<20098>>
{
public:
    using TAuswertungT::TAuswertungT;
    TAVREL_NESTED(LLRef, TLLogbuchRef, Off::LL, TLLogbuchLayout::Size)
    TLBFeldRef lbFeld(int index);
    TLBFeldRef lbFeld(int index) const;
};

class TRecLabel : public TRecLabelT<FixedRecord<63317>>
{
public:
    using TRecLabelT::TRecLabelT;
    static constexpr int FesterTeil = 3317;
    static constexpr int BlockGroesse = 60000;
    TAVREL_NESTED(LLRef, TLLogbuchRef, Off::LL, TLLogbuchLayout::Size)
    // The stored length; 0 when the block length lies above the block (the table then stores the whole record).
    int gespeicherteLaenge() const;
};

class TRecLabelNotiz : public TRecLabelNotizT<FixedRecord<61016>>
{
public:
    using TRecLabelNotizT::TRecLabelNotizT;
    static constexpr int FesterTeil = 1016;
    static constexpr int BlockGroesse = 60000;
    int gespeicherteLaenge() const;
};

#undef TAVREL_NESTED

namespace projectrecords {
// Entry i (1-based) of a catalogue list stored from offset off with count entries, as a window.
TLBFeldRef katalogEintrag(ByteRecord& rec, int off, int count, int index);
TLBFeldRef katalogEintrag(const ByteRecord& rec, int off, int count, int index);
} // namespace projectrecords

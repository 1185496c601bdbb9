#pragma once
// The copy between the two suite setup records (PVSETUP, PVSETUP2) and the settings object, in both directions.
// These functions only move values; reading and writing the setup tables is the caller's part.
//
// Values that live outside the settings object (the clock offsets, the font scale switch, the call-suffix and
// mode tables of the reference data, the own call's country) travel through SetupsUmfeld, so that the caller
// takes them from, and gives them back to, the services that own them.
#include "core/ToSetups.h"
#include "storage/SetupRecords.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <functional>

struct SetupsUmfeld
{
    // Clock (the date helpers): hours added to local time to obtain UTC, whether that offset follows the
    // system time zone, the local offset, and the time zone's offset in minutes.
    int UTCStundenVersatz = -2;
    bool UTCAutomatisch = true;
    int LokalStundenVersatz = 0;
    int zeitZoneVersatzMinuten = 0;
    // Window scaling: take the font scale from the system.
    std::uint8_t GlobFontScaleVonWindows = 1;
    // Call-suffix table entries 1 to 18, 7 bytes each. On load an entry left empty was not given by the
    // records (entries 1 to 9 are given only when stored); on save an empty entry leaves the stored bytes alone.
    std::array<QByteArray, 18> callSuffixe;
    // Mode table: the 13 alias lists, the single modes, and the names of RTTY, AMTOR, PACTOR, FAX, SSTV, ATV
    // (on load an empty name was not stored; on save an empty name leaves the stored one alone).
    std::array<QString, 13> modiZus;
    QStringList einzelModi;
    std::array<QString, 6> modusNamen;
    // Colour helper of the look services: col lightened (+) or darkened (-) by prozent per cent.
    std::function<TColor(TColor col, double prozent)> colorProzent;
    // Prefix look-up: the DXCC prefix of a call today, empty when none is found.
    std::function<QString(const QString& call)> dxccFuerCall;
};

// Record fields -> settings (the settings load). Writes the sections of s, the list and menu colours and the
// language flag, and the values of u named above.
void RecordsNachSetups(const TSetupPv& rec, const TSetupPvZus& zus, ToSetups& s, SetupsUmfeld& u);

// Settings -> record fields (the settings save). rec and zus hold the stored records; only mapped fields are
// overwritten, everything else keeps what was read.
void SetupsNachRecords(const ToSetups& s, const SetupsUmfeld& u, TSetupPv& rec, TSetupPvZus& zus);

// The region field labels (DOK, DOKLang, LDK, LDKLang) that belong to the own country's DXCC prefix.
void SetzeGebietsbezeichnungen(ToSetupWeitere& w, const QString& dxcc);

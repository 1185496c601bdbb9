#pragma once
// The mode table: 13 operating modes with the one-letter mode codes a..m that QSO and contest records
// store. Turns the many ways a mode is written into a mode code, gives each code its group and derives
// the Cabrillo mode, the award mode and a display name. It also holds the user's extra mode names from
// the settings, adapts a default signal report to a mode, splits a mode into ADIF mode and submode,
// guesses the mode from an HF frequency and recognises FT8/FT4 dial frequencies.
// A blank is the result for "no mode".
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

enum class enumModeGruppe : std::uint8_t {
    eModeGruppeCW = 0,
    eModeGruppeFM = 1,
    eModeGruppePhone = 2,
    eModeGruppeDigi = 3,
    eModeGruppeFT8FT4 = 4,
    eModeGruppeSonst = 5,
    eModeGruppeNotDef = 6,
};

// Award mode.
enum class enumDXAwMode : std::uint8_t {
    eDXAWModeCW = 0,
    eDXAWModePhone = 1,
    eDXAWModeMixed = 2,
    eDXAWModeAndere = 3,
    eDXAwModeKeiner = 4,
    eDXawModeDigital = 5,
};

// One mode row (in memory only).
struct PV3Mode
{
    QChar code;
    QString Name;
    enumModeGruppe Gruppe = enumModeGruppe::eModeGruppeNotDef;
    std::array<QString, 30> wNamen; // built-in further names, kept with the row
    std::uint8_t Gruppe_ = 0;
};

using TarrPV3Mode = std::array<PV3Mode, 13>; // rows 1..13 are stored at 0..12

class ToModi
{
public:
    ToModi();

    // Table access.
    int MinIndex() const { return 1; }
    int MaxIndex() const { return 13; }
    QChar GetMaxModeCode() const { return QLatin1Char('m'); }
    int ModeCode2Index(QChar mc) const;
    QChar Index2ModeCode(int i) const;
    enumModeGruppe GetModeGruppe(QChar c) const;
    void SetModeGruppe(QChar c, enumModeGruppe e);
    QString alleModi() const { return QStringLiteral("abcdefghijklm"); }
    QString alleModiDigital() const;

    // The user's name texts of the modes e, f, g, j, i, h.
    void setModeRTTY(const QString& s) { sModeRTTY = s; }
    void setModeAMTOR(const QString& s) { sModeAMTOR = s; }
    void setModePactor(const QString& s) { sModePactor = s; }
    void setModeSSTV(const QString& s) { sModeSSTV = s; }
    void setModeATV(const QString& s) { sModeATV = s; }
    void setModeFAX(const QString& s) { sModeFAX = s; }
    QString getModeRTTY() const { return sModeRTTY; }
    QString getModeAMTOR() const { return sModeAMTOR; }
    QString getModePactor() const { return sModePactor; }
    QString getModeSSTV() const { return sModeSSTV; }
    QString getModeATV() const { return sModeATV; }
    QString getModeFAX() const { return sModeFAX; }

    // Alias lists: entry i belongs to the mode with code 'a' + i; each a comma-separated text.
    int AnzModiZus() const { return 13; }
    QString GetModiZus(int i) const;
    void AddModiZus(const QString& s, int i);
    void ClearModiZus();
    // The 20 mode names offered in the settings' mode choice.
    int AnzModiZusTab() const { return 20; }
    QString GetModiZusTab(int i) const;
    void ClearModiZusTab();
    void AddModiZusTab(const QString& s);
    // The user's single mode names.
    int AnzEinzelModiAlt() const { return static_cast<int>(tsEinzelModi.size()); }
    QString GetEinzelModiAlt(int i) const;
    void ClearEinzelModiAlt() { tsEinzelModi.clear(); }
    void AddEinzelModiAlt(const QString& s);

    // Parsing and mapping.
    QChar GetModeCode(const QString& Mode) const;
    QChar GetModeCodeA98(const QString& mode) const;
    QString GetModeCode2Cab(QChar c) const;
    QString GetModeCode2string(QChar mode, const QString& sfreq = QString()) const;
    enumDXAwMode GetModeCodeAward(const QString& mode, bool DXCC_DLD) const;
    static QChar DXAwMode2Char(enumDXAwMode e);
    static enumDXAwMode Char2DXAwMode(QChar c);
    bool InMode(const QString& m1, const QString& m2) const;
    QString ModeErsetzung(const QString& wert, QString& submode) const;
    // Adapts a default report to the mode; with contest the report may be followed by a serial number,
    // which is kept as it stands after the report.
    void Mode59(QString& ersttext, const QString& mode, bool contest) const;
    void ModeHinzufuegen(const QString& NeuerMode, const QString& Gruppe);
    QString ModeAusFreq(const QString& Freq) const;
    QString SpecialFreq2Modestring(const QString& sfreq) const;

    const TarrPV3Mode& arrModi() const { return m_modi; }

private:
    QString sModeRTTY;
    QString sModeAMTOR;
    QString sModePactor;
    QString sModeSSTV;
    QString sModeATV;
    QString sModeFAX;
    QStringList tsEinzelModi;
    std::array<QString, 13> arrModiZus;
    TarrPV3Mode m_modi;
    std::array<QString, 20> arrModiZusTab;
};

extern ToModi* oModi;

#pragma once
// The band table: the 25 amateur-radio bands from 2190 m to 6 mm, each with its one-letter band code.
// Every stored QSO, contest row and band list keeps bands as these codes. The table converts between
// codes, band names (plain, ADIF, Cabrillo and typed spellings), wavelengths and frequencies, normalises
// a typed frequency to MHz, finds the band of a frequency by the active IARU region's limits, knows the
// FT8/FT4 dial frequencies and shortens a band list to a display text.
// In band fields elsewhere "0" stands for all bands and a blank for no band.
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

// Band-name styles.
enum class enumBandname : int {
    eBandnameADIF = 0,
    eBandname5Zeichen = 1,
    eBandName4Zeichen = 2,
    eBandnameOhneLZ = 3,
    eBandnameMitFrageZeichen = 4,
    eBandnameNormal = 5,
    eBandnameMin = 6,
};

// One band row (in memory only).
struct TPv5Band
{
    QChar cCode;
    QString sName;
    QString Gruppe;
    QString sNameADIF;
    double dWert = 0;      // wavelength in metres
    double dWertAlt1 = -1; // alternative wavelength numbers a user may type; -1 = none
    double dWertAlt2 = -1;
    QString sFreqName;
    double dFreqWert = 0;              // default frequency in MHz
    double dFreqMin = 0, dFreqMax = 0; // active limits (a copy of one region's limits)
    double dFreqMin1 = 0, dFreqMin2 = 0, dFreqMin3 = 0;
    double dFreqMax1 = 0, dFreqMax2 = 0, dFreqMax3 = 0;
    QString sNameCAB;
    QString sFreqCAB;
    std::array<QString, 20> sNameAlt; // typed spellings, upper case; unused entries empty
};

using TarrPv5Band = std::array<TPv5Band, 25>;

// One FT8/FT4 dial-frequency slot: frequency in MHz and the code of the band holding it.
struct TFTFreq
{
    double dFreq = 0;
    QChar cCode;
};

class ToBaender
{
public:
    ToBaender();

    static constexpr int AnzFT8 = 30;
    static constexpr int AnzFT4 = 20;

    // Code and index.
    int MinIndex() const { return 0; }
    int MaxIndex() const { return 24; }
    QChar Index2BandCode(int i) const;
    int BandCode2Index(QChar c) const;
    int BandC2Index(QChar c) const { return BandCode2Index(c); }
    QString Index2Bandname(int i, enumBandname e) const;
    bool Mitband(QChar) const { return true; }
    QString alleBaender() const;

    // Code to texts and numbers.
    QString Code2BandName(QChar c, bool adif) const;
    QString Code2CabName(QChar c, bool Freq) const;
    QString BandCode2Freqname(QChar c) const;
    double Code2Freq(QChar c, QChar modecode) const;
    double GetFreqWert(int index, const QString& mode = QString()) const;

    // Texts to code.
    QChar BandName2Code(const QString& s) const;
    QString BandName2Gruppe(const QString& s) const;
    QChar CabName2Code(const QString& s) const;

    // Frequency names.
    QString FreqName2BandName(const QString& s) const;
    double FreqName2Freq(const QString& s) const;
    void getListeFreqnamen(QStringList& ts) const;

    // Band names to frequency.
    double BandName2Freq(const QString& band, const QString& mode = QString()) const;
    QString BandName2FreqS(const QString& band, const QString& mode = QString()) const;

    // Wavelength.
    double Band2Freq(double B, const QString& mode = QString()) const;
    QChar Band2Code(double b) const;
    QString Band2Name(double B, bool adif) const;

    // Frequency (MHz) to band, by the active region's limits.
    QChar Freq2Code(double r) const;
    QChar FreqS2Code(const QString& s) const;
    double Freq2Band(double f) const;
    QString Freq2BandName(double d, enumBandname Mode) const;
    QString Freq2BandName(const QString& s, enumBandname Mode) const;

    // Typed frequency normalisation: what a user typed into a frequency field, in MHz.
    double FreqGrenzen(double f, bool zehn, const QString& Mode = QString()) const;
    QString FreqGrenzenStr(const QString& fs, bool zehn, const QString& Mode = QString()) const;

    // Regions: 0 or 1 Region 1, 2 Region 2, 3 Region 3; any other value changes nothing.
    void SetBandgrenzenIARU(int region);

    // FT8/FT4 dial frequencies; arguments and results in kHz. Only the filled slots take part,
    // so 0 kHz is no dial frequency.
    bool TestFT8Freq(double KHz) const;
    bool TestFT4Freq(double KHz) const;
    double RoundFT8Freq(double KHz) const;
    double RoundFT4Freq(double KHz) const;

    // Band list to a display text.
    QString VerkuerzeBandliste(const QString& Baender, bool testkomplett) const;

    const TarrPv5Band& arrBaender() const { return m_baender; }
    const std::array<TFTFreq, AnzFT8>& FT8Freqs() const { return m_ft8; }
    const std::array<TFTFreq, AnzFT4>& FT4Freqs() const { return m_ft4; }

private:
    const TPv5Band* row(QChar c) const;
    int matchFreq(double r, bool unterGrenzeInklusive) const;
    QString shapeName(const TPv5Band& b, enumBandname Mode) const;

    TarrPv5Band m_baender;
    std::array<TFTFreq, AnzFT8> m_ft8{};
    std::array<TFTFreq, AnzFT4> m_ft4{};
};

extern ToBaender* oBaender;

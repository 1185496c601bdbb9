#pragma once
// The four setup records as stored byte images. They are shared with the other programs of the suite, so every
// field stays at its offset, and bytes that no accessor writes keep what was read. Each record offers its field
// offsets (Off::name), typed accessors (name() / setName()) and a table of all fields for generic walks.
#include "core/ByteRecord.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <span>

enum class SetupFieldKind : std::uint8_t { Int8, UInt8, Bool8, Char8, Int16, UInt16, Int32, Float64, String, Bytes };

struct SetupField
{
    const char* name;
    int offset;
    int size;
    SetupFieldKind kind;
    int capacity; // characters of a short string, else 0
};

class TSetupPv : public ByteRecord
{
public:
    static constexpr int Size = 3530;
    TSetupPv() : ByteRecord(Size) {}
    explicit TSetupPv(const QByteArray& image) : ByteRecord(image, Size) {}
    static std::span<const SetupField> fields();

    struct Off
    {
        static constexpr int dele = 0;
        static constexpr int autore = 4;
        static constexpr int LogbuchDateiN = 8;
        static constexpr int spr = 264;
        static constexpr int meMaximized = 265;
        static constexpr int meLeft = 266;
        static constexpr int meTop = 268;
        static constexpr int meHeight = 270;
        static constexpr int meWidth = 272;
        static constexpr int meGitter = 274;
        static constexpr int meLineal = 275;
        static constexpr int meFadenkreuz = 276;
        static constexpr int meSZeile = 277;
        static constexpr int meGitterW = 278;
        static constexpr int meEFenster = 286;
        static constexpr int meGitterA = 287;
        static constexpr int reserved = 288;
        static constexpr int meAusrLinks = 338;
        static constexpr int meAusrHZentriert = 339;
        static constexpr int meAusrRechts = 340;
        static constexpr int meAusrOben = 341;
        static constexpr int meAusrVZentriert = 342;
        static constexpr int meAusrUnten = 343;
        static constexpr int druckername = 344;
        static constexpr int HGName = 445;
        static constexpr int HGNoStretch = 701;
        static constexpr int HGBenutzer = 702;
        static constexpr int HGColor = 703;
        static constexpr int SchriftColor = 707;
        static constexpr int UeberschriftColor = 711;
        static constexpr int ListenColor2 = 715;
        static constexpr int ListenSchriftColor = 719;
        static constexpr int CallSuffixe = 723;
        static constexpr int ProjectNr = 786;
        static constexpr int GrossKlein = 790;
        static constexpr int farbenpol1 = 791;
        static constexpr int farbenphys1 = 1111;
        static constexpr int farbenindexpolbunt = 1431;
        static constexpr int farbenindexphysbunt = 1435;
        static constexpr int farbenindexdlbunt = 1439;
        static constexpr int farbendl1 = 1443;
        static constexpr int hcpgroesse = 1763;
        static constexpr int hcppgroesse = 1767;
        static constexpr int hcpdgroesse = 1771;
        static constexpr int nflaggenindxccliste = 1775;
        static constexpr int eiglocator = 1776;
        static constexpr int nMitSchatten = 1783;
        static constexpr int startdl = 1784;
        static constexpr int startprefix = 1785;
        static constexpr int startorte = 1786;
        static constexpr int startgrad = 1787;
        static constexpr int startloc = 1788;
        static constexpr int startitu = 1789;
        static constexpr int startcq = 1790;
        static constexpr int startlh = 1791;
        static constexpr int startphys = 1792;
        static constexpr int startpol = 1793;
        static constexpr int startstart = 1794;
        static constexpr int UTCDiff = 1795;
        static constexpr int startklflaggen = 1799;
        static constexpr int callbookpfad = 1800;
        static constexpr int LabelName = 2056;
        static constexpr int Uebersichtimmer = 2087;
        static constexpr int VRufzeichen = 2088;
        static constexpr int VNName = 2103;
        static constexpr int VStrasse = 2154;
        static constexpr int VOrt = 2205;
        static constexpr int VLand = 2256;
        static constexpr int VDOK = 2307;
        static constexpr int VLocator_alt = 2318;
        static constexpr int VWAZ = 2325;
        static constexpr int VITU = 2328;
        static constexpr int VEMail = 2331;
        static constexpr int Vwww = 2382;
        static constexpr int VQSLManager = 2483;
        static constexpr int VExCall1 = 2498;
        static constexpr int VExCall2 = 2513;
        static constexpr int VExCall3 = 2528;
        static constexpr int VExCall4 = 2543;
        static constexpr int VMitglied1 = 2558;
        static constexpr int VMitglied2 = 2579;
        static constexpr int VMitglied3 = 2600;
        static constexpr int VMitglied4 = 2621;
        static constexpr int VMitglied5 = 2642;
        static constexpr int VStation1 = 2663;
        static constexpr int VStation2 = 2689;
        static constexpr int VStation3 = 2715;
        static constexpr int DesktopColor_ = 2741;
        static constexpr int MenueColor = 2745;
        static constexpr int nAnimFlagge = 2749;
        static constexpr int nAnimPos = 2750;
        static constexpr int cwton = 2751;
        static constexpr int AnzNachkomma = 2752;
        static constexpr int TenkorPfad = 2753;
        static constexpr int AutobackupPfad = 2954;
        static constexpr int autobackup_alt = 3155;
        static constexpr int nutzetenkor = 3156;
        static constexpr int startprefixunten = 3157;
        static constexpr int startgradunten = 3158;
        static constexpr int startlocunten = 3159;
        static constexpr int startlhunten = 3160;
        static constexpr int startphysunten = 3161;
        static constexpr int startpolunten = 3162;
        static constexpr int startstartunten = 3163;
        static constexpr int startphysmitte = 3164;
        static constexpr int startpolmitte = 3165;
        static constexpr int startstartmitte = 3166;
        static constexpr int startgraylinemitte = 3167;
        static constexpr int _merken = 3168;
        static constexpr int _fragemerken = 3169;
        static constexpr int _NMenueAnimation = 3170;
        static constexpr int SWLNr = 3171;
        static constexpr int LocalDiff = 3192;
        static constexpr int nFrageAutobackup = 3196;
        static constexpr int nstartortealle = 3197;
        static constexpr int SirdalPfad = 3198;
        static constexpr int nutzesirdal = 3399;
        static constexpr int EigCallContestfreeware = 3400;
        static constexpr int StartBildnralt = 3415;
        static constexpr int StartBilddatum = 3416;
        static constexpr int LastSat = 3420;
        static constexpr int lexleft = 3451;
        static constexpr int lextop = 3455;
        static constexpr int lexheight = 3459;
        static constexpr int lexwidth = 3463;
        static constexpr int lexstate = 3467;
        static constexpr int FStatBestaetigt = 3468;
        static constexpr int FStatgearbeitet = 3472;
        static constexpr int startrectangularunten = 3476;
        static constexpr int startglobusunten = 3477;
        static constexpr int startazimutalunten = 3478;
        static constexpr int FarbeHintergrundGlobus = 3479;
        static constexpr int FarbeHintergrundGlobusDa = 3483;
        static constexpr int ZeigeLBName = 3484;
        static constexpr int nAnpassungMonitor = 3485;
        static constexpr int nZeigeZorinlex = 3486;
        static constexpr int HauptWinTopNormal = 3487;
        static constexpr int HauptWinLeftNormal = 3489;
        static constexpr int HauptWinState = 3491;
        static constexpr int HauptWinWidth = 3493;
        static constexpr int HauptWinHeight = 3495;
        static constexpr int GlobusAnimieren = 3497;
        static constexpr int LastQSLsentExport = 3498;
        static constexpr int StartMitEditor = 3499;
        static constexpr int EigBild = 3500;
        static constexpr int LastQSLsentDruck = 3501;
        static constexpr int QSLsentAutoQSL = 3502;
        static constexpr int CallInQSO = 3503;
        static constexpr int gespeichert = 3504;
        static constexpr int Listencolor1 = 3505;
        static constexpr int meHGFarbe = 3509;
        static constexpr int meDruckrand = 3513;
        static constexpr int utcauto = 3514;
        static constexpr int vldk = 3515;
        static constexpr int DesktopColorPV5 = 3519;
        static constexpr int LayoutPv5_ = 3523;
        static constexpr int startgrayline = 3524;
        static constexpr int dummy = 3525;
    };

    std::int32_t dele() const { return i32(0); }
    void setDele(std::int32_t v) { setI32(0, v); }
    std::int32_t autore() const { return i32(4); }
    void setAutore(std::int32_t v) { setI32(4, v); }
    QString LogbuchDateiN() const { return shortString(8, 255); }
    void setLogbuchDateiN(const QString& v) { setShortString(8, 255, v); }
    std::uint8_t spr() const { return u8(264); }
    void setSpr(std::uint8_t v) { setU8(264, v); }
    bool meMaximized() const { return boolean(265); }
    void setMeMaximized(bool v) { setBoolean(265, v); }
    std::int16_t meLeft() const { return i16(266); }
    void setMeLeft(std::int16_t v) { setI16(266, v); }
    std::int16_t meTop() const { return i16(268); }
    void setMeTop(std::int16_t v) { setI16(268, v); }
    std::int16_t meHeight() const { return i16(270); }
    void setMeHeight(std::int16_t v) { setI16(270, v); }
    std::int16_t meWidth() const { return i16(272); }
    void setMeWidth(std::int16_t v) { setI16(272, v); }
    bool meGitter() const { return boolean(274); }
    void setMeGitter(bool v) { setBoolean(274, v); }
    bool meLineal() const { return boolean(275); }
    void setMeLineal(bool v) { setBoolean(275, v); }
    bool meFadenkreuz() const { return boolean(276); }
    void setMeFadenkreuz(bool v) { setBoolean(276, v); }
    bool meSZeile() const { return boolean(277); }
    void setMeSZeile(bool v) { setBoolean(277, v); }
    double meGitterW() const { return f64(278); }
    void setMeGitterW(double v) { setF64(278, v); }
    bool meEFenster() const { return boolean(286); }
    void setMeEFenster(bool v) { setBoolean(286, v); }
    bool meGitterA() const { return boolean(287); }
    void setMeGitterA(bool v) { setBoolean(287, v); }
    QByteArray reserved() const { return raw(288, 50); }
    void setReserved(const QByteArray& v) { setRaw(288, v.left(50)); }
    bool meAusrLinks() const { return boolean(338); }
    void setMeAusrLinks(bool v) { setBoolean(338, v); }
    bool meAusrHZentriert() const { return boolean(339); }
    void setMeAusrHZentriert(bool v) { setBoolean(339, v); }
    bool meAusrRechts() const { return boolean(340); }
    void setMeAusrRechts(bool v) { setBoolean(340, v); }
    bool meAusrOben() const { return boolean(341); }
    void setMeAusrOben(bool v) { setBoolean(341, v); }
    bool meAusrVZentriert() const { return boolean(342); }
    void setMeAusrVZentriert(bool v) { setBoolean(342, v); }
    bool meAusrUnten() const { return boolean(343); }
    void setMeAusrUnten(bool v) { setBoolean(343, v); }
    QString druckername() const { return shortString(344, 100); }
    void setDruckername(const QString& v) { setShortString(344, 100, v); }
    QString HGName() const { return shortString(445, 255); }
    void setHGName(const QString& v) { setShortString(445, 255, v); }
    bool HGNoStretch() const { return boolean(701); }
    void setHGNoStretch(bool v) { setBoolean(701, v); }
    bool HGBenutzer() const { return boolean(702); }
    void setHGBenutzer(bool v) { setBoolean(702, v); }
    std::int32_t HGColor() const { return i32(703); }
    void setHGColor(std::int32_t v) { setI32(703, v); }
    std::int32_t SchriftColor() const { return i32(707); }
    void setSchriftColor(std::int32_t v) { setI32(707, v); }
    std::int32_t UeberschriftColor() const { return i32(711); }
    void setUeberschriftColor(std::int32_t v) { setI32(711, v); }
    std::int32_t ListenColor2() const { return i32(715); }
    void setListenColor2(std::int32_t v) { setI32(715, v); }
    std::int32_t ListenSchriftColor() const { return i32(719); }
    void setListenSchriftColor(std::int32_t v) { setI32(719, v); }
    QByteArray CallSuffixe() const { return raw(723, 63); }
    void setCallSuffixe(const QByteArray& v) { setRaw(723, v.left(63)); }
    std::int32_t ProjectNr() const { return i32(786); }
    void setProjectNr(std::int32_t v) { setI32(786, v); }
    std::uint8_t GrossKlein() const { return u8(790); }
    void setGrossKlein(std::uint8_t v) { setU8(790, v); }
    QByteArray farbenpol1() const { return raw(791, 320); }
    void setFarbenpol1(const QByteArray& v) { setRaw(791, v.left(320)); }
    QByteArray farbenphys1() const { return raw(1111, 320); }
    void setFarbenphys1(const QByteArray& v) { setRaw(1111, v.left(320)); }
    std::int32_t farbenindexpolbunt() const { return i32(1431); }
    void setFarbenindexpolbunt(std::int32_t v) { setI32(1431, v); }
    std::int32_t farbenindexphysbunt() const { return i32(1435); }
    void setFarbenindexphysbunt(std::int32_t v) { setI32(1435, v); }
    std::int32_t farbenindexdlbunt() const { return i32(1439); }
    void setFarbenindexdlbunt(std::int32_t v) { setI32(1439, v); }
    QByteArray farbendl1() const { return raw(1443, 320); }
    void setFarbendl1(const QByteArray& v) { setRaw(1443, v.left(320)); }
    std::int32_t hcpgroesse() const { return i32(1763); }
    void setHcpgroesse(std::int32_t v) { setI32(1763, v); }
    std::int32_t hcppgroesse() const { return i32(1767); }
    void setHcppgroesse(std::int32_t v) { setI32(1767, v); }
    std::int32_t hcpdgroesse() const { return i32(1771); }
    void setHcpdgroesse(std::int32_t v) { setI32(1771, v); }
    bool nflaggenindxccliste() const { return boolean(1775); }
    void setNflaggenindxccliste(bool v) { setBoolean(1775, v); }
    QString eiglocator() const { return shortString(1776, 6); }
    void setEiglocator(const QString& v) { setShortString(1776, 6, v); }
    bool nMitSchatten() const { return boolean(1783); }
    void setNMitSchatten(bool v) { setBoolean(1783, v); }
    bool startdl() const { return boolean(1784); }
    void setStartdl(bool v) { setBoolean(1784, v); }
    bool startprefix() const { return boolean(1785); }
    void setStartprefix(bool v) { setBoolean(1785, v); }
    bool startorte() const { return boolean(1786); }
    void setStartorte(bool v) { setBoolean(1786, v); }
    bool startgrad() const { return boolean(1787); }
    void setStartgrad(bool v) { setBoolean(1787, v); }
    bool startloc() const { return boolean(1788); }
    void setStartloc(bool v) { setBoolean(1788, v); }
    bool startitu() const { return boolean(1789); }
    void setStartitu(bool v) { setBoolean(1789, v); }
    bool startcq() const { return boolean(1790); }
    void setStartcq(bool v) { setBoolean(1790, v); }
    bool startlh() const { return boolean(1791); }
    void setStartlh(bool v) { setBoolean(1791, v); }
    bool startphys() const { return boolean(1792); }
    void setStartphys(bool v) { setBoolean(1792, v); }
    bool startpol() const { return boolean(1793); }
    void setStartpol(bool v) { setBoolean(1793, v); }
    bool startstart() const { return boolean(1794); }
    void setStartstart(bool v) { setBoolean(1794, v); }
    std::int32_t UTCDiff() const { return i32(1795); }
    void setUTCDiff(std::int32_t v) { setI32(1795, v); }
    bool startklflaggen() const { return boolean(1799); }
    void setStartklflaggen(bool v) { setBoolean(1799, v); }
    QString callbookpfad() const { return shortString(1800, 255); }
    void setCallbookpfad(const QString& v) { setShortString(1800, 255, v); }
    QString LabelName() const { return shortString(2056, 30); }
    void setLabelName(const QString& v) { setShortString(2056, 30, v); }
    bool Uebersichtimmer() const { return boolean(2087); }
    void setUebersichtimmer(bool v) { setBoolean(2087, v); }
    QString VRufzeichen() const { return shortString(2088, 14); }
    void setVRufzeichen(const QString& v) { setShortString(2088, 14, v); }
    QString VNName() const { return shortString(2103, 50); }
    void setVNName(const QString& v) { setShortString(2103, 50, v); }
    QString VStrasse() const { return shortString(2154, 50); }
    void setVStrasse(const QString& v) { setShortString(2154, 50, v); }
    QString VOrt() const { return shortString(2205, 50); }
    void setVOrt(const QString& v) { setShortString(2205, 50, v); }
    QString VLand() const { return shortString(2256, 50); }
    void setVLand(const QString& v) { setShortString(2256, 50, v); }
    QString VDOK() const { return shortString(2307, 10); }
    void setVDOK(const QString& v) { setShortString(2307, 10, v); }
    QString VLocator_alt() const { return shortString(2318, 6); }
    void setVLocator_alt(const QString& v) { setShortString(2318, 6, v); }
    QString VWAZ() const { return shortString(2325, 2); }
    void setVWAZ(const QString& v) { setShortString(2325, 2, v); }
    QString VITU() const { return shortString(2328, 2); }
    void setVITU(const QString& v) { setShortString(2328, 2, v); }
    QString VEMail() const { return shortString(2331, 50); }
    void setVEMail(const QString& v) { setShortString(2331, 50, v); }
    QString Vwww() const { return shortString(2382, 100); }
    void setVwww(const QString& v) { setShortString(2382, 100, v); }
    QString VQSLManager() const { return shortString(2483, 14); }
    void setVQSLManager(const QString& v) { setShortString(2483, 14, v); }
    QString VExCall1() const { return shortString(2498, 14); }
    void setVExCall1(const QString& v) { setShortString(2498, 14, v); }
    QString VExCall2() const { return shortString(2513, 14); }
    void setVExCall2(const QString& v) { setShortString(2513, 14, v); }
    QString VExCall3() const { return shortString(2528, 14); }
    void setVExCall3(const QString& v) { setShortString(2528, 14, v); }
    QString VExCall4() const { return shortString(2543, 14); }
    void setVExCall4(const QString& v) { setShortString(2543, 14, v); }
    QString VMitglied1() const { return shortString(2558, 20); }
    void setVMitglied1(const QString& v) { setShortString(2558, 20, v); }
    QString VMitglied2() const { return shortString(2579, 20); }
    void setVMitglied2(const QString& v) { setShortString(2579, 20, v); }
    QString VMitglied3() const { return shortString(2600, 20); }
    void setVMitglied3(const QString& v) { setShortString(2600, 20, v); }
    QString VMitglied4() const { return shortString(2621, 20); }
    void setVMitglied4(const QString& v) { setShortString(2621, 20, v); }
    QString VMitglied5() const { return shortString(2642, 20); }
    void setVMitglied5(const QString& v) { setShortString(2642, 20, v); }
    QString VStation1() const { return shortString(2663, 25); }
    void setVStation1(const QString& v) { setShortString(2663, 25, v); }
    QString VStation2() const { return shortString(2689, 25); }
    void setVStation2(const QString& v) { setShortString(2689, 25, v); }
    QString VStation3() const { return shortString(2715, 25); }
    void setVStation3(const QString& v) { setShortString(2715, 25, v); }
    std::int32_t DesktopColor_() const { return i32(2741); }
    void setDesktopColor_(std::int32_t v) { setI32(2741, v); }
    std::int32_t MenueColor() const { return i32(2745); }
    void setMenueColor(std::int32_t v) { setI32(2745, v); }
    bool nAnimFlagge() const { return boolean(2749); }
    void setNAnimFlagge(bool v) { setBoolean(2749, v); }
    bool nAnimPos() const { return boolean(2750); }
    void setNAnimPos(bool v) { setBoolean(2750, v); }
    bool cwton() const { return boolean(2751); }
    void setCwton(bool v) { setBoolean(2751, v); }
    std::uint8_t AnzNachkomma() const { return u8(2752); }
    void setAnzNachkomma(std::uint8_t v) { setU8(2752, v); }
    QString TenkorPfad() const { return shortString(2753, 200); }
    void setTenkorPfad(const QString& v) { setShortString(2753, 200, v); }
    QString AutobackupPfad() const { return shortString(2954, 200); }
    void setAutobackupPfad(const QString& v) { setShortString(2954, 200, v); }
    bool autobackup_alt() const { return boolean(3155); }
    void setAutobackup_alt(bool v) { setBoolean(3155, v); }
    bool nutzetenkor() const { return boolean(3156); }
    void setNutzetenkor(bool v) { setBoolean(3156, v); }
    bool startprefixunten() const { return boolean(3157); }
    void setStartprefixunten(bool v) { setBoolean(3157, v); }
    bool startgradunten() const { return boolean(3158); }
    void setStartgradunten(bool v) { setBoolean(3158, v); }
    bool startlocunten() const { return boolean(3159); }
    void setStartlocunten(bool v) { setBoolean(3159, v); }
    bool startlhunten() const { return boolean(3160); }
    void setStartlhunten(bool v) { setBoolean(3160, v); }
    bool startphysunten() const { return boolean(3161); }
    void setStartphysunten(bool v) { setBoolean(3161, v); }
    bool startpolunten() const { return boolean(3162); }
    void setStartpolunten(bool v) { setBoolean(3162, v); }
    bool startstartunten() const { return boolean(3163); }
    void setStartstartunten(bool v) { setBoolean(3163, v); }
    bool startphysmitte() const { return boolean(3164); }
    void setStartphysmitte(bool v) { setBoolean(3164, v); }
    bool startpolmitte() const { return boolean(3165); }
    void setStartpolmitte(bool v) { setBoolean(3165, v); }
    bool startstartmitte() const { return boolean(3166); }
    void setStartstartmitte(bool v) { setBoolean(3166, v); }
    bool startgraylinemitte() const { return boolean(3167); }
    void setStartgraylinemitte(bool v) { setBoolean(3167, v); }
    bool _merken() const { return boolean(3168); }
    void set_merken(bool v) { setBoolean(3168, v); }
    bool _fragemerken() const { return boolean(3169); }
    void set_fragemerken(bool v) { setBoolean(3169, v); }
    bool _NMenueAnimation() const { return boolean(3170); }
    void set_NMenueAnimation(bool v) { setBoolean(3170, v); }
    QString SWLNr() const { return shortString(3171, 20); }
    void setSWLNr(const QString& v) { setShortString(3171, 20, v); }
    std::int32_t LocalDiff() const { return i32(3192); }
    void setLocalDiff(std::int32_t v) { setI32(3192, v); }
    bool nFrageAutobackup() const { return boolean(3196); }
    void setNFrageAutobackup(bool v) { setBoolean(3196, v); }
    bool nstartortealle() const { return boolean(3197); }
    void setNstartortealle(bool v) { setBoolean(3197, v); }
    QString SirdalPfad() const { return shortString(3198, 200); }
    void setSirdalPfad(const QString& v) { setShortString(3198, 200, v); }
    bool nutzesirdal() const { return boolean(3399); }
    void setNutzesirdal(bool v) { setBoolean(3399, v); }
    QString EigCallContestfreeware() const { return shortString(3400, 14); }
    void setEigCallContestfreeware(const QString& v) { setShortString(3400, 14, v); }
    std::uint8_t StartBildnralt() const { return u8(3415); }
    void setStartBildnralt(std::uint8_t v) { setU8(3415, v); }
    std::int32_t StartBilddatum() const { return i32(3416); }
    void setStartBilddatum(std::int32_t v) { setI32(3416, v); }
    QString LastSat() const { return shortString(3420, 30); }
    void setLastSat(const QString& v) { setShortString(3420, 30, v); }
    std::int32_t lexleft() const { return i32(3451); }
    void setLexleft(std::int32_t v) { setI32(3451, v); }
    std::int32_t lextop() const { return i32(3455); }
    void setLextop(std::int32_t v) { setI32(3455, v); }
    std::int32_t lexheight() const { return i32(3459); }
    void setLexheight(std::int32_t v) { setI32(3459, v); }
    std::int32_t lexwidth() const { return i32(3463); }
    void setLexwidth(std::int32_t v) { setI32(3463, v); }
    std::uint8_t lexstate() const { return u8(3467); }
    void setLexstate(std::uint8_t v) { setU8(3467, v); }
    std::int32_t FStatBestaetigt() const { return i32(3468); }
    void setFStatBestaetigt(std::int32_t v) { setI32(3468, v); }
    std::int32_t FStatgearbeitet() const { return i32(3472); }
    void setFStatgearbeitet(std::int32_t v) { setI32(3472, v); }
    bool startrectangularunten() const { return boolean(3476); }
    void setStartrectangularunten(bool v) { setBoolean(3476, v); }
    bool startglobusunten() const { return boolean(3477); }
    void setStartglobusunten(bool v) { setBoolean(3477, v); }
    bool startazimutalunten() const { return boolean(3478); }
    void setStartazimutalunten(bool v) { setBoolean(3478, v); }
    std::int32_t FarbeHintergrundGlobus() const { return i32(3479); }
    void setFarbeHintergrundGlobus(std::int32_t v) { setI32(3479, v); }
    std::uint8_t FarbeHintergrundGlobusDa() const { return u8(3483); }
    void setFarbeHintergrundGlobusDa(std::uint8_t v) { setU8(3483, v); }
    bool ZeigeLBName() const { return boolean(3484); }
    void setZeigeLBName(bool v) { setBoolean(3484, v); }
    bool nAnpassungMonitor() const { return boolean(3485); }
    void setNAnpassungMonitor(bool v) { setBoolean(3485, v); }
    bool nZeigeZorinlex() const { return boolean(3486); }
    void setNZeigeZorinlex(bool v) { setBoolean(3486, v); }
    std::uint16_t HauptWinTopNormal() const { return u16(3487); }
    void setHauptWinTopNormal(std::uint16_t v) { setU16(3487, v); }
    std::int16_t HauptWinLeftNormal() const { return i16(3489); }
    void setHauptWinLeftNormal(std::int16_t v) { setI16(3489, v); }
    std::uint16_t HauptWinState() const { return u16(3491); }
    void setHauptWinState(std::uint16_t v) { setU16(3491, v); }
    std::uint16_t HauptWinWidth() const { return u16(3493); }
    void setHauptWinWidth(std::uint16_t v) { setU16(3493, v); }
    std::uint16_t HauptWinHeight() const { return u16(3495); }
    void setHauptWinHeight(std::uint16_t v) { setU16(3495, v); }
    bool GlobusAnimieren() const { return boolean(3497); }
    void setGlobusAnimieren(bool v) { setBoolean(3497, v); }
    QChar LastQSLsentExport() const { return charAt(3498); }
    void setLastQSLsentExport(QChar v) { setCharAt(3498, v); }
    bool StartMitEditor() const { return boolean(3499); }
    void setStartMitEditor(bool v) { setBoolean(3499, v); }
    std::uint8_t EigBild() const { return u8(3500); }
    void setEigBild(std::uint8_t v) { setU8(3500, v); }
    QChar LastQSLsentDruck() const { return charAt(3501); }
    void setLastQSLsentDruck(QChar v) { setCharAt(3501, v); }
    QChar QSLsentAutoQSL() const { return charAt(3502); }
    void setQSLsentAutoQSL(QChar v) { setCharAt(3502, v); }
    bool CallInQSO() const { return boolean(3503); }
    void setCallInQSO(bool v) { setBoolean(3503, v); }
    bool gespeichert() const { return boolean(3504); }
    void setGespeichert(bool v) { setBoolean(3504, v); }
    std::int32_t Listencolor1() const { return i32(3505); }
    void setListencolor1(std::int32_t v) { setI32(3505, v); }
    std::int32_t meHGFarbe() const { return i32(3509); }
    void setMeHGFarbe(std::int32_t v) { setI32(3509, v); }
    bool meDruckrand() const { return boolean(3513); }
    void setMeDruckrand(bool v) { setBoolean(3513, v); }
    bool utcauto() const { return boolean(3514); }
    void setUtcauto(bool v) { setBoolean(3514, v); }
    QString vldk() const { return shortString(3515, 3); }
    void setVldk(const QString& v) { setShortString(3515, 3, v); }
    std::int32_t DesktopColorPV5() const { return i32(3519); }
    void setDesktopColorPV5(std::int32_t v) { setI32(3519, v); }
    std::uint8_t LayoutPv5_() const { return u8(3523); }
    void setLayoutPv5_(std::uint8_t v) { setU8(3523, v); }
    bool startgrayline() const { return boolean(3524); }
    void setStartgrayline(bool v) { setBoolean(3524, v); }
    QByteArray dummy() const { return raw(3525, 5); }
    void setDummy(const QByteArray& v) { setRaw(3525, v.left(5)); }

private:
    QChar charAt(int off) const;
    void setCharAt(int off, QChar c);
};

class TSetupPvZus : public ByteRecord
{
public:
    static constexpr int Size = 50408;
    TSetupPvZus() : ByteRecord(Size) {}
    explicit TSetupPvZus(const QByteArray& image) : ByteRecord(image, Size) {}
    static std::span<const SetupField> fields();

    struct Off
    {
        static constexpr int dele = 0;
        static constexpr int autore = 4;
        static constexpr int ClusterKleinSpalten_ = 8;
        static constexpr int ClusterGrossSpaltenVollbild = 208;
        static constexpr int WAGSpalten_ = 408;
        static constexpr int WAGKorrSpalten_ = 808;
        static constexpr int ClusterWAGSpalten_ = 1068;
        static constexpr int XMASSpalten_ = 1268;
        static constexpr int M1_1 = 1668;
        static constexpr int M2_1 = 1679;
        static constexpr int M3_1 = 1690;
        static constexpr int M4_1 = 1701;
        static constexpr int M5_1 = 1712;
        static constexpr int M6_1 = 1723;
        static constexpr int LabelLinksSpalten_ = 1734;
        static constexpr int LabelRechtsSpalten_ = 1838;
        static constexpr int LabelLinksSpaltenIndexe = 1942;
        static constexpr int LabelRechtsSpaltenIndexe = 1994;
        static constexpr int aktal_Name = 2046;
        static constexpr int aktal_qth = 2047;
        static constexpr int aktal_loc = 2048;
        static constexpr int aktal_dok = 2049;
        static constexpr int aktal_dxcc = 2050;
        static constexpr int aktal_waz = 2051;
        static constexpr int aktal_itu = 2052;
        static constexpr int aktal_wae = 2053;
        static constexpr int aktal_prefixloc = 2054;
        static constexpr int aktal_abfrage = 2055;
        static constexpr int aktal_menue = 2056;
        static constexpr int DF_animiert = 2057;
        static constexpr int DF_Typ = 2058;
        static constexpr int DF_Farbe = 2059;
        static constexpr int DF_RandFarbe = 2063;
        static constexpr int DF_Schriftfarbe = 2067;
        static constexpr int DF_Schriftname = 2071;
        static constexpr int DF_Schriftgroesse = 2092;
        static constexpr int DF_breite = 2094;
        static constexpr int DF_hoehe = 2096;
        static constexpr int DF_anpassen = 2098;
        static constexpr int DF_schattiert = 2099;
        static constexpr int aktal_ldok = 2100;
        static constexpr int M1nvis = 2101;
        static constexpr int M2nvis = 2102;
        static constexpr int M3nvis = 2103;
        static constexpr int M4nvis = 2104;
        static constexpr int M5nvis = 2105;
        static constexpr int M6nvis = 2106;
        static constexpr int L1_1 = 2107;
        static constexpr int L2_1 = 2118;
        static constexpr int L3_1 = 2129;
        static constexpr int L4_1 = 2140;
        static constexpr int L5_1 = 2151;
        static constexpr int L6_1 = 2162;
        static constexpr int L1nvis = 2173;
        static constexpr int L2nvis = 2174;
        static constexpr int L3nvis = 2175;
        static constexpr int L4nvis = 2176;
        static constexpr int L5nvis = 2177;
        static constexpr int L6nvis = 2178;
        static constexpr int nLayoutPv3 = 2179;
        static constexpr int farbenphys2 = 2180;
        static constexpr int startmusik = 2660;
        static constexpr int startcw = 2661;
        static constexpr int Stat_EineDiagramm = 2662;
        static constexpr int Stat_EineKarte = 2663;
        static constexpr int Stat_EineListe = 2664;
        static constexpr int LayoutNr_veraltet = 2665;
        static constexpr int EingCaptionPanelColor = 2666;
        static constexpr int EingPanelColor = 2670;
        static constexpr int EingSchriftColor = 2674;
        static constexpr int Backupdir = 2678;
        static constexpr int ImportPfad = 2934;
        static constexpr int ImportArt = 3190;
        static constexpr int ImportDatei = 3191;
        static constexpr int lbwahlSortierung = 3447;
        static constexpr int hgdatenimportdatei = 3448;
        static constexpr int hgdatenimportart = 3704;
        static constexpr int hgdatenimportfeld = 3705;
        static constexpr int dokimportdatei = 3706;
        static constexpr int dokimportart = 3962;
        static constexpr int dokimportfeld = 3963;
        static constexpr int ldkimportdatei = 3964;
        static constexpr int ldkimportart = 4220;
        static constexpr int ldkimportfeld = 4221;
        static constexpr int CAT_Hersteller1 = 4222;
        static constexpr int CAT_Typ1 = 4223;
        static constexpr int CAT_Baud1 = 4224;
        static constexpr int CAT_Port1 = 4231;
        static constexpr int CAT_Adr1 = 4232;
        static constexpr int SucheIOTAFuzzy = 4237;
        static constexpr int SucheCallEditFuzzy = 4238;
        static constexpr int SucheLDKFuzzy = 4239;
        static constexpr int SuchePrefixFuzzy = 4240;
        static constexpr int CAT_Timer = 4241;
        static constexpr int CAT_Intervall = 4242;
        static constexpr int CAT_auto = 4244;
        static constexpr int nFarbMenue = 4245;
        static constexpr int UpdLetztUpd_ = 4246;
        static constexpr int UpdLetztCall = 4250;
        static constexpr int UpdLetztPrefix = 4254;
        static constexpr int UpdLetztIOTA = 4258;
        static constexpr int UpdLetztDOK = 4262;
        static constexpr int UpdLetztLDK = 4266;
        static constexpr int UpdLetztSAT = 4270;
        static constexpr int UpdLetztQSLM = 4274;
        static constexpr int UpdLetztHilfe = 4278;
        static constexpr int UpdDownloadUpd = 4282;
        static constexpr int UpdDownloadCall = 4283;
        static constexpr int UpdDownloadPrefix = 4284;
        static constexpr int UpdDownloadIOTA = 4285;
        static constexpr int UpdDownloadDOK = 4286;
        static constexpr int UpdDownloadLDK = 4287;
        static constexpr int UpdDownloadSAT = 4288;
        static constexpr int UpdDownloadQSLM = 4289;
        static constexpr int UpdDownloadHilfe = 4290;
        static constexpr int UpdMonat = 4291;
        static constexpr int autoqslQSOEing = 4292;
        static constexpr int autoqslImport = 4293;
        static constexpr int autoqslFrage = 4294;
        static constexpr int autoqslNeuCall = 4295;
        static constexpr int AutoQSLnichtgearbeitet = 4296;
        static constexpr int AutoQSLnichtbandg = 4297;
        static constexpr int AutoQSLnichtbandb = 4298;
        static constexpr int AutoQSLnichtbandmodeg = 4299;
        static constexpr int AutoQSLnichtbandmodeb = 4300;
        static constexpr int AutoqslFelder = 4301;
        static constexpr int AutoqslModi = 4320;
        static constexpr int AutoqslBaender = 4326;
        static constexpr int auswFeldnur1 = 4343;
        static constexpr int auswFeldnur2 = 4344;
        static constexpr int auswFeldnur3 = 4345;
        static constexpr int auswFeldnur4 = 4346;
        static constexpr int auswOpnur1 = 4347;
        static constexpr int auswOpnur2 = 4348;
        static constexpr int auswOpnur3 = 4349;
        static constexpr int auswOpnur4 = 4350;
        static constexpr int auswWertnur1 = 4351;
        static constexpr int auswWertnur2 = 4372;
        static constexpr int auswWertnur3 = 4393;
        static constexpr int auswWertnur4 = 4414;
        static constexpr int auswFeldnicht1 = 4435;
        static constexpr int auswFeldnicht2 = 4436;
        static constexpr int auswFeldnicht3 = 4437;
        static constexpr int auswFeldnicht4 = 4438;
        static constexpr int auswOpnicht1 = 4439;
        static constexpr int auswOpnicht2 = 4440;
        static constexpr int auswOpnicht3 = 4441;
        static constexpr int auswOpnicht4 = 4442;
        static constexpr int auswWertnicht1 = 4443;
        static constexpr int auswWertnicht2 = 4464;
        static constexpr int auswWertnicht3 = 4485;
        static constexpr int auswWertnicht4 = 4506;
        static constexpr int nzahlrechts = 4527;
        static constexpr int nCAT_VCC1 = 4528;
        static constexpr int nMitNull = 4529;
        static constexpr int ModiZus = 4530;
        static constexpr int ModiZusTab1 = 5843;
        static constexpr int aktal_autoqsl = 6023;
        static constexpr int VersatzH = 6024;
        static constexpr int VersatzV = 6028;
        static constexpr int NullZeit = 6032;
        static constexpr int _nDoppelPuffer = 6033;
        static constexpr int autoqslmodialle = 6034;
        static constexpr int backupZeitsteuerung = 6035;
        static constexpr int backupPacken = 6045;
        static constexpr int backupautonuraktLog = 6055;
        static constexpr int backupZeitsteuerungLDate = 6056;
        static constexpr int backupUnterverzeichnis_ = 6096;
        static constexpr int backupVerzeichnisseloeschen = 6106;
        static constexpr int backupautolastpfad = 6116;
        static constexpr int DiagrammHGColor = 6127;
        static constexpr int DiagrammDHGColor = 6131;
        static constexpr int DiagrammRahmenColor = 6135;
        static constexpr int DiagrammHorizColor = 6139;
        static constexpr int DiagrammAchsenColor = 6143;
        static constexpr int DiagrammSchriftColor = 6147;
        static constexpr int DiagrammColors = 6151;
        static constexpr int DiagrammValues = 6152;
        static constexpr int EinzelModi = 6894;
        static constexpr int Druckdialogeinstellung = 7284;
        static constexpr int HTMLdialogeinstellung = 13534;
        static constexpr int Exportdialogeinstellungcsv = 33934;
        static constexpr int CallbookName2 = 33964;
        static constexpr int CallbookName3 = 33975;
        static constexpr int CallbookName4 = 33986;
        static constexpr int CallbookName5 = 33997;
        static constexpr int CallbookParse2 = 34008;
        static constexpr int CallbookParse3 = 34009;
        static constexpr int CallbookParse4 = 34010;
        static constexpr int CallbookParse5 = 34011;
        static constexpr int CallbookAF8 = 34012;
        static constexpr int CallbookReihenfolge = 34013;
        static constexpr int nMitHauptmenue = 34019;
        static constexpr int ModeAmtor = 34020;
        static constexpr int ModePactor = 34031;
        static constexpr int Modefax = 34042;
        static constexpr int Modesstv = 34053;
        static constexpr int Modeatv = 34064;
        static constexpr int ZeigeKalender = 34075;
        static constexpr int nMonthKalender = 34076;
        static constexpr int CallbookWeb2 = 34077;
        static constexpr int CallbookWeb3 = 34078;
        static constexpr int CallbookWeb4 = 34079;
        static constexpr int CallbookWeb5 = 34080;
        static constexpr int AllFontName = 34081;
        static constexpr int AllFontSize = 34182;
        static constexpr int QSLart = 34183;
        static constexpr int QSLb = 34288;
        static constexpr int QSLv = 34293;
        static constexpr int QSLs = 34298;
        static constexpr int QSLfarbe = 34303;
        static constexpr int L1doc = 34323;
        static constexpr int L2doc = 34324;
        static constexpr int L3doc = 34325;
        static constexpr int L4doc = 34326;
        static constexpr int L5doc = 34327;
        static constexpr int L6doc = 34328;
        static constexpr int M1doc = 34329;
        static constexpr int M2doc = 34330;
        static constexpr int M3doc = 34331;
        static constexpr int M4doc = 34332;
        static constexpr int M5doc = 34333;
        static constexpr int M6doc = 34334;
        static constexpr int L1link = 34335;
        static constexpr int L2link = 34336;
        static constexpr int L3link = 34337;
        static constexpr int L4link = 34338;
        static constexpr int L5link = 34339;
        static constexpr int L6link = 34340;
        static constexpr int M1link = 34341;
        static constexpr int M2link = 34342;
        static constexpr int M3link = 34343;
        static constexpr int M4link = 34344;
        static constexpr int M5link = 34345;
        static constexpr int M6link = 34346;
        static constexpr int _cebaud = 34347;
        static constexpr int _ceepuffer = 34351;
        static constexpr int _ceapuffer = 34355;
        static constexpr int _cestopbits = 34359;
        static constexpr int _cebytesize = 34363;
        static constexpr int _ceparitaet = 34367;
        static constexpr int _ceflags = 34371;
        static constexpr int _cegueltig = 34375;
        static constexpr int cat_typname1 = 34376;
        static constexpr int nfrageende = 34426;
        static constexpr int CAT_1SB1 = 34427;
        static constexpr int stat_reiterimmer = 34428;
        static constexpr int Modertty = 34429;
        static constexpr int nem2008 = 34440;
        static constexpr int CallSuffixe2 = 34441;
        static constexpr int UpdLetztBildertausch = 34504;
        static constexpr int UpdDownloadBildertausch = 34508;
        static constexpr int _clusterdxdesenden = 34509;
        static constexpr int blinde = 34510;
        static constexpr int aktal_ldk = 34511;
        static constexpr int aktal_qslvia = 34512;
        static constexpr int GPS_Baud = 34513;
        static constexpr int GPS_Port = 34520;
        static constexpr int GPS_Timer = 34521;
        static constexpr int GPS_Intervall = 34522;
        static constexpr int GPS_auto = 34524;
        static constexpr int GPS_VCC = 34525;
        static constexpr int GPS_1SB = 34526;
        static constexpr int Kalenderwoechentlichaktualisieren = 34527;
        static constexpr int KalenderLetztdatum = 34528;
        static constexpr int dummy2 = 34532;
        static constexpr int dummy3 = 34552;
        static constexpr int eqslimporteqslssetzen = 34553;
        static constexpr int eqslimportneqslrsetzen = 34554;
        static constexpr int eqslimporteqslutcsetzen = 34555;
        static constexpr int eqslimporteqslaendern = 34556;
        static constexpr int eqslimporteqslsc = 34557;
        static constexpr int eqslimporteqslrc = 34558;
        static constexpr int eqslimportneqslrsttausch = 34559;
        static constexpr int kalenderseitebeistart = 34560;
        static constexpr int clustertabbeistart = 34561;
        static constexpr int FeldListeWidth = 34562;
        static constexpr int CallbookImmerueberschreiben = 34598;
        static constexpr int mitcatcomm21_ = 34599;
        static constexpr int qslstk4__ = 34600;
        static constexpr int qsls2tk4_alt__ = 34601;
        static constexpr int ncatzurueck1 = 34602;
        static constexpr int CAT_RTS11 = 34603;
        static constexpr int AutoQSLNfuerkeine = 34604;
        static constexpr int CAT_RTS21 = 34605;
        static constexpr int CAT_DTR21 = 34606;
        static constexpr int catmodetrx11 = 34607;
        static constexpr int catmodetrx21 = 34618;
        static constexpr int catmodetrx31 = 34629;
        static constexpr int catmodetrx41 = 34640;
        static constexpr int catmodetrx51 = 34651;
        static constexpr int catmodetrx61 = 34662;
        static constexpr int catmodeprog11 = 34673;
        static constexpr int catmodeprog21 = 34684;
        static constexpr int catmodeprog31 = 34695;
        static constexpr int catmodeprog41 = 34706;
        static constexpr int catmodeprog51 = 34717;
        static constexpr int catmodeprog61 = 34728;
        static constexpr int catoffsetvon11 = 34739;
        static constexpr int catoffsetvon21 = 34747;
        static constexpr int catoffsetvon31 = 34755;
        static constexpr int catoffsetbis11 = 34763;
        static constexpr int catoffsetbis21 = 34771;
        static constexpr int catoffsetbis31 = 34779;
        static constexpr int catoffset11 = 34787;
        static constexpr int catoffset21 = 34795;
        static constexpr int catoffset31 = 34803;
        static constexpr int CAT_autohide = 34811;
        static constexpr int keineflaggendatenedit = 34812;
        static constexpr int ncatmode1 = 34813;
        static constexpr int ncatmoder1 = 34814;
        static constexpr int CAT_Hersteller2 = 34815;
        static constexpr int CAT_Typ2 = 34816;
        static constexpr int CAT_Baud2 = 34817;
        static constexpr int CAT_Port2 = 34824;
        static constexpr int CAT_Adr2 = 34825;
        static constexpr int CAT_Nr = 34830;
        static constexpr int nCAT_VCC2 = 34831;
        static constexpr int CAT_1SB2 = 34832;
        static constexpr int CAT_RTS12 = 34833;
        static constexpr int CAT_RTS22 = 34834;
        static constexpr int CAT_DTR22 = 34835;
        static constexpr int cat_typname2 = 34836;
        static constexpr int ncatmode2 = 34886;
        static constexpr int ncatmoder2 = 34887;
        static constexpr int ncatzurueck2 = 34888;
        static constexpr int mitcatcomm22_ = 34889;
        static constexpr int wm2010 = 34890;
        static constexpr int catmodetrx12 = 34891;
        static constexpr int catmodetrx22 = 34902;
        static constexpr int catmodetrx32 = 34913;
        static constexpr int catmodetrx42 = 34924;
        static constexpr int catmodetrx52 = 34935;
        static constexpr int catmodetrx62 = 34946;
        static constexpr int catmodeprog12 = 34957;
        static constexpr int catmodeprog22 = 34968;
        static constexpr int catmodeprog32 = 34979;
        static constexpr int catmodeprog42 = 34990;
        static constexpr int catmodeprog52 = 35001;
        static constexpr int catmodeprog62 = 35012;
        static constexpr int catoffsetvon12 = 35023;
        static constexpr int catoffsetvon22 = 35031;
        static constexpr int catoffsetvon32 = 35039;
        static constexpr int catoffsetbis12 = 35047;
        static constexpr int catoffsetbis22 = 35055;
        static constexpr int catoffsetbis32 = 35063;
        static constexpr int catoffset12 = 35071;
        static constexpr int catoffset22 = 35079;
        static constexpr int catoffset32 = 35087;
        static constexpr int gstatbestaetigtzeichen = 35095;
        static constexpr int lotwimporteqslssetzen = 35116;
        static constexpr int lotwimportneqslrsetzen = 35117;
        static constexpr int lotwimporteqslutcsetzen = 35118;
        static constexpr int lotwimporteqslaendern = 35119;
        static constexpr int lotwimporteqslsc = 35120;
        static constexpr int lotwimporteqslrc = 35121;
        static constexpr int lotwimportneqslrsttausch = 35122;
        static constexpr int qrzcom_user = 35123;
        static constexpr int qrzcom_pw1 = 35144;
        static constexpr int nHauptfensterwegbeiLE = 35165;
        static constexpr int fontscalevonwindows = 35166;
        static constexpr int L7_1 = 35167;
        static constexpr int L8_1 = 35178;
        static constexpr int L9_1 = 35189;
        static constexpr int L10_1 = 35200;
        static constexpr int M7_1 = 35211;
        static constexpr int M8_1 = 35222;
        static constexpr int M9_1 = 35233;
        static constexpr int M10_1 = 35244;
        static constexpr int L7vis = 35255;
        static constexpr int L8vis = 35256;
        static constexpr int L9vis = 35257;
        static constexpr int L10vis = 35258;
        static constexpr int M7vis = 35259;
        static constexpr int M8vis = 35260;
        static constexpr int M9vis = 35261;
        static constexpr int M10vis = 35262;
        static constexpr int L7doc = 35263;
        static constexpr int L8doc = 35264;
        static constexpr int L9doc = 35265;
        static constexpr int L10doc = 35266;
        static constexpr int M7doc = 35267;
        static constexpr int M8doc = 35268;
        static constexpr int M9doc = 35269;
        static constexpr int M10doc = 35270;
        static constexpr int L7link = 35271;
        static constexpr int L8link = 35272;
        static constexpr int L9link = 35273;
        static constexpr int L10link = 35274;
        static constexpr int M7link = 35275;
        static constexpr int M8link = 35276;
        static constexpr int M9link = 35277;
        static constexpr int M10link = 35278;
        static constexpr int L1auto = 35279;
        static constexpr int L2auto = 35280;
        static constexpr int L3auto = 35281;
        static constexpr int L4auto = 35282;
        static constexpr int L5auto = 35283;
        static constexpr int L6auto = 35284;
        static constexpr int L7auto = 35285;
        static constexpr int L8auto = 35286;
        static constexpr int L9auto = 35287;
        static constexpr int L10auto = 35288;
        static constexpr int schnellstartleiste = 35289;
        static constexpr int nGlobusZeigen = 35290;
        static constexpr int Rotor_Baud1 = 35291;
        static constexpr int Rotor_Port1 = 35298;
        static constexpr int Rotor_Timer = 35299;
        static constexpr int Rotor_Intervall = 35300;
        static constexpr int Rotor_auto = 35302;
        static constexpr int Rotor_VCC1 = 35303;
        static constexpr int Rotor_1SB1 = 35304;
        static constexpr int Rotor_Typ1 = 35305;
        static constexpr int DatumESC = 35326;
        static constexpr int clustersplitterKarteStatHochkant = 35327;
        static constexpr int clustersplitterobenuntenHochkant = 35331;
        static constexpr int nschnellstartunterseiten = 35335;
        static constexpr int eqslinboxwidth = 35336;
        static constexpr int eqslergebniswidth = 35338;
        static constexpr int nLEListesofortaktualisieren = 35340;
        static constexpr int L1schreibw = 35341;
        static constexpr int L2schreibw = 35342;
        static constexpr int L3schreibw = 35343;
        static constexpr int L4schreibw = 35344;
        static constexpr int L5schreibw = 35345;
        static constexpr int L6schreibw = 35346;
        static constexpr int L7schreibw = 35347;
        static constexpr int L8schreibw = 35348;
        static constexpr int L9schreibw = 35349;
        static constexpr int L10schreibw = 35350;
        static constexpr int M1schreibw = 35351;
        static constexpr int M2schreibw = 35352;
        static constexpr int M3schreibw = 35353;
        static constexpr int M4schreibw = 35354;
        static constexpr int M5schreibw = 35355;
        static constexpr int M6schreibw = 35356;
        static constexpr int M7schreibw = 35357;
        static constexpr int M8schreibw = 35358;
        static constexpr int M9schreibw = 35359;
        static constexpr int M10schreibw = 35360;
        static constexpr int nLockwindow_alt = 35361;
        static constexpr int callprefix = 35362;
        static constexpr int nSatGrayline = 35367;
        static constexpr int OnlineLogimporteqslssetzen = 35368;
        static constexpr int OnlineLogimportneqslrsetzen = 35369;
        static constexpr int OnlineLogimporteqslutcsetzen = 35370;
        static constexpr int OnlineLogimporteqslaendern = 35371;
        static constexpr int OnlineLogimporteqslsc = 35372;
        static constexpr int OnlineLogimporteqslrc = 35373;
        static constexpr int OnlineLogimportneqslrsttausch = 35374;
        static constexpr int Rotor_cluster = 35375;
        static constexpr int nLEVerzoegerung = 35376;
        static constexpr int nStartInfo = 35377;
        static constexpr int StartInfoDatum = 35378;
        static constexpr int nQRZscroll = 35387;
        static constexpr int UpdLetztDXCCFotos = 35388;
        static constexpr int UpdDownloadDXCCFotos = 35392;
        static constexpr int CAT_verzoegert = 35393;
        static constexpr int FotosSirdal = 35394;
        static constexpr int FotosScan = 35395;
        static constexpr int FotosOP = 35396;
        static constexpr int FotosQSL = 35397;
        static constexpr int FotosEQSL = 35398;
        static constexpr int sQSLversendenDruck = 35399;
        static constexpr int MEAbfrageBeiStart = 35420;
        static constexpr int backupkeinefotos = 35421;
        static constexpr int nMitAutoDSNummer = 35422;
        static constexpr int CATautotrennen1 = 35423;
        static constexpr int CATautotrennen2 = 35424;
        static constexpr int LastLotwMember = 35425;
        static constexpr int LasteqslMember = 35429;
        static constexpr int chat_immer = 35433;
        static constexpr int chat_nurfriends = 35434;
        static constexpr int chat_nurvonfriends = 35435;
        static constexpr int chat_position = 35436;
        static constexpr int chat_LEChatZeile = 35437;
        static constexpr int Farbschema = 35438;
        static constexpr int VVName = 35469;
        static constexpr int VYLOM = 35490;
        static constexpr int Projektsortierung = 35491;
        static constexpr int UpdLetztUpdBeta = 35492;
        static constexpr int LEPositionFavoriten = 35496;
        static constexpr int LEMerkeFavoriten = 35497;
        static constexpr int LEPosxyFavoriten = 35498;
        static constexpr int Chrome_veraltet = 35500;
        static constexpr int nSATauto = 35501;
        static constexpr int Satautoldatum = 35502;
        static constexpr int HintergrundNacht = 35506;
        static constexpr int HintergrundWin10 = 35510;
        static constexpr int nLEListeleer = 35514;
        static constexpr int reserved_35515 = 35515;
        static constexpr int ModiZusTab2 = 35539;
        static constexpr int ExportOptionenImmer = 35699;
        static constexpr int AllFontNameEig = 35700;
        static constexpr int nbackupUnterverzeichnis_auto = 35701;
        static constexpr int nautobackup_neu = 35702;
        static constexpr int nLCschnellsuche = 35703;
        static constexpr int nLCschnellsuchefrei = 35704;
        static constexpr int zeilenabstand = 35705;
        static constexpr int nSuchfeldSQL = 35706;
        static constexpr int SortDatumVierteljahr = 35707;
        static constexpr int letztCallDatenPruefung = 35708;
        static constexpr int nCloudOnlineLog = 35712;
        static constexpr int nFensteranfasser = 35713;
        static constexpr int UpdLetztCallAendDatum = 35714;
        static constexpr int Sound_Geraet1 = 35734;
        static constexpr int Sound_Volume1 = 35805;
        static constexpr int Sound_Freq1 = 35806;
        static constexpr int Sound_WPMSpeed1 = 35808;
        static constexpr int Sound_Zeichenabstand1 = 35809;
        static constexpr int Sound_Geraet2 = 35810;
        static constexpr int Sound_Volume2 = 35881;
        static constexpr int Sound_Freq2 = 35882;
        static constexpr int Sound_WPMSpeed2 = 35884;
        static constexpr int Sound_Zeichenabstand2 = 35885;
        static constexpr int KeyerTyp = 35886;
        static constexpr int WinKey_Baud = 35887;
        static constexpr int WinKey_Port = 35894;
        static constexpr int WinKey_VCC = 35895;
        static constexpr int Keyer_CAT_Hersteller = 35896;
        static constexpr int Keyer_CAT_Typ = 35897;
        static constexpr int Keyer_CAT_typname = 35898;
        static constexpr int Keyer_CAT_Baud = 35948;
        static constexpr int Keyer_CAT_Port = 35955;
        static constexpr int Keyer_CAT_Adr = 35956;
        static constexpr int Keyer_CAT_1SB = 35961;
        static constexpr int Keyer_CAT_nVCC = 35962;
        static constexpr int Keyer_CAT_RTS1 = 35963;
        static constexpr int Keyer_CAT_RTS2 = 35964;
        static constexpr int Keyer_CAT_DTR = 35965;
        static constexpr int Keyer_PTT_Hersteller = 35966;
        static constexpr int Keyer_PTT_Typ = 35967;
        static constexpr int Keyer_PTT_Baud = 35968;
        static constexpr int Keyer_PTT_Port = 35975;
        static constexpr int Keyer_PTT_1SB = 35976;
        static constexpr int Keyer_PTT_VCC = 35977;
        static constexpr int WinKey_1SB = 35978;
        static constexpr int Keyer_PTT_WPMSpeed = 35979;
        static constexpr int Keyer_PTT_Line = 35980;
        static constexpr int Keyer_CAT_TRXNr = 35981;
        static constexpr int Keyer_CAT_BPMSpeed = 35982;
        static constexpr int Keyer_PTT_BPMSpeed = 35984;
        static constexpr int Sound_BPMSpeed1 = 35986;
        static constexpr int Sound_BPMSpeed2 = 35988;
        static constexpr int WinKey_BPMSpeed = 35990;
        static constexpr int Keyer_Texte1_1_6 = 35992;
        static constexpr int Keyer_Texte1_7_12 = 36248;
        static constexpr int Keyer_Texte2_1_6 = 36504;
        static constexpr int Keyer_Texte2_7_12 = 36760;
        static constexpr int Keyer_Kuerzel1 = 37016;
        static constexpr int Keyer_Frei1 = 37136;
        static constexpr int Keyer_Kuerzel2 = 37148;
        static constexpr int Keyer_Frei2 = 37268;
        static constexpr int Keyer_Merken1 = 37280;
        static constexpr int Keyer_Merken2 = 37292;
        static constexpr int Keyer_MonitorSound = 37304;
        static constexpr int Keyer_NullNeun = 37305;
        static constexpr int Keyer_Betriebszeichen = 37306;
        static constexpr int Keyer_Schema_ = 37307;
        static constexpr int Keyer_autoATaste1 = 37308;
        static constexpr int Keyer_autoATaste2 = 37309;
        static constexpr int Keyer_Antwortauto = 37310;
        static constexpr int Keyer_NullNeun2 = 37311;
        static constexpr int Keyer_autoATaste3 = 37312;
        static constexpr int Keyer_Texte3_1_6 = 37313;
        static constexpr int Keyer_Texte3_7_12 = 37569;
        static constexpr int Keyer_Kuerzel3 = 37825;
        static constexpr int Keyer_Frei3 = 37945;
        static constexpr int Keyer_Merken3 = 37957;
        static constexpr int Keyer_Slash = 37969;
        static constexpr int Keyer_Endeauto = 37970;
        static constexpr int Keyer_autoETaste1 = 37971;
        static constexpr int Keyer_autoETaste2 = 37972;
        static constexpr int Keyer_autoETaste3 = 37973;
        static constexpr int Keyer_Slash2 = 37974;
        static constexpr int Keyer_Sofortsenden = 37975;
        static constexpr int AutoqslBaender4 = 37976;
        static constexpr int Keyer_StopESC = 37977;
        static constexpr int AutoqslBaender60 = 37978;
        static constexpr int M1_2 = 37979;
        static constexpr int M2_2 = 37984;
        static constexpr int M3_2 = 37989;
        static constexpr int M4_2 = 37994;
        static constexpr int M5_2 = 37999;
        static constexpr int M6_2 = 38004;
        static constexpr int M7_2 = 38009;
        static constexpr int M8_2 = 38014;
        static constexpr int M9_2 = 38019;
        static constexpr int M10_2 = 38024;
        static constexpr int L1_2 = 38029;
        static constexpr int L2_2 = 38034;
        static constexpr int L3_2 = 38039;
        static constexpr int L4_2 = 38044;
        static constexpr int L5_2 = 38049;
        static constexpr int L6_2 = 38054;
        static constexpr int L7_2 = 38059;
        static constexpr int L8_2 = 38064;
        static constexpr int L9_2 = 38069;
        static constexpr int L10_2 = 38074;
        static constexpr int FotoKomplettEinlesen = 38079;
        static constexpr int appClusterDXAlarmWWV = 38080;
        static constexpr int appcluster160 = 38081;
        static constexpr int appCluster80 = 38082;
        static constexpr int appCluster60 = 38083;
        static constexpr int appCluster40 = 38084;
        static constexpr int appCluster30 = 38085;
        static constexpr int appCluster20 = 38086;
        static constexpr int appCluster17 = 38087;
        static constexpr int appCluster15 = 38088;
        static constexpr int appCluster12 = 38089;
        static constexpr int appCluster10 = 38090;
        static constexpr int appCluster6 = 38091;
        static constexpr int appCluster4 = 38092;
        static constexpr int appCluster2 = 38093;
        static constexpr int appCluster70c = 38094;
        static constexpr int appCluster23c = 38095;
        static constexpr int appCluster13c = 38096;
        static constexpr int appCluster9c = 38097;
        static constexpr int appCluster3c = 38098;
        static constexpr int apphoehenanpassung = 38099;
        static constexpr int appLocatorSensorMode = 38100;
        static constexpr int appAudioCluster = 38101;
        static constexpr int appAudioLex = 38102;
        static constexpr int appAudioQSO = 38103;
        static constexpr int appAudioClusterVoice = 38104;
        static constexpr int appClusterHintergrund = 38105;
        static constexpr int appClusterHintergrundAudio = 38106;
        static constexpr int appCluster6c = 38107;
        static constexpr int appinitialisiert = 38108;
        static constexpr int appSchriftgroesse = 38109;
        static constexpr int appnQSODatumAuto = 38110;
        static constexpr int appnQSOZeitauto = 38111;
        static constexpr int appQSOSWL = 38112;
        static constexpr int appnQSOModeAnpassung = 38113;
        static constexpr int appnQSOLocPref = 38114;
        static constexpr int appnQSORSTAnpassung = 38115;
        static constexpr int appQSOQSLs = 38116;
        static constexpr int appQSLZeile1 = 38120;
        static constexpr int appQSLZeile2 = 38171;
        static constexpr int appQSLZeile3 = 38222;
        static constexpr int appQSLZeile4 = 38273;
        static constexpr int appQSLLayout = 38324;
        static constexpr int appName = 38325;
        static constexpr int appStrasse = 38376;
        static constexpr int appOrt = 38427;
        static constexpr int appLand = 38478;
        static constexpr int nstart3d = 38529;
        static constexpr int appQSOHistoryFixieren = 38530;
        static constexpr int napplog = 38531;
        static constexpr int AppPVLog = 38532;
        static constexpr int AppLadenStatistik = 38536;
        static constexpr int AppLadenCallListe = 38537;
        static constexpr int AppUpdLetztCallDaten = 38538;
        static constexpr int AppUpdLetztCallLoc = 38542;
        static constexpr int AppUpdLetztDOKDaten = 38546;
        static constexpr int AppDatum = 38550;
        static constexpr int AppVersionMO = 38559;
        static constexpr int AppVersionPK = 38560;
        static constexpr int AppGlobCall = 38561;
        static constexpr int AppQSLCallColor = 38581;
        static constexpr int AppEingabenOhneUppercase = 38585;
        static constexpr int nAppListBoxVollBtn_alt = 38586;
        static constexpr int appQSLSuffix = 38587;
        static constexpr int externadifanzeigen = 38591;
        static constexpr int wsjtxanzeigen = 38592;
        static constexpr int wsjtxadresse = 38593;
        static constexpr int wsjtxport = 38614;
        static constexpr int topalarmwidth = 38620;
        static constexpr int topalarmheight = 38622;
        static constexpr int topalarmleft = 38624;
        static constexpr int topalarmtop = 38626;
        static constexpr int topalarmrechts = 38628;
        static constexpr int topalarmlinks = 38630;
        static constexpr int topalarmlog = 38632;
        static constexpr int topalarmstat = 38633;
        static constexpr int topalarmhochkant = 38634;
        static constexpr int LastWSJTXProject = 38635;
        static constexpr int AppBluetooth = 38637;
        static constexpr int ModeGruppeRTTY = 38638;
        static constexpr int ModeGruppeAmtor = 38639;
        static constexpr int ModeGruppePactor = 38640;
        static constexpr int ModeGruppefax = 38641;
        static constexpr int ModeGruppesstv = 38642;
        static constexpr int ModeGruppeatv = 38643;
        static constexpr int chat_LEChatAuto = 38644;
        static constexpr int nContScaleFelder = 38645;
        static constexpr int nContScaleListe = 38646;
        static constexpr int nContScaleAndere = 38647;
        static constexpr int nContScaleSpeichern = 38648;
        static constexpr int ContScaleI = 38649;
        static constexpr int nhttps_alle = 38651;
        static constexpr int nCloudAnonym = 38652;
        static constexpr int updatebereitinfo = 38653;
        static constexpr int StartInfo_neu = 38654;
        static constexpr int Datenschutz_autoexport = 38655;
        static constexpr int DatenschutzNr = 38656;
        static constexpr int CloudOnlineLog_neu = 38658;
        static constexpr int Calldatenfrage = 38659;
        static constexpr int reserved_38660 = 38660;
        static constexpr int NutzeApp = 38661;
        static constexpr int dxalarmleft = 38662;
        static constexpr int dxalarmtop = 38664;
        static constexpr int dxalarmheight = 38666;
        static constexpr int dxalarmwidth = 38668;
        static constexpr int dxalarmstate = 38670;
        static constexpr int BandgrenzenIARU = 38671;
        static constexpr int LexEinstellungen = 38672;
        static constexpr int nCallbookOptimierung = 38673;
        static constexpr int reserved_38674 = 38674;
        static constexpr int reserved_38675 = 38675;
        static constexpr int nAppListBoxVollBtn_neu = 38676;
        static constexpr int externadifanzeigenListe = 38677;
        static constexpr int webseitefest = 38678;
        static constexpr int nNavigationskarte = 38679;
        static constexpr int nCat_Standardtimer1 = 38680;
        static constexpr int externadifhrdfast = 38681;
        static constexpr int nspaltenrelativ = 38682;
        static constexpr int eqslimportausinbox = 38683;
        static constexpr int ExportmitQSL = 38684;
        static constexpr int ExportmitQSLnicht = 38704;
        static constexpr int eqslimportinboxhaken = 38724;
        static constexpr int wedbProgEndeLetzteKW = 38725;
        static constexpr int wedbProgEndeLetzterMonat = 38726;
        static constexpr int webdbnaktiv = 38727;
        static constexpr int lotwexportweb = 38747;
        static constexpr int contestwebabfrageLoc = 38748;
        static constexpr int CBauto_alteversion = 38749;
        static constexpr int externadifvorgaben = 38750;
        static constexpr int externadif1auto = 38751;
        static constexpr int externadif2auto = 38752;
        static constexpr int externadif3auto = 38753;
        static constexpr int appqrcodeaufloesung = 38754;
        static constexpr int nLabelRSTrErsetzung = 38765;
        static constexpr int StartBildnrNeu = 38766;
        static constexpr int RXonAir_Aktiv = 38768;
        static constexpr int RXonAir_CatImmer = 38769;
        static constexpr int RXonAir_offAnzeigen = 38770;
        static constexpr int ExternADIFimmer = 38771;
        static constexpr int RXonAir_merken = 38772;
        static constexpr int RXonAir_lastmode = 38773;
        static constexpr int RXonAir_lastfreq = 38782;
        static constexpr int https_onlinelog = 38790;
        static constexpr int napphttps = 38791;
        static constexpr int contestwebabfrageName = 38792;
        static constexpr int eqslimportfotobox = 38793;
        static constexpr int Keyer_Schnellspeichern = 38794;
        static constexpr int neqslfotobox_autospeichern = 38795;
        static constexpr int webabfragen = 38796;
        static constexpr int RXonAir_infotext_nurwennonair = 38797;
        static constexpr int MaxBildgroesse = 38798;
        static constexpr int nWebAsynchron = 38799;
        static constexpr int nPreloads = 38800;
        static constexpr int Clusterkarteanzeige = 38801;
        static constexpr int Clusterkarteschriftschwarz_alt = 38802;
        static constexpr int nCat_Standardtimer2 = 38803;
        static constexpr int nQSLVorschlag = 38804;
        static constexpr int Edge = 38805;
        static constexpr int appPC_IP = 38806;
        static constexpr int ClusterkarteKontrast_alt = 38822;
        static constexpr int qrzcom_pw2 = 38823;
        static constexpr int KarteColorStat = 38834;
        static constexpr int KarteLocColorStat = 38838;
        static constexpr int Stat_DiagrammDashboard = 38842;
        static constexpr int Stat_DiagrammDashboardZeitablaufZR = 38849;
        static constexpr int Stat_DiagrammDashboardZeitraumZR = 38850;
        static constexpr int Stat_KarteDashboard = 38851;
        static constexpr int nStat_AnzeigeGearbeitetImDiagramm = 38858;
        static constexpr int nStat_AnzeigeBestaetigtImDiagramm = 38859;
        static constexpr int Stat_MitDeleted = 38860;
        static constexpr int Stat_MitSDOK = 38861;
        static constexpr int nKarteDXCCListe = 38862;
        static constexpr int nKarteOrteListe = 38863;
        static constexpr int SatKarteFestland = 38864;
        static constexpr int satnurhoerbar = 38868;
        static constexpr int satnuraktiv = 38869;
        static constexpr int satnurfavoriten = 38870;
        static constexpr int SatKartePhysis = 38871;
        static constexpr int nDLKarteAuto = 38872;
        static constexpr int nKartePrefixInteraktiv = 38873;
        static constexpr int AuswahlQSOKeynr = 38874;
        static constexpr int GlobAktSat = 38875;
        static constexpr int ClusterKarteFestlandFarbe = 38906;
        static constexpr int ClusterKarteWasserFarbe = 38910;
        static constexpr int ClusterKarteLocFarbe = 38914;
        static constexpr int ClusterKarteLocFett = 38918;
        static constexpr int nClusterKarteWassertransparent = 38919;
        static constexpr int SatKarteWasser = 38920;
        static constexpr int nSatKarteWassertransparent = 38924;
        static constexpr int SatKartePhysisBunt = 38925;
        static constexpr int SatKarteKontrast = 38926;
        static constexpr int Hauptfoto_geaendert = 38927;
        static constexpr int nletzteSuchbegriffe_anzeigen = 38931;
        static constexpr int nletzteSuchbegriffe_speichern = 38932;
        static constexpr int nzeilenabstandGrossAllg = 38933;
        static constexpr int spaltencolor = 38934;
        static constexpr int nSpaltenHervorhebenAllg = 38938;
        static constexpr int ClusterBrowSpalten = 38939;
        static constexpr int nClusterspaltenauto = 38950;
        static constexpr int nClusterbandplangross = 38951;
        static constexpr int nClusterspaltenlinien = 38952;
        static constexpr int ClusterGrossSpaltenVerkleinert = 38953;
        static constexpr int nStat_TabelleSchriftAnpassen = 39153;
        static constexpr int ClusterKarteShapesgross = 39154;
        static constexpr int ClusterBrowMax = 39155;
        static constexpr int ClusterDXCCname = 39156;
        static constexpr int ClusterDXCCflagge = 39157;
        static constexpr int SpaltenHervorhebenLog = 39158;
        static constexpr int Update_GleichUebersicht = 39159;
        static constexpr int Update_ReleaseInfoGross = 39160;
        static constexpr int Update_KeineCalldaten = 39161;
        static constexpr int Update_KeineDXCCFotos = 39162;
        static constexpr int Contest_DXAlarm = 39163;
        static constexpr int Contest_Statistik = 39164;
        static constexpr int Contest_Karte = 39165;
        static constexpr int nEdge_nochnicht = 39166;
        static constexpr int Clusterbandplanmodi = 39167;
        static constexpr int DXCCAwardSplitterBrowLeft = 39168;
        static constexpr int DXCCAwardSplitterZFTop = 39170;
        static constexpr int DXCCAwardZFMitDXCCListe = 39172;
        static constexpr int Contest_alt = 39173;
        static constexpr int Contest_KarteFestlandFarbe = 39174;
        static constexpr int Contest_KarteWasserFarbe = 39178;
        static constexpr int Contest_KarteLocFarbe = 39182;
        static constexpr int Contest_KarteLocFett = 39186;
        static constexpr int nContest_KarteWassertransparent = 39187;
        static constexpr int HauptWinTopMax = 39188;
        static constexpr int HauptWinLeftMax = 39190;
        static constexpr int Contest_Multiinvers = 39192;
        static constexpr int Stat_DiagrammLinien = 39193;
        static constexpr int WebQSO_FensterKlein = 39194;
        static constexpr int Contest_StatWidth = 39195;
        static constexpr int Contest_KarteWidth = 39197;
        static constexpr int Contest_LogWidth = 39199;
        static constexpr int callfett = 39201;
        static constexpr int Contest_RechtsWidthUKW = 39202;
        static constexpr int Contest_RechtsWidthStd = 39204;
        static constexpr int EMailFeld = 39206;
        static constexpr int WebQSO_FensterVerbergen = 39207;
        static constexpr int toolbarArr = 39208;
        static constexpr int LC_DuplikatModeIgnorieren = 39308;
        static constexpr int LC_DuplikatUTCIgnorieren = 39309;
        static constexpr int LC_DuplikatBandStattFreq = 39310;
        static constexpr int nLC_mitUebersicht = 39311;
        static constexpr int nWebQSO_mitUebersicht = 39312;
        static constexpr int nUebersichtsfensterAnimationen = 39313;
        static constexpr int LE_EditAbstandGross = 39314;
        static constexpr int aktal_endzeit = 39315;
        static constexpr int aktal_station = 39316;
        static constexpr int LE_hideminimiert = 39317;
        static constexpr int Rechts_ExpertenmodusContest = 39318;
        static constexpr int Contest_QSOdirektsenden = 39319;
        static constexpr int Rechts_ExpertenmodusLogs = 39320;
        static constexpr int Rechts_ExpertenmodusUpdate = 39321;
        static constexpr int Rechts_ExpertenmodusKarte = 39322;
        static constexpr int Rechts_ExpertenmodusLE = 39323;
        static constexpr int Rechts_ExpertenmodusHaupt = 39324;
        static constexpr int Rechts_ExpertenmodusStat = 39325;
        static constexpr int Rechts_ExpertenmodusSat = 39326;
        static constexpr int Rechts_ExpertenmodusQSLBibo = 39327;
        static constexpr int Rechts_ExpertenmodusWebQSO = 39328;
        static constexpr int Rechts_ExpertenmodusChat = 39329;
        static constexpr int Rechts_ExpertenmodusAktualisieren = 39330;
        static constexpr int Rechts_ExpertenmodusSonst = 39331;
        static constexpr int Rechts_ExpertenmodusCluster = 39332;
        static constexpr int nChat_VelmoraZeigen = 39333;
        static constexpr int CAT_Hersteller3 = 39334;
        static constexpr int CAT_Typ3 = 39335;
        static constexpr int CAT_Baud3 = 39336;
        static constexpr int CAT_Port3 = 39343;
        static constexpr int CAT_Adr3 = 39344;
        static constexpr int nCAT_VCC3 = 39349;
        static constexpr int CAT_1SB3 = 39350;
        static constexpr int CAT_RTS13 = 39351;
        static constexpr int CAT_RTS23 = 39352;
        static constexpr int CAT_DTR23 = 39353;
        static constexpr int cat_typname3 = 39354;
        static constexpr int ncatmode3 = 39404;
        static constexpr int ncatmoder3 = 39405;
        static constexpr int ncatzurueck3 = 39406;
        static constexpr int mitcatcomm23_ = 39407;
        static constexpr int catoffsetvon13 = 39408;
        static constexpr int catoffsetvon23 = 39416;
        static constexpr int catoffsetvon33 = 39424;
        static constexpr int catoffsetbis13 = 39432;
        static constexpr int catoffsetbis23 = 39440;
        static constexpr int catoffsetbis33 = 39448;
        static constexpr int catoffset13 = 39456;
        static constexpr int catoffset23 = 39464;
        static constexpr int catoffset33 = 39472;
        static constexpr int CAT_Hersteller4 = 39480;
        static constexpr int CAT_Typ4 = 39481;
        static constexpr int CAT_Baud4 = 39482;
        static constexpr int CAT_Port4 = 39489;
        static constexpr int CAT_Adr4 = 39490;
        static constexpr int nCAT_VCC4 = 39495;
        static constexpr int CAT_1SB4 = 39496;
        static constexpr int CAT_RTS14 = 39497;
        static constexpr int CAT_RTS24 = 39498;
        static constexpr int CAT_DTR24 = 39499;
        static constexpr int cat_typname4 = 39500;
        static constexpr int ncatmode4 = 39550;
        static constexpr int ncatmoder4 = 39551;
        static constexpr int ncatzurueck4 = 39552;
        static constexpr int mitcatcomm24_ = 39553;
        static constexpr int catoffsetvon14 = 39554;
        static constexpr int catoffsetvon24 = 39562;
        static constexpr int catoffsetvon34 = 39570;
        static constexpr int catoffsetbis14 = 39578;
        static constexpr int catoffsetbis24 = 39586;
        static constexpr int catoffsetbis34 = 39594;
        static constexpr int catoffset14 = 39602;
        static constexpr int catoffset24 = 39610;
        static constexpr int catoffset34 = 39618;
        static constexpr int CATautotrennen3 = 39626;
        static constexpr int CATautotrennen4 = 39627;
        static constexpr int Rotor_Baud2 = 39628;
        static constexpr int Rotor_Port2 = 39635;
        static constexpr int Rotor_VCC2 = 39636;
        static constexpr int Rotor_1SB2 = 39637;
        static constexpr int Rotor_Typ2 = 39638;
        static constexpr int Rotor_Nr = 39659;
        static constexpr int Update_KeinNeustart = 39660;
        static constexpr int externadif4auto = 39661;
        static constexpr int externadif5auto = 39662;
        static constexpr int externadif6auto = 39663;
        static constexpr int zeilenhervorhebenCluster = 39664;
        static constexpr int dummy__ = 39665;
        static constexpr int lotwimportDataUmbenennen_FT4 = 39666;
        static constexpr int lotwimportDataUmbenennen_Vara = 39667;
        static constexpr int Karte_FarbenNeutral_Festland_ = 39668;
        static constexpr int Karte_FarbenNeutral_Wassertransparent = 39672;
        static constexpr int Karte_FarbenNeutral_Wasser_ = 39673;
        static constexpr int Karte_FarbenNeutral_Orte_ = 39677;
        static constexpr int Karte_FarbenNeutral_Ortsnamen_ = 39681;
        static constexpr int Karte_FarbenNeutral_Umrisse = 39685;
        static constexpr int Karte_FarbenPhysis_Wassertransparent = 39686;
        static constexpr int Karte_FarbenPolitisch_Wassertransparent = 39687;
        static constexpr int Karte_FarbenDL_Wassertransparent = 39688;
        static constexpr int Karte_Locatorfett = 39689;
        static constexpr int Karte_Schriftgroesse = 39690;
        static constexpr int Autobackhinweis_Wochentage = 39691;
        static constexpr int nContest_AuswahlZuerst = 39692;
        static constexpr int Cluster_BeimLetztenAufrufGenutzt = 39693;
        static constexpr int Contest_KarteSpots = 39694;
        static constexpr int Stat_MatrixBaenderDXCC = 39695;
        static constexpr int Stat_MatrixBaenderDOK = 39726;
        static constexpr int Stat_MatrixModiDXCC = 39757;
        static constexpr int Stat_MatrixModiDOK = 39763;
        static constexpr int farbenindexpolNacht = 39769;
        static constexpr int farbenindexphysNacht = 39770;
        static constexpr int farbenindexdlNacht = 39771;
        static constexpr int farbenindexpolKontrast = 39772;
        static constexpr int farbenindexphysKontrast = 39773;
        static constexpr int farbenindexdlKontrast = 39774;
        static constexpr int farbenpol2 = 39775;
        static constexpr int farbendl2 = 39935;
        static constexpr int FarbeNeutralFestland_bunt = 40095;
        static constexpr int FarbeNeutralFestland_Nacht = 40099;
        static constexpr int FarbeNeutralFestland_Kontrast = 40103;
        static constexpr int FarbeNeutralWasser_bunt = 40107;
        static constexpr int FarbeNeutralWasser_Nacht = 40111;
        static constexpr int FarbeNeutralWasser_Kontrast = 40115;
        static constexpr int FarbeNeutralStadt_bunt = 40119;
        static constexpr int FarbeNeutralStadt_Nacht = 40123;
        static constexpr int FarbeNeutralStadt_Kontrast = 40127;
        static constexpr int FarbeNeutralOrtsnamen_bunt = 40131;
        static constexpr int FarbeNeutralOrtsnamen_Nacht = 40135;
        static constexpr int FarbeNeutralOrtsnamen_Kontrast = 40139;
        static constexpr int FarbeNeutralLoc_bunt = 40143;
        static constexpr int FarbeNeutralLoc_Nacht = 40147;
        static constexpr int FarbeNeutralLoc_Kontrast = 40151;
        static constexpr int Karte_KleineKreise = 40155;
        static constexpr int Rechts_ExpertenmodusLabel = 40156;
        static constexpr int nKarte_ZoomSchalterAnzeigen = 40157;
        static constexpr int nKarte_DetailSchalterAnzeigen = 40158;
        static constexpr int nKarte_KoordinatenAnzeigen = 40159;
        static constexpr int Karte_StatKreiseVoll = 40160;
        static constexpr int Karte_StatKreiseGroesse = 40161;
        static constexpr int BrowUebernahmeMax = 40162;
        static constexpr int Rechts_MinMax = 40163;
        static constexpr int dummy = 40164;
    };

    std::int32_t dele() const { return i32(0); }
    void setDele(std::int32_t v) { setI32(0, v); }
    std::int32_t autore() const { return i32(4); }
    void setAutore(std::int32_t v) { setI32(4, v); }
    QByteArray ClusterKleinSpalten_() const { return raw(8, 200); }
    void setClusterKleinSpalten_(const QByteArray& v) { setRaw(8, v.left(200)); }
    QByteArray ClusterGrossSpaltenVollbild() const { return raw(208, 200); }
    void setClusterGrossSpaltenVollbild(const QByteArray& v) { setRaw(208, v.left(200)); }
    QByteArray WAGSpalten_() const { return raw(408, 400); }
    void setWAGSpalten_(const QByteArray& v) { setRaw(408, v.left(400)); }
    QByteArray WAGKorrSpalten_() const { return raw(808, 260); }
    void setWAGKorrSpalten_(const QByteArray& v) { setRaw(808, v.left(260)); }
    QByteArray ClusterWAGSpalten_() const { return raw(1068, 200); }
    void setClusterWAGSpalten_(const QByteArray& v) { setRaw(1068, v.left(200)); }
    QByteArray XMASSpalten_() const { return raw(1268, 400); }
    void setXMASSpalten_(const QByteArray& v) { setRaw(1268, v.left(400)); }
    QString M1_1() const { return shortString(1668, 10); }
    void setM1_1(const QString& v) { setShortString(1668, 10, v); }
    QString M2_1() const { return shortString(1679, 10); }
    void setM2_1(const QString& v) { setShortString(1679, 10, v); }
    QString M3_1() const { return shortString(1690, 10); }
    void setM3_1(const QString& v) { setShortString(1690, 10, v); }
    QString M4_1() const { return shortString(1701, 10); }
    void setM4_1(const QString& v) { setShortString(1701, 10, v); }
    QString M5_1() const { return shortString(1712, 10); }
    void setM5_1(const QString& v) { setShortString(1712, 10, v); }
    QString M6_1() const { return shortString(1723, 10); }
    void setM6_1(const QString& v) { setShortString(1723, 10, v); }
    QByteArray LabelLinksSpalten_() const { return raw(1734, 104); }
    void setLabelLinksSpalten_(const QByteArray& v) { setRaw(1734, v.left(104)); }
    QByteArray LabelRechtsSpalten_() const { return raw(1838, 104); }
    void setLabelRechtsSpalten_(const QByteArray& v) { setRaw(1838, v.left(104)); }
    QByteArray LabelLinksSpaltenIndexe() const { return raw(1942, 52); }
    void setLabelLinksSpaltenIndexe(const QByteArray& v) { setRaw(1942, v.left(52)); }
    QByteArray LabelRechtsSpaltenIndexe() const { return raw(1994, 52); }
    void setLabelRechtsSpaltenIndexe(const QByteArray& v) { setRaw(1994, v.left(52)); }
    bool aktal_Name() const { return boolean(2046); }
    void setAktal_Name(bool v) { setBoolean(2046, v); }
    bool aktal_qth() const { return boolean(2047); }
    void setAktal_qth(bool v) { setBoolean(2047, v); }
    bool aktal_loc() const { return boolean(2048); }
    void setAktal_loc(bool v) { setBoolean(2048, v); }
    bool aktal_dok() const { return boolean(2049); }
    void setAktal_dok(bool v) { setBoolean(2049, v); }
    bool aktal_dxcc() const { return boolean(2050); }
    void setAktal_dxcc(bool v) { setBoolean(2050, v); }
    bool aktal_waz() const { return boolean(2051); }
    void setAktal_waz(bool v) { setBoolean(2051, v); }
    bool aktal_itu() const { return boolean(2052); }
    void setAktal_itu(bool v) { setBoolean(2052, v); }
    bool aktal_wae() const { return boolean(2053); }
    void setAktal_wae(bool v) { setBoolean(2053, v); }
    bool aktal_prefixloc() const { return boolean(2054); }
    void setAktal_prefixloc(bool v) { setBoolean(2054, v); }
    bool aktal_abfrage() const { return boolean(2055); }
    void setAktal_abfrage(bool v) { setBoolean(2055, v); }
    bool aktal_menue() const { return boolean(2056); }
    void setAktal_menue(bool v) { setBoolean(2056, v); }
    bool DF_animiert() const { return boolean(2057); }
    void setDF_animiert(bool v) { setBoolean(2057, v); }
    std::uint8_t DF_Typ() const { return u8(2058); }
    void setDF_Typ(std::uint8_t v) { setU8(2058, v); }
    std::int32_t DF_Farbe() const { return i32(2059); }
    void setDF_Farbe(std::int32_t v) { setI32(2059, v); }
    std::int32_t DF_RandFarbe() const { return i32(2063); }
    void setDF_RandFarbe(std::int32_t v) { setI32(2063, v); }
    std::int32_t DF_Schriftfarbe() const { return i32(2067); }
    void setDF_Schriftfarbe(std::int32_t v) { setI32(2067, v); }
    QString DF_Schriftname() const { return shortString(2071, 20); }
    void setDF_Schriftname(const QString& v) { setShortString(2071, 20, v); }
    std::int16_t DF_Schriftgroesse() const { return i16(2092); }
    void setDF_Schriftgroesse(std::int16_t v) { setI16(2092, v); }
    std::int16_t DF_breite() const { return i16(2094); }
    void setDF_breite(std::int16_t v) { setI16(2094, v); }
    std::int16_t DF_hoehe() const { return i16(2096); }
    void setDF_hoehe(std::int16_t v) { setI16(2096, v); }
    bool DF_anpassen() const { return boolean(2098); }
    void setDF_anpassen(bool v) { setBoolean(2098, v); }
    bool DF_schattiert() const { return boolean(2099); }
    void setDF_schattiert(bool v) { setBoolean(2099, v); }
    bool aktal_ldok() const { return boolean(2100); }
    void setAktal_ldok(bool v) { setBoolean(2100, v); }
    bool M1nvis() const { return boolean(2101); }
    void setM1nvis(bool v) { setBoolean(2101, v); }
    bool M2nvis() const { return boolean(2102); }
    void setM2nvis(bool v) { setBoolean(2102, v); }
    bool M3nvis() const { return boolean(2103); }
    void setM3nvis(bool v) { setBoolean(2103, v); }
    bool M4nvis() const { return boolean(2104); }
    void setM4nvis(bool v) { setBoolean(2104, v); }
    bool M5nvis() const { return boolean(2105); }
    void setM5nvis(bool v) { setBoolean(2105, v); }
    bool M6nvis() const { return boolean(2106); }
    void setM6nvis(bool v) { setBoolean(2106, v); }
    QString L1_1() const { return shortString(2107, 10); }
    void setL1_1(const QString& v) { setShortString(2107, 10, v); }
    QString L2_1() const { return shortString(2118, 10); }
    void setL2_1(const QString& v) { setShortString(2118, 10, v); }
    QString L3_1() const { return shortString(2129, 10); }
    void setL3_1(const QString& v) { setShortString(2129, 10, v); }
    QString L4_1() const { return shortString(2140, 10); }
    void setL4_1(const QString& v) { setShortString(2140, 10, v); }
    QString L5_1() const { return shortString(2151, 10); }
    void setL5_1(const QString& v) { setShortString(2151, 10, v); }
    QString L6_1() const { return shortString(2162, 10); }
    void setL6_1(const QString& v) { setShortString(2162, 10, v); }
    bool L1nvis() const { return boolean(2173); }
    void setL1nvis(bool v) { setBoolean(2173, v); }
    bool L2nvis() const { return boolean(2174); }
    void setL2nvis(bool v) { setBoolean(2174, v); }
    bool L3nvis() const { return boolean(2175); }
    void setL3nvis(bool v) { setBoolean(2175, v); }
    bool L4nvis() const { return boolean(2176); }
    void setL4nvis(bool v) { setBoolean(2176, v); }
    bool L5nvis() const { return boolean(2177); }
    void setL5nvis(bool v) { setBoolean(2177, v); }
    bool L6nvis() const { return boolean(2178); }
    void setL6nvis(bool v) { setBoolean(2178, v); }
    bool nLayoutPv3() const { return boolean(2179); }
    void setNLayoutPv3(bool v) { setBoolean(2179, v); }
    QByteArray farbenphys2() const { return raw(2180, 480); }
    void setFarbenphys2(const QByteArray& v) { setRaw(2180, v.left(480)); }
    bool startmusik() const { return boolean(2660); }
    void setStartmusik(bool v) { setBoolean(2660, v); }
    bool startcw() const { return boolean(2661); }
    void setStartcw(bool v) { setBoolean(2661, v); }
    bool Stat_EineDiagramm() const { return boolean(2662); }
    void setStat_EineDiagramm(bool v) { setBoolean(2662, v); }
    bool Stat_EineKarte() const { return boolean(2663); }
    void setStat_EineKarte(bool v) { setBoolean(2663, v); }
    bool Stat_EineListe() const { return boolean(2664); }
    void setStat_EineListe(bool v) { setBoolean(2664, v); }
    std::uint8_t LayoutNr_veraltet() const { return u8(2665); }
    void setLayoutNr_veraltet(std::uint8_t v) { setU8(2665, v); }
    std::int32_t EingCaptionPanelColor() const { return i32(2666); }
    void setEingCaptionPanelColor(std::int32_t v) { setI32(2666, v); }
    std::int32_t EingPanelColor() const { return i32(2670); }
    void setEingPanelColor(std::int32_t v) { setI32(2670, v); }
    std::int32_t EingSchriftColor() const { return i32(2674); }
    void setEingSchriftColor(std::int32_t v) { setI32(2674, v); }
    QString Backupdir() const { return shortString(2678, 255); }
    void setBackupdir(const QString& v) { setShortString(2678, 255, v); }
    QString ImportPfad() const { return shortString(2934, 255); }
    void setImportPfad(const QString& v) { setShortString(2934, 255, v); }
    std::uint8_t ImportArt() const { return u8(3190); }
    void setImportArt(std::uint8_t v) { setU8(3190, v); }
    QString ImportDatei() const { return shortString(3191, 255); }
    void setImportDatei(const QString& v) { setShortString(3191, 255, v); }
    std::uint8_t lbwahlSortierung() const { return u8(3447); }
    void setLbwahlSortierung(std::uint8_t v) { setU8(3447, v); }
    QString hgdatenimportdatei() const { return shortString(3448, 255); }
    void setHgdatenimportdatei(const QString& v) { setShortString(3448, 255, v); }
    std::uint8_t hgdatenimportart() const { return u8(3704); }
    void setHgdatenimportart(std::uint8_t v) { setU8(3704, v); }
    std::uint8_t hgdatenimportfeld() const { return u8(3705); }
    void setHgdatenimportfeld(std::uint8_t v) { setU8(3705, v); }
    QString dokimportdatei() const { return shortString(3706, 255); }
    void setDokimportdatei(const QString& v) { setShortString(3706, 255, v); }
    std::uint8_t dokimportart() const { return u8(3962); }
    void setDokimportart(std::uint8_t v) { setU8(3962, v); }
    std::uint8_t dokimportfeld() const { return u8(3963); }
    void setDokimportfeld(std::uint8_t v) { setU8(3963, v); }
    QString ldkimportdatei() const { return shortString(3964, 255); }
    void setLdkimportdatei(const QString& v) { setShortString(3964, 255, v); }
    std::uint8_t ldkimportart() const { return u8(4220); }
    void setLdkimportart(std::uint8_t v) { setU8(4220, v); }
    std::uint8_t ldkimportfeld() const { return u8(4221); }
    void setLdkimportfeld(std::uint8_t v) { setU8(4221, v); }
    std::uint8_t CAT_Hersteller1() const { return u8(4222); }
    void setCAT_Hersteller1(std::uint8_t v) { setU8(4222, v); }
    std::uint8_t CAT_Typ1() const { return u8(4223); }
    void setCAT_Typ1(std::uint8_t v) { setU8(4223, v); }
    QString CAT_Baud1() const { return shortString(4224, 6); }
    void setCAT_Baud1(const QString& v) { setShortString(4224, 6, v); }
    std::uint8_t CAT_Port1() const { return u8(4231); }
    void setCAT_Port1(std::uint8_t v) { setU8(4231, v); }
    QString CAT_Adr1() const { return shortString(4232, 4); }
    void setCAT_Adr1(const QString& v) { setShortString(4232, 4, v); }
    bool SucheIOTAFuzzy() const { return boolean(4237); }
    void setSucheIOTAFuzzy(bool v) { setBoolean(4237, v); }
    bool SucheCallEditFuzzy() const { return boolean(4238); }
    void setSucheCallEditFuzzy(bool v) { setBoolean(4238, v); }
    bool SucheLDKFuzzy() const { return boolean(4239); }
    void setSucheLDKFuzzy(bool v) { setBoolean(4239, v); }
    bool SuchePrefixFuzzy() const { return boolean(4240); }
    void setSuchePrefixFuzzy(bool v) { setBoolean(4240, v); }
    bool CAT_Timer() const { return boolean(4241); }
    void setCAT_Timer(bool v) { setBoolean(4241, v); }
    std::uint16_t CAT_Intervall() const { return u16(4242); }
    void setCAT_Intervall(std::uint16_t v) { setU16(4242, v); }
    bool CAT_auto() const { return boolean(4244); }
    void setCAT_auto(bool v) { setBoolean(4244, v); }
    bool nFarbMenue() const { return boolean(4245); }
    void setNFarbMenue(bool v) { setBoolean(4245, v); }
    std::int32_t UpdLetztUpd_() const { return i32(4246); }
    void setUpdLetztUpd_(std::int32_t v) { setI32(4246, v); }
    std::int32_t UpdLetztCall() const { return i32(4250); }
    void setUpdLetztCall(std::int32_t v) { setI32(4250, v); }
    std::int32_t UpdLetztPrefix() const { return i32(4254); }
    void setUpdLetztPrefix(std::int32_t v) { setI32(4254, v); }
    std::int32_t UpdLetztIOTA() const { return i32(4258); }
    void setUpdLetztIOTA(std::int32_t v) { setI32(4258, v); }
    std::int32_t UpdLetztDOK() const { return i32(4262); }
    void setUpdLetztDOK(std::int32_t v) { setI32(4262, v); }
    std::int32_t UpdLetztLDK() const { return i32(4266); }
    void setUpdLetztLDK(std::int32_t v) { setI32(4266, v); }
    std::int32_t UpdLetztSAT() const { return i32(4270); }
    void setUpdLetztSAT(std::int32_t v) { setI32(4270, v); }
    std::int32_t UpdLetztQSLM() const { return i32(4274); }
    void setUpdLetztQSLM(std::int32_t v) { setI32(4274, v); }
    std::int32_t UpdLetztHilfe() const { return i32(4278); }
    void setUpdLetztHilfe(std::int32_t v) { setI32(4278, v); }
    bool UpdDownloadUpd() const { return boolean(4282); }
    void setUpdDownloadUpd(bool v) { setBoolean(4282, v); }
    bool UpdDownloadCall() const { return boolean(4283); }
    void setUpdDownloadCall(bool v) { setBoolean(4283, v); }
    bool UpdDownloadPrefix() const { return boolean(4284); }
    void setUpdDownloadPrefix(bool v) { setBoolean(4284, v); }
    bool UpdDownloadIOTA() const { return boolean(4285); }
    void setUpdDownloadIOTA(bool v) { setBoolean(4285, v); }
    bool UpdDownloadDOK() const { return boolean(4286); }
    void setUpdDownloadDOK(bool v) { setBoolean(4286, v); }
    bool UpdDownloadLDK() const { return boolean(4287); }
    void setUpdDownloadLDK(bool v) { setBoolean(4287, v); }
    bool UpdDownloadSAT() const { return boolean(4288); }
    void setUpdDownloadSAT(bool v) { setBoolean(4288, v); }
    bool UpdDownloadQSLM() const { return boolean(4289); }
    void setUpdDownloadQSLM(bool v) { setBoolean(4289, v); }
    bool UpdDownloadHilfe() const { return boolean(4290); }
    void setUpdDownloadHilfe(bool v) { setBoolean(4290, v); }
    bool UpdMonat() const { return boolean(4291); }
    void setUpdMonat(bool v) { setBoolean(4291, v); }
    bool autoqslQSOEing() const { return boolean(4292); }
    void setAutoqslQSOEing(bool v) { setBoolean(4292, v); }
    bool autoqslImport() const { return boolean(4293); }
    void setAutoqslImport(bool v) { setBoolean(4293, v); }
    bool autoqslFrage() const { return boolean(4294); }
    void setAutoqslFrage(bool v) { setBoolean(4294, v); }
    bool autoqslNeuCall() const { return boolean(4295); }
    void setAutoqslNeuCall(bool v) { setBoolean(4295, v); }
    bool AutoQSLnichtgearbeitet() const { return boolean(4296); }
    void setAutoQSLnichtgearbeitet(bool v) { setBoolean(4296, v); }
    bool AutoQSLnichtbandg() const { return boolean(4297); }
    void setAutoQSLnichtbandg(bool v) { setBoolean(4297, v); }
    bool AutoQSLnichtbandb() const { return boolean(4298); }
    void setAutoQSLnichtbandb(bool v) { setBoolean(4298, v); }
    bool AutoQSLnichtbandmodeg() const { return boolean(4299); }
    void setAutoQSLnichtbandmodeg(bool v) { setBoolean(4299, v); }
    bool AutoQSLnichtbandmodeb() const { return boolean(4300); }
    void setAutoQSLnichtbandmodeb(bool v) { setBoolean(4300, v); }
    QByteArray AutoqslFelder() const { return raw(4301, 19); }
    void setAutoqslFelder(const QByteArray& v) { setRaw(4301, v.left(19)); }
    QByteArray AutoqslModi() const { return raw(4320, 6); }
    void setAutoqslModi(const QByteArray& v) { setRaw(4320, v.left(6)); }
    QByteArray AutoqslBaender() const { return raw(4326, 17); }
    void setAutoqslBaender(const QByteArray& v) { setRaw(4326, v.left(17)); }
    std::int8_t auswFeldnur1() const { return i8(4343); }
    void setAuswFeldnur1(std::int8_t v) { setI8(4343, v); }
    std::int8_t auswFeldnur2() const { return i8(4344); }
    void setAuswFeldnur2(std::int8_t v) { setI8(4344, v); }
    std::int8_t auswFeldnur3() const { return i8(4345); }
    void setAuswFeldnur3(std::int8_t v) { setI8(4345, v); }
    std::int8_t auswFeldnur4() const { return i8(4346); }
    void setAuswFeldnur4(std::int8_t v) { setI8(4346, v); }
    std::int8_t auswOpnur1() const { return i8(4347); }
    void setAuswOpnur1(std::int8_t v) { setI8(4347, v); }
    std::int8_t auswOpnur2() const { return i8(4348); }
    void setAuswOpnur2(std::int8_t v) { setI8(4348, v); }
    std::int8_t auswOpnur3() const { return i8(4349); }
    void setAuswOpnur3(std::int8_t v) { setI8(4349, v); }
    std::int8_t auswOpnur4() const { return i8(4350); }
    void setAuswOpnur4(std::int8_t v) { setI8(4350, v); }
    QString auswWertnur1() const { return shortString(4351, 20); }
    void setAuswWertnur1(const QString& v) { setShortString(4351, 20, v); }
    QString auswWertnur2() const { return shortString(4372, 20); }
    void setAuswWertnur2(const QString& v) { setShortString(4372, 20, v); }
    QString auswWertnur3() const { return shortString(4393, 20); }
    void setAuswWertnur3(const QString& v) { setShortString(4393, 20, v); }
    QString auswWertnur4() const { return shortString(4414, 20); }
    void setAuswWertnur4(const QString& v) { setShortString(4414, 20, v); }
    std::int8_t auswFeldnicht1() const { return i8(4435); }
    void setAuswFeldnicht1(std::int8_t v) { setI8(4435, v); }
    std::int8_t auswFeldnicht2() const { return i8(4436); }
    void setAuswFeldnicht2(std::int8_t v) { setI8(4436, v); }
    std::int8_t auswFeldnicht3() const { return i8(4437); }
    void setAuswFeldnicht3(std::int8_t v) { setI8(4437, v); }
    std::int8_t auswFeldnicht4() const { return i8(4438); }
    void setAuswFeldnicht4(std::int8_t v) { setI8(4438, v); }
    std::int8_t auswOpnicht1() const { return i8(4439); }
    void setAuswOpnicht1(std::int8_t v) { setI8(4439, v); }
    std::int8_t auswOpnicht2() const { return i8(4440); }
    void setAuswOpnicht2(std::int8_t v) { setI8(4440, v); }
    std::int8_t auswOpnicht3() const { return i8(4441); }
    void setAuswOpnicht3(std::int8_t v) { setI8(4441, v); }
    std::int8_t auswOpnicht4() const { return i8(4442); }
    void setAuswOpnicht4(std::int8_t v) { setI8(4442, v); }
    QString auswWertnicht1() const { return shortString(4443, 20); }
    void setAuswWertnicht1(const QString& v) { setShortString(4443, 20, v); }
    QString auswWertnicht2() const { return shortString(4464, 20); }
    void setAuswWertnicht2(const QString& v) { setShortString(4464, 20, v); }
    QString auswWertnicht3() const { return shortString(4485, 20); }
    void setAuswWertnicht3(const QString& v) { setShortString(4485, 20, v); }
    QString auswWertnicht4() const { return shortString(4506, 20); }
    void setAuswWertnicht4(const QString& v) { setShortString(4506, 20, v); }
    bool nzahlrechts() const { return boolean(4527); }
    void setNzahlrechts(bool v) { setBoolean(4527, v); }
    bool nCAT_VCC1() const { return boolean(4528); }
    void setNCAT_VCC1(bool v) { setBoolean(4528, v); }
    bool nMitNull() const { return boolean(4529); }
    void setNMitNull(bool v) { setBoolean(4529, v); }
    QByteArray ModiZus() const { return raw(4530, 1313); }
    void setModiZus(const QByteArray& v) { setRaw(4530, v.left(1313)); }
    QByteArray ModiZusTab1() const { return raw(5843, 180); }
    void setModiZusTab1(const QByteArray& v) { setRaw(5843, v.left(180)); }
    bool aktal_autoqsl() const { return boolean(6023); }
    void setAktal_autoqsl(bool v) { setBoolean(6023, v); }
    std::int32_t VersatzH() const { return i32(6024); }
    void setVersatzH(std::int32_t v) { setI32(6024, v); }
    std::int32_t VersatzV() const { return i32(6028); }
    void setVersatzV(std::int32_t v) { setI32(6028, v); }
    bool NullZeit() const { return boolean(6032); }
    void setNullZeit(bool v) { setBoolean(6032, v); }
    bool _nDoppelPuffer() const { return boolean(6033); }
    void set_nDoppelPuffer(bool v) { setBoolean(6033, v); }
    bool autoqslmodialle() const { return boolean(6034); }
    void setAutoqslmodialle(bool v) { setBoolean(6034, v); }
    QByteArray backupZeitsteuerung() const { return raw(6035, 10); }
    void setBackupZeitsteuerung(const QByteArray& v) { setRaw(6035, v.left(10)); }
    QByteArray backupPacken() const { return raw(6045, 10); }
    void setBackupPacken(const QByteArray& v) { setRaw(6045, v.left(10)); }
    bool backupautonuraktLog() const { return boolean(6055); }
    void setBackupautonuraktLog(bool v) { setBoolean(6055, v); }
    QByteArray backupZeitsteuerungLDate() const { return raw(6056, 40); }
    void setBackupZeitsteuerungLDate(const QByteArray& v) { setRaw(6056, v.left(40)); }
    QByteArray backupUnterverzeichnis_() const { return raw(6096, 10); }
    void setBackupUnterverzeichnis_(const QByteArray& v) { setRaw(6096, v.left(10)); }
    QByteArray backupVerzeichnisseloeschen() const { return raw(6106, 10); }
    void setBackupVerzeichnisseloeschen(const QByteArray& v) { setRaw(6106, v.left(10)); }
    QString backupautolastpfad() const { return shortString(6116, 10); }
    void setBackupautolastpfad(const QString& v) { setShortString(6116, 10, v); }
    std::int32_t DiagrammHGColor() const { return i32(6127); }
    void setDiagrammHGColor(std::int32_t v) { setI32(6127, v); }
    std::int32_t DiagrammDHGColor() const { return i32(6131); }
    void setDiagrammDHGColor(std::int32_t v) { setI32(6131, v); }
    std::int32_t DiagrammRahmenColor() const { return i32(6135); }
    void setDiagrammRahmenColor(std::int32_t v) { setI32(6135, v); }
    std::int32_t DiagrammHorizColor() const { return i32(6139); }
    void setDiagrammHorizColor(std::int32_t v) { setI32(6139, v); }
    std::int32_t DiagrammAchsenColor() const { return i32(6143); }
    void setDiagrammAchsenColor(std::int32_t v) { setI32(6143, v); }
    std::int32_t DiagrammSchriftColor() const { return i32(6147); }
    void setDiagrammSchriftColor(std::int32_t v) { setI32(6147, v); }
    bool DiagrammColors() const { return boolean(6151); }
    void setDiagrammColors(bool v) { setBoolean(6151, v); }
    QByteArray DiagrammValues() const { return raw(6152, 742); }
    void setDiagrammValues(const QByteArray& v) { setRaw(6152, v.left(742)); }
    QByteArray EinzelModi() const { return raw(6894, 390); }
    void setEinzelModi(const QByteArray& v) { setRaw(6894, v.left(390)); }
    QByteArray Druckdialogeinstellung() const { return raw(7284, 6250); }
    void setDruckdialogeinstellung(const QByteArray& v) { setRaw(7284, v.left(6250)); }
    QByteArray HTMLdialogeinstellung() const { return raw(13534, 20400); }
    void setHTMLdialogeinstellung(const QByteArray& v) { setRaw(13534, v.left(20400)); }
    QByteArray Exportdialogeinstellungcsv() const { return raw(33934, 30); }
    void setExportdialogeinstellungcsv(const QByteArray& v) { setRaw(33934, v.left(30)); }
    QString CallbookName2() const { return shortString(33964, 10); }
    void setCallbookName2(const QString& v) { setShortString(33964, 10, v); }
    QString CallbookName3() const { return shortString(33975, 10); }
    void setCallbookName3(const QString& v) { setShortString(33975, 10, v); }
    QString CallbookName4() const { return shortString(33986, 10); }
    void setCallbookName4(const QString& v) { setShortString(33986, 10, v); }
    QString CallbookName5() const { return shortString(33997, 10); }
    void setCallbookName5(const QString& v) { setShortString(33997, 10, v); }
    bool CallbookParse2() const { return boolean(34008); }
    void setCallbookParse2(bool v) { setBoolean(34008, v); }
    bool CallbookParse3() const { return boolean(34009); }
    void setCallbookParse3(bool v) { setBoolean(34009, v); }
    bool CallbookParse4() const { return boolean(34010); }
    void setCallbookParse4(bool v) { setBoolean(34010, v); }
    bool CallbookParse5() const { return boolean(34011); }
    void setCallbookParse5(bool v) { setBoolean(34011, v); }
    std::uint8_t CallbookAF8() const { return u8(34012); }
    void setCallbookAF8(std::uint8_t v) { setU8(34012, v); }
    QString CallbookReihenfolge() const { return shortString(34013, 5); }
    void setCallbookReihenfolge(const QString& v) { setShortString(34013, 5, v); }
    bool nMitHauptmenue() const { return boolean(34019); }
    void setNMitHauptmenue(bool v) { setBoolean(34019, v); }
    QString ModeAmtor() const { return shortString(34020, 10); }
    void setModeAmtor(const QString& v) { setShortString(34020, 10, v); }
    QString ModePactor() const { return shortString(34031, 10); }
    void setModePactor(const QString& v) { setShortString(34031, 10, v); }
    QString Modefax() const { return shortString(34042, 10); }
    void setModefax(const QString& v) { setShortString(34042, 10, v); }
    QString Modesstv() const { return shortString(34053, 10); }
    void setModesstv(const QString& v) { setShortString(34053, 10, v); }
    QString Modeatv() const { return shortString(34064, 10); }
    void setModeatv(const QString& v) { setShortString(34064, 10, v); }
    bool ZeigeKalender() const { return boolean(34075); }
    void setZeigeKalender(bool v) { setBoolean(34075, v); }
    bool nMonthKalender() const { return boolean(34076); }
    void setNMonthKalender(bool v) { setBoolean(34076, v); }
    bool CallbookWeb2() const { return boolean(34077); }
    void setCallbookWeb2(bool v) { setBoolean(34077, v); }
    bool CallbookWeb3() const { return boolean(34078); }
    void setCallbookWeb3(bool v) { setBoolean(34078, v); }
    bool CallbookWeb4() const { return boolean(34079); }
    void setCallbookWeb4(bool v) { setBoolean(34079, v); }
    bool CallbookWeb5() const { return boolean(34080); }
    void setCallbookWeb5(bool v) { setBoolean(34080, v); }
    QString AllFontName() const { return shortString(34081, 100); }
    void setAllFontName(const QString& v) { setShortString(34081, 100, v); }
    std::uint8_t AllFontSize() const { return u8(34182); }
    void setAllFontSize(std::uint8_t v) { setU8(34182, v); }
    QByteArray QSLart() const { return raw(34183, 105); }
    void setQSLart(const QByteArray& v) { setRaw(34183, v.left(105)); }
    QByteArray QSLb() const { return raw(34288, 5); }
    void setQSLb(const QByteArray& v) { setRaw(34288, v.left(5)); }
    QByteArray QSLv() const { return raw(34293, 5); }
    void setQSLv(const QByteArray& v) { setRaw(34293, v.left(5)); }
    QByteArray QSLs() const { return raw(34298, 5); }
    void setQSLs(const QByteArray& v) { setRaw(34298, v.left(5)); }
    QByteArray QSLfarbe() const { return raw(34303, 20); }
    void setQSLfarbe(const QByteArray& v) { setRaw(34303, v.left(20)); }
    bool L1doc() const { return boolean(34323); }
    void setL1doc(bool v) { setBoolean(34323, v); }
    bool L2doc() const { return boolean(34324); }
    void setL2doc(bool v) { setBoolean(34324, v); }
    bool L3doc() const { return boolean(34325); }
    void setL3doc(bool v) { setBoolean(34325, v); }
    bool L4doc() const { return boolean(34326); }
    void setL4doc(bool v) { setBoolean(34326, v); }
    bool L5doc() const { return boolean(34327); }
    void setL5doc(bool v) { setBoolean(34327, v); }
    bool L6doc() const { return boolean(34328); }
    void setL6doc(bool v) { setBoolean(34328, v); }
    bool M1doc() const { return boolean(34329); }
    void setM1doc(bool v) { setBoolean(34329, v); }
    bool M2doc() const { return boolean(34330); }
    void setM2doc(bool v) { setBoolean(34330, v); }
    bool M3doc() const { return boolean(34331); }
    void setM3doc(bool v) { setBoolean(34331, v); }
    bool M4doc() const { return boolean(34332); }
    void setM4doc(bool v) { setBoolean(34332, v); }
    bool M5doc() const { return boolean(34333); }
    void setM5doc(bool v) { setBoolean(34333, v); }
    bool M6doc() const { return boolean(34334); }
    void setM6doc(bool v) { setBoolean(34334, v); }
    bool L1link() const { return boolean(34335); }
    void setL1link(bool v) { setBoolean(34335, v); }
    bool L2link() const { return boolean(34336); }
    void setL2link(bool v) { setBoolean(34336, v); }
    bool L3link() const { return boolean(34337); }
    void setL3link(bool v) { setBoolean(34337, v); }
    bool L4link() const { return boolean(34338); }
    void setL4link(bool v) { setBoolean(34338, v); }
    bool L5link() const { return boolean(34339); }
    void setL5link(bool v) { setBoolean(34339, v); }
    bool L6link() const { return boolean(34340); }
    void setL6link(bool v) { setBoolean(34340, v); }
    bool M1link() const { return boolean(34341); }
    void setM1link(bool v) { setBoolean(34341, v); }
    bool M2link() const { return boolean(34342); }
    void setM2link(bool v) { setBoolean(34342, v); }
    bool M3link() const { return boolean(34343); }
    void setM3link(bool v) { setBoolean(34343, v); }
    bool M4link() const { return boolean(34344); }
    void setM4link(bool v) { setBoolean(34344, v); }
    bool M5link() const { return boolean(34345); }
    void setM5link(bool v) { setBoolean(34345, v); }
    bool M6link() const { return boolean(34346); }
    void setM6link(bool v) { setBoolean(34346, v); }
    std::int32_t _cebaud() const { return i32(34347); }
    void set_cebaud(std::int32_t v) { setI32(34347, v); }
    std::int32_t _ceepuffer() const { return i32(34351); }
    void set_ceepuffer(std::int32_t v) { setI32(34351, v); }
    std::int32_t _ceapuffer() const { return i32(34355); }
    void set_ceapuffer(std::int32_t v) { setI32(34355, v); }
    std::int32_t _cestopbits() const { return i32(34359); }
    void set_cestopbits(std::int32_t v) { setI32(34359, v); }
    std::int32_t _cebytesize() const { return i32(34363); }
    void set_cebytesize(std::int32_t v) { setI32(34363, v); }
    std::int32_t _ceparitaet() const { return i32(34367); }
    void set_ceparitaet(std::int32_t v) { setI32(34367, v); }
    std::int32_t _ceflags() const { return i32(34371); }
    void set_ceflags(std::int32_t v) { setI32(34371, v); }
    bool _cegueltig() const { return boolean(34375); }
    void set_cegueltig(bool v) { setBoolean(34375, v); }
    QString cat_typname1() const { return shortString(34376, 49); }
    void setCat_typname1(const QString& v) { setShortString(34376, 49, v); }
    bool nfrageende() const { return boolean(34426); }
    void setNfrageende(bool v) { setBoolean(34426, v); }
    bool CAT_1SB1() const { return boolean(34427); }
    void setCAT_1SB1(bool v) { setBoolean(34427, v); }
    bool stat_reiterimmer() const { return boolean(34428); }
    void setStat_reiterimmer(bool v) { setBoolean(34428, v); }
    QString Modertty() const { return shortString(34429, 10); }
    void setModertty(const QString& v) { setShortString(34429, 10, v); }
    bool nem2008() const { return boolean(34440); }
    void setNem2008(bool v) { setBoolean(34440, v); }
    QByteArray CallSuffixe2() const { return raw(34441, 63); }
    void setCallSuffixe2(const QByteArray& v) { setRaw(34441, v.left(63)); }
    std::int32_t UpdLetztBildertausch() const { return i32(34504); }
    void setUpdLetztBildertausch(std::int32_t v) { setI32(34504, v); }
    bool UpdDownloadBildertausch() const { return boolean(34508); }
    void setUpdDownloadBildertausch(bool v) { setBoolean(34508, v); }
    bool _clusterdxdesenden() const { return boolean(34509); }
    void set_clusterdxdesenden(bool v) { setBoolean(34509, v); }
    bool blinde() const { return boolean(34510); }
    void setBlinde(bool v) { setBoolean(34510, v); }
    bool aktal_ldk() const { return boolean(34511); }
    void setAktal_ldk(bool v) { setBoolean(34511, v); }
    bool aktal_qslvia() const { return boolean(34512); }
    void setAktal_qslvia(bool v) { setBoolean(34512, v); }
    QString GPS_Baud() const { return shortString(34513, 6); }
    void setGPS_Baud(const QString& v) { setShortString(34513, 6, v); }
    std::uint8_t GPS_Port() const { return u8(34520); }
    void setGPS_Port(std::uint8_t v) { setU8(34520, v); }
    bool GPS_Timer() const { return boolean(34521); }
    void setGPS_Timer(bool v) { setBoolean(34521, v); }
    std::uint16_t GPS_Intervall() const { return u16(34522); }
    void setGPS_Intervall(std::uint16_t v) { setU16(34522, v); }
    bool GPS_auto() const { return boolean(34524); }
    void setGPS_auto(bool v) { setBoolean(34524, v); }
    bool GPS_VCC() const { return boolean(34525); }
    void setGPS_VCC(bool v) { setBoolean(34525, v); }
    bool GPS_1SB() const { return boolean(34526); }
    void setGPS_1SB(bool v) { setBoolean(34526, v); }
    bool Kalenderwoechentlichaktualisieren() const { return boolean(34527); }
    void setKalenderwoechentlichaktualisieren(bool v) { setBoolean(34527, v); }
    std::int32_t KalenderLetztdatum() const { return i32(34528); }
    void setKalenderLetztdatum(std::int32_t v) { setI32(34528, v); }
    QString dummy2() const { return shortString(34532, 19); }
    void setDummy2(const QString& v) { setShortString(34532, 19, v); }
    bool dummy3() const { return boolean(34552); }
    void setDummy3(bool v) { setBoolean(34552, v); }
    bool eqslimporteqslssetzen() const { return boolean(34553); }
    void setEqslimporteqslssetzen(bool v) { setBoolean(34553, v); }
    bool eqslimportneqslrsetzen() const { return boolean(34554); }
    void setEqslimportneqslrsetzen(bool v) { setBoolean(34554, v); }
    bool eqslimporteqslutcsetzen() const { return boolean(34555); }
    void setEqslimporteqslutcsetzen(bool v) { setBoolean(34555, v); }
    bool eqslimporteqslaendern() const { return boolean(34556); }
    void setEqslimporteqslaendern(bool v) { setBoolean(34556, v); }
    QChar eqslimporteqslsc() const { return charAt(34557); }
    void setEqslimporteqslsc(QChar v) { setCharAt(34557, v); }
    QChar eqslimporteqslrc() const { return charAt(34558); }
    void setEqslimporteqslrc(QChar v) { setCharAt(34558, v); }
    bool eqslimportneqslrsttausch() const { return boolean(34559); }
    void setEqslimportneqslrsttausch(bool v) { setBoolean(34559, v); }
    std::uint8_t kalenderseitebeistart() const { return u8(34560); }
    void setKalenderseitebeistart(std::uint8_t v) { setU8(34560, v); }
    std::uint8_t clustertabbeistart() const { return u8(34561); }
    void setClustertabbeistart(std::uint8_t v) { setU8(34561, v); }
    QByteArray FeldListeWidth() const { return raw(34562, 36); }
    void setFeldListeWidth(const QByteArray& v) { setRaw(34562, v.left(36)); }
    bool CallbookImmerueberschreiben() const { return boolean(34598); }
    void setCallbookImmerueberschreiben(bool v) { setBoolean(34598, v); }
    bool mitcatcomm21_() const { return boolean(34599); }
    void setMitcatcomm21_(bool v) { setBoolean(34599, v); }
    QChar qslstk4__() const { return charAt(34600); }
    void setQslstk4__(QChar v) { setCharAt(34600, v); }
    QChar qsls2tk4_alt__() const { return charAt(34601); }
    void setQsls2tk4_alt__(QChar v) { setCharAt(34601, v); }
    bool ncatzurueck1() const { return boolean(34602); }
    void setNcatzurueck1(bool v) { setBoolean(34602, v); }
    bool CAT_RTS11() const { return boolean(34603); }
    void setCAT_RTS11(bool v) { setBoolean(34603, v); }
    bool AutoQSLNfuerkeine() const { return boolean(34604); }
    void setAutoQSLNfuerkeine(bool v) { setBoolean(34604, v); }
    std::uint8_t CAT_RTS21() const { return u8(34605); }
    void setCAT_RTS21(std::uint8_t v) { setU8(34605, v); }
    std::uint8_t CAT_DTR21() const { return u8(34606); }
    void setCAT_DTR21(std::uint8_t v) { setU8(34606, v); }
    QString catmodetrx11() const { return shortString(34607, 10); }
    void setCatmodetrx11(const QString& v) { setShortString(34607, 10, v); }
    QString catmodetrx21() const { return shortString(34618, 10); }
    void setCatmodetrx21(const QString& v) { setShortString(34618, 10, v); }
    QString catmodetrx31() const { return shortString(34629, 10); }
    void setCatmodetrx31(const QString& v) { setShortString(34629, 10, v); }
    QString catmodetrx41() const { return shortString(34640, 10); }
    void setCatmodetrx41(const QString& v) { setShortString(34640, 10, v); }
    QString catmodetrx51() const { return shortString(34651, 10); }
    void setCatmodetrx51(const QString& v) { setShortString(34651, 10, v); }
    QString catmodetrx61() const { return shortString(34662, 10); }
    void setCatmodetrx61(const QString& v) { setShortString(34662, 10, v); }
    QString catmodeprog11() const { return shortString(34673, 10); }
    void setCatmodeprog11(const QString& v) { setShortString(34673, 10, v); }
    QString catmodeprog21() const { return shortString(34684, 10); }
    void setCatmodeprog21(const QString& v) { setShortString(34684, 10, v); }
    QString catmodeprog31() const { return shortString(34695, 10); }
    void setCatmodeprog31(const QString& v) { setShortString(34695, 10, v); }
    QString catmodeprog41() const { return shortString(34706, 10); }
    void setCatmodeprog41(const QString& v) { setShortString(34706, 10, v); }
    QString catmodeprog51() const { return shortString(34717, 10); }
    void setCatmodeprog51(const QString& v) { setShortString(34717, 10, v); }
    QString catmodeprog61() const { return shortString(34728, 10); }
    void setCatmodeprog61(const QString& v) { setShortString(34728, 10, v); }
    double catoffsetvon11() const { return f64(34739); }
    void setCatoffsetvon11(double v) { setF64(34739, v); }
    double catoffsetvon21() const { return f64(34747); }
    void setCatoffsetvon21(double v) { setF64(34747, v); }
    double catoffsetvon31() const { return f64(34755); }
    void setCatoffsetvon31(double v) { setF64(34755, v); }
    double catoffsetbis11() const { return f64(34763); }
    void setCatoffsetbis11(double v) { setF64(34763, v); }
    double catoffsetbis21() const { return f64(34771); }
    void setCatoffsetbis21(double v) { setF64(34771, v); }
    double catoffsetbis31() const { return f64(34779); }
    void setCatoffsetbis31(double v) { setF64(34779, v); }
    double catoffset11() const { return f64(34787); }
    void setCatoffset11(double v) { setF64(34787, v); }
    double catoffset21() const { return f64(34795); }
    void setCatoffset21(double v) { setF64(34795, v); }
    double catoffset31() const { return f64(34803); }
    void setCatoffset31(double v) { setF64(34803, v); }
    bool CAT_autohide() const { return boolean(34811); }
    void setCAT_autohide(bool v) { setBoolean(34811, v); }
    bool keineflaggendatenedit() const { return boolean(34812); }
    void setKeineflaggendatenedit(bool v) { setBoolean(34812, v); }
    bool ncatmode1() const { return boolean(34813); }
    void setNcatmode1(bool v) { setBoolean(34813, v); }
    bool ncatmoder1() const { return boolean(34814); }
    void setNcatmoder1(bool v) { setBoolean(34814, v); }
    std::uint8_t CAT_Hersteller2() const { return u8(34815); }
    void setCAT_Hersteller2(std::uint8_t v) { setU8(34815, v); }
    std::uint8_t CAT_Typ2() const { return u8(34816); }
    void setCAT_Typ2(std::uint8_t v) { setU8(34816, v); }
    QString CAT_Baud2() const { return shortString(34817, 6); }
    void setCAT_Baud2(const QString& v) { setShortString(34817, 6, v); }
    std::uint8_t CAT_Port2() const { return u8(34824); }
    void setCAT_Port2(std::uint8_t v) { setU8(34824, v); }
    QString CAT_Adr2() const { return shortString(34825, 4); }
    void setCAT_Adr2(const QString& v) { setShortString(34825, 4, v); }
    std::uint8_t CAT_Nr() const { return u8(34830); }
    void setCAT_Nr(std::uint8_t v) { setU8(34830, v); }
    bool nCAT_VCC2() const { return boolean(34831); }
    void setNCAT_VCC2(bool v) { setBoolean(34831, v); }
    bool CAT_1SB2() const { return boolean(34832); }
    void setCAT_1SB2(bool v) { setBoolean(34832, v); }
    bool CAT_RTS12() const { return boolean(34833); }
    void setCAT_RTS12(bool v) { setBoolean(34833, v); }
    std::uint8_t CAT_RTS22() const { return u8(34834); }
    void setCAT_RTS22(std::uint8_t v) { setU8(34834, v); }
    std::uint8_t CAT_DTR22() const { return u8(34835); }
    void setCAT_DTR22(std::uint8_t v) { setU8(34835, v); }
    QString cat_typname2() const { return shortString(34836, 49); }
    void setCat_typname2(const QString& v) { setShortString(34836, 49, v); }
    bool ncatmode2() const { return boolean(34886); }
    void setNcatmode2(bool v) { setBoolean(34886, v); }
    bool ncatmoder2() const { return boolean(34887); }
    void setNcatmoder2(bool v) { setBoolean(34887, v); }
    bool ncatzurueck2() const { return boolean(34888); }
    void setNcatzurueck2(bool v) { setBoolean(34888, v); }
    bool mitcatcomm22_() const { return boolean(34889); }
    void setMitcatcomm22_(bool v) { setBoolean(34889, v); }
    bool wm2010() const { return boolean(34890); }
    void setWm2010(bool v) { setBoolean(34890, v); }
    QString catmodetrx12() const { return shortString(34891, 10); }
    void setCatmodetrx12(const QString& v) { setShortString(34891, 10, v); }
    QString catmodetrx22() const { return shortString(34902, 10); }
    void setCatmodetrx22(const QString& v) { setShortString(34902, 10, v); }
    QString catmodetrx32() const { return shortString(34913, 10); }
    void setCatmodetrx32(const QString& v) { setShortString(34913, 10, v); }
    QString catmodetrx42() const { return shortString(34924, 10); }
    void setCatmodetrx42(const QString& v) { setShortString(34924, 10, v); }
    QString catmodetrx52() const { return shortString(34935, 10); }
    void setCatmodetrx52(const QString& v) { setShortString(34935, 10, v); }
    QString catmodetrx62() const { return shortString(34946, 10); }
    void setCatmodetrx62(const QString& v) { setShortString(34946, 10, v); }
    QString catmodeprog12() const { return shortString(34957, 10); }
    void setCatmodeprog12(const QString& v) { setShortString(34957, 10, v); }
    QString catmodeprog22() const { return shortString(34968, 10); }
    void setCatmodeprog22(const QString& v) { setShortString(34968, 10, v); }
    QString catmodeprog32() const { return shortString(34979, 10); }
    void setCatmodeprog32(const QString& v) { setShortString(34979, 10, v); }
    QString catmodeprog42() const { return shortString(34990, 10); }
    void setCatmodeprog42(const QString& v) { setShortString(34990, 10, v); }
    QString catmodeprog52() const { return shortString(35001, 10); }
    void setCatmodeprog52(const QString& v) { setShortString(35001, 10, v); }
    QString catmodeprog62() const { return shortString(35012, 10); }
    void setCatmodeprog62(const QString& v) { setShortString(35012, 10, v); }
    double catoffsetvon12() const { return f64(35023); }
    void setCatoffsetvon12(double v) { setF64(35023, v); }
    double catoffsetvon22() const { return f64(35031); }
    void setCatoffsetvon22(double v) { setF64(35031, v); }
    double catoffsetvon32() const { return f64(35039); }
    void setCatoffsetvon32(double v) { setF64(35039, v); }
    double catoffsetbis12() const { return f64(35047); }
    void setCatoffsetbis12(double v) { setF64(35047, v); }
    double catoffsetbis22() const { return f64(35055); }
    void setCatoffsetbis22(double v) { setF64(35055, v); }
    double catoffsetbis32() const { return f64(35063); }
    void setCatoffsetbis32(double v) { setF64(35063, v); }
    double catoffset12() const { return f64(35071); }
    void setCatoffset12(double v) { setF64(35071, v); }
    double catoffset22() const { return f64(35079); }
    void setCatoffset22(double v) { setF64(35079, v); }
    double catoffset32() const { return f64(35087); }
    void setCatoffset32(double v) { setF64(35087, v); }
    QString gstatbestaetigtzeichen() const { return shortString(35095, 20); }
    void setGstatbestaetigtzeichen(const QString& v) { setShortString(35095, 20, v); }
    bool lotwimporteqslssetzen() const { return boolean(35116); }
    void setLotwimporteqslssetzen(bool v) { setBoolean(35116, v); }
    bool lotwimportneqslrsetzen() const { return boolean(35117); }
    void setLotwimportneqslrsetzen(bool v) { setBoolean(35117, v); }
    bool lotwimporteqslutcsetzen() const { return boolean(35118); }
    void setLotwimporteqslutcsetzen(bool v) { setBoolean(35118, v); }
    bool lotwimporteqslaendern() const { return boolean(35119); }
    void setLotwimporteqslaendern(bool v) { setBoolean(35119, v); }
    QChar lotwimporteqslsc() const { return charAt(35120); }
    void setLotwimporteqslsc(QChar v) { setCharAt(35120, v); }
    QChar lotwimporteqslrc() const { return charAt(35121); }
    void setLotwimporteqslrc(QChar v) { setCharAt(35121, v); }
    bool lotwimportneqslrsttausch() const { return boolean(35122); }
    void setLotwimportneqslrsttausch(bool v) { setBoolean(35122, v); }
    QString qrzcom_user() const { return shortString(35123, 20); }
    void setQrzcom_user(const QString& v) { setShortString(35123, 20, v); }
    QString qrzcom_pw1() const { return shortString(35144, 20); }
    void setQrzcom_pw1(const QString& v) { setShortString(35144, 20, v); }
    bool nHauptfensterwegbeiLE() const { return boolean(35165); }
    void setNHauptfensterwegbeiLE(bool v) { setBoolean(35165, v); }
    std::uint8_t fontscalevonwindows() const { return u8(35166); }
    void setFontscalevonwindows(std::uint8_t v) { setU8(35166, v); }
    QString L7_1() const { return shortString(35167, 10); }
    void setL7_1(const QString& v) { setShortString(35167, 10, v); }
    QString L8_1() const { return shortString(35178, 10); }
    void setL8_1(const QString& v) { setShortString(35178, 10, v); }
    QString L9_1() const { return shortString(35189, 10); }
    void setL9_1(const QString& v) { setShortString(35189, 10, v); }
    QString L10_1() const { return shortString(35200, 10); }
    void setL10_1(const QString& v) { setShortString(35200, 10, v); }
    QString M7_1() const { return shortString(35211, 10); }
    void setM7_1(const QString& v) { setShortString(35211, 10, v); }
    QString M8_1() const { return shortString(35222, 10); }
    void setM8_1(const QString& v) { setShortString(35222, 10, v); }
    QString M9_1() const { return shortString(35233, 10); }
    void setM9_1(const QString& v) { setShortString(35233, 10, v); }
    QString M10_1() const { return shortString(35244, 10); }
    void setM10_1(const QString& v) { setShortString(35244, 10, v); }
    bool L7vis() const { return boolean(35255); }
    void setL7vis(bool v) { setBoolean(35255, v); }
    bool L8vis() const { return boolean(35256); }
    void setL8vis(bool v) { setBoolean(35256, v); }
    bool L9vis() const { return boolean(35257); }
    void setL9vis(bool v) { setBoolean(35257, v); }
    bool L10vis() const { return boolean(35258); }
    void setL10vis(bool v) { setBoolean(35258, v); }
    bool M7vis() const { return boolean(35259); }
    void setM7vis(bool v) { setBoolean(35259, v); }
    bool M8vis() const { return boolean(35260); }
    void setM8vis(bool v) { setBoolean(35260, v); }
    bool M9vis() const { return boolean(35261); }
    void setM9vis(bool v) { setBoolean(35261, v); }
    bool M10vis() const { return boolean(35262); }
    void setM10vis(bool v) { setBoolean(35262, v); }
    bool L7doc() const { return boolean(35263); }
    void setL7doc(bool v) { setBoolean(35263, v); }
    bool L8doc() const { return boolean(35264); }
    void setL8doc(bool v) { setBoolean(35264, v); }
    bool L9doc() const { return boolean(35265); }
    void setL9doc(bool v) { setBoolean(35265, v); }
    bool L10doc() const { return boolean(35266); }
    void setL10doc(bool v) { setBoolean(35266, v); }
    bool M7doc() const { return boolean(35267); }
    void setM7doc(bool v) { setBoolean(35267, v); }
    bool M8doc() const { return boolean(35268); }
    void setM8doc(bool v) { setBoolean(35268, v); }
    bool M9doc() const { return boolean(35269); }
    void setM9doc(bool v) { setBoolean(35269, v); }
    bool M10doc() const { return boolean(35270); }
    void setM10doc(bool v) { setBoolean(35270, v); }
    bool L7link() const { return boolean(35271); }
    void setL7link(bool v) { setBoolean(35271, v); }
    bool L8link() const { return boolean(35272); }
    void setL8link(bool v) { setBoolean(35272, v); }
    bool L9link() const { return boolean(35273); }
    void setL9link(bool v) { setBoolean(35273, v); }
    bool L10link() const { return boolean(35274); }
    void setL10link(bool v) { setBoolean(35274, v); }
    bool M7link() const { return boolean(35275); }
    void setM7link(bool v) { setBoolean(35275, v); }
    bool M8link() const { return boolean(35276); }
    void setM8link(bool v) { setBoolean(35276, v); }
    bool M9link() const { return boolean(35277); }
    void setM9link(bool v) { setBoolean(35277, v); }
    bool M10link() const { return boolean(35278); }
    void setM10link(bool v) { setBoolean(35278, v); }
    bool L1auto() const { return boolean(35279); }
    void setL1auto(bool v) { setBoolean(35279, v); }
    bool L2auto() const { return boolean(35280); }
    void setL2auto(bool v) { setBoolean(35280, v); }
    bool L3auto() const { return boolean(35281); }
    void setL3auto(bool v) { setBoolean(35281, v); }
    bool L4auto() const { return boolean(35282); }
    void setL4auto(bool v) { setBoolean(35282, v); }
    bool L5auto() const { return boolean(35283); }
    void setL5auto(bool v) { setBoolean(35283, v); }
    bool L6auto() const { return boolean(35284); }
    void setL6auto(bool v) { setBoolean(35284, v); }
    bool L7auto() const { return boolean(35285); }
    void setL7auto(bool v) { setBoolean(35285, v); }
    bool L8auto() const { return boolean(35286); }
    void setL8auto(bool v) { setBoolean(35286, v); }
    bool L9auto() const { return boolean(35287); }
    void setL9auto(bool v) { setBoolean(35287, v); }
    bool L10auto() const { return boolean(35288); }
    void setL10auto(bool v) { setBoolean(35288, v); }
    std::uint8_t schnellstartleiste() const { return u8(35289); }
    void setSchnellstartleiste(std::uint8_t v) { setU8(35289, v); }
    bool nGlobusZeigen() const { return boolean(35290); }
    void setNGlobusZeigen(bool v) { setBoolean(35290, v); }
    QString Rotor_Baud1() const { return shortString(35291, 6); }
    void setRotor_Baud1(const QString& v) { setShortString(35291, 6, v); }
    std::uint8_t Rotor_Port1() const { return u8(35298); }
    void setRotor_Port1(std::uint8_t v) { setU8(35298, v); }
    bool Rotor_Timer() const { return boolean(35299); }
    void setRotor_Timer(bool v) { setBoolean(35299, v); }
    std::uint16_t Rotor_Intervall() const { return u16(35300); }
    void setRotor_Intervall(std::uint16_t v) { setU16(35300, v); }
    bool Rotor_auto() const { return boolean(35302); }
    void setRotor_auto(bool v) { setBoolean(35302, v); }
    bool Rotor_VCC1() const { return boolean(35303); }
    void setRotor_VCC1(bool v) { setBoolean(35303, v); }
    bool Rotor_1SB1() const { return boolean(35304); }
    void setRotor_1SB1(bool v) { setBoolean(35304, v); }
    QString Rotor_Typ1() const { return shortString(35305, 20); }
    void setRotor_Typ1(const QString& v) { setShortString(35305, 20, v); }
    bool DatumESC() const { return boolean(35326); }
    void setDatumESC(bool v) { setBoolean(35326, v); }
    std::int32_t clustersplitterKarteStatHochkant() const { return i32(35327); }
    void setClustersplitterKarteStatHochkant(std::int32_t v) { setI32(35327, v); }
    std::int32_t clustersplitterobenuntenHochkant() const { return i32(35331); }
    void setClustersplitterobenuntenHochkant(std::int32_t v) { setI32(35331, v); }
    bool nschnellstartunterseiten() const { return boolean(35335); }
    void setNschnellstartunterseiten(bool v) { setBoolean(35335, v); }
    std::uint16_t eqslinboxwidth() const { return u16(35336); }
    void setEqslinboxwidth(std::uint16_t v) { setU16(35336, v); }
    std::uint16_t eqslergebniswidth() const { return u16(35338); }
    void setEqslergebniswidth(std::uint16_t v) { setU16(35338, v); }
    bool nLEListesofortaktualisieren() const { return boolean(35340); }
    void setNLEListesofortaktualisieren(bool v) { setBoolean(35340, v); }
    std::uint8_t L1schreibw() const { return u8(35341); }
    void setL1schreibw(std::uint8_t v) { setU8(35341, v); }
    std::uint8_t L2schreibw() const { return u8(35342); }
    void setL2schreibw(std::uint8_t v) { setU8(35342, v); }
    std::uint8_t L3schreibw() const { return u8(35343); }
    void setL3schreibw(std::uint8_t v) { setU8(35343, v); }
    std::uint8_t L4schreibw() const { return u8(35344); }
    void setL4schreibw(std::uint8_t v) { setU8(35344, v); }
    std::uint8_t L5schreibw() const { return u8(35345); }
    void setL5schreibw(std::uint8_t v) { setU8(35345, v); }
    std::uint8_t L6schreibw() const { return u8(35346); }
    void setL6schreibw(std::uint8_t v) { setU8(35346, v); }
    std::uint8_t L7schreibw() const { return u8(35347); }
    void setL7schreibw(std::uint8_t v) { setU8(35347, v); }
    std::uint8_t L8schreibw() const { return u8(35348); }
    void setL8schreibw(std::uint8_t v) { setU8(35348, v); }
    std::uint8_t L9schreibw() const { return u8(35349); }
    void setL9schreibw(std::uint8_t v) { setU8(35349, v); }
    std::uint8_t L10schreibw() const { return u8(35350); }
    void setL10schreibw(std::uint8_t v) { setU8(35350, v); }
    std::uint8_t M1schreibw() const { return u8(35351); }
    void setM1schreibw(std::uint8_t v) { setU8(35351, v); }
    std::uint8_t M2schreibw() const { return u8(35352); }
    void setM2schreibw(std::uint8_t v) { setU8(35352, v); }
    std::uint8_t M3schreibw() const { return u8(35353); }
    void setM3schreibw(std::uint8_t v) { setU8(35353, v); }
    std::uint8_t M4schreibw() const { return u8(35354); }
    void setM4schreibw(std::uint8_t v) { setU8(35354, v); }
    std::uint8_t M5schreibw() const { return u8(35355); }
    void setM5schreibw(std::uint8_t v) { setU8(35355, v); }
    std::uint8_t M6schreibw() const { return u8(35356); }
    void setM6schreibw(std::uint8_t v) { setU8(35356, v); }
    std::uint8_t M7schreibw() const { return u8(35357); }
    void setM7schreibw(std::uint8_t v) { setU8(35357, v); }
    std::uint8_t M8schreibw() const { return u8(35358); }
    void setM8schreibw(std::uint8_t v) { setU8(35358, v); }
    std::uint8_t M9schreibw() const { return u8(35359); }
    void setM9schreibw(std::uint8_t v) { setU8(35359, v); }
    std::uint8_t M10schreibw() const { return u8(35360); }
    void setM10schreibw(std::uint8_t v) { setU8(35360, v); }
    bool nLockwindow_alt() const { return boolean(35361); }
    void setNLockwindow_alt(bool v) { setBoolean(35361, v); }
    QString callprefix() const { return shortString(35362, 4); }
    void setCallprefix(const QString& v) { setShortString(35362, 4, v); }
    bool nSatGrayline() const { return boolean(35367); }
    void setNSatGrayline(bool v) { setBoolean(35367, v); }
    bool OnlineLogimporteqslssetzen() const { return boolean(35368); }
    void setOnlineLogimporteqslssetzen(bool v) { setBoolean(35368, v); }
    bool OnlineLogimportneqslrsetzen() const { return boolean(35369); }
    void setOnlineLogimportneqslrsetzen(bool v) { setBoolean(35369, v); }
    bool OnlineLogimporteqslutcsetzen() const { return boolean(35370); }
    void setOnlineLogimporteqslutcsetzen(bool v) { setBoolean(35370, v); }
    bool OnlineLogimporteqslaendern() const { return boolean(35371); }
    void setOnlineLogimporteqslaendern(bool v) { setBoolean(35371, v); }
    QChar OnlineLogimporteqslsc() const { return charAt(35372); }
    void setOnlineLogimporteqslsc(QChar v) { setCharAt(35372, v); }
    QChar OnlineLogimporteqslrc() const { return charAt(35373); }
    void setOnlineLogimporteqslrc(QChar v) { setCharAt(35373, v); }
    bool OnlineLogimportneqslrsttausch() const { return boolean(35374); }
    void setOnlineLogimportneqslrsttausch(bool v) { setBoolean(35374, v); }
    bool Rotor_cluster() const { return boolean(35375); }
    void setRotor_cluster(bool v) { setBoolean(35375, v); }
    bool nLEVerzoegerung() const { return boolean(35376); }
    void setNLEVerzoegerung(bool v) { setBoolean(35376, v); }
    bool nStartInfo() const { return boolean(35377); }
    void setNStartInfo(bool v) { setBoolean(35377, v); }
    QString StartInfoDatum() const { return shortString(35378, 8); }
    void setStartInfoDatum(const QString& v) { setShortString(35378, 8, v); }
    bool nQRZscroll() const { return boolean(35387); }
    void setNQRZscroll(bool v) { setBoolean(35387, v); }
    std::int32_t UpdLetztDXCCFotos() const { return i32(35388); }
    void setUpdLetztDXCCFotos(std::int32_t v) { setI32(35388, v); }
    bool UpdDownloadDXCCFotos() const { return boolean(35392); }
    void setUpdDownloadDXCCFotos(bool v) { setBoolean(35392, v); }
    bool CAT_verzoegert() const { return boolean(35393); }
    void setCAT_verzoegert(bool v) { setBoolean(35393, v); }
    bool FotosSirdal() const { return boolean(35394); }
    void setFotosSirdal(bool v) { setBoolean(35394, v); }
    bool FotosScan() const { return boolean(35395); }
    void setFotosScan(bool v) { setBoolean(35395, v); }
    bool FotosOP() const { return boolean(35396); }
    void setFotosOP(bool v) { setBoolean(35396, v); }
    bool FotosQSL() const { return boolean(35397); }
    void setFotosQSL(bool v) { setBoolean(35397, v); }
    bool FotosEQSL() const { return boolean(35398); }
    void setFotosEQSL(bool v) { setBoolean(35398, v); }
    QString sQSLversendenDruck() const { return shortString(35399, 20); }
    void setSQSLversendenDruck(const QString& v) { setShortString(35399, 20, v); }
    std::uint8_t MEAbfrageBeiStart() const { return u8(35420); }
    void setMEAbfrageBeiStart(std::uint8_t v) { setU8(35420, v); }
    bool backupkeinefotos() const { return boolean(35421); }
    void setBackupkeinefotos(bool v) { setBoolean(35421, v); }
    bool nMitAutoDSNummer() const { return boolean(35422); }
    void setNMitAutoDSNummer(bool v) { setBoolean(35422, v); }
    bool CATautotrennen1() const { return boolean(35423); }
    void setCATautotrennen1(bool v) { setBoolean(35423, v); }
    bool CATautotrennen2() const { return boolean(35424); }
    void setCATautotrennen2(bool v) { setBoolean(35424, v); }
    std::int32_t LastLotwMember() const { return i32(35425); }
    void setLastLotwMember(std::int32_t v) { setI32(35425, v); }
    std::int32_t LasteqslMember() const { return i32(35429); }
    void setLasteqslMember(std::int32_t v) { setI32(35429, v); }
    bool chat_immer() const { return boolean(35433); }
    void setChat_immer(bool v) { setBoolean(35433, v); }
    bool chat_nurfriends() const { return boolean(35434); }
    void setChat_nurfriends(bool v) { setBoolean(35434, v); }
    bool chat_nurvonfriends() const { return boolean(35435); }
    void setChat_nurvonfriends(bool v) { setBoolean(35435, v); }
    std::uint8_t chat_position() const { return u8(35436); }
    void setChat_position(std::uint8_t v) { setU8(35436, v); }
    bool chat_LEChatZeile() const { return boolean(35437); }
    void setChat_LEChatZeile(bool v) { setBoolean(35437, v); }
    QString Farbschema() const { return shortString(35438, 30); }
    void setFarbschema(const QString& v) { setShortString(35438, 30, v); }
    QString VVName() const { return shortString(35469, 20); }
    void setVVName(const QString& v) { setShortString(35469, 20, v); }
    std::uint8_t VYLOM() const { return u8(35490); }
    void setVYLOM(std::uint8_t v) { setU8(35490, v); }
    std::uint8_t Projektsortierung() const { return u8(35491); }
    void setProjektsortierung(std::uint8_t v) { setU8(35491, v); }
    std::int32_t UpdLetztUpdBeta() const { return i32(35492); }
    void setUpdLetztUpdBeta(std::int32_t v) { setI32(35492, v); }
    std::uint8_t LEPositionFavoriten() const { return u8(35496); }
    void setLEPositionFavoriten(std::uint8_t v) { setU8(35496, v); }
    bool LEMerkeFavoriten() const { return boolean(35497); }
    void setLEMerkeFavoriten(bool v) { setBoolean(35497, v); }
    std::int16_t LEPosxyFavoriten() const { return i16(35498); }
    void setLEPosxyFavoriten(std::int16_t v) { setI16(35498, v); }
    bool Chrome_veraltet() const { return boolean(35500); }
    void setChrome_veraltet(bool v) { setBoolean(35500, v); }
    bool nSATauto() const { return boolean(35501); }
    void setNSATauto(bool v) { setBoolean(35501, v); }
    std::int32_t Satautoldatum() const { return i32(35502); }
    void setSatautoldatum(std::int32_t v) { setI32(35502, v); }
    std::int32_t HintergrundNacht() const { return i32(35506); }
    void setHintergrundNacht(std::int32_t v) { setI32(35506, v); }
    std::int32_t HintergrundWin10() const { return i32(35510); }
    void setHintergrundWin10(std::int32_t v) { setI32(35510, v); }
    bool nLEListeleer() const { return boolean(35514); }
    void setNLEListeleer(bool v) { setBoolean(35514, v); }
    QByteArray reserved_35515() const { return raw(35515, 24); }
    void setReserved_35515(const QByteArray& v) { setRaw(35515, v.left(24)); }
    QByteArray ModiZusTab2() const { return raw(35539, 160); }
    void setModiZusTab2(const QByteArray& v) { setRaw(35539, v.left(160)); }
    bool ExportOptionenImmer() const { return boolean(35699); }
    void setExportOptionenImmer(bool v) { setBoolean(35699, v); }
    bool AllFontNameEig() const { return boolean(35700); }
    void setAllFontNameEig(bool v) { setBoolean(35700, v); }
    bool nbackupUnterverzeichnis_auto() const { return boolean(35701); }
    void setNbackupUnterverzeichnis_auto(bool v) { setBoolean(35701, v); }
    bool nautobackup_neu() const { return boolean(35702); }
    void setNautobackup_neu(bool v) { setBoolean(35702, v); }
    bool nLCschnellsuche() const { return boolean(35703); }
    void setNLCschnellsuche(bool v) { setBoolean(35703, v); }
    bool nLCschnellsuchefrei() const { return boolean(35704); }
    void setNLCschnellsuchefrei(bool v) { setBoolean(35704, v); }
    std::uint8_t zeilenabstand() const { return u8(35705); }
    void setZeilenabstand(std::uint8_t v) { setU8(35705, v); }
    bool nSuchfeldSQL() const { return boolean(35706); }
    void setNSuchfeldSQL(bool v) { setBoolean(35706, v); }
    std::uint8_t SortDatumVierteljahr() const { return u8(35707); }
    void setSortDatumVierteljahr(std::uint8_t v) { setU8(35707, v); }
    std::int32_t letztCallDatenPruefung() const { return i32(35708); }
    void setLetztCallDatenPruefung(std::int32_t v) { setI32(35708, v); }
    bool nCloudOnlineLog() const { return boolean(35712); }
    void setNCloudOnlineLog(bool v) { setBoolean(35712, v); }
    bool nFensteranfasser() const { return boolean(35713); }
    void setNFensteranfasser(bool v) { setBoolean(35713, v); }
    QString UpdLetztCallAendDatum() const { return shortString(35714, 19); }
    void setUpdLetztCallAendDatum(const QString& v) { setShortString(35714, 19, v); }
    QString Sound_Geraet1() const { return shortString(35734, 70); }
    void setSound_Geraet1(const QString& v) { setShortString(35734, 70, v); }
    std::uint8_t Sound_Volume1() const { return u8(35805); }
    void setSound_Volume1(std::uint8_t v) { setU8(35805, v); }
    std::int16_t Sound_Freq1() const { return i16(35806); }
    void setSound_Freq1(std::int16_t v) { setI16(35806, v); }
    std::uint8_t Sound_WPMSpeed1() const { return u8(35808); }
    void setSound_WPMSpeed1(std::uint8_t v) { setU8(35808, v); }
    std::uint8_t Sound_Zeichenabstand1() const { return u8(35809); }
    void setSound_Zeichenabstand1(std::uint8_t v) { setU8(35809, v); }
    QString Sound_Geraet2() const { return shortString(35810, 70); }
    void setSound_Geraet2(const QString& v) { setShortString(35810, 70, v); }
    std::uint8_t Sound_Volume2() const { return u8(35881); }
    void setSound_Volume2(std::uint8_t v) { setU8(35881, v); }
    std::int16_t Sound_Freq2() const { return i16(35882); }
    void setSound_Freq2(std::int16_t v) { setI16(35882, v); }
    std::uint8_t Sound_WPMSpeed2() const { return u8(35884); }
    void setSound_WPMSpeed2(std::uint8_t v) { setU8(35884, v); }
    std::uint8_t Sound_Zeichenabstand2() const { return u8(35885); }
    void setSound_Zeichenabstand2(std::uint8_t v) { setU8(35885, v); }
    std::uint8_t KeyerTyp() const { return u8(35886); }
    void setKeyerTyp(std::uint8_t v) { setU8(35886, v); }
    QString WinKey_Baud() const { return shortString(35887, 6); }
    void setWinKey_Baud(const QString& v) { setShortString(35887, 6, v); }
    std::uint8_t WinKey_Port() const { return u8(35894); }
    void setWinKey_Port(std::uint8_t v) { setU8(35894, v); }
    bool WinKey_VCC() const { return boolean(35895); }
    void setWinKey_VCC(bool v) { setBoolean(35895, v); }
    std::uint8_t Keyer_CAT_Hersteller() const { return u8(35896); }
    void setKeyer_CAT_Hersteller(std::uint8_t v) { setU8(35896, v); }
    std::uint8_t Keyer_CAT_Typ() const { return u8(35897); }
    void setKeyer_CAT_Typ(std::uint8_t v) { setU8(35897, v); }
    QString Keyer_CAT_typname() const { return shortString(35898, 49); }
    void setKeyer_CAT_typname(const QString& v) { setShortString(35898, 49, v); }
    QString Keyer_CAT_Baud() const { return shortString(35948, 6); }
    void setKeyer_CAT_Baud(const QString& v) { setShortString(35948, 6, v); }
    std::uint8_t Keyer_CAT_Port() const { return u8(35955); }
    void setKeyer_CAT_Port(std::uint8_t v) { setU8(35955, v); }
    QString Keyer_CAT_Adr() const { return shortString(35956, 4); }
    void setKeyer_CAT_Adr(const QString& v) { setShortString(35956, 4, v); }
    bool Keyer_CAT_1SB() const { return boolean(35961); }
    void setKeyer_CAT_1SB(bool v) { setBoolean(35961, v); }
    bool Keyer_CAT_nVCC() const { return boolean(35962); }
    void setKeyer_CAT_nVCC(bool v) { setBoolean(35962, v); }
    bool Keyer_CAT_RTS1() const { return boolean(35963); }
    void setKeyer_CAT_RTS1(bool v) { setBoolean(35963, v); }
    std::uint8_t Keyer_CAT_RTS2() const { return u8(35964); }
    void setKeyer_CAT_RTS2(std::uint8_t v) { setU8(35964, v); }
    std::uint8_t Keyer_CAT_DTR() const { return u8(35965); }
    void setKeyer_CAT_DTR(std::uint8_t v) { setU8(35965, v); }
    std::uint8_t Keyer_PTT_Hersteller() const { return u8(35966); }
    void setKeyer_PTT_Hersteller(std::uint8_t v) { setU8(35966, v); }
    std::uint8_t Keyer_PTT_Typ() const { return u8(35967); }
    void setKeyer_PTT_Typ(std::uint8_t v) { setU8(35967, v); }
    QString Keyer_PTT_Baud() const { return shortString(35968, 6); }
    void setKeyer_PTT_Baud(const QString& v) { setShortString(35968, 6, v); }
    std::uint8_t Keyer_PTT_Port() const { return u8(35975); }
    void setKeyer_PTT_Port(std::uint8_t v) { setU8(35975, v); }
    bool Keyer_PTT_1SB() const { return boolean(35976); }
    void setKeyer_PTT_1SB(bool v) { setBoolean(35976, v); }
    bool Keyer_PTT_VCC() const { return boolean(35977); }
    void setKeyer_PTT_VCC(bool v) { setBoolean(35977, v); }
    bool WinKey_1SB() const { return boolean(35978); }
    void setWinKey_1SB(bool v) { setBoolean(35978, v); }
    std::uint8_t Keyer_PTT_WPMSpeed() const { return u8(35979); }
    void setKeyer_PTT_WPMSpeed(std::uint8_t v) { setU8(35979, v); }
    std::uint8_t Keyer_PTT_Line() const { return u8(35980); }
    void setKeyer_PTT_Line(std::uint8_t v) { setU8(35980, v); }
    std::uint8_t Keyer_CAT_TRXNr() const { return u8(35981); }
    void setKeyer_CAT_TRXNr(std::uint8_t v) { setU8(35981, v); }
    std::int16_t Keyer_CAT_BPMSpeed() const { return i16(35982); }
    void setKeyer_CAT_BPMSpeed(std::int16_t v) { setI16(35982, v); }
    std::int16_t Keyer_PTT_BPMSpeed() const { return i16(35984); }
    void setKeyer_PTT_BPMSpeed(std::int16_t v) { setI16(35984, v); }
    std::int16_t Sound_BPMSpeed1() const { return i16(35986); }
    void setSound_BPMSpeed1(std::int16_t v) { setI16(35986, v); }
    std::int16_t Sound_BPMSpeed2() const { return i16(35988); }
    void setSound_BPMSpeed2(std::int16_t v) { setI16(35988, v); }
    std::int16_t WinKey_BPMSpeed() const { return i16(35990); }
    void setWinKey_BPMSpeed(std::int16_t v) { setI16(35990, v); }
    QString Keyer_Texte1_1_6() const { return shortString(35992, 255); }
    void setKeyer_Texte1_1_6(const QString& v) { setShortString(35992, 255, v); }
    QString Keyer_Texte1_7_12() const { return shortString(36248, 255); }
    void setKeyer_Texte1_7_12(const QString& v) { setShortString(36248, 255, v); }
    QString Keyer_Texte2_1_6() const { return shortString(36504, 255); }
    void setKeyer_Texte2_1_6(const QString& v) { setShortString(36504, 255, v); }
    QString Keyer_Texte2_7_12() const { return shortString(36760, 255); }
    void setKeyer_Texte2_7_12(const QString& v) { setShortString(36760, 255, v); }
    QByteArray Keyer_Kuerzel1() const { return raw(37016, 120); }
    void setKeyer_Kuerzel1(const QByteArray& v) { setRaw(37016, v.left(120)); }
    QByteArray Keyer_Frei1() const { return raw(37136, 12); }
    void setKeyer_Frei1(const QByteArray& v) { setRaw(37136, v.left(12)); }
    QByteArray Keyer_Kuerzel2() const { return raw(37148, 120); }
    void setKeyer_Kuerzel2(const QByteArray& v) { setRaw(37148, v.left(120)); }
    QByteArray Keyer_Frei2() const { return raw(37268, 12); }
    void setKeyer_Frei2(const QByteArray& v) { setRaw(37268, v.left(12)); }
    QByteArray Keyer_Merken1() const { return raw(37280, 12); }
    void setKeyer_Merken1(const QByteArray& v) { setRaw(37280, v.left(12)); }
    QByteArray Keyer_Merken2() const { return raw(37292, 12); }
    void setKeyer_Merken2(const QByteArray& v) { setRaw(37292, v.left(12)); }
    bool Keyer_MonitorSound() const { return boolean(37304); }
    void setKeyer_MonitorSound(bool v) { setBoolean(37304, v); }
    bool Keyer_NullNeun() const { return boolean(37305); }
    void setKeyer_NullNeun(bool v) { setBoolean(37305, v); }
    bool Keyer_Betriebszeichen() const { return boolean(37306); }
    void setKeyer_Betriebszeichen(bool v) { setBoolean(37306, v); }
    std::uint8_t Keyer_Schema_() const { return u8(37307); }
    void setKeyer_Schema_(std::uint8_t v) { setU8(37307, v); }
    std::uint8_t Keyer_autoATaste1() const { return u8(37308); }
    void setKeyer_autoATaste1(std::uint8_t v) { setU8(37308, v); }
    std::uint8_t Keyer_autoATaste2() const { return u8(37309); }
    void setKeyer_autoATaste2(std::uint8_t v) { setU8(37309, v); }
    bool Keyer_Antwortauto() const { return boolean(37310); }
    void setKeyer_Antwortauto(bool v) { setBoolean(37310, v); }
    bool Keyer_NullNeun2() const { return boolean(37311); }
    void setKeyer_NullNeun2(bool v) { setBoolean(37311, v); }
    std::uint8_t Keyer_autoATaste3() const { return u8(37312); }
    void setKeyer_autoATaste3(std::uint8_t v) { setU8(37312, v); }
    QString Keyer_Texte3_1_6() const { return shortString(37313, 255); }
    void setKeyer_Texte3_1_6(const QString& v) { setShortString(37313, 255, v); }
    QString Keyer_Texte3_7_12() const { return shortString(37569, 255); }
    void setKeyer_Texte3_7_12(const QString& v) { setShortString(37569, 255, v); }
    QByteArray Keyer_Kuerzel3() const { return raw(37825, 120); }
    void setKeyer_Kuerzel3(const QByteArray& v) { setRaw(37825, v.left(120)); }
    QByteArray Keyer_Frei3() const { return raw(37945, 12); }
    void setKeyer_Frei3(const QByteArray& v) { setRaw(37945, v.left(12)); }
    QByteArray Keyer_Merken3() const { return raw(37957, 12); }
    void setKeyer_Merken3(const QByteArray& v) { setRaw(37957, v.left(12)); }
    bool Keyer_Slash() const { return boolean(37969); }
    void setKeyer_Slash(bool v) { setBoolean(37969, v); }
    bool Keyer_Endeauto() const { return boolean(37970); }
    void setKeyer_Endeauto(bool v) { setBoolean(37970, v); }
    std::uint8_t Keyer_autoETaste1() const { return u8(37971); }
    void setKeyer_autoETaste1(std::uint8_t v) { setU8(37971, v); }
    std::uint8_t Keyer_autoETaste2() const { return u8(37972); }
    void setKeyer_autoETaste2(std::uint8_t v) { setU8(37972, v); }
    std::uint8_t Keyer_autoETaste3() const { return u8(37973); }
    void setKeyer_autoETaste3(std::uint8_t v) { setU8(37973, v); }
    bool Keyer_Slash2() const { return boolean(37974); }
    void setKeyer_Slash2(bool v) { setBoolean(37974, v); }
    bool Keyer_Sofortsenden() const { return boolean(37975); }
    void setKeyer_Sofortsenden(bool v) { setBoolean(37975, v); }
    bool AutoqslBaender4() const { return boolean(37976); }
    void setAutoqslBaender4(bool v) { setBoolean(37976, v); }
    bool Keyer_StopESC() const { return boolean(37977); }
    void setKeyer_StopESC(bool v) { setBoolean(37977, v); }
    bool AutoqslBaender60() const { return boolean(37978); }
    void setAutoqslBaender60(bool v) { setBoolean(37978, v); }
    QString M1_2() const { return shortString(37979, 4); }
    void setM1_2(const QString& v) { setShortString(37979, 4, v); }
    QString M2_2() const { return shortString(37984, 4); }
    void setM2_2(const QString& v) { setShortString(37984, 4, v); }
    QString M3_2() const { return shortString(37989, 4); }
    void setM3_2(const QString& v) { setShortString(37989, 4, v); }
    QString M4_2() const { return shortString(37994, 4); }
    void setM4_2(const QString& v) { setShortString(37994, 4, v); }
    QString M5_2() const { return shortString(37999, 4); }
    void setM5_2(const QString& v) { setShortString(37999, 4, v); }
    QString M6_2() const { return shortString(38004, 4); }
    void setM6_2(const QString& v) { setShortString(38004, 4, v); }
    QString M7_2() const { return shortString(38009, 4); }
    void setM7_2(const QString& v) { setShortString(38009, 4, v); }
    QString M8_2() const { return shortString(38014, 4); }
    void setM8_2(const QString& v) { setShortString(38014, 4, v); }
    QString M9_2() const { return shortString(38019, 4); }
    void setM9_2(const QString& v) { setShortString(38019, 4, v); }
    QString M10_2() const { return shortString(38024, 4); }
    void setM10_2(const QString& v) { setShortString(38024, 4, v); }
    QString L1_2() const { return shortString(38029, 4); }
    void setL1_2(const QString& v) { setShortString(38029, 4, v); }
    QString L2_2() const { return shortString(38034, 4); }
    void setL2_2(const QString& v) { setShortString(38034, 4, v); }
    QString L3_2() const { return shortString(38039, 4); }
    void setL3_2(const QString& v) { setShortString(38039, 4, v); }
    QString L4_2() const { return shortString(38044, 4); }
    void setL4_2(const QString& v) { setShortString(38044, 4, v); }
    QString L5_2() const { return shortString(38049, 4); }
    void setL5_2(const QString& v) { setShortString(38049, 4, v); }
    QString L6_2() const { return shortString(38054, 4); }
    void setL6_2(const QString& v) { setShortString(38054, 4, v); }
    QString L7_2() const { return shortString(38059, 4); }
    void setL7_2(const QString& v) { setShortString(38059, 4, v); }
    QString L8_2() const { return shortString(38064, 4); }
    void setL8_2(const QString& v) { setShortString(38064, 4, v); }
    QString L9_2() const { return shortString(38069, 4); }
    void setL9_2(const QString& v) { setShortString(38069, 4, v); }
    QString L10_2() const { return shortString(38074, 4); }
    void setL10_2(const QString& v) { setShortString(38074, 4, v); }
    bool FotoKomplettEinlesen() const { return boolean(38079); }
    void setFotoKomplettEinlesen(bool v) { setBoolean(38079, v); }
    std::uint8_t appClusterDXAlarmWWV() const { return u8(38080); }
    void setAppClusterDXAlarmWWV(std::uint8_t v) { setU8(38080, v); }
    bool appcluster160() const { return boolean(38081); }
    void setAppcluster160(bool v) { setBoolean(38081, v); }
    bool appCluster80() const { return boolean(38082); }
    void setAppCluster80(bool v) { setBoolean(38082, v); }
    bool appCluster60() const { return boolean(38083); }
    void setAppCluster60(bool v) { setBoolean(38083, v); }
    bool appCluster40() const { return boolean(38084); }
    void setAppCluster40(bool v) { setBoolean(38084, v); }
    bool appCluster30() const { return boolean(38085); }
    void setAppCluster30(bool v) { setBoolean(38085, v); }
    bool appCluster20() const { return boolean(38086); }
    void setAppCluster20(bool v) { setBoolean(38086, v); }
    bool appCluster17() const { return boolean(38087); }
    void setAppCluster17(bool v) { setBoolean(38087, v); }
    bool appCluster15() const { return boolean(38088); }
    void setAppCluster15(bool v) { setBoolean(38088, v); }
    bool appCluster12() const { return boolean(38089); }
    void setAppCluster12(bool v) { setBoolean(38089, v); }
    bool appCluster10() const { return boolean(38090); }
    void setAppCluster10(bool v) { setBoolean(38090, v); }
    bool appCluster6() const { return boolean(38091); }
    void setAppCluster6(bool v) { setBoolean(38091, v); }
    bool appCluster4() const { return boolean(38092); }
    void setAppCluster4(bool v) { setBoolean(38092, v); }
    bool appCluster2() const { return boolean(38093); }
    void setAppCluster2(bool v) { setBoolean(38093, v); }
    bool appCluster70c() const { return boolean(38094); }
    void setAppCluster70c(bool v) { setBoolean(38094, v); }
    bool appCluster23c() const { return boolean(38095); }
    void setAppCluster23c(bool v) { setBoolean(38095, v); }
    bool appCluster13c() const { return boolean(38096); }
    void setAppCluster13c(bool v) { setBoolean(38096, v); }
    bool appCluster9c() const { return boolean(38097); }
    void setAppCluster9c(bool v) { setBoolean(38097, v); }
    bool appCluster3c() const { return boolean(38098); }
    void setAppCluster3c(bool v) { setBoolean(38098, v); }
    std::uint8_t apphoehenanpassung() const { return u8(38099); }
    void setApphoehenanpassung(std::uint8_t v) { setU8(38099, v); }
    std::uint8_t appLocatorSensorMode() const { return u8(38100); }
    void setAppLocatorSensorMode(std::uint8_t v) { setU8(38100, v); }
    std::uint8_t appAudioCluster() const { return u8(38101); }
    void setAppAudioCluster(std::uint8_t v) { setU8(38101, v); }
    std::uint8_t appAudioLex() const { return u8(38102); }
    void setAppAudioLex(std::uint8_t v) { setU8(38102, v); }
    std::uint8_t appAudioQSO() const { return u8(38103); }
    void setAppAudioQSO(std::uint8_t v) { setU8(38103, v); }
    std::uint8_t appAudioClusterVoice() const { return u8(38104); }
    void setAppAudioClusterVoice(std::uint8_t v) { setU8(38104, v); }
    bool appClusterHintergrund() const { return boolean(38105); }
    void setAppClusterHintergrund(bool v) { setBoolean(38105, v); }
    bool appClusterHintergrundAudio() const { return boolean(38106); }
    void setAppClusterHintergrundAudio(bool v) { setBoolean(38106, v); }
    bool appCluster6c() const { return boolean(38107); }
    void setAppCluster6c(bool v) { setBoolean(38107, v); }
    bool appinitialisiert() const { return boolean(38108); }
    void setAppinitialisiert(bool v) { setBoolean(38108, v); }
    std::uint8_t appSchriftgroesse() const { return u8(38109); }
    void setAppSchriftgroesse(std::uint8_t v) { setU8(38109, v); }
    bool appnQSODatumAuto() const { return boolean(38110); }
    void setAppnQSODatumAuto(bool v) { setBoolean(38110, v); }
    bool appnQSOZeitauto() const { return boolean(38111); }
    void setAppnQSOZeitauto(bool v) { setBoolean(38111, v); }
    bool appQSOSWL() const { return boolean(38112); }
    void setAppQSOSWL(bool v) { setBoolean(38112, v); }
    bool appnQSOModeAnpassung() const { return boolean(38113); }
    void setAppnQSOModeAnpassung(bool v) { setBoolean(38113, v); }
    bool appnQSOLocPref() const { return boolean(38114); }
    void setAppnQSOLocPref(bool v) { setBoolean(38114, v); }
    bool appnQSORSTAnpassung() const { return boolean(38115); }
    void setAppnQSORSTAnpassung(bool v) { setBoolean(38115, v); }
    QString appQSOQSLs() const { return shortString(38116, 3); }
    void setAppQSOQSLs(const QString& v) { setShortString(38116, 3, v); }
    QString appQSLZeile1() const { return shortString(38120, 50); }
    void setAppQSLZeile1(const QString& v) { setShortString(38120, 50, v); }
    QString appQSLZeile2() const { return shortString(38171, 50); }
    void setAppQSLZeile2(const QString& v) { setShortString(38171, 50, v); }
    QString appQSLZeile3() const { return shortString(38222, 50); }
    void setAppQSLZeile3(const QString& v) { setShortString(38222, 50, v); }
    QString appQSLZeile4() const { return shortString(38273, 50); }
    void setAppQSLZeile4(const QString& v) { setShortString(38273, 50, v); }
    std::uint8_t appQSLLayout() const { return u8(38324); }
    void setAppQSLLayout(std::uint8_t v) { setU8(38324, v); }
    QString appName() const { return shortString(38325, 50); }
    void setAppName(const QString& v) { setShortString(38325, 50, v); }
    QString appStrasse() const { return shortString(38376, 50); }
    void setAppStrasse(const QString& v) { setShortString(38376, 50, v); }
    QString appOrt() const { return shortString(38427, 50); }
    void setAppOrt(const QString& v) { setShortString(38427, 50, v); }
    QString appLand() const { return shortString(38478, 50); }
    void setAppLand(const QString& v) { setShortString(38478, 50, v); }
    bool nstart3d() const { return boolean(38529); }
    void setNstart3d(bool v) { setBoolean(38529, v); }
    bool appQSOHistoryFixieren() const { return boolean(38530); }
    void setAppQSOHistoryFixieren(bool v) { setBoolean(38530, v); }
    bool napplog() const { return boolean(38531); }
    void setNapplog(bool v) { setBoolean(38531, v); }
    std::int32_t AppPVLog() const { return i32(38532); }
    void setAppPVLog(std::int32_t v) { setI32(38532, v); }
    bool AppLadenStatistik() const { return boolean(38536); }
    void setAppLadenStatistik(bool v) { setBoolean(38536, v); }
    bool AppLadenCallListe() const { return boolean(38537); }
    void setAppLadenCallListe(bool v) { setBoolean(38537, v); }
    std::int32_t AppUpdLetztCallDaten() const { return i32(38538); }
    void setAppUpdLetztCallDaten(std::int32_t v) { setI32(38538, v); }
    std::int32_t AppUpdLetztCallLoc() const { return i32(38542); }
    void setAppUpdLetztCallLoc(std::int32_t v) { setI32(38542, v); }
    std::int32_t AppUpdLetztDOKDaten() const { return i32(38546); }
    void setAppUpdLetztDOKDaten(std::int32_t v) { setI32(38546, v); }
    QString AppDatum() const { return shortString(38550, 8); }
    void setAppDatum(const QString& v) { setShortString(38550, 8, v); }
    std::uint8_t AppVersionMO() const { return u8(38559); }
    void setAppVersionMO(std::uint8_t v) { setU8(38559, v); }
    std::uint8_t AppVersionPK() const { return u8(38560); }
    void setAppVersionPK(std::uint8_t v) { setU8(38560, v); }
    QString AppGlobCall() const { return shortString(38561, 19); }
    void setAppGlobCall(const QString& v) { setShortString(38561, 19, v); }
    std::int32_t AppQSLCallColor() const { return i32(38581); }
    void setAppQSLCallColor(std::int32_t v) { setI32(38581, v); }
    bool AppEingabenOhneUppercase() const { return boolean(38585); }
    void setAppEingabenOhneUppercase(bool v) { setBoolean(38585, v); }
    bool nAppListBoxVollBtn_alt() const { return boolean(38586); }
    void setNAppListBoxVollBtn_alt(bool v) { setBoolean(38586, v); }
    QString appQSLSuffix() const { return shortString(38587, 3); }
    void setAppQSLSuffix(const QString& v) { setShortString(38587, 3, v); }
    bool externadifanzeigen() const { return boolean(38591); }
    void setExternadifanzeigen(bool v) { setBoolean(38591, v); }
    bool wsjtxanzeigen() const { return boolean(38592); }
    void setWsjtxanzeigen(bool v) { setBoolean(38592, v); }
    QString wsjtxadresse() const { return shortString(38593, 20); }
    void setWsjtxadresse(const QString& v) { setShortString(38593, 20, v); }
    QString wsjtxport() const { return shortString(38614, 5); }
    void setWsjtxport(const QString& v) { setShortString(38614, 5, v); }
    std::int16_t topalarmwidth() const { return i16(38620); }
    void setTopalarmwidth(std::int16_t v) { setI16(38620, v); }
    std::int16_t topalarmheight() const { return i16(38622); }
    void setTopalarmheight(std::int16_t v) { setI16(38622, v); }
    std::int16_t topalarmleft() const { return i16(38624); }
    void setTopalarmleft(std::int16_t v) { setI16(38624, v); }
    std::int16_t topalarmtop() const { return i16(38626); }
    void setTopalarmtop(std::int16_t v) { setI16(38626, v); }
    std::int16_t topalarmrechts() const { return i16(38628); }
    void setTopalarmrechts(std::int16_t v) { setI16(38628, v); }
    std::int16_t topalarmlinks() const { return i16(38630); }
    void setTopalarmlinks(std::int16_t v) { setI16(38630, v); }
    bool topalarmlog() const { return boolean(38632); }
    void setTopalarmlog(bool v) { setBoolean(38632, v); }
    bool topalarmstat() const { return boolean(38633); }
    void setTopalarmstat(bool v) { setBoolean(38633, v); }
    bool topalarmhochkant() const { return boolean(38634); }
    void setTopalarmhochkant(bool v) { setBoolean(38634, v); }
    std::int16_t LastWSJTXProject() const { return i16(38635); }
    void setLastWSJTXProject(std::int16_t v) { setI16(38635, v); }
    bool AppBluetooth() const { return boolean(38637); }
    void setAppBluetooth(bool v) { setBoolean(38637, v); }
    std::uint8_t ModeGruppeRTTY() const { return u8(38638); }
    void setModeGruppeRTTY(std::uint8_t v) { setU8(38638, v); }
    std::uint8_t ModeGruppeAmtor() const { return u8(38639); }
    void setModeGruppeAmtor(std::uint8_t v) { setU8(38639, v); }
    std::uint8_t ModeGruppePactor() const { return u8(38640); }
    void setModeGruppePactor(std::uint8_t v) { setU8(38640, v); }
    std::uint8_t ModeGruppefax() const { return u8(38641); }
    void setModeGruppefax(std::uint8_t v) { setU8(38641, v); }
    std::uint8_t ModeGruppesstv() const { return u8(38642); }
    void setModeGruppesstv(std::uint8_t v) { setU8(38642, v); }
    std::uint8_t ModeGruppeatv() const { return u8(38643); }
    void setModeGruppeatv(std::uint8_t v) { setU8(38643, v); }
    bool chat_LEChatAuto() const { return boolean(38644); }
    void setChat_LEChatAuto(bool v) { setBoolean(38644, v); }
    bool nContScaleFelder() const { return boolean(38645); }
    void setNContScaleFelder(bool v) { setBoolean(38645, v); }
    bool nContScaleListe() const { return boolean(38646); }
    void setNContScaleListe(bool v) { setBoolean(38646, v); }
    bool nContScaleAndere() const { return boolean(38647); }
    void setNContScaleAndere(bool v) { setBoolean(38647, v); }
    bool nContScaleSpeichern() const { return boolean(38648); }
    void setNContScaleSpeichern(bool v) { setBoolean(38648, v); }
    std::int16_t ContScaleI() const { return i16(38649); }
    void setContScaleI(std::int16_t v) { setI16(38649, v); }
    bool nhttps_alle() const { return boolean(38651); }
    void setNhttps_alle(bool v) { setBoolean(38651, v); }
    bool nCloudAnonym() const { return boolean(38652); }
    void setNCloudAnonym(bool v) { setBoolean(38652, v); }
    bool updatebereitinfo() const { return boolean(38653); }
    void setUpdatebereitinfo(bool v) { setBoolean(38653, v); }
    bool StartInfo_neu() const { return boolean(38654); }
    void setStartInfo_neu(bool v) { setBoolean(38654, v); }
    bool Datenschutz_autoexport() const { return boolean(38655); }
    void setDatenschutz_autoexport(bool v) { setBoolean(38655, v); }
    std::int16_t DatenschutzNr() const { return i16(38656); }
    void setDatenschutzNr(std::int16_t v) { setI16(38656, v); }
    bool CloudOnlineLog_neu() const { return boolean(38658); }
    void setCloudOnlineLog_neu(bool v) { setBoolean(38658, v); }
    bool Calldatenfrage() const { return boolean(38659); }
    void setCalldatenfrage(bool v) { setBoolean(38659, v); }
    QByteArray reserved_38660() const { return raw(38660, 1); }
    void setReserved_38660(const QByteArray& v) { setRaw(38660, v.left(1)); }
    bool NutzeApp() const { return boolean(38661); }
    void setNutzeApp(bool v) { setBoolean(38661, v); }
    std::int16_t dxalarmleft() const { return i16(38662); }
    void setDxalarmleft(std::int16_t v) { setI16(38662, v); }
    std::int16_t dxalarmtop() const { return i16(38664); }
    void setDxalarmtop(std::int16_t v) { setI16(38664, v); }
    std::int16_t dxalarmheight() const { return i16(38666); }
    void setDxalarmheight(std::int16_t v) { setI16(38666, v); }
    std::int16_t dxalarmwidth() const { return i16(38668); }
    void setDxalarmwidth(std::int16_t v) { setI16(38668, v); }
    std::uint8_t dxalarmstate() const { return u8(38670); }
    void setDxalarmstate(std::uint8_t v) { setU8(38670, v); }
    std::uint8_t BandgrenzenIARU() const { return u8(38671); }
    void setBandgrenzenIARU(std::uint8_t v) { setU8(38671, v); }
    bool LexEinstellungen() const { return boolean(38672); }
    void setLexEinstellungen(bool v) { setBoolean(38672, v); }
    bool nCallbookOptimierung() const { return boolean(38673); }
    void setNCallbookOptimierung(bool v) { setBoolean(38673, v); }
    QByteArray reserved_38674() const { return raw(38674, 1); }
    void setReserved_38674(const QByteArray& v) { setRaw(38674, v.left(1)); }
    QByteArray reserved_38675() const { return raw(38675, 1); }
    void setReserved_38675(const QByteArray& v) { setRaw(38675, v.left(1)); }
    bool nAppListBoxVollBtn_neu() const { return boolean(38676); }
    void setNAppListBoxVollBtn_neu(bool v) { setBoolean(38676, v); }
    bool externadifanzeigenListe() const { return boolean(38677); }
    void setExternadifanzeigenListe(bool v) { setBoolean(38677, v); }
    bool webseitefest() const { return boolean(38678); }
    void setWebseitefest(bool v) { setBoolean(38678, v); }
    bool nNavigationskarte() const { return boolean(38679); }
    void setNNavigationskarte(bool v) { setBoolean(38679, v); }
    bool nCat_Standardtimer1() const { return boolean(38680); }
    void setNCat_Standardtimer1(bool v) { setBoolean(38680, v); }
    bool externadifhrdfast() const { return boolean(38681); }
    void setExternadifhrdfast(bool v) { setBoolean(38681, v); }
    bool nspaltenrelativ() const { return boolean(38682); }
    void setNspaltenrelativ(bool v) { setBoolean(38682, v); }
    std::uint8_t eqslimportausinbox() const { return u8(38683); }
    void setEqslimportausinbox(std::uint8_t v) { setU8(38683, v); }
    QByteArray ExportmitQSL() const { return raw(38684, 20); }
    void setExportmitQSL(const QByteArray& v) { setRaw(38684, v.left(20)); }
    QByteArray ExportmitQSLnicht() const { return raw(38704, 20); }
    void setExportmitQSLnicht(const QByteArray& v) { setRaw(38704, v.left(20)); }
    std::uint8_t eqslimportinboxhaken() const { return u8(38724); }
    void setEqslimportinboxhaken(std::uint8_t v) { setU8(38724, v); }
    std::uint8_t wedbProgEndeLetzteKW() const { return u8(38725); }
    void setWedbProgEndeLetzteKW(std::uint8_t v) { setU8(38725, v); }
    std::uint8_t wedbProgEndeLetzterMonat() const { return u8(38726); }
    void setWedbProgEndeLetzterMonat(std::uint8_t v) { setU8(38726, v); }
    QByteArray webdbnaktiv() const { return raw(38727, 20); }
    void setWebdbnaktiv(const QByteArray& v) { setRaw(38727, v.left(20)); }
    bool lotwexportweb() const { return boolean(38747); }
    void setLotwexportweb(bool v) { setBoolean(38747, v); }
    bool contestwebabfrageLoc() const { return boolean(38748); }
    void setContestwebabfrageLoc(bool v) { setBoolean(38748, v); }
    bool CBauto_alteversion() const { return boolean(38749); }
    void setCBauto_alteversion(bool v) { setBoolean(38749, v); }
    bool externadifvorgaben() const { return boolean(38750); }
    void setExternadifvorgaben(bool v) { setBoolean(38750, v); }
    bool externadif1auto() const { return boolean(38751); }
    void setExternadif1auto(bool v) { setBoolean(38751, v); }
    bool externadif2auto() const { return boolean(38752); }
    void setExternadif2auto(bool v) { setBoolean(38752, v); }
    bool externadif3auto() const { return boolean(38753); }
    void setExternadif3auto(bool v) { setBoolean(38753, v); }
    QString appqrcodeaufloesung() const { return shortString(38754, 10); }
    void setAppqrcodeaufloesung(const QString& v) { setShortString(38754, 10, v); }
    bool nLabelRSTrErsetzung() const { return boolean(38765); }
    void setNLabelRSTrErsetzung(bool v) { setBoolean(38765, v); }
    std::int16_t StartBildnrNeu() const { return i16(38766); }
    void setStartBildnrNeu(std::int16_t v) { setI16(38766, v); }
    bool RXonAir_Aktiv() const { return boolean(38768); }
    void setRXonAir_Aktiv(bool v) { setBoolean(38768, v); }
    bool RXonAir_CatImmer() const { return boolean(38769); }
    void setRXonAir_CatImmer(bool v) { setBoolean(38769, v); }
    bool RXonAir_offAnzeigen() const { return boolean(38770); }
    void setRXonAir_offAnzeigen(bool v) { setBoolean(38770, v); }
    bool ExternADIFimmer() const { return boolean(38771); }
    void setExternADIFimmer(bool v) { setBoolean(38771, v); }
    bool RXonAir_merken() const { return boolean(38772); }
    void setRXonAir_merken(bool v) { setBoolean(38772, v); }
    QString RXonAir_lastmode() const { return shortString(38773, 8); }
    void setRXonAir_lastmode(const QString& v) { setShortString(38773, 8, v); }
    double RXonAir_lastfreq() const { return f64(38782); }
    void setRXonAir_lastfreq(double v) { setF64(38782, v); }
    std::uint8_t https_onlinelog() const { return u8(38790); }
    void setHttps_onlinelog(std::uint8_t v) { setU8(38790, v); }
    bool napphttps() const { return boolean(38791); }
    void setNapphttps(bool v) { setBoolean(38791, v); }
    bool contestwebabfrageName() const { return boolean(38792); }
    void setContestwebabfrageName(bool v) { setBoolean(38792, v); }
    bool eqslimportfotobox() const { return boolean(38793); }
    void setEqslimportfotobox(bool v) { setBoolean(38793, v); }
    bool Keyer_Schnellspeichern() const { return boolean(38794); }
    void setKeyer_Schnellspeichern(bool v) { setBoolean(38794, v); }
    bool neqslfotobox_autospeichern() const { return boolean(38795); }
    void setNeqslfotobox_autospeichern(bool v) { setBoolean(38795, v); }
    bool webabfragen() const { return boolean(38796); }
    void setWebabfragen(bool v) { setBoolean(38796, v); }
    bool RXonAir_infotext_nurwennonair() const { return boolean(38797); }
    void setRXonAir_infotext_nurwennonair(bool v) { setBoolean(38797, v); }
    std::uint8_t MaxBildgroesse() const { return u8(38798); }
    void setMaxBildgroesse(std::uint8_t v) { setU8(38798, v); }
    bool nWebAsynchron() const { return boolean(38799); }
    void setNWebAsynchron(bool v) { setBoolean(38799, v); }
    bool nPreloads() const { return boolean(38800); }
    void setNPreloads(bool v) { setBoolean(38800, v); }
    std::uint8_t Clusterkarteanzeige() const { return u8(38801); }
    void setClusterkarteanzeige(std::uint8_t v) { setU8(38801, v); }
    bool Clusterkarteschriftschwarz_alt() const { return boolean(38802); }
    void setClusterkarteschriftschwarz_alt(bool v) { setBoolean(38802, v); }
    bool nCat_Standardtimer2() const { return boolean(38803); }
    void setNCat_Standardtimer2(bool v) { setBoolean(38803, v); }
    bool nQSLVorschlag() const { return boolean(38804); }
    void setNQSLVorschlag(bool v) { setBoolean(38804, v); }
    bool Edge() const { return boolean(38805); }
    void setEdge(bool v) { setBoolean(38805, v); }
    QString appPC_IP() const { return shortString(38806, 15); }
    void setAppPC_IP(const QString& v) { setShortString(38806, 15, v); }
    bool ClusterkarteKontrast_alt() const { return boolean(38822); }
    void setClusterkarteKontrast_alt(bool v) { setBoolean(38822, v); }
    QString qrzcom_pw2() const { return shortString(38823, 10); }
    void setQrzcom_pw2(const QString& v) { setShortString(38823, 10, v); }
    std::int32_t KarteColorStat() const { return i32(38834); }
    void setKarteColorStat(std::int32_t v) { setI32(38834, v); }
    std::int32_t KarteLocColorStat() const { return i32(38838); }
    void setKarteLocColorStat(std::int32_t v) { setI32(38838, v); }
    QString Stat_DiagrammDashboard() const { return shortString(38842, 6); }
    void setStat_DiagrammDashboard(const QString& v) { setShortString(38842, 6, v); }
    std::uint8_t Stat_DiagrammDashboardZeitablaufZR() const { return u8(38849); }
    void setStat_DiagrammDashboardZeitablaufZR(std::uint8_t v) { setU8(38849, v); }
    std::uint8_t Stat_DiagrammDashboardZeitraumZR() const { return u8(38850); }
    void setStat_DiagrammDashboardZeitraumZR(std::uint8_t v) { setU8(38850, v); }
    QString Stat_KarteDashboard() const { return shortString(38851, 6); }
    void setStat_KarteDashboard(const QString& v) { setShortString(38851, 6, v); }
    bool nStat_AnzeigeGearbeitetImDiagramm() const { return boolean(38858); }
    void setNStat_AnzeigeGearbeitetImDiagramm(bool v) { setBoolean(38858, v); }
    bool nStat_AnzeigeBestaetigtImDiagramm() const { return boolean(38859); }
    void setNStat_AnzeigeBestaetigtImDiagramm(bool v) { setBoolean(38859, v); }
    bool Stat_MitDeleted() const { return boolean(38860); }
    void setStat_MitDeleted(bool v) { setBoolean(38860, v); }
    bool Stat_MitSDOK() const { return boolean(38861); }
    void setStat_MitSDOK(bool v) { setBoolean(38861, v); }
    bool nKarteDXCCListe() const { return boolean(38862); }
    void setNKarteDXCCListe(bool v) { setBoolean(38862, v); }
    bool nKarteOrteListe() const { return boolean(38863); }
    void setNKarteOrteListe(bool v) { setBoolean(38863, v); }
    std::int32_t SatKarteFestland() const { return i32(38864); }
    void setSatKarteFestland(std::int32_t v) { setI32(38864, v); }
    bool satnurhoerbar() const { return boolean(38868); }
    void setSatnurhoerbar(bool v) { setBoolean(38868, v); }
    bool satnuraktiv() const { return boolean(38869); }
    void setSatnuraktiv(bool v) { setBoolean(38869, v); }
    bool satnurfavoriten() const { return boolean(38870); }
    void setSatnurfavoriten(bool v) { setBoolean(38870, v); }
    bool SatKartePhysis() const { return boolean(38871); }
    void setSatKartePhysis(bool v) { setBoolean(38871, v); }
    bool nDLKarteAuto() const { return boolean(38872); }
    void setNDLKarteAuto(bool v) { setBoolean(38872, v); }
    bool nKartePrefixInteraktiv() const { return boolean(38873); }
    void setNKartePrefixInteraktiv(bool v) { setBoolean(38873, v); }
    std::uint8_t AuswahlQSOKeynr() const { return u8(38874); }
    void setAuswahlQSOKeynr(std::uint8_t v) { setU8(38874, v); }
    QString GlobAktSat() const { return shortString(38875, 30); }
    void setGlobAktSat(const QString& v) { setShortString(38875, 30, v); }
    std::int32_t ClusterKarteFestlandFarbe() const { return i32(38906); }
    void setClusterKarteFestlandFarbe(std::int32_t v) { setI32(38906, v); }
    std::int32_t ClusterKarteWasserFarbe() const { return i32(38910); }
    void setClusterKarteWasserFarbe(std::int32_t v) { setI32(38910, v); }
    std::int32_t ClusterKarteLocFarbe() const { return i32(38914); }
    void setClusterKarteLocFarbe(std::int32_t v) { setI32(38914, v); }
    bool ClusterKarteLocFett() const { return boolean(38918); }
    void setClusterKarteLocFett(bool v) { setBoolean(38918, v); }
    bool nClusterKarteWassertransparent() const { return boolean(38919); }
    void setNClusterKarteWassertransparent(bool v) { setBoolean(38919, v); }
    std::int32_t SatKarteWasser() const { return i32(38920); }
    void setSatKarteWasser(std::int32_t v) { setI32(38920, v); }
    bool nSatKarteWassertransparent() const { return boolean(38924); }
    void setNSatKarteWassertransparent(bool v) { setBoolean(38924, v); }
    bool SatKartePhysisBunt() const { return boolean(38925); }
    void setSatKartePhysisBunt(bool v) { setBoolean(38925, v); }
    bool SatKarteKontrast() const { return boolean(38926); }
    void setSatKarteKontrast(bool v) { setBoolean(38926, v); }
    std::int32_t Hauptfoto_geaendert() const { return i32(38927); }
    void setHauptfoto_geaendert(std::int32_t v) { setI32(38927, v); }
    bool nletzteSuchbegriffe_anzeigen() const { return boolean(38931); }
    void setNletzteSuchbegriffe_anzeigen(bool v) { setBoolean(38931, v); }
    bool nletzteSuchbegriffe_speichern() const { return boolean(38932); }
    void setNletzteSuchbegriffe_speichern(bool v) { setBoolean(38932, v); }
    bool nzeilenabstandGrossAllg() const { return boolean(38933); }
    void setNzeilenabstandGrossAllg(bool v) { setBoolean(38933, v); }
    std::int32_t spaltencolor() const { return i32(38934); }
    void setSpaltencolor(std::int32_t v) { setI32(38934, v); }
    bool nSpaltenHervorhebenAllg() const { return boolean(38938); }
    void setNSpaltenHervorhebenAllg(bool v) { setBoolean(38938, v); }
    QString ClusterBrowSpalten() const { return shortString(38939, 10); }
    void setClusterBrowSpalten(const QString& v) { setShortString(38939, 10, v); }
    bool nClusterspaltenauto() const { return boolean(38950); }
    void setNClusterspaltenauto(bool v) { setBoolean(38950, v); }
    bool nClusterbandplangross() const { return boolean(38951); }
    void setNClusterbandplangross(bool v) { setBoolean(38951, v); }
    bool nClusterspaltenlinien() const { return boolean(38952); }
    void setNClusterspaltenlinien(bool v) { setBoolean(38952, v); }
    QByteArray ClusterGrossSpaltenVerkleinert() const { return raw(38953, 200); }
    void setClusterGrossSpaltenVerkleinert(const QByteArray& v) { setRaw(38953, v.left(200)); }
    bool nStat_TabelleSchriftAnpassen() const { return boolean(39153); }
    void setNStat_TabelleSchriftAnpassen(bool v) { setBoolean(39153, v); }
    bool ClusterKarteShapesgross() const { return boolean(39154); }
    void setClusterKarteShapesgross(bool v) { setBoolean(39154, v); }
    bool ClusterBrowMax() const { return boolean(39155); }
    void setClusterBrowMax(bool v) { setBoolean(39155, v); }
    bool ClusterDXCCname() const { return boolean(39156); }
    void setClusterDXCCname(bool v) { setBoolean(39156, v); }
    bool ClusterDXCCflagge() const { return boolean(39157); }
    void setClusterDXCCflagge(bool v) { setBoolean(39157, v); }
    bool SpaltenHervorhebenLog() const { return boolean(39158); }
    void setSpaltenHervorhebenLog(bool v) { setBoolean(39158, v); }
    bool Update_GleichUebersicht() const { return boolean(39159); }
    void setUpdate_GleichUebersicht(bool v) { setBoolean(39159, v); }
    bool Update_ReleaseInfoGross() const { return boolean(39160); }
    void setUpdate_ReleaseInfoGross(bool v) { setBoolean(39160, v); }
    bool Update_KeineCalldaten() const { return boolean(39161); }
    void setUpdate_KeineCalldaten(bool v) { setBoolean(39161, v); }
    bool Update_KeineDXCCFotos() const { return boolean(39162); }
    void setUpdate_KeineDXCCFotos(bool v) { setBoolean(39162, v); }
    bool Contest_DXAlarm() const { return boolean(39163); }
    void setContest_DXAlarm(bool v) { setBoolean(39163, v); }
    bool Contest_Statistik() const { return boolean(39164); }
    void setContest_Statistik(bool v) { setBoolean(39164, v); }
    bool Contest_Karte() const { return boolean(39165); }
    void setContest_Karte(bool v) { setBoolean(39165, v); }
    bool nEdge_nochnicht() const { return boolean(39166); }
    void setNEdge_nochnicht(bool v) { setBoolean(39166, v); }
    bool Clusterbandplanmodi() const { return boolean(39167); }
    void setClusterbandplanmodi(bool v) { setBoolean(39167, v); }
    std::int16_t DXCCAwardSplitterBrowLeft() const { return i16(39168); }
    void setDXCCAwardSplitterBrowLeft(std::int16_t v) { setI16(39168, v); }
    std::int16_t DXCCAwardSplitterZFTop() const { return i16(39170); }
    void setDXCCAwardSplitterZFTop(std::int16_t v) { setI16(39170, v); }
    bool DXCCAwardZFMitDXCCListe() const { return boolean(39172); }
    void setDXCCAwardZFMitDXCCListe(bool v) { setBoolean(39172, v); }
    bool Contest_alt() const { return boolean(39173); }
    void setContest_alt(bool v) { setBoolean(39173, v); }
    std::int32_t Contest_KarteFestlandFarbe() const { return i32(39174); }
    void setContest_KarteFestlandFarbe(std::int32_t v) { setI32(39174, v); }
    std::int32_t Contest_KarteWasserFarbe() const { return i32(39178); }
    void setContest_KarteWasserFarbe(std::int32_t v) { setI32(39178, v); }
    std::int32_t Contest_KarteLocFarbe() const { return i32(39182); }
    void setContest_KarteLocFarbe(std::int32_t v) { setI32(39182, v); }
    bool Contest_KarteLocFett() const { return boolean(39186); }
    void setContest_KarteLocFett(bool v) { setBoolean(39186, v); }
    bool nContest_KarteWassertransparent() const { return boolean(39187); }
    void setNContest_KarteWassertransparent(bool v) { setBoolean(39187, v); }
    std::int16_t HauptWinTopMax() const { return i16(39188); }
    void setHauptWinTopMax(std::int16_t v) { setI16(39188, v); }
    std::int16_t HauptWinLeftMax() const { return i16(39190); }
    void setHauptWinLeftMax(std::int16_t v) { setI16(39190, v); }
    bool Contest_Multiinvers() const { return boolean(39192); }
    void setContest_Multiinvers(bool v) { setBoolean(39192, v); }
    bool Stat_DiagrammLinien() const { return boolean(39193); }
    void setStat_DiagrammLinien(bool v) { setBoolean(39193, v); }
    bool WebQSO_FensterKlein() const { return boolean(39194); }
    void setWebQSO_FensterKlein(bool v) { setBoolean(39194, v); }
    std::int16_t Contest_StatWidth() const { return i16(39195); }
    void setContest_StatWidth(std::int16_t v) { setI16(39195, v); }
    std::int16_t Contest_KarteWidth() const { return i16(39197); }
    void setContest_KarteWidth(std::int16_t v) { setI16(39197, v); }
    std::int16_t Contest_LogWidth() const { return i16(39199); }
    void setContest_LogWidth(std::int16_t v) { setI16(39199, v); }
    bool callfett() const { return boolean(39201); }
    void setCallfett(bool v) { setBoolean(39201, v); }
    std::int16_t Contest_RechtsWidthUKW() const { return i16(39202); }
    void setContest_RechtsWidthUKW(std::int16_t v) { setI16(39202, v); }
    std::int16_t Contest_RechtsWidthStd() const { return i16(39204); }
    void setContest_RechtsWidthStd(std::int16_t v) { setI16(39204, v); }
    std::uint8_t EMailFeld() const { return u8(39206); }
    void setEMailFeld(std::uint8_t v) { setU8(39206, v); }
    bool WebQSO_FensterVerbergen() const { return boolean(39207); }
    void setWebQSO_FensterVerbergen(bool v) { setBoolean(39207, v); }
    QByteArray toolbarArr() const { return raw(39208, 100); }
    void setToolbarArr(const QByteArray& v) { setRaw(39208, v.left(100)); }
    bool LC_DuplikatModeIgnorieren() const { return boolean(39308); }
    void setLC_DuplikatModeIgnorieren(bool v) { setBoolean(39308, v); }
    bool LC_DuplikatUTCIgnorieren() const { return boolean(39309); }
    void setLC_DuplikatUTCIgnorieren(bool v) { setBoolean(39309, v); }
    bool LC_DuplikatBandStattFreq() const { return boolean(39310); }
    void setLC_DuplikatBandStattFreq(bool v) { setBoolean(39310, v); }
    bool nLC_mitUebersicht() const { return boolean(39311); }
    void setNLC_mitUebersicht(bool v) { setBoolean(39311, v); }
    bool nWebQSO_mitUebersicht() const { return boolean(39312); }
    void setNWebQSO_mitUebersicht(bool v) { setBoolean(39312, v); }
    bool nUebersichtsfensterAnimationen() const { return boolean(39313); }
    void setNUebersichtsfensterAnimationen(bool v) { setBoolean(39313, v); }
    bool LE_EditAbstandGross() const { return boolean(39314); }
    void setLE_EditAbstandGross(bool v) { setBoolean(39314, v); }
    bool aktal_endzeit() const { return boolean(39315); }
    void setAktal_endzeit(bool v) { setBoolean(39315, v); }
    bool aktal_station() const { return boolean(39316); }
    void setAktal_station(bool v) { setBoolean(39316, v); }
    bool LE_hideminimiert() const { return boolean(39317); }
    void setLE_hideminimiert(bool v) { setBoolean(39317, v); }
    bool Rechts_ExpertenmodusContest() const { return boolean(39318); }
    void setRechts_ExpertenmodusContest(bool v) { setBoolean(39318, v); }
    bool Contest_QSOdirektsenden() const { return boolean(39319); }
    void setContest_QSOdirektsenden(bool v) { setBoolean(39319, v); }
    bool Rechts_ExpertenmodusLogs() const { return boolean(39320); }
    void setRechts_ExpertenmodusLogs(bool v) { setBoolean(39320, v); }
    bool Rechts_ExpertenmodusUpdate() const { return boolean(39321); }
    void setRechts_ExpertenmodusUpdate(bool v) { setBoolean(39321, v); }
    bool Rechts_ExpertenmodusKarte() const { return boolean(39322); }
    void setRechts_ExpertenmodusKarte(bool v) { setBoolean(39322, v); }
    bool Rechts_ExpertenmodusLE() const { return boolean(39323); }
    void setRechts_ExpertenmodusLE(bool v) { setBoolean(39323, v); }
    bool Rechts_ExpertenmodusHaupt() const { return boolean(39324); }
    void setRechts_ExpertenmodusHaupt(bool v) { setBoolean(39324, v); }
    bool Rechts_ExpertenmodusStat() const { return boolean(39325); }
    void setRechts_ExpertenmodusStat(bool v) { setBoolean(39325, v); }
    bool Rechts_ExpertenmodusSat() const { return boolean(39326); }
    void setRechts_ExpertenmodusSat(bool v) { setBoolean(39326, v); }
    bool Rechts_ExpertenmodusQSLBibo() const { return boolean(39327); }
    void setRechts_ExpertenmodusQSLBibo(bool v) { setBoolean(39327, v); }
    bool Rechts_ExpertenmodusWebQSO() const { return boolean(39328); }
    void setRechts_ExpertenmodusWebQSO(bool v) { setBoolean(39328, v); }
    bool Rechts_ExpertenmodusChat() const { return boolean(39329); }
    void setRechts_ExpertenmodusChat(bool v) { setBoolean(39329, v); }
    bool Rechts_ExpertenmodusAktualisieren() const { return boolean(39330); }
    void setRechts_ExpertenmodusAktualisieren(bool v) { setBoolean(39330, v); }
    bool Rechts_ExpertenmodusSonst() const { return boolean(39331); }
    void setRechts_ExpertenmodusSonst(bool v) { setBoolean(39331, v); }
    bool Rechts_ExpertenmodusCluster() const { return boolean(39332); }
    void setRechts_ExpertenmodusCluster(bool v) { setBoolean(39332, v); }
    bool nChat_VelmoraZeigen() const { return boolean(39333); }
    void setNChat_VelmoraZeigen(bool v) { setBoolean(39333, v); }
    std::uint8_t CAT_Hersteller3() const { return u8(39334); }
    void setCAT_Hersteller3(std::uint8_t v) { setU8(39334, v); }
    std::uint8_t CAT_Typ3() const { return u8(39335); }
    void setCAT_Typ3(std::uint8_t v) { setU8(39335, v); }
    QString CAT_Baud3() const { return shortString(39336, 6); }
    void setCAT_Baud3(const QString& v) { setShortString(39336, 6, v); }
    std::uint8_t CAT_Port3() const { return u8(39343); }
    void setCAT_Port3(std::uint8_t v) { setU8(39343, v); }
    QString CAT_Adr3() const { return shortString(39344, 4); }
    void setCAT_Adr3(const QString& v) { setShortString(39344, 4, v); }
    bool nCAT_VCC3() const { return boolean(39349); }
    void setNCAT_VCC3(bool v) { setBoolean(39349, v); }
    bool CAT_1SB3() const { return boolean(39350); }
    void setCAT_1SB3(bool v) { setBoolean(39350, v); }
    bool CAT_RTS13() const { return boolean(39351); }
    void setCAT_RTS13(bool v) { setBoolean(39351, v); }
    std::uint8_t CAT_RTS23() const { return u8(39352); }
    void setCAT_RTS23(std::uint8_t v) { setU8(39352, v); }
    std::uint8_t CAT_DTR23() const { return u8(39353); }
    void setCAT_DTR23(std::uint8_t v) { setU8(39353, v); }
    QString cat_typname3() const { return shortString(39354, 49); }
    void setCat_typname3(const QString& v) { setShortString(39354, 49, v); }
    bool ncatmode3() const { return boolean(39404); }
    void setNcatmode3(bool v) { setBoolean(39404, v); }
    bool ncatmoder3() const { return boolean(39405); }
    void setNcatmoder3(bool v) { setBoolean(39405, v); }
    bool ncatzurueck3() const { return boolean(39406); }
    void setNcatzurueck3(bool v) { setBoolean(39406, v); }
    bool mitcatcomm23_() const { return boolean(39407); }
    void setMitcatcomm23_(bool v) { setBoolean(39407, v); }
    double catoffsetvon13() const { return f64(39408); }
    void setCatoffsetvon13(double v) { setF64(39408, v); }
    double catoffsetvon23() const { return f64(39416); }
    void setCatoffsetvon23(double v) { setF64(39416, v); }
    double catoffsetvon33() const { return f64(39424); }
    void setCatoffsetvon33(double v) { setF64(39424, v); }
    double catoffsetbis13() const { return f64(39432); }
    void setCatoffsetbis13(double v) { setF64(39432, v); }
    double catoffsetbis23() const { return f64(39440); }
    void setCatoffsetbis23(double v) { setF64(39440, v); }
    double catoffsetbis33() const { return f64(39448); }
    void setCatoffsetbis33(double v) { setF64(39448, v); }
    double catoffset13() const { return f64(39456); }
    void setCatoffset13(double v) { setF64(39456, v); }
    double catoffset23() const { return f64(39464); }
    void setCatoffset23(double v) { setF64(39464, v); }
    double catoffset33() const { return f64(39472); }
    void setCatoffset33(double v) { setF64(39472, v); }
    std::uint8_t CAT_Hersteller4() const { return u8(39480); }
    void setCAT_Hersteller4(std::uint8_t v) { setU8(39480, v); }
    std::uint8_t CAT_Typ4() const { return u8(39481); }
    void setCAT_Typ4(std::uint8_t v) { setU8(39481, v); }
    QString CAT_Baud4() const { return shortString(39482, 6); }
    void setCAT_Baud4(const QString& v) { setShortString(39482, 6, v); }
    std::uint8_t CAT_Port4() const { return u8(39489); }
    void setCAT_Port4(std::uint8_t v) { setU8(39489, v); }
    QString CAT_Adr4() const { return shortString(39490, 4); }
    void setCAT_Adr4(const QString& v) { setShortString(39490, 4, v); }
    bool nCAT_VCC4() const { return boolean(39495); }
    void setNCAT_VCC4(bool v) { setBoolean(39495, v); }
    bool CAT_1SB4() const { return boolean(39496); }
    void setCAT_1SB4(bool v) { setBoolean(39496, v); }
    bool CAT_RTS14() const { return boolean(39497); }
    void setCAT_RTS14(bool v) { setBoolean(39497, v); }
    std::uint8_t CAT_RTS24() const { return u8(39498); }
    void setCAT_RTS24(std::uint8_t v) { setU8(39498, v); }
    std::uint8_t CAT_DTR24() const { return u8(39499); }
    void setCAT_DTR24(std::uint8_t v) { setU8(39499, v); }
    QString cat_typname4() const { return shortString(39500, 49); }
    void setCat_typname4(const QString& v) { setShortString(39500, 49, v); }
    bool ncatmode4() const { return boolean(39550); }
    void setNcatmode4(bool v) { setBoolean(39550, v); }
    bool ncatmoder4() const { return boolean(39551); }
    void setNcatmoder4(bool v) { setBoolean(39551, v); }
    bool ncatzurueck4() const { return boolean(39552); }
    void setNcatzurueck4(bool v) { setBoolean(39552, v); }
    bool mitcatcomm24_() const { return boolean(39553); }
    void setMitcatcomm24_(bool v) { setBoolean(39553, v); }
    double catoffsetvon14() const { return f64(39554); }
    void setCatoffsetvon14(double v) { setF64(39554, v); }
    double catoffsetvon24() const { return f64(39562); }
    void setCatoffsetvon24(double v) { setF64(39562, v); }
    double catoffsetvon34() const { return f64(39570); }
    void setCatoffsetvon34(double v) { setF64(39570, v); }
    double catoffsetbis14() const { return f64(39578); }
    void setCatoffsetbis14(double v) { setF64(39578, v); }
    double catoffsetbis24() const { return f64(39586); }
    void setCatoffsetbis24(double v) { setF64(39586, v); }
    double catoffsetbis34() const { return f64(39594); }
    void setCatoffsetbis34(double v) { setF64(39594, v); }
    double catoffset14() const { return f64(39602); }
    void setCatoffset14(double v) { setF64(39602, v); }
    double catoffset24() const { return f64(39610); }
    void setCatoffset24(double v) { setF64(39610, v); }
    double catoffset34() const { return f64(39618); }
    void setCatoffset34(double v) { setF64(39618, v); }
    bool CATautotrennen3() const { return boolean(39626); }
    void setCATautotrennen3(bool v) { setBoolean(39626, v); }
    bool CATautotrennen4() const { return boolean(39627); }
    void setCATautotrennen4(bool v) { setBoolean(39627, v); }
    QString Rotor_Baud2() const { return shortString(39628, 6); }
    void setRotor_Baud2(const QString& v) { setShortString(39628, 6, v); }
    std::uint8_t Rotor_Port2() const { return u8(39635); }
    void setRotor_Port2(std::uint8_t v) { setU8(39635, v); }
    bool Rotor_VCC2() const { return boolean(39636); }
    void setRotor_VCC2(bool v) { setBoolean(39636, v); }
    bool Rotor_1SB2() const { return boolean(39637); }
    void setRotor_1SB2(bool v) { setBoolean(39637, v); }
    QString Rotor_Typ2() const { return shortString(39638, 20); }
    void setRotor_Typ2(const QString& v) { setShortString(39638, 20, v); }
    std::uint8_t Rotor_Nr() const { return u8(39659); }
    void setRotor_Nr(std::uint8_t v) { setU8(39659, v); }
    bool Update_KeinNeustart() const { return boolean(39660); }
    void setUpdate_KeinNeustart(bool v) { setBoolean(39660, v); }
    bool externadif4auto() const { return boolean(39661); }
    void setExternadif4auto(bool v) { setBoolean(39661, v); }
    bool externadif5auto() const { return boolean(39662); }
    void setExternadif5auto(bool v) { setBoolean(39662, v); }
    bool externadif6auto() const { return boolean(39663); }
    void setExternadif6auto(bool v) { setBoolean(39663, v); }
    bool zeilenhervorhebenCluster() const { return boolean(39664); }
    void setZeilenhervorhebenCluster(bool v) { setBoolean(39664, v); }
    std::uint8_t dummy__() const { return u8(39665); }
    void setDummy__(std::uint8_t v) { setU8(39665, v); }
    std::uint8_t lotwimportDataUmbenennen_FT4() const { return u8(39666); }
    void setLotwimportDataUmbenennen_FT4(std::uint8_t v) { setU8(39666, v); }
    std::uint8_t lotwimportDataUmbenennen_Vara() const { return u8(39667); }
    void setLotwimportDataUmbenennen_Vara(std::uint8_t v) { setU8(39667, v); }
    std::int32_t Karte_FarbenNeutral_Festland_() const { return i32(39668); }
    void setKarte_FarbenNeutral_Festland_(std::int32_t v) { setI32(39668, v); }
    bool Karte_FarbenNeutral_Wassertransparent() const { return boolean(39672); }
    void setKarte_FarbenNeutral_Wassertransparent(bool v) { setBoolean(39672, v); }
    std::int32_t Karte_FarbenNeutral_Wasser_() const { return i32(39673); }
    void setKarte_FarbenNeutral_Wasser_(std::int32_t v) { setI32(39673, v); }
    std::int32_t Karte_FarbenNeutral_Orte_() const { return i32(39677); }
    void setKarte_FarbenNeutral_Orte_(std::int32_t v) { setI32(39677, v); }
    std::int32_t Karte_FarbenNeutral_Ortsnamen_() const { return i32(39681); }
    void setKarte_FarbenNeutral_Ortsnamen_(std::int32_t v) { setI32(39681, v); }
    bool Karte_FarbenNeutral_Umrisse() const { return boolean(39685); }
    void setKarte_FarbenNeutral_Umrisse(bool v) { setBoolean(39685, v); }
    bool Karte_FarbenPhysis_Wassertransparent() const { return boolean(39686); }
    void setKarte_FarbenPhysis_Wassertransparent(bool v) { setBoolean(39686, v); }
    bool Karte_FarbenPolitisch_Wassertransparent() const { return boolean(39687); }
    void setKarte_FarbenPolitisch_Wassertransparent(bool v) { setBoolean(39687, v); }
    bool Karte_FarbenDL_Wassertransparent() const { return boolean(39688); }
    void setKarte_FarbenDL_Wassertransparent(bool v) { setBoolean(39688, v); }
    bool Karte_Locatorfett() const { return boolean(39689); }
    void setKarte_Locatorfett(bool v) { setBoolean(39689, v); }
    std::uint8_t Karte_Schriftgroesse() const { return u8(39690); }
    void setKarte_Schriftgroesse(std::uint8_t v) { setU8(39690, v); }
    bool Autobackhinweis_Wochentage() const { return boolean(39691); }
    void setAutobackhinweis_Wochentage(bool v) { setBoolean(39691, v); }
    bool nContest_AuswahlZuerst() const { return boolean(39692); }
    void setNContest_AuswahlZuerst(bool v) { setBoolean(39692, v); }
    bool Cluster_BeimLetztenAufrufGenutzt() const { return boolean(39693); }
    void setCluster_BeimLetztenAufrufGenutzt(bool v) { setBoolean(39693, v); }
    bool Contest_KarteSpots() const { return boolean(39694); }
    void setContest_KarteSpots(bool v) { setBoolean(39694, v); }
    QString Stat_MatrixBaenderDXCC() const { return shortString(39695, 30); }
    void setStat_MatrixBaenderDXCC(const QString& v) { setShortString(39695, 30, v); }
    QString Stat_MatrixBaenderDOK() const { return shortString(39726, 30); }
    void setStat_MatrixBaenderDOK(const QString& v) { setShortString(39726, 30, v); }
    QString Stat_MatrixModiDXCC() const { return shortString(39757, 5); }
    void setStat_MatrixModiDXCC(const QString& v) { setShortString(39757, 5, v); }
    QString Stat_MatrixModiDOK() const { return shortString(39763, 5); }
    void setStat_MatrixModiDOK(const QString& v) { setShortString(39763, 5, v); }
    std::uint8_t farbenindexpolNacht() const { return u8(39769); }
    void setFarbenindexpolNacht(std::uint8_t v) { setU8(39769, v); }
    std::uint8_t farbenindexphysNacht() const { return u8(39770); }
    void setFarbenindexphysNacht(std::uint8_t v) { setU8(39770, v); }
    std::uint8_t farbenindexdlNacht() const { return u8(39771); }
    void setFarbenindexdlNacht(std::uint8_t v) { setU8(39771, v); }
    std::uint8_t farbenindexpolKontrast() const { return u8(39772); }
    void setFarbenindexpolKontrast(std::uint8_t v) { setU8(39772, v); }
    std::uint8_t farbenindexphysKontrast() const { return u8(39773); }
    void setFarbenindexphysKontrast(std::uint8_t v) { setU8(39773, v); }
    std::uint8_t farbenindexdlKontrast() const { return u8(39774); }
    void setFarbenindexdlKontrast(std::uint8_t v) { setU8(39774, v); }
    QByteArray farbenpol2() const { return raw(39775, 160); }
    void setFarbenpol2(const QByteArray& v) { setRaw(39775, v.left(160)); }
    QByteArray farbendl2() const { return raw(39935, 160); }
    void setFarbendl2(const QByteArray& v) { setRaw(39935, v.left(160)); }
    std::int32_t FarbeNeutralFestland_bunt() const { return i32(40095); }
    void setFarbeNeutralFestland_bunt(std::int32_t v) { setI32(40095, v); }
    std::int32_t FarbeNeutralFestland_Nacht() const { return i32(40099); }
    void setFarbeNeutralFestland_Nacht(std::int32_t v) { setI32(40099, v); }
    std::int32_t FarbeNeutralFestland_Kontrast() const { return i32(40103); }
    void setFarbeNeutralFestland_Kontrast(std::int32_t v) { setI32(40103, v); }
    std::int32_t FarbeNeutralWasser_bunt() const { return i32(40107); }
    void setFarbeNeutralWasser_bunt(std::int32_t v) { setI32(40107, v); }
    std::int32_t FarbeNeutralWasser_Nacht() const { return i32(40111); }
    void setFarbeNeutralWasser_Nacht(std::int32_t v) { setI32(40111, v); }
    std::int32_t FarbeNeutralWasser_Kontrast() const { return i32(40115); }
    void setFarbeNeutralWasser_Kontrast(std::int32_t v) { setI32(40115, v); }
    std::int32_t FarbeNeutralStadt_bunt() const { return i32(40119); }
    void setFarbeNeutralStadt_bunt(std::int32_t v) { setI32(40119, v); }
    std::int32_t FarbeNeutralStadt_Nacht() const { return i32(40123); }
    void setFarbeNeutralStadt_Nacht(std::int32_t v) { setI32(40123, v); }
    std::int32_t FarbeNeutralStadt_Kontrast() const { return i32(40127); }
    void setFarbeNeutralStadt_Kontrast(std::int32_t v) { setI32(40127, v); }
    std::int32_t FarbeNeutralOrtsnamen_bunt() const { return i32(40131); }
    void setFarbeNeutralOrtsnamen_bunt(std::int32_t v) { setI32(40131, v); }
    std::int32_t FarbeNeutralOrtsnamen_Nacht() const { return i32(40135); }
    void setFarbeNeutralOrtsnamen_Nacht(std::int32_t v) { setI32(40135, v); }
    std::int32_t FarbeNeutralOrtsnamen_Kontrast() const { return i32(40139); }
    void setFarbeNeutralOrtsnamen_Kontrast(std::int32_t v) { setI32(40139, v); }
    std::int32_t FarbeNeutralLoc_bunt() const { return i32(40143); }
    void setFarbeNeutralLoc_bunt(std::int32_t v) { setI32(40143, v); }
    std::int32_t FarbeNeutralLoc_Nacht() const { return i32(40147); }
    void setFarbeNeutralLoc_Nacht(std::int32_t v) { setI32(40147, v); }
    std::int32_t FarbeNeutralLoc_Kontrast() const { return i32(40151); }
    void setFarbeNeutralLoc_Kontrast(std::int32_t v) { setI32(40151, v); }
    bool Karte_KleineKreise() const { return boolean(40155); }
    void setKarte_KleineKreise(bool v) { setBoolean(40155, v); }
    bool Rechts_ExpertenmodusLabel() const { return boolean(40156); }
    void setRechts_ExpertenmodusLabel(bool v) { setBoolean(40156, v); }
    bool nKarte_ZoomSchalterAnzeigen() const { return boolean(40157); }
    void setNKarte_ZoomSchalterAnzeigen(bool v) { setBoolean(40157, v); }
    bool nKarte_DetailSchalterAnzeigen() const { return boolean(40158); }
    void setNKarte_DetailSchalterAnzeigen(bool v) { setBoolean(40158, v); }
    bool nKarte_KoordinatenAnzeigen() const { return boolean(40159); }
    void setNKarte_KoordinatenAnzeigen(bool v) { setBoolean(40159, v); }
    bool Karte_StatKreiseVoll() const { return boolean(40160); }
    void setKarte_StatKreiseVoll(bool v) { setBoolean(40160, v); }
    std::uint8_t Karte_StatKreiseGroesse() const { return u8(40161); }
    void setKarte_StatKreiseGroesse(std::uint8_t v) { setU8(40161, v); }
    bool BrowUebernahmeMax() const { return boolean(40162); }
    void setBrowUebernahmeMax(bool v) { setBoolean(40162, v); }
    std::uint8_t Rechts_MinMax() const { return u8(40163); }
    void setRechts_MinMax(std::uint8_t v) { setU8(40163, v); }
    QByteArray dummy() const { return raw(40164, 10244); }
    void setDummy(const QByteArray& v) { setRaw(40164, v.left(10244)); }

private:
    QChar charAt(int off) const;
    void setCharAt(int off, QChar c);
};

class TSetupSd : public ByteRecord
{
public:
    static constexpr int Size = 5265;
    TSetupSd() : ByteRecord(Size) {}
    explicit TSetupSd(const QByteArray& image) : ByteRecord(image, Size) {}
    static std::span<const SetupField> fields();

    struct Off
    {
        static constexpr int dele = 0;
        static constexpr int autore = 4;
        static constexpr int LogbuchDateiN = 8;
        static constexpr int spr = 264;
        static constexpr int meMaximized = 265;
        static constexpr int meLeft = 266;
        static constexpr int meTop = 268;
        static constexpr int meHeight = 270;
        static constexpr int meWidth = 272;
        static constexpr int meGitter = 274;
        static constexpr int meLineal = 275;
        static constexpr int meFadenkreuz = 276;
        static constexpr int meSZeile = 277;
        static constexpr int meGitterW = 278;
        static constexpr int meEFenster = 286;
        static constexpr int meGitterA = 287;
        static constexpr int reserved_288 = 288;
        static constexpr int meAusrLinks = 338;
        static constexpr int meAusrHZentriert = 339;
        static constexpr int meAusrRechts = 340;
        static constexpr int meAusrOben = 341;
        static constexpr int meAusrVZentriert = 342;
        static constexpr int meAusrUnten = 343;
        static constexpr int druckername = 344;
        static constexpr int HGName = 445;
        static constexpr int HGNoStretch = 701;
        static constexpr int HGBenutzer = 702;
        static constexpr int HGColor = 703;
        static constexpr int SchriftColor = 707;
        static constexpr int UeberschriftColor = 711;
        static constexpr int ListenColor = 715;
        static constexpr int ListenSchriftColor = 719;
        static constexpr int CallSuffixe = 723;
        static constexpr int ProjectNr = 786;
        static constexpr int GrossKlein = 790;
        static constexpr int farbenpol1 = 791;
        static constexpr int farbenphys1 = 1111;
        static constexpr int farbenindexpolbunt = 1431;
        static constexpr int farbenindexphysbunt = 1435;
        static constexpr int farbenindexdlbunt = 1439;
        static constexpr int farbendl1 = 1443;
        static constexpr int hcpgroesse = 1763;
        static constexpr int hcppgroesse = 1767;
        static constexpr int hcpdgroesse = 1771;
        static constexpr int nflaggenindxccliste = 1775;
        static constexpr int eiglocator = 1776;
        static constexpr int nMitSchatten = 1783;
        static constexpr int startdl = 1784;
        static constexpr int startprefix = 1785;
        static constexpr int startorte = 1786;
        static constexpr int startgrad = 1787;
        static constexpr int startloc = 1788;
        static constexpr int startitu = 1789;
        static constexpr int startcq = 1790;
        static constexpr int startlh = 1791;
        static constexpr int startphys = 1792;
        static constexpr int startpol = 1793;
        static constexpr int startstart = 1794;
        static constexpr int UTCDiff = 1795;
        static constexpr int startklflaggen = 1799;
        static constexpr int callbookpfad = 1800;
        static constexpr int nstartortealle = 2056;
        static constexpr int FarbeLocBestaetigt = 2057;
        static constexpr int FarbeLocGearbeitet = 2061;
        static constexpr int LocNurUmranden = 2065;
        static constexpr int FarbeHintergrundGlobus = 2066;
        static constexpr int FarbeHintergrundGlobusDa = 2070;
        static constexpr int DF_animiert = 2071;
        static constexpr int DF_Typ = 2072;
        static constexpr int DF_Farbe = 2073;
        static constexpr int DF_RandFarbe = 2077;
        static constexpr int DF_Schriftfarbe = 2081;
        static constexpr int DF_Schriftname = 2085;
        static constexpr int DF_Schriftgroesse = 2106;
        static constexpr int DF_breite = 2108;
        static constexpr int DF_hoehe = 2110;
        static constexpr int DF_anpassen = 2112;
        static constexpr int DF_schattiert = 2113;
        static constexpr int farbenphys2 = 2114;
        static constexpr int LogSpalten = 2594;
        static constexpr int PfadPV = 2698;
        static constexpr int websplitter2 = 2954;
        static constexpr int websplitter3 = 2958;
        static constexpr int websplitter4 = 2962;
        static constexpr int nwebauto1 = 2966;
        static constexpr int nwebauto2 = 2967;
        static constexpr int nwebauto3 = 2968;
        static constexpr int nwebauto4 = 2969;
        static constexpr int nPrefixInteraktiv = 2970;
        static constexpr int UpdLetztUpd_ = 2971;
        static constexpr int UpdLetztUpdBeta = 2975;
        static constexpr int UpdLetztCall = 2979;
        static constexpr int UpdLetztPrefix = 2983;
        static constexpr int UpdLetztHilfe = 2987;
        static constexpr int UpdLetztBildertausch = 2991;
        static constexpr int UpdLetztIOTA = 2995;
        static constexpr int HauptWinTopNormal = 2999;
        static constexpr int HauptWinLeftNormal = 3001;
        static constexpr int HauptWinState = 3003;
        static constexpr int HauptWinWidth = 3005;
        static constexpr int HauptWinHeight = 3007;
        static constexpr int reserved_3009 = 3009;
        static constexpr int UpdLetztCallAendDatum = 3033;
        static constexpr int FotoKomplettEinlesen = 3053;
        static constexpr int appClusterDXAlarmWWV = 3054;
        static constexpr int appcluster160 = 3055;
        static constexpr int appCluster80 = 3056;
        static constexpr int appCluster60 = 3057;
        static constexpr int appCluster40 = 3058;
        static constexpr int appCluster30 = 3059;
        static constexpr int appCluster20 = 3060;
        static constexpr int appCluster17 = 3061;
        static constexpr int appCluster15 = 3062;
        static constexpr int appCluster12 = 3063;
        static constexpr int appCluster10 = 3064;
        static constexpr int appCluster6 = 3065;
        static constexpr int appCluster4 = 3066;
        static constexpr int appCluster2 = 3067;
        static constexpr int appCluster70c = 3068;
        static constexpr int appCluster23c = 3069;
        static constexpr int appCluster13c = 3070;
        static constexpr int appCluster9c = 3071;
        static constexpr int appCluster3c = 3072;
        static constexpr int apphoehenanpassung = 3073;
        static constexpr int appLocatorSensorMode = 3074;
        static constexpr int appAudioCluster = 3075;
        static constexpr int appAudioLex = 3076;
        static constexpr int appAudioQSO = 3077;
        static constexpr int appAudioClusterVoice = 3078;
        static constexpr int appClusterHintergrund = 3079;
        static constexpr int appClusterHintergrundAudio = 3080;
        static constexpr int appCluster6c = 3081;
        static constexpr int appinitialisiert = 3082;
        static constexpr int appSchriftgroesse = 3083;
        static constexpr int appnQSODatumAuto = 3084;
        static constexpr int appnQSOZeitauto = 3085;
        static constexpr int appQSOSWL = 3086;
        static constexpr int appnQSOModeAnpassung = 3087;
        static constexpr int appnQSOLocPref = 3088;
        static constexpr int appnQSORSTAnpassung = 3089;
        static constexpr int appQSOQSLs = 3090;
        static constexpr int appQSLZeile1 = 3094;
        static constexpr int appQSLZeile2 = 3145;
        static constexpr int appQSLZeile3 = 3196;
        static constexpr int appQSLZeile4 = 3247;
        static constexpr int appQSLLayout = 3298;
        static constexpr int appName = 3299;
        static constexpr int appStrasse = 3350;
        static constexpr int appOrt = 3401;
        static constexpr int appLand = 3452;
        static constexpr int nstart3d = 3503;
        static constexpr int appQSOHistoryFixieren = 3504;
        static constexpr int napplog = 3505;
        static constexpr int AppPVLog = 3506;
        static constexpr int AppLadenStatistik = 3510;
        static constexpr int AppLadenCallListe = 3511;
        static constexpr int AppDatum = 3512;
        static constexpr int nhttps_alle = 3521;
        static constexpr int updatebereitinfo = 3522;
        static constexpr int DatenschutzNr = 3523;
        static constexpr int Webabfragen = 3525;
        static constexpr int nNavigationskarte = 3526;
        static constexpr int FStatBestaetigt = 3527;
        static constexpr int FStatgearbeitet = 3531;
        static constexpr int Karte_FarbenNeutral_Festland_ = 3535;
        static constexpr int Karte_FarbenNeutral_Wassertransparent = 3539;
        static constexpr int Karte_FarbenNeutral_Wasser_ = 3540;
        static constexpr int Karte_FarbenNeutral_Orte_ = 3544;
        static constexpr int Karte_FarbenNeutral_Ortsnamen_ = 3548;
        static constexpr int Karte_FarbenNeutral_Umrisse = 3552;
        static constexpr int Karte_FarbenPhysis_Wassertransparent = 3553;
        static constexpr int Karte_FarbenPolitisch_Wassertransparent = 3554;
        static constexpr int Karte_FarbenDL_Wassertransparent = 3555;
        static constexpr int Karte_Locatorfett = 3556;
        static constexpr int Karte_Schriftgroesse = 3557;
        static constexpr int farbenindexpolNacht = 3558;
        static constexpr int farbenindexphysNacht = 3559;
        static constexpr int farbenindexdlNacht = 3560;
        static constexpr int farbenindexpolKontrast = 3561;
        static constexpr int farbenindexphysKontrast = 3562;
        static constexpr int farbenindexdlKontrast = 3563;
        static constexpr int farbenpol2 = 3564;
        static constexpr int farbendl2 = 3724;
        static constexpr int FarbeNeutralFestland_bunt = 3884;
        static constexpr int FarbeNeutralFestland_Nacht = 3888;
        static constexpr int FarbeNeutralFestland_Kontrast = 3892;
        static constexpr int FarbeNeutralWasser_bunt = 3896;
        static constexpr int FarbeNeutralWasser_Nacht = 3900;
        static constexpr int FarbeNeutralWasser_Kontrast = 3904;
        static constexpr int FarbeNeutralStadt_bunt = 3908;
        static constexpr int FarbeNeutralStadt_Nacht = 3912;
        static constexpr int FarbeNeutralStadt_Kontrast = 3916;
        static constexpr int FarbeNeutralOrtsnamen_bunt = 3920;
        static constexpr int FarbeNeutralOrtsnamen_Nacht = 3924;
        static constexpr int FarbeNeutralOrtsnamen_Kontrast = 3928;
        static constexpr int FarbeNeutralLoc_bunt = 3932;
        static constexpr int FarbeNeutralLoc_Nacht = 3936;
        static constexpr int FarbeNeutralLoc_Kontrast = 3940;
        static constexpr int Update_KeinNeustart = 3944;
        static constexpr int Update_GleichUebersicht = 3945;
        static constexpr int Update_ReleaseInfoGross = 3946;
        static constexpr int Update_KeineCalldaten = 3947;
        static constexpr int Update_KeineDXCCFotos = 3948;
        static constexpr int HauptWinTopMax = 3949;
        static constexpr int HauptWinLeftMax = 3951;
        static constexpr int Karte_KleineKreise = 3953;
        static constexpr int Rechts_ExpertenmodusLogs = 3954;
        static constexpr int Rechts_ExpertenmodusUpdate = 3955;
        static constexpr int Rechts_ExpertenmodusKarte = 3956;
        static constexpr int Rechts_ExpertenmodusHaupt = 3957;
        static constexpr int Rechts_ExpertenmodusQSLBibo = 3958;
        static constexpr int Rechts_ExpertenmodusSonst = 3959;
        static constexpr int Edge = 3960;
        static constexpr int nKarte_ZoomSchalterAnzeigen = 3961;
        static constexpr int nKarte_DetailSchalterAnzeigen = 3962;
        static constexpr int nKarte_KoordinatenAnzeigen = 3963;
        static constexpr int Karte_StatKreiseVoll = 3964;
        static constexpr int Karte_StatKreiseGroesse = 3965;
        static constexpr int Rechts_MinMax = 3966;
        static constexpr int dummy = 3967;
    };

    std::int32_t dele() const { return i32(0); }
    void setDele(std::int32_t v) { setI32(0, v); }
    std::int32_t autore() const { return i32(4); }
    void setAutore(std::int32_t v) { setI32(4, v); }
    QString LogbuchDateiN() const { return shortString(8, 255); }
    void setLogbuchDateiN(const QString& v) { setShortString(8, 255, v); }
    std::uint8_t spr() const { return u8(264); }
    void setSpr(std::uint8_t v) { setU8(264, v); }
    bool meMaximized() const { return boolean(265); }
    void setMeMaximized(bool v) { setBoolean(265, v); }
    std::int16_t meLeft() const { return i16(266); }
    void setMeLeft(std::int16_t v) { setI16(266, v); }
    std::int16_t meTop() const { return i16(268); }
    void setMeTop(std::int16_t v) { setI16(268, v); }
    std::int16_t meHeight() const { return i16(270); }
    void setMeHeight(std::int16_t v) { setI16(270, v); }
    std::int16_t meWidth() const { return i16(272); }
    void setMeWidth(std::int16_t v) { setI16(272, v); }
    bool meGitter() const { return boolean(274); }
    void setMeGitter(bool v) { setBoolean(274, v); }
    bool meLineal() const { return boolean(275); }
    void setMeLineal(bool v) { setBoolean(275, v); }
    bool meFadenkreuz() const { return boolean(276); }
    void setMeFadenkreuz(bool v) { setBoolean(276, v); }
    bool meSZeile() const { return boolean(277); }
    void setMeSZeile(bool v) { setBoolean(277, v); }
    double meGitterW() const { return f64(278); }
    void setMeGitterW(double v) { setF64(278, v); }
    bool meEFenster() const { return boolean(286); }
    void setMeEFenster(bool v) { setBoolean(286, v); }
    bool meGitterA() const { return boolean(287); }
    void setMeGitterA(bool v) { setBoolean(287, v); }
    QByteArray reserved_288() const { return raw(288, 50); }
    void setReserved_288(const QByteArray& v) { setRaw(288, v.left(50)); }
    bool meAusrLinks() const { return boolean(338); }
    void setMeAusrLinks(bool v) { setBoolean(338, v); }
    bool meAusrHZentriert() const { return boolean(339); }
    void setMeAusrHZentriert(bool v) { setBoolean(339, v); }
    bool meAusrRechts() const { return boolean(340); }
    void setMeAusrRechts(bool v) { setBoolean(340, v); }
    bool meAusrOben() const { return boolean(341); }
    void setMeAusrOben(bool v) { setBoolean(341, v); }
    bool meAusrVZentriert() const { return boolean(342); }
    void setMeAusrVZentriert(bool v) { setBoolean(342, v); }
    bool meAusrUnten() const { return boolean(343); }
    void setMeAusrUnten(bool v) { setBoolean(343, v); }
    QString druckername() const { return shortString(344, 100); }
    void setDruckername(const QString& v) { setShortString(344, 100, v); }
    QString HGName() const { return shortString(445, 255); }
    void setHGName(const QString& v) { setShortString(445, 255, v); }
    bool HGNoStretch() const { return boolean(701); }
    void setHGNoStretch(bool v) { setBoolean(701, v); }
    bool HGBenutzer() const { return boolean(702); }
    void setHGBenutzer(bool v) { setBoolean(702, v); }
    std::int32_t HGColor() const { return i32(703); }
    void setHGColor(std::int32_t v) { setI32(703, v); }
    std::int32_t SchriftColor() const { return i32(707); }
    void setSchriftColor(std::int32_t v) { setI32(707, v); }
    std::int32_t UeberschriftColor() const { return i32(711); }
    void setUeberschriftColor(std::int32_t v) { setI32(711, v); }
    std::int32_t ListenColor() const { return i32(715); }
    void setListenColor(std::int32_t v) { setI32(715, v); }
    std::int32_t ListenSchriftColor() const { return i32(719); }
    void setListenSchriftColor(std::int32_t v) { setI32(719, v); }
    QByteArray CallSuffixe() const { return raw(723, 63); }
    void setCallSuffixe(const QByteArray& v) { setRaw(723, v.left(63)); }
    std::int32_t ProjectNr() const { return i32(786); }
    void setProjectNr(std::int32_t v) { setI32(786, v); }
    std::uint8_t GrossKlein() const { return u8(790); }
    void setGrossKlein(std::uint8_t v) { setU8(790, v); }
    QByteArray farbenpol1() const { return raw(791, 320); }
    void setFarbenpol1(const QByteArray& v) { setRaw(791, v.left(320)); }
    QByteArray farbenphys1() const { return raw(1111, 320); }
    void setFarbenphys1(const QByteArray& v) { setRaw(1111, v.left(320)); }
    std::int32_t farbenindexpolbunt() const { return i32(1431); }
    void setFarbenindexpolbunt(std::int32_t v) { setI32(1431, v); }
    std::int32_t farbenindexphysbunt() const { return i32(1435); }
    void setFarbenindexphysbunt(std::int32_t v) { setI32(1435, v); }
    std::int32_t farbenindexdlbunt() const { return i32(1439); }
    void setFarbenindexdlbunt(std::int32_t v) { setI32(1439, v); }
    QByteArray farbendl1() const { return raw(1443, 320); }
    void setFarbendl1(const QByteArray& v) { setRaw(1443, v.left(320)); }
    std::int32_t hcpgroesse() const { return i32(1763); }
    void setHcpgroesse(std::int32_t v) { setI32(1763, v); }
    std::int32_t hcppgroesse() const { return i32(1767); }
    void setHcppgroesse(std::int32_t v) { setI32(1767, v); }
    std::int32_t hcpdgroesse() const { return i32(1771); }
    void setHcpdgroesse(std::int32_t v) { setI32(1771, v); }
    bool nflaggenindxccliste() const { return boolean(1775); }
    void setNflaggenindxccliste(bool v) { setBoolean(1775, v); }
    QString eiglocator() const { return shortString(1776, 6); }
    void setEiglocator(const QString& v) { setShortString(1776, 6, v); }
    bool nMitSchatten() const { return boolean(1783); }
    void setNMitSchatten(bool v) { setBoolean(1783, v); }
    bool startdl() const { return boolean(1784); }
    void setStartdl(bool v) { setBoolean(1784, v); }
    bool startprefix() const { return boolean(1785); }
    void setStartprefix(bool v) { setBoolean(1785, v); }
    bool startorte() const { return boolean(1786); }
    void setStartorte(bool v) { setBoolean(1786, v); }
    bool startgrad() const { return boolean(1787); }
    void setStartgrad(bool v) { setBoolean(1787, v); }
    bool startloc() const { return boolean(1788); }
    void setStartloc(bool v) { setBoolean(1788, v); }
    bool startitu() const { return boolean(1789); }
    void setStartitu(bool v) { setBoolean(1789, v); }
    bool startcq() const { return boolean(1790); }
    void setStartcq(bool v) { setBoolean(1790, v); }
    bool startlh() const { return boolean(1791); }
    void setStartlh(bool v) { setBoolean(1791, v); }
    bool startphys() const { return boolean(1792); }
    void setStartphys(bool v) { setBoolean(1792, v); }
    bool startpol() const { return boolean(1793); }
    void setStartpol(bool v) { setBoolean(1793, v); }
    bool startstart() const { return boolean(1794); }
    void setStartstart(bool v) { setBoolean(1794, v); }
    std::int32_t UTCDiff() const { return i32(1795); }
    void setUTCDiff(std::int32_t v) { setI32(1795, v); }
    bool startklflaggen() const { return boolean(1799); }
    void setStartklflaggen(bool v) { setBoolean(1799, v); }
    QString callbookpfad() const { return shortString(1800, 255); }
    void setCallbookpfad(const QString& v) { setShortString(1800, 255, v); }
    bool nstartortealle() const { return boolean(2056); }
    void setNstartortealle(bool v) { setBoolean(2056, v); }
    std::int32_t FarbeLocBestaetigt() const { return i32(2057); }
    void setFarbeLocBestaetigt(std::int32_t v) { setI32(2057, v); }
    std::int32_t FarbeLocGearbeitet() const { return i32(2061); }
    void setFarbeLocGearbeitet(std::int32_t v) { setI32(2061, v); }
    bool LocNurUmranden() const { return boolean(2065); }
    void setLocNurUmranden(bool v) { setBoolean(2065, v); }
    std::int32_t FarbeHintergrundGlobus() const { return i32(2066); }
    void setFarbeHintergrundGlobus(std::int32_t v) { setI32(2066, v); }
    std::uint8_t FarbeHintergrundGlobusDa() const { return u8(2070); }
    void setFarbeHintergrundGlobusDa(std::uint8_t v) { setU8(2070, v); }
    bool DF_animiert() const { return boolean(2071); }
    void setDF_animiert(bool v) { setBoolean(2071, v); }
    std::uint8_t DF_Typ() const { return u8(2072); }
    void setDF_Typ(std::uint8_t v) { setU8(2072, v); }
    std::int32_t DF_Farbe() const { return i32(2073); }
    void setDF_Farbe(std::int32_t v) { setI32(2073, v); }
    std::int32_t DF_RandFarbe() const { return i32(2077); }
    void setDF_RandFarbe(std::int32_t v) { setI32(2077, v); }
    std::int32_t DF_Schriftfarbe() const { return i32(2081); }
    void setDF_Schriftfarbe(std::int32_t v) { setI32(2081, v); }
    QString DF_Schriftname() const { return shortString(2085, 20); }
    void setDF_Schriftname(const QString& v) { setShortString(2085, 20, v); }
    std::int16_t DF_Schriftgroesse() const { return i16(2106); }
    void setDF_Schriftgroesse(std::int16_t v) { setI16(2106, v); }
    std::int16_t DF_breite() const { return i16(2108); }
    void setDF_breite(std::int16_t v) { setI16(2108, v); }
    std::int16_t DF_hoehe() const { return i16(2110); }
    void setDF_hoehe(std::int16_t v) { setI16(2110, v); }
    bool DF_anpassen() const { return boolean(2112); }
    void setDF_anpassen(bool v) { setBoolean(2112, v); }
    bool DF_schattiert() const { return boolean(2113); }
    void setDF_schattiert(bool v) { setBoolean(2113, v); }
    QByteArray farbenphys2() const { return raw(2114, 480); }
    void setFarbenphys2(const QByteArray& v) { setRaw(2114, v.left(480)); }
    QByteArray LogSpalten() const { return raw(2594, 104); }
    void setLogSpalten(const QByteArray& v) { setRaw(2594, v.left(104)); }
    QString PfadPV() const { return shortString(2698, 255); }
    void setPfadPV(const QString& v) { setShortString(2698, 255, v); }
    std::int32_t websplitter2() const { return i32(2954); }
    void setWebsplitter2(std::int32_t v) { setI32(2954, v); }
    std::int32_t websplitter3() const { return i32(2958); }
    void setWebsplitter3(std::int32_t v) { setI32(2958, v); }
    std::int32_t websplitter4() const { return i32(2962); }
    void setWebsplitter4(std::int32_t v) { setI32(2962, v); }
    bool nwebauto1() const { return boolean(2966); }
    void setNwebauto1(bool v) { setBoolean(2966, v); }
    bool nwebauto2() const { return boolean(2967); }
    void setNwebauto2(bool v) { setBoolean(2967, v); }
    bool nwebauto3() const { return boolean(2968); }
    void setNwebauto3(bool v) { setBoolean(2968, v); }
    bool nwebauto4() const { return boolean(2969); }
    void setNwebauto4(bool v) { setBoolean(2969, v); }
    bool nPrefixInteraktiv() const { return boolean(2970); }
    void setNPrefixInteraktiv(bool v) { setBoolean(2970, v); }
    std::int32_t UpdLetztUpd_() const { return i32(2971); }
    void setUpdLetztUpd_(std::int32_t v) { setI32(2971, v); }
    std::int32_t UpdLetztUpdBeta() const { return i32(2975); }
    void setUpdLetztUpdBeta(std::int32_t v) { setI32(2975, v); }
    std::int32_t UpdLetztCall() const { return i32(2979); }
    void setUpdLetztCall(std::int32_t v) { setI32(2979, v); }
    std::int32_t UpdLetztPrefix() const { return i32(2983); }
    void setUpdLetztPrefix(std::int32_t v) { setI32(2983, v); }
    std::int32_t UpdLetztHilfe() const { return i32(2987); }
    void setUpdLetztHilfe(std::int32_t v) { setI32(2987, v); }
    std::int32_t UpdLetztBildertausch() const { return i32(2991); }
    void setUpdLetztBildertausch(std::int32_t v) { setI32(2991, v); }
    std::int32_t UpdLetztIOTA() const { return i32(2995); }
    void setUpdLetztIOTA(std::int32_t v) { setI32(2995, v); }
    std::uint16_t HauptWinTopNormal() const { return u16(2999); }
    void setHauptWinTopNormal(std::uint16_t v) { setU16(2999, v); }
    std::uint16_t HauptWinLeftNormal() const { return u16(3001); }
    void setHauptWinLeftNormal(std::uint16_t v) { setU16(3001, v); }
    std::uint16_t HauptWinState() const { return u16(3003); }
    void setHauptWinState(std::uint16_t v) { setU16(3003, v); }
    std::uint16_t HauptWinWidth() const { return u16(3005); }
    void setHauptWinWidth(std::uint16_t v) { setU16(3005, v); }
    std::uint16_t HauptWinHeight() const { return u16(3007); }
    void setHauptWinHeight(std::uint16_t v) { setU16(3007, v); }
    QByteArray reserved_3009() const { return raw(3009, 24); }
    void setReserved_3009(const QByteArray& v) { setRaw(3009, v.left(24)); }
    QString UpdLetztCallAendDatum() const { return shortString(3033, 19); }
    void setUpdLetztCallAendDatum(const QString& v) { setShortString(3033, 19, v); }
    bool FotoKomplettEinlesen() const { return boolean(3053); }
    void setFotoKomplettEinlesen(bool v) { setBoolean(3053, v); }
    std::uint8_t appClusterDXAlarmWWV() const { return u8(3054); }
    void setAppClusterDXAlarmWWV(std::uint8_t v) { setU8(3054, v); }
    bool appcluster160() const { return boolean(3055); }
    void setAppcluster160(bool v) { setBoolean(3055, v); }
    bool appCluster80() const { return boolean(3056); }
    void setAppCluster80(bool v) { setBoolean(3056, v); }
    bool appCluster60() const { return boolean(3057); }
    void setAppCluster60(bool v) { setBoolean(3057, v); }
    bool appCluster40() const { return boolean(3058); }
    void setAppCluster40(bool v) { setBoolean(3058, v); }
    bool appCluster30() const { return boolean(3059); }
    void setAppCluster30(bool v) { setBoolean(3059, v); }
    bool appCluster20() const { return boolean(3060); }
    void setAppCluster20(bool v) { setBoolean(3060, v); }
    bool appCluster17() const { return boolean(3061); }
    void setAppCluster17(bool v) { setBoolean(3061, v); }
    bool appCluster15() const { return boolean(3062); }
    void setAppCluster15(bool v) { setBoolean(3062, v); }
    bool appCluster12() const { return boolean(3063); }
    void setAppCluster12(bool v) { setBoolean(3063, v); }
    bool appCluster10() const { return boolean(3064); }
    void setAppCluster10(bool v) { setBoolean(3064, v); }
    bool appCluster6() const { return boolean(3065); }
    void setAppCluster6(bool v) { setBoolean(3065, v); }
    bool appCluster4() const { return boolean(3066); }
    void setAppCluster4(bool v) { setBoolean(3066, v); }
    bool appCluster2() const { return boolean(3067); }
    void setAppCluster2(bool v) { setBoolean(3067, v); }
    bool appCluster70c() const { return boolean(3068); }
    void setAppCluster70c(bool v) { setBoolean(3068, v); }
    bool appCluster23c() const { return boolean(3069); }
    void setAppCluster23c(bool v) { setBoolean(3069, v); }
    bool appCluster13c() const { return boolean(3070); }
    void setAppCluster13c(bool v) { setBoolean(3070, v); }
    bool appCluster9c() const { return boolean(3071); }
    void setAppCluster9c(bool v) { setBoolean(3071, v); }
    bool appCluster3c() const { return boolean(3072); }
    void setAppCluster3c(bool v) { setBoolean(3072, v); }
    std::uint8_t apphoehenanpassung() const { return u8(3073); }
    void setApphoehenanpassung(std::uint8_t v) { setU8(3073, v); }
    std::uint8_t appLocatorSensorMode() const { return u8(3074); }
    void setAppLocatorSensorMode(std::uint8_t v) { setU8(3074, v); }
    std::uint8_t appAudioCluster() const { return u8(3075); }
    void setAppAudioCluster(std::uint8_t v) { setU8(3075, v); }
    std::uint8_t appAudioLex() const { return u8(3076); }
    void setAppAudioLex(std::uint8_t v) { setU8(3076, v); }
    std::uint8_t appAudioQSO() const { return u8(3077); }
    void setAppAudioQSO(std::uint8_t v) { setU8(3077, v); }
    std::uint8_t appAudioClusterVoice() const { return u8(3078); }
    void setAppAudioClusterVoice(std::uint8_t v) { setU8(3078, v); }
    bool appClusterHintergrund() const { return boolean(3079); }
    void setAppClusterHintergrund(bool v) { setBoolean(3079, v); }
    bool appClusterHintergrundAudio() const { return boolean(3080); }
    void setAppClusterHintergrundAudio(bool v) { setBoolean(3080, v); }
    bool appCluster6c() const { return boolean(3081); }
    void setAppCluster6c(bool v) { setBoolean(3081, v); }
    bool appinitialisiert() const { return boolean(3082); }
    void setAppinitialisiert(bool v) { setBoolean(3082, v); }
    std::uint8_t appSchriftgroesse() const { return u8(3083); }
    void setAppSchriftgroesse(std::uint8_t v) { setU8(3083, v); }
    bool appnQSODatumAuto() const { return boolean(3084); }
    void setAppnQSODatumAuto(bool v) { setBoolean(3084, v); }
    bool appnQSOZeitauto() const { return boolean(3085); }
    void setAppnQSOZeitauto(bool v) { setBoolean(3085, v); }
    bool appQSOSWL() const { return boolean(3086); }
    void setAppQSOSWL(bool v) { setBoolean(3086, v); }
    bool appnQSOModeAnpassung() const { return boolean(3087); }
    void setAppnQSOModeAnpassung(bool v) { setBoolean(3087, v); }
    bool appnQSOLocPref() const { return boolean(3088); }
    void setAppnQSOLocPref(bool v) { setBoolean(3088, v); }
    bool appnQSORSTAnpassung() const { return boolean(3089); }
    void setAppnQSORSTAnpassung(bool v) { setBoolean(3089, v); }
    QString appQSOQSLs() const { return shortString(3090, 3); }
    void setAppQSOQSLs(const QString& v) { setShortString(3090, 3, v); }
    QString appQSLZeile1() const { return shortString(3094, 50); }
    void setAppQSLZeile1(const QString& v) { setShortString(3094, 50, v); }
    QString appQSLZeile2() const { return shortString(3145, 50); }
    void setAppQSLZeile2(const QString& v) { setShortString(3145, 50, v); }
    QString appQSLZeile3() const { return shortString(3196, 50); }
    void setAppQSLZeile3(const QString& v) { setShortString(3196, 50, v); }
    QString appQSLZeile4() const { return shortString(3247, 50); }
    void setAppQSLZeile4(const QString& v) { setShortString(3247, 50, v); }
    std::uint8_t appQSLLayout() const { return u8(3298); }
    void setAppQSLLayout(std::uint8_t v) { setU8(3298, v); }
    QString appName() const { return shortString(3299, 50); }
    void setAppName(const QString& v) { setShortString(3299, 50, v); }
    QString appStrasse() const { return shortString(3350, 50); }
    void setAppStrasse(const QString& v) { setShortString(3350, 50, v); }
    QString appOrt() const { return shortString(3401, 50); }
    void setAppOrt(const QString& v) { setShortString(3401, 50, v); }
    QString appLand() const { return shortString(3452, 50); }
    void setAppLand(const QString& v) { setShortString(3452, 50, v); }
    bool nstart3d() const { return boolean(3503); }
    void setNstart3d(bool v) { setBoolean(3503, v); }
    bool appQSOHistoryFixieren() const { return boolean(3504); }
    void setAppQSOHistoryFixieren(bool v) { setBoolean(3504, v); }
    bool napplog() const { return boolean(3505); }
    void setNapplog(bool v) { setBoolean(3505, v); }
    std::int32_t AppPVLog() const { return i32(3506); }
    void setAppPVLog(std::int32_t v) { setI32(3506, v); }
    bool AppLadenStatistik() const { return boolean(3510); }
    void setAppLadenStatistik(bool v) { setBoolean(3510, v); }
    bool AppLadenCallListe() const { return boolean(3511); }
    void setAppLadenCallListe(bool v) { setBoolean(3511, v); }
    QString AppDatum() const { return shortString(3512, 8); }
    void setAppDatum(const QString& v) { setShortString(3512, 8, v); }
    bool nhttps_alle() const { return boolean(3521); }
    void setNhttps_alle(bool v) { setBoolean(3521, v); }
    bool updatebereitinfo() const { return boolean(3522); }
    void setUpdatebereitinfo(bool v) { setBoolean(3522, v); }
    std::int16_t DatenschutzNr() const { return i16(3523); }
    void setDatenschutzNr(std::int16_t v) { setI16(3523, v); }
    bool Webabfragen() const { return boolean(3525); }
    void setWebabfragen(bool v) { setBoolean(3525, v); }
    bool nNavigationskarte() const { return boolean(3526); }
    void setNNavigationskarte(bool v) { setBoolean(3526, v); }
    std::int32_t FStatBestaetigt() const { return i32(3527); }
    void setFStatBestaetigt(std::int32_t v) { setI32(3527, v); }
    std::int32_t FStatgearbeitet() const { return i32(3531); }
    void setFStatgearbeitet(std::int32_t v) { setI32(3531, v); }
    std::int32_t Karte_FarbenNeutral_Festland_() const { return i32(3535); }
    void setKarte_FarbenNeutral_Festland_(std::int32_t v) { setI32(3535, v); }
    bool Karte_FarbenNeutral_Wassertransparent() const { return boolean(3539); }
    void setKarte_FarbenNeutral_Wassertransparent(bool v) { setBoolean(3539, v); }
    std::int32_t Karte_FarbenNeutral_Wasser_() const { return i32(3540); }
    void setKarte_FarbenNeutral_Wasser_(std::int32_t v) { setI32(3540, v); }
    std::int32_t Karte_FarbenNeutral_Orte_() const { return i32(3544); }
    void setKarte_FarbenNeutral_Orte_(std::int32_t v) { setI32(3544, v); }
    std::int32_t Karte_FarbenNeutral_Ortsnamen_() const { return i32(3548); }
    void setKarte_FarbenNeutral_Ortsnamen_(std::int32_t v) { setI32(3548, v); }
    bool Karte_FarbenNeutral_Umrisse() const { return boolean(3552); }
    void setKarte_FarbenNeutral_Umrisse(bool v) { setBoolean(3552, v); }
    bool Karte_FarbenPhysis_Wassertransparent() const { return boolean(3553); }
    void setKarte_FarbenPhysis_Wassertransparent(bool v) { setBoolean(3553, v); }
    bool Karte_FarbenPolitisch_Wassertransparent() const { return boolean(3554); }
    void setKarte_FarbenPolitisch_Wassertransparent(bool v) { setBoolean(3554, v); }
    bool Karte_FarbenDL_Wassertransparent() const { return boolean(3555); }
    void setKarte_FarbenDL_Wassertransparent(bool v) { setBoolean(3555, v); }
    bool Karte_Locatorfett() const { return boolean(3556); }
    void setKarte_Locatorfett(bool v) { setBoolean(3556, v); }
    std::uint8_t Karte_Schriftgroesse() const { return u8(3557); }
    void setKarte_Schriftgroesse(std::uint8_t v) { setU8(3557, v); }
    std::uint8_t farbenindexpolNacht() const { return u8(3558); }
    void setFarbenindexpolNacht(std::uint8_t v) { setU8(3558, v); }
    std::uint8_t farbenindexphysNacht() const { return u8(3559); }
    void setFarbenindexphysNacht(std::uint8_t v) { setU8(3559, v); }
    std::uint8_t farbenindexdlNacht() const { return u8(3560); }
    void setFarbenindexdlNacht(std::uint8_t v) { setU8(3560, v); }
    std::uint8_t farbenindexpolKontrast() const { return u8(3561); }
    void setFarbenindexpolKontrast(std::uint8_t v) { setU8(3561, v); }
    std::uint8_t farbenindexphysKontrast() const { return u8(3562); }
    void setFarbenindexphysKontrast(std::uint8_t v) { setU8(3562, v); }
    std::uint8_t farbenindexdlKontrast() const { return u8(3563); }
    void setFarbenindexdlKontrast(std::uint8_t v) { setU8(3563, v); }
    QByteArray farbenpol2() const { return raw(3564, 160); }
    void setFarbenpol2(const QByteArray& v) { setRaw(3564, v.left(160)); }
    QByteArray farbendl2() const { return raw(3724, 160); }
    void setFarbendl2(const QByteArray& v) { setRaw(3724, v.left(160)); }
    std::int32_t FarbeNeutralFestland_bunt() const { return i32(3884); }
    void setFarbeNeutralFestland_bunt(std::int32_t v) { setI32(3884, v); }
    std::int32_t FarbeNeutralFestland_Nacht() const { return i32(3888); }
    void setFarbeNeutralFestland_Nacht(std::int32_t v) { setI32(3888, v); }
    std::int32_t FarbeNeutralFestland_Kontrast() const { return i32(3892); }
    void setFarbeNeutralFestland_Kontrast(std::int32_t v) { setI32(3892, v); }
    std::int32_t FarbeNeutralWasser_bunt() const { return i32(3896); }
    void setFarbeNeutralWasser_bunt(std::int32_t v) { setI32(3896, v); }
    std::int32_t FarbeNeutralWasser_Nacht() const { return i32(3900); }
    void setFarbeNeutralWasser_Nacht(std::int32_t v) { setI32(3900, v); }
    std::int32_t FarbeNeutralWasser_Kontrast() const { return i32(3904); }
    void setFarbeNeutralWasser_Kontrast(std::int32_t v) { setI32(3904, v); }
    std::int32_t FarbeNeutralStadt_bunt() const { return i32(3908); }
    void setFarbeNeutralStadt_bunt(std::int32_t v) { setI32(3908, v); }
    std::int32_t FarbeNeutralStadt_Nacht() const { return i32(3912); }
    void setFarbeNeutralStadt_Nacht(std::int32_t v) { setI32(3912, v); }
    std::int32_t FarbeNeutralStadt_Kontrast() const { return i32(3916); }
    void setFarbeNeutralStadt_Kontrast(std::int32_t v) { setI32(3916, v); }
    std::int32_t FarbeNeutralOrtsnamen_bunt() const { return i32(3920); }
    void setFarbeNeutralOrtsnamen_bunt(std::int32_t v) { setI32(3920, v); }
    std::int32_t FarbeNeutralOrtsnamen_Nacht() const { return i32(3924); }
    void setFarbeNeutralOrtsnamen_Nacht(std::int32_t v) { setI32(3924, v); }
    std::int32_t FarbeNeutralOrtsnamen_Kontrast() const { return i32(3928); }
    void setFarbeNeutralOrtsnamen_Kontrast(std::int32_t v) { setI32(3928, v); }
    std::int32_t FarbeNeutralLoc_bunt() const { return i32(3932); }
    void setFarbeNeutralLoc_bunt(std::int32_t v) { setI32(3932, v); }
    std::int32_t FarbeNeutralLoc_Nacht() const { return i32(3936); }
    void setFarbeNeutralLoc_Nacht(std::int32_t v) { setI32(3936, v); }
    std::int32_t FarbeNeutralLoc_Kontrast() const { return i32(3940); }
    void setFarbeNeutralLoc_Kontrast(std::int32_t v) { setI32(3940, v); }
    bool Update_KeinNeustart() const { return boolean(3944); }
    void setUpdate_KeinNeustart(bool v) { setBoolean(3944, v); }
    bool Update_GleichUebersicht() const { return boolean(3945); }
    void setUpdate_GleichUebersicht(bool v) { setBoolean(3945, v); }
    bool Update_ReleaseInfoGross() const { return boolean(3946); }
    void setUpdate_ReleaseInfoGross(bool v) { setBoolean(3946, v); }
    bool Update_KeineCalldaten() const { return boolean(3947); }
    void setUpdate_KeineCalldaten(bool v) { setBoolean(3947, v); }
    bool Update_KeineDXCCFotos() const { return boolean(3948); }
    void setUpdate_KeineDXCCFotos(bool v) { setBoolean(3948, v); }
    std::int16_t HauptWinTopMax() const { return i16(3949); }
    void setHauptWinTopMax(std::int16_t v) { setI16(3949, v); }
    std::int16_t HauptWinLeftMax() const { return i16(3951); }
    void setHauptWinLeftMax(std::int16_t v) { setI16(3951, v); }
    bool Karte_KleineKreise() const { return boolean(3953); }
    void setKarte_KleineKreise(bool v) { setBoolean(3953, v); }
    bool Rechts_ExpertenmodusLogs() const { return boolean(3954); }
    void setRechts_ExpertenmodusLogs(bool v) { setBoolean(3954, v); }
    bool Rechts_ExpertenmodusUpdate() const { return boolean(3955); }
    void setRechts_ExpertenmodusUpdate(bool v) { setBoolean(3955, v); }
    bool Rechts_ExpertenmodusKarte() const { return boolean(3956); }
    void setRechts_ExpertenmodusKarte(bool v) { setBoolean(3956, v); }
    bool Rechts_ExpertenmodusHaupt() const { return boolean(3957); }
    void setRechts_ExpertenmodusHaupt(bool v) { setBoolean(3957, v); }
    bool Rechts_ExpertenmodusQSLBibo() const { return boolean(3958); }
    void setRechts_ExpertenmodusQSLBibo(bool v) { setBoolean(3958, v); }
    bool Rechts_ExpertenmodusSonst() const { return boolean(3959); }
    void setRechts_ExpertenmodusSonst(bool v) { setBoolean(3959, v); }
    bool Edge() const { return boolean(3960); }
    void setEdge(bool v) { setBoolean(3960, v); }
    bool nKarte_ZoomSchalterAnzeigen() const { return boolean(3961); }
    void setNKarte_ZoomSchalterAnzeigen(bool v) { setBoolean(3961, v); }
    bool nKarte_DetailSchalterAnzeigen() const { return boolean(3962); }
    void setNKarte_DetailSchalterAnzeigen(bool v) { setBoolean(3962, v); }
    bool nKarte_KoordinatenAnzeigen() const { return boolean(3963); }
    void setNKarte_KoordinatenAnzeigen(bool v) { setBoolean(3963, v); }
    bool Karte_StatKreiseVoll() const { return boolean(3964); }
    void setKarte_StatKreiseVoll(bool v) { setBoolean(3964, v); }
    std::uint8_t Karte_StatKreiseGroesse() const { return u8(3965); }
    void setKarte_StatKreiseGroesse(std::uint8_t v) { setU8(3965, v); }
    std::uint8_t Rechts_MinMax() const { return u8(3966); }
    void setRechts_MinMax(std::uint8_t v) { setU8(3966, v); }
    QByteArray dummy() const { return raw(3967, 1298); }
    void setDummy(const QByteArray& v) { setRaw(3967, v.left(1298)); }

private:
    QChar charAt(int off) const;
    void setCharAt(int off, QChar c);
};

class TSetupTk : public ByteRecord
{
public:
    static constexpr int Size = 2296;
    TSetupTk() : ByteRecord(Size) {}
    explicit TSetupTk(const QByteArray& image) : ByteRecord(image, Size) {}
    static std::span<const SetupField> fields();

    struct Off
    {
        static constexpr int dele = 0;
        static constexpr int autore = 4;
        static constexpr int LogbuchDateiN = 8;
        static constexpr int LabelName = 264;
        static constexpr int spr = 295;
        static constexpr int meMaximized = 296;
        static constexpr int meLeft = 297;
        static constexpr int meTop = 299;
        static constexpr int meHeight = 301;
        static constexpr int meWidth = 303;
        static constexpr int meGitter = 305;
        static constexpr int meLineal = 306;
        static constexpr int meFadenkreuz = 307;
        static constexpr int meSZeile = 308;
        static constexpr int meGitterW = 309;
        static constexpr int meEFenster = 317;
        static constexpr int meGitterA = 318;
        static constexpr int reserved_319 = 319;
        static constexpr int meAusrLinks = 369;
        static constexpr int meAusrHZentriert = 370;
        static constexpr int meAusrRechts = 371;
        static constexpr int meAusrOben = 372;
        static constexpr int meAusrVZentriert = 373;
        static constexpr int meAusrUnten = 374;
        static constexpr int druckername = 375;
        static constexpr int HGName = 476;
        static constexpr int HGNoStretch = 732;
        static constexpr int HGBenutzer = 733;
        static constexpr int HGColor = 734;
        static constexpr int SchriftColor = 738;
        static constexpr int UeberschriftColor = 742;
        static constexpr int ListenColor = 746;
        static constexpr int ListenSchriftColor = 750;
        static constexpr int Uebersichtimmer = 754;
        static constexpr int VRufzeichen = 755;
        static constexpr int VName = 770;
        static constexpr int VStrasse = 821;
        static constexpr int VOrt = 872;
        static constexpr int VLand = 923;
        static constexpr int VDOK = 974;
        static constexpr int EigLocator = 985;
        static constexpr int VWAZ = 992;
        static constexpr int VITU = 995;
        static constexpr int VEMail = 998;
        static constexpr int Vwww = 1049;
        static constexpr int VQSLManager = 1150;
        static constexpr int VExCall1 = 1165;
        static constexpr int VExCall2 = 1180;
        static constexpr int VExCall3 = 1195;
        static constexpr int VExCall4 = 1210;
        static constexpr int VMitglied1 = 1225;
        static constexpr int VMitglied2 = 1246;
        static constexpr int VMitglied3 = 1267;
        static constexpr int VMitglied4 = 1288;
        static constexpr int VMitglied5 = 1309;
        static constexpr int VStation1 = 1330;
        static constexpr int VStation2 = 1356;
        static constexpr int VStation3 = 1382;
        static constexpr int VersatzH_alt = 1408;
        static constexpr int VersatzV_alt = 1412;
        static constexpr int meHGFarbe = 1416;
        static constexpr int pfadpv = 1420;
        static constexpr int ohneundo = 1676;
        static constexpr int ausricht_alt = 1677;
        static constexpr int druck90grad = 1678;
        static constexpr int listview = 1679;
        static constexpr int hwMaximized = 1680;
        static constexpr int hwLeftNormal = 1681;
        static constexpr int hwTopNormal = 1683;
        static constexpr int hwHeight = 1685;
        static constexpr int hwWidth = 1687;
        static constexpr int LastQSLsentDruck = 1689;
        static constexpr int QSLversenden = 1690;
        static constexpr int ntk3kompatibel = 1691;
        static constexpr int meDruckrand = 1692;
        static constexpr int backupZeitsteuerung = 1693;
        static constexpr int backupPacken = 1697;
        static constexpr int backupautonuraktLog = 1701;
        static constexpr int backupZeitsteuerungLDate = 1702;
        static constexpr int backupUnterverzeichnis = 1718;
        static constexpr int backupVerzeichnisseloeschen = 1722;
        static constexpr int backupautolastpfad = 1726;
        static constexpr int auswFeldnur1 = 1737;
        static constexpr int auswFeldnur2 = 1738;
        static constexpr int auswFeldnur3 = 1739;
        static constexpr int auswFeldnur4 = 1740;
        static constexpr int auswOpnur1 = 1741;
        static constexpr int auswOpnur2 = 1742;
        static constexpr int auswOpnur3 = 1743;
        static constexpr int auswOpnur4 = 1744;
        static constexpr int auswWertnur1 = 1745;
        static constexpr int auswWertnur2 = 1766;
        static constexpr int auswWertnur3 = 1787;
        static constexpr int auswWertnur4 = 1808;
        static constexpr int auswFeldnicht1 = 1829;
        static constexpr int auswFeldnicht2 = 1830;
        static constexpr int auswFeldnicht3 = 1831;
        static constexpr int auswFeldnicht4 = 1832;
        static constexpr int auswOpnicht1 = 1833;
        static constexpr int auswOpnicht2 = 1834;
        static constexpr int auswOpnicht3 = 1835;
        static constexpr int auswOpnicht4 = 1836;
        static constexpr int auswWertnicht1 = 1837;
        static constexpr int auswWertnicht2 = 1858;
        static constexpr int auswWertnicht3 = 1879;
        static constexpr int auswWertnicht4 = 1900;
        static constexpr int UpdLetztUpd_ = 1921;
        static constexpr int UpdLetztVorlagen = 1925;
        static constexpr int UpdLetztPrefix = 1929;
        static constexpr int UpdLetztHilfe = 1933;
        static constexpr int UpdDownloadUpd = 1937;
        static constexpr int UpdDownloadVorlagen = 1938;
        static constexpr int UpdDownloadPrefix = 1939;
        static constexpr int UpdDownloadHilfe = 1940;
        static constexpr int UpdMonat = 1941;
        static constexpr int sQSLversendenDruck = 1942;
        static constexpr int MEAbfrageBeiStart = 1963;
        static constexpr int nMitAutoDSNummer = 1964;
        static constexpr int UpdLetztUpdBeta = 1965;
        static constexpr int reserved_1969 = 1969;
        static constexpr int Hwstate = 1993;
        static constexpr int nhttps_alle = 1995;
        static constexpr int updatebereitinfo = 1996;
        static constexpr int DatenschutzNr = 1997;
        static constexpr int nLabelRSTrErsetzung = 1999;
        static constexpr int nQSLVorschlag = 2000;
        static constexpr int Update_KeinNeustart = 2001;
        static constexpr int Update_GleichUebersicht = 2002;
        static constexpr int Update_ReleaseInfoGross = 2003;
        static constexpr int HauptWinTopMax = 2004;
        static constexpr int HauptWinLeftMax = 2006;
        static constexpr int Rechts_ExpertenmodusUpdate = 2008;
        static constexpr int Rechts_ExpertenmodusHaupt = 2009;
        static constexpr int Rechts_ExpertenmodusSonst = 2010;
        static constexpr int Rechts_ExpertenmodusLabel = 2011;
        static constexpr int Rechts_MinMax = 2012;
        static constexpr int dummy = 2013;
    };

    std::int32_t dele() const { return i32(0); }
    void setDele(std::int32_t v) { setI32(0, v); }
    std::int32_t autore() const { return i32(4); }
    void setAutore(std::int32_t v) { setI32(4, v); }
    QString LogbuchDateiN() const { return shortString(8, 255); }
    void setLogbuchDateiN(const QString& v) { setShortString(8, 255, v); }
    QByteArray LabelName() const { return raw(264, 31); }
    void setLabelName(const QByteArray& v) { setRaw(264, v.left(31)); }
    std::uint8_t spr() const { return u8(295); }
    void setSpr(std::uint8_t v) { setU8(295, v); }
    bool meMaximized() const { return boolean(296); }
    void setMeMaximized(bool v) { setBoolean(296, v); }
    std::int16_t meLeft() const { return i16(297); }
    void setMeLeft(std::int16_t v) { setI16(297, v); }
    std::int16_t meTop() const { return i16(299); }
    void setMeTop(std::int16_t v) { setI16(299, v); }
    std::int16_t meHeight() const { return i16(301); }
    void setMeHeight(std::int16_t v) { setI16(301, v); }
    std::int16_t meWidth() const { return i16(303); }
    void setMeWidth(std::int16_t v) { setI16(303, v); }
    bool meGitter() const { return boolean(305); }
    void setMeGitter(bool v) { setBoolean(305, v); }
    bool meLineal() const { return boolean(306); }
    void setMeLineal(bool v) { setBoolean(306, v); }
    bool meFadenkreuz() const { return boolean(307); }
    void setMeFadenkreuz(bool v) { setBoolean(307, v); }
    bool meSZeile() const { return boolean(308); }
    void setMeSZeile(bool v) { setBoolean(308, v); }
    double meGitterW() const { return f64(309); }
    void setMeGitterW(double v) { setF64(309, v); }
    bool meEFenster() const { return boolean(317); }
    void setMeEFenster(bool v) { setBoolean(317, v); }
    bool meGitterA() const { return boolean(318); }
    void setMeGitterA(bool v) { setBoolean(318, v); }
    QByteArray reserved_319() const { return raw(319, 50); }
    void setReserved_319(const QByteArray& v) { setRaw(319, v.left(50)); }
    bool meAusrLinks() const { return boolean(369); }
    void setMeAusrLinks(bool v) { setBoolean(369, v); }
    bool meAusrHZentriert() const { return boolean(370); }
    void setMeAusrHZentriert(bool v) { setBoolean(370, v); }
    bool meAusrRechts() const { return boolean(371); }
    void setMeAusrRechts(bool v) { setBoolean(371, v); }
    bool meAusrOben() const { return boolean(372); }
    void setMeAusrOben(bool v) { setBoolean(372, v); }
    bool meAusrVZentriert() const { return boolean(373); }
    void setMeAusrVZentriert(bool v) { setBoolean(373, v); }
    bool meAusrUnten() const { return boolean(374); }
    void setMeAusrUnten(bool v) { setBoolean(374, v); }
    QByteArray druckername() const { return raw(375, 101); }
    void setDruckername(const QByteArray& v) { setRaw(375, v.left(101)); }
    QString HGName() const { return shortString(476, 255); }
    void setHGName(const QString& v) { setShortString(476, 255, v); }
    bool HGNoStretch() const { return boolean(732); }
    void setHGNoStretch(bool v) { setBoolean(732, v); }
    bool HGBenutzer() const { return boolean(733); }
    void setHGBenutzer(bool v) { setBoolean(733, v); }
    std::int32_t HGColor() const { return i32(734); }
    void setHGColor(std::int32_t v) { setI32(734, v); }
    std::int32_t SchriftColor() const { return i32(738); }
    void setSchriftColor(std::int32_t v) { setI32(738, v); }
    std::int32_t UeberschriftColor() const { return i32(742); }
    void setUeberschriftColor(std::int32_t v) { setI32(742, v); }
    std::int32_t ListenColor() const { return i32(746); }
    void setListenColor(std::int32_t v) { setI32(746, v); }
    std::int32_t ListenSchriftColor() const { return i32(750); }
    void setListenSchriftColor(std::int32_t v) { setI32(750, v); }
    bool Uebersichtimmer() const { return boolean(754); }
    void setUebersichtimmer(bool v) { setBoolean(754, v); }
    QString VRufzeichen() const { return shortString(755, 14); }
    void setVRufzeichen(const QString& v) { setShortString(755, 14, v); }
    QByteArray VName() const { return raw(770, 51); }
    void setVName(const QByteArray& v) { setRaw(770, v.left(51)); }
    QByteArray VStrasse() const { return raw(821, 51); }
    void setVStrasse(const QByteArray& v) { setRaw(821, v.left(51)); }
    QByteArray VOrt() const { return raw(872, 51); }
    void setVOrt(const QByteArray& v) { setRaw(872, v.left(51)); }
    QByteArray VLand() const { return raw(923, 51); }
    void setVLand(const QByteArray& v) { setRaw(923, v.left(51)); }
    QByteArray VDOK() const { return raw(974, 11); }
    void setVDOK(const QByteArray& v) { setRaw(974, v.left(11)); }
    QByteArray EigLocator() const { return raw(985, 7); }
    void setEigLocator(const QByteArray& v) { setRaw(985, v.left(7)); }
    QByteArray VWAZ() const { return raw(992, 3); }
    void setVWAZ(const QByteArray& v) { setRaw(992, v.left(3)); }
    QByteArray VITU() const { return raw(995, 3); }
    void setVITU(const QByteArray& v) { setRaw(995, v.left(3)); }
    QByteArray VEMail() const { return raw(998, 51); }
    void setVEMail(const QByteArray& v) { setRaw(998, v.left(51)); }
    QByteArray Vwww() const { return raw(1049, 101); }
    void setVwww(const QByteArray& v) { setRaw(1049, v.left(101)); }
    QByteArray VQSLManager() const { return raw(1150, 15); }
    void setVQSLManager(const QByteArray& v) { setRaw(1150, v.left(15)); }
    QByteArray VExCall1() const { return raw(1165, 15); }
    void setVExCall1(const QByteArray& v) { setRaw(1165, v.left(15)); }
    QByteArray VExCall2() const { return raw(1180, 15); }
    void setVExCall2(const QByteArray& v) { setRaw(1180, v.left(15)); }
    QByteArray VExCall3() const { return raw(1195, 15); }
    void setVExCall3(const QByteArray& v) { setRaw(1195, v.left(15)); }
    QByteArray VExCall4() const { return raw(1210, 15); }
    void setVExCall4(const QByteArray& v) { setRaw(1210, v.left(15)); }
    QByteArray VMitglied1() const { return raw(1225, 21); }
    void setVMitglied1(const QByteArray& v) { setRaw(1225, v.left(21)); }
    QByteArray VMitglied2() const { return raw(1246, 21); }
    void setVMitglied2(const QByteArray& v) { setRaw(1246, v.left(21)); }
    QByteArray VMitglied3() const { return raw(1267, 21); }
    void setVMitglied3(const QByteArray& v) { setRaw(1267, v.left(21)); }
    QByteArray VMitglied4() const { return raw(1288, 21); }
    void setVMitglied4(const QByteArray& v) { setRaw(1288, v.left(21)); }
    QByteArray VMitglied5() const { return raw(1309, 21); }
    void setVMitglied5(const QByteArray& v) { setRaw(1309, v.left(21)); }
    QByteArray VStation1() const { return raw(1330, 26); }
    void setVStation1(const QByteArray& v) { setRaw(1330, v.left(26)); }
    QByteArray VStation2() const { return raw(1356, 26); }
    void setVStation2(const QByteArray& v) { setRaw(1356, v.left(26)); }
    QByteArray VStation3() const { return raw(1382, 26); }
    void setVStation3(const QByteArray& v) { setRaw(1382, v.left(26)); }
    std::int32_t VersatzH_alt() const { return i32(1408); }
    void setVersatzH_alt(std::int32_t v) { setI32(1408, v); }
    std::int32_t VersatzV_alt() const { return i32(1412); }
    void setVersatzV_alt(std::int32_t v) { setI32(1412, v); }
    std::int32_t meHGFarbe() const { return i32(1416); }
    void setMeHGFarbe(std::int32_t v) { setI32(1416, v); }
    QString pfadpv() const { return shortString(1420, 255); }
    void setPfadpv(const QString& v) { setShortString(1420, 255, v); }
    bool ohneundo() const { return boolean(1676); }
    void setOhneundo(bool v) { setBoolean(1676, v); }
    std::uint8_t ausricht_alt() const { return u8(1677); }
    void setAusricht_alt(std::uint8_t v) { setU8(1677, v); }
    bool druck90grad() const { return boolean(1678); }
    void setDruck90grad(bool v) { setBoolean(1678, v); }
    std::uint8_t listview() const { return u8(1679); }
    void setListview(std::uint8_t v) { setU8(1679, v); }
    bool hwMaximized() const { return boolean(1680); }
    void setHwMaximized(bool v) { setBoolean(1680, v); }
    std::int16_t hwLeftNormal() const { return i16(1681); }
    void setHwLeftNormal(std::int16_t v) { setI16(1681, v); }
    std::int16_t hwTopNormal() const { return i16(1683); }
    void setHwTopNormal(std::int16_t v) { setI16(1683, v); }
    std::int16_t hwHeight() const { return i16(1685); }
    void setHwHeight(std::int16_t v) { setI16(1685, v); }
    std::int16_t hwWidth() const { return i16(1687); }
    void setHwWidth(std::int16_t v) { setI16(1687, v); }
    QChar LastQSLsentDruck() const { return charAt(1689); }
    void setLastQSLsentDruck(QChar v) { setCharAt(1689, v); }
    QChar QSLversenden() const { return charAt(1690); }
    void setQSLversenden(QChar v) { setCharAt(1690, v); }
    bool ntk3kompatibel() const { return boolean(1691); }
    void setNtk3kompatibel(bool v) { setBoolean(1691, v); }
    bool meDruckrand() const { return boolean(1692); }
    void setMeDruckrand(bool v) { setBoolean(1692, v); }
    QByteArray backupZeitsteuerung() const { return raw(1693, 4); }
    void setBackupZeitsteuerung(const QByteArray& v) { setRaw(1693, v.left(4)); }
    QByteArray backupPacken() const { return raw(1697, 4); }
    void setBackupPacken(const QByteArray& v) { setRaw(1697, v.left(4)); }
    bool backupautonuraktLog() const { return boolean(1701); }
    void setBackupautonuraktLog(bool v) { setBoolean(1701, v); }
    QByteArray backupZeitsteuerungLDate() const { return raw(1702, 16); }
    void setBackupZeitsteuerungLDate(const QByteArray& v) { setRaw(1702, v.left(16)); }
    QByteArray backupUnterverzeichnis() const { return raw(1718, 4); }
    void setBackupUnterverzeichnis(const QByteArray& v) { setRaw(1718, v.left(4)); }
    QByteArray backupVerzeichnisseloeschen() const { return raw(1722, 4); }
    void setBackupVerzeichnisseloeschen(const QByteArray& v) { setRaw(1722, v.left(4)); }
    QByteArray backupautolastpfad() const { return raw(1726, 11); }
    void setBackupautolastpfad(const QByteArray& v) { setRaw(1726, v.left(11)); }
    std::int8_t auswFeldnur1() const { return i8(1737); }
    void setAuswFeldnur1(std::int8_t v) { setI8(1737, v); }
    std::int8_t auswFeldnur2() const { return i8(1738); }
    void setAuswFeldnur2(std::int8_t v) { setI8(1738, v); }
    std::int8_t auswFeldnur3() const { return i8(1739); }
    void setAuswFeldnur3(std::int8_t v) { setI8(1739, v); }
    std::int8_t auswFeldnur4() const { return i8(1740); }
    void setAuswFeldnur4(std::int8_t v) { setI8(1740, v); }
    std::int8_t auswOpnur1() const { return i8(1741); }
    void setAuswOpnur1(std::int8_t v) { setI8(1741, v); }
    std::int8_t auswOpnur2() const { return i8(1742); }
    void setAuswOpnur2(std::int8_t v) { setI8(1742, v); }
    std::int8_t auswOpnur3() const { return i8(1743); }
    void setAuswOpnur3(std::int8_t v) { setI8(1743, v); }
    std::int8_t auswOpnur4() const { return i8(1744); }
    void setAuswOpnur4(std::int8_t v) { setI8(1744, v); }
    QByteArray auswWertnur1() const { return raw(1745, 21); }
    void setAuswWertnur1(const QByteArray& v) { setRaw(1745, v.left(21)); }
    QByteArray auswWertnur2() const { return raw(1766, 21); }
    void setAuswWertnur2(const QByteArray& v) { setRaw(1766, v.left(21)); }
    QByteArray auswWertnur3() const { return raw(1787, 21); }
    void setAuswWertnur3(const QByteArray& v) { setRaw(1787, v.left(21)); }
    QByteArray auswWertnur4() const { return raw(1808, 21); }
    void setAuswWertnur4(const QByteArray& v) { setRaw(1808, v.left(21)); }
    std::int8_t auswFeldnicht1() const { return i8(1829); }
    void setAuswFeldnicht1(std::int8_t v) { setI8(1829, v); }
    std::int8_t auswFeldnicht2() const { return i8(1830); }
    void setAuswFeldnicht2(std::int8_t v) { setI8(1830, v); }
    std::int8_t auswFeldnicht3() const { return i8(1831); }
    void setAuswFeldnicht3(std::int8_t v) { setI8(1831, v); }
    std::int8_t auswFeldnicht4() const { return i8(1832); }
    void setAuswFeldnicht4(std::int8_t v) { setI8(1832, v); }
    std::int8_t auswOpnicht1() const { return i8(1833); }
    void setAuswOpnicht1(std::int8_t v) { setI8(1833, v); }
    std::int8_t auswOpnicht2() const { return i8(1834); }
    void setAuswOpnicht2(std::int8_t v) { setI8(1834, v); }
    std::int8_t auswOpnicht3() const { return i8(1835); }
    void setAuswOpnicht3(std::int8_t v) { setI8(1835, v); }
    std::int8_t auswOpnicht4() const { return i8(1836); }
    void setAuswOpnicht4(std::int8_t v) { setI8(1836, v); }
    QByteArray auswWertnicht1() const { return raw(1837, 21); }
    void setAuswWertnicht1(const QByteArray& v) { setRaw(1837, v.left(21)); }
    QByteArray auswWertnicht2() const { return raw(1858, 21); }
    void setAuswWertnicht2(const QByteArray& v) { setRaw(1858, v.left(21)); }
    QByteArray auswWertnicht3() const { return raw(1879, 21); }
    void setAuswWertnicht3(const QByteArray& v) { setRaw(1879, v.left(21)); }
    QByteArray auswWertnicht4() const { return raw(1900, 21); }
    void setAuswWertnicht4(const QByteArray& v) { setRaw(1900, v.left(21)); }
    std::int32_t UpdLetztUpd_() const { return i32(1921); }
    void setUpdLetztUpd_(std::int32_t v) { setI32(1921, v); }
    std::int32_t UpdLetztVorlagen() const { return i32(1925); }
    void setUpdLetztVorlagen(std::int32_t v) { setI32(1925, v); }
    std::int32_t UpdLetztPrefix() const { return i32(1929); }
    void setUpdLetztPrefix(std::int32_t v) { setI32(1929, v); }
    std::int32_t UpdLetztHilfe() const { return i32(1933); }
    void setUpdLetztHilfe(std::int32_t v) { setI32(1933, v); }
    bool UpdDownloadUpd() const { return boolean(1937); }
    void setUpdDownloadUpd(bool v) { setBoolean(1937, v); }
    bool UpdDownloadVorlagen() const { return boolean(1938); }
    void setUpdDownloadVorlagen(bool v) { setBoolean(1938, v); }
    bool UpdDownloadPrefix() const { return boolean(1939); }
    void setUpdDownloadPrefix(bool v) { setBoolean(1939, v); }
    bool UpdDownloadHilfe() const { return boolean(1940); }
    void setUpdDownloadHilfe(bool v) { setBoolean(1940, v); }
    bool UpdMonat() const { return boolean(1941); }
    void setUpdMonat(bool v) { setBoolean(1941, v); }
    QByteArray sQSLversendenDruck() const { return raw(1942, 21); }
    void setSQSLversendenDruck(const QByteArray& v) { setRaw(1942, v.left(21)); }
    std::uint8_t MEAbfrageBeiStart() const { return u8(1963); }
    void setMEAbfrageBeiStart(std::uint8_t v) { setU8(1963, v); }
    bool nMitAutoDSNummer() const { return boolean(1964); }
    void setNMitAutoDSNummer(bool v) { setBoolean(1964, v); }
    std::int32_t UpdLetztUpdBeta() const { return i32(1965); }
    void setUpdLetztUpdBeta(std::int32_t v) { setI32(1965, v); }
    QByteArray reserved_1969() const { return raw(1969, 24); }
    void setReserved_1969(const QByteArray& v) { setRaw(1969, v.left(24)); }
    std::uint16_t Hwstate() const { return u16(1993); }
    void setHwstate(std::uint16_t v) { setU16(1993, v); }
    bool nhttps_alle() const { return boolean(1995); }
    void setNhttps_alle(bool v) { setBoolean(1995, v); }
    bool updatebereitinfo() const { return boolean(1996); }
    void setUpdatebereitinfo(bool v) { setBoolean(1996, v); }
    std::int16_t DatenschutzNr() const { return i16(1997); }
    void setDatenschutzNr(std::int16_t v) { setI16(1997, v); }
    bool nLabelRSTrErsetzung() const { return boolean(1999); }
    void setNLabelRSTrErsetzung(bool v) { setBoolean(1999, v); }
    bool nQSLVorschlag() const { return boolean(2000); }
    void setNQSLVorschlag(bool v) { setBoolean(2000, v); }
    bool Update_KeinNeustart() const { return boolean(2001); }
    void setUpdate_KeinNeustart(bool v) { setBoolean(2001, v); }
    bool Update_GleichUebersicht() const { return boolean(2002); }
    void setUpdate_GleichUebersicht(bool v) { setBoolean(2002, v); }
    bool Update_ReleaseInfoGross() const { return boolean(2003); }
    void setUpdate_ReleaseInfoGross(bool v) { setBoolean(2003, v); }
    std::int16_t HauptWinTopMax() const { return i16(2004); }
    void setHauptWinTopMax(std::int16_t v) { setI16(2004, v); }
    std::int16_t HauptWinLeftMax() const { return i16(2006); }
    void setHauptWinLeftMax(std::int16_t v) { setI16(2006, v); }
    bool Rechts_ExpertenmodusUpdate() const { return boolean(2008); }
    void setRechts_ExpertenmodusUpdate(bool v) { setBoolean(2008, v); }
    bool Rechts_ExpertenmodusHaupt() const { return boolean(2009); }
    void setRechts_ExpertenmodusHaupt(bool v) { setBoolean(2009, v); }
    bool Rechts_ExpertenmodusSonst() const { return boolean(2010); }
    void setRechts_ExpertenmodusSonst(bool v) { setBoolean(2010, v); }
    bool Rechts_ExpertenmodusLabel() const { return boolean(2011); }
    void setRechts_ExpertenmodusLabel(bool v) { setBoolean(2011, v); }
    std::uint8_t Rechts_MinMax() const { return u8(2012); }
    void setRechts_MinMax(std::uint8_t v) { setU8(2012, v); }
    QByteArray dummy() const { return raw(2013, 283); }
    void setDummy(const QByteArray& v) { setRaw(2013, v.left(283)); }

private:
    QChar charAt(int off) const;
    void setCharAt(int off, QChar c);
};


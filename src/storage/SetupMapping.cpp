/*
 * Converts between two fixed-layout byte records (TSetupPv and TSetupPvZus) and the settings
 * groups of ToSetups, plus the values kept in SetupsUmfeld and a few globals. Fields copied as
 * they are go through gleicheFelderAb, whose one list of offsets serves both directions: an
 * Abgleich with laden true loads, one with false saves. Fields with their own rules (defaults for
 * zero, optional entries, truncation, split strings) are handled around it in RecordsNachSetups
 * for loading and SetupsNachRecords for saving. Loading works on copies of the groups and hands
 * them back to ToSetups through its setters only at the end.
 */
#include "storage/SetupMapping.h"
#include "core/Cp1252.h"
#include "core/ProgrammFkt.h"

namespace {

using Pv = TSetupPv::Off;
using Zus = TSetupPvZus::Off;

// Loading starts the background at kHintergrundStandard, and a stored desktop colour equal to
// kHintergrundAlt or zero is replaced by it (see RecordsNachSetups).
const TColor kHintergrundStandard = 0x02CF9F7F;
const TColor kHintergrundAlt = 0x02CD9E87;

// One field pair at a time: loading copies record -> setting, saving setting -> record. Inverted flags store the
// negation of their setting.
struct Abgleich
{
    // Direction of every helper call: true copies record to setting, false setting to record, so
    // one call list keeps both directions on the same offsets.
    bool laden;

    // cap is the field's largest length, passed unchanged to shortString and setShortString.
    void str(ByteRecord& r, int off, int cap, QString& v) const
    {
        if (laden)
            v = r.shortString(off, cap);
        else
            r.setShortString(off, cap, v);
    }
    // With invertiert set, both directions compare against true, which negates: a stored true
    // loads as false, and saving false writes true, so a load followed by a save gives back the
    // same byte.
    void flag(ByteRecord& r, int off, bool& v, bool invertiert = false) const
    {
        if (laden)
            v = r.boolean(off) != invertiert;
        else
            r.setBoolean(off, v != invertiert);
    }
    void u8(ByteRecord& r, int off, std::uint8_t& v) const
    {
        if (laden)
            v = r.u8(off);
        else
            r.setU8(off, v);
    }
    void i8(ByteRecord& r, int off, std::int8_t& v) const
    {
        if (laden)
            v = r.i8(off);
        else
            r.setI8(off, v);
    }
    void i32(ByteRecord& r, int off, std::int32_t& v) const
    {
        if (laden)
            v = r.i32(off);
        else
            r.setI32(off, v);
    }
    // The setting is held as int32 but only 16 bits are stored: a value outside 0..65535 does not
    // come back unchanged, e.g. -1 is saved as 0xFFFF and loads as 65535.
    void u16(ByteRecord& r, int off, std::int32_t& v) const
    {
        if (laden)
            v = r.u16(off);
        else
            r.setU16(off, std::uint16_t(v));
    }
    // Signed 16-bit counterpart of u16: a value outside -32768..32767 does not survive a save and
    // a load.
    void i16(ByteRecord& r, int off, std::int32_t& v) const
    {
        if (laden)
            v = r.i16(off);
        else
            r.setI16(off, std::int16_t(v));
    }
    // One byte in the record, translated through the cp1252 conversions in each direction.
    void ch(ByteRecord& r, int off, QChar& v) const
    {
        if (laden)
            v = cp1252::toChar(r.u8(off));
        else
            r.setU8(off, cp1252::fromChar(v));
    }
    // N comes from the setting's array type, so the record must have N bytes free from off on; the
    // bytes are copied one at a time.
    template <std::size_t N> void block(ByteRecord& r, int off, std::array<std::uint8_t, N>& v) const
    {
        if (laden) {
            for (std::size_t i = 0; i < N; ++i)
                v[i] = r.u8(off + int(i));
        } else {
            for (std::size_t i = 0; i < N; ++i)
                r.setU8(off + int(i), v[i]);
        }
    }
};

// The fields that are copied as they are (apart from an inversion), in both directions.
void gleicheFelderAb(const Abgleich& a, TSetupPv& rec, TSetupPvZus& zus, ToSetupLayout& l, ToSetupWeitere& w,
                     ToSetupEigDaten& e, ToSetupAnimation& an, ToSetupQSL& q, ToSetupExternCallBook& cb,
                     ToSetupZusatzfelder& z)
{
    // Layout
    a.str(rec, Pv::HGName, 255, l.Bildname);
    a.flag(rec, Pv::ZeigeLBName, l.ZeigeLBName);
    // Stored inverted, like every later flag whose offset name starts with n.
    a.flag(rec, Pv::nZeigeZorinlex, l.ZeigeZorinLex, true);
    a.u16(rec, Pv::HauptWinTopNormal, l.HauptWinTopNormal);
    a.i16(rec, Pv::HauptWinLeftNormal, l.HauptWinLeftNormal);
    a.u16(rec, Pv::HauptWinState, l.HauptWinState);
    a.u16(rec, Pv::HauptWinWidth, l.HauptWinWidth);
    a.u16(rec, Pv::HauptWinHeight, l.HauptWinHeight);
    a.flag(zus, Zus::blinde, l.Blinde);
    a.u8(zus, Zus::schnellstartleiste, l.Schnellstartleiste);
    // The globe flag and the two splitter positions live in the layout's nested weitere group, not
    // in ToSetupWeitere.
    a.flag(zus, Zus::nGlobusZeigen, l.weitere.GlobusZeigen, true);
    a.i32(zus, Zus::clustersplitterKarteStatHochkant, l.weitere.clusterSplitter1);
    a.i32(zus, Zus::clustersplitterobenuntenHochkant, l.weitere.clusterSplitterobenunten);
    a.flag(zus, Zus::nContScaleFelder, l.ContScaleFelder, true);
    a.flag(zus, Zus::nContScaleListe, l.ContScaleListe, true);
    a.flag(zus, Zus::nContScaleAndere, l.ContScaleAndere, true);
    a.flag(zus, Zus::nContScaleSpeichern, l.ContScaleSpeichern, true);
    // The column blocks take their length from the arrays in l.spalten, so changing an array size
    // moves how many record bytes are read and written.
    a.block(zus, Zus::ClusterKleinSpalten_, l.spalten.ClusterKleinSpalten);
    a.block(zus, Zus::ClusterGrossSpaltenVollbild, l.spalten.ClusterGrossSpalten);
    a.block(zus, Zus::WAGSpalten_, l.spalten.WAGSpalten);
    a.block(zus, Zus::WAGKorrSpalten_, l.spalten.WAGKorrSpalten);
    a.block(zus, Zus::ClusterWAGSpalten_, l.spalten.ClusterWAGSpalten);
    a.block(zus, Zus::XMASSpalten_, l.spalten.XMASSpalten);
    a.block(zus, Zus::LabelLinksSpalten_, l.spalten.LabelLinksSpalten);
    a.block(zus, Zus::LabelRechtsSpalten_, l.spalten.LabelRechtsSpalten);
    a.block(zus, Zus::LabelLinksSpaltenIndexe, l.spalten.LabelLinksSpaltenIndexe);
    a.block(zus, Zus::LabelRechtsSpaltenIndexe, l.spalten.LabelRechtsSpaltenIndexe);

    // Own station
    a.str(rec, Pv::eiglocator, 6, e.EigLoc);
    a.str(rec, Pv::VRufzeichen, 14, e.VRufzeichen);
    a.str(rec, Pv::VNName, 50, e.Name_);
    a.str(rec, Pv::VStrasse, 50, e.VStrasse);
    a.str(rec, Pv::VOrt, 50, e.VOrt);
    a.str(rec, Pv::VLand, 50, e.VLand);
    a.str(rec, Pv::VDOK, 10, e.VDOK);
    a.str(rec, Pv::VWAZ, 2, e.VWAZ);
    a.str(rec, Pv::VITU, 2, e.VITU);
    a.str(rec, Pv::VEMail, 50, e.VEMail);
    a.str(rec, Pv::Vwww, 100, e.Vwww);
    a.str(rec, Pv::VQSLManager, 14, e.VQSLManager);
    a.str(rec, Pv::VExCall1, 14, e.VExCall1);
    a.str(rec, Pv::VExCall2, 14, e.VExCall2);
    a.str(rec, Pv::VExCall3, 14, e.VExCall3);
    a.str(rec, Pv::VExCall4, 14, e.VExCall4);
    a.str(rec, Pv::VMitglied1, 20, e.VMitglied1);
    a.str(rec, Pv::VMitglied2, 20, e.VMitglied2);
    a.str(rec, Pv::VMitglied3, 20, e.VMitglied3);
    a.str(rec, Pv::VMitglied4, 20, e.VMitglied4);
    a.str(rec, Pv::VMitglied5, 20, e.VMitglied5);
    a.str(rec, Pv::VStation1, 25, e.VStation1);
    a.str(rec, Pv::VStation2, 25, e.VStation2);
    a.str(rec, Pv::VStation3, 25, e.VStation3);
    a.str(rec, Pv::SWLNr, 20, e.SWLNr);
    a.str(rec, Pv::vldk, 3, e.VLDK);

    // Animation (Flaggenlist has its own rule)
    a.flag(rec, Pv::nMitSchatten, an.MitSchatten, true);
    a.flag(rec, Pv::nAnimFlagge, an.AnimFlagge, true);
    a.flag(rec, Pv::nAnimPos, an.AnimPos, true);
    a.flag(rec, Pv::cwton, an.CWTon);
    a.flag(rec, Pv::GlobusAnimieren, an.GlobusAnimieren);
    a.flag(rec, Pv::StartMitEditor, an.StartmitEditor);
    a.flag(zus, Zus::startmusik, an.StartMusik);
    a.flag(zus, Zus::startcw, an.StartCW);
    a.flag(zus, Zus::keineflaggendatenedit, an.keineFlaggenDatenedit);
    a.flag(zus, Zus::nHauptfensterwegbeiLE, an.HauptfensterWegbeiLE, true);
    a.flag(zus, Zus::nLEListesofortaktualisieren, an.LEListesofortaktualisieren, true);
    a.flag(zus, Zus::nSatGrayline, an.SatGrayline, true);
    a.flag(zus, Zus::nLEVerzoegerung, an.LEVerzoegerung, true);

    // Further options
    a.i32(rec, Pv::ProjectNr, w.ProjectNr);
    a.u8(rec, Pv::GrossKlein, w.GrossKlein);
    a.i32(rec, Pv::lexleft, w.lexLeft);
    a.i32(rec, Pv::lextop, w.lexTop);
    a.i32(rec, Pv::lexheight, w.lexHeight);
    a.i32(rec, Pv::lexwidth, w.lexWidth);
    a.u8(rec, Pv::lexstate, w.lexState);
    a.flag(rec, Pv::CallInQSO, w.CallInQSO);
    a.str(zus, Zus::ImportPfad, 255, w.ImportPfad);
    a.u8(zus, Zus::ImportArt, w.ImportArt);
    a.str(zus, Zus::ImportDatei, 255, w.ImportDatei);
    a.u8(zus, Zus::lbwahlSortierung, w.lbwahlSortierung);
    a.str(zus, Zus::hgdatenimportdatei, 255, w.hgdatenImportdatei);
    a.u8(zus, Zus::hgdatenimportart, w.hgdatenImportart);
    a.u8(zus, Zus::hgdatenimportfeld, w.hgdatenImportfeld);
    a.str(zus, Zus::dokimportdatei, 255, w.DokImportdatei);
    a.u8(zus, Zus::dokimportart, w.DokImportart);
    a.u8(zus, Zus::dokimportfeld, w.DokImportfeld);
    a.str(zus, Zus::ldkimportdatei, 255, w.LdkImportdatei);
    a.u8(zus, Zus::ldkimportart, w.LdkImportart);
    a.u8(zus, Zus::ldkimportfeld, w.LdkImportfeld);
    a.flag(zus, Zus::SucheIOTAFuzzy, w.SucheIOTAFuzzy);
    a.flag(zus, Zus::SucheCallEditFuzzy, w.SucheCallEditFuzzy);
    a.flag(zus, Zus::SucheLDKFuzzy, w.SucheLDKFuzzy);
    a.flag(zus, Zus::SuchePrefixFuzzy, w.SuchePrefixFuzzy);
    a.i32(zus, Zus::UpdLetztUpd_, w.Upd.UpdLetztUpd_);
    a.i32(zus, Zus::UpdLetztCall, w.Upd.UpdLetztCall);
    a.i32(zus, Zus::UpdLetztPrefix, w.Upd.UpdLetztPrefix);
    a.i32(zus, Zus::UpdLetztIOTA, w.Upd.UpdLetztIOTA);
    a.i32(zus, Zus::UpdLetztDOK, w.Upd.UpdLetztDOK);
    a.i32(zus, Zus::UpdLetztLDK, w.Upd.UpdLetztLDK);
    a.i32(zus, Zus::UpdLetztSAT, w.Upd.UpdLetztSAT);
    a.i32(zus, Zus::UpdLetztQSLM, w.Upd.UpdLetztQSLM);
    a.i32(zus, Zus::UpdLetztHilfe, w.Upd.UpdLetztHilfe);
    a.i32(zus, Zus::UpdLetztBildertausch, w.Upd.UpdLetztBildertausch);
    a.i32(zus, Zus::UpdLetztDXCCFotos, w.Upd.UpdLetztDXCCFotos);
    a.i32(zus, Zus::UpdLetztUpdBeta, w.Upd.UpdLetztUpdBeta);
    a.str(zus, Zus::UpdLetztCallAendDatum, 19, w.Upd.UpdLetztCallAendDatum);
    // Four field selectors and then four operators of the "nur" filter, in eight consecutive bytes
    // from auswFeldnur1, in the order of this array.
    std::int8_t* const nur[] = {&w.AuswFeldnur1, &w.AuswFeldnur2, &w.AuswFeldnur3, &w.AuswFeldnur4,
                                &w.AuswOpnur1,   &w.AuswOpnur2,   &w.AuswOpnur3,   &w.AuswOpnur4};
    for (int i = 0; i < 8; ++i)
        a.i8(zus, Zus::auswFeldnur1 + i, *nur[i]);
    // Four value strings with a stride of 21 for a cap of 20: entry i starts at auswWertnur1 +
    // 21*i, e.g. the third at +42.
    QString* const wertNur[] = {&w.AuswWertnur1, &w.AuswWertnur2, &w.AuswWertnur3, &w.AuswWertnur4};
    for (int i = 0; i < 4; ++i)
        a.str(zus, Zus::auswWertnur1 + 21 * i, 20, *wertNur[i]);
    // Same layout as the "nur" filter, starting at auswFeldnicht1 and auswWertnicht1.
    std::int8_t* const nicht[] = {&w.AuswFeldnicht1, &w.AuswFeldnicht2, &w.AuswFeldnicht3, &w.AuswFeldnicht4,
                                  &w.AuswOpnicht1,   &w.AuswOpnicht2,   &w.AuswOpnicht3,   &w.AuswOpnicht4};
    for (int i = 0; i < 8; ++i)
        a.i8(zus, Zus::auswFeldnicht1 + i, *nicht[i]);
    QString* const wertNicht[] = {&w.AuswWertnicht1, &w.AuswWertnicht2, &w.AuswWertnicht3, &w.AuswWertnicht4};
    for (int i = 0; i < 4; ++i)
        a.str(zus, Zus::auswWertnicht1 + 21 * i, 20, *wertNicht[i]);
    a.flag(zus, Zus::nzahlrechts, w.ZahlRechts, true);
    a.flag(zus, Zus::nMitNull, w.MitNull, true);
    a.flag(zus, Zus::NullZeit, w.NullZeit);
    a.block(zus, Zus::Druckdialogeinstellung, w.DruckdialogEinstellung);
    a.block(zus, Zus::HTMLdialogeinstellung, w.HTMLdialogEinstellung);
    a.block(zus, Zus::Exportdialogeinstellungcsv, w.ExportdialogEinstellungcsv);
    a.flag(zus, Zus::ZeigeKalender, w.ZeigeKalender);
    a.flag(zus, Zus::nMonthKalender, w.MonthKalender, true);
    a.flag(zus, Zus::nfrageende, w.FrageEnde, true);
    a.flag(zus, Zus::eqslimporteqslssetzen, w.eqslImporteqslssetzen);
    a.flag(zus, Zus::eqslimportneqslrsetzen, w.eqslImportneqslrsetzen);
    a.flag(zus, Zus::eqslimporteqslutcsetzen, w.eqslImporteqslutcsetzen);
    a.flag(zus, Zus::eqslimporteqslaendern, w.eqslImporteqslaendern);
    a.ch(zus, Zus::eqslimporteqslsc, w.eqslImporteqslsc);
    a.ch(zus, Zus::eqslimporteqslrc, w.eqslImporteqslrc);
    a.flag(zus, Zus::eqslimportneqslrsttausch, w.eqslImportneqslrsttausch);
    a.u8(zus, Zus::kalenderseitebeistart, w.KalenderSeitebeiStart);
    a.u8(zus, Zus::clustertabbeistart, w.ClustertabbeiStart);
    a.flag(zus, Zus::lotwimporteqslssetzen, w.lotwImporteqslssetzen);
    a.flag(zus, Zus::lotwimportneqslrsetzen, w.lotwImportneqslrsetzen);
    a.flag(zus, Zus::lotwimporteqslutcsetzen, w.lotwImporteqslutcsetzen);
    a.flag(zus, Zus::lotwimporteqslaendern, w.lotwImporteqslaendern);
    a.ch(zus, Zus::lotwimporteqslsc, w.lotwImporteqslsc);
    a.ch(zus, Zus::lotwimporteqslrc, w.lotwImporteqslrc);
    a.flag(zus, Zus::lotwimportneqslrsttausch, w.lotwImportneqslrsttausch);
    a.flag(zus, Zus::DatumESC, w.DatumESC);
    a.flag(zus, Zus::OnlineLogimporteqslssetzen, w.OnlineLogImporteqslssetzen);
    a.flag(zus, Zus::OnlineLogimportneqslrsetzen, w.OnlineLogImportneqslrsetzen);
    a.flag(zus, Zus::OnlineLogimporteqslutcsetzen, w.OnlineLogImporteqslutcsetzen);
    a.flag(zus, Zus::OnlineLogimporteqslaendern, w.OnlineLogImporteqslaendern);
    a.ch(zus, Zus::OnlineLogimporteqslsc, w.OnlineLogImporteqslsc);
    a.ch(zus, Zus::OnlineLogimporteqslrc, w.OnlineLogImporteqslrc);
    a.flag(zus, Zus::OnlineLogimportneqslrsttausch, w.OnlineLogImportneqslrsttausch);
    a.flag(zus, Zus::nStartInfo, w.StartInfo, true);
    a.str(zus, Zus::StartInfoDatum, 8, w.StartInfoDatum);

    // QSL (the kinds, markers and colours have their own rule)
    a.flag(zus, Zus::autoqslQSOEing, q.AutoQSLQSOEing);
    a.flag(zus, Zus::autoqslImport, q.AutoQSLImport);
    a.flag(zus, Zus::autoqslFrage, q.AutoQSLFrage);
    a.flag(zus, Zus::autoqslNeuCall, q.AutoQSL_neues_Call);
    a.flag(zus, Zus::AutoQSLnichtgearbeitet, q.AutoQSL_nicht_gearbeitet);
    a.flag(zus, Zus::AutoQSLnichtbandg, q.AutoQSL_nicht_im_band_gearbeitet);
    a.flag(zus, Zus::AutoQSLnichtbandb, q.AutoQSL_nicht_im_band_bestaetigt);
    a.flag(zus, Zus::AutoQSLnichtbandmodeg, q.AutoQSL_nicht_in_bandmode_gearbeitet);
    a.flag(zus, Zus::AutoQSLnichtbandmodeb, q.AutoQSL_nicht_in_bandmode_bestaetigt);
    a.flag(zus, Zus::AutoQSLNfuerkeine, q.AutoQSLNfuerkeine);
    a.block(zus, Zus::AutoqslFelder, q.AutoQSLFelder);
    a.block(zus, Zus::AutoqslBaender, q.AutoQSLBaender);
    // Entries 1 to 6 of the auto-QSL modes are a block, the last one a flag byte of its own.
    for (int i = 0; i < 6; ++i)
        a.u8(zus, Zus::AutoqslModi + i, q.AutoQSLModi[std::size_t(i)]);
    // Setting entry 6 is stored apart, at autoqslmodialle.
    a.u8(zus, Zus::autoqslmodialle, q.AutoQSLModi[6]);
    a.str(zus, Zus::sQSLversendenDruck, 20, q.sQSLversendenDruck);

    // Callbook access. The suite's other programs keep these; this program loads them as well as saving them, so
    // a save writes back what was stored instead of this program's empty defaults.
    const int name[] = {Zus::CallbookName2, Zus::CallbookName3, Zus::CallbookName4, Zus::CallbookName5};
    QString* const names[] = {&cb.CallbookName2, &cb.CallbookName3, &cb.CallbookName4, &cb.CallbookName5};
    bool* const parse[] = {&cb.CallbookParse2, &cb.CallbookParse3, &cb.CallbookParse4, &cb.CallbookParse5};
    bool* const web[] = {&cb.CallbookWeb2, &cb.CallbookWeb3, &cb.CallbookWeb4, &cb.CallbookWeb5};
    for (int i = 0; i < 4; ++i) {
        a.str(zus, name[i], 10, *names[i]);
        a.flag(zus, Zus::CallbookParse2 + i, *parse[i]);
        a.flag(zus, Zus::CallbookWeb2 + i, *web[i]);
    }
    a.str(zus, Zus::CallbookReihenfolge, 5, cb.CallbookReihenfolge);
    a.flag(zus, Zus::CallbookImmerueberschreiben, cb.CallBookImmerUeberschreiben);
    a.flag(zus, Zus::nQRZscroll, cb.QRZscroll, true);
    a.str(zus, Zus::qrzcom_user, 20, cb.QRZcom_user);

    // Extra fields: visibility (M1..M6 and L1..L6 stored inverted), document and link flags, letter case;
    // "auto" exists for the list fields only.
    const int mName[] = {Zus::M1_1, Zus::M2_1, Zus::M3_1, Zus::M4_1, Zus::M5_1,
                         Zus::M6_1, Zus::M7_1, Zus::M8_1, Zus::M9_1, Zus::M10_1};
    const int lName[] = {Zus::L1_1, Zus::L2_1, Zus::L3_1, Zus::L4_1, Zus::L5_1,
                         Zus::L6_1, Zus::L7_1, Zus::L8_1, Zus::L9_1, Zus::L10_1};
    for (int i = 0; i < 10; ++i) {
        ToSetupZusatzfelderRec& m = z.M[std::size_t(i)];
        ToSetupZusatzfelderRec& lf = z.L[std::size_t(i)];
        // Entries 0 to 5 use the inverted visibility run from M1nvis/L1nvis; entries 6 to 9 use a
        // separate, non-inverted run from M7vis/L7vis, where i - 6 maps index 6 to the run's first
        // byte.
        if (i < 6) {
            a.flag(zus, Zus::M1nvis + i, m.vis, true);
            a.flag(zus, Zus::L1nvis + i, lf.vis, true);
            a.flag(zus, Zus::M1doc + i, m.doc);
            a.flag(zus, Zus::L1doc + i, lf.doc);
            a.flag(zus, Zus::M1link + i, m.link);
            a.flag(zus, Zus::L1link + i, lf.link);
        } else {
            a.flag(zus, Zus::M7vis + i - 6, m.vis);
            a.flag(zus, Zus::L7vis + i - 6, lf.vis);
            a.flag(zus, Zus::M7doc + i - 6, m.doc);
            a.flag(zus, Zus::L7doc + i - 6, lf.doc);
            a.flag(zus, Zus::M7link + i - 6, m.link);
            a.flag(zus, Zus::L7link + i - 6, lf.link);
        }
        // The auto and letter-case bytes form single runs over all ten entries.
        a.flag(zus, Zus::L1auto + i, lf.auto_);
        a.u8(zus, Zus::M1schreibw + i, m.schreibweise);
        a.u8(zus, Zus::L1schreibw + i, lf.schreibweise);
        // Names are loaded only when stored (see RecordsNachSetups), saved always.
        if (!a.laden) {
            zus.setShortString(mName[i], 10, m.Name);
            zus.setShortString(lName[i], 10, lf.Name);
        } else {
            // On loading, an empty stored name keeps the name the settings already had instead of
            // blanking it.
            const QString mn = zus.shortString(mName[i], 10);
            const QString ln = zus.shortString(lName[i], 10);
            if (!mn.isEmpty()) m.Name = mn;
            if (!ln.isEmpty()) lf.Name = ln;
        }
    }
}

// Returns exactly the first n bytes, or an empty array when fewer than n are given: a 5-byte
// suffix gives an empty result, which SetupsNachRecords takes as "leave the record as it is".
QByteArray kuerze(const QByteArray& b, int n)
{
    return b.size() >= n ? b.left(n) : QByteArray();
}

} // namespace

// Sets the short and long labels of the two area fields from the DXCC prefix; any prefix other
// than the three listed, the empty one included, gets the generic Gebiet1/Gebiet2 labels.
void SetzeGebietsbezeichnungen(ToSetupWeitere& w, const QString& dxcc)
{
    if (dxcc == QLatin1String("DL")) {
        w.DOK = QStringLiteral("DOK");
        w.DOKLang = QStringLiteral("DOK/Gebiet1");
        w.LDK = QStringLiteral("LDK");
        w.LDKLang = QStringLiteral("LDK/Gebiet2");
    } else if (dxcc == QLatin1String("OE")) {
        w.DOK = QStringLiteral("ADL");
        w.DOKLang = QStringLiteral("ADL/Gebiet1");
        w.LDK = QStringLiteral("Gebiet2");
        w.LDKLang = QStringLiteral("Gebiet2");
    } else if (dxcc == QLatin1String("HB9")) {
        w.DOK = QStringLiteral("Kanton");
        w.DOKLang = QStringLiteral("Kanton/Gebiet1");
        w.LDK = QStringLiteral("Gebiet2");
        w.LDKLang = QStringLiteral("Gebiet2");
    } else {
        w.DOK = QStringLiteral("Gebiet1");
        w.DOKLang = QStringLiteral("Gebiet1");
        w.LDK = QStringLiteral("Gebiet2");
        w.LDKLang = QStringLiteral("Gebiet2");
    }
}

// The records are copied because the Abgleich helpers take them by non-const reference even when
// they only read.
void RecordsNachSetups(const TSetupPv& recIn, const TSetupPvZus& zusIn, ToSetups& s, SetupsUmfeld& u)
{
    // Working copies; the records are only read.
    TSetupPv rec = recIn;
    TSetupPvZus zus = zusIn;
    ToSetupWeitere w = *s.getWeitere();
    ToSetupLayout l = *s.getLayout();
    ToSetupEigDaten e = *s.getEigDaten();
    ToSetupAnimation an = s.getAnimation();
    ToSetupQSL q = *s.getQSL();
    ToSetupExtern ex = *s.getExtern();
    ToSetupZusatzfelder z = s.getZusatzfelder();

    // Call suffixes: entries 1 to 9 only when stored, 10 to 18 always.
    for (auto& c : u.callSuffixe)
        c.clear();
    // A zero first byte at CallSuffixe counts as "no suffixes stored"; each entry is 7 raw bytes,
    // entry i at CallSuffixe + 7*i.
    if (rec.u8(Pv::CallSuffixe) != 0)
        for (int i = 0; i < 9; ++i)
            u.callSuffixe[std::size_t(i)] = rec.raw(Pv::CallSuffixe + 7 * i, 7);
    for (int i = 0; i < 9; ++i)
        u.callSuffixe[std::size_t(9 + i)] = zus.raw(Zus::CallSuffixe2 + 7 * i, 7);

    // Clock offsets.
    u.UTCStundenVersatz = rec.UTCDiff();
    u.UTCAutomatisch = rec.utcauto();
    // This replaces the stored hour offset. Integer division truncates: -90 minutes gives -1, 330
    // gives 5.
    if (u.UTCAutomatisch) u.UTCStundenVersatz = u.zeitZoneVersatzMinuten / 60; // towards zero
    u.LokalStundenVersatz = rec.LocalDiff();

    // Font scale from the system; on when neither it nor a font size was ever stored.
    u.GlobFontScaleVonWindows = zus.fontscalevonwindows();
    // A zero for both the scale flag and the font size is taken as a record that never stored
    // either, and the system scale is then switched on.
    if (u.GlobFontScaleVonWindows == 0 && zus.AllFontSize() == 0) u.GlobFontScaleVonWindows = 1;

    // Must run before the code below that reads fields it loads, such as l.Blinde for the flag
    // list.
    gleicheFelderAb(Abgleich{true}, rec, zus, l, w, e, an, q, ex.Callbook, z);
    // The password is kept in two fields: characters 1 to 20 and 21 to 30.
    ex.Callbook.QRZcom_pw = zus.qrzcom_pw1() + zus.qrzcom_pw2();

    // Colours. The stored colour values pass unchanged into the settings.
    l.Hintergrund_gc = kHintergrundStandard;
    // Any of these five non-zero counts as stored; all five zero is treated as a fresh record.
    const bool farbenGespeichert = rec.HGColor() != 0 || rec.SchriftColor() != 0 || rec.UeberschriftColor() != 0 ||
                                   rec.ListenColor2() != 0 || rec.ListenSchriftColor() != 0;
    if (farbenGespeichert) {
        l.HGColorEingFenster_gc = rec.HGColor();
        l.SchriftColor = rec.SchriftColor();
        l.UeberschriftColorKlassisch_gc = rec.UeberschriftColor();
        GlobListenColor = rec.ListenColor2();
        // A zero second list colour falls back to the first one just loaded.
        GlobListenColor2 = rec.Listencolor1() != 0 ? rec.Listencolor1() : GlobListenColor;
        GlobListenSchriftColor = rec.ListenSchriftColor();
        // Tested on the value the settings already held, since MenueColor is read from the record
        // only inside this branch.
        if (l.MenueColor_gc != 0) {
            l.Hintergrund_gc = rec.DesktopColor_();
            if (l.Hintergrund_gc == kHintergrundAlt || l.Hintergrund_gc == 0) l.Hintergrund_gc = kHintergrundStandard;
            l.MenueColor_gc = rec.MenueColor();
        }
    } else {
        // Nothing stored yet (a fresh record): the lists take the layout's default colours rather than black.
        GlobListenColor = l.Listencolor2;
        GlobListenColor2 = l.ListenColor1;
        GlobListenSchriftColor = l.ListenSchriftColor;
    }
    // When the colorProzent callback is set it gets the input-window background and 30; without it
    // the background is used unchanged. The same value goes to both globals.
    const TColor markiert = u.colorProzent ? u.colorProzent(l.HGColorEingFenster_gc, 30) : l.HGColorEingFenster_gc;
    GlobMarkierColor = markiert;
    GlobMenueTintColor = markiert;
    // Only positive stored values replace the status colours; zero or negative keep the settings'
    // own.
    if (rec.FStatBestaetigt() > 0) s.FarbeStatBestaetigt_gc = rec.FStatBestaetigt();
    if (rec.FStatgearbeitet() > 0) s.FarbeStatEmpfang_gc = rec.FStatgearbeitet();
    // The three input-panel colours are taken together as soon as any of them is non-zero.
    if (zus.EingCaptionPanelColor() != 0 || zus.EingPanelColor() != 0 || zus.EingSchriftColor() != 0) {
        l.EingCaptionPanelColor_gc = zus.EingCaptionPanelColor();
        l.EingPanelColor_gc = zus.EingPanelColor();
        l.EingSchriftColor_gc = zus.EingSchriftColor();
    }

    // Contest window scaling step.
    l.ContScalei = zus.ContScaleI() != 0 ? zus.ContScaleI() : 100;
    // Fonts only when stored.
    if (!zus.AllFontName().isEmpty()) l.FontName = zus.AllFontName();
    if (zus.AllFontSize() != 0) l.FontSize = zus.AllFontSize();

    // The flag list is off in screen-reader mode.
    an.Flaggenlist = !rec.nflaggenindxccliste();
    if (l.Blinde) an.Flaggenlist = false;

    // Up to 17 characters here, while saving writes at most 14.
    s.GlobCall_ = rec.EigCallContestfreeware().left(17);

    // QSL markers: a blank or empty stored marker gives the standard one.
    auto marker = [](QChar c, char standard) {
        return (c.unicode() == 0 || c == QLatin1Char(' ')) ? QChar(QLatin1Char(standard)) : c;
    };
    q.LastQSLsentExport = marker(rec.LastQSLsentExport(), 'S');
    q.QSLsentAutoQSL = marker(rec.QSLsentAutoQSL(), 'A');
    q.LastQSLsentDruck = marker(rec.LastQSLsentDruck(), 'S');
    // The QSL kinds load only when the first byte of the first kind name is non-zero; otherwise
    // the settings keep their own kinds.
    if (zus.u8(Zus::QSLart) != 0) {
        // Starts from the five base letters and appends each stored confirmation character that is
        // neither NUL nor one of them; e.g. a stored 'X' gives "JjYyVX".
        const QString basis = QStringLiteral("JjYyV");
        q.BestaetigtZeichen = basis;
        for (int i = 0; i < 5; ++i) {
            const auto k = std::size_t(i);
            // Names use a stride of 21 for a cap of 20, the marker characters one byte each, the
            // colours 4 bytes each.
            q.QSLart[k] = zus.shortString(Zus::QSLart + 21 * i, 20);
            q.QSLbestaetigt[k] = cp1252::toChar(zus.u8(Zus::QSLb + i));
            q.QSLversenden[k] = cp1252::toChar(zus.u8(Zus::QSLv + i));
            q.QSLgesendet[k] = cp1252::toChar(zus.u8(Zus::QSLs + i));
            q.QSLfarbe_gc[k] = zus.i32(Zus::QSLfarbe + 4 * i);
            const QChar c = q.QSLbestaetigt[k];
            if (c.unicode() != 0 && !basis.contains(c)) q.BestaetigtZeichen += c;
        }
    }

    w.AnzNachkomma = rec.AnzNachkomma();
    // Zero decimals is taken as "not stored" and becomes 4.
    if (w.AnzNachkomma == 0) w.AnzNachkomma = 4;

    // Mode table.
    for (int i = 0; i < 13; ++i)
        u.modiZus[std::size_t(i)] = zus.shortString(Zus::ModiZus + 101 * i, 100);
    u.einzelModi.clear();
    // Thirty slots of 12 characters at a stride of 13. Empty slots are skipped, so the list closes
    // gaps: with slot 3 empty, slot 4 becomes the list's third element.
    for (int i = 0; i < 30; ++i) {
        const QString m = zus.shortString(Zus::EinzelModi + 13 * i, 12);
        if (!m.isEmpty()) u.einzelModi << m;
    }
    const int modusOff[] = {Zus::Modertty, Zus::ModeAmtor, Zus::ModePactor, Zus::Modefax, Zus::Modesstv, Zus::Modeatv};
    for (int i = 0; i < 6; ++i)
        u.modusNamen[std::size_t(i)] = zus.shortString(modusOff[i], 10);
    // Any language above 1 is clamped to 1.
    if (GlobSprache > 1) GlobSprache = 1;

    // Own country from the prefix table; unchanged when the call is not found.
    if (u.dxccFuerCall) {
        // A fresh ToSetups that carries only the call just loaded, so GetGlobCall works on that
        // call alone.
        ToSetups tmp; // GetGlobCall of the call just loaded
        tmp.GlobCall_ = s.GlobCall_;
        const QString dxcc = u.dxccFuerCall(tmp.GetGlobCall());
        // An empty answer, a call not found, leaves the country as it was.
        if (!dxcc.isEmpty()) s._GlobDOKDXCC = dxcc;
    }
    // The labels follow whichever country now stands, looked up or kept.
    SetzeGebietsbezeichnungen(w, s._GlobDOKDXCC);

    // Up to here s still held the old groups; all seven are handed back only now.
    s.setWeitere(w);
    s.setLayout(l);
    s.setEigDaten(e);
    s.setAnimation(an);
    s.setQSL(q);
    s.setExtern(ex);
    s.setZusatzfelder(z);
}

// Writes into the given records, so every byte this function does not touch keeps what it held
// before. The groups are copied because the Abgleich helpers need non-const references.
void SetupsNachRecords(const ToSetups& sIn, const SetupsUmfeld& u, TSetupPv& rec, TSetupPvZus& zus)
{
    ToSetupWeitere w = sIn.Weitere;
    ToSetupLayout l = sIn.Layout;
    ToSetupEigDaten e = sIn.EigDaten;
    ToSetupAnimation an = sIn.Animation;
    ToSetupQSL q = sIn.QSL;
    ToSetupExtern ex = sIn.Extern;
    ToSetupZusatzfelder z = sIn.Zusatzfelder;

    // A suffix is written only when it has at least 7 bytes; a shorter or empty one leaves the
    // stored bytes as they are.
    for (int i = 0; i < 9; ++i) {
        const QByteArray a = kuerze(u.callSuffixe[std::size_t(i)], 7);
        const QByteArray b = kuerze(u.callSuffixe[std::size_t(9 + i)], 7);
        if (!a.isEmpty()) rec.setRaw(Pv::CallSuffixe + 7 * i, a);
        if (!b.isEmpty()) zus.setRaw(Zus::CallSuffixe2 + 7 * i, b);
    }
    rec.setUTCDiff(u.UTCStundenVersatz);
    rec.setUtcauto(u.UTCAutomatisch);
    rec.setLocalDiff(u.LokalStundenVersatz);
    zus.setFontscalevonwindows(u.GlobFontScaleVonWindows);

    // Same call list as in loading, now copying settings into the records.
    gleicheFelderAb(Abgleich{false}, rec, zus, l, w, e, an, q, ex.Callbook, z);
    // Characters 1 to 20 and 21 to 30 of the password: none is stored twice, none is lost up to 30.
    zus.setQrzcom_pw1(ex.Callbook.QRZcom_pw.left(20));
    zus.setQrzcom_pw2(ex.Callbook.QRZcom_pw.mid(20, 10));

    // Unlike loading, which takes colours only when non-zero, every colour is written, zero
    // included.
    rec.setHGColor(l.HGColorEingFenster_gc);
    rec.setSchriftColor(l.SchriftColor);
    rec.setUeberschriftColor(l.UeberschriftColorKlassisch_gc);
    rec.setListenColor2(GlobListenColor);
    rec.setListencolor1(GlobListenColor2);
    rec.setListenSchriftColor(GlobListenSchriftColor);
    rec.setMenueColor(l.MenueColor_gc);
    rec.setFStatBestaetigt(sIn.FarbeStatBestaetigt_gc);
    rec.setFStatgearbeitet(sIn.FarbeStatEmpfang_gc);
    zus.setEingCaptionPanelColor(l.EingCaptionPanelColor_gc);
    zus.setEingPanelColor(l.EingPanelColor_gc);
    zus.setEingSchriftColor(l.EingSchriftColor_gc);

    // Narrowed to 16 bits: values outside the int16 range are not kept.
    zus.setContScaleI(std::int16_t(l.ContScalei));
    if (!l.FontName.isEmpty()) zus.setAllFontName(l.FontName);
    // A size of zero is never written; the size is narrowed to one byte.
    if (l.FontSize != 0) zus.setAllFontSize(std::uint8_t(l.FontSize));

    // In screen-reader mode the stored flag is left as it was, since loading forces the list off
    // there anyway.
    if (!l.Blinde) rec.setNflaggenindxccliste(!an.Flaggenlist);
    // At most 14 characters are stored.
    rec.setEigCallContestfreeware(sIn.GlobCall_.left(14));

    rec.setLastQSLsentExport(q.LastQSLsentExport);
    rec.setQSLsentAutoQSL(q.QSLsentAutoQSL);
    rec.setLastQSLsentDruck(q.LastQSLsentDruck);
    // All five QSL kinds are written every time, whatever the first name holds.
    for (int i = 0; i < 5; ++i) {
        const auto k = std::size_t(i);
        zus.setShortString(Zus::QSLart + 21 * i, 20, q.QSLart[k]);
        zus.setU8(Zus::QSLb + i, cp1252::fromChar(q.QSLbestaetigt[k]));
        zus.setU8(Zus::QSLv + i, cp1252::fromChar(q.QSLversenden[k]));
        zus.setU8(Zus::QSLs + i, cp1252::fromChar(q.QSLgesendet[k]));
        zus.setI32(Zus::QSLfarbe + 4 * i, q.QSLfarbe_gc[k]);
    }
    rec.setAnzNachkomma(w.AnzNachkomma);
    // Set on every save.
    zus.setDiagrammColors(true);

    // Mode table: alias lists, then the single modes from entry 1 on after emptying all 30.
    for (int i = 0; i < 13; ++i)
        zus.setShortString(Zus::ModiZus + 101 * i, 100, u.modiZus[std::size_t(i)]);
    // Clears the first byte of all 30 slots first, so that a shorter list leaves no earlier modes
    // behind.
    for (int i = 0; i < 30; ++i)
        zus.setU8(Zus::EinzelModi + 13 * i, 0);
    // At most 30 modes are written, from slot 1 on; any further ones in the list are dropped.
    for (int i = 0; i < 30 && i < u.einzelModi.size(); ++i)
        zus.setShortString(Zus::EinzelModi + 13 * i, 12, u.einzelModi.at(i));
    const int modusOff[] = {Zus::Modertty, Zus::ModeAmtor, Zus::ModePactor, Zus::Modefax, Zus::Modesstv, Zus::Modeatv};
    for (int i = 0; i < 6; ++i)
        if (!u.modusNamen[std::size_t(i)].isEmpty()) zus.setShortString(modusOff[i], 10, u.modusNamen[std::size_t(i)]);
}

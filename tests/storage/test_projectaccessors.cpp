// The accessors of the project record object: the family rule by kind and the accessors that do more.
#include "project_fixture.h"

#include <functional>

namespace {

// Test fixture that makes one record object per kind before each test. It points the
// current-project hook at the first object, so accessors that ask for the current project read
// objekte[0].
class ProjectAccessors : public ProjectFixture
{
protected:
    // The base SetUp runs before any record object is made. The hook is set only after the vector
    // is filled, because the lambda indexes objekte[0] each time it is called.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The order of these kinds fixes the parameter order of every Fall::pruefe: project,
        // older-generation project, evaluation, label, note.
        for (enumProject k :
             {eProjectProject, eProjectProjectPv2, eProjectAuswertung, eProjectLabel, eProjectLabelNotiz})
            objekte.push_back(std::make_unique<TdbProject>(k, 0, eDBFlushNein, eTreiberSQLite));
        projectUmfeld::hooks().aktProject = [this] { return objekte[0].get(); };
    }
    void TearDown() override
    {
        // The objects are destroyed before the base TearDown, so none of them outlives the
        // fixture's environment.
        objekte.clear();
        ProjectFixture::TearDown();
    }
    // A project, an older-generation project, an evaluation, a label set and a note, each with its table.
    std::vector<std::unique_ptr<TdbProject>> objekte;
};

// One table-driven case: a text that labels failures, and a check that receives the five objects
// in fixture order.
struct Fall
{
    const char* was;
    std::function<void(TdbProject& p, TdbProject& pv2, TdbProject& a, TdbProject& l, TdbProject& n)> pruefe;
};

} // namespace

// Every case runs on the same five objects and the same hooks, so a case that changes a hook or
// oSetups must restore it before it ends.
TEST_F(ProjectAccessors, EdgeCases)
{
    using PO = TRecProject::Off;
    const Fall faelle[] = {
        {"an evaluation asks the current project for stabn3c, never for statalle3c",
         [](TdbProject& p, TdbProject&, TdbProject& a, TdbProject&, TdbProject&) {
             p.setStabn3c(true);
             p.setStatalle3c(true);
             // The evaluation forwards stabn3c from objekte[0] but not statalle3c, although both
             // were set on the project.
             EXPECT_TRUE(a.stabn3c());
             EXPECT_FALSE(a.statalle3c());
             // Clearing the project flag flips the evaluation's answer, so the evaluation reads
             // the project each time rather than a copy.
             p.setStabn3c(false);
             EXPECT_FALSE(a.stabn3c());
         }},
        {"the older generation's project keeps its flags but answers its name",
         [](TdbProject&, TdbProject& v, TdbProject&, TdbProject&, TdbProject&) {
             v.setStabn3c(true);
             // For this kind, setStabn3c leaves the stored byte at zero, while setName below still
             // takes effect.
             EXPECT_EQ(v.neuRecProject.u8(PO::stabn3c), 0);
             v.setName(QStringLiteral("Alt"));
             EXPECT_EQ(v.Name(), QStringLiteral("Alt"));
         }},
        {"an empty catalogue entry 5 takes the default into the edit copy",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject&, TdbProject&) {
             EXPECT_EQ(p.neuRecProject.lbFeld(5).Wert(), 0);
             // The first call on an empty entry 5 hands out the read-only default, which has value
             // 16, and also copies the default's name "Mode" into the edit copy.
             TLBFeldRef e = p.getLBFeldP(5, true);
             EXPECT_TRUE(e.readOnly()); // the default itself is handed out, read-only
             EXPECT_EQ(e.Wert(), 16);
             EXPECT_EQ(p.neuRecProject.lbFeld(5).FeldName(), QStringLiteral("Mode"));
             // Once the default has been copied, a second call returns the edit copy's own entry,
             // which is writable, so renaming it changes neuRecProject.
             TLBFeldRef eigen = p.getLBFeldP(5, true);
             EXPECT_FALSE(eigen.readOnly());
             eigen.setFeldName(QStringLiteral("Betriebsart"));
             EXPECT_EQ(p.neuRecProject.lbFeld(5).FeldName(), QStringLiteral("Betriebsart"));
             // A write through the default's window changes nothing.
             e.setFeldName(QStringLiteral("X"));
             EXPECT_EQ(p.getLBFeldP(5, true).FeldName(), QStringLiteral("Betriebsart"));
             // Entry 55 reports the default's name even though nothing was copied for it.
             EXPECT_EQ(p.getLBFeldP(55, true).FeldName(), QStringLiteral("Datum ESC"));
         }},
        {"entries 51..60 fall back without a copy; 61 exists only for labels",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject& l, TdbProject&) {
             // Entry 55 reads the default value 83 while the edit copy still holds 0, so entries
             // 51..60 take no copy.
             EXPECT_EQ(p.getLBFeldP(55, true).Wert(), 83);
             EXPECT_EQ(p.neuRecProject.lbFeld(55).Wert(), 0);
             EXPECT_FALSE(p.getLBFeldP(61, true).valid());
             EXPECT_TRUE(l.getLBFeldP(61, true).valid());
             EXPECT_EQ(l.getLBFeldP(1, true).FeldName(), QStringLiteral("Call"));
         }},
        {"the packed list of an evaluation without award fields has no key on 48..50",
         [](TdbProject&, TdbProject&, TdbProject& a, TdbProject&, TdbProject&) {
             // Key length 8 is set on entry 48 before the list is stored and packed. After
             // packing, the evaluation reports key length 0 on 48 and on 49.
             TLBFelderPV3_100 l;
             l.feld(48).setWert(70);
             l.feld(48).setKeylen(8);
             a.setLBFelder(l);
             a.PackLBFelder(l);
             EXPECT_EQ(a.getLBFelderP(false)->feld(48).keylen(), 0);
             EXPECT_EQ(a.getLBFelderP(false)->feld(49).keylen(), 0);
         }},
        {"web log calls of services 3..7 keep 12 characters; an empty exclusion stays empty",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject&, TdbProject&) {
             // The 13-character call is cut to its first 12 characters for QRZ.
             p.setwebdbcall(eExternWebDBQRZ, QStringLiteral("DL1ABCDEFGHIJ"));
             EXPECT_EQ(p.webdbcall(eExternWebDBQRZ), QStringLiteral("DL1ABCDEFGHI"));
             EXPECT_EQ(p.webdbcall(eExternWebDBClubLog), QString());
             p.setwebdbexportnicht_(eExternWebDBClubLog, QString());
             EXPECT_EQ(p.webdbexportnicht_(eExternWebDBClubLog), QString());
             // A 5-character exclusion for DCL keeps only its first 4 characters.
             p.setwebdbexportnicht_(eExternWebDBDCL, QStringLiteral("NXYZQ"));
             EXPECT_EQ(p.webdbexportnicht_(eExternWebDBDCL), QStringLiteral("NXYZ"));
         }},
        {"web log automation codes",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject&, TdbProject&) {
             p.setwebdbauto(eExternWebDBEQSL, eWebdbAutoEingabe);
             // eWebdbAutoEingabe is stored as code 2 in the eQSL byte.
             EXPECT_EQ(p.neuRecProject.eqslautoBeiEingabeImport(), 2);
             // A raw 255 in that byte reads back as eWebdbAutoEingabeImport.
             p.neuRecProject.setEqslautoBeiEingabeImport(255);
             EXPECT_EQ(p.webdbauto(eExternWebDBEQSL), eWebdbAutoEingabeImport);
             p.setwebdbauto(eExternWebDBBildertausch, eWebdbAutoImport); // no place: nothing
             EXPECT_EQ(p.webdbauto(eExternWebDBBildertausch), eWebdbAutoNicht);
         }},
        {"end-of-program bits of a web log slot",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject&, TdbProject&) {
             // The LotW slot is the byte 6 past webdbexportProgrammende.
             const int slotLotW = PO::webdbexportProgrammende + 6;
             p.neuRecProject.setU8(slotLotW, 5);
             // Setting with 2 on a stored 5 gives 7. Clearing with 2 restores 5, leaving the other
             // bits untouched.
             p.setwebdbProgrammende(eExternWebDBLotW, 2, true);
             EXPECT_EQ(p.neuRecProject.u8(slotLotW), 7);
             p.setwebdbProgrammende(eExternWebDBLotW, 2, false);
             EXPECT_EQ(p.neuRecProject.u8(slotLotW), 5);
             EXPECT_FALSE(p.webdbprogrammende(eExternWebDBLotW, 4));
             p.setwebdbProgrammendeWann(eExternWebDBBildertausch, 3, 9);
             // Sub-slot 3 of this service is written 8*3+2 = 26 bytes past
             // webdbexportProgrammendeWann.
             EXPECT_EQ(p.neuRecProject.u8(PO::webdbexportProgrammendeWann + 8 * 3 + 2), 9);
             p.setwebdbProgrammendeWann(eExternWebDBBildertausch, 4, 9); // outside the sub-slots: nothing
             EXPECT_EQ(p.webdbprogrammendeWann(eExternWebDBBildertausch, 4), 0);
         }},
        {"window codes of the entry-window panels",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject&, TdbProject&) {
             p.setLEAnzeigeUnten1(efWebBrowserHaupt2, eLELayoutStd);
             // efWebBrowserHaupt2 is stored as byte 13. The raw byte 12 written below reads back
             // as efNone.
             EXPECT_EQ(p.neuRecProject.LEAnzeigeUnten1Std(), 13);
             EXPECT_EQ(p.LEAnzeigeUnten1(eLELayoutStd), efWebBrowserHaupt2);
             p.neuRecProject.setLEAnzeigeUnten1Std(12);
             EXPECT_EQ(p.LEAnzeigeUnten1(eLELayoutStd), efNone);
             p.setLEAnzeigerechts2(efStat, eLELayoutXPress);
             // efStat on the right-hand panel of the XPress layout is stored as 2.
             EXPECT_EQ(p.neuRecProject.LEAnzeigeRechts2XPress(), 2);
             // Each window value from efNone to efWebBrowserHaupt2, except efEingabe, must survive
             // the byte round trip.
             for (int f = efNone; f <= efWebBrowserHaupt2; ++f) {
                 if (f == efEingabe) continue;
                 EXPECT_EQ(TdbProjectBase::Byte2LEFenster(TdbProjectBase::LEFenster2byte(enumLEFenster(f))), f);
             }
         }},
        {"splitters: standard layout only, efEingabe reaches no element",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject&, TdbProject&) {
             p.setsplitterunten1(efLog, 0x12345, eLELayoutStd);
             // The value is kept in 16 bits, so 0x12345 is stored as 0x2345.
             EXPECT_EQ(p.neuRecProject.u16(PO::splitterunten1), 0x2345);
             EXPECT_EQ(p.getsplitterunten1(efLog, eLELayoutPapier), 0);
             // The byte snapshot shows that neither efEingabe nor the paper layout writes
             // anything.
             const QByteArray vorher = p.neuRecProject.bytes();
             p.setsplitterunten1(efEingabe, 99, eLELayoutStd);
             p.setsplitterunten1(efLog, 99, eLELayoutPapier);
             EXPECT_EQ(p.neuRecProject.bytes(), vorher);
             p.setaktlbmode(eLELayoutXPress);
             // eLELayoutXPress is stored as 3 and read back as the same layout.
             EXPECT_EQ(p.neuRecProject.aktlbmode(), 3);
             EXPECT_EQ(p.aktlbmode(), eLELayoutXPress);
         }},
        {"upper/lower splitter is bounded and needs the newer layout",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject&, TdbProject&) {
             const struct
             {
                 uint16_t gespeichert;
                 bool pv7;
                 uint16_t erwartet;
             } werte[] = {{30, true, 60}, {250, true, 200}, {0, true, 0}, {120, true, 120}, {120, false, 0}};
             for (const auto& w : werte) {
                 oSetups->pv7erlaubt = w.pv7;
                 p.neuRecProject.setSplitterobenunten(w.gespeichert);
                 EXPECT_EQ(p.getsplitterobenunten_(eLELayoutStd), w.erwartet) << w.gespeichert;
             }
             // oSetups is shared and is not reset by Clear, so the flag is restored here.
             oSetups->pv7erlaubt = false;
         }},
        {"the 33 cm and 1.25 m columns follow the band table",
         [](TdbProject& p, TdbProject&, TdbProject& a, TdbProject&, TdbProject&) {
             p.setStatalle33c(true);
             p.setStabcln1p25m(false);
             // Without a band hook, the stored statalle33c is answered and stabn33c stays false.
             EXPECT_FALSE(p.stabn33c());
             EXPECT_TRUE(p.statalle33c());
             // With bands 120 and 121 reported missing, these answers are forced: stabn33c and
             // stabcln1p25m read true, statalle33c reads false, and the evaluation sees the same
             // through the current project.
             projectUmfeld::hooks().mitBand = [](int code) { return code != 120 && code != 121; };
             EXPECT_TRUE(p.stabn33c());
             EXPECT_TRUE(a.stabn33c());
             EXPECT_FALSE(p.statalle33c());
             EXPECT_TRUE(p.stabcln1p25m());
             // The hook is removed so later cases see no band table.
             projectUmfeld::hooks().mitBand = nullptr;
         }},
        {"scale of the entry window and inverted flags",
         [](TdbProject& p, TdbProject&, TdbProject& a, TdbProject&, TdbProject&) {
             EXPECT_EQ(p.LEScaleI(), 100);
             // 0x10078 reads back as 0x78, that is 120.
             p.setLEScaleI(0x10078);
             EXPECT_EQ(p.LEScaleI(), 120);
             EXPECT_TRUE(p.LEScaleFelder());
             // This flag is stored inverted: false writes 0xFF, so a cleared record reads as true.
             // The same holds for stabLog7 and for the evaluation's FT4 flag.
             p.setLEScaleFelder(false);
             EXPECT_EQ(p.neuRecProject.u8(PO::nLEScaleFelder), 0xFF);
             EXPECT_FALSE(p.LEScaleFelder());
             EXPECT_TRUE(p.stabnLog7());
             p.setStabnLog7(false);
             EXPECT_EQ(p.neuRecProject.u8(PO::stabLog7), 0xFF);
             // The evaluation answers stabnLog7 from the current project.
             EXPECT_FALSE(a.stabnLog7());
             a.setExportft4varasubmode(false);
             EXPECT_EQ(a.neuRecAuswertung.u8(TAuswertung::Off::nExportFT4varaSubmode), 0xFF);
         }},
        {"evaluation column widths report a change once",
         [](TdbProject& p, TdbProject&, TdbProject& a, TdbProject&, TdbProject&) {
             // true only on a real change. Repeating the same width, column 53, or any call on a
             // project returns false.
             EXPECT_TRUE(a.setVorauswahlSpalte(3, 80));
             EXPECT_FALSE(a.setVorauswahlSpalte(3, 80));
             EXPECT_FALSE(a.setVorauswahlSpalte(53, 80));
             EXPECT_FALSE(p.setVorauswahlSpalte(3, 90));
         }},
        {"external ADIF station call",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject&, TdbProject&) {
             p.setExternADIFStationCall(1, QStringLiteral("DL0ABC"));
             p.setExternADIFStationCall(2, QStringLiteral("DL0XYZ"));
             // Number 7 is not stored, and numbers 7 and 4 both read back number 1's call.
             p.setExternADIFStationCall(7, QStringLiteral("NIX"));
             EXPECT_EQ(p.ExternADIFStationCall(7), QStringLiteral("DL0ABC"));
             EXPECT_EQ(p.ExternADIFStationCall(4), QStringLiteral("DL0ABC"));
             EXPECT_EQ(p.ExternADIFStationCall(2), QStringLiteral("DL0XYZ"));
         }},
        {"export address and printer name in two parts",
         [](TdbProject& p, TdbProject&, TdbProject& a, TdbProject& l, TdbProject&) {
             // 35 plus 30 characters are cut to the first 60, for a project and for an evaluation
             // alike.
             const QString s = QString(35, QLatin1Char('a')) + QString(30, QLatin1Char('b'));
             p.setExportnachAdresse(s);
             EXPECT_EQ(p.exportnachadresse(), s.left(60));
             a.setExportnachAdresse(s);
             EXPECT_EQ(a.exportnachadresse(), s.left(60));
             l.setdrucker(QStringLiteral("HP LaserJet Pro M404dn PCL6 XYZ")); // 15 + 14 characters are kept
             // The first 15 characters go to drucker_, and drucker() joins both parts.
             EXPECT_EQ(l.neuRecLabel.drucker_(), QStringLiteral("HP LaserJet Pro"));
             EXPECT_EQ(l.drucker(), QStringLiteral("HP LaserJet Pro M404dn PCL6 X"));
         }},
        {"notes pass the 8-bit code page; a character outside it becomes '?'",
         [](TdbProject&, TdbProject&, TdbProject&, TdbProject&, TdbProject& n) {
             n.setSNotiz(QStringLiteral("€ „gut“ – Ж"));
             // Each character takes one byte: 11 in all, with € at LBB stored as 0x80. Ж has no
             // byte there and comes back as '?'.
             EXPECT_EQ(n.neuRecNotiz.Laenge(), 11);
             EXPECT_EQ(n.neuRecNotiz.u8(TRecLabelNotiz::Off::LBB), 0x80);
             EXPECT_EQ(n.SNotiz(), QStringLiteral("€ „gut“ – ?"));
         }},
        {"stored lengths handed to the driver",
         [](TdbProject& p, TdbProject&, TdbProject& a, TdbProject& l, TdbProject& n) {
             // The project length grows by the block size, 14699 + 1000 = 15699. A note of length
             // 10 writes 1026 bytes, an evaluation writes 0, and a label with 60001 is capped at
             // TRecLabel::Size.
             EXPECT_EQ(p.schreibLaenge(), 14699);
             p.setLBlockgroesse(1000);
             EXPECT_EQ(p.schreibLaenge(), 15699);
             n.neuRecNotiz.setLaenge(10);
             EXPECT_EQ(n.schreibLaenge(), 1026);
             EXPECT_EQ(a.schreibLaenge(), 0);
             l.setLBlockgroesse(60001);
             EXPECT_EQ(l.schreibLaenge(), TRecLabel::Size);
         }},
        {"main key texts of the read copy",
         [](TdbProject& p, TdbProject&, TdbProject&, TdbProject& l, TdbProject&) {
             l.setGruppe(QStringLiteral("QSL"));
             l.setName(QStringLiteral("Karte"));
             l.setlfdNummer(3);
             // The key text comes from the read copy, which Add fills. The label key joins group,
             // name and number with "||".
             EXPECT_EQ(l.getHauptKeyStr(), QStringLiteral("||||0")); // the read copy is still empty
             ASSERT_TRUE(l.Add(QStringLiteral("test")));
             EXPECT_EQ(l.getHauptKeyStr(), QStringLiteral("QSL||Karte||3"));
             p.setName(QStringLiteral("Log"));
             ASSERT_TRUE(p.Add(QStringLiteral("test")));
             // A project's key is its record number, 1 for the first one added.
             EXPECT_EQ(p.getHauptKeyStr(), QString::number(p.autore()));
             EXPECT_EQ(p.getHauptKeyNr(), 1);
         }},
        {"adding an evaluation gives it its number; the older generation's table takes no writes",
         [](TdbProject&, TdbProject& v, TdbProject& a, TdbProject&, TdbProject&) {
             a.setName(QStringLiteral("DXCC"));
             ASSERT_TRUE(a.Add(QStringLiteral("test")));
             // Add numbers the evaluation in both the edit copy and the read copy.
             EXPECT_EQ(a.autore(), 1);
             EXPECT_EQ(a.iRecAuswertung.autore(), 1);
             EXPECT_FALSE(v.Add(QStringLiteral("test")));
         }},
    };
    for (const Fall& f : faelle) {
        // SCOPED_TRACE tags any failure with the case's text. Clear empties every record object so
        // each case starts from cleared records.
        SCOPED_TRACE(f.was);
        for (auto& o : objekte)
            o->Clear();
        f.pruefe(*objekte[0], *objekte[1], *objekte[2], *objekte[3], *objekte[4]);
    }
}

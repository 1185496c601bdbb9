// The exchange checks as tables, and the contest services: extension records, deleting a log with everything
// of it, the note file, the rules, the German-station test, the hint dialogs and the district-code caption.
#include "contest/ContestFkt.h"
#include "contlog_fixture.h"
#include "support/ScopedGlobal.h"

#include <QFile>

namespace {

// ---- exchange checks ------------------------------------------------------------------------------------------

TEST(Pruefungen, CallokAndGermanCalls)
{
    ToPrefix p;
    {
        // Callok reads the prefix global, so the guard points oPrefix at the local object for this
        // block only.
        ScopedGlobal<ToPrefix*> prefix(oPrefix, &p);
        // Each row pairs a call with the code Callok must return; blanks around it, lower case and
        // a /P suffix give the same code as the plain call, and the empty text shares code 1 with
        // the two-character call.
        const struct
        {
            const char* s;
            uint8_t soll;
        } calls[] = {{"XYZSTAYHOME", 0}, {"E2", 1},    {"", 1},        {"12ABC", 2},
                     {"ABC1D", 2},       {"DL1AB", 0}, {" dl1ab ", 0}, {"DL1AB/P", 0}};
        // Streaming the call into the failure message names the row that failed.
        for (const auto& c : calls)
            EXPECT_EQ(TContLogAlle::Callok(c.s), c.soll) << c.s;
    }

    // IstDLCall depends on the contest type: under 'A' only the DR and DA calls of this table
    // count, and DI, DS, a lone D and a foreign call do not; 'B' and 'K' accept the foreign call,
    // and 'z' and 16 accept W1AW.
    const struct
    {
        const char* s;
        uint8_t typ;
        bool soll;
    } dl[] = {{"DI1ABC", 'A', false}, {"DR1ABC", 'A', true},  {"DS1ABC", 'A', false}, {"DA1ABC", 'A', true},
              {"D", 'A', false},      {"OK1ABC", 'A', false}, {"OK1ABC", 'B', true},  {"OK1ABC", 'K', true},
              {"W1AW", 'z', true},    {"W1AW", 16, true}};
    for (const auto& c : dl)
        EXPECT_EQ(TContLogAlle::IstDLCall(c.s, c.typ), c.soll) << c.s << " " << int(c.typ);
}

TEST(Pruefungen, DoksCantonsAreasStates)
{
    // Under 'A', "DX", "A01" and "9N" pass, while one letter, two digits, "NM", "QQ" and the M
    // codes shown fail; type '1' accepts "NM"; 'z' and 16 accept "ZH" but 'z' rejects "A01", and
    // 'A' rejects "ZH".
    const struct
    {
        const char* s;
        uint8_t typ;
        bool soll;
    } doks[] = {{"X", 'A', false},  {"12", 'A', false},  {"DX", 'A', true},   {"NM", 'A', false},  {"NM", '1', true},
                {"A01", 'A', true}, {"M29", 'A', false}, {"M26", 'A', false}, {"M36", 'A', false}, {"9N", 'A', true},
                {"QQ", 'A', false}, {"ZH", 'z', true},   {"A01", 'z', false}, {"ZH", 16, true},    {"ZH", 'A', false}};
    for (const auto& d : doks)
        EXPECT_EQ(TContLogAlle::DOKokalle(d.s, d.typ), d.soll) << d.s << " " << int(d.typ);

    // Only the exact five-character form passes: other final letters, a letter where the digit
    // stands, or a sixth character all fail.
    EXPECT_TRUE(TContLogAlle::dokokholyland("F15TA"));
    EXPECT_FALSE(TContLogAlle::dokokholyland("F15XX"));
    EXPECT_FALSE(TContLogAlle::dokokholyland("F1ATA"));
    EXPECT_FALSE(TContLogAlle::dokokholyland("F15TAX"));
    // Under type 'H' DOKok accepts the holy-land form and rejects "A01", which type 'A' accepts.
    EXPECT_TRUE(TContLogAlle::DOKok("F15TA", 'H'));
    EXPECT_FALSE(TContLogAlle::DOKok("A01", 'H'));
    EXPECT_TRUE(TContLogAlle::DOKok("A01", 'A'));

    // A known state comes back unchanged, DC included; lower case and an unknown code give a null
    // QString.
    EXPECT_EQ(TContLogAlle::USStaatok("NY"), QStringLiteral("NY"));
    EXPECT_EQ(TContLogAlle::USStaatok("DC"), QStringLiteral("DC"));
    EXPECT_EQ(TContLogAlle::USStaatok("ny"), QString());
    EXPECT_EQ(TContLogAlle::USStaatok("ON"), QString());

    // Without eMultiDistriktFrei, "h24" gives its first character upper-cased and "2AB" gives
    // nothing; with the flag "2AB" gives "A", while "NM" and the empty text give nothing.
    TContestRec ohne, mit;
    mit.MultiSet.set(eMultiDistriktFrei);
    EXPECT_EQ(TContLogAlle::GetDistriktBuchstabe("h24", ohne), QStringLiteral("H"));
    EXPECT_EQ(TContLogAlle::GetDistriktBuchstabe("2AB", ohne), QString());
    EXPECT_EQ(TContLogAlle::GetDistriktBuchstabe("2AB", mit), QStringLiteral("A"));
    EXPECT_EQ(TContLogAlle::GetDistriktBuchstabe("NM", mit), QString());
    EXPECT_EQ(TContLogAlle::GetDistriktBuchstabe("", mit), QString());
}

TEST(Pruefungen, SplitAndJoinExchange)
{
    // The first three characters are the report, part 2 runs to the first '/', part 3 to the next,
    // and part 4 keeps the rest with its slashes; a text shorter than a report becomes the report
    // alone.
    const struct
    {
        const char* s;
        const char *s1, *s2, *s3, *s4;
    } teile[] = {{"599", "599", "", "", ""},
                 {"59912/34", "599", "12", "34", ""},
                 {"599A//B/C", "599", "A", "", "B/C"},
                 {"59", "59", "", "", ""},
                 {"599/X", "599", "", "X", ""}};
    for (const auto& t : teile) {
        QString a, b, c, d;
        TContLogAlle::ZerlegeRST(t.s, a, b, c, d);
        EXPECT_EQ(QStringList({a, b, c, d}), QStringList({t.s1, t.s2, t.s3, t.s4})) << t.s;
    }
    // A short report is padded with blanks to three characters, so "5" becomes "5  ", then part 2
    // follows, and each later part gets a '/' even when part 3 is empty.
    EXPECT_EQ(TContLogAlle::ErstelleRST("5", "12", "", "X"), QStringLiteral("5  12//X"));
    // With parts 2 to 4 empty, no slash is added.
    EXPECT_EQ(TContLogAlle::ErstelleRST("599", "", "", ""), QStringLiteral("599"));
    // A four-character report is cut to three, and an empty part 4 adds no trailing '/', so
    // "5999","1","2","" gives "5991/2".
    EXPECT_EQ(TContLogAlle::ErstelleRST("5999", "1", "2", ""), QStringLiteral("5991/2"));
    // A report alone has an empty rest; a text shorter than a report has none at all.
    QString a, b, c, d;
    TContLogAlle::ZerlegeRST("599", a, b, c, d);
    // isNull separates the two cases that compare equal as empty strings.
    EXPECT_FALSE(b.isNull());
    TContLogAlle::ZerlegeRST("59", a, b, c, d);
    EXPECT_TRUE(b.isNull());
    // The text may be one of the parts.
    a = QStringLiteral("59912/34/5");
    // The same QString is the input and the first output; the expected parts show that writing a
    // does not disturb the split.
    TContLogAlle::ZerlegeRST(a, a, b, c, d);
    EXPECT_EQ(QStringList({a, b, c, d}), QStringList({"599", "12", "34", "5"}));
    // Joining the parts of a split text gives the text back.
    TContLogAlle::ZerlegeRST("599A//B/C", a, b, c, d);
    // The empty part 3 between the two slashes survives the round trip.
    EXPECT_EQ(TContLogAlle::ErstelleRST(a, b, c, d), QStringLiteral("599A//B/C"));
}

// ---- services ------------------------------------------------------------------------------------------------

class Dienste : public ContLogTest
{
protected:
    // Counts schema entries of that name in sqlite_master, so it gives 1 while the table exists
    // and 0 once it is gone, not the number of rows.
    int zeilen(const QString& tabelle)
    {
        const QStringList r = sql(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='%1'").arg(tabelle));
        return r.value(0).toInt();
    }
};

TEST_F(Dienste, ExtensionRecordIsMadeOnce)
{
    // The extension table starts empty for the fixture's log.
    EXPECT_EQ(sql("SELECT count(*) FROM PVKZ").value(0), "0");
    // Ref 0: the header table's current record.
    contestdienste::TestKopfZus(0, *kopfDb, *zusDb);
    // A second call for the same log, now by its number, must not add a second extension row.
    contestdienste::TestKopfZus(int(nummer), *kopfDb, *zusDb);
    EXPECT_EQ(sql("SELECT Nummer FROM PVKZ"), QStringList{QString::number(nummer)});
}

TEST_F(Dienste, DeletingAskTwiceAndLeavesNothingBehind)
{
    // Stores one QSO in the fixture's log so its QSO table exists and holds a row.
    speichere("DL1ABC", tagNr(2024, 6, 1), 36000, 'e', "CW");
    // A second log that must stay.
    kopfDb->Clear();
    kopfDb->neuRecContestKopf.setName("Anderer");
    ASSERT_TRUE(kopfDb->Add());
    const int32_t andere = kopfDb->neuRecContestKopf.Nummer();
    {
        // The block closes the second log's QSO table before the deletions.
        TdbContest l2(enumContest::eContestQSO, andere);
        qso(l2, "OK1ABC", tagNr(2024, 6, 1), 100, 'e', "CW");
    }
    // Gives the other log an extension row so that it can be seen surviving the deletion.
    contestdienste::TestKopfZus(andere, *kopfDb, *zusDb);
    // The other log's note name is taken before reloadRef replaces neuRecContestKopf with the
    // fixture's record.
    const QString notiz = contestdienste::NotizDateiName(TContestKopf(kopfDb->neuRecContestKopf));
    kopfDb->reloadRef(nummer);
    const QString meineNotiz = contestdienste::NotizDateiName(kopfDb->neuRecContestKopf);
    // Both note files exist, so the test can show that only the deleted log's note is removed.
    ASSERT_TRUE(contestdienste::speichereTextDatei(meineNotiz, {"x"}));
    ASSERT_TRUE(contestdienste::speichereTextDatei(notiz, {"y"}));
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);

    // No to the first or to the second question: nothing changes.
    for (std::deque<bool> antworten : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        // The calls are cleared each round, so after the loop only the second round's two
        // questions remain.
        meldungen.aufrufe.clear();
        meldungen.antworten = antworten;
        EXPECT_FALSE(contestdienste::LoescheContest(*kopfDb, *zusDb, nummer));
        EXPECT_EQ(zeilen(tab), 1);
        EXPECT_EQ(sql("SELECT count(*) FROM PVKK").value(0), "2");
        EXPECT_TRUE(QFile::exists(meineNotiz));
    }
    // Index 0 is the first safety question and index 1 the second, harder one.
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Logbuch Marevo Juni löschen?"));
    EXPECT_EQ(meldungen.aufrufe[1].text, QStringLiteral("Komplettes Logbuch Marevo Juni unwiederbringlich löschen?"));
    EXPECT_FALSE(meldungen.aufrufe[0].flag);

    // Two yeses let the deletion run to its end.
    meldungen.antworten = {true, true};
    EXPECT_TRUE(contestdienste::LoescheContest(*kopfDb, *zusDb, nummer));
    EXPECT_EQ(zeilen(tab), 0);
    // Only the other header row remains, and the extension table keeps only the other log's row.
    EXPECT_EQ(sql("SELECT Name FROM PVKK"), QStringList{"Anderer"});
    EXPECT_EQ(sql("SELECT Nummer FROM PVKZ"), QStringList{QString::number(andere)});
    // The deleted log's note goes and the other log's note stays.
    EXPECT_FALSE(QFile::exists(meineNotiz));
    EXPECT_TRUE(QFile::exists(notiz));
    // The other log's QSO table still holds its one QSO.
    EXPECT_EQ(
        sql(QStringLiteral("SELECT count(*) FROM %1").arg(contestdb::tabellenName(enumContest::eContestQSO, andere)))
            .value(0),
        "1");
    // The fixture gathers error texts; the joined text is printed if any arrived.
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('|').toStdString();
}

TEST_F(Dienste, DeleteFailingHalfWayChangesNothing)
{
    speichere("DL1ABC", tagNr(2024, 6, 1), 36000, 'e', "CW");
    // The extension row is made so it can be checked after the failed deletion.
    contestdienste::TestKopfZus(nummer, *kopfDb, *zusDb);
    // The header row can't be deleted: the QSO table and the extension must come back.
    ASSERT_TRUE(
        ausfuehren("CREATE TRIGGER keinLoeschen BEFORE DELETE ON PVKK BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
    meldungen.antworten = {true, true};
    EXPECT_FALSE(contestdienste::LoescheContest(*kopfDb, *zusDb, nummer));
    // The QSO table, its QSO, the extension row and the header row are all still there, so the
    // earlier steps were undone too.
    EXPECT_EQ(zeilen(contestdb::tabellenName(enumContest::eContestQSO, nummer)), 1);
    EXPECT_EQ(
        sql(QStringLiteral("SELECT count(*) FROM %1").arg(contestdb::tabellenName(enumContest::eContestQSO, nummer)))
            .value(0),
        "1");
    EXPECT_EQ(sql("SELECT count(*) FROM PVKZ").value(0), "1");
    EXPECT_EQ(sql("SELECT count(*) FROM PVKK").value(0), "1");
    ASSERT_FALSE(meldungen.aufrufe.empty());
    // The failure is reported to the user as a message of kind "fehler".
    EXPECT_EQ(meldungen.aufrufe.back().art, QStringLiteral("fehler"));
}

TEST_F(Dienste, NoteFileNameAndTwoOpenings)
{
    TContestKopf k;
    k.setNummer(7);
    // The file name keeps letters, digits, blanks, '+' and '_' of the log name, drops '/', ':' and
    // the non-ASCII letter, and adds ".TXT" in the fixture directory.
    k.setName("Marevo/Juni: ä+1_x");
    const QString dir = this->dir.path() + QLatin1Char('/');
    EXPECT_EQ(contestdienste::NotizDateiName(k), dir + "MarevoJuni +1_x.TXT");
    // When nothing usable is left of the name, "Contest" plus the log's number is used.
    k.setName("//ää");
    EXPECT_EQ(contestdienste::NotizDateiName(k), dir + "Contest7.TXT");

    const QString datei = contestdienste::NotizDateiName(kopfDb->neuRecContestKopf);
    QStringList zeiten{"01.06.2024 10:00", "01.06.2024 10:07"};
    // Each opening takes the next queued time, so the first opening gets the 10:00 entry and the
    // second the 10:07 entry.
    contestdienste::umgebung().jetztUTC = [&] { return zeiten.takeFirst(); };
    QRect gesehen;
    // The editor hook checks file and caption, records the rectangle it is given and hands back a
    // new one, as if the user moved the window.
    contestdienste::umgebung().eingabeMemo = [&](const QString& d, const QString& caption, QRect& r) {
        EXPECT_EQ(d, datei);
        EXPECT_EQ(caption, QStringLiteral("Notiz"));
        gesehen = r;
        r = QRect(10, 20, 300, 200);
    };
    eingabe().setCALL("DL1ABC");
    contestdienste::ZeigeContestNotiz(datei, *kopfDb, *fenster);
    // The first opening finds no rectangle stored in the header yet.
    EXPECT_TRUE(gesehen.isEmpty());
    eingabe().setCALL("OK1ABCDEFGHI");
    contestdienste::ZeigeContestNotiz(datei, *kopfDb, *fenster);
    // The second opening is given the rectangle the first one returned.
    EXPECT_EQ(gesehen, QRect(10, 20, 300, 200));
    // The newest line comes first; the call is padded or cut to ten characters, so the
    // twelve-character call shows as "OK1ABCDEFG".
    EXPECT_EQ(contestdienste::ladeTextDatei(datei),
              QStringList({"01.06.2024 10:07 OK1ABCDEFG > ", "01.06.2024 10:00 DL1ABC     > "}));
    // The rectangle is stored in the header.
    TdbContest frisch(enumContest::eContestKopf, 0);
    ASSERT_TRUE(frisch.FindeNr(nummer));
    EXPECT_EQ(frisch.neuRecContestKopf.notizleft(), 10);
    EXPECT_EQ(frisch.neuRecContestKopf.notiztop(), 20);
    EXPECT_EQ(frisch.neuRecContestKopf.notizwidth(), 300);
    EXPECT_EQ(frisch.neuRecContestKopf.notizheight(), 200);
}

TEST_F(Dienste, ContestRules)
{
    const QString dir = this->dir.path() + QLatin1Char('/');
    QStringList geoeffnet, editor;
    // Opened addresses and editor calls are recorded instead of shown.
    contestdienste::umgebung().go2Internet = [&](const QString& u) { geoeffnet << u; };
    contestdienste::umgebung().eingabeMemo = [&](const QString& d, const QString& c, QRect&) { editor << d + "|" + c; };
    const struct
    {
        uint8_t typ;
        // Type 1 gives the same file as 'M'; types 'W', 'o', 2 and 18 give an address of the
        // maker's site.
        const char* datei; // empty: an address
    } faelle[] = {{'2', "WNQACr.rtf"},
                  {'3', "WNCr.rtf"},
                  {'I', "kwnordseeR.rtf"},
                  {'g', "ukwnordseer.rtf"},
                  {'M', "MVPR.RTF"},
                  {'m', "AUSSCHREIBUNG MOBILTEST.pdf"},
                  {'W', ""},
                  {'o', ""},
                  {2, ""},
                  {18, ""},
                  {1, "MVPR.RTF"}};
    for (const auto& f : faelle) {
        // With the last argument true only the target is returned; nothing is opened, as the empty
        // list below shows.
        const QString r = contestdienste::ZeigeContestRegeln(f.typ, 0, true);
        if (*f.datei) {
            EXPECT_EQ(r, dir + f.datei) << int(f.typ);
        } else {
            EXPECT_TRUE(r.startsWith(contestdienste::herstellerSeite())) << int(f.typ);
        }
    }
    // Contest '7' has three pages by participation type.
    const QString a = contestdienste::ZeigeContestRegeln('7', 5, true),
                  b = contestdienste::ZeigeContestRegeln('7', 3, true),
                  c = contestdienste::ZeigeContestRegeln('7', 1, true);
    EXPECT_EQ(QSet<QString>({a, b, c}).size(), 3);
    EXPECT_EQ(contestdienste::ZeigeContestRegeln('7', 6, true), a);
    EXPECT_TRUE(geoeffnet.isEmpty());

    // With false nothing is returned; the address is opened, and it is the one returned under
    // true.
    EXPECT_EQ(contestdienste::ZeigeContestRegeln('W', 0, false), QString());
    EXPECT_EQ(geoeffnet, QStringList{contestdienste::ZeigeContestRegeln('W', 0, true)});
    // A rules file is opened in the editor with the caption "Contestregeln".
    EXPECT_EQ(contestdienste::ZeigeContestRegeln('2', 0, false), QString());
    EXPECT_EQ(editor, QStringList{dir + "WNQACr.rtf|Contestregeln"});
    // AufrufInternet opens the maker's site itself.
    contestdienste::AufrufInternet();
    EXPECT_EQ(geoeffnet.last(), contestdienste::herstellerSeite());
}

TEST_F(Dienste, GermanParticipantHintsAndDokCaption)
{
    // A foreign call counts only with a DOK of the "A01" form; a DL or DR call counts without a
    // DOK, a DI call does not, and an empty call never counts, even with a DOK.
    const struct
    {
        const char *call, *dok;
        bool soll;
    } faelle[] = {{"OK1ABC", "A01", true}, {"OK1ABC", "A1", false},  {"DI1ABC", "", false}, {"DL1ABC", "", true},
                  {"", "A01", false},      {"OK1ABC", "1AB", false}, {"DR2X", "", true}};
    for (const auto& f : faelle) {
        TContestKopf k;
        k.setCall(f.call);
        k.setDOK(f.dok);
        EXPECT_EQ(TContestFkt::DLTeilnehmer(k), f.soll) << f.call << " " << f.dok;
    }

    contestdienste::HinweisLfdNrAuto();
    contestdienste::HinweisWebAbfrage();
    contestdienste::HinweisDirektAbfrage();
    // Each hint is one message of kind "hinweis", captioned "Contest", with its flag off.
    ASSERT_EQ(meldungen.aufrufe.size(), 3u);
    for (const auto& m : meldungen.aufrufe) {
        EXPECT_EQ(m.art, QStringLiteral("hinweis"));
        EXPECT_EQ(m.caption, QStringLiteral("Contest"));
        EXPECT_FALSE(m.flag);
    }
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("lfd.Nummer"));
    EXPECT_TRUE(
        meldungen.aufrufe[0].text.endsWith(QStringLiteral("den Haken bei \"RST sent mit 59(9) fest vorgeben\".")));
    // The lines of the hint text are separated by CR LF.
    EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QStringLiteral("hochgezählt.\r\nWenn")));
    EXPECT_EQ(meldungen.aufrufe[1].ueberschrift, QStringLiteral("Webabfrage"));
    EXPECT_EQ(meldungen.aufrufe[2].ueberschrift, QStringLiteral("QSOs sofort versenden"));

    QStringList gefragt;
    // The hook records each asked call and maps it to its DXCC prefix; an unknown call gives an
    // empty string.
    contestdienste::umgebung().dxccHeute = [&](const QString& c) {
        gefragt << c;
        static const QMap<QString, QString> dxcc{{"HB9ABC", "HB9"}, {"OE1ABC", "OE"}, {"DL1ABC", "DL"}, {"F5ABC", "F"}};
        return dxcc.value(c);
    };
    // HB9 gives "Kanton", OE gives "ADL", DL gives "DOK", and any other or unknown prefix gives
    // "Gebiet".
    EXPECT_EQ(contestdienste::getDOKBezeichnung("HB9ABC/P"), QStringLiteral("Kanton"));
    EXPECT_EQ(contestdienste::getDOKBezeichnung("OE1ABC"), QStringLiteral("ADL"));
    EXPECT_EQ(contestdienste::getDOKBezeichnung("DL1ABC"), QStringLiteral("DOK"));
    EXPECT_EQ(contestdienste::getDOKBezeichnung("F5ABC"), QStringLiteral("Gebiet"));
    EXPECT_EQ(contestdienste::getDOKBezeichnung("XX9XX"), QStringLiteral("Gebiet"));
    // The /P suffix is removed before the DXCC look-up.
    EXPECT_EQ(gefragt.first(), QStringLiteral("HB9ABC"));
}

} // namespace

/*
 * Tests the fixed-size binary records of the contest database and the helpers that turn them into
 * table rows. Each record wraps a byte image of one set size, and typed accessors read and write
 * that image at fixed offsets: integers little-endian, strings with a length byte in cp1252, and
 * bools as 0xFF. The tests check that each field table tiles its image and that any image
 * round-trips byte for byte. They also cover the table names, key lists and column lists of each
 * record kind, the column texts written from and read back into records, and the day-number and
 * time texts those columns use.
 */
#include "logdb/ContestRecords.h"

#include "core/Cp1252.h"
#include "core/ToDates.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <limits>

using namespace contestdb;

namespace {
// Builds an n-byte image of pseudo-random bytes. A fixed seed gives the same image on every run,
// so a failing round trip can be reproduced.
QByteArray zufallsBild(int n, quint32 seed)
{
    QRandomGenerator g(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(g.bounded(256));
    return b;
}
} // namespace

// satzGroesse must agree with the record classes: the temporary QSO kind has the 216-byte TContLog
// size and the 99 kind the 215-byte TContLog99 size.
TEST(ContestRecords, SizesAreTheStoredSizes)
{
    EXPECT_EQ(TContestKopf().bytes().size(), 379);
    EXPECT_EQ(TContestKopfZus().bytes().size(), 11608);
    EXPECT_EQ(TContLog().bytes().size(), 216);
    EXPECT_EQ(TContLog99().bytes().size(), 215);
    EXPECT_EQ(satzGroesse(enumContest::eContestQSOTemp), 216);
    EXPECT_EQ(satzGroesse(enumContest::eContestQSO99), 215);
}

// Each record's field table covers its bytes once, in order, and the typed accessors write at those offsets.
TEST(ContestRecords, FieldTablesCoverTheRecords)
{
    struct Fall
    {
        const char* was;
        std::span<const RecordField> felder;
        int size;
    };
    const Fall faelle[] = {{"Kopf", TContestKopf::fields(), 379},
                           {"KopfZus", TContestKopfZus::fields(), 11608},
                           {"ContLog", TContLog::fields(), 216},
                           {"ContLog99", TContLog99::fields(), 215}};
    for (const Fall& f : faelle) {
        // pos is where the next field has to start. The ASSERT stops at the first gap or overlap,
        // because every later offset would be off as well.
        int pos = 0;
        for (const RecordField& x : f.felder) {
            ASSERT_EQ(x.offset, pos) << f.was << " " << x.name;
            pos += x.size;
        }
        EXPECT_EQ(pos, f.size) << f.was;
    }
    EXPECT_EQ(TContLog::Off::freq, 203);
    EXPECT_EQ(TContestKopfZus::Off::datzuscmulti3_, 1608);
    TContestKopfZus z;
    // Index 100 lands at 1608 + 99 * 2 = 1806, so the array counts from 1 and ends at byte 1808.
    // Everything from 1808 up to 11608 stays zero.
    z.setdatzuscmulti3(100, -2);
    EXPECT_EQ(z.rec().i16(1608 + 99 * 2), -2);
    EXPECT_EQ(z.rec().raw(1808, 11608 - 1808), QByteArray(11608 - 1808, '\0'));
}

// Any stored image, read and written again without a change, gives the same bytes: unmapped bytes,
// undefined bytes behind short strings and non-0xFF ByteBools are all kept.
TEST(ContestRecords, ArbitraryImagesRoundTripUnchanged)
{
    // Three seeds give three unrelated images for each of the four record sizes.
    for (quint32 seed : {1u, 2u, 3u}) {
        const QByteArray a = zufallsBild(379, seed), b = zufallsBild(11608, seed), c = zufallsBild(216, seed),
                         d = zufallsBild(215, seed);
        EXPECT_EQ(TContestKopf(a).bytes(), a);
        EXPECT_EQ(TContestKopfZus(b).bytes(), b);
        EXPECT_EQ(TContLog(c).bytes(), c);
        EXPECT_EQ(TContLog99(d).bytes(), d);
    }
}

TEST(ContestRecords, ShortAndLongImagesAreFittedToTheRecord)
{
    // A 5-byte image is padded with zeros. Nummer starts at byte 4, so its value of 7 also depends
    // on the zero padding of bytes 5 to 7, and the other 211 bytes must read as zero.
    TContLog q(QByteArray("\x01\x00\x00\x00\x07", 5));
    EXPECT_EQ(q.bytes().size(), 216);
    EXPECT_EQ(q.Dele(), 1);
    EXPECT_EQ(q.Nummer(), 7);
    EXPECT_EQ(q.bytes().mid(5), QByteArray(211, '\0'));
    // A longer image is cut back to the record size: 500 bytes become 379.
    TContestKopf k(QByteArray(500, '\x01'));
    EXPECT_EQ(k.bytes().size(), 379);
}

// Every field lands at its offset with its width and byte order.
TEST(ContestRecords, HeaderFieldsSitAtTheirOffsets)
{
    TContestKopf k;
    // 0x01020304 must appear as 04 03 02 01, which is little-endian.
    k.setNummer(0x01020304);
    // "Köln-Contest" has 12 characters, so byte 24 holds 12, 'K' sits at 25 and ö at 26 as a
    // single cp1252 byte.
    k.setName(QString::fromUtf8("Köln-Contest"));
    k.setMLOC("JO30AA");
    k.setDOK("G01");
    // Signed widths: -5 as a 2-byte fbff, -1 as a 4-byte ffffffff, and -2 as feffffff at 359.
    k.setHoeheNN(-5);
    k.setVerbindg(0xABCD);
    k.setODX(-1);
    k.setCall("DL1ABC");
    k.setODXLoc("JN59");
    k.settyp(0x02);
    k.setTeilnahmeart(9);
    k.setstdPLZ_ukwmodevorgabe("50667");
    // A true bool is written as 0xFF (bytes 300 and 369).
    k.setstdeigenbau_ukwrstsnichtsperren(true);
    k.setNutzeZus(true);
    k.setLDK("K");
    k.setdoppelqso(3);
    k.setwagKopf2_7(-2);
    const QByteArray& b = k.bytes();
    EXPECT_EQ(b.mid(4, 4).toHex(), "04030201");
    EXPECT_EQ(quint8(b[24]), 12);
    EXPECT_EQ(quint8(b[26]), 0xF6); // ö in cp1252
    EXPECT_EQ(b.mid(50, 7), QByteArray("\x06JO30AA"));
    EXPECT_EQ(b.mid(57, 4), QByteArray("\x03G01"));
    EXPECT_EQ(b.mid(148, 2).toHex(), "fbff");
    EXPECT_EQ(b.mid(156, 2).toHex(), "cdab");
    EXPECT_EQ(b.mid(158, 4).toHex(), "ffffffff");
    EXPECT_EQ(b.mid(166, 7), QByteArray("\x06"
                                        "DL1ABC"));
    EXPECT_EQ(b.mid(183, 5), QByteArray("\x04JN59"));
    EXPECT_EQ(quint8(b[191]), 0x02);
    EXPECT_EQ(quint8(b[251]), 9);
    EXPECT_EQ(b.mid(294, 6), QByteArray("\x05"
                                        "50667"));
    EXPECT_EQ(quint8(b[300]), 0xFF);
    EXPECT_EQ(b.mid(359, 4).toHex(), "feffffff");
    EXPECT_EQ(quint8(b[369]), 0xFF);
    EXPECT_EQ(b.mid(370, 2), QByteArray("\x01K"));
    EXPECT_EQ(quint8(b[377]), 3);

    // Reading the image back must give the same values, including the non-ASCII name and the
    // negative numbers.
    const TContestKopf back(b);
    EXPECT_EQ(back.Name(), QString::fromUtf8("Köln-Contest"));
    EXPECT_EQ(back.ODX(), -1);
    EXPECT_EQ(back.typ(), 0x02);
    EXPECT_TRUE(back.NutzeZus());
    EXPECT_EQ(back.wagKopf2_7(), -2);
}

TEST(ContestRecords, QsoFieldsSitAtTheirOffsets)
{
    TContLog q;
    q.setCALL("DL0ABC/P");
    q.setBandcode('k');
    // freq is a stored float, so reading it back is compared with EXPECT_FLOAT_EQ rather than
    // exact equality.
    q.setfreq(144.3f);
    q.setistdoppelt(true);
    q.setNrAufMode(0x1234);
    q.setDOK2("Q");
    q.set_wrstr("59/001");
    q.setwrstrZus3("ABCD");
    const QByteArray& b = q.bytes();
    EXPECT_EQ(b.mid(8, 9), QByteArray("\x08"
                                      "DL0ABC/P"));
    EXPECT_EQ(b[132], 'k');
    EXPECT_EQ(b.mid(213, 2).toHex(), "3412");
    EXPECT_EQ(quint8(b[215]), 0xFF);
    EXPECT_EQ(b.mid(194, 2), QByteArray("\x01Q"));
    EXPECT_EQ(b.mid(183, 7), QByteArray("\x06"
                                        "59/001"));
    EXPECT_EQ(b.mid(110, 5), QByteArray("\x04"
                                        "ABCD"));
    EXPECT_FLOAT_EQ(TContLog(b).freq(), 144.3f);

    TContLog99 a;
    // The country text has 27 characters, and its length byte sits at 84.
    a.setLand("Federal Republic of Germany");
    a.setwrstr("599");
    EXPECT_EQ(quint8(a.bytes()[84]), 27);
    EXPECT_EQ(a.bytes().mid(183, 4), QByteArray("\x03"
                                                "599"));

    TContestKopfZus z;
    // datzusQSO is a 1-based array of 4-byte values from byte 8: index 100 sits at 8 + 99 * 4 =
    // 404.
    z.setdatzusQSO(1, 7);
    z.setdatzusQSO(100, 8);
    z.setdatzuscmulti3(100, -3);
    z.setdatzusQSO(101, 9); // outside: not written
    z.setKartemodus(2);
    EXPECT_EQ(z.bytes().mid(8, 4).toHex(), "07000000");
    EXPECT_EQ(z.bytes().mid(404, 4).toHex(), "08000000");
    EXPECT_EQ(z.bytes().mid(1806, 2).toHex(), "fdff");
    EXPECT_EQ(quint8(z.bytes()[1823]), 2);
    // Index 101 is outside the array, so the setter writes nothing and the getter answers 0.
    EXPECT_EQ(z.datzusQSO(101), 0);
    EXPECT_EQ(z.bytes().mid(1824), QByteArray(11608 - 1824, '\0'));
}

// A stored length byte larger than the field reads only the field's characters.
TEST(ContestRecords, OversizedLengthBytesAreClamped)
{
    QByteArray img(216, 'X');
    // A length byte of 200 in a 12-character field must not read past the field; all bytes are
    // 'X', so the result is 12 'X's.
    img[8] = char(200); // CALL is string[12]
    TContLog q(img);
    EXPECT_EQ(q.CALL(), QString(12, 'X'));
}

TEST(ContestRecords, TableNamesAndKeys)
{
    // QSO kinds append the number padded to four digits. The header and temporary kinds ignore the
    // number.
    EXPECT_EQ(tabellenName(enumContest::eContestQSO, 7), "PVLK0007");
    EXPECT_EQ(tabellenName(enumContest::eContestQSO2, 1234), "PVLK1234");
    EXPECT_EQ(tabellenName(enumContest::eContestQSO99, 12), "QUMK0012");
    EXPECT_EQ(tabellenName(enumContest::eContestKopf, 5), "PVKK");
    EXPECT_EQ(tabellenName(enumContest::eContestQSOTemp, 5), "PVLKTEMP");

    EXPECT_EQ(schluessel(enumContest::eContestKopf).size(), 5);
    EXPECT_EQ(schluessel(enumContest::eContestQSO).size(), 28);
    EXPECT_EQ(schluessel(enumContest::eContestQSO99).size(), 18);
    EXPECT_EQ(schluessel(enumContest::eContestQSOTemp).size(), 1);
    const auto k = schluessel(enumContest::eContestQSO);
    // Of the 28 QSO keys, exactly one allows no duplicates.
    int ohneDuplikate = 0;
    for (const auto& key : k)
        ohneDuplikate += key.duplikate ? 0 : 1;
    EXPECT_EQ(ohneDuplikate, 1);
    EXPECT_STREQ(k[3].ausdruck, "Nummer AUTOKEY");
    EXPECT_STREQ(k[23].ausdruck, "Mode,ModeNr DESC");
    EXPECT_EQ(k[1].isamLaenge, 22);
    // hauptSchluessel gives 4 for the QSO kind, and k[3], the fourth entry, is the Nummer AUTOKEY
    // key.
    EXPECT_EQ(hauptSchluessel(enumContest::eContestKopf), 3);
    EXPECT_EQ(hauptSchluessel(enumContest::eContestQSO), 4);

    EXPECT_EQ(spaltenListe(enumContest::eContestQSO).size(), 28);
    EXPECT_EQ(spaltenListe(enumContest::eContestQSO99).size(), 21);
    EXPECT_EQ(spaltenListe(enumContest::eContestKopf).last(), "Rec:BLOB:");
}

TEST(ContestRecords, HeaderTypeColumn)
{
    TContestKopf k;
    EXPECT_EQ(spalte(kopfSpaltenSchreiben(k), "Typ"), ""); // new header, #0
    k.setNummer(4);
    // The Typ column depends on Nummer as well: typ 0 reads empty for Nummer 0 but "0" for Nummer
    // 4.
    EXPECT_EQ(spalte(kopfSpaltenSchreiben(k), "Typ"), "0"); // stored header of the general VHF contest
    k.settyp(0x11);
    // Any other typ byte is written as that character itself, even a control character such as
    // 0x11.
    EXPECT_EQ(spalte(kopfSpaltenSchreiben(k), "Typ"), QString(QChar(0x11)));
    k.settyp('a');
    k.setName("Test");
    k.setDatumVon(150000);
    const Spalten s = kopfSpaltenSchreiben(k);
    EXPECT_EQ(spalte(s, "Typ"), "a");
    EXPECT_EQ(spalte(s, "Nummer"), "4");
    EXPECT_EQ(spalte(s, "DatumVon"), "150000");
    EXPECT_EQ(spalte(s, "Name"), "Test");
}

TEST(ContestRecords, SdAndSelColumns)
{
    struct Fall
    {
        uint8_t district, sdok;
        const char* sd;
    };
    // A non-zero District wins, even a space. Otherwise SDOK is used, unless it is 0 or a space,
    // which give empty text.
    const Fall faelle[] = {{' ', 'X', " "}, {0, 'X', "X"}, {0, 0, ""}, {0, ' ', ""}, {'Q', 'X', "Q"}};
    for (const Fall& f : faelle) {
        TContLog q;
        q.setDistrict(f.district);
        q.setSDOK(f.sdok);
        EXPECT_EQ(spalte(contLogSpaltenSchreiben(q), "SD"), f.sd) << int(f.district) << " " << int(f.sdok);
    }
    for (uint8_t sel : {0, 1, 2}) {
        TContLog q;
        q.setselektiert(sel);
        // Only 1 writes "1"; 0 and 2 both write a single space.
        EXPECT_EQ(spalte(contLogSpaltenSchreiben(q), "sel"), sel == 1 ? "1" : " ");
    }
}

TEST(ContestRecords, QsoColumnsAndDateRepair)
{
    TContLog q;
    q.setDatum(datumAusText("24.12.2023"));
    // Zeit is in seconds: 9:05:07 is 32707, and ZeitS drops the seconds.
    q.setZeit(9 * 3600 + 5 * 60 + 7);
    q.setCALL("DL1ABC/P");
    q.setDOK1("Marevo");
    q.setDOK2("HQ");
    q.setNrAufBand(12);
    q.setwagBandNrIntern_alt(13);
    q.setlfdNummer(14);
    q.setNrAufMode(15);
    q.setBandcode('k');
    const Spalten s = contLogSpaltenSchreiben(q);
    EXPECT_EQ(spalte(s, "DatumS"), "24.12.2023");
    EXPECT_EQ(spalte(s, "ZeitS"), "09:05");
    EXPECT_EQ(spalte(s, "Call"), "DL1ABC/P");
    // The DOK column is DOK1 followed directly by DOK2.
    EXPECT_EQ(spalte(s, "DOK"), "MarevoHQ");
    EXPECT_EQ(spalte(s, "wagBandNr"), "12");
    EXPECT_EQ(spalte(s, "wagBandNrIntern"), "13");
    EXPECT_EQ(spalte(s, "wagNummer"), "14");
    EXPECT_EQ(spalte(s, "ModeNr"), "15");
    EXPECT_EQ(spalte(s, "Bandcode"), "k");
    EXPECT_EQ(spalte(s, "District"), "");

    // Reading: the row id is the number; a missing day number comes back from DatumS.
    TContLog r;
    r.setNummer(99);
    // The Nummer column overrides the record's 99. Datum is 0, so it is filled from DatumS.
    contLogSpaltenLesen(r, {{"Nummer", "5"}, {"DatumS", "24.12.2023"}});
    EXPECT_EQ(r.Nummer(), 5);
    EXPECT_EQ(r.Datum(), datumAusText("24.12.2023"));
    TContLog leer;
    // An empty DatumS leaves Datum at 0.
    contLogSpaltenLesen(leer, {{"Nummer", "6"}, {"DatumS", ""}});
    EXPECT_EQ(leer.Datum(), 0);
    TContLog iso;
    contLogSpaltenLesen(iso, {{"DatumS", "2023-12-24"}});
    EXPECT_EQ(iso.Datum(), datumAusText("24.12.2023"));
    TContLog gesetzt;
    gesetzt.setDatum(1000);
    // A Datum that is already set is kept, even when DatumS names another day.
    contLogSpaltenLesen(gesetzt, {{"DatumS", "24.12.2023"}});
    EXPECT_EQ(gesetzt.Datum(), 1000);
}

TEST(ContestRecords, DayNumbers)
{
    // Days count from 01.01.1600 as day 0. 1600 is a leap year, so 01.03 is 31 + 29 = 60, and 400
    // years later is 146097.
    EXPECT_EQ(datumAusText("01.01.1600"), 0);
    EXPECT_EQ(datumAusText("01.03.1600"), 60);
    EXPECT_EQ(datumAusText("01.01.2000"), 146097);
    EXPECT_EQ(datumAusText("31.12.3999"), 876581);
    // 1900 is not a leap year, so 29.02.1900 is invalid and gives -1, like empty text.
    EXPECT_EQ(datumAusText("29.02.1900"), -1);
    EXPECT_EQ(datumAusText(""), -1);
    EXPECT_EQ(datumText(146097), "01.01.2000");
    // -1 reads as the blank date picture, and a negative time as the blank time picture.
    EXPECT_EQ(datumText(-1), "  .  .    ");
    EXPECT_EQ(zeitText(0), "00:00");
    EXPECT_EQ(zeitText(86399), "23:59");
    EXPECT_EQ(zeitText(-1), "  :  ");
    EXPECT_EQ(datumAusText("2023-12-24"), datumAusText("24.12.2023"));
}

// The column texts of date, time and numbers are written without the date helpers' pictures and without
// QString::number; they must stay the texts those give, for every time of the day, days in any order
// (the last day's text is kept) and the limits of the numbers.
TEST(ContestRecords, ColumnTextsAreThoseOfTheDateHelpers)
{
    const ToDates& d = ToDates::current();
    // Steps one second through the whole day from -2, then in 599-second steps for three more
    // hours, so values past the day are compared too.
    for (int s = -2; s < 86400 + 3600 * 3; s += (s < 86400 ? 1 : 599))
        ASSERT_EQ(zeitText(s), d.TimeToTimeString(s, QStringLiteral("hh:mm"))) << s;
    ASSERT_EQ(zeitText(std::numeric_limits<int32_t>::max()),
              d.TimeToTimeString(std::numeric_limits<int32_t>::max(), QStringLiteral("hh:mm")));
    // Days repeat and jump back and forth, so a text kept from the previous day must match when
    // reused and be replaced when the day changes.
    for (const int32_t tag : {146097, 146097, 146098, 146097, -1, 0, -1, 876581, 876582, 1000000, -5, 159000, 159001})
        ASSERT_EQ(datumText(tag), d.DateToDateString(tag, VDefDatum)) << tag;

    // Datum and Zeit columns must equal QString::number for 0, small values, digit-count
    // boundaries and both int32 limits.
    for (const int32_t v :
         {0, 1, -1, 9, 10, 99999, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        TContLog q;
        q.setDatum(v);
        q.setZeit(v);
        const Spalten s = contLogSpaltenSchreiben(q);
        EXPECT_EQ(spalte(s, "Datum"), QString::number(v));
        EXPECT_EQ(spalte(s, "Zeit"), QString::number(v));
        EXPECT_EQ(spalte(s, "DatumS"), d.DateToDateString(v, VDefDatum));
        EXPECT_EQ(spalte(s, "ZeitS"), d.TimeToTimeString(v, QStringLiteral("hh:mm")));
    }
    // The one-character columns: every byte, #0 as no text.
    for (int c = 0; c < 256; ++c) {
        TContLog q;
        q.setBandcode(uint8_t(c));
        const QString text = spalte(contLogSpaltenSchreiben(q), "Bandcode");
        EXPECT_EQ(text, c == 0 ? QString() : QString(cp1252::toChar(uint8_t(c)))) << c;
        EXPECT_EQ(text.isEmpty(), c == 0) << c;
    }
}

TEST(ContestRecords, Log99Columns)
{
    TContLog99 q;
    q.setWAZ("14");
    q.setLOC("JO30");
    q.setwagBandNrIntern(3);
    q.setSDOK('Z');
    const Spalten s = contLog99SpaltenSchreiben(q);
    // The 99 record writes 20 named columns.
    EXPECT_EQ(s.size(), 20);
    EXPECT_EQ(spalte(s, "WAZ_USStaat"), "14");
    EXPECT_EQ(spalte(s, "Loc"), "JO30");
    EXPECT_EQ(spalte(s, "wagBandNrIntern"), "3");
    EXPECT_EQ(spalte(s, "SD"), "Z");
}

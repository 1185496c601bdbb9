// The logbook records as byte images and the own layout's field block: offsets, stored lengths, clamps of
// lengths that come from stored images, and the tagged entries of the block.
#include "logdb/Logbuch.h"
#include "logdb/LogbuchRecords.h"
#include "logdb/MatchQSO.h"

#include <gtest/gtest.h>

namespace {

QByteArray eintrag(int spalte, const QByteArray& wert)
{
    return QByteArray(1, char(wert.size() + 2)) + char(spalte) + wert;
}

TLogbuchHl mitBlock(const QByteArray& block)
{
    TLogbuchHl r;
    r.setRaw(TLogbuchHl::KopfLaenge, block);
    r.setLBLaenge(int(block.size()));
    return r;
}

} // namespace

TEST(LogbuchRecords, OffsetsAndSizes)
{
    EXPECT_EQ(TLogbuchHl::Size, 8023);
    EXPECT_EQ(TLogbuchHl::Off::LB, 23);
    EXPECT_EQ(TLogbuchHl::Off::abgleich, 14);
    EXPECT_EQ(TQSLvia::Size, 63);
    EXPECT_EQ(TQSLvia::Off::qvQSL_via, 27);
    EXPECT_EQ(TLogNotiz::Size, 314);
    EXPECT_EQ(TLogNotiz::Off::lnNote, 31);
    EXPECT_EQ(TLogBuchA2000::Size, 293);

    // Every field of each record reads back what was written, at its offset, little-endian.
    TQSLvia q;
    q.setQvCall(QStringLiteral("DL1ABC"));
    q.setQvDatum(0x01020304);
    q.setQvZeit(3600);
    q.setQvQSL_via(QStringLiteral("W3HNK"));
    EXPECT_EQ(uint8_t(q.bytes()[4]), 6);
    EXPECT_EQ(q.bytes().mid(5, 6), QByteArray("DL1ABC"));
    EXPECT_EQ(q.bytes().mid(19, 4), QByteArray("\x04\x03\x02\x01", 4));
    TQSLvia q2(q.bytes());
    EXPECT_EQ(q2.bytes(), q.bytes());
    EXPECT_EQ(q2.qvQSL_via(), QStringLiteral("W3HNK"));

    TLogNotiz n;
    n.setLnLogB(12);
    n.setLnCall(QStringLiteral("ON4ZZZ"));
    n.setLnNote(QByteArray("Hallo") + char(26) + QByteArray("rest"));
    EXPECT_EQ(n.notizText(), QStringLiteral("Hallo"));
    EXPECT_EQ(TLogNotiz(n.bytes()).bytes(), n.bytes());
}

TEST(LogbuchRecords, Real48Frequencies)
{
    for (double f : {14.074, 3.5, 144.3, 0.1357, 10368.1, -7.0}) {
        const auto b = logbuch::doubleZuReal48(f);
        EXPECT_NEAR(logbuch::real48ZuDouble(b), f, std::abs(f) * 1e-11) << f;
    }
    // 1.0 is exponent 129 with an empty mantissa.
    const std::array<uint8_t, 6> eins{129, 0, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(logbuch::real48ZuDouble(eins), 1.0);
    EXPECT_DOUBLE_EQ(logbuch::real48ZuDouble({}), 0.0);
    TLogBuchA2000 a;
    const auto b = logbuch::doubleZuReal48(14.2);
    a.setAmFreq1_r48(QByteArray(reinterpret_cast<const char*>(b.data()), 6));
    EXPECT_NEAR(logbuch::amFreq1(a), 14.2, 1e-9);
}

TEST(LogbuchRecords, OwnLayoutBlockReadsEntries)
{
    // A call entry (length 7, column 2) followed by a date entry (length 12, column 1).
    TLogbuchHl r = mitBlock(eintrag(2, "DL1AB") + eintrag(1, "01.02.2021"));
    EXPECT_EQ(r.eintragWert(2), QStringLiteral("DL1AB"));
    EXPECT_EQ(r.eintragWert(1), QStringLiteral("01.02.2021"));
    EXPECT_EQ(r.eintragWert(6), QString());
    EXPECT_EQ(r.gespeicherteLaenge(), 23 + 19);
    bool d = false;
    int w = 0;
    EXPECT_EQ(Logbuch_DatumZeitWandeln(r.eintragWert(1), 1, QString(), d, w), QStringLiteral("01.02.2021"));
    EXPECT_TRUE(d);
    EXPECT_GT(w, 0);
}

TEST(LogbuchRecords, OwnLayoutBlockWritesEntries)
{
    TLogbuchHl r = mitBlock(eintrag(2, "DL1AB") + eintrag(1, "01.02.2021"));
    ASSERT_TRUE(r.setzeEintrag(6, QStringLiteral("JO62QM")));
    EXPECT_EQ(r.LBLaenge(), 19 + 8);
    EXPECT_EQ(r.raw(23 + 19, 8), eintrag(6, "JO62QM"));
    // A shorter value replaces the entry in place; the following bytes move up.
    ASSERT_TRUE(r.setzeEintrag(2, QStringLiteral("K1A")));
    EXPECT_EQ(r.raw(23, r.LBLaenge()), eintrag(2, "K1A") + eintrag(1, "01.02.2021") + eintrag(6, "JO62QM"));
    ASSERT_TRUE(r.setzeEintrag(6, QStringLiteral("JO62")));
    EXPECT_EQ(r.eintragWert(6), QStringLiteral("JO62"));
    // An empty value removes the entry, and the bytes behind the used length are zero.
    ASSERT_TRUE(r.setzeEintrag(1, QString()));
    EXPECT_EQ(r.raw(23, r.LBLaenge()), eintrag(2, "K1A") + eintrag(6, "JO62"));
    EXPECT_EQ(r.raw(23 + r.LBLaenge(), 40), QByteArray(40, '\0'));
    // 300 characters are cut to 253: the length byte is 255.
    ASSERT_TRUE(r.setzeEintrag(29, QString(300, QLatin1Char('x'))));
    int p, l;
    ASSERT_TRUE(r.findeEintrag(29, p, l));
    EXPECT_EQ(l, 255);
    EXPECT_EQ(r.eintragWert(29).size(), 253);
    // Code page: the value is stored in Windows-1252.
    ASSERT_TRUE(r.setzeEintrag(19, QStringLiteral("Jürgen €")));
    ASSERT_TRUE(r.findeEintrag(19, p, l));
    EXPECT_EQ(r.raw(23 + p + 1, l - 2), QByteArray("J\xFCrgen \x80"));
    EXPECT_EQ(r.eintragWert(19), QStringLiteral("Jürgen €"));
}

TEST(LogbuchRecords, FullBlockRefusesAndKeepsBytes)
{
    TLogbuchHl r;
    for (int c = 100; c < 131; ++c)
        ASSERT_TRUE(r.setzeEintrag(uint8_t(c), QString(253, QLatin1Char('a'))));
    EXPECT_EQ(r.LBLaenge(), 31 * 255);
    const QByteArray vorher = r.bytes();
    // 7,905 + 255 would pass 8,000: the value is not stored and the block stays as it was.
    EXPECT_FALSE(r.setzeEintrag(200, QString(253, QLatin1Char('b'))));
    EXPECT_EQ(r.bytes(), vorher);
    EXPECT_FALSE(r.hatEintrag(200));
    EXPECT_TRUE(r.setzeEintrag(201, QString(90, QLatin1Char('c'))));
    EXPECT_FALSE(r.setzeEintrag(201, QString(200, QLatin1Char('c'))));
    EXPECT_EQ(r.eintragWert(201).size(), 90);
}

TEST(LogbuchRecords, StoredLengthsAreClamped)
{
    // A used length beyond the block, a negative one, an entry length below 2 and a short image.
    TLogbuchHl r;
    r.setLBLaengeRoh(9000);
    EXPECT_EQ(r.LBLaenge(), 8000);
    r.setLBLaengeRoh(-5);
    EXPECT_EQ(r.LBLaenge(), 0);
    EXPECT_FALSE(r.hatEintrag(0));

    TLogbuchHl kaputt = mitBlock(QByteArray("\x01\x02xx", 4) + eintrag(1, "01.02.2021"));
    EXPECT_EQ(kaputt.eintragWert(1), QString()); // the walk stops at the entry length 1
    EXPECT_EQ(kaputt.eintragWert(2), QString());

    TLogbuchHl ueber = mitBlock(eintrag(2, "DL1AB"));
    ueber.setRaw(23, QByteArray(1, char(40))); // the entry would reach beyond the used length
    EXPECT_EQ(ueber.eintragWert(2), QString());

    // A stored image keeps only its used part; what lies behind is zero.
    TLogbuchHl voll = mitBlock(eintrag(2, "DL1AB"));
    QByteArray bild = voll.bytes();
    bild[23 + 20] = 'X';
    TLogbuchHl gelesen;
    gelesen.uebernehmeGespeichert(bild.left(23 + 7));
    EXPECT_EQ(gelesen.eintragWert(2), QStringLiteral("DL1AB"));
    gelesen.uebernehmeGespeichert(bild);
    EXPECT_EQ(gelesen.u8(23 + 20), 0);
    QByteArray lang = bild;
    lang[8] = char(0x70);
    lang[9] = char(0x17); // 6000 stored, but the image is short
    gelesen.uebernehmeGespeichert(lang.left(100));
    EXPECT_EQ(gelesen.LBLaenge(), 6000);
    EXPECT_EQ(gelesen.u8(23 + 500), 0);
}

TEST(LogbuchFormat, FormatStrings)
{
    struct Fall
    {
        const char* v;
        const char* f;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"ABCDEF", "-3", "CDEF"},  {"ABCDEF", "2-4-", "D"},          {"ABCDEF", "3-", "ABC"},
        {"ABCDEF", "3-5", "ABC"},  {"ABCDEF", "abc de", "ABC DE"},   {"ABC", "ab cd ef", "AB C"},
        {"12:34", "hhmm", "1234"}, {"12:34:56", "hhmmss", "123456"}, {"ABCDEF", "xyz", "ABC"},
        {"ABCDEF", "", "ABCDEF"},  {"ABCDEF", "-0", "AB"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Logbuch_FormatAnwenden(QString::fromUtf8(f.v), QString::fromUtf8(f.f)), QString::fromUtf8(f.erwartet))
            << f.f;
    bool d = false;
    int w = 0;
    // An own-layout start time stored as 1234 reads as 12:34.
    EXPECT_EQ(Logbuch_DatumZeitWandeln(QStringLiteral("1234"), 44, QString(), d, w), QStringLiteral("12:34"));
    EXPECT_FALSE(d);
}

TEST(LogbuchAehnlich, SharedLetterGroups)
{
    EXPECT_TRUE(logbuch::IstAehnlich(QStringLiteral("Muenchen"), QStringLiteral("Muenchen")));
    EXPECT_TRUE(logbuch::IstAehnlich(QStringLiteral("abc"), QStringLiteral("abc")));
    EXPECT_FALSE(logbuch::IstAehnlich(QStringLiteral("ab"), QStringLiteral("ab")));
    EXPECT_FALSE(logbuch::IstAehnlich(QStringLiteral("Hamburg"), QStringLiteral("Dresden")));
    EXPECT_TRUE(logbuch::IstAehnlich(QStringLiteral("Schmidt"), QStringLiteral("Herr Schmitt")));
    uint8_t p = 0;
    QString t;
    logbuch::Aehnlich_Prozent(QStringLiteral("Berlin"), QStringLiteral("Berlin"), p, t);
    EXPECT_EQ(p, 100);
    EXPECT_EQ(t, QStringLiteral("100"));
    EXPECT_FALSE(logbuch::IstAehnlich(QStringLiteral("Berlin"), QString(260, QLatin1Char('B'))));
}

TEST(LogbuchFremd, SeparatedAndFixedLines)
{
    TLLogbuch ll;
    TLLogbuchRef ref(ByteView(&ll, 0, TLLogbuch::Size));
    ref.setTrennz(QLatin1Char(';'));
    TLogbuchHl r;
    // Type 2: a line with its length byte; a separator at the end repeats the field before it.
    r.setRaw(23, QByteArray("\x04"
                            "A;B;",
                            5));
    r.setLBLaenge(5);
    ref.setDateiTyp(2);
    EXPECT_EQ(Logbuch_LeseFremd(r, ref, 1), QStringLiteral("A"));
    EXPECT_EQ(Logbuch_LeseFremd(r, ref, 2), QStringLiteral("B"));
    EXPECT_EQ(Logbuch_LeseFremd(r, ref, 3), QStringLiteral("B"));
    EXPECT_EQ(Logbuch_LeseFremd(r, ref, 4), QString());
    // Types 7, 14 to 16: the used bytes without a length byte; the last separator opens an empty field.
    r.setRaw(23, QByteArray("A;B;\0", 5));
    r.setLBLaenge(4);
    ref.setDateiTyp(7);
    EXPECT_EQ(Logbuch_LeseFremd(r, ref, 2), QStringLiteral("B"));
    EXPECT_EQ(Logbuch_LeseFremd(r, ref, 3), QString());
    // Type 6: label lines, each a length byte and its text.
    r.setRaw(23, QByteArray("\x03"
                            "Eva"
                            "\x06"
                            "Berlin",
                            11));
    r.setLBLaenge(11);
    ref.setDateiTyp(6);
    EXPECT_EQ(Logbuch_LeseFremd(r, ref, 2), QStringLiteral("Berlin"));
    EXPECT_EQ(Logbuch_LeseFremd(r, ref, 0), QString());
}

TEST(LogbuchFremd, FieldKindsConvertDatesAndTimes)
{
    TLLogbuch ll;
    TLLogbuchRef ref(ByteView(&ll, 0, TLLogbuch::Size));
    auto feld = [&](int k, QChar typ, int anz, const QString& format) {
        DBFeldRef f(ref.unterfenster(TLLogbuch::Off::DBBlock + (k - 1) * DBFeld::Size, DBFeld::Size));
        f.setTyp(typ);
        f.setAnz(uint8_t(anz));
        f.setFormat(format);
    };
    feld(1, QLatin1Char('D'), 8, QString());
    feld(2, QLatin1Char('D'), 6, QString());
    feld(3, QLatin1Char('d'), 8, QStringLiteral("1.2.99"));
    feld(4, QLatin1Char('T'), 4, QStringLiteral("hhmm"));
    feld(5, QLatin1Char('T'), 5, QStringLiteral("hh:mm"));
    feld(6, QLatin1Char('C'), 10, QString());
    struct Fall
    {
        int k;
        const char* v;
        const char* erwartet;
        bool datum;
    };
    const Fall faelle[] = {
        {1, "20210201", "01.02.2021", true}, {2, "210201", "01.02.2021", true}, {1, "2021020", "2021020", true},
        {3, "1.2.99", "01.02.1999", true},   {4, "0905", "09:05", false},       {5, "905", "09:05", false},
        {6, "Text", "Text", false},
    };
    for (const Fall& f : faelle) {
        bool d = false;
        int w = 0;
        EXPECT_EQ(Logbuch_FremdWandeln(QString::fromLatin1(f.v), ref, f.k, QString(), d, w),
                  QString::fromLatin1(f.erwartet))
            << f.k << f.v;
        EXPECT_EQ(d, f.datum) << f.k << f.v;
    }
    bool d = false;
    int w = 0;
    Logbuch_FremdWandeln(QStringLiteral("20210201"), ref, 1, QString(), d, w);
    int w2 = 0;
    Logbuch_DatumZeitWandeln(QStringLiteral("01.02.2021"), 1, QString(), d, w2);
    EXPECT_EQ(w, w2);
    // An output format applies after the kind: the date written with it.
    EXPECT_EQ(Logbuch_FremdWandeln(QStringLiteral("20210201"), ref, 1, QStringLiteral("yyyymmdd"), d, w),
              QStringLiteral("20210201"));
}

TEST(LogbuchAlt, OlderGenerationFields)
{
    TLogBuchA2000 a;
    a.setAmCall(QStringLiteral("DL1ABC"));
    a.setAmDatum(150000);
    a.setAmUTCf(9 * 3600 + 5 * 60);
    a.setAmUTCt(0);
    a.setAmMode(QStringLiteral("CW"));
    a.setAmQSL_r(QLatin1Char('Y'));
    a.setAmName(QStringLiteral("ABCDEFG"));
    a.setSelektiert(uint8_t('x'));
    bool d = false;
    int w = 0;
    EXPECT_EQ(Logbuch_GetQSOA2000(a, 1, QString(), d, w), QStringLiteral("DL1ABC"));
    EXPECT_FALSE(d);
    Logbuch_GetQSOA2000(a, 2, QString(), d, w);
    EXPECT_TRUE(d);
    EXPECT_EQ(w, 150000);
    EXPECT_EQ(Logbuch_GetQSOA2000(a, 3, QString(), d, w), QStringLiteral("09:05"));
    EXPECT_EQ(Logbuch_GetQSOA2000(a, 11, QString(), d, w), QString()); // an end time 00:00 reads empty
    EXPECT_EQ(Logbuch_GetQSOA2000(a, 22, QString(), d, w), QStringLiteral("Y"));
    EXPECT_EQ(Logbuch_GetQSOA2000(a, 51, QString(), d, w), QStringLiteral("x"));
    EXPECT_EQ(Logbuch_GetQSOA2000(a, 4, QString(), d, w).trimmed(), QString()); // no frequency: blanks
    EXPECT_EQ(Logbuch_GetQSOA2000(a, 25, QString(), d, w), QString());
    // The older generation's cut "3-5" keeps five characters where the general one keeps three.
    EXPECT_EQ(Logbuch_GetQSOA2000(a, 8, QStringLiteral("3-5"), d, w), QStringLiteral("ABCDE"));
    EXPECT_EQ(Logbuch_FormatAnwenden(QStringLiteral("ABCDEFG"), QStringLiteral("3-5")), QStringLiteral("ABC"));
}

#include "core/Messages.h"
#include "prefix_fixture.h"
#include "support/MessagesRecorder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class CallSplit : public ::testing::Test
{
protected:
    PrefixWorld world;
    ToPrefix& p = world.prefix();
};

TEST_F(CallSplit, HomeCallAndPrefixSide)
{
    struct Case
    {
        const char* call;
        const char* home;
        const char* pref;
    } cases[] = {
        {"DL1ABC/P", "DL1ABC", "DL1ABC"},
        {"DL1ABC/QRP", "DL1ABC", "DL1ABC"},
        {"DL1ABC/P/QRP", "DL1ABC", "DL1ABC"},
        {"DL1ABC//P/", "DL1ABC", "DL1ABC"},
        {"EA8/DL1ABC", "DL1ABC", "EA8"},
        {"EA8/DL1ABC/P/QRP", "DL1ABC", "EA8"},
        {"DL1ABC/EA8", "DL1ABC", "EA8"},
        {"DL1ABC/5", "DL1ABC/5", "DL1ABC/5"},
        {"DL1ABC/B", "DL1ABC/B", "DL1ABC/B"},
        {"DL1ABC/FD", "DL1ABC/FD", "DL1ABC/FD"},
        {"DL1ABC/QRPP", "DL1ABC/QRPP", "DL1ABC/QRPP"},
        {"FR5AB/T", "FR5AB/T", "FR5AB/T"},
        {"VK9X/K1A", "K1A", "VK9X"},
        {"dl1abc/p", "DL1ABC", "DL1ABC"},
        {"DL1ABØ", "DL1AB0", "DL1AB0"},
        {"", "", ""},
        // Separators typed before the call are dropped before the split.
        {" DL1ABC", "DL1ABC", "DL1ABC"},
        {"/DL1ABC", "DL1ABC", "DL1ABC"},
        {"\tDL1ABC", "DL1ABC", "DL1ABC"},
        {" DL1ABC/P", "DL1ABC", "DL1ABC"},
        {" /EA8/DL1ABC", "DL1ABC", "EA8"},
        {"/", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(p.CallAusCall(QString::fromUtf8(c.call)), QString::fromLatin1(c.home));
        EXPECT_EQ(p.PrefAusCall(QString::fromUtf8(c.call)), QString::fromLatin1(c.pref));
    }
    EXPECT_EQ(p.GetCallSuffixNoStat(QStringLiteral("DL1ABC/AM")), 0);
    EXPECT_EQ(p.GetCallSuffixNoStat(QStringLiteral("DL1ABC/P")), 255);
    EXPECT_EQ(p.GetCallSuffixNoStat(QStringLiteral("DL1ABC/QRP")), 255);
    EXPECT_TRUE(p.CallhatPrefix(QStringLiteral("EA8/DL1ABC")));
    EXPECT_FALSE(p.CallhatPrefix(QStringLiteral("DL1ABC/P")));
    int L = 0;
    EXPECT_TRUE(p.SpecialCall(QStringLiteral("FR5AB"), QStringLiteral("T"), L, false));
    EXPECT_EQ(L, 2);
    EXPECT_TRUE(p.SpecialCall(QStringLiteral("DL1ABC"), QStringLiteral("B"), L, false));
    EXPECT_EQ(L, 6);
}

TEST_F(CallSplit, EveryDefaultPortableSuffixGivesTheHomeCall)
{
    // Every suffix of the default table (and "QRP"), alone, after an added country prefix and before another
    // suffix: the home call is the call without it, also for the single letters that the special-part rows would
    // otherwise keep ("M", "R").
    QStringList suffixe{QStringLiteral("QRP")};
    for (int i = 1; i <= ToPrefix::AnzSuffix; ++i)
        if (!p.getCallSuffix(i).C.isEmpty()) suffixe << p.getCallSuffix(i).C;
    ASSERT_EQ(suffixe.size(), 10);
    for (const QString& s : suffixe) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(p.CallAusCall(QStringLiteral("DK2XY/") + s), QStringLiteral("DK2XY"));
        EXPECT_EQ(p.PrefAusCall(QStringLiteral("DK2XY/") + s), QStringLiteral("DK2XY"));
        EXPECT_EQ(p.CallAusCall(QStringLiteral("dk2xy/") + s.toLower()), QStringLiteral("DK2XY"));
        EXPECT_EQ(p.CallAusCall(QStringLiteral("DL/PA3DLB/") + s), QStringLiteral("PA3DLB"));
        EXPECT_EQ(p.CallAusCall(QStringLiteral("DK2XY/") + s + QStringLiteral("/P")), QStringLiteral("DK2XY"));
    }
    EXPECT_EQ(p.GetCallSuffixNoStat(QStringLiteral("DK2XY/MM")), 0);
    EXPECT_EQ(p.GetCallSuffixNoStat(QStringLiteral("DK2XY/M")), 255);
    // Where the call's prefix makes the letter an entity, the pair stays one: Mount Athos, the Marquesas,
    // Mellish Reef, Minami Torishima, Rodriguez.
    for (const char* c : {"SV1ABC/A", "FO5AB/M", "VK9AB/M", "JD1ABC/M", "3D2AB/R"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(p.CallAusCall(QLatin1String(c)), QLatin1String(c));
    }
    // A letter that is no portable suffix keeps its special meaning.
    EXPECT_EQ(p.CallAusCall(QStringLiteral("DK2XY/B")), QStringLiteral("DK2XY/B"));
    // A suffix the operator took out of the table is no longer dropped where the special rows keep it.
    TCallSuffix leer;
    p.setCallSuffix(3, leer);
    EXPECT_EQ(p.CallAusCall(QStringLiteral("DK2XY/M")), QStringLiteral("DK2XY/M"));
}

TEST_F(CallSplit, LocationSuffixDecisionsInTheNewerLayout)
{
    p.pv7erlaubt = [] { return true; };
    // No decision yet and no question allowed: the pair stays together.
    EXPECT_EQ(p.CallAusCall(QStringLiteral("DL1ABC/EA8")), QStringLiteral("DL1ABC/EA8"));
    EXPECT_EQ(p.PrefAusCall(QStringLiteral("DL1ABC/EA8")), QStringLiteral("DL1ABC/EA8"));

    // A question allowed: the suffix resolves (EA8 matches no row here), so the answer "-" is stored.
    ToMessagesRecorder meldungen;
    meldungen.antworten = {true};
    EXPECT_EQ(p.PrefAusCall(QStringLiteral("DL1ABC/EA8"), true), QStringLiteral("DL1ABC/EA8"));
    EXPECT_TRUE(meldungen.aufrufe.empty()) << "no question for a suffix that resolves to no entity";

    // A suffix that resolves is asked about; "yes" is remembered in the file.
    EXPECT_EQ(p.PrefAusCall(QStringLiteral("DL1ABC/VK"), true), QStringLiteral("VK"));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("frage"));
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Suffix als Ortskenner?"));
    EXPECT_FALSE(meldungen.aufrufe[0].flag); // the default answer is no
    const QString frage = meldungen.aufrufe[0].text;
    EXPECT_EQ(frage, QStringLiteral("Der Suffix \"VK\" im Rufzeichen \"DL1ABC/VK\" könnte ein Ortskenner für "
                                    "\"VK/Australia\" sein. Soll er für dieses Rufzeichen zur DXCC-Ermittlung "
                                    "genutzt werden?"));
    QFile f(world.dir() + QStringLiteral("/specialcalls.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("DL1ABC/EA8-EA8-\r\nDL1ABC/VK-VK+\r\n"));
    // The decision holds without asking again, letter case ignored.
    EXPECT_EQ(p.CallAusCall(QStringLiteral("dl1abc/vk")), QStringLiteral("DL1ABC"));
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
}

TEST_F(CallSplit, AdifNumbersAndHelpers)
{
    EXPECT_EQ(p.DXCC2ADIFNr(QStringLiteral("Z6")), 522);
    EXPECT_EQ(p.DXCC2ADIFNr(QStringLiteral("DL")), 230);
    EXPECT_EQ(p.DXCC2ADIFNr(QString()), 73); // the first number without an entity, as stored data expects
    EXPECT_EQ(p.DXCC2ADIFNr(QStringLiteral("XYZ")), 0);
    EXPECT_EQ(p.ADIFNr2DXCC(QStringLiteral("522")), QStringLiteral("Z6   "));
    EXPECT_EQ(p.ADIFNr2DXCC(QStringLiteral("344")), QStringLiteral("P5     "));
    EXPECT_EQ(p.ADIFNr2DXCC(QStringLiteral("0")), QString());
    EXPECT_EQ(p.ADIFNr2DXCC(QStringLiteral("abc")), QString());
    EXPECT_EQ(p.ADIFNrInt2DXCC(523), QString());
    EXPECT_EQ(p.PrefixDeutsch(QStringLiteral("North Macedonia")), QStringLiteral("North Mazedonien"));
    EXPECT_EQ(p.PrefixDeutsch(QStringLiteral("Easter I.")), QStringLiteral("Osterinsel"));
    EXPECT_EQ(p.PrefixDeutsch(QStringLiteral("Christmas I.")), QStringLiteral("Weihnachts Insel"));
    EXPECT_EQ(p.PrefixDeutsch(QStringLiteral("Germanyx")), QStringLiteral("Germanyx"));
    EXPECT_EQ(p.PrefixDeutsch(QStringLiteral("Zanzibar")), QStringLiteral("ShpAnsibar"));
    EXPECT_EQ(p.PrefixDeutsch(QStringLiteral("ITU HQ Spec.Station")), QStringLiteral("ITU HQ Spezialstation"));
    EXPECT_EQ(p.HolePrefixAusCall(QStringLiteral("DL10AB"), true), QStringLiteral("DL10"));
    EXPECT_EQ(p.HolePrefixAusCall(QStringLiteral("DL10AB"), false), QStringLiteral("DL1"));
    EXPECT_EQ(p.HolePrefixAusCall(QStringLiteral("K10AB"), false), QStringLiteral("K10"));
    EXPECT_EQ(p.HolePrefixAusCall(QStringLiteral("ABCD"), true), QStringLiteral("ABCD"));
    EXPECT_EQ(p.getCallSuffix(0).C, p.getCallSuffix(18).C);
    EXPECT_EQ(p.getCallSuffix(19).D, 255);
    EXPECT_EQ(p.getCallSuffix(2).C, QStringLiteral("AM"));
    EXPECT_TRUE(p.HatStateCounty(QStringLiteral("KH6")));
    EXPECT_FALSE(p.HatStateCounty(QStringLiteral("KH7")));
    TCallSuffix cs{QStringLiteral("LH"), 7};
    EXPECT_EQ(cs.toBytes(), QByteArray("\x02LH\0\x07\0\0", 7));
    EXPECT_EQ(TCallSuffix::fromBytes(cs.toBytes()), cs);
    EXPECT_EQ(p.GetCallA98(QStringLiteral("EA8/DL1ABC"), true), QStringLiteral("DL1ABC"));
    EXPECT_EQ(p.GetCallA98(QStringLiteral("EA8/DL1ABC"), false), QStringLiteral("EA8"));
    EXPECT_EQ(p.GetCallA98(QStringLiteral("SV1ABC/A"), true), QStringLiteral("SV1ABC/A"));
}

TEST_F(CallSplit, EntityListSearch)
{
    QStringList ts{"DL;Germany;", "E5/N;North Cook;", "E5/S;South Cook;", "K;United States;"};
    int i = -1;
    EXPECT_TRUE(p.FindeInPrefixListe(QStringLiteral("e5/s"), ts, false, i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(p.FindeInPrefixListe(QStringLiteral("E5"), ts, false, i));
    EXPECT_FALSE(p.FindeInPrefixListe(QStringLiteral("ZZ"), ts, true, i));
}

} // namespace

#include "refdata/PrefixSetups.h"
#include "storage/SetupMapping.h"

namespace {

TEST(PrefixSetups, SuffixesAndOwnCallDxccTravelWithTheSettings)
{
    PrefixWorld world;
    SetupsUmfeld u;
    u.callSuffixe[0] = TCallSuffix{QStringLiteral("X"), 9}.toBytes();
    callSuffixeAusSetups(u); // entries not given keep their defaults
    EXPECT_EQ(world.prefix().getCallSuffix(1), (TCallSuffix{QStringLiteral("X"), 9}));
    EXPECT_EQ(world.prefix().getCallSuffix(2).C, QStringLiteral("AM"));
    SetupsUmfeld out;
    callSuffixeInSetups(out);
    EXPECT_EQ(out.callSuffixe[0], u.callSuffixe[0]);
    EXPECT_EQ(out.callSuffixe[17], QByteArray("\0\0\0\0\xFF\0\0", 7));

    // A suffix longer than its three stored characters is cut when it is set: it acts the same before and
    // after the settings travel through their record.
    world.prefix().setCallSuffix(3, TCallSuffix{QStringLiteral("MMXY"), 7});
    EXPECT_EQ(world.prefix().getCallSuffix(3), (TCallSuffix{QStringLiteral("MMX"), 7}));
    const uint8_t vorher = world.prefix().GetCallSuffixNoStat(QStringLiteral("DL1ABC/MMX"));
    EXPECT_EQ(vorher, 7);
    EXPECT_EQ(world.prefix().GetCallSuffixNoStat(QStringLiteral("DL1ABC/MMXY")), 255);
    SetupsUmfeld reise;
    callSuffixeInSetups(reise);
    callSuffixeAusSetups(reise);
    EXPECT_EQ(world.prefix().getCallSuffix(3), (TCallSuffix{QStringLiteral("MMX"), 7}));
    EXPECT_EQ(world.prefix().GetCallSuffixNoStat(QStringLiteral("DL1ABC/MMX")), vorher);

    prefixInSetupsUmfeld(out);
    ASSERT_TRUE(out.dxccFuerCall);
    EXPECT_EQ(out.dxccFuerCall(QStringLiteral("DL1ABC")), QStringLiteral("DL"));
    // A call typed with a leading separator keeps its entity: its prefix side is looked up.
    for (const char* c : {" DL1ABC", "/DL1ABC", "\tDL1ABC", " DL1ABC/P"})
        EXPECT_EQ(out.dxccFuerCall(world.prefix().PrefAusCall(QString::fromLatin1(c))), QStringLiteral("DL")) << c;
    EXPECT_EQ(out.dxccFuerCall(QStringLiteral("QQ1ABC")), QString());
    EXPECT_TRUE(world.prefix().GlobPrefixMenue);
}

} // namespace

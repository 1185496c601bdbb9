// Locator calculator logic: converter in three notations and the computations on the data record.
#include "core/Messages.h"
#include "refdata/RefdataServices.h"
#include "refdata/ToBaender.h"
#include "refdata/ToLocator.h"
#include "refdata/ToModi.h"
#include "refdata/ToolKalkLocFkt.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "support/Zeichen.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using kurz::c;

// fkt converts between coordinates and locators. rechner fills the text and locator fields of the
// control record R. meldungen records each message call, so tests can count errors and notices.
class KalkLocTest : public ::testing::Test
{
protected:
    TToolKalkLocFkt fkt;
    ToMessagesRecorder meldungen;
    TToolsKalklocRechner rechner;
    TToolsKalklocCtrlRec R;

    QStringList fehler() const
    {
        // Collects only the error texts, in the order they were recorded.
        QStringList l;
        for (const auto& a : meldungen.aufrufe)
            if (a.art == QLatin1String("fehler")) l << a.text;
        return l;
    }
    QStringList hinweise() const
    {
        // Joins caption, heading and text of each notice with '|', so a single string can be
        // prefix-matched.
        QStringList l;
        for (const auto& a : meldungen.aufrufe)
            if (a.art == QLatin1String("hinweis")) l << a.caption + "|" + a.ueberschrift + "|" + a.text;
        return l;
    }
};

TEST_F(KalkLocTest, ConverterFromCoordinates)
{
    // 52°31'15"N 13°2'30"E is the centre of JO62MM. The degree-minute form (31.25', 2.5') and the
    // decimal form give the same locator.
    EXPECT_EQ(fkt.GetLocFromGMS(52, 31, 15, c('N'), 13, 2, 30, c('O')), QStringLiteral("JO62MM"));
    EXPECT_EQ(fkt.GetLocFromGMS(41, 43, 45, c('N'), 72, 42, 30, c('W')), QStringLiteral("FN31PR"));
    // All-zero input gives no locator in every notation, whichever direction letters are passed.
    EXPECT_EQ(fkt.GetLocFromGMS(0, 0, 0, c('N'), 0, 0, 0, c('W')), QString());
    EXPECT_EQ(fkt.GetLocFromGM(52, 31.25, c('N'), 13, 2.5, c('O')), QStringLiteral("JO62MM"));
    EXPECT_EQ(fkt.GetLocFromGM(33, 51.25, c('S'), 151, 12.5, c('O')), QStringLiteral("QF56OD"));
    EXPECT_EQ(fkt.GetLocFromGM(0, 0, c('N'), 0, 0, c('O')), QString());
    EXPECT_EQ(fkt.GetLocFromG(52.521, c('N'), 13.042, c('O')), QStringLiteral("JO62MM"));
    EXPECT_EQ(fkt.GetLocFromG(34.5875, c('S'), 58.375, c('W')), QStringLiteral("GF05TJ"));
    EXPECT_EQ(fkt.GetLocFromG(0, c('N'), 0, c('O')), QString());
    // Points a few metres west or south of a grid line stay in the cell that holds them.
    EXPECT_EQ(fkt.GetLocFromG(31.532937, c('N'), 119.666820, c('W')), QStringLiteral("DM01DM"));
    EXPECT_EQ(fkt.GetLocFromG(72.000209, c('S'), 35.782685, c('O')), QStringLiteral("KB77VX"));
    EXPECT_EQ(fkt.GetLocFromGM(72, 0.01254, c('S'), 35, 46.9611, c('O')), QStringLiteral("KB77VX"));
    EXPECT_EQ(fkt.GetLocFromGM(31, 31.976, c('N'), 119, 40.0092, c('W')), QStringLiteral("DM01DM"));
    // Numbers off the globe give no locator.
    EXPECT_EQ(fkt.GetLocFromG(1e300, c('S'), 10, c('W')), QString());
    EXPECT_EQ(fkt.GetLocFromGM(10, 1e300, c('S'), 10, 1e300, c('W')), QString());
}

TEST_F(KalkLocTest, ConverterToCoordinates)
{
    int bg = -1, bm = -1, bs = -1, lg = -1, lm = -1, ls = -1;
    QChar br, lr;
    // Degrees, minutes and seconds come back as magnitudes, and the hemisphere goes into the
    // direction letters.
    ASSERT_TRUE(fkt.GetKoordinatenGMS(QStringLiteral("FN31PR"), bg, bm, bs, lg, lm, ls, br, lr));
    EXPECT_EQ(bg, 41);
    EXPECT_EQ(bm, 43);
    EXPECT_EQ(bs, 45);
    EXPECT_EQ(lg, 72);
    EXPECT_EQ(lm, 42);
    EXPECT_EQ(ls, 30);
    EXPECT_EQ(br, c('N'));
    EXPECT_EQ(lr, c('W'));
    ASSERT_TRUE(fkt.GetKoordinatenGMS(QStringLiteral("QF56OD"), bg, bm, bs, lg, lm, ls, br, lr));
    EXPECT_EQ(bg, 33); // magnitude
    EXPECT_EQ(bm, 51);
    EXPECT_EQ(bs, 15);
    EXPECT_EQ(br, c('S'));
    // A blank locator: success, nothing set.
    bg = 7;
    // A blank locator returns true and leaves every output as it was.
    EXPECT_TRUE(fkt.GetKoordinatenGMS(QStringLiteral("   "), bg, bm, bs, lg, lm, ls, br, lr));
    EXPECT_EQ(bg, 7);
    // Blanks around a locator are not trimmed away.
    EXPECT_FALSE(fkt.GetKoordinatenGMS(QStringLiteral(" JO62MM "), bg, bm, bs, lg, lm, ls, br, lr));
    EXPECT_EQ(bg, 0);
    EXPECT_EQ(br, c(' '));

    double dbm, dlm;
    ASSERT_TRUE(fkt.GetKoordinatenGM(QStringLiteral("FN31PR"), bg, dbm, lg, dlm, br, lr));
    // 43.75 minutes is 43'45", the latitude centre of FN31PR.
    EXPECT_DOUBLE_EQ(dbm, 43.75);
    EXPECT_DOUBLE_EQ(dlm, 42.5); // 30 seconds
    double gb, gl;
    ASSERT_TRUE(fkt.GetKoordinatenG(QStringLiteral("QF56OD"), gb, gl, br, lr));
    EXPECT_NEAR(gb, 33.8541666667, 1e-9);
    EXPECT_NEAR(gl, 151.2083333333, 1e-9);
    // Z is not a valid sub-square letter, so the call fails and the outputs are zeroed.
    EXPECT_FALSE(fkt.GetKoordinatenG(QStringLiteral("QF56OZ"), gb, gl, br, lr));
    EXPECT_EQ(gb, 0);
}

TEST_F(KalkLocTest, DistanceTexts)
{
    R.eLoc1_s = QStringLiteral("JO62MM");
    R.eLoc2_s = QStringLiteral("JO31");
    rechner.BerechneEntfernung(R);
    // The distance is right-aligned to 7 characters, and the beam has two decimals with a comma.
    EXPECT_EQ(R.lQRB_s, QStringLiteral("    425"));
    EXPECT_EQ(R.lBeam_s, QStringLiteral("257,22"));
    EXPECT_TRUE(fehler().isEmpty());

    R.eLoc2_s = QStringLiteral("JO62MY");
    // JO62MY is invalid. Both texts show zeros and exactly one error is recorded.
    rechner.BerechneEntfernung(R);
    EXPECT_EQ(R.lQRB_s, QStringLiteral("      0"));
    EXPECT_EQ(R.lBeam_s, QStringLiteral("  0,00"));
    ASSERT_EQ(fehler().size(), 1);
    EXPECT_EQ(fehler()[0], QStringLiteral("Ungültige Eingabe: Entfernung kann nicht berechnet werden."));
}

TEST_F(KalkLocTest, CoordinatesInThreeNotations)
{
    // One locator is fed to all three notations, so their texts can be compared.
    R.eKLoc1_s = R.eKLoc2_s = R.eKLoc3_s = QStringLiteral("JO62MM");
    rechner.Koordinaten1(R);
    rechner.Koordinaten2(R);
    rechner.Koordinaten3(R);
    EXPECT_EQ(R.lKBgrad1_s, QStringLiteral("52 grd"));
    EXPECT_EQ(R.lKBmin1_s, QStringLiteral("31 min"));
    EXPECT_EQ(R.lKBsec1_s, QStringLiteral("15 sec"));
    EXPECT_EQ(R.lbricht1_s, QStringLiteral("Nord"));
    EXPECT_EQ(R.lKLgrad1_s, QStringLiteral("13 grd"));
    EXPECT_EQ(R.lKLmin1_s, QStringLiteral("2 min"));
    EXPECT_EQ(R.lKLsec1_s, QStringLiteral("30 sec"));
    EXPECT_EQ(R.llricht1_s, QStringLiteral("Ost"));
    EXPECT_EQ(R.lKBgrad2_s, QStringLiteral("52 grd"));
    // Minutes in the second notation have three decimals and a comma, padded to a fixed width.
    EXPECT_EQ(R.lKBmin2_s, QStringLiteral("  31,250 min"));
    EXPECT_EQ(R.lKLmin2_s, QStringLiteral("   2,500 min"));
    EXPECT_EQ(R.lKBgrad3_s, QStringLiteral("  52,521 grd"));
    EXPECT_EQ(R.lKLgrad3_s, QStringLiteral("  13,042 grd"));
    EXPECT_EQ(R.llricht3_s, QStringLiteral("Ost"));
    EXPECT_EQ(R.loc1_s, QStringLiteral("JO62MM"));
    EXPECT_TRUE(fehler().isEmpty());

    // West and south: whole seconds at the sub-square centre.
    R.eKLoc1_s = QStringLiteral("FN31PR");
    R.eKLoc2_s = QStringLiteral("QF56OD");
    rechner.Koordinaten1(R);
    rechner.Koordinaten2(R);
    EXPECT_EQ(R.lKLmin1_s, QStringLiteral("42 min"));
    EXPECT_EQ(R.lKLsec1_s, QStringLiteral("30 sec"));
    // The direction is shown as a word: West, Süd, Nord or Ost.
    EXPECT_EQ(R.llricht1_s, QStringLiteral("West"));
    EXPECT_EQ(R.lKBgrad2_s, QStringLiteral("33 grd"));
    EXPECT_EQ(R.lKBmin2_s, QStringLiteral("  51,250 min"));
    EXPECT_EQ(R.lbricht2_s, QStringLiteral("Süd"));

    // A failed conversion reports and leaves the shown texts alone.
    R.eKLoc1_s = QStringLiteral(" JO62MM ");
    // The padded locator fails. One error is recorded, and the 42 min from the FN31PR run stays on
    // show.
    rechner.Koordinaten1(R);
    ASSERT_EQ(fehler().size(), 1);
    EXPECT_EQ(fehler()[0], QStringLiteral("Ungültige Eingabe: Koordinaten können nicht ermittelt werden"));
    EXPECT_EQ(R.lKLmin1_s, QStringLiteral("42 min"));
    // A blank locator shows zeros without a message.
    R.eKLoc3_s = QString();
    // A blank locator writes zero texts, and the error count stays at one.
    rechner.Koordinaten3(R);
    EXPECT_EQ(R.lKBgrad3_s, QStringLiteral("   0,000 grd"));
    EXPECT_EQ(fehler().size(), 1);
}

TEST_F(KalkLocTest, LocatorFromCoordinatesForTakeOver)
{
    R.esbgrad1_i = 52;
    R.esbmin1_i = 31;
    R.esbsec1_i = 15;
    // Direction index 0 gives north here, and index 1 selects east for longitude and south for
    // latitude.
    R.eSBRicht1_i = 0;
    R.eslgrad1_i = 13;
    R.eslmin1_i = 2;
    R.eslsec1_i = 30;
    R.eSLRicht1_i = 1;
    // A locator that is found goes into the record's lsloc1_s and into suebernahme.
    EXPECT_TRUE(rechner.GetLoc1(R));
    EXPECT_EQ(R.lsloc1_s, QStringLiteral("JO62MM"));
    EXPECT_EQ(rechner.suebernahme, QStringLiteral("JO62MM"));

    // Latitude seconds count, longitude seconds do not.
    R.esbmin1_i = 32;
    R.esbsec1_i = 40;
    R.eslsec1_i = 0;
    EXPECT_TRUE(rechner.GetLoc1(R));
    EXPECT_EQ(R.lsloc1_s, QStringLiteral("JO62MN"));
    R.esbsec1_i = 0;
    R.eslsec1_i = 40;
    EXPECT_TRUE(rechner.GetLoc1(R));
    EXPECT_EQ(R.lsloc1_s, QStringLiteral("JO62MM"));

    // Nothing chosen counts as north and west.
    R.esbgrad2_i = 41;
    R.esbmin2_d = 43.75;
    R.eSBRicht2_i = -1;
    R.eslgrad2_i = 72;
    R.eslmin2_d = 42.5;
    R.eSLRicht2_i = -1;
    EXPECT_TRUE(rechner.GetLoc2(R));
    EXPECT_EQ(R.lsloc2_s, QStringLiteral("FN31PR"));
    EXPECT_EQ(rechner.suebernahme, QStringLiteral("FN31PR"));

    // 33.854°S 151.208°E falls inside QF56OD.
    R.esbgrad3_d = 33.854;
    R.eSBRicht3_i = 1;
    R.eslgrad3_d = 151.208;
    R.eSLRicht3_i = 1;
    EXPECT_TRUE(rechner.GetLoc3(R));
    EXPECT_EQ(R.lsloc3_s, QStringLiteral("QF56OD"));

    // All zeros give an empty locator.
    TToolsKalklocCtrlRec leer;
    // An all-zero record still returns true, with an empty locator, an empty suebernahme and no
    // notice.
    EXPECT_TRUE(rechner.GetLoc3(leer));
    EXPECT_EQ(leer.lsloc3_s, QString());
    EXPECT_EQ(rechner.suebernahme, QString());
    EXPECT_TRUE(hinweise().isEmpty());
}

TEST_F(KalkLocTest, OutOfRangeCoordinatesAreRefused)
{
    // The refusal leaves the earlier lsloc1_s and suebernahme untouched and records one notice.
    R.esbgrad1_i = 95; // past the pole: would give a field letter beyond R
    R.eslgrad1_i = 13;
    rechner.suebernahme = QStringLiteral("JO62MM");
    R.lsloc1_s = QStringLiteral("JO62MM");
    EXPECT_FALSE(rechner.GetLoc1(R));
    EXPECT_EQ(R.lsloc1_s, QStringLiteral("JO62MM"));
    EXPECT_EQ(rechner.suebernahme, QStringLiteral("JO62MM"));
    ASSERT_EQ(hinweise().size(), 1);
    EXPECT_TRUE(hinweise()[0].startsWith(QStringLiteral("Locatorberechnung|Falsche Angabe|Gradangaben")));

    // Each case is accepted or refused as a whole. 90° and 180° are allowed at exactly zero
    // minutes and seconds, and 60 is allowed for minutes and seconds.
    struct Fall
    {
        int bg, bm, bs, lg, lm, ls;
        bool ok;
    } const faelle[] = {
        {90, 0, 0, 180, 0, 0, true},    {90, 0, 1, 10, 0, 0, false},  {10, 0, 0, 180, 1, 0, false},
        {10, 61, 0, 10, 0, 0, false},   {10, 0, 0, 10, 0, -1, false}, {-1, 60, 0, 10, 0, 0, false},
        {10, 60, 60, 10, 60, 60, true}, {0, 0, 0, 181, 0, 0, false},
    };
    for (const auto& f : faelle) {
        // A fresh record for each case keeps fields from earlier cases from taking part.
        TToolsKalklocCtrlRec r;
        r.esbgrad1_i = f.bg;
        r.esbmin1_i = f.bm;
        r.esbsec1_i = f.bs;
        r.eslgrad1_i = f.lg;
        r.eslmin1_i = f.lm;
        r.eslsec1_i = f.ls;
        EXPECT_EQ(rechner.GetLoc1(r), f.ok) << f.bg << " " << f.bm << " " << f.lg;
        if (f.ok) {
            // An accepted edge value must still give letters CheckLocPrim accepts.
            EXPECT_TRUE(ToLocator::CheckLocPrim(r.lsloc1_s)) << r.lsloc1_s.toStdString();
        }
    }

    TToolsKalklocCtrlRec r2;
    r2.esbgrad2_i = 10;
    r2.esbmin2_d = 60.5;
    // 60.5 minutes is refused by the decimal-minute form too, with the range notice.
    EXPECT_FALSE(rechner.GetLoc2(r2));
    EXPECT_TRUE(hinweise().last().endsWith(QStringLiteral("Minuten- und Sekundenangaben erfolgen im Bereich 0..60")));
    TToolsKalklocCtrlRec r3;
    r3.esbgrad3_d = 45;
    r3.eslgrad3_d = 180.5;
    EXPECT_FALSE(rechner.GetLoc3(r3));
    r3.eslgrad3_d = 180;
    // 180° exactly is accepted, and it still gives a locator CheckLocPrim accepts.
    EXPECT_TRUE(rechner.GetLoc3(r3));
    EXPECT_TRUE(ToLocator::CheckLocPrim(r3.lsloc3_s));

    EXPECT_TRUE(rechner.PruefeMinSek(60));
    EXPECT_FALSE(rechner.PruefeMinSek(61));
    // With the flag set, 90.5 is over the limit; without it, 90.5 passes, so the flag selects the
    // tighter limit.
    EXPECT_FALSE(rechner.PruefeGrad(90.5, true));
    EXPECT_TRUE(rechner.PruefeGrad(90.5, false));
}

TEST(RefdataServices, CreatedAndDestroyedInOrder)
{
    // Other tests may have put their own instances in; they are kept aside and put back.
    ScopedGlobal<ToBaender*> baender(oBaender, nullptr);
    ScopedGlobal<ToModi*> modi(oModi, nullptr);
    ScopedGlobal<ToLocator*> locator(oLocator, nullptr);
    ScopedGlobal<TToolKalkLocFkt*> kalkLoc(oToolKalkLocFkt, nullptr);
    createRefdataServices();
    ASSERT_NE(oBaender, nullptr);
    ASSERT_NE(oModi, nullptr);
    ASSERT_NE(oLocator, nullptr);
    ASSERT_NE(oToolKalkLocFkt, nullptr);
    // 14.2 gives SSB, which shows the created mode service answers calls.
    EXPECT_EQ(oModi->ModeAusFreq(QStringLiteral("14.2")), QStringLiteral("SSB"));
    // Destroying sets all four globals back to null.
    destroyRefdataServices();
    EXPECT_EQ(oBaender, nullptr);
    EXPECT_EQ(oModi, nullptr);
    EXPECT_EQ(oLocator, nullptr);
    EXPECT_EQ(oToolKalkLocFkt, nullptr);
}

} // namespace

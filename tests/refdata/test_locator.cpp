// Maidenhead locator arithmetic: checks, positions, locators from positions, distance and beam.
#include "core/ToSetups.h"
#include "refdata/ToLocator.h"
#include "support/ScopedGlobal.h"
#include "support/Zeichen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

using kurz::c;

class LocatorTest : public ::testing::Test
{
protected:
    // Each test gets its own ToLocator, so the own position it caches between distance calls does
    // not carry over from another test.
    ToLocator loc;

    struct Pos
    {
        bool ok = false;
        // The -1 values show which outputs Loc2GradEx left unwritten.
        int Lg = -1, Lm = -1, Ls = -1, Bg = -1, Bm = -1, Bs = -1;
        double gl = -1, gb = -1, Lmd = -1, Bmd = -1;
        QChar LR, BR;
    };
    Pos pos(const QString& l, bool entf)
    {
        Pos p;
        // With entf set, western longitudes come back as 0..360 east; without it, they come back
        // as magnitude plus the letter W.
        p.ok = loc.Loc2GradEx(l, p.Lg, p.Lm, p.Ls, p.Bg, p.Bm, p.Bs, p.gl, p.gb, p.Lmd, p.Bmd, p.LR, p.BR, entf);
        return p;
    }
};

TEST_F(LocatorTest, CheckLocPrimChecksThePresentCharacters)
{
    struct
    {
        const char* loc;
        bool ok;
    } const faelle[] = {{"JO62MM", true}, {"jo62mm", false},  {"JO6", true},    {"", true},
                        {"JZ62", false},  {"JO62MY", false},  {"RR99XX", true}, {"AA00AA", true},
                        {"JOA2", false},  {"JO62MMzz", true}, {"S", false},     {"JO62M1", false}};
    // CheckLocPrim checks only the characters that are present. Empty and short locators pass,
    // characters after the sixth are not checked, and lower case fails.
    for (const auto& f : faelle)
        EXPECT_EQ(ToLocator::CheckLocPrim(QString::fromUtf8(f.loc)), f.ok) << f.loc;
}

TEST_F(LocatorTest, Loc2GradExOfJO62MM)
{
    // Loc2GradEx accepts lower case, and JO62 gives the same centre as JO62MM.
    for (const char* l : {"JO62MM", "JO62", "jo62mm"}) {
        const Pos p = pos(QString::fromUtf8(l), false);
        ASSERT_TRUE(p.ok) << l;
        // J is 9, so 9 × 20 - 180 = 0°, plus 6 × 2 = 12°, plus M (12) × 5' = 1°, plus the 2.5'
        // half cell gives 13°2'30".
        EXPECT_EQ(p.Lg, 13);
        EXPECT_EQ(p.Lm, 2);
        EXPECT_EQ(p.Ls, 30);
        EXPECT_EQ(p.Bg, 52);
        // O is 14, so 14 × 10 - 90 = 50°, plus 2 = 52°, plus M (12) × 2.5' = 30', plus 1.25' gives
        // 52°31'15".
        EXPECT_EQ(p.Bm, 31);
        EXPECT_EQ(p.Bs, 15);
        EXPECT_NEAR(p.gl, 13.0416666667, 1e-9);
        EXPECT_NEAR(p.gb, 52.5208333333, 1e-9);
        EXPECT_DOUBLE_EQ(p.Lmd, 2.5);
        EXPECT_DOUBLE_EQ(p.Bmd, 31.25);
        EXPECT_EQ(p.LR, c('E'));
        EXPECT_EQ(p.BR, c('N'));
    }
    // A two-letter locator gives a single point: 9°57'30"E, 54°58'45"N.
    const Pos jo = pos(QStringLiteral("JO"), true);
    ASSERT_TRUE(jo.ok);
    EXPECT_NEAR(jo.gl, 9.9583333333, 1e-9);
    EXPECT_NEAR(jo.gb, 54.9791666667, 1e-9);
    const Pos jo6 = pos(QStringLiteral("JO6"), true);
    const Pos jo64mx = pos(QStringLiteral("JO64MX"), true);
    EXPECT_DOUBLE_EQ(jo6.gl, jo64mx.gl);
    EXPECT_DOUBLE_EQ(jo6.gb, jo64mx.gb);
}

TEST_F(LocatorTest, WesternAndSouthernLocatorsLandOnWholeSeconds)
{
    // F is 5, so -80° + 3 × 2 = -74°, plus P (15) × 5' = 1°15', plus 2.5' gives 72°42'30"W.
    const Pos fn = pos(QStringLiteral("FN31PR"), false);
    ASSERT_TRUE(fn.ok);
    EXPECT_EQ(fn.LR, c('W'));
    EXPECT_EQ(fn.BR, c('N'));
    EXPECT_EQ(fn.Lg, 72);
    EXPECT_EQ(fn.Lm, 42);
    EXPECT_EQ(fn.Ls, 30); // the centre 72°42'30"W, not one second short
    EXPECT_NEAR(fn.gl, 72.7083333333, 1e-9);
    EXPECT_NEAR(fn.gb, 41.7291666667, 1e-9);
    EXPECT_DOUBLE_EQ(fn.Lmd, 42.5);
    EXPECT_EQ(fn.Bg, 41);
    EXPECT_EQ(fn.Bm, 43);
    EXPECT_EQ(fn.Bs, 45);
    const Pos fnEntf = pos(QStringLiteral("FN31PR"), true);
    // With entf set, the longitude is 360 - 72.7083 = 287.2917.
    EXPECT_NEAR(fnEntf.gl, 287.2916666667, 1e-9);
    EXPECT_EQ(fnEntf.Ls, 30);

    const Pos qf = pos(QStringLiteral("QF56OD"), true);
    ASSERT_TRUE(qf.ok);
    EXPECT_EQ(qf.LR, c('E'));
    EXPECT_EQ(qf.BR, c('S'));
    // Bg carries the sign for south, while Bm, Bs and Bmd stay positive.
    EXPECT_EQ(qf.Bg, -33);
    EXPECT_EQ(qf.Bm, 51);
    EXPECT_EQ(qf.Bs, 15); // the centre 33°51'15"S
    EXPECT_NEAR(qf.Bmd, 51.25, 1e-9);
    EXPECT_NEAR(qf.gb, -33.8541666667, 1e-9);
    EXPECT_NEAR(qf.gl, 151.2083333333, 1e-9);

    // South and west together (Buenos Aires), and just south-west of Greenwich.
    const Pos gf = pos(QStringLiteral("GF05TJ"), false);
    EXPECT_EQ(gf.LR, c('W'));
    EXPECT_EQ(gf.BR, c('S'));
    EXPECT_EQ(gf.Lg, 58);
    EXPECT_EQ(gf.Lm, 22);
    EXPECT_EQ(gf.Ls, 30);
    EXPECT_EQ(gf.Bg, -34);
    EXPECT_EQ(gf.Bm, 36);
    EXPECT_EQ(gf.Bs, 15);
    // II99WV lies just south-west of 0°0'. Degrees are 0, so only the letters carry the
    // hemisphere.
    const Pos ii = pos(QStringLiteral("II99WV"), false);
    EXPECT_EQ(ii.LR, c('W'));
    EXPECT_EQ(ii.BR, c('S'));
    EXPECT_EQ(ii.Lg, 0);
    EXPECT_EQ(ii.Lm, 7);
    EXPECT_EQ(ii.Ls, 30);
    EXPECT_EQ(ii.Bg, 0);
    EXPECT_EQ(ii.Bm, 6);
    EXPECT_EQ(ii.Bs, 15);
}

TEST_F(LocatorTest, InvalidLocatorsGiveZeros)
{
    // Seven characters are refused here, although CheckLocPrim ignores extra characters. Every
    // output is zeroed and both letters become blanks.
    for (const char* l : {"J", "JO62MMA", "", "JZ62", "JO62MY", " JO62 ", "JO 62"}) {
        const Pos p = pos(QString::fromUtf8(l), true);
        EXPECT_FALSE(p.ok) << l;
        EXPECT_EQ(p.Lg, 0);
        EXPECT_EQ(p.Bs, 0);
        EXPECT_EQ(p.gl, 0);
        EXPECT_EQ(p.gb, 0);
        EXPECT_EQ(p.Bmd, 0);
        EXPECT_EQ(p.LR, c(' '));
        EXPECT_EQ(p.BR, c(' '));
    }
    double lon = 5, lat = 5;
    // Loc2Grad also zeroes its outputs when the locator is refused.
    EXPECT_FALSE(loc.Loc2Grad(QStringLiteral("XX"), lon, lat));
    EXPECT_EQ(lon, 0);
    EXPECT_EQ(lat, 0);
}

TEST_F(LocatorTest, SlashedZeroReadsAsZero)
{
    // Ø in a digit position is read as 0.
    const Pos a = pos(QString::fromUtf8("JO6Ø"), true);
    const Pos b = pos(QStringLiteral("JO60"), true);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.gl, b.gl);
    EXPECT_EQ(a.gb, b.gb);
    double e = -1, be = -1;
    EXPECT_TRUE(loc.LocLoc2Entf(QString::fromUtf8("JO6ØMM"), QStringLiteral("JO60MM"), e, be));
    EXPECT_EQ(e, 0);
}

// A pair of locators with the expected distance in km and the beam in degrees.
struct EntfFall
{
    const char* eig;
    const char* geg;
    double km;
    double beam;
};

TEST_F(LocatorTest, WorkedDistancesAndBeams)
{
    const EntfFall faelle[] = {
        {"JO62MM", "JO62MM", 0, 0},
        {"JO62MM", "JO31", 424.92, 257.22},
        {"JO62MM", "FN31PR", 6202.18, 295.88},
        {"JO62MM", "QF56OD", 16106.13, 74.65},
    };
    for (const auto& f : faelle) {
        double e = -1, b = -1, l = -1;
        // The third output is the partner's longitude in radians, checked against Loc2Grad below.
        EXPECT_TRUE(loc.LocLoc2EntfEx(QString::fromUtf8(f.eig), QString::fromUtf8(f.geg), e, b, l)) << f.geg;
        EXPECT_NEAR(e, f.km, 0.05) << f.geg;
        EXPECT_NEAR(b, f.beam, 0.05) << f.geg;
        double gl, gb;
        ASSERT_TRUE(loc.Loc2Grad(QString::fromUtf8(f.geg), gl, gb));
        EXPECT_NEAR(l, gl * M_PI / 180, 1e-12);
    }
    // The other direction and the decimal-degree forms agree.
    double e, b;
    // From JO31MM to JO62MM the beam points east, between 0° and 180°.
    EXPECT_TRUE(loc.LocLoc2Entf(QStringLiteral("JO31MM"), QStringLiteral("JO62MM"), e, b));
    EXPECT_NEAR(e, 424.92, 0.05);
    EXPECT_GT(b, 0);
    EXPECT_LT(b, 180);
    // LocGrad2Entf takes the partner as a signed longitude (west negative) and a latitude.
    EXPECT_TRUE(loc.LocGrad2Entf(QStringLiteral("JO62MM"), -72.7083333333, 41.7291666667, e, b));
    EXPECT_NEAR(e, 6202.18, 0.05);
    EXPECT_NEAR(b, 295.88, 0.05);
    double g, h;
    // GradGrad2Entf takes two positions as signed decimal degrees, own station first.
    loc.GradGrad2Entf(13.0416666667, 52.5208333333, 151.2083333333, -33.8541666667, g, h);
    EXPECT_NEAR(g, 16106.13, 0.05);
    EXPECT_NEAR(h, 74.65, 0.05);
}

TEST_F(LocatorTest, DistanceFailures)
{
    double e = 9, b = 9, l = 9;
    // An invalid partner sets all three outputs to 0.
    EXPECT_FALSE(loc.LocLoc2EntfEx(QStringLiteral("JO62MM"), QStringLiteral("JO62MY"), e, b, l));
    EXPECT_EQ(e, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(l, 0);
    EXPECT_FALSE(loc.LocLoc2Entf(QStringLiteral("X"), QStringLiteral("JO62MM"), e, b));
    EXPECT_FALSE(loc.LocGrad2Entf(QStringLiteral("ZZ"), 10, 50, e, b));
    // Antipodes lie beyond 20000 km: no beam, but a distance.
    EXPECT_TRUE(loc.LocGrad2Entf(QStringLiteral("JJ00AA"), 180.0 + 2.0 / 60 + 30.0 / 3600, -(1.25 / 60), e, b));
    EXPECT_GT(e, 20000);
    EXPECT_EQ(b, 0);
}

TEST_F(LocatorTest, GradGrad2EntfAtThePoleGivesNoBeam)
{
    double e = -1, b = -1;
    loc.GradGrad2Entf(0, 90, 13, 52, e, b);
    // 90 - 52 = 38 degrees of arc at 111.12 km each.
    EXPECT_NEAR(e, 38 * 111.12, 0.01);
    EXPECT_EQ(b, 0);
    loc.GradGrad2Entf(0, -90, 13, 52, e, b);
    // From the south pole the arc is 90 + 52 = 142 degrees.
    EXPECT_NEAR(e, 142 * 111.12, 0.01);
    EXPECT_EQ(b, 0);
    // The same own station twice in a row, then another: the cached latitude does not leak.
    loc.GradGrad2Entf(13.0416666667, 52.5208333333, 13.0416666667, 52.5208333333, e, b);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(b, 0);
    // After two identical calls, a different partner from the same own station still gives the
    // JO62MM-to-FN31PR figures.
    loc.GradGrad2Entf(13.0416666667, 52.5208333333, -72.7083333333, 41.7291666667, e, b);
    EXPECT_NEAR(e, 6202.18, 0.05);
    EXPECT_NEAR(b, 295.88, 0.05);
    // The own station changes to JO31MM. Distance and beam follow the new latitude and not the one
    // used before.
    loc.GradGrad2Entf(7.0 + 2.5 / 60, 51.0 + 31.25 / 60, 13.0416666667, 52.5208333333, e, b); // JO31MM
    EXPECT_NEAR(e, 424.92, 0.5);
    EXPECT_NEAR(b, 70, 10);
}

struct GradFall
{
    int Lg, Lm, Ls, Bg, Bm, Bs;
    char LR, BR;
    const char* loc;
};

TEST_F(LocatorTest, GradEx2Loc)
{
    // 'E' and 'O' both mean east. 180°E 90°N gives AR09AX: the longitude wraps to column A, and
    // the latitude stays in the top row R9X. 33°E 33°S gives KF67MA.
    const GradFall faelle[] = {
        {13, 2, 30, 52, 31, 15, 'E', 'N', "JO62MM"},   {72, 42, 30, 41, 43, 45, 'W', 'N', "FN31PR"},
        {151, 12, 30, 33, 51, 15, 'O', 'S', "QF56OD"}, {58, 22, 30, 34, 36, 15, 'W', 'S', "GF05TJ"},
        {0, 7, 30, 0, 6, 15, 'W', 'S', "II99WV"},      {0, 0, 0, 0, 0, 0, 'O', 'N', "JJ00AA"},
        {0, 0, 0, 0, 0, 0, 'W', 'S', "JJ00AA"},        {179, 59, 59, 89, 59, 59, 'O', 'N', "RR99XX"},
        {180, 0, 0, 90, 0, 0, 'O', 'N', "AR09AX"},     {180, 0, 0, -90, 0, 0, 'O', 'S', "AA00AA"},
        {13, 2, 30, 52, 31, 15, '?', '?', "JO62MM"},   {33, 0, 0, 33, 0, 0, 'O', 'S', "KF67MA"},
    };
    for (const auto& f : faelle) {
        QChar lr = c(f.LR), br = c(f.BR);
        QString l;
        loc.GradEx2Loc(f.Lg, f.Lm, f.Ls, f.Bg, f.Bm, f.Bs, lr, br, l);
        EXPECT_EQ(l, QString::fromUtf8(f.loc)) << f.loc;
    }
    // 72°40'30" W lies in the P column of FN31.
    QChar lr = c('W'), br = c('N');
    QString l;
    // -72.675 + 180 = 107.325. Take away 100 for F and 6 for square 3, leaving 1.325° × 12 = 15.9,
    // which is the sixteenth letter P.
    loc.GradEx2Loc(72, 40, 30, 41, 43, 45, lr, br, l);
    EXPECT_EQ(l.at(4), c('P'));
    // The letters are corrected in the caller's variables.
    lr = c('E');
    br = c('x');
    // E is rewritten to O, and an unknown latitude letter to N, in the caller's variables.
    loc.GradEx2Loc(13, 2, 30, 52, 31, 15, lr, br, l);
    EXPECT_EQ(lr, c('O'));
    EXPECT_EQ(br, c('N'));
}

TEST_F(LocatorTest, Grad2LocAndBack)
{
    struct
    {
        double lon, lat;
        const char* loc;
    } const faelle[] = {
        {13.0417, 52.5208, "JO62MM"}, {-72.7083, 41.7292, "FN31PR"}, {-58.4, -34.6, "GF05TJ"}, {18.4, -33.9, "JF96EC"},
        {-0.1, -0.1, "II99WV"},       {0.1, -0.5, "JI09BM"},         {-122.4, 37.8, "CM87TT"}, {0, 0, "JJ00AA"}};
    // Grad2Loc takes signed longitude and latitude. 0,0 gives JJ00AA.
    for (const auto& f : faelle)
        EXPECT_EQ(loc.Grad2Loc(f.lon, f.lat), QString::fromUtf8(f.loc)) << f.loc;

    // Every sub-square centre converts back to its own locator.
    for (const char* l : {"JO62MM", "FN31PR", "QF56OD", "GF05TJ", "II99WV", "JI09BM", "CM87TT", "RR99XX", "AA00AA"}) {
        double lon, lat;
        ASSERT_TRUE(loc.Loc2Grad(QString::fromUtf8(l), lon, lat));
        // Loc2Grad gives western longitudes above 180, so they are shifted back to negative before
        // Grad2Loc.
        if (lon > 180) lon -= 360;
        EXPECT_EQ(loc.Grad2Loc(lon, lat), QString::fromUtf8(l)) << l;
    }
}

TEST_F(LocatorTest, Grad2GradMin)
{
    int lg, lm, bg, bm;
    QChar lr, br;
    // 13.5° is 13°30' and 52.25° is 52°15'.
    loc.Grad2GradMin(13.5, 52.25, lg, lm, bg, bm, lr, br);
    EXPECT_EQ(lg, 13);
    EXPECT_EQ(lm, 30);
    EXPECT_EQ(bg, 52);
    EXPECT_EQ(bm, 15);
    EXPECT_EQ(lr, c('O'));
    EXPECT_EQ(br, c('N'));
    // 287.5 east is 360 - 287.5 = 72.5, which is 72°30'W. The latitude -33.75 gives 33°45'S.
    loc.Grad2GradMin(287.5, -33.75, lg, lm, bg, bm, lr, br);
    EXPECT_EQ(lg, 72);
    EXPECT_EQ(lm, 30);
    EXPECT_EQ(lr, c('W'));
    EXPECT_EQ(bg, 33);
    EXPECT_EQ(bm, 45);
    EXPECT_EQ(br, c('S'));
    // A latitude that is off the globe or NaN gives 0 degrees, while the longitude is still
    // converted.
    loc.Grad2GradMin(10, 1e300, lg, lm, bg, bm, lr, br);
    EXPECT_EQ(lg, 10);
    EXPECT_EQ(bg, 0);
    loc.Grad2GradMin(10, NAN, lg, lm, bg, bm, lr, br);
    EXPECT_EQ(lg, 10);
    EXPECT_EQ(bg, 0);
}

TEST_F(LocatorTest, WorldMapPixel)
{
    std::uint16_t x = 1, y = 1;
    loc.Loc2WeltCluster(QStringLiteral("JO62MM"), x, y);
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 102);
    loc.Loc2WeltCluster(QStringLiteral("AR"), x, y);
    // 4 * 22 / 10 is integer arithmetic, so x is 604 + 8 = 612.
    EXPECT_EQ(x, 604 + 4 * 22 / 10);
    EXPECT_EQ(y, 14);
    x = y = 7;
    // An invalid or one-letter locator leaves both pixel coordinates as they were.
    loc.Loc2WeltCluster(QStringLiteral("JO62MY"), x, y);
    loc.Loc2WeltCluster(QStringLiteral("J"), x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

TEST_F(LocatorTest, SetLaengeBreiteSetupStoresTheOwnPosition)
{
    auto setups = std::make_unique<ToSetups>();
    // The own data points at a local ToSetups for this test, and the previous global is restored
    // afterwards.
    ScopedGlobal<ToSetups*> setupsGlobal(oSetups, setups.get());
    oSetups->getEigDaten()->EigLoc = QStringLiteral("JO62MM");
    // The given locator's centre is stored as own longitude (0..360 east) and latitude, while
    // EigLoc keeps its old value.
    loc.SetLaengeBreiteSetup(QStringLiteral("FN31PR"));
    EXPECT_NEAR(oSetups->getEigDaten()->eigLaenge, 287.2916666667, 1e-9);
    EXPECT_NEAR(oSetups->getEigDaten()->eigBreite, 41.7291666667, 1e-9);
    EXPECT_EQ(oSetups->getEigDaten()->EigLoc, QStringLiteral("JO62MM"));
    // An invalid locator sets both stored values to 0.
    loc.SetLaengeBreiteSetup(QStringLiteral("JO62MY"));
    EXPECT_EQ(oSetups->getEigDaten()->eigLaenge, 0);
    EXPECT_EQ(oSetups->getEigDaten()->eigBreite, 0);
}

} // namespace

namespace {

// The locator of the cell that holds a point, computed on its own: offsets from 180° west and 90° south,
// cut down to fields (20° x 10°), squares (2° x 1°) and sub-squares (5' x 2.5').
QString zelleVon(double lon, double lat)
{
    // Both values are first rounded through single precision, the same rounding the skip test
    // below applies. For 13.0417, 52.5208: x = 193.0417 gives J, 6 and 1.0417 × 12 = 12.5 → M; y =
    // 142.5208 gives O, 2 and 0.5208 × 24 = 12.5 → M, so JO62MM.
    const double x = double(static_cast<float>(lon)) + 180, y = double(static_cast<float>(lat)) + 90;
    const int f1 = int(std::floor(x / 20)), f2 = int(std::floor(y / 10));
    const int q1 = int(std::floor(std::fmod(x, 20) / 2)), q2 = int(std::floor(std::fmod(y, 10)));
    const int u1 = int(std::floor(std::fmod(x, 2) * 12)), u2 = int(std::floor(std::fmod(y, 1) * 24));
    QString r;
    for (int z : {'A' + f1, 'A' + f2, '0' + q1, '0' + q2, 'A' + u1, 'A' + u2})
        r += QChar(char16_t(z));
    return r;
}

} // namespace

TEST_F(LocatorTest, Grad2LocGivesTheCellHoldingThePointInEveryHemisphere)
{
    EXPECT_EQ(loc.Grad2Loc(-119.666820, 31.532937), QStringLiteral("DM01DM"));
    EXPECT_EQ(loc.Grad2Loc(35.782685, -72.000209), QStringLiteral("KB77VX"));
    // A point just south-west of 0,0 falls in the north-east corner cell of II99.
    EXPECT_EQ(loc.Grad2Loc(-0.0001, -0.0001), QStringLiteral("II99XX"));
    // Points on a grid of lines, a few metres either side of each line, and random points.
    int geprueft = 0;
    // A fixed seed makes every run test the same points.
    std::uint32_t z = 12345;
    auto zufall = [&z] {
        z = z * 1664525u + 1013904223u;
        // Dividing by 2^32 maps the 32-bit state to a value in [0, 1).
        return double(z) / 4294967296.0;
    };
    for (int i = 0; i < 20000; ++i) {
        // The ranges stop 0.05° short of the poles and of ±180° longitude.
        double lon = zufall() * 359.9 - 179.95, lat = zufall() * 179.9 - 89.95;
        if (i % 2 == 0) {
            // Next to a sub-square line: a multiple of 5' in longitude, of 2.5' in latitude, moved by up to 30 m.
            lon = std::round(lon * 12) / 12 + (zufall() - 0.5) * 0.0006;
            lat = std::round(lat * 24) / 24 + (zufall() - 0.5) * 0.0006;
        }
        // Points closer to a line than single precision can tell are left out.
        const double x = double(static_cast<float>(lon)) * 12, y = double(static_cast<float>(lat)) * 24;
        if (std::fabs(x - std::round(x)) < 1e-4 || std::fabs(y - std::round(y)) < 1e-4) continue;
        ASSERT_EQ(loc.Grad2Loc(lon, lat), zelleVon(lon, lat)) << lon << " " << lat;
        ++geprueft;
    }
    // Only a few points should be skipped, so more than 19000 of the 20000 must be compared.
    EXPECT_GT(geprueft, 19000);
}

TEST_F(LocatorTest, NonFiniteAndOffGlobeNumbersAreRefused)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [lon, lat] : std::initializer_list<std::pair<double, double>>{{nan, 10},
                                                                                   {10, nan},
                                                                                   {inf, 10},
                                                                                   {-inf, 10},
                                                                                   {10, inf},
                                                                                   {1e12, 10},
                                                                                   {-1e12, 10},
                                                                                   {3e9, 0},
                                                                                   {10, 91},
                                                                                   {361, 10}}) {
        // Each pair is refused everywhere: Grad2Loc gives no locator, and both distance calls
        // leave distance and beam at 0.
        EXPECT_EQ(loc.Grad2Loc(lon, lat), QString()) << lon << " " << lat;
        // The outputs start at 1 so that zeroing by each call can be seen.
        double e = 1, b = 1, l = 1;
        EXPECT_FALSE(loc.LocGrad2EntfEx(QStringLiteral("JO62MM"), lon, lat, e, b, l)) << lon << " " << lat;
        EXPECT_EQ(e, 0);
        EXPECT_EQ(b, 0);
        loc.GradGrad2Entf(13, 52, lon, lat, e, b);
        EXPECT_EQ(e, 0);
        EXPECT_EQ(b, 0);
    }
    // Degrees, minutes or seconds past their range give no locator.
    const GradFall falsch[] = {
        {INT_MAX, 0, 0, 10, 0, 0, 'W', 'N', ""},  {INT_MIN, 0, 0, 10, 0, 0, 'O', 'N', ""},
        {361, 0, 0, 10, 0, 0, 'O', 'N', ""},      {-1, 0, 0, 10, 0, 0, 'O', 'N', ""},
        {10, 0, 0, 91, 0, 0, 'O', 'N', ""},       {10, 0, 0, 10, INT_MAX, 0, 'O', 'S', ""},
        {10, 0, INT_MAX, 10, 0, 0, 'W', 'N', ""}, {10, -5, 0, 10, 0, 0, 'O', 'N', ""},
    };
    for (const auto& f : falsch) {
        QChar lr = c(f.LR), br = c(f.BR);
        // l starts non-empty, so the test shows that a refused input clears it.
        QString l = QStringLiteral("alt");
        loc.GradEx2Loc(f.Lg, f.Lm, f.Ls, f.Bg, f.Bm, f.Bs, lr, br, l);
        EXPECT_EQ(l, QString()) << f.Lg << " " << f.Lm << " " << f.Ls << " " << f.Bg << " " << f.Bm << " " << f.Bs;
    }
}

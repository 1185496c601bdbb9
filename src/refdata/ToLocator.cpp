/*
 * Converts Maidenhead locators of two to six characters to and from geographic positions, and
 * computes great-circle distance and beam between locators and positions. A short locator is first
 * padded to six characters and checked; Loc2GradEx then yields the centre of its sub-square, which
 * Loc2Grad and the distance forms use. The way back goes from degrees through teileGrad into
 * degree, minute and second parts, which GradEx2Loc turns into six characters. The locator
 * distance forms share entfernungRad, while GradGrad2Entf keeps the sine and cosine of the last
 * own latitude in member fields between calls.
 */
#include "refdata/ToLocator.h"
#include "core/Kurz.h"

#include "core/Cp1252.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "refdata/RefdataText.h"

#include <climits>
#include <cmath>

ToLocator* oLocator = nullptr;

namespace {

using refdata::text::ganz;
using refdata::text::roundEven;

// Degrees to radians (π/180); kKmProRad is 111.12 km per degree × 180/π, so both distance formulas
// use the same earth radius.
constexpr double kGradZuRad = 0.017453292519943295769;
constexpr double kKmProRad = 6366.7070194937074956;
constexpr double kPi = 3.14159265358979323846;

using kurz::blank;

// Slashed zeros typed into a locator read as "0".
QString ohneStrichNull(const QString& s)
{
    return ToStrings::current().EntferneStrichNull(s);
}

// Pads to six characters so that a shorter locator lands near the middle of its larger cell, e.g.
// "JO" becomes "JO44XX" and "JO6" becomes "JO64MX"; callers have already limited the length to
// 2..6.
QString vervollstaendige(const QString& loc)
{
    switch (loc.size()) {
    case 2:
        return loc + QLatin1String("44XX");
    case 3:
        return loc + QLatin1String("4MX");
    case 4:
        return loc + QLatin1String("MM");
    case 5:
        return loc + QLatin1String("M");
    default:
        return loc;
    }
}

// arccos through the arc tangent, as the distance formula has always computed it.
double arcCos(double x)
{
    // The exact ends are answered directly, since sqrt(1 - x²) would be zero and the division
    // below would fail.
    if (x == 1.0) return 0.0;
    if (x == -1.0) return kPi;
    return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

// Rounding can push a cosine slightly past ±1; clamping keeps arcCos and its square root defined.
double klemme(double x)
{
    if (x > 1.0) return 1.0;
    if (x < -1.0) return -1.0;
    return x;
}

// Gives the UTF-16 code unit; the caller must keep i inside the string.
int code(const QString& s, int i)
{
    return s.at(i).unicode();
}

// Delphi div and mod: toward zero.
int divT(int a, int b)
{
    return a / b;
}
int modT(int a, int b)
{
    return a % b;
}

} // namespace

// Checks only the first six characters and only as far as the string goes, so a short or empty
// string passes; letters must already be upper case.
bool ToLocator::CheckLocPrim(const QString& Loc)
{
    for (qsizetype i = 0; i < Loc.size() && i < 6; ++i) {
        const QChar c = Loc.at(i);
        if (i < 2) {
            if (c < QLatin1Char('A') || c > QLatin1Char('R')) return false;
        } else if (i < 4) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        } else if (c < QLatin1Char('A') || c > QLatin1Char('X')) {
            return false;
        }
    }
    return true;
}

// All outputs are reset first, so a false result leaves zeros and blanks. With Entf true the
// longitude gl stays counted east from Greenwich (0..360); with Entf false a western gl is
// rewritten as its westward magnitude, and LRicht then carries the side.
bool ToLocator::Loc2GradEx(const QString& LocIn, int& Lg, int& Lm, int& Ls, int& Bg, int& Bm, int& Bs, double& gl,
                           double& gb, double& Lmd, double& Bmd, QChar& LRicht, QChar& BRicht, bool Entf) const
{
    QString Loc = ohneStrichNull(LocIn);
    Lg = Lm = Ls = Bg = Bm = Bs = 0;
    gl = gb = Lmd = Bmd = 0.0;
    LRicht = BRicht = blank();
    if (Loc.size() < 2 || Loc.size() > 6) return false;
    Loc = vervollstaendige(cp1252::upper(Loc));
    if (!CheckLocPrim(Loc)) return false;

    // Longitude: fields A..I lie 180..340, J..R 0..160 degrees east; the sub-square centre is 2'30" into it.
    Lg = (code(Loc, 0) - 'A') * 20 + 180;
    // Field J gives 360, which wraps to 0; field R gives 340, i.e. 20 degrees west.
    if (Lg >= 360) Lg -= 360;
    Lg += (code(Loc, 2) - '0') * 2;
    // A square spans 2 degrees, so the sub-square minute runs 2..117. For "JO62QM", Q gives 82
    // minutes, which carries into 22' and Lg 13, so gl = 13 + 22/60 + 30/3600 = 13.375.
    Lm = (code(Loc, 4) - 'A') * 5 + 2;
    Ls = 30;
    if (Lm > 60) {
        Lm -= 60;
        Lg += 1;
    }

    // Latitude: the centre of the 2.5' sub-square.
    Bmd = (code(Loc, 5) - 'A') * 2.5 + 1.25;
    // The quarter-minute fraction of the centre gives 15 or 45 seconds. "JO62QM" gives Bmd 31.25,
    // Bg 52 and thus gb ≈ 52.5208.
    Bm = ganz(Bmd);
    Bs = ganz((Bmd - ganz(Bmd)) * 60);
    Bg = (code(Loc, 1) - 'A') * 10 - 90 + (code(Loc, 3) - '0');

    gl = Lg + Lm / 60.0 + Ls / 3600.0;
    gb = Bg + Bm / 60.0 + Bs / 3600.0;

    // South of the equator the parts are taken from the magnitude. The centre always lies on whole
    // seconds, so the seconds are rounded: truncating the binary fraction would lose one second.
    if (gb < 0) {
        Bg = ganz(gb);
        Bmd = std::fabs(gb - ganz(gb));
        Bm = ganz(Bmd * 60);
        Bs = static_cast<int>(roundEven((Bmd - ganz(Bmd * 60) / 60.0) * 3600));
        Bmd = Bmd * 60;
    }

    if (gl <= 180) {
        LRicht = QLatin1Char('E');
    } else {
        // West of Greenwich; seconds rounded for the same reason as above.
        const double west = 360 - gl;
        Lg = ganz(west);
        Lmd = west - ganz(west);
        Lm = std::abs(ganz(Lmd * 60));
        Ls = std::abs(static_cast<int>(roundEven(Lmd * 3600)) - Lm * 60);
        // Only with Entf false is gl replaced by the western magnitude; the distance forms need
        // the eastward value.
        if (!Entf) gl = Lg + Lm / 60.0 + Ls / 3600.0;
        LRicht = QLatin1Char('W');
    }
    BRicht = gb >= 0 ? QLatin1Char('N') : QLatin1Char('S');
    // Decimal minutes for both sides, replacing the fraction that the western branch stored in
    // Lmd.
    Lmd = Lm + Ls / 60.0;
    return true;
}

// Longitude comes back in 0..360 east of Greenwich and latitude signed; on failure both are 0.
bool ToLocator::Loc2Grad(const QString& Loc, double& Long, double& Lat) const
{
    int Lg, Lm, Ls, Bg, Bm, Bs;
    double Lmd, Bmd;
    QChar LR, BR;
    if (!Loc2GradEx(Loc, Lg, Lm, Ls, Bg, Bm, Bs, Long, Lat, Lmd, Bmd, LR, BR, true)) {
        Long = Lat = 0.0;
        return false;
    }
    return true;
}

void ToLocator::GradEx2Loc(int Lg, int Lm, int Ls, int Bg, int Bm, int Bs, QChar& LRicht, QChar& BRicht,
                           QString& Loc) const
{
    // An empty Loc is the only sign of failure to the caller.
    Loc.clear();
    // Positions off the globe give no locator (and would overflow the seconds below).
    auto teilOk = [](int v) { return v >= 0 && v <= 60; };
    if (Lg < 0 || Lg > 360 || Bg < -90 || Bg > 90 || !teilOk(Lm) || !teilOk(Ls) || !teilOk(Bm) || !teilOk(Bs)) return;
    // A pole would give a field past 'R', so it is moved to the last second before the pole.
    if (Bg == 90) {
        Bg = 89;
        Bm = 59;
        Bs = 59;
    } else if (Bg == -90) {
        Bg = -89;
        Bm = 59;
        Bs = 59;
    }
    if (LRicht == QLatin1Char('E')) LRicht = QLatin1Char('O');
    // A degree count of 180 or more is already eastward from Greenwich, whatever side was passed.
    if (Lg >= 180) LRicht = QLatin1Char('O');
    if (LRicht != QLatin1Char('E') && LRicht != QLatin1Char('O') && LRicht != QLatin1Char('W'))
        LRicht = QLatin1Char('O');
    if (BRicht != QLatin1Char('N') && BRicht != QLatin1Char('S')) BRicht = QLatin1Char('N');

    if (LRicht == QLatin1Char('W') && Lg < 180) {
        // 1296000 is 360 × 3600 seconds, so a western position becomes an eastward count: 10°0'0"
        // W gives 350°, which falls in field I.
        const int t = 1296000 - (Lg * 3600 + Lm * 60 + Ls);
        Lg = t / 3600;
        Lm = (t % 3600) / 60;
        Ls = t % 60;
    }
    if (BRicht == QLatin1Char('S') && Bg > 0) Bg = -Bg;
    // A position of 0°x' S has Bg 0, so the side letter alone marks it as south.
    const bool sued = Bg < 0 || (Bg == 0 && BRicht == QLatin1Char('S'));

    int f1 = Lg >= 180 ? 'A' + divT(Lg - 180, 20) : 'J' + divT(Lg, 20);
    int f2 = sued ? 'I' + divT(Bg, 10) : 'J' + divT(Bg, 10);
    int q1 = divT(modT(std::abs(Lg), 20), 2);
    int q2 = sued ? modT(Bg + 89, 10) : modT(Bg, 10);

    // An odd degree is the second half of the 2-degree square, so m runs 0..119 minutes and every
    // 5 minutes is one sub-square.
    const int m = Lm + (modT(Lg, 2) != 0 ? 60 : 0);
    int u1 = 'A' + divT(m, 5);
    double x = Bs / 60.0 + Bm;
    // South of the equator the minutes are counted from the other edge of the degree.
    if (sued) x = 60 - x;
    int u2 = 'A' + ganz(x / 2.5);

    // Mirroring can give exactly 60 minutes, i.e. sub-square 'Y'; it wraps to 'A' and carries into
    // the next square and, below, the next field.
    if (u2 > 'X') {
        u2 -= 24;
        q2 += 1;
    }
    if (u1 > 'X') {
        u1 -= 24;
        q1 += 1;
    }
    if (q2 > 9) {
        q2 -= 10;
        f2 += 1;
    }
    if (q1 > 9) {
        q1 -= 10;
        f1 += 1;
    }
    // Only a locator of valid characters is given out.
    if (f1 < 'A' || f1 > 'R' || f2 < 'A' || f2 > 'R' || q1 < 0 || q1 > 9 || q2 < 0 || q2 > 9 || u1 < 'A' || u1 > 'X' ||
        u2 < 'A' || u2 > 'X')
        return;
    for (int z : {f1, f2, '0' + q1, '0' + q2, u1, u2})
        Loc += QChar(static_cast<char16_t>(z));
}

// Returns an empty string for non-finite values or values outside ±360 and ±90.
QString ToLocator::Grad2Loc(double longitude, double latitude) const
{
    if (!gradGueltig(longitude, latitude)) return QString();
    // Both values are held as single-precision numbers first.
    double lon = static_cast<float>(longitude);
    double lat = static_cast<float>(latitude);
    QChar LR = QLatin1Char('E');
    QChar BR = QLatin1Char('N');
    // Magnitudes go on with the side letters; teileGrad is told to mirror for west and south.
    if (lon < 0) {
        LR = QLatin1Char('W');
        lon = -lon;
    }
    if (lat < 0) {
        BR = QLatin1Char('S');
        lat = -lat;
    }
    int Lg, Lm, Ls, Bg, Bm, Bs;
    teileGrad(lon, LR == QLatin1Char('W'), Lg, Lm, Ls);
    teileGrad(lat, BR == QLatin1Char('S'), Bg, Bm, Bs);
    QString loc;
    GradEx2Loc(Lg, Lm, Ls, Bg, Bm, Bs, LR, BR, loc);
    return loc;
}

// Longitude is accepted up to ±360, not only ±180.
bool ToLocator::gradGueltig(double longitude, double latitude)
{
    return std::isfinite(longitude) && std::isfinite(latitude) && std::fabs(longitude) <= 360 &&
           std::fabs(latitude) <= 90;
}

// Without mirroring, minutes and seconds are the whole parts of the fraction times 60. A magnitude
// of 0 returns all zeros.
void ToLocator::teileGrad(double betrag, bool gespiegelt, int& g, int& m, int& s)
{
    g = ganz(betrag);
    m = s = 0;
    if (betrag == 0) return;
    if (gespiegelt && betrag > 0 && betrag <= 360) {
        // West and south the grid counts from the other side (360° − T, 60′ − x): the magnitude's seconds
        // are rounded up, so that after the mirroring the point falls in the cell that holds it rather than
        // in its neighbour.
        const qint64 t = static_cast<qint64>(std::ceil(betrag * 3600));
        g = static_cast<int>(t / 3600);
        m = static_cast<int>((t % 3600) / 60);
        s = static_cast<int>(t % 60);
        return;
    }
    const double r = (betrag - ganz(betrag)) * 60;
    m = ganz(r);
    s = ganz((r - ganz(r)) * 60);
}

void ToLocator::Grad2GradMin(double longitude, double latitude, int& lg2, int& lm2, int& bg2, int& bm2, QChar& lr2,
                             QChar& br2) const
{
    // One wrap only, so the result lies in −180..180 for inputs within ±540; 'O' marks east.
    if (longitude < -180)
        longitude += 360;
    else if (longitude > 180)
        longitude -= 360;
    lg2 = lm2 = bg2 = bm2 = 0;
    lr2 = br2 = blank();
    // A value that cannot be truncated to a whole number ends the conversion; what is set so far stays.
    auto passt = [](double v) { return std::isfinite(v) && std::fabs(v) < static_cast<double>(INT_MAX); };
    if (longitude >= 0) {
        lr2 = QLatin1Char('O');
    } else {
        lr2 = QLatin1Char('W');
        longitude = -longitude;
    }
    if (latitude >= 0) {
        br2 = QLatin1Char('N');
    } else {
        br2 = QLatin1Char('S');
        latitude = -latitude;
    }
    if (!passt(longitude)) return;
    lg2 = ganz(longitude);
    lm2 = ganz((longitude - ganz(longitude)) * 60);
    if (!passt(latitude)) return;
    bg2 = ganz(latitude);
    bm2 = ganz((latitude - ganz(latitude)) * 60);
}

namespace {

// Distance and beam between two positions in radians (the common part of the locator forms).
bool entfernungRad(double l1, double p1, double l2, double p2, double& Entf, double& Beam)
{
    // Spherical law of cosines; c is the cosine of the central angle d.
    const double c = klemme(std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(l2 - l1));
    const double d = arcCos(c);
    Entf = d * 111.12 * 180 / kPi;
    Beam = 0;
    // Beam stays 0 for a zero distance and at 20000 km or more, where no direction is defined.
    if (Entf > 0 && Entf < 20000) {
        const double nenner = std::cos(p1) * std::sin(d);
        // A zero denominator ends with false, though Entf is already set.
        if (nenner == 0) return false;
        const double b = klemme((std::sin(p2) - std::sin(p1) * std::cos(d)) / nenner);
        Beam = arcCos(b) * 180 / kPi;
        // A target to the west gets the mirrored bearing, so Beam runs 0..360 clockwise from
        // north.
        if (std::sin(l2 - l1) < 0) Beam = 360 - Beam;
    }
    return true;
}

} // namespace

bool ToLocator::LocLoc2EntfEx(const QString& EigLoc, const QString& GegLoc, double& Entf, double& Beam,
                              double& Laenge) const
{
    Entf = Beam = Laenge = 0;
    double gl1, gb1, gl2, gb2;
    if (!Loc2Grad(ohneStrichNull(EigLoc), gl1, gb1)) return false;
    if (!Loc2Grad(ohneStrichNull(GegLoc), gl2, gb2)) return false;
    const double l1 = gl1 * kGradZuRad, p1 = gb1 * kGradZuRad;
    const double l2 = gl2 * kGradZuRad, p2 = gb2 * kGradZuRad;
    const bool ok = entfernungRad(l1, p1, l2, p2, Entf, Beam);
    // Laenge is the target's longitude in radians, east of Greenwich in 0..2π.
    Laenge = l2;
    return ok;
}

// The last argument is not used.
bool ToLocator::LocLoc2Entf(const QString& EigLoc, const QString& GegLoc, double& Entf, double& Beam,
                            const QString&) const
{
    double laenge;
    return LocLoc2EntfEx(EigLoc, GegLoc, Entf, Beam, laenge);
}

bool ToLocator::LocGrad2EntfEx(const QString& EigLoc, double longitude, double latitude, double& Entf, double& Beam,
                               double& Laenge) const
{
    Entf = Beam = Laenge = 0;
    if (!gradGueltig(longitude, latitude)) return false;
    double gl1, gb1;
    if (!Loc2Grad(ohneStrichNull(EigLoc), gl1, gb1)) return false;
    // The target longitude goes in as given, signed or in 0..360, since only the difference enters
    // the cosine and sine.
    const double l2 = longitude * kGradZuRad, p2 = latitude * kGradZuRad;
    const bool ok = entfernungRad(gl1 * kGradZuRad, gb1 * kGradZuRad, l2, p2, Entf, Beam);
    Laenge = l2;
    return ok;
}

bool ToLocator::LocGrad2Entf(const QString& EigLoc, double longitude, double latitude, double& Entf, double& Beam) const
{
    double laenge;
    return LocGrad2EntfEx(EigLoc, longitude, latitude, Entf, Beam, laenge);
}

void ToLocator::GradGrad2Entf(double eigLaenge, double eigBreite, double longitude, double latitude, double& Entf,
                              double& Beam)
{
    Entf = Beam = 0;
    if (!gradGueltig(eigLaenge, eigBreite) || !gradGueltig(longitude, latitude)) return;
    const double p1 = eigBreite * kGradZuRad;
    // The own latitude usually repeats across many calls, so its sine and cosine are recomputed
    // only when it changes; this is why the method is not const.
    if (p1 != m_cacheBreite) {
        m_cacheBreite = p1;
        m_cacheCos = std::cos(p1);
        m_cacheSin = std::sin(p1);
    }
    const double p2 = latitude * kGradZuRad;
    const double dl = (longitude - eigLaenge) * kGradZuRad;
    const double sinP2 = std::sin(p2);
    const double c = klemme(std::cos(p2) * m_cacheCos * std::cos(dl) + m_cacheSin * sinP2);
    const double d = arcCos(c);
    Entf = d * kKmProRad;
    if (Entf > 0 && Entf < 20000) {
        // No beam when the own station sits on a pole: every direction is south (or north) there, and
        // cos of 90 degrees is not exactly 0 in binary, so the guard uses a small tolerance.
        const double nenner = m_cacheCos * std::sin(d);
        if (std::fabs(nenner) < 1e-12) return;
        // c is already cos d, so it stands in for cos d in the bearing formula.
        const double b = klemme((sinP2 - m_cacheSin * c) / nenner);
        Beam = arcCos(b) * 180 / kPi;
        if (std::sin(dl) < 0) Beam = 360 - Beam;
    }
}

void ToLocator::SetLaengeBreiteSetup(const QString& Loc) const
{
    if (!oSetups) return;
    double lon = 0, lat = 0;
    // A locator that fails still writes 0,0 as the own position.
    Loc2Grad(Loc, lon, lat);
    // The own data is copied, changed in two fields and written back as a whole.
    ToSetupEigDaten t = *oSetups->getEigDaten();
    t.eigLaenge = lon;
    t.eigBreite = lat;
    oSetups->setEigDaten(t);
}

void ToLocator::Loc2WeltCluster(const QString& LocIn, std::uint16_t& xw, std::uint16_t& yw) const
{
    QString Loc = ohneStrichNull(LocIn);
    // On bad input xw and yw keep their previous values.
    if (Loc.size() < 2 || Loc.size() > 6) return;
    Loc = vervollstaendige(cp1252::upper(Loc));
    if (!CheckLocPrim(Loc)) return;
    struct Feld
    {
        int xoffset, xstep, ybase, ystep;
    };
    static const Feld kFelder[18] = {{604, 22, 397, 0},  {10, 38, 395, 29},  {48, 37, 366, 31},  {85, 36, 335, 33},
                                     {121, 36, 302, 24}, {157, 36, 278, 18}, {193, 35, 260, 18}, {228, 34, 242, 18},
                                     {262, 36, 224, 18}, {298, 36, 206, 18}, {334, 36, 188, 18}, {370, 36, 170, 18},
                                     {406, 35, 152, 23}, {441, 36, 129, 22}, {477, 35, 107, 24}, {512, 34, 83, 30},
                                     {546, 34, 53, 37},  {580, 34, 14, 0}};
    // The first field letter picks the x row of the 18-row table and the second picks the y row;
    // the sub-square letters play no part. "JO62" gives x = 298 + 6 × 36/10 = 319.6 and y = 107 −
    // 2 × 24/10 = 102.2 before ganz.
    const Feld& fx = kFelder[code(Loc, 0) - 'A'];
    const Feld& fy = kFelder[code(Loc, 1) - 'A'];
    const int a = code(Loc, 2) - '0';
    const int b = code(Loc, 3) - '0';
    const double x = fx.xoffset + a * fx.xstep / 10.0;
    const double y = fy.ybase - b * fy.ystep / 10.0;
    xw = static_cast<std::uint16_t>(ganz(x));
    yw = static_cast<std::uint16_t>(ganz(y));
}

/*
 * Converts between locators and coordinates in three notations, and runs the locator calculator's
 * steps on its data record. TToolKalkLocFkt splits typed coordinates into whole degrees, minutes
 * and seconds and hands them to the locator service. It also reads a locator's centre back as
 * magnitudes with hemisphere letters. TToolsKalklocRechner checks the window's input ranges, calls
 * the converter through fkt() and writes formatted text back into TToolsKalklocCtrlRec. Errors and
 * notices go to oMessages when it is set, and while oLocator or oToolKalkLocFkt is null a
 * default-constructed local object is used instead.
 */
#include "refdata/ToolKalkLocFkt.h"
#include "core/Kurz.h"

#include "core/Messages.h"
#include "core/ToStrings.h"
#include "refdata/RefdataText.h"
#include "refdata/ToLocator.h"

#include <cmath>

// Global converter used by the calculator through fkt(); while it is null a default-constructed
// converter is used instead.
TToolKalkLocFkt* oToolKalkLocFkt = nullptr;

namespace {

using refdata::text::ganz;

using kurz::str;

// Stands in while oLocator is null, so the conversions still run before the global service is set.
const ToLocator& locator()
{
    static const ToLocator ersatz;
    return oLocator ? *oLocator : ersatz;
}

using kurz::blank;

// West and south are the hemispheres whose values get the rounding-up split in zerlege and
// zerlegeMinuten.
bool gespiegelt(QChar richt)
{
    return richt == QLatin1Char('W') || richt == QLatin1Char('S');
}

// Degrees with a fraction split into whole degrees, minutes and seconds by truncation; a western or southern
// magnitude as the locator service splits it (seconds rounded up, so the point stays in its own cell).
void zerlege(double v, QChar richt, int& g, int& m, int& s)
{
    // Only a positive, finite western or southern value goes to the locator service's split. Zero,
    // negative, NaN or infinite values, and the N, E and O letters, fall through to plain
    // truncation.
    if (v > 0 && std::isfinite(v) && gespiegelt(richt)) {
        ToLocator::teileGrad(v, true, g, m, s);
        return;
    }
    // Worked example: 12.25 N gives g 12, fraction 0.25 and 15.0 minutes, so m 15 and s 0. The
    // fraction is taken from the magnitude, so for a negative value minutes and seconds stay
    // non-negative while g keeps the sign.
    g = ganz(v);
    const double frac = std::fabs(v) - ganz(std::fabs(v));
    const double min = frac * 60;
    m = ganz(min);
    s = ganz((min - ganz(min)) * 60);
}

void zerlegeMinuten(double minuten, QChar richt, int& m, int& s)
{
    // Zero minutes give 0 and 0 directly, whatever the hemisphere.
    if (minuten == 0) {
        m = s = 0;
        return;
    }
    m = ganz(minuten);
    const double sek = (minuten - ganz(minuten)) * 60;
    // Seconds are rounded up in W and S and truncated otherwise. For example, 12.51 minutes gives
    // m 12 and about 30.6 seconds, so 31 in the south or west and 30 in the north or east.
    s = gespiegelt(richt) ? ganz(std::ceil(sek)) : ganz(sek);
}

// A locator as degrees, minutes and seconds, as decimal minutes and as decimal degrees, with the directions.
struct LocKoordinaten
{
    // All fields are filled by one Loc2GradEx call; the L fields feed the longitude outputs and
    // the B fields the latitude outputs of the GetKoordinaten methods.
    int Lg = 0, Lm = 0, Ls = 0, Bg = 0, Bm = 0, Bs = 0;
    double gl = 0, gb = 0, Lmd = 0, Bmd = 0;
    QChar LR, BR;
};

bool locKoordinaten(const QString& loc, LocKoordinaten& k)
{
    // All three notations come from this one lookup; each GetKoordinaten method picks its own
    // fields from the result.
    return locator().Loc2GradEx(loc, k.Lg, k.Lm, k.Ls, k.Bg, k.Bm, k.Bs, k.gl, k.gb, k.Lmd, k.Bmd, k.LR, k.BR, false);
}

} // namespace

QString TToolKalkLocFkt::GetLocFromGMS(int breite_g, int breite_m, int breite_s, QChar breite_richt, int laenge_g,
                                       int laenge_m, int laenge_s, QChar laenge_richt) const
{
    // All six numbers zero means nothing was typed, so the result is empty whatever the hemisphere
    // letters.
    if (breite_g == 0 && breite_m == 0 && breite_s == 0 && laenge_g == 0 && laenge_m == 0 && laenge_s == 0) return {};
    QString loc;
    // The locator service takes longitude before latitude, the reverse of this method's parameter
    // order.
    locator().GradEx2Loc(laenge_g, laenge_m, laenge_s, breite_g, breite_m, breite_s, laenge_richt, breite_richt, loc);
    return loc;
}

QString TToolKalkLocFkt::GetLocFromGM(int breite_g, double breite_m, QChar breite_richt, int laenge_g, double laenge_m,
                                      QChar laenge_richt) const
{
    if (breite_g == 0 && breite_m == 0 && laenge_g == 0 && laenge_m == 0) return {};
    int bm, bs, lm, ls;
    // Decimal minutes are split into whole minutes and seconds, using the hemisphere's rounding,
    // before the common locator call.
    zerlegeMinuten(breite_m, breite_richt, bm, bs);
    zerlegeMinuten(laenge_m, laenge_richt, lm, ls);
    QString loc;
    locator().GradEx2Loc(laenge_g, lm, ls, breite_g, bm, bs, laenge_richt, breite_richt, loc);
    return loc;
}

QString TToolKalkLocFkt::GetLocFromG(double breite_g, QChar breite_richt, double laenge_g, QChar laenge_richt) const
{
    if (breite_g == 0 && laenge_g == 0) return {};
    int bg, bm, bs, lg, lm, ls;
    // Each decimal value is split separately, so each uses its own hemisphere letter for the
    // rounding.
    zerlege(breite_g, breite_richt, bg, bm, bs);
    zerlege(laenge_g, laenge_richt, lg, lm, ls);
    QString loc;
    locator().GradEx2Loc(lg, lm, ls, bg, bm, bs, laenge_richt, breite_richt, loc);
    return loc;
}

bool TToolKalkLocFkt::GetKoordinatenGMS(const QString& loc, int& breite_g, int& breite_m, int& breite_s, int& laenge_g,
                                        int& laenge_m, int& laenge_s, QChar& breite_richt, QChar& laenge_richt) const
{
    // A blank or whitespace-only locator counts as success but writes none of the outputs, so
    // callers keep whatever they had initialised.
    if (str().trim(loc).isEmpty()) return true;
    LocKoordinaten k;
    if (!locKoordinaten(loc, k)) {
        // On failure every output is reset, so values from an earlier call cannot remain.
        breite_g = breite_m = breite_s = laenge_g = laenge_m = laenge_s = 0;
        breite_richt = laenge_richt = blank();
        return false;
    }
    // Degrees are returned as magnitudes; the sign is carried only by the hemisphere letter.
    breite_g = std::abs(k.Bg);
    breite_m = k.Bm;
    breite_s = k.Bs;
    laenge_g = std::abs(k.Lg);
    laenge_m = k.Lm;
    laenge_s = k.Ls;
    breite_richt = k.BR;
    laenge_richt = k.LR;
    return true;
}

bool TToolKalkLocFkt::GetKoordinatenGM(const QString& loc, int& breite_g, double& breite_m, int& laenge_g,
                                       double& laenge_m, QChar& breite_richt, QChar& laenge_richt) const
{
    if (str().trim(loc).isEmpty()) return true;
    LocKoordinaten k;
    if (!locKoordinaten(loc, k)) {
        breite_g = laenge_g = 0;
        breite_m = laenge_m = 0;
        breite_richt = laenge_richt = blank();
        return false;
    }
    breite_g = std::abs(k.Bg);
    // Here the minutes come from the decimal-minute fields rather than from whole minutes and
    // seconds.
    breite_m = k.Bmd;
    laenge_g = std::abs(k.Lg);
    laenge_m = k.Lmd;
    breite_richt = k.BR;
    laenge_richt = k.LR;
    return true;
}

bool TToolKalkLocFkt::GetKoordinatenG(const QString& loc, double& breite_g, double& laenge_g, QChar& breite_richt,
                                      QChar& laenge_richt) const
{
    if (str().trim(loc).isEmpty()) return true;
    LocKoordinaten k;
    if (!locKoordinaten(loc, k)) {
        breite_g = laenge_g = 0;
        breite_richt = laenge_richt = blank();
        return false;
    }
    // fabs strips the sign of the decimal degrees, matching the other two variants.
    breite_g = std::fabs(k.gb);
    laenge_g = std::fabs(k.gl);
    breite_richt = k.BR;
    laenge_richt = k.LR;
    return true;
}

// ---------------------------------------------------------------------------------------------------

namespace {

const TToolKalkLocFkt& fkt()
{
    // Same fallback as locator(): a default converter is used while oToolKalkLocFkt is null.
    static const TToolKalkLocFkt ersatz;
    return oToolKalkLocFkt ? *oToolKalkLocFkt : ersatz;
}

QString laengeWort(QChar c)
{
    // Both 'E' and 'O' map to the same word. Any other letter, including the blank from a failed
    // or empty lookup, gives an empty string.
    if (c == QLatin1Char('E') || c == QLatin1Char('O')) return QStringLiteral("Ost");
    if (c == QLatin1Char('W')) return QStringLiteral("West");
    return {};
}

QString breiteWort(QChar c)
{
    if (c == QLatin1Char('N')) return QStringLiteral("Nord");
    if (c == QLatin1Char('S')) return QStringLiteral("Süd");
    return {};
}

QChar breiteBuchstabe(int index)
{
    // Index 1 is south; 0 and the -1 of an unselected choice both give north.
    return index == 1 ? QLatin1Char('S') : QLatin1Char('N');
}
QChar laengeBuchstabe(int index)
{
    // Index 1 is east as 'O'; 0 and -1 give west.
    return index == 1 ? QLatin1Char('O') : QLatin1Char('W');
}

// Caption and title of the notice dialog, kept as UTF-8 and converted in hinweis.
const char* const kCaption = "Locatorberechnung";
const char* const kFalsch = "Falsche Angabe";

} // namespace

void TToolsKalklocRechner::fehler(const QString& text)
{
    // Without oMessages the error is dropped and the calling computation still finishes.
    if (oMessages) oMessages->hpFehler(text);
}

void TToolsKalklocRechner::hinweis(const QString& text)
{
    if (oMessages) oMessages->hpHinweis(QString::fromUtf8(kCaption), QString::fromUtf8(kFalsch), text, false);
}

void TToolsKalklocRechner::BerechneEntfernung(TToolsKalklocCtrlRec& R)
{
    double entf = 0, beam = 0;
    // On failure both values are forced to zero, so the labels show formatted zeros instead of an
    // earlier result.
    if (!locator().LocLoc2Entf(R.eLoc1_s, R.eLoc2_s, entf, beam)) {
        entf = beam = 0;
        fehler(QStringLiteral("Ungültige Eingabe: Entfernung kann nicht berechnet werden."));
    }
    R.lQRB_s = str().Str(entf, 7, 0, QLatin1Char(','));
    R.lBeam_s = str().Str(beam, 3, 2, QLatin1Char(','));
}

void TToolsKalklocRechner::Koordinaten1(TToolsKalklocCtrlRec& R)
{
    // The locator is recorded before conversion, so it changes even when the conversion fails.
    R.loc1_s = R.eKLoc1_s;
    int bg = 0, bm = 0, bs = 0, lg = 0, lm = 0, ls = 0;
    QChar br = blank(), lr = blank();
    // A blank locator passes this check with the zero and blank defaults above. The labels then
    // show 0 grd, 0 min and 0 sec with empty direction words.
    if (!fkt().GetKoordinatenGMS(R.eKLoc1_s, bg, bm, bs, lg, lm, ls, br, lr)) {
        fehler(QStringLiteral("Ungültige Eingabe: Koordinaten können nicht ermittelt werden"));
        return;
    }
    R.lKBgrad1_s = str().Str(bg, 0) + QStringLiteral(" grd");
    R.lKBmin1_s = str().Str(bm, 0) + QStringLiteral(" min");
    R.lKBsec1_s = str().Str(bs, 0) + QStringLiteral(" sec");
    R.lKLgrad1_s = str().Str(lg, 0) + QStringLiteral(" grd");
    R.lKLmin1_s = str().Str(lm, 0) + QStringLiteral(" min");
    R.lKLsec1_s = str().Str(ls, 0) + QStringLiteral(" sec");
    R.llricht1_s = laengeWort(lr);
    R.lbricht1_s = breiteWort(br);
}

void TToolsKalklocRechner::Koordinaten2(TToolsKalklocCtrlRec& R)
{
    R.loc1_s = R.eKLoc2_s;
    int bg = 0, lg = 0;
    double bm = 0, lm = 0;
    QChar br = blank(), lr = blank();
    if (!fkt().GetKoordinatenGM(R.eKLoc2_s, bg, bm, lg, lm, br, lr)) {
        fehler(QStringLiteral("Ungültige Eingabe: Koordinaten können nicht ermittelt werden"));
        return;
    }
    R.lKBgrad2_s = str().Str(bg, 0) + QStringLiteral(" grd");
    // Minutes keep their decimals here, unlike notation 1.
    R.lKBmin2_s = str().Str(bm, 4, 3, QLatin1Char(',')) + QStringLiteral(" min");
    R.lKLgrad2_s = str().Str(lg, 0) + QStringLiteral(" grd");
    R.lKLmin2_s = str().Str(lm, 4, 3, QLatin1Char(',')) + QStringLiteral(" min");
    R.llricht2_s = laengeWort(lr);
    R.lbricht2_s = breiteWort(br);
}

void TToolsKalklocRechner::Koordinaten3(TToolsKalklocCtrlRec& R)
{
    R.loc1_s = R.eKLoc3_s;
    double bg = 0, lg = 0;
    QChar br = blank(), lr = blank();
    if (!fkt().GetKoordinatenG(R.eKLoc3_s, bg, lg, br, lr)) {
        fehler(QStringLiteral("Ungültige Eingabe: Koordinaten können nicht ermittelt werden"));
        return;
    }
    R.lKBgrad3_s = str().Str(bg, 4, 3, QLatin1Char(',')) + QStringLiteral(" grd");
    R.lKLgrad3_s = str().Str(lg, 4, 3, QLatin1Char(',')) + QStringLiteral(" grd");
    R.llricht3_s = laengeWort(lr);
    R.lbricht3_s = breiteWort(br);
}

bool TToolsKalklocRechner::PruefeMinSek(double wert)
{
    // Both limits are inclusive, so 60 itself passes.
    if (wert >= 0 && wert <= 60) return true;
    hinweis(QStringLiteral("Minuten- und Sekundenangaben erfolgen im Bereich 0..60"));
    return false;
}

bool TToolsKalklocRechner::PruefeGrad(double wert, bool breite)
{
    // The upper bound depends on the axis, 90 for latitude and 180 for longitude, both inclusive.
    if (wert >= 0 && wert <= (breite ? 90 : 180)) return true;
    hinweis(QStringLiteral("Gradangaben erfolgen im Bereich 0..90 (Breite) und 0..180 (Länge)"));
    return false;
}

bool TToolsKalklocRechner::koordinatenGueltig(double bGrad, double lGrad)
{
    // The && short-circuits: when latitude is refused, longitude is not checked and only one
    // notice appears.
    return PruefeGrad(bGrad, true) && PruefeGrad(lGrad, false);
}

bool TToolsKalklocRechner::GetLoc1(TToolsKalklocCtrlRec& R)
{
    // Minutes and seconds are checked before degrees; the first value outside 0..60 stops the
    // method with its notice.
    for (int v : {R.esbmin1_i, R.esbsec1_i, R.eslmin1_i, R.eslsec1_i})
        if (!PruefeMinSek(v)) return false;
    // Whole degrees must not be negative, and degrees with minutes and seconds must stay in range.
    const double breite = R.esbgrad1_i < 0 ? -1 : R.esbgrad1_i + R.esbmin1_i / 60.0 + R.esbsec1_i / 3600.0;
    // A negative whole degree becomes -1 so PruefeGrad refuses it; otherwise the parts are summed.
    // For example, 52° 30' 0" gives 52.5, while 90° 0' 1" gives about 90.0003 and is refused.
    const double laenge = R.eslgrad1_i < 0 ? -1 : R.eslgrad1_i + R.eslmin1_i / 60.0 + R.eslsec1_i / 3600.0;
    if (!koordinatenGueltig(breite, laenge)) return false;
    // Only after all checks pass do lsloc1_s and suebernahme change; the hemisphere indices become
    // letters here.
    R.lsloc1_s = fkt().GetLocFromGMS(R.esbgrad1_i, R.esbmin1_i, R.esbsec1_i, breiteBuchstabe(R.eSBRicht1_i),
                                     R.eslgrad1_i, R.eslmin1_i, R.eslsec1_i, laengeBuchstabe(R.eSLRicht1_i));
    suebernahme = R.lsloc1_s;
    return true;
}

bool TToolsKalklocRechner::GetLoc2(TToolsKalklocCtrlRec& R)
{
    if (!PruefeMinSek(R.esbmin2_d) || !PruefeMinSek(R.eslmin2_d)) return false;
    // Same rule as notation 1, with decimal minutes: 48° 7.5' gives 48.125.
    const double breite = R.esbgrad2_i < 0 ? -1 : R.esbgrad2_i + R.esbmin2_d / 60.0;
    const double laenge = R.eslgrad2_i < 0 ? -1 : R.eslgrad2_i + R.eslmin2_d / 60.0;
    if (!koordinatenGueltig(breite, laenge)) return false;
    R.lsloc2_s = fkt().GetLocFromGM(R.esbgrad2_i, R.esbmin2_d, breiteBuchstabe(R.eSBRicht2_i), R.eslgrad2_i,
                                    R.eslmin2_d, laengeBuchstabe(R.eSLRicht2_i));
    suebernahme = R.lsloc2_s;
    return true;
}

bool TToolsKalklocRechner::GetLoc3(TToolsKalklocCtrlRec& R)
{
    // Decimal degrees are checked directly; negative values are refused because PruefeGrad
    // requires 0 or more.
    if (!koordinatenGueltig(R.esbgrad3_d, R.eslgrad3_d)) return false;
    R.lsloc3_s =
        fkt().GetLocFromG(R.esbgrad3_d, breiteBuchstabe(R.eSBRicht3_i), R.eslgrad3_d, laengeBuchstabe(R.eSLRicht3_i));
    suebernahme = R.lsloc3_s;
    return true;
}

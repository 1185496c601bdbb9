/*
 * Pure helper functions for the contest log entry line. Each one takes its inputs as arguments and
 * returns a value or an out-parameter, and none of them keeps state. They cover the call key
 * filter, the QSL-send toggle, the frequency band-plan check, a multiplier's look, and the
 * geometry of the main panel and the list's button bar.
 */
#include "contestlog/EingabeHilfen.h"

#include "core/ProgrammFkt.h"
#include "core/ToStrings.h"

#include <QLocale>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace eingabehilfen {

CallTaste CallKeyPress(QString& text, QChar key, bool mitNull, bool istECall)
{
    // The slashed zero becomes the whole of text, the one character typed in place of "0". Nothing
    // is appended.
    if (key == u'0' && mitNull) {
        text = QString(QChar(0xD8));
        return CallTaste::Ersetzt;
    }
    if (key == u'#' && istECall) {
        // The suffix test ignores case, so "/P" is not added twice. Enter is returned whether or
        // not the suffix was added.
        if (!text.contains(QStringLiteral("/p"), Qt::CaseInsensitive)) text += QStringLiteral("/p");
        return CallTaste::Enter;
    }
    return CallTaste::Normal;
}

QString qslCaption(QChar qsls)
{
    // A null flag and a blank both count as "no", the same as "N".
    const bool nein = qsls.unicode() == 0 || qsls == u' ' || qsls == u'N' || qsls == u'n';
    return nein ? hpbrow::TextDE_EN(QStringLiteral("&QSL senden: nein"), QStringLiteral("QSL send: no"))
                : hpbrow::TextDE_EN(QStringLiteral("&QSL senden: ja"), QStringLiteral("QSL send: yes"));
}

QString lQSLsClick(QChar& aktqsls)
{
    const QChar g = aktqsls.toUpper();
    // Only J, S and Y in either case count as "yes". Every other flag, blank included, turns into
    // "Y".
    if (g == u'J' || g == u'S' || g == u'Y') {
        aktqsls = QLatin1Char('N');
        return QStringLiteral("&QSL senden: nein");
    }
    aktqsls = QLatin1Char('Y');
    return QStringLiteral("&QSL senden: ja");
}

namespace {

using Segment = std::pair<float, float>;

bool inSegment(float f, std::initializer_list<Segment> s)
{
    // Both bounds are inclusive, so 7.04 lies inside {7.04, 7.2}.
    for (const Segment& g : s)
        if (f >= g.first && f <= g.second) return true;
    return false;
}

} // namespace

bool FreqImBandplan(QChar typ, const QString& freqText, const QString& aktMode, QChar aktBand)
{
    bool ok = false;
    // The C locale reads only a dot. "3,55" fails to parse and counts as 0, which lies in no
    // segment.
    float f = QLocale::c().toFloat(freqText.trimmed(), &ok);
    if (!ok) f = 0;
    const bool cw = aktMode == QLatin1String("CW");
    const bool ssb = aktMode == QLatin1String("SSB");
    const ushort t = typ.unicode();
    // For these two types the listed segments are kept free, so the result is the negation. For
    // example, type W, SSB at 14.2 lies in no listed segment, which gives true.
    if (t == 3) {
        if (cw) return !inSegment(f, {{3.57f, 3.8f}, {7.04f, 7.2f}, {14.07f, 14.35f}});
        if (ssb)
            return !inSegment(f, {{3.65f, 3.7f}, {7.04f, 7.06f}, {7.1f, 7.13f}, {14.1f, 14.125f}, {14.3f, 14.35f}});
        return true;
    }
    if (t == u'W') {
        if (cw) return !inSegment(f, {{3.56f, 3.8f}, {7.04f, 7.2f}, {14.06f, 14.35f}});
        if (ssb)
            return !inSegment(f, {{3.65f, 3.7f},
                                  {7.04f, 7.14f},
                                  {14.1f, 14.125f},
                                  {14.28f, 14.35f},
                                  {21.35f, 21.45f},
                                  {28.225f, 28.4f}});
        return true;
    }
    // These types skip the band-plan check.
    for (ushort ohne : {ushort(u'z'), ushort(u'H'), ushort(16), ushort(15), ushort(2), ushort(7), ushort(5), ushort(4)})
        if (t == ohne) return true;
    // Ordinary contests must stay inside the contest segment, and only on the listed bands and
    // modes. For example, CW on band 'e' at 14.05 gives true, while 14.07 gives false. Any other
    // band passes.
    if (cw) {
        if (aktBand == u'a') return inSegment(f, {{1.8099f, 1.849f}});
        if (aktBand == u'b') return inSegment(f, {{3.5099f, 3.56f}});
        if (aktBand == u'e') return inSegment(f, {{13.999f, 14.06f}});
    } else if (ssb) {
        if (aktBand == u'b') return inSegment(f, {{3.599f, 3.65f}, {3.699f, 3.8f}});
        if (aktBand == u'e') return inSegment(f, {{14.1249f, 14.3f}});
    }
    return true;
}

namespace {

// A colour as the settings write it (0x00BBGGRR: red in the lowest byte).
QColor ausBGR(std::uint32_t v)
{
    // For example, 0x808080 gives RGB 128, 128, 128.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

MultiStil multiStil(int zustand, bool unterstreichen, QChar typ, bool leer, const QColor& kontrast)
{
    MultiStil s;
    const QColor grau = ausBGR(0x808080);
    s.schrift = grau;
    s.fett = true;
    // An empty cell or state 0 keeps the grey, bold, transparent look.
    if (!leer && (zustand == 1 || zustand == 2)) {
        const bool neu = zustand == 1;
        if (unterstreichen) {
            s.schrift = ausBGR(neu ? 0x0000FF : 0x008000);
            s.unterstrichen = true;
        } else {
            s.schrift = Qt::white;
            s.hintergrund = ausBGR(neu ? 0x5E5EFF : 0x35BE18);
            s.transparent = false;
        }
    }
    // Only transparent looks (grey or underlined) take the contrast colour. The filled look keeps
    // its white text.
    if (kontrast.isValid() && s.transparent) s.schrift = kontrast;
    if (typ == u'H' || typ == u'k' || typ == u'p') s.fett = false;
    return s;
}

HauptLayout hauptLayout(int panelHoehe, int clientHoehe, const std::function<int(int)>& h)
{
    HauptLayout l;
    l.menueHoehe = h(20);
    // A tall panel gets margins of 20 design units instead of 5, and the log loses twice the
    // margin. For example, with h as identity and clientHoehe 900, logHoehe is 860.
    if (panelHoehe > h(800)) {
        l.menueTop = h(24);
        l.auswertungTop = l.menueTop + l.menueHoehe + h(20);
        l.logTop = h(20);
        l.logHoehe = clientHoehe - h(40);
    } else {
        l.menueTop = h(5);
        l.auswertungTop = l.menueTop + l.menueHoehe + h(5);
        l.logTop = h(5);
        l.logHoehe = clientHoehe - h(10);
    }
    return l;
}

LogKnopfLeiste logKnopfLeiste(int leistenBreite, int loeschenRechts, const std::function<int(int)>& x)
{
    LogKnopfLeiste l;
    // For example, with a bar 300 wide and a delete edge at 320, the bar is compact: "Aktion" at
    // x(5), width x(50), delete hidden.
    l.kompakt = loeschenRechts > leistenBreite;
    l.aendernText = l.kompakt ? QStringLiteral("Aktion") : QStringLiteral("Ändern [ET]");
    l.aendernLinks = x(l.kompakt ? 5 : 20);
    l.aendernBreite = x(l.kompakt ? 50 : 100);
    l.loeschenSichtbar = !l.kompakt;
    return l;
}

} // namespace eingabehilfen

bool istNummerArt(int k)
{
    return k == 7 || k == 11 || k == 13;
}

QString nummerDreistellig(const QString& teil)
{
    const QString t = teil.trimmed();
    const ToStrings& s = ToStrings::current();
    // The text is trimmed first: " 7" becomes "007" and "42" becomes "042". "123" and any
    // non-number come back untrimmed, as passed in.
    if ((t.size() == 1 || t.size() == 2) && s.IstZahl(t, false)) return s.LeftPadCh(t, QLatin1Char('0'), 3);
    return teil;
}

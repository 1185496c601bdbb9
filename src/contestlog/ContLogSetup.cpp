#include "contestlog/ContLogSetup.h"

#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "logdb/ContestRecords.h"

#include <cmath>

bool periodeAktuell(const TBandBisZeit& p, int heute, int jetzt)
{
    const ToDates d;
    const QString datumFormat = QStringLiteral("dd.mm.yyyy"), zeitFormat = QStringLiteral("hh:mm:ss");
    const int von = d.DateStringToDate(p.Datumvon.trimmed(), datumFormat);
    if (von == BadDate) return false;
    int bis = von;
    if (!p.Datumbis.trimmed().isEmpty()) {
        bis = d.DateStringToDate(p.Datumbis.trimmed(), datumFormat);
        if (bis == BadDate) return false;
    }
    if (heute < von || heute > bis) return false;
    const int zvon = d.TimeStringToTime(p.zeitvon.trimmed(), zeitFormat);
    const int zbis = d.TimeStringToTime(p.zeitbis.trimmed(), zeitFormat);
    if (zvon == BadTime || zbis == BadTime) return false;
    return zvon <= jetzt && jetzt < zbis;
}

void ContLogSetupEingaben::ausKopf(const TContestKopf& k, bool stdshowRSTs)
{
    typ = QChar(k.typ());
    kopfName = k.Name();
    datumAuto = k.DatumAuto();
    zeitAuto = k.ZeitAuto();
    lastBand = k.stdlastcontestband_ukwmodesperren();
    lastMode = k.stdlastcontestmode_ukwdoksperren();
    bandAuto = k.stdBandauto_ukwlocmulti();
    rstsVorgeben = k.RSTs_vorgeben();
    rstrVorgeben = k.RSTr_vorgeben();
    showRSTs = stdshowRSTs;
}

void ContLogSetupEingaben::eingabeModusAnwenden(int modus)
{
    if (!pv7 || (modus != 1 && modus != 2)) return;
    const bool live = modus == 1;
    datumAuto = zeitAuto = live;
    rstsVorgeben = rstrVorgeben = showRSTs = !live;
}

bool feldCaptionAusArt(int art, QChar code, QString& text)
{
    if (art == rstart::Name) {
        text = QStringLiteral("Multi");
        return true;
    }
    text = rstCaptionAusArt(art, code);
    return !text.isEmpty() || art == rstart::MitgliedNr;
}

namespace {

bool modeImContest(const TContestRec& r, const QString& m)
{
    for (const QString& s : r.ModeArray)
        if (s == m) return true;
    return false;
}

// Received caption label, sent caption label and received edit of exchange field n (2..4).
const char* const kEmpfCaption[] = {"lRSTr2Name", "lRSTr3Name", "lRSTr4Name"};
const char* const kSendCaption[] = {"lRSTs2Name_", "lrsts3Name_", "lRSTs4Name_"};
const char* const kEmpfEdit[] = {"eRSTr2", "eRSTr3", "eRSTr4"};
const char* const kEmpfLabel[] = {"lRSTr2_", "lrstr3", "lrstr4"};
const char* const kSendEdit[] = {"eRSTs2", "eRSTs3", "eRSTs4"};

} // namespace

ContLogSetup berechneContLogSetup(const TContestRec& r, const ContLogSetupEingaben& e)
{
    ContLogSetup s;
    auto bandName = [&](QChar c) { return e.bandName ? e.bandName(c) : QString(c); };
    const bool swl = r.SWLMode;

    s.fensterCaption = e.eigCall + QStringLiteral("  ") +
                       hpbrow::TextDE_EN(QStringLiteral("Contest-Logbuch"), QStringLiteral("Contest-Logbook")) +
                       QStringLiteral(" : ") + e.kopfName;
    s.enterStr = e.contestpv7 ? hpbrow::TextDE_EN(QStringLiteral("<Enter> = weiter && speichern"),
                                                  QStringLiteral("<CR> = next && save"))
                              : hpbrow::TextDE_EN(QStringLiteral("<ET> = speichern"), QStringLiteral("<CR> = save"));

    // Bands: the non-empty entries in array order; the current band from the last index or the first entry,
    // then from the current period when the header asks for it.
    for (QChar c : r.BandArray)
        if (c.unicode() != 0) {
            s.bandCodes << c;
            s.bandNamen << bandName(c);
        }
    const int nb = int(s.bandCodes.size());
    s.bandButton = nb >= 2;
    s.bandButtonBreit = nb == 2 && !e.contestpv7;
    s.bandButtonCaption = s.bandButtonBreit ? QStringLiteral("Bandwechsel") : QStringLiteral("Band");
    s.aktBand = r.BandArray[0];
    if (e.lastBand >= 1 && e.lastBand <= 100 && r.BandArray[size_t(e.lastBand - 1)].unicode() != 0)
        s.aktBand = r.BandArray[size_t(e.lastBand - 1)];
    if (e.bandAuto) {
        for (const TBandBisZeit& p : r.BandBisZeit) {
            if (!periodeAktuell(p, e.heuteUTC, e.jetztUTC)) continue;
            bool drin = false;
            for (QChar c : p.band)
                if (c.unicode() != 0 && c == s.aktBand) drin = true;
            if (!drin && p.band[0].unicode() != 0) s.aktBand = p.band[0];
            break;
        }
    }

    // Modes.
    for (const QString& m : r.ModeArray)
        if (!m.isEmpty()) s.modes << m;
    const int nm = int(s.modes.size());
    s.modeButton = nm >= 2;
    s.modeButtonBreit = nm == 2 && !e.contestpv7;
    s.modeButtonCaption = s.modeButtonBreit ? QStringLiteral("Modewechsel") : QStringLiteral("Mode");
    // The digital entries are recognised in full; the current mode keeps at most 6 characters.
    QString mode = r.ModeArray[0];
    if (e.lastMode >= 1 && e.lastMode <= 100 && !r.ModeArray[size_t(e.lastMode - 1)].isEmpty())
        mode = r.ModeArray[size_t(e.lastMode - 1)];
    if (mode == QLatin1String("DIGITAL")) {
        mode = QStringLiteral("DIGI");
        if (!r.Digimode.isEmpty()) mode = r.Digimode;
    } else if (mode == QLatin1String("MGM") && !r.Digimode.isEmpty()) {
        mode = r.Digimode;
    }
    s.aktMode = mode.left(6);
    s.emodeSichtbar =
        ((s.aktMode == QLatin1String("DIGI") || nm == 1) && modeImContest(r, QStringLiteral("DIGITAL"))) ||
        ((s.aktMode == QLatin1String("MGM") || nm == 1) && modeImContest(r, QStringLiteral("MGM")));
    s.sichtbar[QStringLiteral("emode")] = s.emodeSichtbar;

    // Date and time from the clock or typed.
    s.zeitauto = e.zeitAuto;
    s.datumauto = e.datumAuto;
    s.sichtbar[QStringLiteral("ezeitT")] = !s.zeitauto;
    s.sichtbar[QStringLiteral("lZeit")] = s.zeitauto;
    s.sichtbar[QStringLiteral("eDatumT")] = !s.datumauto;
    s.sichtbar[QStringLiteral("lDatum")] = s.datumauto;

    // Reports and exchange fields.
    auto& v = s.sichtbar;
    v[QStringLiteral("eCall")] = true;
    v[QStringLiteral("eCall2")] = swl;
    v[QStringLiteral("eRSTs1")] = e.rstsVorgeben;
    v[QStringLiteral("lRSTs1")] = !e.rstsVorgeben;
    for (int i = 0; i < 3; ++i)
        v[QLatin1String(kSendEdit[i])] = false;
    v[QStringLiteral("lRSTr1")] = false;
    for (int i = 0; i < 3; ++i)
        v[QLatin1String(kEmpfLabel[i])] = false;
    v[QStringLiteral("lRSTs2_")] = true;
    if (swl) {
        v[QStringLiteral("eRSTs1")] = true;
        v[QStringLiteral("eRSTs2")] = true;
        v[QStringLiteral("lRSTs1")] = false;
        v[QStringLiteral("lRSTs2_")] = false;
        v[QStringLiteral("eRSTs3")] = r.DrittRSTs != 0;
        v[QStringLiteral("eRSTs4")] = r.ViertRSTs != 0;
        s.captions[QStringLiteral("lerstr")] = QStringLiteral("RSTs2");
        s.captions[QStringLiteral("lersts")] = QStringLiteral("RSTs");
    } else {
        s.captions[QStringLiteral("lerstr")] = QStringLiteral("RSTr");
        s.captions[QStringLiteral("lersts")] = QStringLiteral("RSTs");
    }
    const int sendArt[] = {r.ZweitRSTs, r.DrittRSTs, r.ViertRSTs};
    for (int i = 0; i < 3; ++i)
        if (sendArt[i] != 0 && (swl || e.showRSTs)) v[QLatin1String(kSendEdit[i])] = true;
    v[QStringLiteral("lRSTs2_")] = !v[QStringLiteral("eRSTs2")];
    v[QStringLiteral("lRSTsName")] = !v[QStringLiteral("eRSTs2")];
    for (int i = 0; i < 3; ++i)
        v[QLatin1String(kSendCaption[i])] = v[QLatin1String(kSendEdit[i])];
    const int empfArt[] = {r.ZweitRSTr, r.DrittRSTr, r.ViertRSTr};
    v[QStringLiteral("eRSTr2")] = r.ZweitRSTr != 0 || !r.sZweitRSTs.isEmpty();
    v[QStringLiteral("eRSTr3")] = r.DrittRSTr != 0;
    v[QStringLiteral("eRSTr4")] = r.ViertRSTr != 0;
    for (int i = 0; i < 3; ++i)
        v[QLatin1String(kEmpfLabel[i])] = !v[QLatin1String(kEmpfEdit[i])];
    v[QStringLiteral("eRSTr1")] = e.rstrVorgeben;
    v[QStringLiteral("lRSTr1")] = !e.rstrVorgeben;
    if (swl && !e.rstsVorgeben) {
        v[QStringLiteral("eRSTs1")] = false;
        v[QStringLiteral("eRSTr1")] = false;
        v[QStringLiteral("lRSTs1")] = true;
        v[QStringLiteral("lRSTr1")] = true;
    }
    // Frequency, name and QTH show for the types that log them.
    const bool nameQth = (e.typ == u'I' || e.typ == u'l') && !swl;
    for (const char* n : {"eFreq", "leFreq", "eName", "leName", "eQTH", "leQTH"})
        v[QLatin1String(n)] = nameQth;

    // Cursor order.
    if (swl) {
        s.tabFolge = QStringList{"eCall",  "eRSTs1", "eRSTs2", "eRSTs3", "eRSTs4", "eCall2", "eRSTr1",
                                 "eRSTr2", "eRSTr3", "eRSTr4", "eFreq",  "eName",  "eQTH"};
    } else if (e.contestpv7) {
        s.tabFolge = QStringList{"eCall",  "eRSTr1", "eRSTr2", "eRSTr3", "eRSTr4",  "eFreq",  "eName", "eQTH",
                                 "eRSTs1", "eRSTs2", "eRSTs3", "eRSTs4", "eDatumT", "ezeitT", "emode"};
    } else {
        s.tabFolge = QStringList{"eCall",  "eRSTs1", "eRSTs2", "eRSTs3", "eRSTs4", "eRSTr1", "eRSTr2",
                                 "eRSTr3", "eRSTr4", "eCall2", "eFreq",  "eName",  "eQTH"};
    }
    for (int i = 0; i < s.tabFolge.size(); ++i)
        s.tags[s.tabFolge[i]] = i + 1;
    if (e.contestpv7 && !swl) s.tags[QStringLiteral("eCall2")] = 0;

    // Captions of the exchange fields: the kind's caption, then the contest's own caption.
    for (int i = 0; i < 3; ++i) {
        s.captions[QLatin1String(kEmpfCaption[i])] = QString();
        s.captions[QLatin1String(kSendCaption[i])] = QString();
        v[QLatin1String(kEmpfCaption[i])] = false;
    }
    auto setzeFeldCaption = [&](int i, const QString& text) {
        if (!v[QLatin1String(kEmpfEdit[i])]) return;
        s.captions[QLatin1String(kEmpfCaption[i])] = text + QLatin1Char(' ');
        s.captions[QLatin1String(kSendCaption[i])] = text + QLatin1Char(' ');
        v[QLatin1String(kEmpfCaption[i])] = true;
    };
    for (int i = 0; i < 3; ++i) {
        QString text;
        if (feldCaptionAusArt(empfArt[i], e.typ, text)) setzeFeldCaption(i, text);
    }
    const QString eigene[] = {r.RST2caption, r.RST3caption, r.RST4caption};
    for (int i = 0; i < 3; ++i)
        if (!eigene[i].isEmpty()) setzeFeldCaption(i, eigene[i]);
    for (int i = 0; i < 3; ++i) {
        QString& c = s.captions[QLatin1String(kEmpfCaption[i])];
        if (!c.trimmed().isEmpty()) c = QStringLiteral("&%1 : ").arg(i + 1) + c;
    }
    QString sendName = s.captions.value(QStringLiteral("lRSTs2Name_")).trimmed();
    if (r.DrittRSTr != 0) sendName += QStringLiteral(" / ") + s.captions.value(QStringLiteral("lrsts3Name_")).trimmed();
    if (r.ViertRSTr != 0) sendName += QStringLiteral(" / ") + s.captions.value(QStringLiteral("lRSTs4Name_")).trimmed();
    s.captions[QStringLiteral("lRSTsName")] = sendName + QLatin1Char(' ');

    // Score captions.
    const QString bn = bandName(s.aktBand);
    s.leqso = QStringLiteral("QSO ") + bn;
    s.lemulti = (e.typ == u'5' || e.typ == u'P') ? QString::fromUtf8("Präfixe ") : QStringLiteral("Multi ");
    if (multiProBandweise(r.MultiPro)) s.lemulti += bn;
    s.lePunkte = hpbrow::TextDE_EN(QStringLiteral("Punkte "), QStringLiteral("Score ")) + bn;
    return s;
}

void letzteBandModeIndizes(const TContestRec& r, QChar aktBand, const QString& aktMode, uint8_t& bandIndex,
                           uint8_t& modeIndex)
{
    for (int i = 1; i <= 100; ++i) {
        // An empty current band or mode would match the unused entries; it stores nothing.
        if (aktBand.unicode() != 0 && r.BandArray[size_t(i - 1)] == aktBand) bandIndex = uint8_t(i);
        if (!aktMode.isEmpty() && r.ModeArray[size_t(i - 1)] == aktMode) modeIndex = uint8_t(i);
    }
}

const QList<ContLogPlatz>& klassischePlaetze()
{
    static const QList<ContLogPlatz> p = {
        {"lenter", 68, 0, 1, 0},        {"leNummer", 69, 1, 6, 0},   {"lNummer", 73, 1, 2, 0},
        {"leCall", 1, 1, 6, 0},         {"eCall", 7, 1, 3, 10},      {"leCall2", 1, 3, 0, 0},
        {"eCall2", 7, 3, -3, 12},       {"lersts", 20, 0, 6, 0},     {"eRSTs1", 20, 1, 3, 4},
        {"eRSTs2", 24, 1, 3, 5},        {"eRSTs3", 30, 1, 3, 5},     {"eRSTs4", 36, 1, 3, 5},
        {"lRSTs1", 26, 1, 6, 0},        {"lRSTs2_", 29, 1, 6, 0},    {"lerstr", 45, 0, 6, 0},
        {"eRSTr1", 50, 1, 3, 4},        {"eRSTr2", 54, 1, 3, 6},     {"eRSTr3", 60, 1, 3, 6},
        {"eRSTr4", 67, 1, 3, 8},        {"lRSTr1", 51, 1, 6, 0},     {"lRSTr2_", 54, 1, 6, 0},
        {"leFreq", 1, 3, 0, 0},         {"eFreq", 7, 3, -3, 10},     {"leName", 20, 3, 0, 0},
        {"eName", 24, 3, -3, 14},       {"leQTH", 45, 3, 0, 0},      {"eQTH", 50, 3, -3, 16},
        {"leMode1", 1, 5, 0, 0},        {"lMode", 7, 5, 0, 0},       {"emode", 7, 5, -4, 6},
        {"leBand1", 1, 6, 8, 0},        {"lband", 7, 6, 8, 0},       {"leDatum", 1, 8, 0, 0},
        {"eDatumT", 7, 8, -3, 10},      {"lDatum", 7, 8, 0, 0},      {"lezeit", 1, 9, 8, 0},
        {"ezeitT", 7, 9, 5, 10},        {"lZeit", 7, 9, 8, 0},       {"lQSLs", 1, 10, 16, 0},
        {"panelmulties", 19, 5, 0, 57}, {"lRSTr2Name", 54, 0, 6, 0}, {"lRSTr3Name", 60, 0, 6, 0},
        {"lRSTr4Name", 67, 0, 6, 0},    {"lRSTsName", 29, 0, 6, 0},  {"lrstr3", 60, 1, 6, 0},
        {"lrstr4", 67, 1, 6, 0},        {"lqsopartner", 7, 0, 4, 0},
    };
    return p;
}

Pv7Spalten pv7Spalten(bool qthSichtbar, bool feld2, bool feld3, bool feld4)
{
    Pv7Spalten s;
    int* x = s.x;
    x[1] = 150;
    x[2] = x[1] + 128;
    x[3] = x[2] + 48;
    x[4] = x[3] + 96;
    x[5] = x[4] + 96;
    x[6] = x[5] + 120;
    if (!qthSichtbar) {
        // Tested in this order; the last that applies wins.
        if (!feld4) x[6] = x[4] + 120;
        if (!feld3) x[6] = x[3] + 120;
        if (!feld2) x[6] = x[2] + 120;
    }
    x[7] = x[6] + 48;
    x[8] = x[7] + 96;
    x[9] = x[8] + 96;
    return s;
}

int multiZellBreite(QChar typ, bool mitArt10, double scale)
{
    constexpr int spalte = 8;
    const int n = mitArt10 ? 5 : (typ == u'H' || typ == u'k' || typ == u'p') ? 4 : 3;
    const int hoechstens = int(std::lround(scale * 100));
    const int mindestens = int(std::lround(scale * 50));
    return qMax(mindestens, qMin(n * spalte, hoechstens)) + 4;
}

MultiGitter multiGitter(int clientBreite, int zelle)
{
    MultiGitter g;
    if (zelle < 1) zelle = 1;
    g.spalten = qMax(1, clientBreite / zelle);
    // Every column but the last is one cell wide; the last one fills what is left less a pixel per grid line,
    // so that the grid never needs a horizontal scroll bar.
    g.letzteBreite = qMax(1, clientBreite - g.spalten - (g.spalten - 1) * zelle);
    g.zeilen = 1000 / g.spalten + 1;
    return g;
}

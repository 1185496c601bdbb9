/*
 * Works out the contest window's entry layout from the contest record and the header's entries.
 * ausKopf fills ContLogSetupEingaben from the contest header, and eingabeModusAnwenden may adjust
 * it. berechneContLogSetup then decides per field whether it is typed or shows its value. It also
 * sets the captions, the cursor order, the current band and mode and the score captions.
 * periodeAktuell picks the band period for automatic band choice. The rest compute column
 * positions for the pv7 layout and the multiplier grid's cell size and shape.
 */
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
    // An unreadable start date makes the period never current. An empty end date makes it a single
    // day.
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
    // The end time is excluded: a period ending at 12:00:00 is no longer current at 12:00:00. A
    // start time later than the end time is never current.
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
    // Only with pv7 and mode 1 or 2. Mode 1 takes date and time from the clock and types the
    // reports; mode 2 does the reverse.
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
    // A membership-number kind counts as found even with an empty caption. Its field still gets
    // its caption flag, with a blank text that receives no number prefix.
    return !text.isEmpty() || art == rstart::MitgliedNr;
}

namespace {

bool modeImContest(const TContestRec& r, const QString& m)
{
    for (const QString& s : r.ModeArray)
        if (s == m) return true;
    return false;
}

// The exchange fields 2..4, received and sent.
EntryFeld empfFeld(int i)
{
    // i = 0 gives eRSTr2, and 1 and 2 give the fields that follow it in the enum; sendFeld does
    // the same from eRSTs2.
    return EntryFeld(int(EntryFeld::eRSTr2) + i);
}
EntryFeld sendFeld(int i)
{
    return EntryFeld(int(EntryFeld::eRSTs2) + i);
}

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
    // A band switch button needs at least two bands. The wide caption "Bandwechsel" is used only
    // for exactly two outside pv7.
    s.bandButton = nb >= 2;
    s.bandButtonBreit = nb == 2 && !e.contestpv7;
    s.bandButtonCaption = s.bandButtonBreit ? QStringLiteral("Bandwechsel") : QStringLiteral("Band");
    s.aktBand = r.BandArray[0];
    // lastBand is a 1-based index into BandArray. Outside 1..100 or on an empty entry, the first
    // entry stays current.
    if (e.lastBand >= 1 && e.lastBand <= 100 && r.BandArray[size_t(e.lastBand - 1)].unicode() != 0)
        s.aktBand = r.BandArray[size_t(e.lastBand - 1)];
    if (e.bandAuto) {
        for (const TBandBisZeit& p : r.BandBisZeit) {
            if (!periodeAktuell(p, e.heuteUTC, e.jetztUTC)) continue;
            bool drin = false;
            for (QChar c : p.band)
                if (c.unicode() != 0 && c == s.aktBand) drin = true;
            if (!drin && p.band[0].unicode() != 0) s.aktBand = p.band[0];
            // Only the first current period is used, even if it lists no band. The current band
            // changes only when it is not among that period's bands, and then to the period's
            // first band.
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
    // The generic entries become the contest's Digimode when one is set; otherwise DIGITAL becomes
    // "DIGI" and MGM stays "MGM".
    if (mode == QLatin1String("DIGITAL")) {
        mode = QStringLiteral("DIGI");
        if (!r.Digimode.isEmpty()) mode = r.Digimode;
    } else if (mode == QLatin1String("MGM") && !r.Digimode.isEmpty()) {
        mode = r.Digimode;
    }
    // For example, an eight-character Digimode is cut to its first six characters.
    s.aktMode = mode.left(6);
    // The mode edit is offered when the current mode is the generic DIGI or MGM, or the contest
    // has a single mode, provided the contest lists the generic entry.
    s.emodeSichtbar =
        ((s.aktMode == QLatin1String("DIGI") || nm == 1) && modeImContest(r, QStringLiteral("DIGITAL"))) ||
        ((s.aktMode == QLatin1String("MGM") || nm == 1) && modeImContest(r, QStringLiteral("MGM")));
    using F = EntryFeld;
    auto feld = [&s](F f) -> ContLogFeld& { return s.feld(f); };
    feld(F::emode).edit = s.emodeSichtbar;

    // Date and time from the clock or typed.
    s.zeitauto = e.zeitAuto;
    s.datumauto = e.datumAuto;
    // Each of date and time is either typed or shown as a value from the clock, never both.
    feld(F::eZeit).edit = !s.zeitauto;
    feld(F::eZeit).wert = s.zeitauto;
    feld(F::eDatum).edit = !s.datumauto;
    feld(F::eDatum).wert = s.datumauto;

    // Reports and exchange fields.
    feld(F::eCall).edit = true;
    feld(F::eCall2).edit = swl;
    feld(F::eRSTs1).edit = e.rstsVorgeben;
    feld(F::eRSTs1).wert = !e.rstsVorgeben;
    for (int i = 0; i < 3; ++i)
        feld(sendFeld(i)).edit = false;
    feld(F::eRSTr1).wert = false;
    for (int i = 0; i < 3; ++i)
        feld(empfFeld(i)).wert = false;
    feld(F::eRSTs2).wert = true;
    // In SWL mode both stations' reports are typed. RSTr1 then holds the second station's report,
    // so its caption reads "RSTs2".
    if (swl) {
        feld(F::eRSTs1).edit = true;
        feld(F::eRSTs2).edit = true;
        feld(F::eRSTs1).wert = false;
        feld(F::eRSTs2).wert = false;
        feld(F::eRSTs3).edit = r.DrittRSTs != 0;
        feld(F::eRSTs4).edit = r.ViertRSTs != 0;
        feld(F::eRSTr1).captionText = QStringLiteral("RSTs2");
        feld(F::eRSTs1).captionText = QStringLiteral("RSTs");
    } else {
        feld(F::eRSTr1).captionText = QStringLiteral("RSTr");
        feld(F::eRSTs1).captionText = QStringLiteral("RSTs");
    }
    const int sendArt[] = {r.ZweitRSTs, r.DrittRSTs, r.ViertRSTs};
    for (int i = 0; i < 3; ++i)
        if (sendArt[i] != 0 && (swl || e.showRSTs)) feld(sendFeld(i)).edit = true;
    // When the second sent field is not typed, its value shows instead, along with the combined
    // sent caption.
    feld(F::eRSTs2).wert = !feld(F::eRSTs2).edit;
    s.sendeCaptionSichtbar = !feld(F::eRSTs2).edit;
    for (int i = 0; i < 3; ++i)
        feld(sendFeld(i)).caption = feld(sendFeld(i)).edit;
    const int empfArt[] = {r.ZweitRSTr, r.DrittRSTr, r.ViertRSTr};
    // The second received field is also typed when sZweitRSTs is not empty, even without a kind.
    feld(F::eRSTr2).edit = r.ZweitRSTr != 0 || !r.sZweitRSTs.isEmpty();
    feld(F::eRSTr3).edit = r.DrittRSTr != 0;
    feld(F::eRSTr4).edit = r.ViertRSTr != 0;
    for (int i = 0; i < 3; ++i)
        feld(empfFeld(i)).wert = !feld(empfFeld(i)).edit;
    feld(F::eRSTr1).edit = e.rstrVorgeben;
    feld(F::eRSTr1).wert = !e.rstrVorgeben;
    // In SWL mode without preset sent reports, both report fields switch to shown values,
    // overriding the settings above.
    if (swl && !e.rstsVorgeben) {
        feld(F::eRSTs1).edit = false;
        feld(F::eRSTr1).edit = false;
        feld(F::eRSTs1).wert = true;
        feld(F::eRSTr1).wert = true;
    }
    // Frequency, name and QTH show for the types that log them.
    const bool nameQth = (e.typ == u'I' || e.typ == u'l') && !swl;
    for (F f : {F::eFreq, F::eName, F::eQTH}) {
        feld(f).edit = nameQth;
        feld(f).caption = nameQth;
    }
    // The calls' captions go with their edits; the reports', the mode's, the date's and the time's always show
    // (their values stand in place of the edits that are not typed).
    feld(F::eCall).caption = feld(F::eCall).edit;
    feld(F::eCall2).caption = feld(F::eCall2).edit;
    for (F f : {F::eRSTs1, F::eRSTr1, F::emode, F::eDatum, F::eZeit})
        feld(f).caption = true;

    // Cursor order.
    if (swl) {
        s.tabFolge = {F::eCall,  F::eRSTs1, F::eRSTs2, F::eRSTs3, F::eRSTs4, F::eCall2, F::eRSTr1,
                      F::eRSTr2, F::eRSTr3, F::eRSTr4, F::eFreq,  F::eName,  F::eQTH};
    } else if (e.contestpv7) {
        s.tabFolge = {F::eCall,  F::eRSTr1, F::eRSTr2, F::eRSTr3, F::eRSTr4, F::eFreq, F::eName, F::eQTH,
                      F::eRSTs1, F::eRSTs2, F::eRSTs3, F::eRSTs4, F::eDatum, F::eZeit, F::emode};
    } else {
        s.tabFolge = {F::eCall,  F::eRSTs1, F::eRSTs2, F::eRSTs3, F::eRSTs4, F::eRSTr1, F::eRSTr2,
                      F::eRSTr3, F::eRSTr4, F::eCall2, F::eFreq,  F::eName,  F::eQTH};
    }
    // Tags count from 1 in cursor order; fields outside the list keep the tag they had.
    for (int i = 0; i < s.tabFolge.size(); ++i)
        feld(s.tabFolge[i]).tag = i + 1;

    // Captions of the exchange fields: the kind's caption, then the contest's own caption.
    for (int i = 0; i < 3; ++i) {
        feld(empfFeld(i)).captionText = QString();
        feld(sendFeld(i)).captionText = QString();
        feld(empfFeld(i)).caption = false;
    }
    // Captions are set only for typed received fields. The sent field of the same place gets the
    // same text, so sent captions follow the received kind.
    auto setzeFeldCaption = [&](int i, const QString& text) {
        if (!feld(empfFeld(i)).edit) return;
        feld(empfFeld(i)).captionText = text + QLatin1Char(' ');
        feld(sendFeld(i)).captionText = text + QLatin1Char(' ');
        feld(empfFeld(i)).caption = true;
    };
    for (int i = 0; i < 3; ++i) {
        QString text;
        if (feldCaptionAusArt(empfArt[i], e.typ, text)) setzeFeldCaption(i, text);
    }
    const QString eigene[] = {r.RST2caption, r.RST3caption, r.RST4caption};
    for (int i = 0; i < 3; ++i)
        if (!eigene[i].isEmpty()) setzeFeldCaption(i, eigene[i]);
    for (int i = 0; i < 3; ++i) {
        QString& c = *feld(empfFeld(i)).captionText;
        // Non-blank captions are numbered with '&' before the digit; for example, "DOK " becomes
        // "&1 : DOK ".
        if (!c.trimmed().isEmpty()) c = QStringLiteral("&%1 : ").arg(i + 1) + c;
    }
    // The sent captions never get the number prefix, so the combined caption reads like "DOK / Nr
    // ". The third and fourth parts join only when the contest defines their received kinds.
    QString sendName = s.caption(F::eRSTs2).trimmed();
    if (r.DrittRSTr != 0) sendName += QStringLiteral(" / ") + s.caption(F::eRSTs3).trimmed();
    if (r.ViertRSTr != 0) sendName += QStringLiteral(" / ") + s.caption(F::eRSTs4).trimmed();
    s.sendeCaption = sendName + QLatin1Char(' ');

    // Score captions.
    const QString bn = bandName(s.aktBand);
    s.leqso = QStringLiteral("QSO ") + bn;
    s.lemulti = (e.typ == u'5' || e.typ == u'P') ? QString::fromUtf8("Präfixe ") : QStringLiteral("Multi ");
    // With multipliers counted per band, the caption names the current band.
    if (multiProBandweise(r.MultiPro)) s.lemulti += bn;
    s.lePunkte = hpbrow::TextDE_EN(QStringLiteral("Punkte "), QStringLiteral("Score ")) + bn;
    return s;
}

void ContLogSetup::nameQthUmschalten()
{
    // The QTH field decides the new state for all three fields; the call's name shows exactly
    // while they are hidden.
    const bool zeigen = !zeigt(EntryFeld::eQTH);
    for (EntryFeld f : {EntryFeld::eQTH, EntryFeld::eName, EntryFeld::eFreq}) {
        feld(f).edit = zeigen;
        feld(f).caption = zeigen;
    }
    callnameSichtbar = !zeigen;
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

Pv7Spalten pv7Spalten(bool qthSichtbar, bool feld2, bool feld3, bool feld4)
{
    Pv7Spalten s;
    int* x = s.x;
    // Cumulative column edges: 150, 278, 326, 422, 518, 638.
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
    // Eight pixels per character: 5 characters with kind 10, 4 for types H, k and p, else 3. At
    // scale 1 a three-character cell is max(50, min(24, 100)) + 4 = 54.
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
    // Rows for 1000 cells. For example, width 540 and cell 54 give 10 columns, a last column of
    // 540 - 10 - 9 * 54 = 44 and 101 rows.
    g.zeilen = 1000 / g.spalten + 1;
    return g;
}

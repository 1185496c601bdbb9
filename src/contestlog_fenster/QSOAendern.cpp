/*
 * Edits one stored QSO of the contest log in a modal dialog. TContestEingabeStd2Ctrl::Execute
 * first fills a record of field texts from the table's current QSO through QSOInRec, which also
 * keeps a copy of that QSO and of the opening texts. It then shows either a caller's dialog or
 * TContestEingabeStd2Form. On acceptance, RecInQSO compares every field with the opening texts,
 * writes only the changed ones, recomputes the points, and sets dosetze when the log needs
 * counting anew. The form copies the record into its edits and back, and while the call is typed
 * it lets the control derive the prefix or DXCC again. NachAendern afterwards recounts the entry
 * model and renumbers the log when dosetze is set.
 */
#include "contestlog_fenster/QSOAendern.h"
#include "core/Kurz.h"

#include "contest/ContestFkt.h"
#include "contestlog/EntryModel.h"
#include "contestlog/QSOLoeschen.h"
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "logdb/dbContest.h"
#include "refdata/ToBaender.h"
#include "refdata/ToLocator.h"
#include "refdata_fenster/DatenPrefixListe.h"
#include "ui/Messages.h"
#include "ui/hpEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

using kurz::D;
// The caption of every warning about input that cannot be read.
const QString kUngueltig = QStringLiteral("Ungültige Daten!");

QString freqText(float f)
{
    // A frequency of 0 shows as an empty edit; any other frequency shows with up to seven
    // significant digits in the C locale, so 14025.5 gives "14025.5".
    return f == 0 ? QString() : QLocale::c().toString(double(f), 'g', 7);
}

// The texts of the edits that carry the QSO's fields, for the comparison with the opening state.
bool gleichSende(const TContestEingabeStd2CtrlRec& a, const TContestEingabeStd2CtrlRec& b)
{
    return a.eRSTs1_s == b.eRSTs1_s && a.eRSTs2_s == b.eRSTs2_s && a.eRSTs3_s == b.eRSTs3_s && a.eRSTs4_s == b.eRSTs4_s;
}
bool gleichEmpfang(const TContestEingabeStd2CtrlRec& a, const TContestEingabeStd2CtrlRec& b)
{
    return a.eRSTr1_s == b.eRSTr1_s && a.eRSTr2_s == b.eRSTr2_s && a.eRSTr3_s == b.eRSTr3_s && a.eRSTr4_s == b.eRSTr4_s;
}

} // namespace

TContestEingabeStd2Ctrl::TContestEingabeStd2Ctrl(const Umgebung& um) : u(um) {}

bool TContestEingabeStd2Ctrl::prefixMulti() const
{
    // Multiplier kind 1 or 22 in the set makes the multiplier field the prefix; otherwise it is
    // the DXCC.
    return u.rec->MultiSet.test(1) || u.rec->MultiSet.test(22);
}

void TContestEingabeStd2Ctrl::QSOInRec(TContestEingabeStd2CtrlRec& r)
{
    const TContestRec& cr = *u.rec;
    // tempQSO keeps the QSO as it was opened: RecInQSO compares with it, and a cancel or an
    // unchanged dialog puts it back into the table.
    tempQSO = u.dbQSO->neuRecContestQSO;
    const TContLog& q = tempQSO;
    const uint8_t typ = uint8_t(u.kopf->neuRecContestKopf.typ());
    r = TContestEingabeStd2CtrlRec{};
    // With "DIGITAL" among the contest's modes, the mode is a free-text edit instead of the combo
    // box.
    r.mitdigital = std::find(cr.ModeArray.begin(), cr.ModeArray.end(), QStringLiteral("DIGITAL")) != cr.ModeArray.end();
    if (r.mitdigital) r.emode_s = q.Mode();
    r.eRSTr2_v = u.eRSTr2;
    r.eRSTr3_v = u.eRSTr3;
    r.eRSTr4_v = u.eRSTr4;
    r.lnummer_s = QStringLiteral("Nummer") + QStringLiteral(":   ") + QString::number(q.lfdNummer());
    r.eCall_s = q.CALL();
    r.eCall2_s = q.Call2();
    r.eCall2_v = r.lcall2_v = cr.SWLMode;
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(TContestFkt::GetRSTs(q), s1, s2, s3, s4);
    // In listener mode the sent exchange goes into the received edits and the received exchange
    // into the sent edits, matching the swap in exchange.
    if (cr.SWLMode) {
        r.eRSTr1_s = s1, r.eRSTr2_s = s2, r.eRSTr3_s = s3, r.eRSTr4_s = s4;
        r.lerstr_s = QStringLiteral("RST2");
    } else {
        r.eRSTs1_s = s1, r.eRSTs2_s = s2, r.eRSTs3_s = s3, r.eRSTs4_s = s4;
        r.lerstr_s = QStringLiteral("RSTr");
    }
    TContLogAlle::ZerlegeRST(TContestFkt::GetRSTr(q), s1, s2, s3, s4);
    if (cr.SWLMode) {
        r.eRSTs1_s = s1, r.eRSTs2_s = s2, r.eRSTs3_s = s3, r.eRSTs4_s = s4;
    } else {
        r.eRSTr1_s = s1;
        r.eRSTr2_s = s2;
        // For contest types 7, p, i, k and v, and for type n with Call2 "IBFD", the second
        // received part shows the QSO's second call instead of the split part; for type n it shows
        // the QSO's own call.
        if (QByteArray("7pikv").contains(char(typ)) || (typ == 'n' && q.Call2() == QLatin1String("IBFD")))
            r.eRSTr2_s = typ == 'n' ? q.CALL() : q.Call2();
        // Type f shows Call2 as the third part, and type w shows it as the fourth.
        r.eRSTr3_s = typ == 'f' ? q.Call2() : s3;
        r.eRSTr4_s = typ == 'w' ? q.Call2() : s4;
    }
    r.eFreq_si = q.freq();
    for (const QString& m : cr.ModeArray)
        if (!m.isEmpty()) r.mode_ts << m;
    for (const QChar b : cr.BandArray)
        if (!b.isNull() && oBaender) r.band_ts << oBaender->Code2BandName(b, false);
    const QString bandName = oBaender ? oBaender->Code2BandName(QChar(q.Bandcode()), false) : QString();
    // A mode or band missing from its list leaves the index as the fresh record has it; with
    // duplicates, the last match wins.
    for (int i = 0; i < r.mode_ts.size(); ++i)
        if (r.mode_ts[i] == q.Mode()) r.mode_i = i;
    for (int i = 0; i < r.band_ts.size(); ++i)
        if (r.band_ts[i] == bandName) r.band_i = i;
    r.mode_tss = r.mode_ts.value(r.mode_i);
    r.band_tss = r.band_ts.value(r.band_i);
    // A date below 1 or a time below 0 shows as an empty edit.
    r.eDatum_s = q.Datum() < 1 ? QString() : D().DateToDateString(q.Datum(), QStringLiteral("dd.mm.yyyy"));
    r.ezeit_s = q.Zeit() < 0 ? QString() : D().TimeToTimeString(q.Zeit(), QStringLiteral("hh:mm"));
    r.eQSLw_c = char(q.qsls());
    r.eqslr_c = char(q.QSLr());
    if (prefixMulti()) {
        r.eMulti_s = q.Prefix();
        r.lemulti_s = QStringLiteral("Präfix");
    } else {
        r.eMulti_s = q.DXCC();
        r.lemulti_s = QStringLiteral("DXCC");
    }
    const QString nq = q.NameQTH();
    // NameQTH holds "name;QTH", so "Max;Berlin" splits into Max and Berlin; without a semicolon
    // the whole text is the QTH.
    const int p = int(nq.indexOf(QLatin1Char(';')));
    r.eName_s = p < 0 ? QString() : nq.left(p);
    r.eQTH_s = p < 0 ? nq : nq.mid(p + 1);
    // m_start is the opening state that RecInQSO compares the dialog with.
    m_start = r;
}

void TContestEingabeStd2Ctrl::CallChange(TContestEingabeStd2CtrlRec& r)
{
    TContLog& q = u.dbQSO->neuRecContestQSO;
    // The call goes into the table's current copy, at most 12 characters, so the rules can derive
    // prefix, DXCC and points while the call is typed; Execute puts tempQSO back on a cancel.
    q.setCALL(r.eCall_s.left(12));
    if (u.regeln) u.regeln->GetWerteStd(*u.dbQSO, *u.kopf, *u.rec, u.punkte);
    if (prefixMulti()) {
        r.eMulti_s = q.Prefix();
        r.lemulti_s = QStringLiteral("Präfix");
    } else {
        r.eMulti_s = q.DXCC();
        r.lemulti_s = QStringLiteral("DXCC");
    }
}

// The four parts of one exchange joined; outside listener mode the serial number parts (by the field kinds
// 2..4 of that direction) are padded as when a QSO is saved.
static QString teileZusammen(QStringList t, const int (&arten)[3], bool swl)
{
    // Listener mode keeps the parts as typed.
    if (!swl)
        for (int i = 0; i < 3; ++i)
            if (istNummerArt(arten[i])) t[i + 1] = nummerDreistellig(t[i + 1]);
    return TContLogAlle::ErstelleRST(t[0], t[1], t[2], t[3]);
}

QString TContestEingabeStd2Ctrl::exchange(const TContestEingabeStd2CtrlRec& r, bool gesendet) const
{
    const TContestRec& cr = *u.rec;
    const int sArten[3] = {cr.ZweitRSTs, cr.DrittRSTs, cr.ViertRSTs};
    const int rArten[3] = {cr.ZweitRSTr, cr.DrittRSTr, cr.ViertRSTr};
    const QStringList s{r.eRSTs1_s, r.eRSTs2_s, r.eRSTs3_s, r.eRSTs4_s};
    const QStringList e{r.eRSTr1_s, r.eRSTr2_s, r.eRSTr3_s, r.eRSTr4_s};
    // In listener mode the two edit groups are swapped.
    return teileZusammen(gesendet != cr.SWLMode ? s : e, gesendet ? sArten : rArten, cr.SWLMode);
}

void TContestEingabeStd2Ctrl::empfangeneArt(TContLog& q, int art, const QString& teil)
{
    const uint8_t typ = uint8_t(u.kopf->neuRecContestKopf.typ());
    switch (art) {
    case 4:
        // Kind 4 applies only to calls IstDLCall accepts for the contest type; a part DOKok
        // rejects clears both DOK halves.
        if (!TContLogAlle::IstDLCall(q.CALL(), typ)) break;
        if (TContLogAlle::DOKok(teil, typ)) {
            // A valid three-character part of J and a digit is refused with a warning and leaves
            // the DOK as it was.
            if (teil.size() == 3 && teil.startsWith(QLatin1Char('J')) && teil.at(1).isDigit()) {
                oMessages->hpAchtung(kUngueltig, QStringLiteral("Fehler bei DOK-Angabe"));
            } else {
                // The first six characters go to DOK1 and the rest to DOK2.
                q.setDOK1(teil.left(6));
                q.setDOK2(teil.mid(6));
            }
        } else {
            q.setDOK1(QString());
            q.setDOK2(QString());
        }
        break;
    case 5:
    case 6:
        // A part shorter than four characters changes nothing.
        if (teil.size() < 4) break;
        if (ToLocator::CheckLocPrim(teil)) {
            // A valid locator is cut to six characters and gets its distance from the rules, or 0
            // without rules. For type J it is kept only on band codes k and l.
            q.setLOC_(teil.left(6));
            q.setkm(u.regeln ? u.regeln->GetContEntf(teil.left(6)) : 0);
            if (typ == 'J' && q.Bandcode() != 'k' && q.Bandcode() != 'l') {
                q.setLOC_(QString());
                q.setkm(0);
            }
        } else {
            // An invalid locator keeps the old one but sets the distance to 0.
            oMessages->hpAchtung(kUngueltig, QStringLiteral("Fehler bei Locator-Angabe"));
            q.setkm(0);
        }
        break;
    case 8:
    case 17:
        q.setDOK1(teil.left(6));
        q.setDOK2(teil.mid(6));
        break;
    case 12:
        // Kind 12 stores whatever USStaatok returns for the part.
        q.setWAZ_USStaat(TContLogAlle::USStaatok(teil));
        break;
    case 15:
        // Kinds 15, 16 and 19 store their first 2, 4 or 6 characters, but not when those are
        // blank.
        if (!teil.left(2).trimmed().isEmpty()) q.setWAZ_USStaat(teil.left(2));
        break;
    case 16:
        if (!teil.left(4).trimmed().isEmpty()) q.setCall2(teil.left(4));
        break;
    case 19:
        if (!teil.left(6).trimmed().isEmpty()) q.setCall2(teil.left(6));
        break;
    default:
        break;
    }
}

TContestEingabeStd2Ctrl::Ergebnis TContestEingabeStd2Ctrl::RecInQSO(const TContestEingabeStd2CtrlRec& r)
{
    const TContestRec& cr = *u.rec;
    const uint8_t typ = uint8_t(u.kopf->neuRecContestKopf.typ());
    const TContestEingabeStd2CtrlRec& a = m_start;
    dosetze = false;

    // Each flag compares a dialog text with the opening text in m_start, not with the stored QSO,
    // so a field the operator left alone is not written from the dialog.
    const bool callNeu = r.eCall_s != a.eCall_s;
    const bool call2Neu = r.eCall2_s != a.eCall2_s;
    const bool sendeNeu = !gleichSende(r, a);
    const bool empfangNeu = !gleichEmpfang(r, a);
    const bool modeNeu = r.mode_i != a.mode_i || r.emode_s != a.emode_s;
    const bool bandNeu = r.band_i != a.band_i;
    const bool datumNeu = r.eDatum_s != a.eDatum_s;
    const bool zeitNeu = r.ezeit_s != a.ezeit_s;
    const bool multiNeu = r.eMulti_s != a.eMulti_s;
    const bool qslNeu = r.eQSLw_c != a.eQSLw_c || r.eqslr_c != a.eqslr_c;
    const bool nameNeu = r.eName_s != a.eName_s || r.eQTH_s != a.eQTH_s;
    // Frequencies are compared through their display text, so a value that shows the same counts
    // as unchanged.
    const bool freqNeu = freqText(r.eFreq_si) != freqText(a.eFreq_si);
    if (!(callNeu || call2Neu || sendeNeu || empfangNeu || modeNeu || bandNeu || datumNeu || zeitNeu || multiNeu ||
          qslNeu || nameNeu || freqNeu))
        return Ergebnis::unveraendert;

    // The new date and time are checked first: a QSO is never stored with a date or time that cannot be read.
    int datum = tempQSO.Datum(), zeit = tempQSO.Zeit();
    if (datumNeu) datum = D().DateStringToDate(r.eDatum_s, QStringLiteral("dd.mm.yyyy"));
    if (zeitNeu) zeit = D().TimeStringToTime(r.ezeit_s, QStringLiteral("hh:mm"));
    // A negative date or time stops the save with a warning before anything is written; when both
    // fail, the date message is shown.
    if (datum < 0 || zeit < 0) {
        oMessages->hpAchtung(kUngueltig, datum < 0 ? QStringLiteral("Fehler bei Datums-Angabe")
                                                   : QStringLiteral("Fehler bei Zeit-Angabe"));
        return Ergebnis::fehler;
    }

    TContLog q = tempQSO;
    if (callNeu) q.setCALL(r.eCall_s);
    if (call2Neu) q.setCall2(r.eCall2_s);
    if (sendeNeu) TContestFkt::SetRSTs(exchange(r, true), q);
    // empfangen starts as the stored received exchange and is replaced only when the received
    // edits changed; the comparison further down uses it.
    QString empfangen = TContestFkt::GetRSTr(tempQSO);
    QString e2, e3, e4;
    if (empfangNeu) {
        empfangen = exchange(r, false);
        TContestFkt::SetRSTr(empfangen, q);
        QString e1;
        TContLogAlle::ZerlegeRST(empfangen, e1, e2, e3, e4);
        if (!cr.SWLMode) {
            // Outside listener mode, types 7, n, p, i, k and v take Call2 from the second received
            // part, and type f takes it from the third.
            if (QByteArray("7npikv").contains(char(typ))) q.setCall2(e2);
            if (typ == 'f') q.setCall2(e3);
        }
    }
    // Prefix, DXCC and points of a changed call.
    if (callNeu && u.regeln) {
        // The rules work on the table's current record, so q goes in and comes back with the
        // prefix, DXCC and points of the new call.
        u.dbQSO->neuRecContestQSO = q;
        u.regeln->GetWerteStd(*u.dbQSO, *u.kopf, cr, u.punkte);
        q = u.dbQSO->neuRecContestQSO;
    }
    if (empfangNeu) {
        const int arten[3] = {cr.ZweitRSTr, cr.DrittRSTr, cr.ViertRSTr};
        const QString teile[3] = {e2, e3, e4};
        const QString alt[3] = {m_start.eRSTr2_s, m_start.eRSTr3_s, m_start.eRSTr4_s};
        const QString neu[3] = {r.eRSTr2_s, r.eRSTr3_s, r.eRSTr4_s};
        for (int i = 0; i < 3; ++i)
            if (cr.SWLMode || alt[i] != neu[i] || (callNeu && arten[i] == 4)) empfangeneArt(q, arten[i], teile[i]);
    }
    // A non-empty digital mode text wins over the combo box's text.
    if (modeNeu) q.setMode(r.emode_s.isEmpty() ? r.mode_tss : r.emode_s);
    if (datumNeu) q.setDatum(datum);
    if (zeitNeu) q.setZeit(zeit);
    if (qslNeu) {
        q.setqsls(uint8_t(r.eQSLw_c));
        q.setQSLr(uint8_t(r.eqslr_c));
    }
    if (multiNeu) {
        if (prefixMulti())
            q.setPrefix(r.eMulti_s);
        else
            q.setDXCC(r.eMulti_s);
    }
    // The band name is turned back into its one-character code.
    if (bandNeu && oBaender) q.setBandcode(uint8_t(oBaender->BandName2Code(r.band_tss).toLatin1()));
    // The joined "name;QTH" is cut to 25 characters.
    if (nameNeu) q.setNameQTH((r.eName_s + QLatin1Char(';') + r.eQTH_s).left(25));
    if (freqNeu) q.setfreq(r.eFreq_si);

    const TContLog& o = tempQSO;
    // A QSO marked as a duplicate loses the mark when its call changes, and the log then has to be
    // counted anew.
    if (q.CALL() != o.CALL() && q.istdoppelt()) {
        q.setistdoppelt(false);
        dosetze = true;
    }
    // The points through the log's one points function, with the QSO as the table's current record.
    u.dbQSO->neuRecContestQSO = q;
    // The points are clamped to 0..65535 for the 16-bit field.
    if (u.punkte) q.setPkt(uint16_t(std::clamp(u.punkte(cr, *u.kopf, *u.dbQSO, nullptr, nullptr, nullptr), 0, 0xFFFF)));
    const auto& m = cr.MultiSet;
    // dosetze is set when a value that one of the contest's multiplier kinds counts has changed:
    // the call for 10 or 1, DXCC for 2 or 14, WAZ_USStaat for 12 or 15, Call2 for 16 or 19, and
    // the locator for 5 or 6.
    if ((q.CALL() != o.CALL() && (m.test(10) || m.test(1))) || (q.DXCC() != o.DXCC() && (m.test(2) || m.test(14))) ||
        (q.WAZ_USStaat() != o.WAZ_USStaat() && (m.test(12) || m.test(15))) ||
        (q.Call2() != o.Call2() && (m.test(16) || m.test(19))) || (q.LOC_() != o.LOC_() && (m.test(5) || m.test(6))))
        dosetze = true;
    if (!dosetze && (m.test(4) || m.test(8) || m.test(17))) dosetze = TContestFkt::GetDOK(q) != TContestFkt::GetDOK(o);
    if (!dosetze && (m.test(1) || m.test(22))) dosetze = q.Prefix() != o.Prefix();
    // Failing those checks, a changed received exchange, band or mode also sets dosetze.
    if (!dosetze) dosetze = empfangen != TContestFkt::GetRSTr(o);
    if (!dosetze) dosetze = q.Bandcode() != o.Bandcode() || q.Mode() != o.Mode();
    // For contest types 7, n, p, f and k, every write sets dosetze.
    if (QByteArray("7npfk").contains(char(typ))) dosetze = true;

    u.dbQSO->neuRecContestQSO = q;
    // Change writes the table's current record, which now holds q.
    if (!u.dbQSO->Change(eDBChangeStd)) {
        // The stored QSO stays as it was.
        u.dbQSO->neuRecContestQSO = tempQSO;
        dosetze = false;
        oMessages->hpFehler(QStringLiteral("Das QSO konnte nicht gespeichert werden."));
        return Ergebnis::fehler;
    }
    return Ergebnis::geschrieben;
}

TContestEingabeStd2Ctrl::Ergebnis TContestEingabeStd2Ctrl::Execute()
{
    TContestEingabeStd2CtrlRec r;
    QSOInRec(r);
    bool ok = false;
    // A dialog the caller supplies replaces the form; it fills r itself and returns true to save.
    if (u.zeigeDialog) {
        ok = u.zeigeDialog(r, *this);
    } else {
        TContestEingabeStd2Form f(this);
        f.DatenInForm(r);
        // Only the save button gives the result 1; Escape and cancel reject.
        ok = f.ShowTransparentModal() == 1;
        if (ok) f.DatenAusForm(r);
    }
    if (!ok) {
        // A call edit may have changed the table's copy; it goes back to the stored QSO.
        u.dbQSO->neuRecContestQSO = tempQSO;
        return Ergebnis::abgebrochen;
    }
    const Ergebnis e = RecInQSO(r);
    // When nothing changed, the table's copy, which a call edit may have altered, goes back to the
    // stored QSO.
    if (e == Ergebnis::unveraendert) u.dbQSO->neuRecContestQSO = tempQSO;
    return e;
}

// ---- the form ---------------------------------------------------------------------------------------------

TContestEingabeStd2Form::TContestEingabeStd2Form(TContestEingabeStd2Ctrl* ctrl, QWidget* parent)
    : ThpForm(parent), Ctrl(ctrl)
{
    setWindowTitle(QStringLiteral("QSO ändern"));
    auto* g = new QGridLayout(this);
    // With gross set, the edit turns what is typed into upper case; only textEdited, that is user
    // input, triggers this, and the cursor position is kept.
    auto edit = [&](int maxLen, bool gross) {
        auto* e = new ThpEdit(this);
        e->setMaxLength(maxLen);
        if (gross)
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            });
        return e;
    };
    // Each caption sits left of its control and is that control's buddy, so a mnemonic like "&QSL
    // s" moves the focus to the field.
    auto zeile = [&](int reihe, int spalte, const QString& text, QWidget* w) {
        auto* l = new QLabel(text, this);
        l->setBuddy(w);
        g->addWidget(l, reihe, spalte);
        g->addWidget(w, reihe, spalte + 1);
        return l;
    };
    eCall = edit(14, true);
    eCall2 = edit(14, true);
    eRSTs1 = edit(3, true);
    eRSTs2 = edit(21, true);
    eRSTs3 = edit(21, true);
    eRSTs4 = edit(21, true);
    eRSTr1 = edit(12, true);
    eRSTr2 = edit(21, true);
    eRSTr3 = edit(21, true);
    eRSTr4 = edit(21, true);
    eDatum = edit(10, true);
    ezeit = edit(14, true);
    eQSLw = edit(1, false);
    eqslr = edit(1, false);
    eMulti = edit(6, true);
    eName = edit(25, false);
    eQTH = edit(25, false);
    eFreq = edit(25, false);
    emode = edit(10, true);
    combomode = new QComboBox(this);
    comboband = new QComboBox(this);
    lnummer = new QLabel(this);
    g->addWidget(lnummer, 0, 0, 1, 4);
    zeile(1, 0, QStringLiteral("Call"), eCall);
    lcall2 = zeile(1, 2, QStringLiteral("Call2"), eCall2);
    zeile(2, 0, QStringLiteral("RSTs"), eRSTs1);
    lerstr = zeile(2, 2, QStringLiteral("RSTr"), eRSTr1);
    zeile(3, 0, QStringLiteral("2"), eRSTs2);
    zeile(3, 2, QStringLiteral("2"), eRSTr2);
    zeile(4, 0, QStringLiteral("3"), eRSTs3);
    zeile(4, 2, QStringLiteral("3"), eRSTr3);
    zeile(5, 0, QStringLiteral("4"), eRSTs4);
    zeile(5, 2, QStringLiteral("4"), eRSTr4);
    zeile(6, 0, QStringLiteral("Mode"), combomode);
    // The mode edit shares the combo's cell, and DatenInForm shows only one of the two.
    g->addWidget(emode, 6, 1);
    zeile(6, 2, QStringLiteral("Band"), comboband);
    zeile(7, 0, QStringLiteral("Datum"), eDatum);
    zeile(7, 2, QStringLiteral("Zeit"), ezeit);
    zeile(8, 0, QStringLiteral("&QSL s"), eQSLw);
    zeile(8, 2, QStringLiteral("QSL r"), eqslr);
    // The multiplier field with the button that picks a DXCC from the prefix list beside it.
    auto* multiZeile = new QWidget(this);
    auto* multiBox = new QHBoxLayout(multiZeile);
    multiBox->setContentsMargins(0, 0, 0, 0);
    multiBox->addWidget(eMulti, 1);
    btnHoleDXCC = new QToolButton(multiZeile);
    btnHoleDXCC->setText(QStringLiteral("DXCC holen"));
    btnHoleDXCC->setToolTip(QStringLiteral("DXCC aus der DXCC-Liste holen"));
    btnHoleDXCC->setFocusPolicy(Qt::NoFocus);
    // The button stays hidden until the multiplier field is a DXCC.
    btnHoleDXCC->hide();
    multiBox->addWidget(btnHoleDXCC);
    connect(btnHoleDXCC, &QToolButton::clicked, this, [this] { HoleDXCC(); });
    lemulti = zeile(9, 0, QStringLiteral("Präfix"), multiZeile);
    // The caption's buddy becomes the edit rather than the row widget that zeile gave it.
    lemulti->setBuddy(eMulti);
    zeile(9, 2, QStringLiteral("Freq"), eFreq);
    zeile(10, 0, QStringLiteral("Name"), eName);
    zeile(10, 2, QStringLiteral("QTH"), eQTH);
    btnSpeichern = new QPushButton(QStringLiteral("Speichern"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Abbrechen [ESC]"), this);
    g->addWidget(btnSpeichern, 11, 1);
    g->addWidget(BitBtn1, 11, 3);
    // Neither button is an auto default, so Enter in a field presses no button; keyPressEvent
    // moves the focus instead.
    btnSpeichern->setAutoDefault(false);
    BitBtn1->setAutoDefault(false);
    connect(btnSpeichern, &QPushButton::clicked, this, [this] { setModalResult(1); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { reject(); });
    // textChanged also fires on setText; eCallChange ignores those calls through inDateninform.
    connect(eCall, &QLineEdit::textChanged, this, [this] { eCallChange(); });
}

void TContestEingabeStd2Form::eCallChange()
{
    // Calls from DatenInForm's own setText are ignored, and so is any call without a control.
    if (inDateninform || !Ctrl) return;
    // The copy starts from the last record put into the form, so the values without an edit, such
    // as the lists and flags, stay.
    TContestEingabeStd2CtrlRec r = m_rec;
    DatenAusForm(r);
    Ctrl->CallChange(r);
    // Refilling the form sets eCall's text again, which moves the cursor to the end, so the
    // position is put back afterwards.
    const int pos = eCall->cursorPosition();
    DatenInForm(r);
    eCall->setCursorPosition(pos);
}

void TContestEingabeStd2Form::DatenInForm(const TContestEingabeStd2CtrlRec& r)
{
    inDateninform = true;
    m_rec = r;
    eCall->setText(r.eCall_s);
    eCall2->setText(r.eCall2_s);
    const std::pair<ThpEdit*, const QString*> texte[] = {
        {eRSTs1, &r.eRSTs1_s}, {eRSTs2, &r.eRSTs2_s}, {eRSTs3, &r.eRSTs3_s}, {eRSTs4, &r.eRSTs4_s},
        {eRSTr1, &r.eRSTr1_s}, {eRSTr2, &r.eRSTr2_s}, {eRSTr3, &r.eRSTr3_s}, {eRSTr4, &r.eRSTr4_s},
        {eDatum, &r.eDatum_s}, {ezeit, &r.ezeit_s},   {eMulti, &r.eMulti_s}, {eName, &r.eName_s},
        {eQTH, &r.eQTH_s},     {emode, &r.emode_s}};
    for (const auto& [e, t] : texte)
        e->setText(*t);
    eQSLw->setText(r.eQSLw_c ? QString(QLatin1Char(r.eQSLw_c)) : QString());
    eqslr->setText(r.eqslr_c ? QString(QLatin1Char(r.eqslr_c)) : QString());
    eFreq->setText(freqText(r.eFreq_si));
    emode->setVisible(r.mitdigital);
    combomode->setVisible(!r.mitdigital);
    eRSTr2->setEnabled(r.eRSTr2_v);
    eRSTr3->setEnabled(r.eRSTr3_v);
    eRSTr4->setEnabled(r.eRSTr4_v);
    lnummer->setText(r.lnummer_s);
    lerstr->setText(r.lerstr_s);
    lemulti->setText(r.lemulti_s);
    btnHoleDXCC->setVisible(r.lemulti_s == QLatin1String("DXCC"));
    eCall2->setVisible(r.eCall2_v);
    lcall2->setVisible(r.lcall2_v);
    // Empty lists leave the combos' items as they are.
    if (!r.mode_ts.isEmpty()) {
        combomode->clear();
        combomode->addItems(r.mode_ts);
    }
    if (!r.band_ts.isEmpty()) {
        comboband->clear();
        comboband->addItems(r.band_ts);
    }
    combomode->setCurrentIndex(r.mode_i);
    comboband->setCurrentIndex(r.band_i);
    inDateninform = false;
}

void TContestEingabeStd2Form::HoleDXCC()
{
    if (!oDatenPrefixFkt) return;
    oDatenPrefixFkt->HolePrefixPrefix(QString(), nullptr, {});
    QString dxcc;
    oDatenPrefixFkt->HolePrefixPrefixErgebnis(dxcc);
    // An empty result leaves the multiplier field unchanged.
    if (!dxcc.isEmpty()) eMulti->setText(dxcc);
}

void TContestEingabeStd2Form::DatenAusForm(TContestEingabeStd2CtrlRec& r) const
{
    r.eCall_s = eCall->text();
    r.eCall2_s = eCall2->text();
    r.eRSTs1_s = eRSTs1->text();
    r.eRSTs2_s = eRSTs2->text();
    r.eRSTs3_s = eRSTs3->text();
    r.eRSTs4_s = eRSTs4->text();
    r.eRSTr1_s = eRSTr1->text();
    r.eRSTr2_s = eRSTr2->text();
    r.eRSTr3_s = eRSTr3->text();
    r.eRSTr4_s = eRSTr4->text();
    r.eDatum_s = eDatum->text();
    r.ezeit_s = ezeit->text();
    r.eMulti_s = eMulti->text();
    r.eName_s = eName->text();
    r.eQTH_s = eQTH->text();
    // isVisibleTo works before the form is shown. A hidden mode edit gives an empty text, so
    // RecInQSO takes the combo's text.
    r.emode_s = emode->isVisibleTo(const_cast<TContestEingabeStd2Form*>(this)) ? emode->text() : QString();
    auto zeichen = [](const QString& t) {
        const QString s = t.trimmed();
        // Only the first non-blank character counts; an empty field gives 0, which DatenInForm
        // shows as an empty edit.
        return s.isEmpty() ? char(0) : s.at(0).toLatin1();
    };
    r.eQSLw_c = zeichen(eQSLw->text());
    r.eqslr_c = zeichen(eqslr->text());
    bool ok = false;
    // A comma counts as the decimal point, and text that cannot be read gives 0.
    const float f = QLocale::c().toFloat(eFreq->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    // An unchanged frequency text keeps the stored value exactly.
    r.eFreq_si = eFreq->text() == freqText(m_rec.eFreq_si) ? m_rec.eFreq_si : (ok ? f : 0);
    r.mode_i = combomode->currentIndex();
    r.band_i = comboband->currentIndex();
    r.mode_tss = combomode->currentText();
    r.band_tss = comboband->currentText();
}

void TContestEingabeStd2Form::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter moves on to the next field.
        focusNextChild();
        return;
    }
    ThpForm::keyPressEvent(e);
}

namespace qsoaendern {

void NachAendern(EntryModel& m, const TContestRec& rec, TdbContest& kopf, bool dosetze)
{
    // The model's counts are discarded before anything is counted again.
    m.zaehlungVerwerfen();
    int neueNummern = 0;
    // The log is renumbered only when RecInQSO set dosetze; neueNummern receives the number of
    // QSOs that got a new number.
    if (dosetze) qsoloeschen::NeuNummerierungGezaehlt(qsoloeschen::fuerModell(m, rec, kopf), true, true, neueNummern);
    // Multipliers and QSO count come first, then the current multipliers, then the editor's
    // display, each using the counts before it.
    m.BerechneAlleMultiesUndAnzQSO();
    m.ZaehleAktMulties();
    m.AktualisiereMultiesUndPunkteImEditor();
    // The rebuild puts the log in the order of date and time: QSOs entered late move up. The operator is told
    // when numbers changed, so that a list that looks different is not taken for lost QSOs.
    if (neueNummern > 0 && oMessages)
        oMessages->hpHinweis(QStringLiteral("QSO ändern"), QStringLiteral("Neunummerierung"),
                             QStringLiteral("Die Änderung betrifft Multiplikatoren, Doppel-QSOs oder die Wertung: "
                                            "das Log wurde neu aufgebaut und dabei in der Reihenfolge von Datum und "
                                            "Zeit neu nummeriert. %1 %2 eine neue Nummer.")
                                 .arg(neueNummern)
                                 .arg(neueNummern == 1 ? QStringLiteral("QSO hat") : QStringLiteral("QSOs haben")),
                             false);
}

} // namespace qsoaendern

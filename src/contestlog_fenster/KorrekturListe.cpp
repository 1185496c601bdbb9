/*
 * A browse window over the contest's QSO table, for the whole log, one band or a call search. In
 * it, Enter or a double-click hands the current QSO to a change callback, and a delete removes it.
 * The korrektur functions pick the table key and range for the variant, turn the caption line of
 * the log list into calculated cell fields, and read and store the column widths in the contest
 * header's layout bytes. The constructor wires the browser's callbacks to the log list's row text,
 * so rows and cells read as in the log window's list. The destructor saves the widths and clears
 * the row, header, width and cell callbacks.
 */
#include "contestlog_fenster/KorrekturListe.h"

#include "browse/BrowDataSet.h"
#include "browse/hpBrow.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog_fenster/LogFkt.h"
#include "core/ToStrings.h"
#include "logdb/dbContest.h"
#include "ui/Winskal.h"

#include <QKeyEvent>
#include <QStringView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace korrektur {

Schluessel schluesselFuer(Variante v, QChar band, bool isam)
{
    switch (v) {
    case Variante::CallSuche:
        // The call search uses key 2 from "A" with an open end, and the band key 8 runs from the
        // band code to itself. The whole log uses key 13, over the range int2link writes for 1 and
        // 999999999.
        return {2, QStringLiteral("A"), QString()};
    case Variante::Band:
        return {8, QString(band), QString(band)};
    case Variante::GanzesLog:
        break;
    }
    const ToStrings& s = ToStrings::current();
    return {13, s.int2link(1, isam), s.int2link(999999999, isam)};
}

QString titel(Variante v)
{
    return v == Variante::Band ? QStringLiteral("Band - Log (Ändern mit Eingabetaste oder Doppelklick)")
                               : QStringLiteral("QSO - Liste (ändern mit Eingabetaste oder Doppelklick)");
}

int spaltenBreite(const TContestKopf& k, int i)
{
    // Columns count from 1 to kSpalten. Each has a 16-bit value, two bytes per column from
    // KopfSpalten_, so column 3 lies at offset +4.
    if (i < 1 || i > kSpalten) return 0;
    return k.layoutBytes().i16(TContestKopf::Off::KopfSpalten_ + (i - 1) * 2);
}

QString zellenFelder(const QString& kopf)
{
    QStringList teile;
    const QStringList titel = kopf.split(QLatin1Char(';'));
    // Empty captions are dropped but keep their index: the captions "Nr;;Call" give
    // "Nr:zelle0;Call:zelle2".
    for (int i = 0; i < titel.size(); ++i)
        if (!titel[i].trimmed().isEmpty()) teile << titel[i].trimmed() + QStringLiteral(":zelle") + QString::number(i);
    return teile.join(QLatin1Char(';'));
}

int zellenIndex(const QString& feld)
{
    if (!feld.startsWith(QLatin1String("zelle"))) return -1;
    bool ok = false;
    // Example: "zelle12" gives 12; "zelleX" or a name without the prefix gives -1.
    const int i = QStringView(feld).mid(5).toInt(&ok);
    return ok ? i : -1;
}

QString zeilenZelle(QString zeile, int i)
{
    // A leading character 1 is dropped before the split, so it does not stay in the first cell; an
    // index beyond the cells gives an empty string.
    if (zeile.startsWith(QChar(1))) zeile.remove(0, 1);
    return zeile.split(QLatin1Char(';')).value(i).trimmed();
}

int spaltenBreiteSchirm(const TContestKopf& k, int i, double scale, const std::function<int(int)>& wert2Screen)
{
    const int w = spaltenBreite(k, i);
    // A stored width of 0 or less means none, and the caller then takes the width from the
    // caption.
    if (w <= 0) return 0;
    // A scale of 0 or less counts as 1. Example: 80 units, converted unchanged and at scale 1.25,
    // give 100 pixels.
    return int(std::lround((wert2Screen ? wert2Screen(w) : w) * (scale > 0 ? scale : 1.0)));
}

void speichereSpaltenbreiten(TContestKopf& k, const std::function<int(int col)>& breite, int colCount, int fixedCols)
{
    // The first fixedCols grid columns are skipped; at most kSpalten widths are written, starting
    // at column 1.
    const int n = std::min(kSpalten, colCount - std::max(fixedCols, 0));
    for (int i = 1; i <= n; ++i) {
        // The width is clamped to the int16 range, so it cannot wrap when stored.
        const int w = std::clamp(breite(fixedCols + i - 1), 0, 32767);
        k.layoutBytes().setI16(TContestKopf::Off::KopfSpalten_ + (i - 1) * 2, int16_t(w));
    }
}

} // namespace korrektur

TKorrekturstd::TKorrekturstd(const Umgebung& um, korrektur::Variante was, QChar aktband, QWidget* parent)
    : ThpForm(parent), _was(was), _aktband(aktband), u(um)
{
    using namespace korrektur;
    setWindowTitle(titel(Variante::GanzesLog));
    // Without a header, both tables open for contest number 0.
    const int nummer = u.kopf ? u.kopf->neuRecContestKopf.Nummer() : 0;
    // dbContestQSO is the table the browser walks; dbZeile is reloaded for each row to build that
    // row's text.
    dbContestQSO = std::make_unique<TdbContest>(enumContest::eContestQSO, nummer);
    dbZeile = std::make_unique<TdbContest>(enumContest::eContestQSO, nummer);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Brow = new ThpBrow(this);
    lay->addWidget(Brow);

    QChar band = _aktband;
    // The band variant may ask for another band; a null answer keeps the current one.
    if (_was == Variante::Band && u.bandWahl) {
        const QChar b = u.bandWahl(_aktband);
        if (!b.isNull()) band = b;
    }
    LogListeKontext k;
    k.rec = u.rec;
    // The row id is the QSO's number (the record image does not carry it), as in the log window's list.
    Brow->OnBuildRow = [this, k](RowRec& rr) {
        if (!dbZeile->reloadRef(rr.Ref)) return;
        TContLog q = dbZeile->neuRecContestQSO;
        q.setNummer(int32_t(rr.Ref));
        rr.Row = logZeilenText(q, k);
    };
    // Every column is a calculated one: the cell of the QSO list's row text (date "dd.mm.yy", time "hh:mm"),
    // never the raw value of a table column of the same name.
    Brow->OnCalcFields = [k](const TBrowZeilenZugriff& z, const QString& feld) -> QVariant {
        const int i = zellenIndex(feld);
        if (i < 0) return QVariant();
        // The QSO is rebuilt from the row's "Rec" value, and the row id is set as its number, as
        // in OnBuildRow.
        TContLog q(z.wert(QStringLiteral("Rec")).toByteArray());
        q.setNummer(int32_t(z.id()));
        return zeilenZelle(logZeilenText(q, k), i);
    };
    const QString felder = zellenFelder(logKopfzeile(k));
    Brow->OnSetHeaderFooter = [this, k, felder] {
        Brow->SetHeaderFooter(logKopfzeile(k), logFusszeile(), {}, {}, felder);
    };
    Brow->OnBrowColWidths = [this, k](int i) {
        // A positive stored width, converted through the form's scaling and the browser's FScale,
        // wins.
        const int b =
            u.kopf ? spaltenBreiteSchirm(
                         u.kopf->neuRecContestKopf, i, Brow->FScale,
                         [this](int w) { return oWinskal ? oWinskal->Wert2Screenalt(formskaliert, w, this) : w; })
                   : 0;
        if (b > 0) return b;
        // Nothing stored yet: the caption with its blanks gives the width, as wide as the column's text. The
        // last caption carries the header's filler blanks: its own text alone counts, or its title would stand
        // far out of view in a column hundreds of characters wide.
        const QStringList titel = logKopfzeile(k).split(QLatin1Char(';'));
        QString t = titel.value(i - 1);
        if (i == titel.size()) t = t.trimmed() + QStringLiteral("      ");
        // Example: a caption "Call  " of six characters gives seven character widths.
        return Brow->brzBreite() * (int(t.size()) + 1);
    };
    auto enter = [this] {
        // Nothing happens without a current row or without a change callback.
        if (!Brow->iAktueller() || !u.aendern) return;
        const qint64 ref = Brow->GetCurrentDatRef();
        u.aendern(ref);
        // Afterwards the list shows the changed QSO.
        Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true);
    };
    Brow->OnBrowEnter = enter;
    Brow->OnBrowDoppelKlick = enter;
    Brow->OnDatensatz_Loeschen = [this] {
        if (!Brow->iAktueller() || !u.loeschen) return false;
        bool ok = false;
        try {
            // A delete that throws leaves the list where it is and reports failure.
            ok = u.loeschen(Brow->GetCurrentDatRef());
        } catch (const std::exception&) {
            return false;
        }
        // The list stands on its last QSO again, without the deleted one.
        Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
        return ok;
    };
    const Schluessel s = schluesselFuer(_was, band, false);
    Brow->InitBrowser(46, dbContestQSO.get(), s.key, s.von, s.bis, true, this, false, true, true, false);
    Brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    Brow->SetHeaderFooter(logKopfzeile(k), logFusszeile(), {}, {}, felder, true);
    // The search variant starts with the small call search on the list.
    if (_was == Variante::CallSuche) m_sucheAbgebrochen = !ZeigeSucheKlein(*Brow, true, u.sucheKlein);
    Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    // The whole log's title is used while the browser is built; the variant's own title replaces
    // it at the end.
    setWindowTitle(titel(_was));
}

TKorrekturstd::~TKorrekturstd()
{
    try {
        // Saving the widths may throw, and an exception must not leave the destructor.
        SpaltenSpeichern();
    } catch (...) {
    }
    if (Brow) {
        // The browser is a child widget and is destroyed only after this destructor has run; its
        // callbacks that reach into this object are cleared first.
        Brow->OnBuildRow = nullptr;
        Brow->OnSetHeaderFooter = nullptr;
        Brow->OnBrowColWidths = nullptr;
        Brow->OnCalcFields = nullptr;
    }
}

void TKorrekturstd::SpaltenSpeichern()
{
    if (!u.kopf || !Brow) return;
    TContestKopf k = u.kopf->neuRecContestKopf;
    korrektur::speichereSpaltenbreiten(
        k, [this](int col) { return Brow->GridColWidths(col, true, formskaliert); }, Brow->GridColCount(), 0);
    // Only a header whose widths changed is written back.
    if (k == u.kopf->neuRecContestKopf) return;
    u.kopf->setRec(k);
    u.kopf->Change(eDBChangeStd);
}

void TKorrekturstd::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape closes the window as rejected.
        reject();
        return;
    }
    ThpForm::keyPressEvent(e);
}

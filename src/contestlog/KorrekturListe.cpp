/*
 * Builds the modal QSO correction list over one contest log. schluesselFuer picks the index key
 * and range for each variant. The constructor wires the grid callbacks so each record is shown as
 * the cells of the QSO list's row text. Column widths are read from and written back into the
 * contest header's layout bytes. Enter or double click hands the current record to the change
 * handler and reloads the list, and deleting goes through the delete handler. The destructor
 * stores the widths and clears the callbacks that capture the window.
 */
#include "contestlog/KorrekturListe.h"

#include "browse/BrowDataSet.h"
#include "browse/hpBrow.h"
#include "contestlog/ContestLogListe.h"
#include "core/ToStrings.h"
#include "logdb/dbContest.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace korrektur {

Schluessel schluesselFuer(Variante v, QChar band, bool isam)
{
    switch (v) {
    case Variante::CallSuche: return {2, QStringLiteral("A"), QString()};
    case Variante::Band: return {8, QString(band), QString(band)};
    case Variante::GanzesLog: break;
    }
    // Whole-log range: the link strings for 1 and 999999999, formatted by the current string
    // helper; the constructor always passes false for isam.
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
    if (i < 1 || i > kSpalten) return 0;
    // Widths sit side by side as 16-bit values from KopfSpalten_ on: width 1 is at offset +0 and
    // width 3 at +4.
    return k.layoutBytes().i16(TContestKopf::Off::KopfSpalten_ + (i - 1) * 2);
}

void speichereSpaltenbreiten(TContestKopf& k, const std::function<int(int col)>& breite, int colCount, int fixedCols)
{
    // With 25 grid columns and 2 fixed, 23 remain and are capped to 20; a negative fixed count
    // counts as 0, and when colCount is not above fixedCols nothing is written.
    const int n = std::min(kSpalten, colCount - std::max(fixedCols, 0));
    for (int i = 1; i <= n; ++i) {
        // Clamped to 0..32767 so a negative or very wide grid value fits the signed 16-bit field.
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
    // Without a header, both tables open on log number 0.
    const int nummer = u.kopf ? u.kopf->neuRecContestKopf.Nummer() : 0;
    dbContestQSO = std::make_unique<TdbContest>(enumContest::eContestQSO, nummer);
    // A second table on the same log is reloaded by reference for each row, apart from the table
    // the grid browses.
    dbZeile = std::make_unique<TdbContest>(enumContest::eContestQSO, nummer);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Brow = new ThpBrow(this);
    lay->addWidget(Brow);

    QChar band = _aktband;
    // Band variant: a null pick keeps the window's current band.
    if (_was == Variante::Band && u.bandWahl) {
        const QChar b = u.bandWahl(_aktband);
        if (!b.isNull()) band = b;
    }
    LogListeKontext k;
    k.rec = u.rec;
    Brow->OnBuildRow = [this, k](RowRec& rr) {
        if (dbZeile->reloadRef(rr.Ref)) rr.Row = logZeilenText(dbZeile->neuRecContestQSO, k);
    };
    // The grid asks for each column by its caption: the cell of the row text under the same caption.
    Brow->OnCalcFields = [k](const TBrowZeilenZugriff& z, const QString& feld) -> QVariant {
        const TContLog q(z.wert(QStringLiteral("Rec")).toByteArray());
        // Header and row are rebuilt and split on every call; a caption that is not found, or one
        // beyond the shorter list, gives an empty variant.
        const QStringList kopf = logKopfzeile(k).split(QLatin1Char(';'));
        const QStringList zellen = logZeilenText(q, k).split(QLatin1Char(';'));
        for (int i = 0; i < kopf.size() && i < zellen.size(); ++i)
            if (kopf[i].trimmed() == feld.trimmed()) return zellen[i].trimmed();
        return QVariant();
    };
    Brow->OnSetHeaderFooter = [this, k] { Brow->SetHeaderFooter(logKopfzeile(k), logFusszeile()); };
    Brow->OnBrowColWidths = [this](int i) {
        return u.kopf ? spaltenBreite(u.kopf->neuRecContestKopf, i) : 0;
    };
    // Enter and double click share this: the change handler runs only when a row is current, then
    // the list reloads.
    auto enter = [this] {
        if (Brow->iAktueller() && u.aendern) u.aendern(Brow->GetCurrentDatRef());
        Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    };
    Brow->OnBrowEnter = enter;
    Brow->OnBrowDoppelKlick = enter;
    Brow->OnDatensatz_Loeschen = [this] {
        if (!Brow->iAktueller() || !u.loeschen) return false;
        // A throwing delete handler counts as a failed delete.
        try {
            return u.loeschen(Brow->GetCurrentDatRef());
        } catch (const std::exception&) {
            return false;
        }
    };
    const Schluessel s = schluesselFuer(_was, band, false);
    Brow->InitBrowser(46, dbContestQSO.get(), s.key, s.von, s.bis, true, this, false, true, true, false);
    Brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    Brow->SetHeaderFooter(logKopfzeile(k), logFusszeile(), {}, {}, QString(), true);
    Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    // The variant's own title replaces the whole-log title only after the list is built.
    setWindowTitle(titel(_was));
}

TKorrekturstd::~TKorrekturstd()
{
    // Storing the widths writes the header; any exception is swallowed so the destructor does not
    // throw.
    try {
        SpaltenSpeichern();
    } catch (...) {
    }
    if (Brow) {
        // These callbacks capture the window, so they are cleared before its members go.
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
    // Widths are taken from grid column 0 on, since no fixed columns are passed, and are scaled or
    // not according to formskaliert.
    korrektur::speichereSpaltenbreiten(k, [this](int col) { return Brow->GridColWidths(col, true, formskaliert); }, Brow->GridColCount(), 0);
    // Unchanged widths cause no write.
    if (k == u.kopf->neuRecContestKopf) return;
    u.kopf->setRec(k);
    u.kopf->Change(eDBChangeStd);
}

void TKorrekturstd::keyPressEvent(QKeyEvent* e)
{
    // Escape cancels here before the base form sees the key.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    ThpForm::keyPressEvent(e);
}

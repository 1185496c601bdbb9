// The browse panel's search field (quick search in filter and row mode), its row selection and the deletion
// of the current record.
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowStringGridCtrl.h"
#include "browse/BrowTimer.h"
#include "browse/KBrowser.h"
#include "browse/hpBrow.h"
#include "core/Messages.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "platform/VclCanvas.h"
#include "platform/VirtualKeys.h"
#include "storage/DbBase.h"
#include "storage/DbTreiber.h"
#include "storage/SqliteDriver.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include "ui/hpGrid.h"

namespace {
// The key as the prefix test compares it: without blanks, upper-cased.
QString ohneBlanks(const QString& s)
{
    QString r = s;
    r.remove(QLatin1Char(' '));
    return oStrings ? oStrings->AnsiUpperCase(r) : r.toUpper();
}

bool istZahl(const QString& s)
{
    bool ok = false;
    s.toLongLong(&ok);
    return ok;
}
} // namespace

void ThpBrow::initSuchfeld()
{
    Browinternselect = std::make_unique<ThpBrowSelect>(this);
    checkboxSuchfeldSQL = new QCheckBox(QStringLiteral("Zeile"), FooterPanel());
    checkboxSuchfeldSQL->setToolTip(QStringLiteral("Anzeige in der Liste bei Sucheingabe\n"
                                                   "Standard: es werden nur die Einträge angezeigt, die dem "
                                                   "Suchfeld entsprechen\n"
                                                   "Zeile: der Balken bewegt sich zu der nächsten gefundenen Zeile"));
    checkboxSuchfeldSQL->setChecked(oSetups && oSetups->getAnimation().nSuchfeldSQL);
    checkboxSuchfeldSQL->setFocusPolicy(Qt::NoFocus);
    connect(checkboxSuchfeldSQL, &QCheckBox::clicked, this, [this] { checkboxSuchfeldSQLKlick(); });
    suchFeld->installEventFilter(this);
    connect(suchFeld, &QLineEdit::textChanged, this, [this] { SuchfeldChange(); });
}

bool ThpBrow::zeileSichtbar() const
{
    return MitSuche && !pv7 &&
           (brLayout == ebrLayoutLang || brLayout == ebrLayoutListe2 || brLayout == ebrLayoutListe3);
}

bool ThpBrow::zeilenModus() const
{
    return checkboxSuchfeldSQL->isChecked() && zeileSichtbar();
}

QString ThpBrow::SuchFeld2KeyStr()
{
    if (OnSuchFeld2KeyStr) return OnSuchFeld2KeyStr();
    const QString t = suchFeld->text();
    return oStrings ? oStrings->AnsiUpperCase(t) : t.toUpper();
}

void ThpBrow::SuchfeldChange()
{
    if (!dbFeld || Suchfelddontchange) return;
    const QString t = SuchFeld2KeyStr();
    if (t.isEmpty() && zeilenModus()) return;
    suchfelds = t;
    if (!suchfeldtimer) {
        suchfeldtimer = new TBrowTimer(this);
        suchfeldtimer->OnTimer = [this] {
            suchfeldtimer->stop();
            SuchfeldChangePrim(suchfelds);
        };
    }
    // Short prefixes wait for further typing; a cleared field or a longer text searches at once.
    suchfeldtimer->start(t.isEmpty() || t.size() > 4 ? 10 : 700);
}

void ThpBrow::checkboxSuchfeldSQLKlick()
{
    if (suchfeldtimer) suchfeldtimer->stop();
    if (checkboxSuchfeldSQL->isChecked()) SetLowHighKey(QString(), QString());
    SuchfeldChangePrim(suchfelds);
}

void ThpBrow::zeilenSucheTreiber(const QString& ss)
{
    TdbTreiber* t = PBrowser->treiber();
    const int k = GetCurrentKeyNr();
    const bool isam = !sqliteTreiber();
    // The first record whose key is at least ss; when its key does not start with ss, the one before it.
    bool gefunden = t->trSearch(k, ss, eDBLimit1, eDBSearchCheckedAlle, QString());
    if (gefunden) {
        const QString key = t->trBuildkeywithnumber(k);
        const bool gleich =
            isam ? key.left(ss.size()) == ss : ohneBlanks(key).left(ohneBlanks(ss).size()) == ohneBlanks(ss);
        if (!gleich && !t->trVorige(k)) gefunden = t->trSearch(k, ss, eDBLimit1, eDBSearchCheckedAlle, QString());
    }
    if (!gefunden) return; // the list stays where it stands
    SetAndUpdateBrowserEx(t->trBuildkeywithnumber(k), isam ? 0 : t->trGetWorkRefNr(), eBrowRefExakt, isam);
}

void ThpBrow::SuchfeldChangePrim(const QString& ss)
{
    if (!dbFeld || !CanCallLowBrowser() || !PBrowser->treiber()) return;
    TSqLiteDriver* drv = sqliteTreiber();
    // A table of the legacy engine is always searched row by row, as is the string grid in row mode.
    if (!drv || (zeilenModus() && stringGridAktiv())) return zeilenSucheTreiber(ss);
    if (zeilenModus()) {
        // Row mode: the first record whose key is at least ss; when its key does not start with ss, the one
        // before it. Nothing found leaves the list where it stands.
        TBrowDataSet& ds = gridCtrl()->dataSet();
        if (!ds.Active() || ds.IsEmpty()) return;
        const int vorher = ds.pos();
        ds.DisableControls();
        bool gefunden = ds.FindNearest(ss.split(QStringLiteral("||")));
        // Standing on the last row with a key before ss means no key is at least ss.
        if (gefunden && ds.pos() == ds.RecordCount() - 1 &&
            gridCtrl()->aktuellerKey().compare(ss, Qt::CaseInsensitive) < 0)
            gefunden = false;
        if (gefunden) {
            const QString key = gridCtrl()->aktuellerKey();
            const QString soll = ohneBlanks(ss);
            if (ohneBlanks(key).left(soll.size()) != soll) {
                if (ds.pos() > 0)
                    ds.Prior();
                else
                    gefunden = ds.FindNearest(ss.split(QStringLiteral("||")));
            }
        }
        const qint64 ref = gefunden ? ds.Bookmark() : -1;
        const QString key = gefunden ? gridCtrl()->aktuellerKey() : QString();
        if (!gefunden) ds.setPos(vorher);
        ds.EnableControls();
        if (gefunden) SetAndUpdateBrowserEx(key, ref, eBrowRefExakt, false);
        return;
    }
    if (OnSuchFeldChange && OnSuchFeldChange(ss)) return;
    if (drv->KeyIstNr(GetCurrentKeyNr()) && (ss.isEmpty() || istZahl(ss)))
        SetLowHighKey(ss, ss);
    else
        SetLowHighKey(ss, ss + QStringLiteral("zzzzzzz"));
    SetAndUpdateBrowser(0, eBrowRefErste, true);
}

// ---- deletion

bool ThpBrow::Before_Loesch()
{
    return OnBefore_Loesch ? OnBefore_Loesch() : true;
}

QString ThpBrow::Loesch_Feld()
{
    return OnLoesch_Feld ? OnLoesch_Feld() : QStringLiteral("Datensatz");
}

bool ThpBrow::Datensatz_Loeschen()
{
    if (OnDatensatz_Loeschen) return OnDatensatz_Loeschen();
    // The record shown as current is the one deleted (the driver is put on it first).
    const qint64 ref = GetCurrentDatRef();
    return ref > 0 && dbFeld && dbFeld->FindByRef(ref) && dbFeld->Loesche();
}

void ThpBrow::iLoeschen_Datensatz()
{
    if (!iAktueller() || !Before_Loesch()) return;
    if (OnDatensatz_Loeschen) {
        OnDatensatz_Loeschen();
        return;
    }
    const QString frage = QStringLiteral("Löschen \"") + Loesch_Feld() + QLatin1Char('"');
    if (!oMessages || !oMessages->hpJaNeinFrage(QString(), QStringLiteral("Sicherheitsabfrage"), frage, true)) return;
    // The string grid stands on the deleted record's place afterwards: the entry after it in the key (the last one
    // when it was the last).
    const QString key = stringGridAktiv() ? PBrowser->GetCurrentKeyStr() : QString();
    const qint64 ref = stringGridAktiv() ? PBrowser->GetCurrentDatRef() : 0;
    if (!Datensatz_Loeschen()) return; // a failed deletion changes nothing on the screen
    if (stringGridAktiv()) {
        SetAndUpdateBrowserEx(key, ref, eBrowRefExakt, true);
        update();
        return;
    }
    // The list stays at the place of the deleted row, now on the record that followed it.
    gridCtrl()->refresh_Position2();
    update();
}

// ---- row selection

void ThpBrow::AddSelectRow_Current(int mode)
{
    if (OnAddSelectRow) {
        OnAddSelectRow(mode);
        return;
    }
    if (internselect == eInternSelectIntern && !GetEditorModus()) Browinternselect->AddSelectRow_Current(mode);
    if (stringGridAktiv()) BrowStringGridCtrl->markenZeigen();
}

int ThpBrow::internselect_anzmarkiert() const
{
    return Browinternselect->anzmarkiert();
}
bool ThpBrow::internselect_markiert()
{
    return Browinternselect->markiert();
}
bool ThpBrow::internselect_erste()
{
    return Browinternselect->erste();
}
bool ThpBrow::internselect_naechste()
{
    return Browinternselect->naechste();
}
bool ThpBrow::internselect_getDBFeld()
{
    return Browinternselect->getDBFeld();
}
bool ThpBrow::internselect_istmarkiert_FindRef(qint64 aref)
{
    return Browinternselect->istmarkiert_FindRef(aref);
}
bool ThpBrow::internselect_istmarkiert_ColRow(int acol, int arow)
{
    return Browinternselect->istmarkiert_ColRow(acol, arow);
}

void ThpBrow::internselect_LoescheAlleMarker()
{
    if (internselect != eInternSelectIntern) return;
    Browinternselect->LoescheAlleMarker();
    if (OnInternselect) OnInternselect();
    if (stringGridAktiv() && BrowStringGridCtrl) BrowStringGridCtrl->markenZeigen();
}

ThpMouseGrid* ThpBrow::BrowStringGrid()
{
    return BrowStringGridCtrl ? BrowStringGridCtrl->grid() : nullptr;
}

void ThpBrow::internselect_ZeichneImg(vcl::TCanvas& canvas, const vcl::TRect& rect, int)
{
    if (Browinternselect && canvas.painter()) Browinternselect->ZeichneImg(*canvas.painter(), rect.toQRect());
}

qint64 ThpBrow::refAnZelle(int acol, int arow) const
{
    if (stringGridAktiv()) {
        // The key browser's row of the cell.
        const int slot = BrowStringGridCtrl->RowCol2DSRow(arow, acol);
        return PBrowser && slot >= 1 && slot <= PBrowser->LastDSRow() ? PBrowser->row(slot).Ref : -1;
    }
    return gridCtrl() ? gridCtrl()->dataSet().idAt(arow) : -1;
}

void ThpBrow::GridMouseToCell(int x, int y, int& acol, int& arow) const
{
    acol = arow = -1;
    if (stringGridAktiv()) {
        // The string grid: its cell (row 0 is the title row).
        BrowStringGridCtrl->grid()->MouseToCell(x, y, acol, arow);
        return;
    }
    if (listeAktiv()) {
        // The owner-drawn list: the record's place in the data set stands for the row.
        arow = listeCtrl() ? listeCtrl()->indexAt(x, y) : -1;
        acol = arow >= 0 ? 0 : -1;
        return;
    }
    QTableView* g = gridCtrl() ? gridCtrl()->grid() : nullptr;
    if (!g) return;
    acol = g->columnAt(x);
    arow = g->rowAt(y);
}

void ThpBrow::BrowGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y, bool doppelklick)
{
    int col, row;
    GridMouseToCell(x, y, col, row);
    const bool intern = internselect == eInternSelectIntern && !GetEditorModus();
    if (intern && button == Qt::LeftButton && !(mods & (Qt::AltModifier | Qt::ControlModifier))) {
        const qint64 ref = refAnZelle(col, row);
        if (!Browinternselect->istmarkiert_(ref) || doppelklick) internselect_LoescheAlleMarker();
        Browinternselect->ErstelleImg(x, y, doppelklick);
    }
    if (row >= 0 && !(mods & Qt::ShiftModifier) && !GetEditorModus())
        Browinternselect->MarkiereAktuelleZeile(row, col, button, mods);
    update();
}

void ThpBrow::BrowGridMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    if (!(buttons & Qt::LeftButton) || !Browinternselect->bandAktiv()) return;
    int l, t, r, b;
    if (listeAktiv()) {
        // Cells side by side: the cells the band overlaps, not a range of rows.
        if (m_altBand.isNull()) m_altBand = Browinternselect->bandRect();
        Browinternselect->ImgSetBounds(x, y, l, t, r, b);
        listeCtrl()->markiereImBand(m_altBand, Browinternselect->bandRect());
        m_altBand = Browinternselect->bandRect();
        return;
    }
    Browinternselect->ImgSetBounds(x, y, l, t, r, b);
    Browinternselect->MarkiereUnterMaus(l, t, r, b);
}

void ThpBrow::BrowGridMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y)
{
    Browinternselect->LoescheImg();
    m_altBand = QRect();
    if (listeAktiv() && listeCtrl()) listeCtrl()->Neuzeichnen();
    if (mods & Qt::ShiftModifier) {
        int col, row;
        GridMouseToCell(x, y, col, row);
        if (row >= 0) Browinternselect->MarkiereAktuelleZeile(row, col, button, mods);
    }
}

void ThpBrow::BrowGridOnDoubleClick()
{
    if (OnBrowDoppelKlick && iAktueller()) OnBrowDoppelKlick();
}

bool ThpBrow::eventFilter(QObject* o, QEvent* e)
{
    if (o == suchFeld && e->type() == QEvent::MouseButtonRelease) suchFeld->selectAll(); // a click selects all
    if (o == suchFeld && e->type() == QEvent::KeyPress) {
        // Letters, digits and Delete without shift keys stay with the field; every other key moves the list.
        auto* ke = static_cast<QKeyEvent*>(e);
        const int vk = vcl::VirtualKeyCode(ke);
        const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
        const bool bleibt = mods == Qt::NoModifier &&
                            (vk == 46 || (vk >= 48 && vk <= 57) || (vk >= 65 && vk <= 90) || (vk >= 97 && vk <= 122));
        if (!bleibt && vk && iProcessPostCommand(ke->modifiers(), vk)) return true;
    }
    return ThpPaintPanel::eventFilter(o, e);
}

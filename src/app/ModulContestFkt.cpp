/*
 * The contest module's facade at work: most operations write an "in" and an "out" trace line with
 * the current header number, and in between act on the current contest's tables or on the open
 * contest log window. SetAktContest makes a contest current. The configuration dialog and the log
 * window are built through the factories. The forwarding methods act only while ZeigeContLog holds
 * the log window open in ContestLogStd.
 */
#include "app/ModulContestFkt.h"

#include "contest/ContestFkt.h"
#include "core/ProgrammFkt.h"
#include "logdb/dbContest.h"
#include "ui/Messages.h"

#include <QWidget>

TPVModulContestFkt* oModulContestFkt = nullptr;

namespace {

// While oProgrammFkt does not exist the trace line is dropped, so the facade also works before the
// start and after the end.
void spurModul(const QString& zeile)
{
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(QStringLiteral("TPVModulContestFkt.") + zeile);
}

} // namespace

int TPVModulContestFkt::aktNr() const
{
    // 0 in the trace lines means no header table exists yet.
    return aktdbContestKopf ? aktdbContestKopf->neuRecContestKopf.Nummer() : 0;
}

void TPVModulContestFkt::nichtVerfuegbar(const QString& was) const
{
    if (oMessages)
        oMessages->hpHinweis(QStringLiteral("Contest"), was,
                             was + QStringLiteral(" ist in dieser Version von Tavrel noch nicht verfügbar."), false);
}

int TPVModulContestFkt::ZeigeKonfigurationsfensterConteste(QChar ContestTyp, uint8_t ewie, bool ende)
{
    // Only the first placeholder is filled here; the remaining %2 takes the header number at each
    // trace. For example, ewie 1 gives "(wie/Nr:1/%2)", which becomes "(wie/Nr:1/7)" for header 7,
    // so the out line can show a number the dialog changed.
    const QString nr = QStringLiteral("(wie/Nr:%1/%2)").arg(ewie);
    spurModul(QStringLiteral("ZeigeKonfigurationsfensterConteste in ") + nr.arg(aktNr()));
    int r = 0;
    // Type '0' opens no dialog and answers 0.
    if (ContestTyp != QLatin1Char('0')) r = DoEingabeContestStd(ewie, ende, ContestTyp);
    spurModul(QStringLiteral("ZeigeKonfigurationsfensterConteste out ") + nr.arg(aktNr()));
    return r;
}

int TPVModulContestFkt::DoEingabeContestStd(uint8_t wie, bool beimEnde, QChar contesttyp)
{
    const QString nr = QStringLiteral("(wie/Nr:%1/%2)").arg(wie);
    spurModul(QStringLiteral("DoEingabeContestStd in ") + nr.arg(aktNr()));
    int r = 0;
    // The rules record is prepared before the dialog, even when no factory is set.
    if (oContestFkt) oContestFkt->InitContestRec(AktContestRec, aktdbContestKopf, contesttyp, wie != 0, wie);
    if (!konfigurationFabrik) {
        nichtVerfuegbar(QStringLiteral("Der Konfigurationsdialog"));
    } else if (std::unique_ptr<IContestKonfiguration> ctrl = konfigurationFabrik(contesttyp)) {
        if (ctrl->execute(wie, beimEnde)) {
            r = ctrl->getDBRef();
            // startmitlive changes only when the dialog saved the header.
            startmitlive = ctrl->StartMitLive();
        }
    }
    spurModul(QStringLiteral("DoEingabeContestStd out ") + nr.arg(aktNr()));
    return r;
}

void TPVModulContestFkt::SetAktContest(int Nr, const TContestRec& contestRec)
{
    // A copy first: the caller may pass this object's own record.
    const TContestRec kopie = contestRec;
    spurModul(QStringLiteral("SetAktContest in (Nr:%1)").arg(Nr));
    // The tables are made here only when the contest list controller has not made them yet.
    if (!aktdbContestKopf) aktdbContestKopf = new TdbContest(enumContest::eContestKopf, 0, eTreiberSQLite);
    if (!aktdbContestKopfZus) aktdbContestKopfZus = new TdbContest(enumContest::eContestKopfZus, 0, eTreiberSQLite);
    aktcontestnr = Nr;
    // A number without header clears the record, so no field of the previous contest stays.
    if (!aktdbContestKopf->FindeNr(Nr)) aktdbContestKopf->Clear();
    if (!aktdbContestKopfZus->FindeNr(Nr)) aktdbContestKopfZus->Clear();
    AktContestRec = kopie;
    spurModul(QStringLiteral("SetAktContest out (Nr:%1)").arg(Nr));
}

void TPVModulContestFkt::ZeigeContLog(QWidget* VonForm)
{
    spurModul(QStringLiteral("ZeigeContLog in (Nr:%1)").arg(aktNr()));
    const uint8_t typ = aktdbContestKopf ? aktdbContestKopf->neuRecContestKopf.typ() : 0;
    if (typ != uint8_t('0')) {
        std::unique_ptr<IContestLogFenster> fenster = contestLogFabrik ? contestLogFabrik(nullptr) : nullptr;
        if (!fenster) {
            nichtVerfuegbar(QStringLiteral("Das Contest-Log-Fenster"));
        } else {
            // ContestLogStd points into fenster, which is destroyed at the end of this block. It
            // is reset once zeigeModal returns, so the forwarding methods do not reach a freed
            // window.
            ContestLogStd = fenster.get();
            QWidget* w = fenster->fenster();
            if (w && VonForm) {
                // A maximized caller gives a maximized log window placed at the screen origin;
                // otherwise the window takes the caller's state and geometry.
                if (VonForm->isMaximized()) {
                    w->move(0, 0);
                    w->setWindowState(Qt::WindowMaximized);
                } else {
                    w->setWindowState(VonForm->windowState());
                    w->setGeometry(VonForm->geometry());
                }
            }
            fenster->preeingabe(0, false);
            fenster->zeigeModal();
            ContestLogStd = nullptr;
        }
    }
    spurModul(QStringLiteral("ZeigeContLog out (Nr:%1)").arg(aktNr()));
}

void TPVModulContestFkt::ContestLogStd_browAendernClick(ThpBrow* brow)
{
    // Without an open log window the call does nothing and writes no trace.
    if (!ContestLogStd) return;
    spurModul(QStringLiteral("ContestLogStd_browAendernClick in"));
    ContestLogStd->browAendernClick(brow);
    spurModul(QStringLiteral("ContestLogStd_browAendernClick out"));
}

void TPVModulContestFkt::ContestLogStd_LoeschenPrim(ThpBrow* browprim)
{
    if (ContestLogStd) ContestLogStd->LoeschenPrim(browprim);
}

void TPVModulContestFkt::ImportEinQSOADIF(const QString& s)
{
    if (ContestLogStd) ContestLogStd->ImportEinQSOADIF(s);
}

bool TPVModulContestFkt::IstContestLogStd(const QWidget* f) const
{
    return f && ContestLogStd && ContestLogStd->fenster() == f;
}

bool TPVModulContestFkt::ContlogAktiv(const QWidget* f) const
{
    // Only the facade's own open log window can count as active.
    return IstContestLogStd(f) && ContestLogStd->aktiv();
}

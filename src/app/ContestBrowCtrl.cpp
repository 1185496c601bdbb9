/*
 * Drives the list of contest logs: it fills, labels, filters and sorts the list's rows and carries
 * out New, Change, Start, the after-contest step and Delete on the selected log through the
 * contest module facade. The facade's two header tables (header and its extension) are shared
 * state: the constructor makes them when missing and points the list at the header table, each
 * operation works on them, and the destructor frees them. The constructor also settles the current
 * project in the setup record and reads the setups before the list is built. Row text, headers,
 * sort keys and painted bars all switch on the same key numbers, so those branches must stay in
 * step.
 */
#include "app/ContestBrowCtrl.h"

#include "app/ModulContestFkt.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowDataSet.h"
#include "browse/hpBrow.h"
#include "browse/hpSuchPanel.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "logdb/dbContest.h"
#include "storage/DBFkt.h"
#include "storage/Projecte.h"
#include "storage/dbProject.h"
#include "storage/dbSetup.h"
#include "ui/Messages.h"
#include "web/UpdateDienst.h"

#include <QDate>
#include <QMessageBox>
#include <QWidget>

namespace {

void spurCtrl(const QString& zeile)
{
    // Trace lines carry the class name as prefix and are dropped when the program functions object
    // does not exist.
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(QStringLiteral("TContestBrowCtrl.") + zeile);
}

// A text blank-padded or cut to n characters.
QString fest(const QString& s, int n)
{
    // Example: fest(" Name", 26) gives " Name" and 21 blanks, and a 30-character text is cut to
    // its first 26, so every header cell has a fixed width.
    return s.length() >= n ? s.left(n) : s + QString(n - s.length(), QLatin1Char(' '));
}

QString datumText(int tag)
{
    // Uses the program's default date format, VDefDatum.
    return ToDates::current().DateToDateString(tag, VDefDatum);
}

// A date cell of the row text: "dd.mm.yyyy" and three blanks, or 13 blanks without a date.
QString datumZelle(int tag)
{
    // A date text of 10 characters plus three blanks fills the 13-character date column that the
    // width callback and the header cells use. A day of 0 or less counts as no date.
    return tag > 0 ? (datumText(tag) + QStringLiteral("   ")).left(20) : QString(13, QLatin1Char(' '));
}

const QString kPortal = QStringLiteral("https://www.tavrel.example/portal");
const QString kDownload = QStringLiteral("https://www.tavrel.example/download");

} // namespace

TContestBrowCtrl::TContestBrowCtrl(ThpBrow* Brow, QChar welcher, QWidget* form, ThpForm* aSkalForm)
    : TDatenBrowCtrl(Brow, false, nullptr, aSkalForm, ebrLayoutLang), contesttyp(welcher), Form(form),
      m_neuerLook(oSetups && oSetups->pv7erlaubt)
{
    // The suite's setup record (added when the table is empty) names the current project. A record that could
    // not be read (the table locked by another program, say) is neither asked nor written.
    TdbSetup setup(enumSetup::eSetupPv, eTreiberSQLite);
    // Only a successfully read record is trusted. Its project number replaces the remembered one
    // only when it is positive.
    const bool setupGelesen = dbSetup::ErsterSatz(setup);
    if (setupGelesen && oProjecte && setup.neuRecSetupPv.ProjectNr() > 0)
        oProjecte->GlobAktProject = setup.neuRecSetupPv.ProjectNr();

    // The current project: the remembered one when it exists, otherwise the first.
    if (oProjecte) {
        TdbProject proj(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // A project number that no longer exists is dropped to -1, so the first project is tried
        // next.
        if (!proj.FindeNr(oProjecte->GlobAktProject)) oProjecte->GlobAktProject = -1;
        // With no remembered project and no project at all, the record is cleared and that empty
        // project becomes current.
        if (oProjecte->GlobAktProject == -1 && !proj.Erste(proj.getHauptKeyNr(), eDBLimit1, QString())) proj.Clear();
        oProjecte->setAktProject(proj.autore(), false);
        if (setupGelesen) {
            // The chosen project is written back to the setup record, so the next start finds it.
            setup.neuRecSetupPv.setProjectNr(oProjecte->GlobAktProject);
            setup.Change(eDBChangeStd);
        }
    }
    // Read after the project is settled, so the setups belong to the current project.
    dbSetup::LeseSetups();

    // Without prefix data the program cannot judge calls: the operator is told, the start goes on.
    webupdate::pruefePrefixTabelle();

    // The facade's header tables: kept when they exist (a list opened anew stays on the current header).
    qint64 startRef = 0;
    // The facade must exist before this list is built, since it is used without a check.
    TPVModulContestFkt& fkt = *oModulContestFkt;
    if (fkt.aktdbContestKopf) {
        // The header's current row position is kept, so that in the newer look the list can open
        // on that same log.
        startRef = fkt.aktdbContestKopf->getWorkRefNr();
    } else {
        fkt.aktdbContestKopf = new TdbContest(enumContest::eContestKopf, 0, eTreiberSQLite);
        fkt.aktdbContestKopf->Clear();
    }
    if (!fkt.aktdbContestKopfZus) {
        fkt.aktdbContestKopfZus = new TdbContest(enumContest::eContestKopfZus, 0, eTreiberSQLite);
        fkt.aktdbContestKopfZus->Clear();
    }
    // Prepares the facade's contest record for this list's type. The false flag marks that no
    // existing log is being edited, unlike Aendern.
    if (oContestFkt) oContestFkt->InitContestRec(fkt.AktContestRec, fkt.aktdbContestKopf, contesttyp, false, 1);
    // A separate header table for building row texts, so reading rows never moves the facade's
    // current header.
    dbContestbuildrow = new TdbContest(enumContest::eContestKopf, 0, eTreiberSQLite);

    // The list's fields are the facade's header, so a row chosen in the list is the header every
    // operation works on.
    browdbFeld = fkt.aktdbContestKopf;
    ConnectEvents();
    brow->OnCalcFields = [this](const TBrowZeilenZugriff& z, const QString& feld) {
        return DoBrowCalcFieldsBrow(z, feld);
    };
    // The columns are as wide as the header cells are long (name 26, dates 13, number 7 characters).
    brow->OnBrowColWidthsEx = [this](int, const QString& caption) {
        const int zeichen = caption == QLatin1String("Name")                                     ? 26
                            : (caption == QLatin1String("Nr") || caption == QLatin1String("No")) ? 7
                                                                                                 : 13;
        // Example: the Name column is brzBreite() times 27. The extra character leaves room for
        // the separator.
        return brow->brzBreite() * (zeichen + 1);
    };
    int keyNr = 3;
    QString low, high;
    keyAuswahl(keyNr, low, high);
    const bool neu = neuerLook();
    // Classic look: one key range per contest type. Newer look: key 3 with no range, with the type
    // kept by a filter instead.
    brow->InitBrowser(48, fkt.aktdbContestKopf, keyNr, low, high, !neu, SkalForm, false, true, true, false);
    if (neu) {
        // The newer look lists by the internal number and keeps to one contest type with a filter; a search
        // bar above the list takes the place of the list's own search field.
        if (contesttyp.unicode() > 1) brow->SetFDFilter(typFilter(contesttyp), false);
        InitSuche(QStringLiteral("Suchbegriff") + QStringLiteral("   (") + QStringLiteral("Contest") +
                      QLatin1Char(',') + QStringLiteral("Name") + QLatin1Char(',') + QStringLiteral("Datum") +
                      QLatin1Char(')'),
                  48, 5, 15);
    }
    // The bars of the newer look; the table in the classic look and for a screen reader.
    if (!neu || (oSetups && oSetups->getLayout()->Blinde))
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    // Keeps the header held from before; a list that has no prior header starts at its last row.
    if (neu && startRef > 0)
        brow->SetAndUpdateBrowser(startRef, eBrowRefExakt, true);
    else
        brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
}

bool TContestBrowCtrl::neuerLook() const
{
    return m_neuerLook;
}

QString TContestBrowCtrl::typFilter(QChar typ)
{
    // Example: type 'A' gives "((Typ>='A') AND (Typ<'Azzzzz'))". This selects every Typ value that
    // begins with 'A'.
    const QString t(typ);
    return QStringLiteral("((Typ>='") + t + QStringLiteral("') AND (Typ<'") + t + QStringLiteral("zzzzz'))");
}

QChar TContestBrowCtrl::typAusFilter(const QString& filter)
{
    // Only a filter made by typFilter is read. Any other filter, or an empty one, answers
    // QChar(0).
    if (!filter.startsWith(QStringLiteral("((Typ>="))) return QChar(0);
    const int z = filter.indexOf(QStringLiteral("zzzzz"), 1);
    // Example: in "((Typ>='A') AND (Typ<'Azzzzz'))" the character before the first "zzzzz" is 'A'.
    // This works only while the type condition leads the filter, which is why DoOnBtnSuche keeps
    // it in front.
    return z > 1 ? filter.at(z - 1) : QChar(0);
}

TContestBrowCtrl::~TContestBrowCtrl()
{
    // Closing the window must always complete: failures here are dropped.
    try {
        if (brow) {
            // The list's callbacks hold this object, so they are detached before it goes away.
            listenEreignisseLoesen();
            brow->OnBrowColWidthsEx = nullptr;
        }
        delete dbContestbuildrow;
        dbContestbuildrow = nullptr;
        if (oModulContestFkt) {
            // These are the facade's shared header tables. After this the facade holds null, and a
            // later list builds new ones.
            delete oModulContestFkt->aktdbContestKopf;
            oModulContestFkt->aktdbContestKopf = nullptr;
            delete oModulContestFkt->aktdbContestKopfZus;
            oModulContestFkt->aktdbContestKopfZus = nullptr;
        }
        // Setups are written before the databases are closed, which they need to be written.
        dbSetup::SchreibeSetups();
        QString offen;
        if (oDBFkt) oDBFkt->Schliesse_Datenbanken(offen);
    } catch (...) {
    }
}

int TContestBrowCtrl::aktNr() const
{
    // Answers 0 when the facade or its header table is missing, so trace lines never fail.
    return oModulContestFkt && oModulContestFkt->aktdbContestKopf
               ? oModulContestFkt->aktdbContestKopf->neuRecContestKopf.Nummer()
               : 0;
}

void TContestBrowCtrl::keyAuswahl(int& keyNr, QString& low, QString& high) const
{
    keyNr = 3;
    low.clear();
    high.clear();
    // Only the classic look narrows the key to one type. For example, type 'A' gives key 1 with
    // low and high both 'A'. Types 0 and 1 (every type) and the newer look use key 3 with no
    // range.
    if (!neuerLook() && contesttyp.unicode() >= 2) {
        keyNr = 1;
        low = high = QString(contesttyp);
    }
}

void TContestBrowCtrl::DoOnBtnSuche()
{
    if (brow && panelsuchetop) {
        // The term narrows the list of the chosen contest type: a log whose name holds it, a log of a contest
        // whose caption holds it, or a log that starts on the day it names ("dd.mm.yyyy").
        const QString begriff = panelsuchetop->suchbegriff.trimmed();
        // An empty search term leaves only the type filter. With type 0 or 1 as well, the filter
        // becomes empty and the list shows everything.
        QString filter = contesttyp.unicode() > 1 ? typFilter(contesttyp) : QString();
        std::vector<QVariant> werte;
        if (!begriff.isEmpty()) {
            const TSuchBedingung name = panelsuchetop->SQL_Enthaelt(QStringLiteral("Name"), begriff);
            QStringList oder{name.sql};
            // Values are added in the same order as their conditions join the text, so each ?
            // placeholder is bound to the right value.
            werte = name.werte;
            QStringList typen;
            // Every contest whose caption holds the term adds one placeholder and its type code.
            // If none match, no Typ IN condition is added.
            for (const ContestListenZeile& z : contestListenTabelle())
                if (QString::fromUtf8(z.caption).contains(begriff, Qt::CaseInsensitive)) {
                    typen << QStringLiteral("?");
                    werte.emplace_back(QString(QChar(z.code)));
                }
            if (!typen.isEmpty())
                oder << QStringLiteral("(Typ IN (") + typen.join(QLatin1Char(',')) + QStringLiteral("))");
            // A term that is not a valid dd.MM.yyyy day adds no date condition.
            const QDate tag = QDate::fromString(begriff, QStringLiteral("dd.MM.yyyy"));
            if (tag.isValid()) {
                oder << QStringLiteral("(DatumVon = ?)");
                werte.emplace_back(ToDates::current().DMYtoDate(tag.day(), tag.month(), tag.year()));
            }
            const QString termin = QLatin1Char('(') + oder.join(QStringLiteral(" OR ")) + QLatin1Char(')');
            // The type condition stays in front, where the window reads the type from.
            filter = filter.isEmpty() ? termin : filter + QStringLiteral(" AND ") + termin;
        }
        brow->SetFDFilter(filter, false, werte);
        // After the filter changes, the list is reloaded at its last row.
        brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    }
    // Runs even when there is no list or search bar, so the window can bring its buttons up to
    // date.
    if (DoNachBtnSuche) DoNachBtnSuche();
}

void TContestBrowCtrl::DoBrowBuildRow(RowRec& rr)
{
    // A row whose record cannot be reloaded keeps its text unchanged.
    if (!dbContestbuildrow || !dbContestbuildrow->reloadRef(rr.Ref)) return;
    const TContestKopf& k = dbContestbuildrow->neuRecContestKopf;
    const QString name = k.Name() + QLatin1Char(' ');
    const QString von = datumZelle(k.DatumVon());
    const QString bis = datumZelle(k.DatumBis());
    // The number is right-aligned in 6 places plus a blank, filling the 7-character number column.
    const QString nr = QStringLiteral("%1 ").arg(k.Nummer(), 6);
    QStringList zellen;
    switch (brow->GetCurrentKeyNr()) {
    case 1:
    case 5:
        zellen = {name, von, bis};
        break;
    case 2:
        zellen = {von, name, bis};
        break;
    case 3:
        zellen = {nr, von, name, bis};
        break;
    default:
        // For any other key, the row text is left as it is.
        return;
    }
    // Example for key 1: " Name ;dd.mm.yyyy   ;dd.mm.yyyy   ". The cells are joined by ";" after a
    // leading blank, the same as the header.
    rr.Row = QLatin1Char(' ') + zellen.join(QLatin1Char(';'));
}

void TContestBrowCtrl::DoBrowSetHeaderFooter()
{
    // The header is only set when the list runs on the SQLite driver.
    if (!brow || !brow->sqliteTreiber()) return;
    const QString name = fest(QStringLiteral(" Name"), 26);
    const QString von = fest(hpbrow::TextDE_EN(QStringLiteral("Datum (von)"), QStringLiteral("Date (from)")), 13);
    const QString bis = fest(hpbrow::TextDE_EN(QStringLiteral("Datum (bis)"), QStringLiteral(" Date (to) ")), 13);
    // Seven characters, matching the number cells of DoBrowBuildRow and the width callback.
    const QString nr = hpbrow::TextDE_EN(QStringLiteral("Nr     "), QStringLiteral("No     "));
    QStringList zellen;
    QString footer;
    switch (brow->GetCurrentKeyNr()) {
    case 1:
    case 5:
        zellen = {name, von, bis};
        footer = QStringLiteral("Name");
        break;
    case 2:
        zellen = {von, name, bis};
        footer = hpbrow::TextDE_EN(QStringLiteral("Datum"), QStringLiteral("Date"));
        break;
    case 3:
        zellen = {nr, von, name, bis};
        footer = hpbrow::TextDE_EN(QStringLiteral("interne Nummer"), QStringLiteral("internal number"));
        break;
    default:
        break;
    }
    const QString header =
        (QLatin1Char(' ') + zellen.join(QLatin1Char(';')) + QString(200, QLatin1Char(' '))).left(255);
    brow->SetHeaderFooter(header, footer, {}, {}, QStringLiteral("Nr:Nummer;No:Nummer;Date:Datum;"));
}

void TContestBrowCtrl::DoBrowInitSortList()
{
    // The list position decides the key: "Name" is index 0, which gives key 1, and "Datum" is
    // index 1, which gives key 2.
    brow->Sortlistitemsclear();
    brow->SortlistItemsadd(QStringLiteral("Name"));
    brow->SortlistItemsadd(QStringLiteral("Datum"));
}

int TContestBrowCtrl::DoBrowSortList2Key(int i, QString& LKey, QString& HKey)
{
    // Both sort keys are bounded to the current type character, like the classic key range.
    LKey = HKey = QString(contesttyp);
    return i + 1;
}

QString TContestBrowCtrl::listenUeberschrift(int keyNr)
{
    // The column figures here must match the DoText calls in DoDBListePaintPanel for the same key.
    if (keyNr == 3)
        return QStringLiteral(" ,4,50;") + QStringLiteral("Contest-Log") + QStringLiteral(",50,300,1;") +
               QStringLiteral("Datum (von)") + QStringLiteral(",25,100,2-3;") + QStringLiteral("Datum (bis)") +
               QStringLiteral(",25,100;") + QStringLiteral("Name des Contestes") + QStringLiteral(",50,1000;");
    return QStringLiteral(" ,4,50;") + QStringLiteral("Contest-Log") + QStringLiteral(",50,500,1;") +
           QStringLiteral("Datum (von)") + QStringLiteral(",25,150,2;") + QStringLiteral("Datum (bis)") +
           QStringLiteral(",100,1000;");
}

void TContestBrowCtrl::DoDBListeUeberschrift()
{
    // Called with the list's current key, so the heading follows a change of sort key.
    if (brow) brow->brLayoutListe1Ueberschrift = listenUeberschrift(brow->GetCurrentKeyNr());
}

QStringList TContestBrowCtrl::balkenTexte(const TContestKopf& kopf, int keyNr)
{
    // A header with no date gives an empty text rather than a date.
    const auto datum = [](int tag) { return tag > 0 ? datumText(tag) : QString(); };
    QStringList r{kopf.Name(), datum(kopf.DatumVon()), datum(kopf.DatumBis())};
    // Only key 3 gets a fourth text, the contest's caption. DoDBListePaintPanel reads t[3] only
    // under that key.
    if (keyNr == 3) {
        QString caption, bild, bildPv7;
        if (oContestFkt)
            oContestFkt->GetListeCaptionLinksImg(QChar(char16_t(kopf.typ())), caption, bild, bildPv7, false);
        r << caption;
    }
    return r;
}

void TContestBrowCtrl::DoDBListePaintPanel(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle)
{
    ThpBrowDBListeCtrl* liste = brow ? brow->listeCtrl() : nullptr;
    if (!liste) return;
    // The row's stored header image: the listed table's position never moves for painting.
    const QByteArray bild = zeile.wert(QStringLiteral("Rec")).toByteArray();
    // A stored record shorter than a header is not painted.
    if (bild.size() < TContestKopf::Size) return;
    TContestKopf kopf(bild.left(TContestKopf::Size));
    // A header's number is its row's: the stored image of a new header still holds 0.
    if (kopf.Nummer() <= 0) kopf.setNummer(int32_t(zeile.id()));
    // When the list reports no text output for this cell, nothing more is drawn.
    if (!liste->PaintPanelVorTextout(p, zelle, zeile.id(), QString::number(kopf.Nummer()) + kopf.Name())) return;
    const int key = brow->GetCurrentKeyNr();
    const QStringList t = balkenTexte(kopf, key);
    // The text position starts at the first column's figures and moves forward with each DoText
    // call.
    int left = liste->GetTextLinks(4, 50);
    if (key == 3) {
        liste->DoText(p, zelle, t[0], left, 50, 300, false, true);
        liste->DoText(p, zelle, t[1], left, 25, 100, true, true);
        liste->DoText(p, zelle, t[2], left, 25, 100, false, true);
        liste->DoText(p, zelle, t[3], left, 50, 1000, false, true);
    } else {
        // The flag is set on the name column under key 1 and on the date column under key 2.
        liste->DoText(p, zelle, t[0], left, 50, 500, key == 1, true);
        liste->DoText(p, zelle, t[1], left, 25, 150, key == 2, true);
        liste->DoText(p, zelle, t[2], left, 100, 1000, false, true);
    }
}

QString TContestBrowCtrl::DoBrowGetCalcField(const QString& Fieldname, const TContestKopf& kopf)
{
    // Any other field name answers an empty text.
    if (Fieldname == QLatin1String("DatumBis")) return datumText(kopf.DatumBis());
    if (Fieldname == QLatin1String("DatumVon")) return datumText(kopf.DatumVon());
    return QString();
}

QVariant TContestBrowCtrl::DoBrowCalcFieldsBrow(const TBrowZeilenZugriff& zeile, const QString& feld)
{
    QString quelle;
    // Both German and English captions are accepted, so the date fields are found in either
    // language of the list.
    if (feld == QLatin1String("Datum (bis)") || feld == QLatin1String("Date (to)"))
        quelle = QStringLiteral("DatumBis");
    else if (feld == QLatin1String("Datum (von)") || feld == QLatin1String("Date (from)"))
        quelle = QStringLiteral("DatumVon");
    else
        return QVariant();
    // The row's stored header image: the listed table's position never moves for this.
    const QByteArray bild = zeile.wert(QStringLiteral("Rec")).toByteArray();
    // A short record is reported, through the error callback when one is set and otherwise in a
    // message box, and the field stays empty.
    if (bild.size() < TContestKopf::Size) {
        const QString tabelle =
            brow && brow->dbFeld ? contestdb::tabellenName(enumContest::eContestKopf, 0) : QString();
        const QString text = tabelle + QLatin1Char(' ') + QStringLiteral("Kopfsatz %1 unvollständig").arg(zeile.id());
        if (zeigeFehler)
            zeigeFehler(text);
        else
            QMessageBox::information(Form, QStringLiteral("Tavrel"), text);
        return QVariant();
    }
    return DoBrowGetCalcField(quelle, TContestKopf(bild.left(TContestKopf::Size)));
}

int TContestBrowCtrl::Neu(bool mitMeldung)
{
    spurCtrl(QStringLiteral("Neu in"));
    // The version notice is shown only on request. Contest type 3 also gets a WAEDC notice.
    if (mitMeldung && oMessages) {
        const QString caption = Form ? Form->windowTitle() : QString();
        const QString text = hpbrow::TextDE_EN(
            QStringLiteral("Bitte überprüfen Sie vor dem Contest bei ") + kPortal + QStringLiteral(" oder ") +
                kDownload + QStringLiteral(", ob das Programm in der aktuellsten Version vorliegt.") +
                QStringLiteral("\r\n\r\nAktuell installiert: ") + caption,
            QStringLiteral("Please inform yourself right in time before the contest if there is a newer "
                           "version of this software at the Internet portal at ") +
                kPortal + QStringLiteral(" and ") + kDownload + QLatin1Char('.'));
        oMessages->hpHinweis(QStringLiteral("Contest"),
                             hpbrow::TextDE_EN(QStringLiteral("Versionsprüfung"), QStringLiteral("Version")), text,
                             false);
        if (contesttyp == QChar(3))
            oMessages->hpHinweis(QStringLiteral("WAEDC"), QStringLiteral("WAEDC-Contest"),
                                 QStringLiteral("In dieser Contestfunktion wird QTC nicht unterstützt."), false);
    }
    // Mode 0 opens the configuration window for a new log of this list's type. Its result is
    // returned unchanged.
    const int r = oModulContestFkt->ZeigeKonfigurationsfensterConteste(contesttyp, 0, false);
    spurCtrl(QStringLiteral("Neu out"));
    return r;
}

namespace {

// The header's extension record, made when it is missing; a failed write is shown in the error box.
void kopfZusPruefen(int aref, TPVModulContestFkt& fkt)
{
    // Any error text from the check is shown in the error box, and the change or start goes on.
    const TSpeicherErgebnis e = contestdienste::TestKopfZus(aref, *fkt.aktdbContestKopf, *fkt.aktdbContestKopfZus);
    if (!e.text.isEmpty()) meldeFehlerBox(e.text);
}

} // namespace

bool TContestBrowCtrl::Aendern(int aref)
{
    spurCtrl(QStringLiteral("Aendern in (aref:%1)").arg(aref));
    TPVModulContestFkt& fkt = *oModulContestFkt;
    kopfZusPruefen(aref, fkt);
    // The type is taken from the header the table holds now, so that header must already be the
    // log at aref.
    const QChar typ(char16_t(fkt.aktdbContestKopf->neuRecContestKopf.typ()));
    if (oContestFkt) oContestFkt->InitContestRec(fkt.AktContestRec, fkt.aktdbContestKopf, typ, true, 1);
    // Mode 1 edits the existing log. A result above 0 counts as changed.
    const bool ok = fkt.ZeigeKonfigurationsfensterConteste(typ, 1, false) > 0;
    spurCtrl(QStringLiteral("Aendern out (Nr:%1)").arg(aktNr()));
    return ok;
}

void TContestBrowCtrl::Start(int aref, bool neu)
{
    spurCtrl(
        QStringLiteral("Start in (aref/neu:%1/%2)").arg(aref).arg(neu ? QStringLiteral("ja") : QStringLiteral("nein")));
    TPVModulContestFkt& fkt = *oModulContestFkt;
    // The header is reloaded by reference first, so the extension check and the current contest
    // both belong to aref.
    fkt.aktdbContestKopf->reloadRef(aref);
    kopfZusPruefen(aref, fkt);
    fkt.SetAktContest(fkt.aktdbContestKopf->neuRecContestKopf.Nummer(), fkt.AktContestRec);
    // The header tables are checked again after the log window returns, before anything reads
    // them.
    fkt.ZeigeContLog(Form);
    // The log window may have deleted or renumbered the log: the tables hold nothing that is gone.
    if (fkt.aktdbContestKopf && !fkt.aktdbContestKopf->FindByRef(aref)) fkt.aktdbContestKopf->Clear();
    // The extension is cleared when no extension exists for the header's number; a cleared header
    // has number 0.
    if (fkt.aktdbContestKopf && fkt.aktdbContestKopfZus &&
        !fkt.aktdbContestKopfZus->FindeNr(fkt.aktdbContestKopf->neuRecContestKopf.Nummer()))
        fkt.aktdbContestKopfZus->Clear();
    spurCtrl(QStringLiteral("Start out (Nr:%1)").arg(aktNr()));
}

void TContestBrowCtrl::NachContest()
{
    spurCtrl(QStringLiteral("NachContest in (Nr:%1)").arg(aktNr()));
    TPVModulContestFkt& fkt = *oModulContestFkt;
    const QChar typ(char16_t(fkt.aktdbContestKopf->neuRecContestKopf.typ()));
    // The same configuration window as for a change, with the last flag set, for the step after
    // the contest.
    fkt.ZeigeKonfigurationsfensterConteste(typ, 1, true);
    spurCtrl(QStringLiteral("NachContest out (Nr:%1)").arg(aktNr()));
}

void TContestBrowCtrl::Loesche(int aRef)
{
    TPVModulContestFkt& fkt = *oModulContestFkt;
    // The service deletes through both header tables, so the extension goes with the header.
    contestdienste::LoescheContest(*fkt.aktdbContestKopf, *fkt.aktdbContestKopfZus, aRef);
}

void TContestBrowCtrl::ResetContestTyp(QChar c)
{
    const QChar alt = contesttyp;
    contesttyp = c;
    TPVModulContestFkt& fkt = *oModulContestFkt;
    // The contest record is prepared again even when the type is unchanged.
    if (oContestFkt) oContestFkt->InitContestRec(fkt.AktContestRec, fkt.aktdbContestKopf, contesttyp, false, 1);
    // Only a real change of type rebuilds the list with the new key range.
    if (c == alt) return;
    int keyNr = 3;
    QString low, high;
    keyAuswahl(keyNr, low, high);
    brow->InitBrowser(48, fkt.aktdbContestKopf, keyNr, low, high, !neuerLook(), SkalForm, false, true, true, false);
    // The list opens on the facade's current header when the new key range includes it.
    brow->SetAndUpdateBrowser(fkt.aktdbContestKopf->getWorkRefNr(), eBrowRefLetzte, true);
}

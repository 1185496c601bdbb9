/*
 * Carries out the contest services declared in the header. Each reaches outside only through the
 * replaceable Umgebung hooks or the global message, settings and prefix objects. Text files go
 * through ladeTextDatei and speichereTextDatei as Windows-1252, and the note feature builds a file
 * name, prepends a stamped line and hands the file to the editor hook. Deleting a log runs inside
 * one ContestTransaktion on the contest database connection, which datenStand and
 * eigeneAenderungen also read. ZeigeContestRegeln picks, by contest code, a web page below
 * herstellerSeite or a local document.
 */
#include "contest/ContestDienste.h"

#include "contest/ContLogAlle.h"
#include "core/Cp1252.h"
#include "core/FileFkt.h"
#include "core/Messages.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "refdata/Prefixe.h"
#include "refdata/dbPrefix.h"
#include "storage/SqliteConnections.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>

namespace contestdienste {

namespace {

// Builds the defaults for umgebung(); each hook reads the global objects when it is called, not
// when it is made, so hooks made before those objects exist still work later.
Umgebung standard()
{
    Umgebung u;
    u.dirContest = [] {
        QString d = oSetups ? oSetups->getDirs().DirContest : QString();
        // The separator lets callers append a file name directly; an empty folder stays empty.
        if (!d.isEmpty() && !d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
        return d;
    };
    // The caption and rectangle are ignored and the rectangle comes back unchanged, so callers
    // store back what they passed in.
    u.eingabeMemo = [](const QString& datei, const QString&, QRect&) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
    };
    u.go2Internet = [](const QString& url) {
        if (hpGo2Internet) hpGo2Internet(url);
    };
    u.dxccHeute = [](const QString& basis) {
        if (!oPrefix) return QString();
        // The menu flag is switched off for the lookup and put back afterwards, keeping the
        // caller's setting; a lookup result of 0 counts as found.
        const bool menue = oPrefix->GlobPrefixMenue;
        oPrefix->GlobPrefixMenue = false;
        TdbPrefix tab(ePrefix);
        const QString dxcc = tab.FindePrefixHeute(basis, false, nullptr, nullptr, false) == 0 ? tab.DXCC() : QString();
        oPrefix->GlobPrefixMenue = menue;
        return dxcc;
    };
    u.infoFenster = [] {
        if (oMessages)
            oMessages->hpHinweis(QStringLiteral("Contest"), QStringLiteral("Programme"),
                                 QStringLiteral("Weitere Programme finden Sie auf ") + herstellerSeite(), false);
    };
    u.jetztUTC = [] {
        const ToDates& d = ToDates::current();
        return d.TodayStringUTC(VDefDatum) + QLatin1Char(' ') + d.CurrentTimeStringUTC(QStringLiteral("hh:mm"));
    };
    return u;
}

const QString kSicherheit = QStringLiteral("Sicherheitsabfrage");

} // namespace

Umgebung& umgebung()
{
    // Made on the first call and kept for the program's run; tests replace its members in place,
    // and the services read them through this reference.
    static Umgebung u = standard();
    return u;
}

QStringList ladeTextDatei(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = cp1252::decode(f.readAll());
    // CR LF becomes LF first, so both line ends split the same way: "a\r\nb\r\n" gives "a" and
    // "b". An empty file splits into one empty string, which the next step removes, so the result
    // is empty.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start an empty one.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return zeilen;
}

bool speichereTextDatei(const QString& datei, const QStringList& zeilen)
{
    // Written beside the file: the earlier text stays whole unless the new one is complete.
    dateien::TNebenDatei f(datei);
    if (!f.oeffnen()) return false;
    QByteArray b;
    // Every line, the last too, ends in CR LF; ladeTextDatei drops the empty piece this leaves, so
    // loading and saving again keeps the line count.
    for (const QString& z : zeilen)
        b += cp1252::encode(z) + "\r\n";
    // The short-circuit skips uebernehmen after a failed write.
    return f.schreibe(b) && f.uebernehmen();
}

TSpeicherErgebnis TestKopfZus(int Ref, TdbContest& dbContestKopf, TdbContest& dbContestKopfZus)
{
    // With Ref 0 the header the table already stands on is used.
    if (Ref > 0) dbContestKopf.reloadRef(Ref);
    const int32_t nummer = dbContestKopf.neuRecContestKopf.Nummer();
    // An existing extension is left as it is and a default-made result is returned; otherwise a
    // cleared record carrying the header's number is added.
    if (dbContestKopfZus.FindeNr(nummer)) return {};
    dbContestKopfZus.Clear();
    dbContestKopfZus.neuRecContestKopfZus.setNummer(nummer);
    return dbContestKopfZus.Add(eDBAddStd);
}

ContestTransaktion::ContestTransaktion()
{
    // Without the driver list or a connection m_offen stays false, so commit returns false and
    // rollback and the destructor do nothing.
    if (oSQLiteDriverListe) m_con = oSQLiteDriverListe->connection(eTreiberTabUserContest);
    if (!m_con) return;
    m_con->begin();
    m_offen = true;
}

ContestTransaktion::~ContestTransaktion()
{
    // rollback does nothing once commit has run, so this ends only transactions never committed.
    rollback();
}

bool ContestTransaktion::commit()
{
    if (!m_offen) return false;
    // Cleared before the attempt so the destructor does not roll back again; after a failed commit
    // the rollback here runs only while the connection still reports an open level.
    m_offen = false;
    try {
        m_con->commit();
        return true;
    } catch (const SqlError&) {
        if (m_con->depth() > 0) m_con->rollback();
        return false;
    }
}

void ContestTransaktion::rollback()
{
    if (!m_offen) return;
    m_offen = false;
    // SqlError is swallowed because this also runs from the destructor, where an escaping
    // exception ends the program.
    try {
        m_con->rollback();
    } catch (const SqlError&) {
    }
}

std::pair<qint64, qint64> datenStand()
{
    // Each call without a database counts this down, so the second value runs -1, -2, … and never
    // equals an earlier result.
    static qint64 nie = 0;
    const std::shared_ptr<SqlConnection> con =
        oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : nullptr;
    if (!con || !con->isOpen()) return {-1, --nie};
    const SqlConnection::Stand st = con->stand();
    return {st.eigene, st.fremde};
}

qint64 eigeneAenderungen()
{
    static qint64 nie = 0;
    const std::shared_ptr<SqlConnection> con =
        oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : nullptr;
    // Counts down the same way as in datenStand, so no two results without a database are equal.
    if (!con || !con->isOpen()) return --nie;
    return con->eigeneAenderungen();
}

bool ContestTransaktion::offen()
{
    const std::shared_ptr<SqlConnection> con =
        oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : nullptr;
    // Static: reads the shared connection's own state, not any object's m_offen, so a transaction
    // begun by other code counts as well.
    return con && con->inTransaction();
}

bool ContestTransaktion::tabelleVorhanden(const QString& name) const
{
    // False without a connection; the lookup itself goes through contestdb, not through m_con.
    return m_con && contestdb::tabelleVorhanden(name);
}

bool LoescheContest(TdbContest& dbContestKopf, TdbContest& dbContestKopfZus, int Ref)
{
    // Reloaded first so the questions and the note file name refer to the log being deleted.
    if (!dbContestKopf.reloadRef(Ref)) return false;
    // Copied so the name and number stay at hand across the later reloads and the delete.
    const TContestKopf kopf = dbContestKopf.neuRecContestKopf;
    if (!oMessages) return false;
    if (!oMessages->hpJaNeinFrage(QString(), kSicherheit,
                                  QStringLiteral("Logbuch ") + kopf.Name() + QStringLiteral(" löschen?"), false))
        return false;
    if (!oMessages->hpJaNeinFrage(
            QString(), kSicherheit,
            QStringLiteral("Komplettes Logbuch ") + kopf.Name() + QStringLiteral(" unwiederbringlich löschen?"), false))
        return false;

    const int32_t nummer = kopf.Nummer();
    bool ok = false;
    try {
        // A failing step or an SqlError leaves t without commit, and its destructor rolls back
        // everything done below.
        ContestTransaktion t;
        TestKopfZus(Ref, dbContestKopf, dbContestKopfZus);
        {
            // The inner scope ends the QSO table object before the table check below.
            TdbContestBase qsos(enumContest::eContestQSO, nummer);
            qsos.LeereTabelle(true);
        }
        // A missing extension counts as deleted; each later step runs only while ok holds, and the
        // header is deleted only when reloading Ref still gives the same number.
        ok = !dbContestKopfZus.FindeNr(nummer) || dbContestKopfZus.Loesche();
        ok = ok && dbContestKopf.reloadRef(Ref) && dbContestKopf.neuRecContestKopf.Nummer() == nummer &&
             dbContestKopf.Loesche();
        ok = ok && !t.tabelleVorhanden(contestdb::tabellenName(enumContest::eContestQSO, nummer));
        ok = ok && t.commit();
    } catch (const SqlError&) {
        ok = false;
    }
    // Repositions the header table whatever the outcome, since the reloads and the delete moved
    // it.
    dbContestKopf.Erste(dbContestKopf.getHauptKeyNr(), eDBLimitAll, QString());
    if (!ok) {
        oMessages->hpFehler(QStringLiteral("Das Logbuch ") + kopf.Name() +
                            QStringLiteral(" konnte nicht gelöscht werden."));
        return false;
    }
    // The note file is removed only after the commit succeeded; the result of the removal is not
    // checked.
    QFile::remove(NotizDateiName(kopf));
    return true;
}

QString NotizDateiName(const TContestKopf& kopf)
{
    QString name;
    // Keeps only ASCII letters, digits, space, +, - and _: the name "CQ-WW/DX ÄÖ" gives "CQ-WWDX
    // ". A name left with only spaces, for log number 7, gives "Contest7.TXT".
    for (QChar c : kopf.Name()) {
        const char16_t u = c.unicode();
        const bool erlaubt = u == ' ' || u == '+' || u == '-' || u == '_' || (u >= '0' && u <= '9') ||
                             (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (erlaubt) name += c;
    }
    if (name.trimmed().isEmpty()) name = QStringLiteral("Contest") + QString::number(kopf.Nummer());
    const QString dir = umgebung().dirContest ? umgebung().dirContest() : QString();
    return dir + name + QStringLiteral(".TXT");
}

void ZeigeContestNotiz(const QString& Dateiname, TdbContest& dbContestKopf, TdbContestBase& dbContestQSO)
{
    // A missing file loads as empty, so the stamped line then starts a new file.
    QStringList zeilen = ladeTextDatei(Dateiname);
    const QString jetzt = umgebung().jetztUTC ? umgebung().jetztUTC() : QString();
    // The call is padded or cut to 10 characters ("DL1ABC" gains four spaces), so the " > " marks
    // line up.
    zeilen.prepend(jetzt + QLatin1Char(' ') +
                   dbContestQSO.neuRecContestQSO.CALL().leftJustified(10, QLatin1Char(' '), true) +
                   QStringLiteral(" > "));
    speichereTextDatei(Dateiname, zeilen);

    TContestKopf& k = dbContestKopf.neuRecContestKopf;
    QRect rect;
    // A width of 0 means no place is stored yet; the empty rectangle leaves the place to the
    // editor.
    if (k.notizwidth() > 0) rect = QRect(k.notizleft(), k.notiztop(), k.notizwidth(), k.notizheight());
    if (umgebung().eingabeMemo) umgebung().eingabeMemo(Dateiname, QStringLiteral("Notiz"), rect);
    // Stored back as 16-bit values, whatever the editor returned, and then written with Change.
    k.setnotizleft(int16_t(rect.left()));
    k.setnotiztop(int16_t(rect.top()));
    k.setnotizwidth(int16_t(rect.width()));
    k.setnotizheight(int16_t(rect.height()));
    dbContestKopf.Change(eDBChangeStd);
}

QString herstellerSeite()
{
    return QStringLiteral("https://www.tavrel.example/");
}

namespace {

// The contests whose rules are on the organiser's web site; the program links them through its own site.
bool hatRegelnSeite(uint8_t t)
{
    // A code is linked when it is one of the listed control values or a printable ASCII character
    // found in zeichen.
    static const QSet<int> steuer = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18};
    static const QString zeichen = QStringLiteral("!.01456789ABCDEFGHJKLNOPQRSTUVWXYZabcdefhijkloprqstuvwyz");
    return steuer.contains(t) || (t >= 0x20 && t < 0x7F && zeichen.contains(QChar(t)));
}

QString regelnSeite(uint8_t t, uint8_t teilnahmeart)
{
    // Two lowercase hex digits of the code: 2 gives "02" and 'A' (0x41) gives "41". Code '7' adds
    // "-b" for participation 5 or 6 and "-a" for 3 or 4, giving "37-b".
    QString name = QStringLiteral("%1").arg(int(t), 2, 16, QLatin1Char('0'));
    if (t == '7')
        name += teilnahmeart == 5 || teilnahmeart == 6   ? QStringLiteral("-b")
                : teilnahmeart == 3 || teilnahmeart == 4 ? QStringLiteral("-a")
                                                         : QString();
    return herstellerSeite() + QStringLiteral("regeln/") + name;
}

} // namespace

QString ZeigeContestRegeln(uint8_t contesttyp, uint8_t teilnahmeart, bool nurdatei)
{
    const QString dir = umgebung().dirContest ? umgebung().dirContest() : QString();
    QString adresse, datei;
    // A code with no web page and none of the listed documents falls through to MVPR.RTF in the
    // contest folder.
    if (contesttyp == 'm')
        datei = dir + QStringLiteral("AUSSCHREIBUNG MOBILTEST.pdf");
    else if (hatRegelnSeite(contesttyp))
        adresse = regelnSeite(contesttyp, teilnahmeart);
    else if (contesttyp == '2')
        datei = dir + QStringLiteral("WNQACr.rtf");
    else if (contesttyp == '3')
        datei = dir + QStringLiteral("WNCr.rtf");
    else if (contesttyp == 'I')
        datei = dir + QStringLiteral("kwnordseeR.rtf");
    else if (contesttyp == 'g')
        datei = dir + QStringLiteral("ukwnordseer.rtf");
    else
        datei = dir + QStringLiteral("MVPR.RTF");
    // With nurdatei nothing is opened: the web address is returned when there is one, else the
    // file path.
    if (nurdatei) return adresse.isEmpty() ? datei : adresse;
    if (!adresse.isEmpty()) {
        if (umgebung().go2Internet) umgebung().go2Internet(adresse);
        return QString();
    }
    // The rectangle only serves the editor; what comes back is not kept.
    QRect rect;
    if (umgebung().eingabeMemo) umgebung().eingabeMemo(datei, QStringLiteral("Contestregeln"), rect);
    return QString();
}

namespace {
void hinweis(const QString& kopf, const QString& text)
{
    if (oMessages) oMessages->hpHinweis(QStringLiteral("Contest"), kopf, text, false);
}
} // namespace

void HinweisLfdNrAuto()
{
    hinweis(
        QStringLiteral("lfd.Nummer"),
        QStringLiteral(
            "Die hier eingetragene lfd.Nummer wird bis zum Beenden des Contestes bei jedem weiteren QSO automatisch "
            "hochgezählt.\r\nWenn man QSOs nachträgt, entfernt man zum Eintragen der lfd.Nummer besser weiter oben "
            "den Haken bei \"RST sent mit 59(9) fest vorgeben\"."));
}

void HinweisWebAbfrage()
{
    hinweis(QStringLiteral("Webabfrage"),
            QStringLiteral("Die Abfrage von Webdaten kann u.U. zu Verzögerungen bei der QSO-Eingabe führen."));
}

void HinweisDirektAbfrage()
{
    hinweis(QStringLiteral("QSOs sofort versenden"),
            QStringLiteral("Das Versenden der QSOs kann u.U. zu Verzögerungen bei der QSO-Eingabe führen."));
}

QString getDOKBezeichnung(const QString& call)
{
    // Decided by the DXCC of the call's base form; an unset hook or a call that is not found gives
    // the empty text and so "Gebiet".
    const QString dxcc = umgebung().dxccHeute ? umgebung().dxccHeute(TContLogAlle::basisCall(call)) : QString();
    if (dxcc == QLatin1String("HB9")) return QStringLiteral("Kanton");
    if (dxcc == QLatin1String("OE")) return QStringLiteral("ADL");
    if (dxcc == QLatin1String("DL")) return QStringLiteral("DOK");
    return QStringLiteral("Gebiet");
}

void InfoFensterProgramme()
{
    // Does nothing while the hook is unset.
    if (umgebung().infoFenster) umgebung().infoFenster();
}

void AufrufInternet()
{
    if (umgebung().go2Internet) umgebung().go2Internet(herstellerSeite());
}

} // namespace contestdienste

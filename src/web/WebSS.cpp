/*
 * Implements the web service's synchronous downloads, its hand-offs to the desktop and its text
 * encodings. ReadFile and UrlDownloadFile pass transfers to a TInetSS, either the global one or a
 * private fallback. ReadFile first tries a ready copy, then the file of the previous identical
 * address, which it remembers in lastineturl/lastinetfile, with a separate pair for qrz addresses.
 * Opening addresses and starting the mail program or other processes go through replaceable
 * function members set in the constructor. Files are written through dateien::TNebenDatei, which
 * replaces the target only on uebernehmen.
 */
#include "web/WebSS.h"

#include "core/FileFkt.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ScreenSS.h"
#include "core/ToStrings.h"
#include "platform/ProzessFenster.h"
#include "web/InetSS.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <filesystem>
#include <system_error>

TWebSS* oWebSS = nullptr;

namespace {

TInetSS& inet()
{
    // Used when no global oInetSS is set; it lives until the process ends, so its state carries
    // over between calls.
    static TInetSS eigener;
    return oInetSS ? *oInetSS : eigener;
}

void sqlMonitor(const QString& s)
{
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

// Moves a file onto another name, replacing the target.
bool verschiebe(const QString& von, const QString& nach)
{
    // When both paths are the same there is nothing to move, and renaming a file onto itself is
    // avoided.
    if (QFileInfo(von).absoluteFilePath() == QFileInfo(nach).absoluteFilePath()) return true;
    // One step that replaces an existing file: when it fails, the file of that name stays as it was.
    std::error_code fehler;
    std::filesystem::rename(dateien::fsPfad(von), dateien::fsPfad(nach), fehler);
    return !fehler;
}

// Copies a ready copy over the file, which it replaces only when written whole; an earlier file stays as it was
// otherwise. False with the reason in fehler.
bool kopiereGanz(const QString& von, const QString& nach, QString& fehler)
{
    QFile quelle(TFileBaseSS::NativeName(von));
    if (!quelle.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("%1: %2").arg(von, quelle.errorString());
        return false;
    }
    dateien::TNebenDatei ziel(nach);
    bool ok = ziel.oeffnen();
    while (ok && !quelle.atEnd()) {
        const QByteArray block = quelle.read(64 * 1024);
        if (quelle.error() != QFileDevice::NoError) {
            fehler = QStringLiteral("%1: %2").arg(von, quelle.errorString());
            return false;
        }
        ok = ziel.schreibe(block);
    }
    if (ok && ziel.uebernehmen()) return true;
    fehler = ziel.fehlerText();
    return false;
}

} // namespace

TWebSS::TWebSS()
{
    // The desktop actions are function members, so each one can be replaced; the defaults below
    // hand off to desktopHelfer, QProcess or prozessfenster.
    oeffneUrl = [](const QUrl& u) {
        return desktopHelfer(OeffnenProgramm, {u.toString(QUrl::FullyEncoded)},
                             u.isLocalFile() ? u.toLocalFile() : u.toString());
    };
    starteProgramm = [](const QString& p, const QStringList& a) {
        return desktopHelfer(p, a, QStringLiteral("Die neue E-Mail"));
    };
    starteProzess = [](const QString& p, const QStringList& a) {
        qint64 pid = 0;
        // 0 stands for a failed start, and Go2InternetWin treats any pid of 0 or less as a
        // failure.
        return QProcess::startDetached(p, a, QString(), &pid) ? pid : qint64(0);
    };
    platziereFenster = [](qint64 pid, const QRect& platz) { prozessfenster::platziere(pid, platz); };
    // Asks xdg-mime for the mailto handler; after 3 s the query is killed and an empty name is
    // returned.
    mailProgrammAbfrage = [] {
        QProcess p;
        p.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(1000);
            return QString();
        }
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
}

void TWebSS::ssProt(const QString& s, bool erzwingen)
{
    Tssobject::ssProt(QStringLiteral("webss ") + s, erzwingen);
}

// No cache is kept, so ReadFile with nutzeCache true always falls through to the address checks.
QString TWebSS::CacheVorReadFile(const QString&, const QString&) const
{
    return QString();
}

bool TWebSS::ReadFile(const QString& fileURL, const QString& FileName, bool nutzeCache, const QString& caches,
                      int mittimeout, QLabel* lFortschritt, QProgressBar* Fortschritt, int asize,
                      bool Neulesenerzwingen)
{
    const QString vorn = QStringLiteral("readfile:") + fileURL;
    sqlMonitor(QStringLiteral("TWebss.ReadFile in ") + fileURL);
    ssProt(vorn + QStringLiteral("-------->zu ") + FileName + QStringLiteral("(%1)").arg(mittimeout));
    letzterFehler.clear();
    letzterAbbruch = false;
    // Addresses are compared in lower case, so two spellings of one address count as the same.
    const QString url = fileURL.toLower();

    // A ready copy.
    const QString kopie = nutzeCache ? CacheVorReadFile(fileURL, FileName) : caches;
    if (!kopie.isEmpty()) {
        if (!kopiereGanz(kopie, FileName, letzterFehler)) {
            ssProt(vorn + QStringLiteral("-------->not ok: ") + FileName + QStringLiteral(" ") + letzterFehler);
            return false;
        }
        lastineturl = url;
        lastinetfile = FileName;
        ssProt(vorn + QStringLiteral("-------->cacheexit:") + FileName);
        return true;
    }
    // The same address as the last download.
    auto wieZuletzt = [&](QString& letzteDatei, const char* gleich, const char* verschoben) {
        if (FileName.toLower() == letzteDatei.toLower()) {
            ssProt(vorn + QLatin1String(gleich) + FileName);
            return true;
        }
        if (verschiebe(letzteDatei, FileName)) {
            letzteDatei = FileName;
            ssProt(vorn + QLatin1String(verschoben) + FileName);
            return true;
        }
        return false;
    };
    // Skipped when a fresh read is forced or the last file no longer exists.
    if (lastineturl == url && !Neulesenerzwingen && QFileInfo::exists(lastinetfile) &&
        wieZuletzt(lastinetfile, "-------->cacheexit2:", "-------->cacheexit3:"))
        return true;
    // Addresses containing qrz have their own memory. It is checked even when a fresh read is
    // forced, and recorded before the download whether that succeeds or not.
    if (url.contains(QLatin1String("qrz"))) {
        if (lastineturlqrz == url && QFileInfo::exists(lastinetfileqrz) &&
            wieZuletzt(lastinetfileqrz, "-------->cacheexit4:", "-------->cacheexit5:"))
            return true;
        lastineturlqrz = url;
        lastinetfileqrz = FileName;
    }

    const bool ok = inet()._GetInetFile(fileURL, FileName, true, mittimeout, lFortschritt, Fortschritt, asize);
    // Read right after the call, while the shared TInetSS still holds this transfer's state.
    letzterAbbruch = inet().abgebrochen();
    if (ok) {
        ssProt(vorn + QStringLiteral("-------->ok: ") + FileName);
        lastineturl = url;
        lastinetfile = FileName; // kept as written: the file system tells capitals apart
        ssProt(vorn +
               (QFileInfo::exists(FileName) ? QStringLiteral("-------->exist ok: ")
                                            : QStringLiteral("-------->exist nicht ok: ")) +
               FileName);
    } else {
        letzterFehler = inet().letzterFehler();
        const QString technisch = inet().letzterTechnischerFehler();
        ssProt(vorn + QStringLiteral("-------->not ok: ") + FileName + QStringLiteral(" ") + letzterFehler +
               (technisch.isEmpty() ? QString() : QStringLiteral(" (") + technisch + QLatin1Char(')')));
        // Forgetting the last address makes the next call for it download again.
        lastineturl.clear();
        lastinetfile.clear();
    }
    // Every window is told the outcome, 1 for success and 0 for failure.
    ssMeldunganAlle(MeldungDownload, ok ? 1 : 0, 0);
    sqlMonitor(QStringLiteral("TWebss.ReadFile out ") + fileURL);
    return ok;
}

int TWebSS::UrlDownloadFile(const QString& URL, const QString& Dateiname)
{
    ssProt(QStringLiteral("UDF:") + URL + QStringLiteral("-------->") + Dateiname);
    // Returns 0 for success and 1 for failure; no timeout value and no progress display are
    // passed.
    const int r = inet()._GetInetFile(URL, Dateiname, true, 0, nullptr, nullptr, 0) ? 0 : 1;
    ssProt(QStringLiteral("UDF:") + URL + QStringLiteral("-------->") + Dateiname + QStringLiteral(" (%1)").arg(r));
    return r;
}

namespace {
// Counts helper processes started by desktopHelfer that have not finished yet. It is raised before
// the start and lowered in the finished handler or after a failed start.
int helferLaufend = 0;

void nichtGeoeffnet(const QString& was, const QString& grund)
{
    if (oMessages)
        oMessages->hpFehler(QStringLiteral("Konnte nicht geöffnet werden: ") + was + QStringLiteral("\n\n") + grund);
}
} // namespace

// Starts a desktop helper with its standard streams on the null device and waits up to 5 s for it
// to start. True only means it started; a later nonzero or crashed exit is reported to the user,
// with was naming the item.
bool TWebSS::desktopHelfer(const QString& programm, const QStringList& argumente, const QString& was)
{
    auto* p = new QProcess;
    p->setProgram(programm);
    p->setArguments(argumente);
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    // The handler's context is p itself, so the connection ends when p is deleted.
    QObject::connect(p, &QProcess::finished, p, [p, programm, was](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            nichtGeoeffnet(was, QStringLiteral("Der Desktop hat dafür kein Programm gefunden (") + programm +
                                    QStringLiteral(" endete mit Code ") + QString::number(code) + QStringLiteral(")."));
        --helferLaufend;
        p->deleteLater();
    });
    ++helferLaufend;
    p->start();
    if (p->waitForStarted(5000)) return true;
    --helferLaufend;
    delete p;
    return false;
}

int TWebSS::laufendeHelfer()
{
    return helferLaufend;
}

bool TWebSS::LadeDateiSynchron(const QString& FileOnNet, const QString& LocalFilename)
{
    sqlMonitor(QStringLiteral("TWebss.LadeDateiSynchron in ") + FileOnNet);
    QByteArray inhalt;
    long status = 0;
    QString text;
    const bool antwort = inet().GetInetAntwort(FileOnNet, inhalt, status, text);
    bool ok = false;
    if (antwort) {
        // The answer is kept whatever its status; a file that cannot be written whole makes the call fail and
        // leaves an earlier file of that name as it was.
        dateien::TNebenDatei f(LocalFilename);
        // Each step runs only if the one before it succeeded.
        const bool gespeichert = f.oeffnen() && f.schreibe(inhalt) && f.uebernehmen();
        // Even a saved answer fails unless the status is 200 and the status text is exactly OK.
        ok = gespeichert && status == 200 && text == QLatin1String("OK");
    }
    const QString janein = ok ? QStringLiteral("ja") : QStringLiteral("nein");
    if (antwort)
        ssProt(QStringLiteral("LadeDatei %1 %2 %3 %4").arg(janein).arg(status).arg(text, LocalFilename));
    else
        ssProt(QStringLiteral("LadeDatei %1 iResponse=nil %2").arg(janein, LocalFilename));
    sqlMonitor(QStringLiteral("TWebss.LadeDateiSynchron out ") + FileOnNet);
    return ok;
}

// Returns the top-left corner of a centred window, e.g. a 1920-wide desktop and an 800-wide window
// give x 560, and a 2000-wide window gives x -40.
QRect TWebSS::fensterMitte(int desktopBreite, int desktopHoehe, int AWidth, int AHeight)
{
    // Integer division towards zero, also for a window larger than the desktop.
    return QRect((desktopBreite - AWidth) / 2, (desktopHoehe - AHeight) / 2, AWidth, AHeight);
}

qint64 TWebSS::Go2InternetWin(const QString& ACommandLine, int AWidth, int AHeight)
{
    if (ACommandLine.isEmpty()) return 0;
    // The line is split at blanks (double quotes keep them together); no shell runs it.
    QStringList teile = QProcess::splitCommand(ACommandLine);
    if (teile.isEmpty()) return 0;
    const QString programm = teile.takeFirst();
    // 0 when no starter is set or the start fails; the window is placed only after a successful
    // start.
    const qint64 pid = starteProzess ? starteProzess(programm, teile) : 0;
    if (pid <= 0) return 0;
    const TScreenSS eigener;
    // A temporary TScreenSS stands in when no global one exists.
    const TScreenSS& schirm = oScreenSS ? *oScreenSS : eigener;
    if (platziereFenster)
        platziereFenster(pid, fensterMitte(schirm.alldesktopwidth(), schirm.alldesktopheight(), AWidth, AHeight));
    return pid;
}

void TWebSS::Go2Internet(const QString& s)
{
    QString t = ToStrings::current().EntferneStrichNull(s);
    if (t.contains(QLatin1Char('@')) && !t.contains(QLatin1String("http://")) &&
        !t.contains(QLatin1String("https://")) && !t.toUpper().contains(QLatin1String("MAILTO")))
        t = QStringLiteral("mailto:") + t;
    bool ok = false;
    // An exception from the open action counts as a failure and leads to the same message.
    try {
        ok = oeffneUrl && oeffneUrl(QUrl::fromUserInput(t));
    } catch (...) {
        ok = false;
    }
    if (!ok)
        nichtGeoeffnet(t, QStringLiteral("Das Programm des Desktops zum Öffnen von Adressen (") + OeffnenProgramm +
                              QStringLiteral(", Debian-Paket xdg-utils) konnte nicht gestartet werden."));
}

QString TWebSS::GetDefaultMailApplication()
{
    ssProt(QStringLiteral("GetDefaultMail in"));
    // Empty when no query is set or when the query timed out.
    const QString r = mailProgrammAbfrage ? mailProgrammAbfrage() : QString();
    ssProt(QStringLiteral("GetDefaultMail 3 ") + r);
    return r;
}

QStringList TWebSS::mailBefehl(const QString& Subject, const QString& Mailtext, const QString& ToAdress,
                               const QStringList& anhaenge)
{
    // Texts and names go as UTF-8 whatever the locale is.
    QStringList a{QStringLiteral("--utf8")};
    // The address form of the Windows mail interface ("SMTP:" in front) is not one the desktop knows.
    QString an = ToAdress.trimmed();
    if (an.startsWith(QLatin1String("smtp:"), Qt::CaseInsensitive)) an = an.mid(5).trimmed();
    if (!an.isEmpty()) a << QStringLiteral("--to") << an;
    if (!Subject.isEmpty()) a << QStringLiteral("--subject") << Subject;
    if (!Mailtext.isEmpty()) a << QStringLiteral("--body") << Mailtext;
    for (const QString& f : anhaenge)
        a << QStringLiteral("--attach") << QFileInfo(f).absoluteFilePath();
    return a;
}

bool TWebSS::SendMail(const QString& Subject, const QString& Mailtext, const QString&, const QString&, const QString&,
                      const QString& ToAdress, const QString& AttachedFileName, const QString&,
                      const QString& AttachedFileName2, const QString&, bool, bool)
{
    QStringList anhaenge;
    // Each named attachment must be an existing regular file; the first missing one shows a hint,
    // and nothing is started.
    for (const QString& f : {AttachedFileName, AttachedFileName2}) {
        if (f.isEmpty()) continue;
        if (!QFileInfo(f).isFile()) {
            if (oMessages)
                oMessages->hpHinweis(QString(), QString(),
                                     QStringLiteral("Datei nicht gefunden \"") + f + QLatin1Char('"'), false);
            return false;
        }
        anhaenge << f;
    }
    if (anhaenge.isEmpty()) {
        // Subject and text are percent-encoded, so "&", "#", "%" or "?" in them cannot break the address.
        QString adresse = QStringLiteral("mailto:") + ToAdress + QLatin1Char('?');
        if (!Subject.isEmpty()) adresse += QStringLiteral("subject=") + urlstr(Subject);
        if (!Mailtext.isEmpty()) adresse += QStringLiteral("&body=") + urlstr(Mailtext);
        const bool ok = oeffneUrl && oeffneUrl(QUrl(adresse, QUrl::TolerantMode));
        ssProt(QStringLiteral("Sendmail ") + adresse);
        return ok;
    }
    // The desktop's mail helper opens a new mail in the user's mail program with the files attached. Every
    // part is one argument of its own and no shell sees them: blanks, quotes and umlauts in names stay intact.
    const QStringList argumente = mailBefehl(Subject, Mailtext, ToAdress, anhaenge);
    ssProt(QStringLiteral("Sendmail ") + MailProgramm + QLatin1Char(' ') + argumente.join(QLatin1Char(' ')));
    // True only when the mail helper started.
    return starteProgramm && starteProgramm(MailProgramm, argumente);
}

// Percent-encodes form data. ASCII letters, digits and *@._-$!'() stay and a blank becomes +. Any
// other character becomes its single cp1252 byte when cp1252::fromChar accepts it, otherwise its
// UTF-8 bytes, each written as % with two lower-case hex digits. Example: "a b!" becomes "a+b!".
QString TWebSS::HTTPEncode(const QString& AStr)
{
    static const QByteArray bleiben = "*@._-$!'()";
    QString r;
    for (const QChar ch : AStr) {
        const char16_t u = ch.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
            (u < 128 && bleiben.contains(char(u)))) {
            r += ch;
        } else if (u == ' ') {
            r += QLatin1Char('+');
        } else {
            bool ok = false;
            const unsigned char b = cp1252::fromChar(ch, &ok);
            const QByteArray bytes = ok ? QByteArray(1, char(b)) : QString(ch).toUtf8();
            for (const char c : bytes)
                r += QStringLiteral("%%1").arg(uint8_t(c), 2, 16, QLatin1Char('0'));
        }
    }
    return r;
}

// Keeps letters and digits up to U+00FF and the signs &-?_~; anything else becomes % with
// upper-case hex, four digits above U+00FF. Example: a blank becomes %20, ä stays, and € becomes
// %20AC.
QString TWebSS::htmlstr(const QString& s)
{
    QString r;
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u <= 255 && (ch.isLetterOrNumber() || u == '&' || u == '-' || u == '?' || u == '_' || u == '~'))
            r += ch;
        else
            r += QLatin1Char('%') + QStringLiteral("%1").arg(uint(u), u > 255 ? 4 : 2, 16, QLatin1Char('0')).toUpper();
    }
    return r;
}

// Uses Qt's percent-encoding of the UTF-8 bytes: only A–Z, a–z, 0–9 and -._~ stay, so a blank
// becomes %20 and & becomes %26.
QString TWebSS::urlstr(const QString& s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// The transfer and web services against a local server: status, length and size checks, the memory of
// the last download, links and mail hand-over.
#include "http_server.h"
#include "web_fixture.h"

#include "core/Messages.h"
#include "support/Dateien.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "web/InetSS.h"
#include "web/WebSS.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

namespace {

void schreibe(const QString& pfad, const QByteArray& d)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(d);
}

class Transfer : public WebUmgebung
{
protected:
    TestHttpServer server;
    TWebSS web;
};

TEST_F(Transfer, FailedDownloadsNeverReplaceTheFile)
{
    const QByteArray gut(30000, 'x');
    server.setze(QStringLiteral("/gut"), gut);
    server.setze(QStringLiteral("/fehlt"), "<html>404</html>", 404);
    server.setze(QStringLiteral("/fehler"), "<html>500</html>", 500);
    server.setze(QStringLiteral("/kurz"), TestHttpServer::Antwort{200, QByteArray(100, 'k'), 5000});
    const QString ziel = dir.filePath(QStringLiteral("ziel.txt"));

    struct Fall
    {
        const char* pfad;
        const char* grund;
    } faelle[] = {{"/fehlt", "Status 404"}, {"/fehler", "Status 500"}, {"/kurz", ""}};
    for (const Fall& f : faelle) {
        schreibe(ziel, "alt");
        EXPECT_FALSE(web.ReadFile(server.basis() + QLatin1String(f.pfad), ziel)) << f.pfad;
        EXPECT_EQ(dateiInhalt(ziel), QByteArray("alt")) << f.pfad;
        EXPECT_TRUE(web.letzterFehler.contains(QLatin1String(f.grund))) << web.letzterFehler.toStdString();
        EXPECT_TRUE(web.lastineturl.isEmpty());
    }
    // Nothing listens on this port: a failed connection. The operator reads the reason in German; the transfer
    // library's own English text is kept apart for the protocol.
    EXPECT_FALSE(web.ReadFile(QStringLiteral("http://127.0.0.1:1/x"), ziel));
    EXPECT_EQ(dateiInhalt(ziel), QByteArray("alt"));
    EXPECT_EQ(web.letzterFehler, QStringLiteral("Der Server ist nicht erreichbar: keine Verbindung möglich."));
    TInetSS inet;
    QByteArray mem;
    EXPECT_FALSE(inet.GetInetMem(QStringLiteral("http://127.0.0.1:1/x"), mem, false, 0, nullptr, nullptr, 0));
    EXPECT_EQ(inet.letzterFehler(), web.letzterFehler);
    EXPECT_TRUE(inet.letzterTechnischerFehler().startsWith(QLatin1String("curl 7: ")))
        << inet.letzterTechnischerFehler().toStdString();
    // A host name that cannot be found, and a code without a text of its own.
    EXPECT_TRUE(uebertragungsGrund(6).startsWith(QStringLiteral("Der Server wurde nicht gefunden")));
    EXPECT_EQ(uebertragungsGrund(99), QStringLiteral("Die Übertragung ist fehlgeschlagen (Fehler 99)."));

    QLabel label;
    QProgressBar bar;
    ASSERT_TRUE(web.ReadFile(server.basis() + QStringLiteral("/gut"), ziel, false, QString(), 0, &label, &bar, 0));
    EXPECT_EQ(dateiInhalt(ziel), gut);
    EXPECT_EQ(label.text(), QStringLiteral("30000 von 30000 Byte"));
    EXPECT_EQ(bar.value(), bar.maximum());
    // Only the file itself is left, no temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("ziel*")}, QDir::Files).size(), 1);
}

// A server that sends one byte at a time. The event loop runs during the transfer (a timer of the program
// fires), the progress display offers a cancel, and the cancel ends the transfer before its end with a clear
// reason and without touching the file.
TEST_F(Transfer, ATricklingDownloadKeepsTheEventLoopRunningAndCanBeCancelled)
{
    const QByteArray body(300, 'x');
    server.setzeTropfend(QStringLiteral("/langsam.zip"), body, 20);
    const QString ziel = dir.filePath(QStringLiteral("ziel.zip"));
    schreibe(ziel, "alt");
    ToFortschrittRecorder& fortschritt = meldungen->fortschrittAufrufe;
    bool timerLief = false;
    QTimer::singleShot(0, [&] {
        timerLief = true;
        fortschritt.abbrechen = true; // what the cancel button does
    });
    EXPECT_FALSE(web.ReadFile(server.basis() + QStringLiteral("/langsam.zip"), ziel));
    EXPECT_TRUE(timerLief);
    EXPECT_TRUE(web.letzterAbbruch);
    EXPECT_EQ(web.letzterFehler, QStringLiteral("Die Übertragung wurde abgebrochen."));
    EXPECT_EQ(dateiInhalt(ziel), QByteArray("alt"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("ziel*")}, QDir::Files).size(), 1);
    ASSERT_GE(fortschritt.aufrufe.size(), 3u);
    EXPECT_EQ(fortschritt.aufrufe.front().art, QStringLiteral("beginne"));
    EXPECT_TRUE(fortschritt.aufrufe.front().mitAbbruch);
    EXPECT_TRUE(fortschritt.aufrufe.front().text.contains(QStringLiteral("langsam.zip")));
    EXPECT_EQ(fortschritt.aufrufe.back().art, QStringLiteral("ende"));
    const auto& letzte = fortschritt.aufrufe[fortschritt.aufrufe.size() - 2];
    EXPECT_EQ(letzte.art, QStringLiteral("zeige"));
    EXPECT_LT(letzte.pos, body.size()); // ended before the server was through
}

// However slowly a server keeps sending, the whole transfer ends at the time limit, with nothing written.
TEST_F(Transfer, ATricklingTransferEndsAtTheTotalTimeLimit)
{
    server.setzeTropfend(QStringLiteral("/langsam"), QByteArray(300, 'x'), 20);
    const QString url = server.basis() + QStringLiteral("/langsam");
    TInetSS inet;
    inet.gesamtLimitMs = 200;
    ScopedGlobal<TInetSS*> inetGlobal(oInetSS, &inet);
    const QString ziel = dir.filePath(QStringLiteral("ziel.txt"));
    schreibe(ziel, "alt");
    EXPECT_FALSE(web.ReadFile(url, ziel));
    EXPECT_FALSE(web.letzterAbbruch);
    const QString grenze = QStringLiteral("länger als 0.2 Sekunden");
    EXPECT_TRUE(web.letzterFehler.contains(grenze)) << web.letzterFehler.toStdString();
    EXPECT_EQ(dateiInhalt(ziel), QByteArray("alt"));

    QByteArray mem("m");
    EXPECT_FALSE(inet.GetInetMem(url, mem, true, 0, nullptr, nullptr, 0));
    EXPECT_EQ(mem, QByteArray("m"));
    EXPECT_TRUE(inet.letzterFehler().contains(grenze));
    QByteArray antwort("a");
    EXPECT_EQ(inet.InetPost(url, QString(), "x=1", antwort, 0), QString());
    EXPECT_EQ(antwort, QByteArray("a"));
    EXPECT_TRUE(inet.letzterFehler().contains(grenze));
}

// The asynchronous download returns at once; the event loop carries it, its progress and its end.
TEST_F(Transfer, AsynchronousDownloadReportsProgressAndCanBeCancelledOrTimedOut)
{
    const QByteArray gross(200000, 'g');
    server.setze(QStringLiteral("/gross.zip"), gross);
    server.setzeTropfend(QStringLiteral("/langsam.zip"), QByteArray(300, 'x'), 20);
    server.setze(QStringLiteral("/fehlt.zip"), "nein", 404);
    const QString ziel = dir.filePath(QStringLiteral("async.zip"));

    struct Fall
    {
        const char* pfad;
        int timeout;
        bool abbrechen;
        bool ok;
        const char* grund;
    } faelle[] = {{"/gross.zip", 0, false, true, ""},
                  {"/langsam.zip", 0, true, false, "abgebrochen"},
                  {"/langsam.zip", 200, false, false, "länger als 0.2 Sekunden"},
                  {"/fehlt.zip", 0, false, false, "Status 404"}};
    for (const Fall& f : faelle) {
        schreibe(ziel, "alt");
        QEventLoop warte;
        int schritte = 0, enden = 0;
        ASSERT_TRUE(web.Async_DownloadFile(
            server.basis() + QLatin1String(f.pfad), ziel,
            [&] {
                ++schritte;
                EXPECT_GT(web.FAsync_Bytes, 0);
                if (f.abbrechen) web.FAsync_LCancel = true;
            },
            [&] {
                ++enden;
                warte.quit();
            },
            f.timeout))
            << f.pfad;
        EXPECT_TRUE(web.Async_Laeuft());
        // A second download while one runs is refused.
        EXPECT_FALSE(web.Async_DownloadFile(server.basis() + QLatin1String(f.pfad), ziel, {}, {}, 0));
        EXPECT_EQ(enden, 0); // nothing happened before the event loop ran
        warte.exec();
        EXPECT_EQ(enden, 1);
        EXPECT_FALSE(web.Async_Laeuft());
        EXPECT_EQ(web.FAsync_Ok, f.ok) << f.pfad;
        EXPECT_TRUE(web.FAsync_Fehler.contains(QString::fromUtf8(f.grund))) << web.FAsync_Fehler.toStdString();
        EXPECT_EQ(dateiInhalt(ziel), f.ok ? gross : QByteArray("alt")) << f.pfad;
        if (f.ok) {
            EXPECT_GE(schritte, 1);
            EXPECT_EQ(web.FAsync_Bytes, gross.size());
            EXPECT_EQ(web.FAsync_Laenge, gross.size());
        }
    }
}

TEST_F(Transfer, OnlineMeansAnInterfaceBesideLoopbackThatIsUpWithAnAddress)
{
    using S = TWebSS::Schnittstelle;
    EXPECT_FALSE(TWebSS::istVerbunden({}));
    EXPECT_FALSE(TWebSS::istVerbunden({S{true, true, true, true}}));    // loopback only
    EXPECT_FALSE(TWebSS::istVerbunden({S{true, false, false, true}}));  // cable out
    EXPECT_FALSE(TWebSS::istVerbunden({S{false, false, false, true}})); // switched off
    EXPECT_FALSE(TWebSS::istVerbunden({S{true, true, false, false}}));  // no address
    EXPECT_TRUE(TWebSS::istVerbunden({S{true, true, true, true}, S{true, true, false, true}}));
}

TEST_F(Transfer, TheSameAddressIsFetchedOnceUnlessForced)
{
    server.setze(QStringLiteral("/info.txt"), "inhalt");
    const QString url = server.basis() + QStringLiteral("/info.txt");
    const QString a = dir.filePath(QStringLiteral("a.txt")), b = dir.filePath(QStringLiteral("b.txt"));
    ASSERT_TRUE(web.ReadFile(url, a));
    ASSERT_TRUE(web.ReadFile(url, a));
    EXPECT_EQ(server.anfragen().size(), 1);
    // Another file name: the first file is moved there.
    ASSERT_TRUE(web.ReadFile(url, b));
    EXPECT_EQ(server.anfragen().size(), 1);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(dateiInhalt(b), QByteArray("inhalt"));
    ASSERT_TRUE(web.ReadFile(url, b, false, QString(), 0, nullptr, nullptr, 0, true));
    EXPECT_EQ(server.anfragen().size(), 2);
    // After a failure the address is fetched again.
    server.setze(QStringLiteral("/info.txt"), "weg", 503);
    ASSERT_FALSE(web.ReadFile(url, b, false, QString(), 0, nullptr, nullptr, 0, true));
    server.setze(QStringLiteral("/info.txt"), "neu");
    ASSERT_TRUE(web.ReadFile(url, b));
    EXPECT_EQ(server.anfragen().size(), 4);
    EXPECT_EQ(dateiInhalt(b), QByteArray("neu"));
}

TEST_F(Transfer, MemoryDownloadAndPost)
{
    server.setze(QStringLiteral("/m"), "abc");
    TInetSS inet;
    QByteArray mem("x");
    ASSERT_TRUE(inet.GetInetMem(server.basis() + QStringLiteral("/m"), mem, true, 0, nullptr, nullptr, 0));
    EXPECT_EQ(mem, QByteArray("xabc"));
    EXPECT_FALSE(inet.GetInetMem(server.basis() + QStringLiteral("/nichts"), mem, true, 0, nullptr, nullptr, 0));
    EXPECT_EQ(mem, QByteArray("xabc"));
    QByteArray antwort;
    EXPECT_EQ(inet.InetPost(server.basis() + QStringLiteral("/m"), QString(), "a=1", antwort, 0),
              QStringLiteral("abc"));
    EXPECT_EQ(inet.timeoutFuer(QStringLiteral("https://xml.QRZ.com/x"), 1000), TInetSS::QrzTimeout);
    EXPECT_EQ(inet.timeoutFuer(QStringLiteral("http://a/b"), 0), TInetSS::StandardTimeout);
}

TEST_F(Transfer, LinksAndMailGoToTheDesktop)
{
    QList<QUrl> geoeffnet;
    QStringList gestartet;
    web.oeffneUrl = [&](const QUrl& u) {
        geoeffnet << u;
        return true;
    };
    web.starteProgramm = [&](const QString& p, const QStringList& a) {
        gestartet << p << a;
        return true;
    };
    web.mailProgrammAbfrage = [] { return QStringLiteral("org.gnome.Evolution.desktop"); };

    const struct
    {
        const char* ein;
        const char* url;
    } links[] = {{"dl1abc@example.org", "mailto:dl1abc@example.org"},
                 {"MailTo:a@b.de", "mailto:a@b.de"},
                 {"http://x.de/?a@b", "http://x.de/?a@b"},
                 {"www.example.org", "http://www.example.org"}};
    for (const auto& l : links) {
        geoeffnet.clear();
        web.Go2Internet(QString::fromUtf8(l.ein));
        ASSERT_EQ(geoeffnet.size(), 1);
        EXPECT_EQ(geoeffnet[0].toString(), QString::fromUtf8(l.url)) << l.ein;
    }

    geoeffnet.clear();
    EXPECT_TRUE(web.SendMail(QStringLiteral("Log & Liste"), QStringLiteral("100% #1?"), {}, {}, {},
                             QStringLiteral("a@b.de"), {}, {}, {}, {}, false, false));
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0].toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:a@b.de?subject=Log%20%26%20Liste&body=100%25%20%231%3F"));
    EXPECT_TRUE(gestartet.isEmpty());

    // A missing attachment: a notice, nothing opened.
    geoeffnet.clear();
    EXPECT_FALSE(web.SendMail({}, {}, {}, {}, {}, QStringLiteral("a@b.de"), dir.filePath(QStringLiteral("nein.txt")),
                              {}, {}, {}, false, false));
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_FALSE(meldungen->aufrufe.empty());
    EXPECT_TRUE(meldungen->aufrufe.back().text.startsWith(QStringLiteral("Datei nicht gefunden \"")));
}

// When the desktop cannot open an address (its helper is missing, or ends with an error because no program
// takes the address), the operator is told once what was not opened; a helper that works says nothing.
TEST_F(Transfer, AnAddressTheDesktopCannotOpenIsSaidOnce)
{
    const QString vorher = TWebSS::OeffnenProgramm;
    struct Fall
    {
        const char* name;
        QString programm;
        int fehler;
    };
    const Fall faelle[] = {{"helper ends with an error", QStringLiteral("false"), 1},
                           {"helper missing", QStringLiteral("/nonexistent/xdg-open"), 1},
                           {"helper opens it", QStringLiteral("true"), 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TWebSS::OeffnenProgramm = f.programm;
        TWebSS desktop; // the program's own handlers
        meldungen->aufrufe.clear();
        desktop.Go2Internet(QStringLiteral("https://www.tavrel.example/muf/"));
        // The helper runs on its own: wait (on its events, not on a clock) until it has ended.
        QElapsedTimer t;
        t.start();
        while (fehlerAnzahl() < f.fehler && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        while (TWebSS::laufendeHelfer() > 0 && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_EQ(TWebSS::laufendeHelfer(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fehlerAnzahl(), f.fehler);
        if (f.fehler > 0)
            EXPECT_TRUE(meldungen->aufrufe.back().text.contains(QStringLiteral("www.tavrel.example/muf")));
    }
    TWebSS::OeffnenProgramm = vorher;
}

TEST_F(Transfer, MailWithAttachmentsStartsTheDesktopMailHelper)
{
    QString programm;
    QStringList argumente;
    int starts = 0;
    web.oeffneUrl = [](const QUrl&) {
        ADD_FAILURE() << "a mail with attachments is no mailto address";
        return false;
    };
    web.starteProgramm = [&](const QString& p, const QStringList& a) {
        ++starts;
        programm = p;
        argumente = a;
        return true;
    };
    // Blanks, umlauts and a quote in the folder and the names stay one argument each, unquoted.
    QDir(dir.path()).mkpath(QStringLiteral("Logs für 2026"));
    const QString anhang = dir.filePath(QStringLiteral("Logs für 2026/DL1ABC Löwe's.cbr"));
    const QString anhang2 = dir.filePath(QStringLiteral("Logs für 2026/zwei & drei.edi"));
    schreibe(anhang, "x");
    schreibe(anhang2, "y");
    EXPECT_TRUE(web.SendMail(QStringLiteral("Datei DL1ABC_P"), QStringLiteral("Anlage & Gruß"), {}, {},
                             QStringLiteral("dok@example.org"), QStringLiteral("SMTP:dok@example.org"), anhang, anhang,
                             anhang2, anhang2, true, false));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(programm, QStringLiteral("xdg-email"));
    EXPECT_EQ(argumente,
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--to"), QStringLiteral("dok@example.org"),
                           QStringLiteral("--subject"), QStringLiteral("Datei DL1ABC_P"), QStringLiteral("--body"),
                           QStringLiteral("Anlage & Gruß"), QStringLiteral("--attach"), anhang,
                           QStringLiteral("--attach"), anhang2}));

    // A missing second attachment: the notice names it, nothing is started.
    starts = 0;
    EXPECT_FALSE(web.SendMail({}, {}, {}, {}, {}, QStringLiteral("a@b.de"), anhang, {},
                              dir.filePath(QStringLiteral("weg.txt")), {}, false, false));
    EXPECT_EQ(starts, 0);
    ASSERT_FALSE(meldungen->aufrufe.empty());
    EXPECT_TRUE(meldungen->aufrufe.back().text.endsWith(QStringLiteral("weg.txt\"")));

    // A mail helper that cannot be started is reported as a failure.
    web.starteProgramm = [](const QString&, const QStringList&) { return false; };
    EXPECT_FALSE(web.SendMail({}, {}, {}, {}, {}, QStringLiteral("a@b.de"), anhang, {}, {}, {}, false, false));
}

TEST_F(Transfer, Encoders)
{
    EXPECT_EQ(TWebSS::HTTPEncode(QStringLiteral("a b*@._-$!'()/ä")), QStringLiteral("a+b*@._-$!'()%2f%e4"));
    EXPECT_EQ(TWebSS::htmlstr(QStringLiteral("a&b c/ä€")), QStringLiteral("a&b%20c%2Fä%20AC"));
}

} // namespace

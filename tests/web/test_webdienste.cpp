// The web service's synchronous download (status and status text decide, the answer is kept whatever it says)
// and the start of a program in a window in the middle of the desktop.
#include "http_server.h"
#include "web_fixture.h"

#include "core/ScreenSS.h"
#include "web/WebSS.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The web service with its protocol lines kept.
class ProtokollWeb : public TWebSS
{
public:
    void ssProt(const QString& s, bool erzwingen) override
    {
        zeilen << s;
        TWebSS::ssProt(s, erzwingen);
    }
    QStringList zeilen;
};

class Webdienste : public WebUmgebung
{
protected:
    QByteArray lies(const QString& pfad) const
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    TestHttpServer server;
    ProtokollWeb web;
};

} // namespace

// True only for 200 with "OK"; every answer that arrived whole is saved, whatever its status; a broken transfer
// or a server that is not there saves nothing and is written as "iResponse=nil".
TEST_F(Webdienste, SynchronousDownloadSavesEveryAnswerAndTrustsOnly200Ok)
{
    const struct
    {
        const char* pfad;
        TestHttpServer::Antwort antwort;
        bool ok;
        bool gespeichert;
        const char* zeile; // the protocol line before the file name
    } faelle[] = {
        {"/ok", {200, "inhalt", -1, "OK"}, true, true, "LadeDatei ja 200 OK"},
        {"/leer", {200, "", -1, "OK"}, true, true, "LadeDatei ja 200 OK"},
        {"/fast", {200, "inhalt", -1, "Ok"}, false, true, "LadeDatei nein 200 Ok"},
        {"/ohnetext", {200, "inhalt", -1, ""}, false, true, "LadeDatei nein 200 "},
        {"/verboten", {403, "kein Zugang", -1, "OK"}, false, true, "LadeDatei nein 403 OK"},
        {"/fehlt", {404, "nicht da", -1, "Not Found"}, false, true, "LadeDatei nein 404 Not Found"},
        {"/abgebrochen", {200, "abc", 5000, "OK"}, false, false, "LadeDatei nein iResponse=nil"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        const QString pfad = QLatin1String(f.pfad);
        server.setze(pfad, f.antwort);
        const QString datei = dir.filePath(pfad.mid(1) + QStringLiteral(".txt"));
        web.zeilen.clear();
        EXPECT_EQ(web.LadeDateiSynchron(server.basis() + pfad, datei), f.ok);
        EXPECT_EQ(QFile::exists(datei), f.gespeichert);
        if (f.gespeichert) EXPECT_EQ(lies(datei), f.antwort.body);
        EXPECT_EQ(web.zeilen, QStringList{QLatin1String(f.zeile) + QLatin1Char(' ') + datei});
    }
    // Nobody listens on the port: nothing is saved, an older file stays as it was.
    const QString alt = dir.filePath(QStringLiteral("alt.txt"));
    QFile a(alt);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("vorher");
    a.close();
    web.zeilen.clear();
    EXPECT_FALSE(web.LadeDateiSynchron(QStringLiteral("http://127.0.0.1:1/x"), alt));
    EXPECT_EQ(lies(alt), QByteArray("vorher"));
    EXPECT_EQ(web.zeilen, QStringList{QStringLiteral("LadeDatei nein iResponse=nil ") + alt});
    // A file that cannot be written: false, with the answer's status in the protocol.
    server.setze(QStringLiteral("/ok"), TestHttpServer::Antwort{200, "inhalt", -1, "OK"});
    const QString ordnerFehlt = dir.filePath(QStringLiteral("fehlt/x.txt"));
    web.zeilen.clear();
    EXPECT_FALSE(web.LadeDateiSynchron(server.basis() + QStringLiteral("/ok"), ordnerFehlt));
    EXPECT_EQ(web.zeilen, QStringList{QStringLiteral("LadeDatei nein 200 OK ") + ordnerFehlt});
}

// The window's place: the middle of the whole desktop, by integer division towards zero.
TEST(WebFenster, TheWindowStandsInTheMiddleOfTheDesktop)
{
    const struct
    {
        int dw, dh, w, h;
        QRect platz;
    } faelle[] = {
        {1366, 768, 800, 600, QRect(283, 84, 800, 600)}, {1366, 768, 801, 601, QRect(282, 83, 801, 601)},
        {1366, 768, 1366, 768, QRect(0, 0, 1366, 768)},  {1366, 768, 1501, 900, QRect(-67, -66, 1501, 900)},
        {3286, 1080, 0, 0, QRect(1643, 540, 0, 0)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TWebSS::fensterMitte(f.dw, f.dh, f.w, f.h), f.platz) << f.dw << "x" << f.dh << " " << f.w;
}

// An empty line starts nothing; the line is split at blanks into the program and its arguments (double quotes
// keep blanks), and the window is asked for in the middle of the desktop; a program that cannot start gives 0
// and places nothing.
TEST_F(Webdienste, StartingAProgramInACentredWindow)
{
    QList<QPair<QString, QStringList>> gestartet;
    QList<QPair<qint64, QRect>> platziert;
    web.starteProzess = [&](const QString& p, const QStringList& a) {
        gestartet.append({p, a});
        return p == QLatin1String("fehlt") ? qint64(0) : qint64(4242);
    };
    web.platziereFenster = [&](qint64 pid, const QRect& r) { platziert.append({pid, r}); };
    EXPECT_EQ(web.Go2InternetWin(QString(), 800, 600), 0);
    EXPECT_EQ(web.Go2InternetWin(QStringLiteral("   "), 800, 600), 0);
    EXPECT_TRUE(gestartet.isEmpty());
    EXPECT_EQ(web.Go2InternetWin(QStringLiteral("fehlt --x"), 800, 600), 0);
    EXPECT_TRUE(platziert.isEmpty());
    EXPECT_EQ(web.Go2InternetWin(QStringLiteral("browser \"https://a.example/x y\" --neu"), 400, 300), 4242);
    ASSERT_EQ(gestartet.size(), 2);
    EXPECT_EQ(gestartet[1].first, QStringLiteral("browser"));
    EXPECT_EQ(gestartet[1].second, (QStringList{QStringLiteral("https://a.example/x y"), QStringLiteral("--neu")}));
    const TScreenSS schirm;
    ASSERT_EQ(platziert.size(), 1);
    EXPECT_EQ(platziert[0].first, 4242);
    EXPECT_EQ(platziert[0].second, TWebSS::fensterMitte(schirm.alldesktopwidth(), schirm.alldesktopheight(), 400, 300));
}

// The real start: the program runs with its arguments and the id given back is its own.
TEST_F(Webdienste, TheStartedProgramRunsUnderTheIdGivenBack)
{
    const QString fifo = dir.filePath(QStringLiteral("pid.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    web.platziereFenster = [](qint64, const QRect&) {};
    const qint64 pid = web.Go2InternetWin(QStringLiteral("sh -c \"echo $$ > $0\" ") + fifo, 640, 480);
    ASSERT_GT(pid, 0);
    // Opening the pipe waits for the program to write into it.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char puffer[32] = {};
    const ssize_t n = ::read(fd, puffer, sizeof puffer - 1);
    ::close(fd);
    ASSERT_GT(n, 0);
    EXPECT_EQ(QByteArray(puffer, n).trimmed().toLongLong(), pid);
    EXPECT_EQ(web.Go2InternetWin(QStringLiteral("/gibt/es/nicht"), 640, 480), 0);
}

// The transfer and web services against a local server: status, length and size checks, the memory of
// the last download, links and mail hand-over.
#include "http_server.h"
#include "web_fixture.h"

#include "web/InetSS.h"
#include "web/WebSS.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>

namespace {

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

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
        EXPECT_EQ(lies(ziel), QByteArray("alt")) << f.pfad;
        EXPECT_TRUE(web.letzterFehler.contains(QLatin1String(f.grund))) << web.letzterFehler.toStdString();
        EXPECT_TRUE(web.lastineturl.isEmpty());
    }
    // Nothing listens on this port: a failed connection.
    EXPECT_FALSE(web.ReadFile(QStringLiteral("http://127.0.0.1:1/x"), ziel));
    EXPECT_EQ(lies(ziel), QByteArray("alt"));

    QLabel label;
    QProgressBar bar;
    ASSERT_TRUE(web.ReadFile(server.basis() + QStringLiteral("/gut"), ziel, false, QString(), 0, &label, &bar, 0));
    EXPECT_EQ(lies(ziel), gut);
    EXPECT_EQ(label.text(), QStringLiteral("30000 von 30000 Byte"));
    EXPECT_EQ(bar.value(), bar.maximum());
    // Only the file itself is left, no temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("ziel*")}, QDir::Files).size(), 1);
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
    EXPECT_EQ(lies(b), QByteArray("inhalt"));
    ASSERT_TRUE(web.ReadFile(url, b, false, QString(), 0, nullptr, nullptr, 0, true));
    EXPECT_EQ(server.anfragen().size(), 2);
    // After a failure the address is fetched again.
    server.setze(QStringLiteral("/info.txt"), "weg", 503);
    ASSERT_FALSE(web.ReadFile(url, b, false, QString(), 0, nullptr, nullptr, 0, true));
    server.setze(QStringLiteral("/info.txt"), "neu");
    ASSERT_TRUE(web.ReadFile(url, b));
    EXPECT_EQ(server.anfragen().size(), 4);
    EXPECT_EQ(lies(b), QByteArray("neu"));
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

    // A missing attachment: a notice, nothing opened.
    geoeffnet.clear();
    EXPECT_FALSE(web.SendMail({}, {}, {}, {}, {}, QStringLiteral("a@b.de"), dir.filePath(QStringLiteral("nein.txt")),
                              {}, {}, {}, false, false));
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_FALSE(meldungen->aufrufe.empty());
    EXPECT_TRUE(meldungen->aufrufe.back().text.startsWith(QStringLiteral("Datei nicht gefunden \"")));

    // Thunderbird gets the attachment on its command line, as one argument.
    const QString anhang = dir.filePath(QStringLiteral("log it's.cbr"));
    schreibe(anhang, "x");
    web.mailProgrammAbfrage = [] { return QStringLiteral("thunderbird.desktop"); };
    EXPECT_TRUE(web.SendMail(QStringLiteral("Log"), QStringLiteral("Text"), {}, {}, {}, QStringLiteral("a@b.de"),
                             anhang, {}, {}, {}, false, false));
    ASSERT_EQ(gestartet.size(), 3);
    EXPECT_EQ(gestartet[1], QStringLiteral("-compose"));
    EXPECT_TRUE(gestartet[2].startsWith(QStringLiteral("to='a@b.de',attachment='file:///")));
    EXPECT_EQ(gestartet[2].count(QStringLiteral("attachment=")), 1);
}

TEST_F(Transfer, Encoders)
{
    EXPECT_EQ(TWebSS::HTTPEncode(QStringLiteral("a b*@._-$!'()/ä")), QStringLiteral("a+b*@._-$!'()%2f%e4"));
    EXPECT_EQ(TWebSS::htmlstr(QStringLiteral("a&b c/ä€")), QStringLiteral("a&b%20c%2Fä%20AC"));
}

} // namespace

// Every file the web services write (a download, a server's answer, a saved page, an unpacked archive) replaces
// its target only when it was written whole: a full disk (here a file size limit of the test process) or a
// transfer cut short leaves the earlier file byte for byte as it was, leaves nothing beside it, and is reported
// as a failure to the caller or the operator.
#include "http_server.h"
#include "web_fixture.h"
#include "zip_helfer.h"

#include "core/FileFkt.h"
#include "support/Dateien.h"
#include "support/Dateigrenze.h"
#include "web/InetSS.h"
#include "web/WebSS.h"
#include "web/Webbrow.h"
#include "web/ZipEntpacken.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTextBrowser>
#include <memory>

namespace {

// The bytes of a file written whole that every case starts from.
const QByteArray kAlt = "alt";

void legeAn(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// Everything in the folder, also hidden files and folders (a file left beside the target would show here).
QStringList inhaltVon(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// How a case disturbs the write.
enum class Stoerung {
    Keine,      // the good case
    VollePlatte // every file may only reach kGrenze bytes
};
constexpr rlim_t kGrenze = 100;

// The file size limit for the scope of a write, when the case asks for one.
std::unique_ptr<Dateigrenze> grenzeFuer(Stoerung s)
{
    return s == Stoerung::VollePlatte ? std::make_unique<Dateigrenze>(kGrenze) : nullptr;
}

class GanzeDateien : public WebUmgebung
{
protected:
    TestHttpServer server;
    TWebSS web;
    QString ordner; // the folder of the targets, holding nothing else
    QString ziel;

    void SetUp() override
    {
        WebUmgebung::SetUp();
        ordner = dir.filePath(QStringLiteral("ziele"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        ziel = ordner + QStringLiteral("/pv6prefix-.zip");
    }
    // The target holds new afterwards, or still the earlier bytes; nothing else is in its folder.
    void pruefeZiel(bool ersetzt, const QByteArray& neu) const
    {
        EXPECT_EQ(dateiInhalt(ziel), ersetzt ? neu : kAlt);
        EXPECT_EQ(inhaltVon(ordner), QStringList{QStringLiteral("pv6prefix-.zip")});
    }
    // The message of a file not written whole: it names the file and says the earlier one is unchanged.
    QString nichtGanz() const { return dateien::TNebenDatei::fehlerText(ziel, true); }
};

// A body larger than the limit, but small enough to sit in a file's write buffer until it is closed.
const QByteArray kKoerper = QByteArray(1000, 'n');

// A download served whole, onto a full disk, and cut short by the server ("/kurz" ends before its stated length).
struct DownloadFall
{
    const char* name;
    const char* pfad;
    Stoerung stoerung;
    bool ok;
    const char* grund; // the start of the reason (empty: the message of a file not written whole)
};
const DownloadFall kDownloadFaelle[] = {
    {"complete", "/ganz", Stoerung::Keine, true, ""},
    {"disk full", "/ganz", Stoerung::VollePlatte, false, ""},
    {"connection lost", "/kurz", Stoerung::Keine, false, "Die Verbindung zum Server wurde unterbrochen."},
};

TEST_F(GanzeDateien, ADownloadReplacesTheFileOnlyWhenWrittenWhole)
{
    server.setze(QStringLiteral("/ganz"), kKoerper);
    server.setze(QStringLiteral("/kurz"), TestHttpServer::Antwort{200, kKoerper, 5000});
    for (const DownloadFall& f : kDownloadFaelle) {
        SCOPED_TRACE(f.name);
        legeAn(ziel, kAlt);
        web.resetLastURL();
        bool ok = false;
        {
            const auto grenze = grenzeFuer(f.stoerung);
            ok = web.ReadFile(server.basis() + QLatin1String(f.pfad), ziel, false, QString(), 0, nullptr, nullptr, 0,
                              true);
        }
        EXPECT_EQ(ok, f.ok);
        pruefeZiel(f.ok, kKoerper);
        if (!f.ok) EXPECT_EQ(web.letzterFehler, *f.grund ? QString::fromUtf8(f.grund) : nichtGanz());
    }
}

// A ready copy taken instead of a download is copied whole, or the call fails with the file as it was.
TEST_F(GanzeDateien, AReadyCopyReplacesTheFileOnlyWhenWrittenWhole)
{
    const QString kopie = dir.filePath(QStringLiteral("kopie.zip"));
    legeAn(kopie, kKoerper);
    for (const Stoerung s : {Stoerung::Keine, Stoerung::VollePlatte}) {
        const bool ganz = s == Stoerung::Keine;
        SCOPED_TRACE(ganz ? "complete" : "disk full");
        legeAn(ziel, kAlt);
        web.resetLastURL();
        bool ok = false;
        {
            const auto grenze = grenzeFuer(s);
            ok = web.ReadFile(server.basis() + QStringLiteral("/ganz"), ziel, false, kopie);
        }
        EXPECT_EQ(ok, ganz);
        pruefeZiel(ganz, kKoerper);
        EXPECT_EQ(web.letzterFehler, ganz ? QString() : nichtGanz());
        EXPECT_EQ(dateiInhalt(kopie), kKoerper);
    }
    EXPECT_TRUE(server.anfragen().isEmpty());
}

TEST_F(GanzeDateien, AnAsynchronousDownloadReplacesTheFileOnlyWhenWrittenWhole)
{
    server.setze(QStringLiteral("/ganz"), kKoerper);
    server.setze(QStringLiteral("/kurz"), TestHttpServer::Antwort{200, kKoerper, 5000});
    for (const DownloadFall& f : kDownloadFaelle) {
        SCOPED_TRACE(f.name);
        legeAn(ziel, kAlt);
        int enden = 0;
        {
            const auto grenze = grenzeFuer(f.stoerung);
            QEventLoop warte;
            if (web.Async_DownloadFile(
                    server.basis() + QLatin1String(f.pfad), ziel, {},
                    [&] {
                        ++enden;
                        warte.quit();
                    },
                    0))
                warte.exec();
        }
        EXPECT_EQ(enden, 1);
        EXPECT_EQ(web.FAsync_Ok, f.ok);
        pruefeZiel(f.ok, kKoerper);
        if (!f.ok) EXPECT_EQ(web.FAsync_Fehler, *f.grund ? QString::fromUtf8(f.grund) : nichtGanz());
    }
}

// The synchronous fetch saves the answer whatever its status, but only whole; true only for "200 OK".
TEST_F(GanzeDateien, TheSynchronousFetchSavesTheAnswerOnlyWhenWrittenWhole)
{
    server.setze(QStringLiteral("/ganz"), TestHttpServer::Antwort{200, kKoerper, -1, "OK"});
    server.setze(QStringLiteral("/kurz"), TestHttpServer::Antwort{200, kKoerper, 5000, "OK"});
    for (const DownloadFall& f : kDownloadFaelle) {
        SCOPED_TRACE(f.name);
        legeAn(ziel, kAlt);
        bool ok = false;
        {
            const auto grenze = grenzeFuer(f.stoerung);
            ok = web.LadeDateiSynchron(server.basis() + QLatin1String(f.pfad), ziel);
        }
        EXPECT_EQ(ok, f.ok);
        pruefeZiel(f.ok, kKoerper);
    }
}

// A post whose answer goes to a file: the answer comes back as text either way; a file not written whole stays
// as it was and the failure is the service's last error.
TEST_F(GanzeDateien, APostAnswerSavedToAFileReplacesItOnlyWhenWrittenWhole)
{
    server.setze(QStringLiteral("/post"), kKoerper);
    for (const Stoerung s : {Stoerung::Keine, Stoerung::VollePlatte}) {
        const bool ganz = s == Stoerung::Keine;
        SCOPED_TRACE(ganz ? "complete" : "disk full");
        legeAn(ziel, kAlt);
        TInetSS inet;
        QByteArray mem("m");
        QString text;
        {
            const auto grenze = grenzeFuer(s);
            text = inet.InetPost(server.basis() + QStringLiteral("/post"), ziel, "a=1", mem, 0);
        }
        EXPECT_EQ(text, QString::fromLatin1(kKoerper));
        EXPECT_EQ(mem, QByteArray("m"));
        pruefeZiel(ganz, kKoerper);
        EXPECT_EQ(inet.letzterFehler(), ganz ? QString() : nichtGanz());
    }
}

TEST_F(GanzeDateien, ASavedPageReplacesTheFileOnlyWhenWrittenWhole)
{
    const QString seite = dir.filePath(QStringLiteral("seite.html"));
    legeAn(seite, "<html><body><p>Hallo DL1ABC</p></body></html>");
    ThpWebbrow panel;
    panel.NavigateTo(seite);
    ASSERT_FALSE(panel.getWebbrowser1I()->document()->isEmpty());
    const QByteArray html = panel.getWebbrowser1I()->toHtml().toUtf8();
    ASSERT_GT(html.size(), qsizetype(kGrenze));
    for (const Stoerung s : {Stoerung::Keine, Stoerung::VollePlatte}) {
        const bool ganz = s == Stoerung::Keine;
        SCOPED_TRACE(ganz ? "complete" : "disk full");
        legeAn(ziel, kAlt);
        meldungen->aufrufe.clear();
        {
            const auto grenze = grenzeFuer(s);
            panel.SaveAsHTML(ziel);
        }
        pruefeZiel(ganz, html);
        EXPECT_EQ(alleFehler(), ganz ? QString() : QStringLiteral("SaveAs HTML fail!"));
    }
}

// An archive unpacked into a folder: its files replace theirs only when every one was written whole; a file that
// could not be written leaves every earlier file and the folder as they were, also the folders the archive
// would have made.
TEST_F(GanzeDateien, AnUnpackedArchiveReplacesTheFilesOnlyWhenAllAreWrittenWhole)
{
    const QString archiv = dir.filePath(QStringLiteral("a.zip"));
    legeAn(archiv, machZip({{QStringLiteral("pv6prefix.csv"), "neu"}, {QStringLiteral("sub/tief/b.txt"), kKoerper}}));
    const QString prefix = ordner + QStringLiteral("/pv6prefix.csv");
    for (const Stoerung s : {Stoerung::Keine, Stoerung::VollePlatte}) {
        const bool ganz = s == Stoerung::Keine;
        SCOPED_TRACE(ganz ? "complete" : "disk full");
        QDir(ordner).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ordner));
        legeAn(prefix, kAlt);
        QString fehler;
        bool ok = false;
        {
            const auto grenze = grenzeFuer(s);
            ok = zipentpacken::entpacke(archiv, ordner, fehler);
        }
        EXPECT_EQ(ok, ganz);
        EXPECT_EQ(dateiInhalt(prefix), ganz ? QByteArray("neu") : kAlt);
        EXPECT_EQ(dateiInhalt(ordner + QStringLiteral("/sub/tief/b.txt")), ganz ? kKoerper : QByteArray("<fehlt>"));
        EXPECT_EQ(inhaltVon(ordner), ganz ? (QStringList{QStringLiteral("pv6prefix.csv"), QStringLiteral("sub")})
                                          : QStringList{QStringLiteral("pv6prefix.csv")});
        if (ganz)
            EXPECT_EQ(inhaltVon(ordner + QStringLiteral("/sub/tief")), QStringList{QStringLiteral("b.txt")});
        else
            EXPECT_EQ(fehler,
                      dateien::TNebenDatei::fehlerText(QDir(ordner).filePath(QStringLiteral("sub/tief/b.txt")), false));
    }
}

// Two entries of one file (the same name, once written with "./") are unpacked once, with the later bytes.
TEST_F(GanzeDateien, AFileThatComesTwiceIsUnpackedWithItsLaterBytes)
{
    const QString archiv = dir.filePath(QStringLiteral("doppelt.zip"));
    legeAn(archiv, machZip({{QStringLiteral("pv6prefix.csv"), "eins"}, {QStringLiteral("./pv6prefix.csv"), "zwei"}}));
    QString fehler;
    ASSERT_TRUE(zipentpacken::entpacke(archiv, ordner, fehler)) << fehler.toStdString();
    EXPECT_EQ(dateiInhalt(ordner + QStringLiteral("/pv6prefix.csv")), QByteArray("zwei"));
    EXPECT_EQ(inhaltVon(ordner), QStringList{QStringLiteral("pv6prefix.csv")});
}

} // namespace

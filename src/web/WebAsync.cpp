// The web service's asynchronous download and its online check.
#include "core/FileFkt.h"
#include "core/ProgrammFkt.h"
#include "web/InetSS.h"
#include "web/WebSS.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

// State of one running download: the curl handles, the side file being written, the polling timer,
// the elapsed-time clock, and the counters and flags that the write callback and the timer step
// share.
struct TWebSS::AsyncLauf
{
    CURLM* multi = nullptr;
    CURL* curl = nullptr;
    dateien::TNebenDatei datei; // beside the target until the transfer is complete and written whole
    QTimer takt;
    QElapsedTimer uhr;
    qint64 bytes = 0;
    // Byte count at the last ReceiveData call, so the event fires only when new data has arrived
    // since then.
    qint64 gemeldet = 0;
    // Overall time limit in milliseconds, which each timer step checks against uhr.
    qint64 gesamtMs = 0;
    bool schreibFehler = false;
    // Set by asyncSchreibe when the next block would pass TInetSS::MaxBytes. Both this and a disk
    // failure end the transfer with a curl write error, so the flag tells them apart.
    bool zuGross = false;
    std::function<void()> ReceiveData, Enddownload;

    explicit AsyncLauf(const QString& name) : datei(name) {}
    // The easy handle leaves the multi handle before either is cleaned up. Null handles from a
    // failed init are skipped, so a partly built run can still be destroyed.
    ~AsyncLauf()
    {
        if (multi && curl) curl_multi_remove_handle(multi, curl);
        if (curl) curl_easy_cleanup(curl);
        if (multi) curl_multi_cleanup(multi);
    }
};

namespace {

// Curl's write callback. Returning fewer bytes than given makes curl stop the transfer, so
// returning 0 aborts on an oversize answer or a failed write, with the cause kept in the flags.
// Example: with a limit of 1000 and 990 bytes stored, a 20-byte block is refused.
size_t asyncSchreibe(char* daten, size_t groesse, size_t anzahl, void* user)
{
    auto* l = static_cast<TWebSS::AsyncLauf*>(user);
    const size_t n = groesse * anzahl;
    if (l->bytes + qint64(n) > TInetSS::MaxBytes) {
        l->zuGross = true;
        return 0;
    }
    if (!l->datei.schreibe(QByteArray::fromRawData(daten, qsizetype(n)))) {
        l->schreibFehler = true;
        return 0;
    }
    l->bytes += qint64(n);
    return n;
}

void monitor(const QString& s)
{
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

} // namespace

// Defaulted here, where AsyncLauf is a complete type.
TWebSS::~TWebSS() = default;

void TWebSS::AsyncLoescher::operator()(AsyncLauf* a) const
{
    delete a;
}

bool TWebSS::Async_Laeuft() const
{
    return m_async != nullptr;
}

bool TWebSS::Async_DownloadFile(const QString& FileOnNet, const QString& LocalFileName,
                                std::function<void()> ReceiveData, std::function<void()> Enddownload, int timeout)
{
    monitor(QStringLiteral("TWebss.Async_DownloadFile ") + FileOnNet);
    if (m_async) return false; // its state is this object's: one at a time
    // curl_global_init runs once per process, on the first call. Its result is kept, so a failed
    // init makes every later call return false.
    static const bool initialisiert = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!initialisiert) return false;
    // The public progress fields are reset before anything can fail, so a caller never reads an
    // earlier run's numbers; a Laenge of -1 means the length is unknown.
    FAsync_LTime = 0;
    FAsync_LSpeed = 0;
    FAsync_Bytes = 0;
    FAsync_Laenge = -1;
    FAsync_LCancel = false;
    FAsync_Ok = false;
    FAsync_Fehler.clear();

    auto l = std::make_unique<AsyncLauf>(LocalFileName);
    if (!l->datei.oeffnen()) {
        FAsync_Fehler = l->datei.fehlerText();
        return false;
    }
    l->ReceiveData = std::move(ReceiveData);
    l->Enddownload = std::move(Enddownload);
    // A positive timeout sets both the connect timeout and the total limit; otherwise each gets
    // its own default. The stall limit is at least one second below 1 byte/s, e.g. 2500 ms gives 2
    // s.
    const int ms = timeout > 0 ? timeout : TInetSS::StandardTimeout;
    l->gesamtMs = timeout > 0 ? timeout : TInetSS::StandardGesamtLimit;
    l->curl = curl_easy_init();
    l->multi = curl_multi_init();
    if (!l->curl || !l->multi) return false;
    CURL* c = l->curl;
    const QByteArray u = FileOnNet.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    // Only HTTP and HTTPS are allowed, also for the up to five redirects followed.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts in this process.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, ""); // cookies allowed
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(ms));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(qMax(1, ms / 1000)));
    // The size limit acts twice: curl refuses an announced larger size with
    // CURLE_FILESIZE_EXCEEDED, and asyncSchreibe stops an unannounced one.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(TInetSS::MaxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &asyncSchreibe);
    // The callback gets the run itself; the pointer stays valid after the release below, because
    // only the owner changes.
    curl_easy_setopt(c, CURLOPT_WRITEDATA, l.get());
    if (curl_multi_add_handle(l->multi, c) != CURLM_OK) return false;
    l->uhr.start();
    // From here on the service owns the run; before this point, each early return destroys it
    // through the unique_ptr.
    m_async.reset(l.release());

    // Every step runs in the event loop: the window stays responsive between the steps.
    m_async->takt.setInterval(10);
    // One step per tick: drive curl without blocking, copy the progress into the public fields,
    // report new data, and finish once curl is done, fails, is cancelled or runs out of time.
    QObject::connect(&m_async->takt, &QTimer::timeout, [this] {
        AsyncLauf& a = *m_async;
        int laufend = 0;
        const CURLMcode mc = curl_multi_perform(a.multi, &laufend);
        CURLcode rc = CURLE_OK;
        // The result is read only when no transfer is running; with a single handle, the last done
        // message carries it.
        if (laufend == 0) {
            int rest = 0;
            while (CURLMsg* m = curl_multi_info_read(a.multi, &rest))
                if (m->msg == CURLMSG_DONE) rc = m->data.result;
        }
        FAsync_Bytes = a.bytes;
        curl_off_t cl = -1;
        if (curl_easy_getinfo(a.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &cl) == CURLE_OK) FAsync_Laenge = cl;
        FAsync_LTime = quint32(a.uhr.elapsed());
        // Speed in bytes per second, e.g. 50000 bytes after 2000 ms gives 25000; the step is
        // skipped at 0 ms.
        if (FAsync_LTime != 0) FAsync_LSpeed = qint32(a.bytes * 1000 / FAsync_LTime);
        if (a.bytes != a.gemeldet) {
            a.gemeldet = a.bytes;
            monitor(QStringLiteral("TWebss.Async_ReceiveDataEvent"));
            if (a.ReceiveData) a.ReceiveData();
        }
        const bool zeitUm = a.uhr.elapsed() >= a.gesamtMs;
        // While still running with no error, no cancel and time left, wait for the next tick.
        if (laufend != 0 && mc == CURLM_OK && !FAsync_LCancel && !zeitUm) return;

        // The end: the result, the file only after a complete transfer, then the caller's end event.
        a.takt.stop();
        long status = 0;
        curl_easy_getinfo(a.curl, CURLINFO_RESPONSE_CODE, &status);
        // The first matching cause wins, in this order. The oversize check comes before the write
        // error, because an oversize stop also ends as a write failure.
        if (FAsync_LCancel)
            FAsync_Fehler = QStringLiteral("Die Übertragung wurde abgebrochen.");
        else if (zeitUm && laufend != 0)
            FAsync_Fehler = QStringLiteral("Die Übertragung dauerte länger als %1 Sekunden und wurde beendet.")
                                .arg(QString::number(a.gesamtMs / 1000.0));
        else if (mc != CURLM_OK) {
            FAsync_Fehler = QStringLiteral("Die Übertragung ist fehlgeschlagen.");
            monitor(QStringLiteral("TWebss.Async curl multi %1: %2")
                        .arg(int(mc))
                        .arg(QString::fromUtf8(curl_multi_strerror(mc))));
        } else if (a.zuGross || rc == CURLE_FILESIZE_EXCEEDED)
            FAsync_Fehler = QStringLiteral("Die Antwort des Servers ist größer als %1 Byte").arg(TInetSS::MaxBytes);
        else if (a.schreibFehler)
            FAsync_Fehler = a.datei.fehlerText();
        else if (rc != CURLE_OK) {
            FAsync_Fehler = uebertragungsGrund(int(rc));
            monitor(
                QStringLiteral("TWebss.Async curl %1: %2").arg(int(rc)).arg(QString::fromUtf8(curl_easy_strerror(rc))));
        } else if (status < 200 || status > 299)
            FAsync_Fehler = QStringLiteral("Der Server antwortet mit Status %1").arg(status);
        else if (FAsync_Laenge >= 0 && FAsync_Laenge != a.bytes)
            FAsync_Fehler =
                QStringLiteral("Unvollständige Übertragung: %1 von %2 Byte").arg(a.bytes).arg(FAsync_Laenge);
        // Success means no cause was found, which includes a 2xx status and, when the server
        // announced a length, exactly that many bytes.
        FAsync_Ok = FAsync_Fehler.isEmpty();
        // The file replaces the target only now, flushed to the disk; a failure leaves the target as it was.
        if (FAsync_Ok && !a.datei.uebernehmen()) {
            FAsync_Ok = false;
            FAsync_Fehler = a.datei.fehlerText();
        }
        // On any failure the side file is dropped and the target is left untouched.
        if (!FAsync_Ok) a.datei.verwerfen();
        monitor(QStringLiteral("TWebss.Async_EndDownloadEvent"));
        // The end callback is moved out first, because the run that holds it changes owner below.
        std::function<void()> ende = std::move(a.Enddownload);
        // The run's state goes before the end event, so that the event may start the next download; it is kept
        // (its timer is in the middle of this step) until the next run ends or the service goes.
        m_fertig.reset(m_async.release());
        if (ende) ende();
    });
    m_async->takt.start();
    return true;
}

// True when any interface is up, running, not loopback and has an IPv4 or IPv6 address; an empty
// list gives false.
bool TWebSS::istVerbunden(const std::vector<Schnittstelle>& liste)
{
    for (const Schnittstelle& s : liste)
        if (s.oben && s.laeuft && !s.loopback && s.mitAdresse) return true;
    return false;
}

bool TWebSS::IsOnline() const
{
    ifaddrs* alle = nullptr;
    // If the interfaces cannot be listed, the check reports offline.
    if (getifaddrs(&alle) != 0) return false;
    std::vector<Schnittstelle> liste;
    // getifaddrs returns one entry per address, so an interface may appear several times; entries
    // without an IP address only fail the address test.
    for (ifaddrs* i = alle; i; i = i->ifa_next) {
        Schnittstelle s;
        s.oben = i->ifa_flags & IFF_UP;
        s.laeuft = i->ifa_flags & IFF_RUNNING;
        s.loopback = i->ifa_flags & IFF_LOOPBACK;
        s.mitAdresse = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
        liste.push_back(s);
    }
    freeifaddrs(alle);
    return istVerbunden(liste);
}

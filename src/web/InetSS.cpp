/*
 * Fetches data over HTTP or HTTPS with libcurl in four ways: into a file, into memory, as an
 * answer with its status, or as a form post. Each public method clears its error state and runs
 * uebertrage with a sink lambda that takes the body block by block. Afterwards it copies the error
 * text, the library detail and the cancel flag from the Ergebnis into its members. uebertrage
 * drives one easy handle through a multi handle in short steps, handling Qt events, progress and
 * cancel between steps. The write and header callbacks share one Lauf with it. Outcomes are judged
 * in a fixed order, so each failure yields exactly one operator message.
 */
#include "web/InetSS.h"

#include "core/Cp1252.h"
#include "core/FileFkt.h"
#include "core/Messages.h"
#include "core/ToSetups.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>
#include <cstdio>
#include <cstring>
#include <curl/curl.h>
#include <functional>

TInetSS* oInetSS = nullptr;

namespace {

struct Ergebnis
{
    // ok is set only when antwort is set and the status lies in 200..299.
    bool ok = false;
    // The whole answer arrived, whatever its status.
    bool antwort = false;
    // Set when the operator cancels through the progress window.
    bool abgebrochen = false;
    QString fehler;    // for the operator
    QString technisch; // the transfer library's text, for the protocol
    // The HTTP status code of the last answer, or 0 if none arrived.
    long status = 0;
    QString statusText;
};

// The state of one running transfer, shared with libcurl's callbacks.
struct Lauf
{
    // schreibe needs the handle to read the announced length.
    CURL* curl = nullptr;
    std::function<bool(const char*, size_t)> senke;
    QLabel* label = nullptr;
    QProgressBar* bar = nullptr;
    qint64 total = 0;
    // The expected body size: first the caller's estimate or the Content-Length, then raised
    // whenever total passes it.
    qint64 erwartet = 0;
    // The position last shown, or -1 before the first update.
    qint64 zuletztGezeigt = -1;
    // Content-Length is read only once, on the first body block.
    bool laengeGelesen = false;
    // zuGross and senkeFehler tell apart why schreibe returned 0, because libcurl reports both
    // cases only as a write error.
    bool zuGross = false;
    bool senkeFehler = false;
    QByteArray statuszeile; // the last status line ("HTTP/1.1 200 OK")
};

void zeige(Lauf& l)
{
    // With neither a label nor a bar, there is nothing to update.
    if (!l.label && !l.bar) return;
    // pos equals total while total stays below erwartet. Example of the throttle: last shown
    // 20000, now 25000, expected 200000, so the update is skipped; at 30001 it is shown.
    const qint64 pos = l.erwartet > 0 ? l.total % l.erwartet : 0;
    // In the newer layout a large download is shown only every 10000 bytes.
    if (oSetups && oSetups->pv7erlaubt && l.zuletztGezeigt > 0 && pos - l.zuletztGezeigt <= 10000 &&
        pos > l.zuletztGezeigt && l.erwartet >= 100000)
        return;
    if (l.bar) {
        // QProgressBar takes an int, so the maximum is capped at INT_MAX.
        l.bar->setMaximum(int(qMin<qint64>(l.erwartet, INT_MAX)));
        l.bar->setValue(int(pos));
    }
    if (l.label) l.label->setText(QStringLiteral("%1 von %2 Byte").arg(l.total).arg(l.erwartet));
    l.zuletztGezeigt = pos;
}

// This is libcurl's write callback; returning anything other than n makes libcurl stop the
// transfer.
size_t schreibe(char* daten, size_t groesse, size_t anzahl, void* user)
{
    Lauf& l = *static_cast<Lauf*>(user);
    const size_t n = groesse * anzahl;
    if (!l.laengeGelesen) {
        l.laengeGelesen = true;
        curl_off_t cl = -1;
        // An announced length above MaxBytes stops the transfer before the first block is stored.
        // With no length, or a length of zero, erwartet keeps the estimate.
        if (curl_easy_getinfo(l.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &cl) == CURLE_OK && cl > 0) {
            if (cl > TInetSS::MaxBytes) {
                l.zuGross = true;
                return 0;
            }
            l.erwartet = cl;
        }
    }
    // This running check catches bodies that send no length or more bytes than announced.
    if (l.total + qint64(n) > TInetSS::MaxBytes) {
        l.zuGross = true;
        return 0;
    }
    l.total += qint64(n);
    if (l.total > l.erwartet) l.erwartet = l.total;
    // A sink that cannot take the block also stops the transfer.
    if (!l.senke(daten, n)) {
        l.senkeFehler = true;
        return 0;
    }
    zeige(l);
    return n;
}

// This is the header callback, called once per header line; it must return n, or libcurl stops.
size_t kopfzeile(char* daten, size_t groesse, size_t anzahl, void* user)
{
    Lauf& l = *static_cast<Lauf*>(user);
    const size_t n = groesse * anzahl;
    // After a redirect or an interim answer the last status line is the answer's.
    if (n >= 5 && std::memcmp(daten, "HTTP/", 5) == 0) l.statuszeile = QByteArray(daten, qsizetype(n)).trimmed();
    return n;
}

// The text after the status code of a status line ("OK" of "HTTP/1.1 200 OK").
QString statusText(const QByteArray& zeile)
{
    // "HTTP/1.1 200 OK" has spaces at 8 and 12, which gives "OK". A line without a second space,
    // such as "HTTP/2 200", gives an empty text.
    const qsizetype a = zeile.indexOf(' ');
    if (a < 0) return QString();
    const qsizetype b = zeile.indexOf(' ', a + 1);
    return b < 0 ? QString() : QString::fromLatin1(zeile.mid(b + 1));
}

// One transfer. The body goes to senke block by block; the result tells whether it arrived whole.
// A form request (postDaten given; empty data is sent as GET) carries the form headers and the suite's agent name.
// With http11 the request asks for HTTP/1.1, whose status line carries a status text.
Ergebnis uebertrage(const QString& url, int timeoutMs, int gesamtMs, bool weboeffnen, const QByteArray* postDaten,
                    QLabel* label, QProgressBar* bar, int asize, const std::function<bool(const char*, size_t)>& senke,
                    bool http11 = false)
{
    // The function-local static runs curl_global_init once, on first use. If it failed, every
    // later transfer fails the same way.
    static const bool initialisiert = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    Ergebnis e;
    if (!initialisiert) {
        e.fehler = QStringLiteral("libcurl nicht verfügbar");
        return e;
    }
    Lauf l;
    l.senke = senke;
    l.label = label;
    l.bar = bar;
    // Without a size hint, the estimate is StandardGroesseK thousand bytes; for example, asize 250
    // gives 250000.
    l.erwartet = qint64(asize > 0 ? asize : TInetSS::StandardGroesseK) * 1000;
    if (label) label->clear();
    if (bar) {
        bar->setValue(0);
        bar->setMaximum(int(qMin<qint64>(l.erwartet, INT_MAX)));
    }
    CURL* c = curl_easy_init();
    if (!c) {
        e.fehler = QStringLiteral("libcurl nicht verfügbar");
        return e;
    }
    l.curl = c;
    const QByteArray u = url.toUtf8();
    // Form requests send a fixed agent name, and other requests send the program's file name; an
    // empty file name falls back to another fixed name.
    const QByteArray agent =
        postDaten ? QByteArray("Polvane") : QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    // libcurl writes its detail text into this buffer, so the buffer has to outlive the easy
    // handle, which is cleaned up in this function.
    char fehlerText[CURL_ERROR_SIZE] = {0};
    curl_slist* kopf = nullptr;
    if (weboeffnen) kopf = curl_slist_append(kopf, "Cache-Control: no-cache");
    if (postDaten) kopf = curl_slist_append(kopf, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    // Only http and https are allowed, including as redirect targets, and at most five redirects
    // are followed.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent.isEmpty() ? "Tavrel" : agent.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    // A server that sends nothing for the time-out ends the transfer.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Example: a timeoutMs of 15000 ends the transfer after 15 seconds below 1 byte per second.
    // Below 1000 ms the window is 1 second.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(qMax(1, timeoutMs / 1000)));
    // With a known length, libcurl itself refuses bodies over MaxBytes as CURLE_FILESIZE_EXCEEDED;
    // schreibe checks the remaining cases.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(TInetSS::MaxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &schreibe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &l);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlerText);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &kopfzeile);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &l);
    if (http11) curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    if (kopf) curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf);
    // libcurl does not copy POSTFIELDS, so postDaten must stay alive until the transfer ends.
    // Empty data sets no body, so the request stays a GET that carries the form headers.
    if (postDaten && !postDaten->isEmpty()) {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, postDaten->constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(postDaten->size()));
    }
    // The transfer runs in steps between which the event loop runs: the window stays responsive, the operator
    // can cancel through the progress display, and the whole transfer has a time limit.
    CURLcode rc = CURLE_OK;
    CURLM* multi = curl_multi_init();
    // If the multi handle cannot be set up, everything made so far is freed.
    if (!multi || curl_multi_add_handle(multi, c) != CURLM_OK) {
        if (multi) curl_multi_cleanup(multi);
        curl_easy_cleanup(c);
        curl_slist_free_all(kopf);
        e.fehler = QStringLiteral("libcurl nicht verfügbar");
        return e;
    }
    // The progress line names the file in the URL, or the host when the path has no file name.
    const QString datei = QUrl(url).fileName();
    const QString wasText = datei.isEmpty() ? QUrl(url).host() : datei;
    auto zeile = [&] { return QStringLiteral("%1: %2 von %3 Byte").arg(wasText).arg(l.total).arg(l.erwartet); };
    ToFortschritt* fortschritt = fortschrittsAnzeige();
    if (fortschritt) fortschritt->beginne(QStringLiteral("Download"), zeile(), l.erwartet, true);
    QElapsedTimer uhr;
    uhr.start();
    bool zeitUm = false;
    for (;;) {
        int laufend = 0;
        // curl_multi_perform works without blocking; laufend drops to 0 once the transfer has
        // ended.
        const CURLMcode mc = curl_multi_perform(multi, &laufend);
        if (mc != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            std::snprintf(fehlerText, sizeof fehlerText, "%s", curl_multi_strerror(mc));
            break;
        }
        if (laufend == 0) {
            int rest = 0;
            // The transfer's own result comes from the DONE message; rc stays CURLE_OK if no
            // message matches.
            while (CURLMsg* m = curl_multi_info_read(multi, &rest))
                if (m->msg == CURLMSG_DONE && m->easy_handle == c) rc = m->data.result;
            break;
        }
        // Timers and painting run; the operator's input goes to the progress window, which takes it itself.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // A true answer from zeige means the operator cancelled.
        if (fortschritt && fortschritt->zeige(zeile(), l.total, l.erwartet)) {
            e.abgebrochen = true;
            break;
        }
        // A gesamtMs of 0 or less sets no overall time limit.
        if (gesamtMs > 0 && uhr.elapsed() >= gesamtMs) {
            zeitUm = true;
            break;
        }
        // Waits at most 50 ms for socket activity, so events, progress and cancel are handled at
        // least that often.
        curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    }
    if (fortschritt) fortschritt->ende();
    curl_multi_remove_handle(multi, c);
    curl_multi_cleanup(multi);
    long status = 0;
    // Status and length are read after the handle leaves the multi handle, but before
    // curl_easy_cleanup frees it.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t laenge = -1;
    curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge);
    curl_easy_cleanup(c);
    curl_slist_free_all(kopf);

    // The first matching case wins: cancel, overall time, size limit, sink failure, libcurl error,
    // then a length mismatch. Only when none of them applies is the answer complete. Example: 4000
    // bytes received of an announced 5000, with rc OK, gives the incomplete-transfer text.
    if (e.abgebrochen)
        e.fehler = QStringLiteral("Die Übertragung wurde abgebrochen.");
    else if (zeitUm)
        e.fehler = QStringLiteral("Die Übertragung dauerte länger als %1 Sekunden und wurde beendet.")
                       .arg(QString::number(gesamtMs / 1000.0));
    else if (l.zuGross || rc == CURLE_FILESIZE_EXCEEDED)
        e.fehler = QStringLiteral("Die Antwort des Servers ist größer als %1 Byte").arg(TInetSS::MaxBytes);
    else if (l.senkeFehler)
        e.fehler = QStringLiteral("Die Datei konnte nicht geschrieben werden");
    else if (rc != CURLE_OK) {
        e.fehler = uebertragungsGrund(int(rc));
        e.technisch = QStringLiteral("curl %1: %2")
                          .arg(int(rc))
                          .arg(QString::fromUtf8(*fehlerText ? fehlerText : curl_easy_strerror(rc)));
    } else if (laenge >= 0 && laenge != l.total)
        e.fehler = QStringLiteral("Unvollständige Übertragung: %1 von %2 Byte").arg(l.total).arg(qint64(laenge));
    else
        e.antwort = true;
    e.status = status;
    e.statusText = statusText(l.statuszeile);
    // A complete answer with status 404 keeps antwort true but sets fehler and leaves ok false.
    // GetInetAntwort accepts such an answer; the other callers do not.
    if (e.antwort && (status < 200 || status > 299))
        e.fehler = QStringLiteral("Der Server antwortet mit Status %1").arg(status);
    else
        e.ok = e.antwort;
    // The bar ends full if anything arrived, and empty otherwise.
    if (bar) bar->setValue(l.total > 0 ? bar->maximum() : 0);
    return e;
}

} // namespace

// Turns a libcurl code into a sentence for the operator. Related codes share a sentence, unknown
// codes show their number, and CURLE_OK gives an empty text.
QString uebertragungsGrund(int curlCode)
{
    switch (CURLcode(curlCode)) {
    case CURLE_OK:
        return QString();
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("Die Internet-Adresse ist ungültig.");
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("Der Proxy-Server wurde nicht gefunden.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Der Server wurde nicht gefunden (keine Internet-Verbindung oder falsche Adresse).");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Der Server ist nicht erreichbar: keine Verbindung möglich.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Der Server hat nicht rechtzeitig geantwortet.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("Die gesicherte Verbindung zum Server konnte nicht aufgebaut werden.");
    case CURLE_TOO_MANY_REDIRECTS:
        return QStringLiteral("Der Server leitet zu oft auf andere Adressen weiter.");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("Der Server hat keine Antwort gesendet.");
    case CURLE_PARTIAL_FILE:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return QStringLiteral("Die Verbindung zum Server wurde unterbrochen.");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("Die Datei konnte nicht geschrieben werden");
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("Für die Übertragung ist nicht genug Speicher frei.");
    default:
        return QStringLiteral("Die Übertragung ist fehlgeschlagen (Fehler %1).").arg(curlCode);
    }
}

int TInetSS::timeoutFuer(const QString& fileURL, int mittimeout)
{
    // A URL containing "qrz", in any letter case, always gets QrzTimeout, even when the caller
    // passes a time-out. Otherwise mittimeout is used if positive, else StandardTimeout.
    if (fileURL.toLower().contains(QLatin1String("qrz"))) return QrzTimeout;
    return mittimeout > 0 ? mittimeout : StandardTimeout;
}

bool TInetSS::_GetInetFile(const QString& fileURL, const QString& FileName, bool weboeffnen, int mittimeout,
                           QLabel* lFortschritt, QProgressBar* Fortschritt, int asize)
{
    // Every public call starts by clearing the previous error, detail and cancel flag.
    m_fehler.clear();
    m_technisch.clear();
    m_abgebrochen = false;
    // The download goes to a file beside the target, which takes its place only after a complete transfer
    // written whole; an earlier file of that name stays as it was until then, and after any failure.
    dateien::TNebenDatei datei(FileName);
    if (!datei.oeffnen()) {
        m_fehler = datei.fehlerText();
        return false;
    }
    // schreibFehler separates a file write failure from other failures, so the operator sees the
    // file's own error text.
    bool schreibFehler = false;
    const Ergebnis e = uebertrage(fileURL, timeoutFuer(fileURL, mittimeout), gesamtLimitMs, weboeffnen, nullptr,
                                  lFortschritt, Fortschritt, asize, [&](const char* d, size_t n) {
                                      if (datei.schreibe(QByteArray::fromRawData(d, qsizetype(n)))) return true;
                                      schreibFehler = true;
                                      return false;
                                  });
    m_abgebrochen = e.abgebrochen;
    if (!e.ok) {
        datei.verwerfen();
        m_fehler = schreibFehler ? datei.fehlerText() : e.fehler;
        m_technisch = e.technisch;
        return false;
    }
    if (!datei.uebernehmen()) {
        m_fehler = datei.fehlerText();
        return false;
    }
    // Success also requires the target to exist after the swap.
    return QFileInfo::exists(FileName);
}

// The body collects in a local buffer and is appended to TMem only on success. TMem therefore
// keeps its earlier content and is untouched on failure.
bool TInetSS::GetInetMem(const QString& fileURL, QByteArray& TMem, bool weboeffnen, int mittimeout,
                         QLabel* lFortschritt, QProgressBar* Fortschritt, int asize)
{
    m_fehler.clear();
    m_technisch.clear();
    m_abgebrochen = false;
    QByteArray puffer;
    const Ergebnis e = uebertrage(fileURL, timeoutFuer(fileURL, mittimeout), gesamtLimitMs, weboeffnen, nullptr,
                                  lFortschritt, Fortschritt, asize, [&](const char* d, size_t n) {
                                      puffer.append(d, qsizetype(n));
                                      return true;
                                  });
    m_abgebrochen = e.abgebrochen;
    if (!e.ok) {
        m_fehler = e.fehler;
        m_technisch = e.technisch;
        return false;
    }
    TMem.append(puffer);
    return true;
}

// Asks for HTTP/1.1 so the status line carries a text, and sends no-cache. status and statusText
// are set even on failure, as 0 and empty when nothing arrived. Any whole answer returns true with
// its body, whatever its status.
bool TInetSS::GetInetAntwort(const QString& fileURL, QByteArray& body, long& status, QString& statusText,
                             int mittimeout)
{
    m_fehler.clear();
    m_technisch.clear();
    m_abgebrochen = false;
    QByteArray puffer;
    const Ergebnis e = uebertrage(
        fileURL, timeoutFuer(fileURL, mittimeout), gesamtLimitMs, true, nullptr, nullptr, nullptr, 0,
        [&](const char* d, size_t n) {
            puffer.append(d, qsizetype(n));
            return true;
        },
        true);
    m_abgebrochen = e.abgebrochen;
    status = e.status;
    statusText = e.statusText;
    if (!e.antwort) {
        m_fehler = e.fehler;
        m_technisch = e.technisch;
        return false;
    }
    body = puffer;
    return true;
}

// Posts AData as a form, using PostTimeout unless Mittimeout is positive; the qrz rule does not
// apply here. On success the answer goes to localfile when one is named, else to TMem, and is
// returned through cp1252::decode. It is returned even when writing the file failed, with m_fehler
// then set. A failed transfer and an empty answer both return an empty string, and only m_fehler
// tells them apart.
QString TInetSS::InetPost(const QString& Fileonnet, const QString& localfile, const QByteArray& AData, QByteArray& TMem,
                          int Mittimeout)
{
    m_fehler.clear();
    m_technisch.clear();
    m_abgebrochen = false;
    QByteArray antwort;
    const Ergebnis e = uebertrage(Fileonnet, Mittimeout > 0 ? Mittimeout : PostTimeout, gesamtLimitMs, false, &AData,
                                  nullptr, nullptr, 0, [&](const char* d, size_t n) {
                                      antwort.append(d, qsizetype(n));
                                      return true;
                                  });
    m_abgebrochen = e.abgebrochen;
    if (!e.ok) {
        m_fehler = e.fehler;
        m_technisch = e.technisch;
        return QString();
    }
    if (!localfile.isEmpty()) {
        // The answer replaces the file only when written whole; otherwise the earlier file stays as it was.
        dateien::TNebenDatei f(localfile);
        if (!f.oeffnen() || !f.schreibe(antwort) || !f.uebernehmen()) m_fehler = f.fehlerText();
    } else {
        TMem = antwort;
    }
    return cp1252::decode(antwort);
}

#pragma once
// A small HTTP server on 127.0.0.1 for the web tests: serves fixed answers per path (with query) from its
// own thread, one request per connection. An answer may announce more bytes than it sends (the connection
// is closed early) to imitate a broken transfer, or trickle its body one byte at a time like a stalling server
// (it stops as soon as the client hangs up).
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class TestHttpServer
{
public:
    struct Antwort
    {
        int status = 200;
        QByteArray body;
        qint64 angekuendigt = -1; // Content-Length sent; -1: the body's size
        QByteArray grund = "X";   // the status text of the status line
    };

    TestHttpServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int ja = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t l = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &l);
        m_port = ntohs(a.sin_port);
        ::listen(m_fd, 16);
        m_thread = std::thread([this] { lauf(); });
    }
    ~TestHttpServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }

    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    void setze(const QString& pfad, const Antwort& a)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_antworten[pfad] = a;
        m_tropfen.remove(pfad);
    }
    void setze(const QString& pfad, const QByteArray& body, int status = 200)
    {
        setze(pfad, Antwort{status, body, -1});
    }
    // The body of this path goes out one byte per ms milliseconds.
    void setzeTropfend(const QString& pfad, const QByteArray& body, int ms)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_antworten[pfad] = Antwort{200, body, -1};
        m_tropfen[pfad] = ms;
    }
    QStringList anfragen() const
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_anfragen;
    }

private:
    void lauf()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0) continue;
            bediene(c);
            ::close(c);
        }
    }
    void bediene(int c)
    {
        QByteArray req;
        char buf[4096];
        while (!req.contains("\r\n\r\n")) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) return;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            req.append(buf, n);
        }
        const QList<QByteArray> erste = req.left(req.indexOf("\r\n")).split(' ');
        const QString pfad = erste.size() >= 2 ? QString::fromLatin1(erste[1]) : QString();
        Antwort a{404, "not found", -1};
        int tropfenMs = 0;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_anfragen << pfad;
            if (m_antworten.contains(pfad)) a = m_antworten.value(pfad);
            tropfenMs = m_tropfen.value(pfad, 0);
        }
        const qint64 laenge = a.angekuendigt >= 0 ? a.angekuendigt : a.body.size();
        const QByteArray kopf = "HTTP/1.1 " + QByteArray::number(a.status) + " " + a.grund +
                                "\r\nContent-Length: " + QByteArray::number(laenge) + "\r\nConnection: close\r\n\r\n";
        if (tropfenMs > 0) {
            tropfe(c, kopf, a.body, tropfenMs);
            return;
        }
        QByteArray out = kopf + a.body;
        qsizetype gesendet = 0;
        while (gesendet < out.size()) {
            const ssize_t n = ::send(c, out.constData() + gesendet, size_t(out.size() - gesendet), MSG_NOSIGNAL);
            if (n <= 0) break;
            gesendet += n;
        }
    }

    // Sends the header, then the body byte by byte; waiting between bytes ends early when the client hangs up.
    void tropfe(int c, const QByteArray& kopf, const QByteArray& body, int ms)
    {
        if (::send(c, kopf.constData(), size_t(kopf.size()), MSG_NOSIGNAL) != ssize_t(kopf.size())) return;
        for (qsizetype i = 0; i < body.size() && !m_stop; ++i) {
            if (::send(c, body.constData() + i, 1, MSG_NOSIGNAL) != 1) return;
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, ms) > 0) {
                char b;
                if (::recv(c, &b, 1, MSG_DONTWAIT) <= 0) return; // the client closed the connection
            }
        }
    }

    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QMap<QString, Antwort> m_antworten;
    QMap<QString, int> m_tropfen;
    QStringList m_anfragen;
};

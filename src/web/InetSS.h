#pragma once
// The transfer service: fetches an http or https address into a file or into memory, with progress in an
// optional label and bar, and sends a form as POST (or GET). A transfer succeeds only when the server
// answered with a 2xx status and every announced byte arrived; a file download is written to a temporary
// file that takes the target's place only then, so a failed download never leaves a partial file behind.
// The event loop runs while a transfer is under way; the progress display of the message service shows it with a
// cancel button, and a transfer that is cancelled or outlasts the total time limit fails.
#include "core/Tssobject.h"

#include <QByteArray>
#include <QString>

class QLabel;
class QProgressBar;

class TInetSS : public Tssobject
{
public:
    // Time-outs (ms) and sizes of a transfer.
    static constexpr int StandardTimeout = 60000;
    static constexpr int QrzTimeout = 50000;
    static constexpr int PostTimeout = 10000;
    static constexpr int StandardGroesseK = 10; // expected size in thousands of bytes when none is given
    // Largest body a transfer accepts; a server sending more is cut off and the transfer fails.
    static constexpr qint64 MaxBytes = 100LL * 1024 * 1024;
    // The longest a whole transfer may take (ms), however slowly the server keeps sending.
    static constexpr int StandardGesamtLimit = 10 * 60 * 1000;

    // The total time limit of this service's transfers (ms; 0: none).
    int gesamtLimitMs = StandardGesamtLimit;

    // Downloads the address into FileName. True when the whole resource arrived and the file exists. The file is
    // replaced only by a complete download written whole; after any failure it is as it was.
    bool _GetInetFile(const QString& fileURL, const QString& FileName, bool weboeffnen, int mittimeout,
                      QLabel* lFortschritt, QProgressBar* Fortschritt, int asize);
    // Downloads the address and appends the bytes to TMem.
    bool GetInetMem(const QString& fileURL, QByteArray& TMem, bool weboeffnen, int mittimeout, QLabel* lFortschritt,
                    QProgressBar* Fortschritt, int asize);
    // A GET that takes the answer whatever its status: the body, the status code and the text of the status
    // line (HTTP/1.1 is asked for, whose status line carries it). False when no whole answer arrived.
    bool GetInetAntwort(const QString& fileURL, QByteArray& body, long& status, QString& statusText,
                        int mittimeout = 0);
    // Sends AData as a form POST (a GET when AData is empty) and returns the answer as text (empty when
    // nothing was received). With localfile the answer is also saved there, otherwise it goes into TMem; a file
    // that cannot be written whole stays as it was and the failure is in letzterFehler.
    QString InetPost(const QString& Fileonnet, const QString& localfile, const QByteArray& AData, QByteArray& TMem,
                     int Mittimeout);

    // Why the last transfer failed (empty after a success), in German for the operator's messages.
    QString letzterFehler() const { return m_fehler; }
    // The transfer library's own text of the last failure (empty when it gave none), for the protocol.
    QString letzterTechnischerFehler() const { return m_technisch; }
    // True when the operator cancelled the last transfer.
    bool abgebrochen() const { return m_abgebrochen; }
    // The time-out a download of this address gets.
    static int timeoutFuer(const QString& fileURL, int mittimeout);

private:
    QString m_fehler;
    QString m_technisch;
    bool m_abgebrochen = false;
};

// The operator's German reason for a transfer that failed with the libcurl code (CURLcode); the library's own
// text is English and technical and belongs in the protocol.
QString uebertragungsGrund(int curlCode);

extern TInetSS* oInetSS;

#pragma once
// The web service: downloads through the transfer service with a memory of the last download, opens web
// and mail addresses in the desktop's programs and hands a mail with attachments to the mail program.
#include "core/Tssobject.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QUrl;

class TWebSS : public Tssobject
{
public:
    // The window message posted after every download (first parameter 1 after success, 0 after failure).
    static constexpr int MeldungDownload = 33227;

    QString lastineturl, lastinetfile;       // last successful download (small letters), empty after a failure
    QString lastineturlqrz, lastinetfileqrz; // the same for addresses that contain "qrz"

    // Trace texts go to the protocol with "webss " in front.
    void ssProt(const QString& s, bool erzwingen = false) override;

    // Downloads fileURL into FileName. A copy named by caches (without nutzeCache) is taken instead; the
    // same address as the last download is not fetched again unless Neulesenerzwingen is set. FileName is
    // replaced only by a file written whole; after a failure it is as it was.
    bool ReadFile(const QString& fileURL, const QString& FileName, bool nutzeCache = false,
                  const QString& caches = QString(), int mittimeout = 0, QLabel* lFortschritt = nullptr,
                  QProgressBar* Fortschritt = nullptr, int asize = 0, bool Neulesenerzwingen = false);
    void resetLastURL() { lastineturl.clear(); }
    // The copy of an address kept before a download: there is none.
    QString CacheVorReadFile(const QString& fileurl, const QString& filename) const;
    // A plain download; 0 on success, 1 otherwise.
    int UrlDownloadFile(const QString& URL, const QString& Dateiname);

    // Fetches FileOnNet over the program's HTTP client and saves what the server answered to LocalFilename,
    // whatever the status. True only for the status 200 with the status text "OK"; a transfer that breaks off
    // (or a file that cannot be written whole) gives false and leaves an earlier file of that name as it was. The
    // protocol gets "LadeDatei ja|nein" with the status code, the status text and the file, or "iResponse=nil" when no
    // whole answer came.
    bool LadeDateiSynchron(const QString& FileOnNet, const QString& LocalFilename);

    // Starts the command line as a program of its own and asks for its window to be AWidth x AHeight in the
    // middle of the whole desktop. The process id, 0 when the line is empty or the program could not start.
    qint64 Go2InternetWin(const QString& ACommandLine, int AWidth, int AHeight);
    // The window's place: ((desktop width - AWidth) div 2, (desktop height - AHeight) div 2), AWidth x AHeight.
    static QRect fensterMitte(int desktopBreite, int desktopHoehe, int AWidth, int AHeight);

    // Opens a web address, a file or a mail address (a bare address gets "mailto:") with the desktop's
    // program. When the desktop cannot open it, the operator is told so once.
    void Go2Internet(const QString& s);

    // Opens a new mail in the user's mail program. Without attachments a mailto address (subject and text
    // percent-encoded) goes to the desktop; with attachments the desktop's mail helper (xdg-email) is started
    // with the address, the subject, the text and the files attached. False when an attachment is missing
    // (with the notice "Datei nicht gefunden") or the mail program could not be started.
    bool SendMail(const QString& Subject, const QString& Mailtext, const QString& FromName, const QString& FromAdress,
                  const QString& ToName, const QString& ToAdress, const QString& AttachedFileName,
                  const QString& DisplayFileName, const QString& AttachedFileName2, const QString& DisplayFileName2,
                  bool ShowDialog, bool Ordneroffen);
    // The desktop's mail helper and the arguments SendMail starts it with.
    static inline const QString MailProgramm = QStringLiteral("xdg-email");
    static QStringList mailBefehl(const QString& Subject, const QString& Mailtext, const QString& ToAdress,
                                  const QStringList& anhaenge);
    // The desktop file of the user's mail program for mailto addresses, or empty.
    QString GetDefaultMailApplication();

    // Form encoding of 8-bit text: letters, digits and * @ . _ - $ ! ' ( ) stay, a blank becomes '+',
    // everything else '%' and two small hexadecimal digits (characters above 255 go as their UTF-8 bytes).
    static QString HTTPEncode(const QString& AStr);
    // Letters, digits and & - ? _ ~ up to code 255 stay; every other character becomes '%' and its code in
    // capital hexadecimal digits, at least two (four above 255).
    static QString htmlstr(const QString& s);
    // Percent-encoding of an address part (RFC 3986).
    static QString urlstr(const QString& s);

    // The desktop's handlers; tests replace them. By default both start a desktop helper (xdg-open for an
    // address, xdg-email for a mail with files): false when it cannot be started; when it ends with an error
    // later, the operator is told what was not opened (desktopHelfer).
    std::function<bool(const QUrl&)> oeffneUrl;
    std::function<bool(const QString& programm, const QStringList& argumente)> starteProgramm;
    // Starts a desktop helper program for the operator and returns at once (false when it cannot be started).
    // When it ends with an error code, one notice names was (the address or the mail) as not opened.
    static bool desktopHelfer(const QString& programm, const QStringList& argumente, const QString& was);
    // How many desktop helpers started here have not ended yet.
    static int laufendeHelfer();
    // The desktop's program that opens addresses and files (tests put one of their own here).
    static inline QString OeffnenProgramm = QStringLiteral("xdg-open");
    std::function<QString()> mailProgrammAbfrage;
    // Starts a program detached; gives its process id (0: not started).
    std::function<qint64(const QString& programm, const QStringList& argumente)> starteProzess;
    // Places the window the process will show (the desktop decides whether it can).
    std::function<void(qint64 pid, const QRect& platz)> platziereFenster;

    // The asynchronous download: starts fetching FileOnNet into LocalFileName and returns at once (true when it
    // started). The transfer runs in steps of the event loop; after every step with new bytes ReceiveData is
    // called (FAsync_LTime, FAsync_LSpeed, FAsync_Bytes, FAsync_Laenge tell the progress; setting FAsync_LCancel
    // there cancels), at the end Enddownload (FAsync_Ok and FAsync_Fehler tell the result). A transfer that
    // outlasts timeout (ms; 0: the default) in all fails. The file takes its new content only after a complete
    // transfer written whole (a full disk fails the download, with the file as it was). One asynchronous download
    // at a time: a second start while one runs is refused.
    bool Async_DownloadFile(const QString& FileOnNet, const QString& LocalFileName, std::function<void()> ReceiveData,
                            std::function<void()> Enddownload, int timeout);
    bool Async_Laeuft() const;
    quint32 FAsync_LTime = 0;  // ms from the start to the last progress step
    qint32 FAsync_LSpeed = 0;  // bytes per second at the last progress step
    qint64 FAsync_Bytes = 0;   // bytes received
    qint64 FAsync_Laenge = -1; // length the server announced (-1: none)
    bool FAsync_LCancel = false;
    bool FAsync_Ok = false;
    QString FAsync_Fehler;

    // Whether the computer has a network connection: an interface other than loopback that is up, running and
    // has an address.
    bool IsOnline() const;
    struct Schnittstelle
    {
        bool oben = false, laeuft = false, loopback = false, mitAdresse = false;
    };
    static bool istVerbunden(const std::vector<Schnittstelle>& liste);

    // Why the last ReadFile failed (empty after a success).
    QString letzterFehler;
    // True when the operator cancelled the last ReadFile's download.
    bool letzterAbbruch = false;

    TWebSS();
    ~TWebSS() override;

    // The state of the running asynchronous download.
    struct AsyncLauf;
    struct AsyncLoescher
    {
        void operator()(AsyncLauf* a) const;
    };

private:
    std::unique_ptr<AsyncLauf, AsyncLoescher> m_async, m_fertig;
};

extern TWebSS* oWebSS;

// Tool dialogs: one-line input with its history file, insert question, print dialog and the notes memo editor,
// driven through their windows; the memo print goes into a PDF.
#include "druck_fixture.h"

#include "core/Cp1252.h"
#include "core/FileFkt.h"
#include "core/Messages.h"
#include "core/ToSetups.h"
#include "output/LogAnzeige.h"
#include "output/ToolsDruckDialog.h"
#include "output/ToolsFkt.h"
#include "output/ToolsMemo.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/Messages.h"
#include "ui/hpBitBtn.h"
#include "web/Webbrow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <optional>

namespace {

// Runs f on the modal window of type T as soon as it is shown.
template <class T> void beimZeigenTools(std::function<void(T&)> f)
{
    // A zero-time single shot runs once the event loop turns, which happens inside the dialog's
    // modal loop. It must therefore be queued before the call that opens the window, and it then
    // finds that window as the active modal widget.
    QTimer::singleShot(0, [f] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        f(*w);
    });
}

QByteArray dateiInhaltTools(const QString& pfad)
{
    QFile f(pfad);
    // A file that cannot be opened gives the marker "<fehlt>" instead of empty bytes, so a missing
    // file never matches an expected empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Saves a screenshot of a window when TAVREL_SCREENSHOTS names a folder.
void bildSpeichern(QWidget& w, const QString& name)
{
    const QString ordner = qEnvironmentVariable("TAVREL_SCREENSHOTS");
    // Nothing is grabbed unless the variable is set.
    if (!ordner.isEmpty()) w.grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class ToolsTest : public DruckTest
{
protected:
    void SetUp() override
    {
        DruckTest::SetUp();
        // The data and temp folders point at the test's temporary folder, so history files,
        // MEMO.TMP and the call-named files land there.
        setups.Dirs.DirDaten = dir.path() + QLatin1Char('/');
        setups.Dirs.DirTemp = dir.path() + QLatin1Char('/');
        // The own call has a /P suffix. The file names below turn it into _P, while the mail
        // subjects keep the slash.
        setups.GlobCall_ = QStringLiteral("DL1ABC/P");
    }
    // Each object is declared before its ScopedGlobal, so the global points at a constructed
    // object. Members are destroyed in reverse order, so the global is restored before the object
    // goes.
    ToSetups setups;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    TToolsFkt tools;
    ScopedGlobal<TToolsFkt*> toolsGlobal{oToolsFkt, &tools};
    TFileBaseSS fileBase;
    ScopedGlobal<TFileBaseSS*> fileBaseGlobal{oFileBaseSS, &fileBase};
};

} // namespace

TEST_F(ToolsTest, LineInputDefaultsAndHistoryFile)
{
    QString text = QStringLiteral("alt");
    beimZeigenTools<TToolsZeileEingForm>([](TToolsZeileEingForm& f) {
        // An empty caption gives this default title.
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Polvane"));
        EXPECT_EQ(f.lcaption->text(), QStringLiteral("Eingabe Text:"));
        EXPECT_FALSE(f.btnemail->isVisibleTo(&f));
        EXPECT_EQ(f.eZeile->currentText(), QStringLiteral("alt"));
        EXPECT_EQ(f.eZeile->count(), 1); // the empty entry only
        bildSpeichern(f, QStringLiteral("zeileneingabe"));
        f.eZeile->setEditText(QStringLiteral("Grüße DK0XYZ"));
        f.btnOK->Click();
    });
    // The last argument names the history file. It becomes hist.txt in the data folder, written in
    // CP1252 with CRLF.
    ASSERT_TRUE(tools.EingabeZeile(QString(), QString(), text, QString(), false, 0, 0, QStringLiteral("hist")));
    EXPECT_EQ(text, QStringLiteral("Grüße DK0XYZ"));
    EXPECT_EQ(dateiInhaltTools(dir.filePath(QStringLiteral("hist.txt"))),
              cp1252::encode(QStringLiteral("Grüße DK0XYZ\r\n")));

    // The next call offers it at the top of the history; a second entry goes above it.
    beimZeigenTools<TToolsZeileEingForm>([](TToolsZeileEingForm& f) {
        // An empty entry heads the list, followed by the history, newest first.
        ASSERT_EQ(f.eZeile->count(), 2);
        EXPECT_EQ(f.eZeile->itemText(0), QString());
        EXPECT_EQ(f.eZeile->itemText(1), QStringLiteral("Grüße DK0XYZ"));
        f.eZeile->setEditText(QStringLiteral("zweiter"));
        f.btnOK->Click();
    });
    ASSERT_TRUE(tools.EingabeZeile(QStringLiteral("Titel"), QStringLiteral("Frage:"), text, QString(), false, 0, 0,
                                   QStringLiteral("hist")));
    // The second entry is stored above the first.
    EXPECT_EQ(ladeAuswahl(dir.filePath(QStringLiteral("hist.txt"))),
              (QStringList{QStringLiteral("zweiter"), QStringLiteral("Grüße DK0XYZ")}));

    // Cancel: nothing saved, text unchanged.
    beimZeigenTools<TToolsZeileEingForm>([](TToolsZeileEingForm& f) {
        f.eZeile->setEditText(QStringLiteral("verworfen"));
        f.btnabbruch->Click();
    });
    EXPECT_FALSE(tools.EingabeZeile(QString(), QString(), text, QString(), false, 0, 0, QStringLiteral("hist")));
    EXPECT_EQ(text, QStringLiteral("zweiter"));
    EXPECT_EQ(ladeAuswahl(dir.filePath(QStringLiteral("hist.txt"))).size(), 2);
}

// The dialog carries a browser panel outside its visible area, in a disabled container, with no bars or buttons;
// it never loads a page into it.
TEST_F(ToolsTest, LineInputCarriesAHiddenBrowserPanelThatNeverLoads)
{
    QString text;
    int laden = 0;
    beimZeigenTools<TToolsZeileEingForm>([&](TToolsZeileEingForm& f) {
        ThpWebbrow* p = f.hpWebbrowParse;
        ASSERT_NE(p, nullptr);
        // ladeSeite is replaced, so any page load would be counted instead of fetched.
        p->ladeSeite = [&](const QUrl&) {
            ++laden;
            return QByteArray();
        };
        EXPECT_EQ(p->objectName(), QStringLiteral("hpWebbrowParse"));
        EXPECT_FALSE(f.panelwebbrowparse->isEnabled());
        // The panel lies wholly outside the dialog's rectangle.
        EXPECT_FALSE(f.rect().intersects(f.panelwebbrowparse->geometry()));
        EXPECT_FALSE(p->ShowTitel());
        EXPECT_FALSE(p->ShowButtons());
        EXPECT_FALSE(p->ShowBtnSchliessen());
        EXPECT_TRUE(p->getActiveURL().isEmpty());
        // The panel takes no focus from the edit, and an address typed into the dialog goes nowhere else.
        EXPECT_FALSE(p->isAncestorOf(f.focusWidget()));
        f.eZeile->setEditText(QStringLiteral("www.example.org"));
        f.btnOK->Click();
    });
    ASSERT_TRUE(tools.EingabeZeile(QString(), QString(), text, QString(), false, 0, 0, QString()));
    EXPECT_EQ(text, QStringLiteral("www.example.org"));
    // The typed address stays plain text; no page load happened.
    EXPECT_EQ(laden, 0);
}

TEST_F(ToolsTest, LineInputKeyerLabelMaxLengthAndMailCall)
{
    TToolsZeileEingCtrl c;
    // The prompt ends with a call between spaces, which becomes email_call with the spaces
    // trimmed. 5 becomes the edit's maximum length.
    c.Init(nullptr, QStringLiteral("Mail"), QStringLiteral("EMail-Adresse für  DL1ABC "), QString(),
           QStringLiteral("adressen.txt"), 5, QString());
    // With SendeZeichenKeyer set, the label under the edit explains the keyer signs.
    c.SendeZeichenKeyer = true;
    beimZeigenTools<TToolsZeileEingForm>([](TToolsZeileEingForm& f) {
        EXPECT_EQ(f.lUntereingabe->text(), QStringLiteral("Betriebszeichen: - = Bindestrich | + = Ende"));
        EXPECT_TRUE(f.btnemail->isVisibleTo(&f));
        EXPECT_EQ(f.email_call, QStringLiteral("DL1ABC"));
        EXPECT_EQ(f.eZeile->lineEdit()->maxLength(), 5);
        // Seven characters inserted under a five-character limit leave "12345".
        f.eZeile->lineEdit()->insert(QStringLiteral("1234567"));
        f.btnOK->Click();
    });
    ASSERT_TRUE(c.Execute());
    EXPECT_EQ(c.text, QStringLiteral("12345"));
}

TEST_F(ToolsTest, InsertQuestionButtonsCloseAndEsc)
{
    // The answer is the clicked button's number counted from 1, so BitBtn[knopf − 1] answers 1, 2,
    // 4 or 7.
    for (int knopf : {1, 2, 4, 7}) {
        beimZeigenTools<TToolsFrageEinfuegenForm>([knopf](TToolsFrageEinfuegenForm& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Einfügen von QSOs"));
            EXPECT_EQ(f.Label1->text(), QStringLiteral("DL1ABC 14.05.2024 12:00"));
            EXPECT_EQ(f.BitBtn[3]->Caption(), QStringLiteral("alle überspringen"));
            EXPECT_EQ(f.BitBtn[6]->Caption(), QStringLiteral("abbrechen"));
            if (knopf == 4) bildSpeichern(f, QStringLiteral("frageeinfuegen"));
            f.BitBtn[knopf - 1]->Click();
        });
        EXPECT_EQ(tools.FrageEinfuegen(QStringLiteral("DL1ABC 14.05.2024 12:00")), knopf);
    }
}

TEST_F(ToolsTest, InsertQuestionClosedOrEscNeverOverwritesAll)
{
    // Closing the window answers 0, while Esc answers 7, the same as the abbrechen button
    // BitBtn[6].
    beimZeigenTools<TToolsFrageEinfuegenForm>([](TToolsFrageEinfuegenForm& f) { f.close(); });
    EXPECT_EQ(tools.FrageEinfuegen(QStringLiteral("x")), 0);
    beimZeigenTools<TToolsFrageEinfuegenForm>([](TToolsFrageEinfuegenForm& f) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &esc);
    });
    EXPECT_EQ(tools.FrageEinfuegen(QStringLiteral("x")), 7);
}

TEST_F(ToolsTest, PrintDialogPresetsAndMargins)
{
    // The line is the font name, two spaces and the size with "pt", then German style words.
    EXPECT_EQ(TToolsDruckDialogCtrl::schriftZeile(QStringLiteral("Arial"), 10, unsigned(vcl::fsBold)),
              QStringLiteral("Arial  10pt fett"));
    EXPECT_EQ(TToolsDruckDialogCtrl::schriftZeile(QStringLiteral("Arial"), 9,
                                                  unsigned(vcl::fsBold) | unsigned(vcl::fsItalic)),
              QStringLiteral("Arial  9pt fett kursiv"));
    // The memo print's call: left and top editable, right and bottom disabled at the defaults, no font choice.
    ps->DruckRRandmm = 33;
    beimZeigenTools<TToolsDruckDialogForm>([](TToolsDruckDialogForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Druckabfrage"));
        EXPECT_EQ(f.ldrucker->text(), QStringLiteral("PDF"));
        EXPECT_TRUE(f.elinks->isEnabled());
        EXPECT_TRUE(f.eoben->isEnabled());
        EXPECT_FALSE(f.erechts->isEnabled());
        EXPECT_FALSE(f.eunten->isEnabled());
        EXPECT_EQ(f.elinks->text(), QStringLiteral("15"));
        EXPECT_EQ(f.eoben->text(), QStringLiteral("20"));
        EXPECT_EQ(f.erechts->text(), QStringLiteral("20"));
        EXPECT_EQ(f.eunten->text(), QStringLiteral("20"));
        EXPECT_FALSE(f.btnschrift->isEnabled());
        bildSpeichern(f, QStringLiteral("druckabfrage"));
        f.elinks->setText(QStringLiteral("120"));
        // A field without a number is taken as 0 mm.
        f.eoben->setText(QStringLiteral("x"));
        f.btnEndepv4->Click();
    });
    // The arguments are number 22, left 15, right −1, top 20, bottom −1 and font size 0. The −1
    // margins are disabled and show 20, so the 33 mm set before is replaced by 20 after OK.
    ASSERT_TRUE(tools.DoDruckDialog(22, 15, -1, 20, -1, false, QString(), 0, 0, 0));
    EXPECT_EQ(ps->DruckLRandmm, 120);
    EXPECT_EQ(ps->DruckORandmm, 0); // no number: 0 mm
    EXPECT_EQ(ps->DruckRRandmm, 20);

    // The list print's call, cancelled: the presets stay in the print service.
    beimZeigenTools<TToolsDruckDialogForm>([](TToolsDruckDialogForm& f) {
        EXPECT_TRUE(f.erechts->isEnabled());
        EXPECT_TRUE(f.btnschrift->isEnabled());
        EXPECT_EQ(f.lschrift->text(), QStringLiteral("Arial  9pt"));
        f.btnabbruchpv4->Click();
    });
    EXPECT_FALSE(tools.DoDruckDialog(1, 10, 10, 10, 10, false, QString(), 9, 0, 0));
    EXPECT_EQ(ps->DruckLRandmm, 10);
    EXPECT_EQ(ps->DruckFSize, 9);
    EXPECT_EQ(tools.druckDialogCtrl(), nullptr); // nothing kept without preloading
}

TEST_F(ToolsTest, MemoLinesAndTextGoBack)
{
    QStringList zeilen{QStringLiteral("eins"), QStringLiteral("zwei")};
    // A non-empty text replaces the lines as the memo's content. After OK both come back, with the
    // lines split at each line break.
    QString text = QStringLiteral("ersetzt\ndie Zeilen");
    beimZeigenTools<TToolsMemoForm>([](TToolsMemoForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Notizen"));
        EXPECT_TRUE(f.memo1->isVisibleTo(&f));
        EXPECT_EQ(f.memo1->toPlainText(), QStringLiteral("ersetzt\ndie Zeilen"));
        EXPECT_FALSE(f.btndruckpv4->isVisibleTo(&f));
        f.memo1->appendPlainText(QStringLiteral("neu"));
        f.btnEndepv4->Click();
    });
    ASSERT_TRUE(
        tools.EingabeMemo(QString(), &zeilen, text, QString(), false, false, false, QString(), nullptr, QString()));
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("ersetzt"), QStringLiteral("die Zeilen"), QStringLiteral("neu")}));
    EXPECT_EQ(text, QStringLiteral("ersetzt\ndie Zeilen\nneu"));

    // Esc in the memo is Cancel: nothing comes back.
    beimZeigenTools<TToolsMemoForm>([](TToolsMemoForm& f) {
        f.memo1->setPlainText(QStringLiteral("weg"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The Esc goes to the memo edit itself, not to the window.
        QApplication::sendEvent(f.memo1, &esc);
    });
    EXPECT_FALSE(
        tools.EingabeMemo(QString(), &zeilen, text, QString(), false, false, false, QString(), nullptr, QString()));
    // The three lines from the first call stay.
    EXPECT_EQ(zeilen.size(), 3);
}

TEST_F(ToolsTest, MemoFileRewrittenOnOkOnly)
{
    const QString datei = dir.filePath(QStringLiteral("log.cbr"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // LF line ends and an umlaut, in CP1252.
        f.write(cp1252::encode(QStringLiteral("START-OF-LOG: 3.0\nCALLSIGN: DL1ÄBC\n")));
    }
    TPosition pos;
    QString text;
    beimZeigenTools<TToolsMemoForm>([](TToolsMemoForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Contest-Log"));
        EXPECT_TRUE(f.richedit1->isVisibleTo(&f));
        EXPECT_FALSE(f.memo1->isVisibleTo(&f));
        EXPECT_EQ(f.lhinweistext->text(), QStringLiteral("Bitte beachten:\r\nbis 14 Tage"));
        f.btnabbruchpv4->Click();
    });
    EXPECT_FALSE(tools.EingabeMemo(QStringLiteral("Contest-Log"), nullptr, text, datei, true, true, true, QString(),
                                   &pos, QStringLiteral("Bitte beachten:\r\nbis 14 Tage")));
    // Cancel leaves the file byte for byte, LF ends included.
    EXPECT_EQ(dateiInhaltTools(datei), cp1252::encode(QStringLiteral("START-OF-LOG: 3.0\nCALLSIGN: DL1ÄBC\n")));
    EXPECT_GT(pos.Bottom, pos.Top); // the window's real rectangle comes back

    beimZeigenTools<TToolsMemoForm>([](TToolsMemoForm& f) {
        bildSpeichern(f, QStringLiteral("memo_datei"));
        f.btnEndepv4->Click();
    });
    EXPECT_TRUE(tools.EingabeMemo(QStringLiteral("Contest-Log"), nullptr, text, datei, true, true, true, QString(),
                                  nullptr, QString()));
    // OK rewrites the file even without edits, now with CRLF and still in CP1252.
    EXPECT_EQ(dateiInhaltTools(datei), cp1252::encode(QStringLiteral("START-OF-LOG: 3.0\r\nCALLSIGN: DL1ÄBC\r\n")));

    // A missing file: the facade answers false.
    EXPECT_FALSE(tools.EingabeMemo(QString(), nullptr, text, dir.filePath(QStringLiteral("fehlt.txt")), false, false,
                                   false, QString(), nullptr, QString()));
}

namespace {
// Answers the print dialog with the given margins, as if typed there.
class DruckDialogMitRaendern : public TToolsFkt
{
public:
    int aufrufe = 0;
    // Checks that it was called with the memo print's presets, then sets 30 mm left and 40 mm top
    // before answering OK.
    bool DoDruckDialog(std::int32_t Nr, std::int32_t linksr, std::int32_t rechtsr, std::int32_t obrand,
                       std::int32_t untrand, bool, const QString&, std::int32_t afsize, TColor, unsigned) override
    {
        ++aufrufe;
        EXPECT_EQ(Nr, 22);
        EXPECT_EQ(linksr, 15);
        EXPECT_EQ(rechtsr, -1);
        EXPECT_EQ(obrand, 20);
        EXPECT_EQ(untrand, -1);
        EXPECT_EQ(afsize, 0);
        // The page parameters are reset first and the two margins are set after, so those margins
        // are what the print must use.
        oPrintSS->resetPageParam(false);
        oPrintSS->DruckLRandmm = 30;
        oPrintSS->DruckORandmm = 40;
        return true;
    }
};
} // namespace

TEST_F(ToolsTest, MemoPrintUsesTheMarginsJustEntered)
{
    DruckDialogMitRaendern dialog;
    ScopedGlobal<TToolsFkt*> dialogGlobal(oToolsFkt, &dialog);
    QStringList zeilen;
    // 100 lines fill two pages.
    for (int i = 1; i <= 100; ++i)
        zeilen << QStringLiteral("QSO %1").arg(i);
    QString text;
    beimZeigenTools<TToolsMemoForm>([](TToolsMemoForm& f) {
        f.btndruckpv4->Click();
        f.btnabbruchpv4->Click();
    });
    tools.EingabeMemo(QString(), &zeilen, text, QString(), false, true, false, QString(), nullptr, QString());
    EXPECT_EQ(dialog.aufrufe, 1);
    // The lines go to MEMO.TMP in the temp folder, with CRLF, before printing.
    EXPECT_EQ(dateiInhaltTools(dir.filePath(QStringLiteral("MEMO.TMP"))).left(12), QByteArray("QSO 1\r\nQSO 2"));
    const auto& p = vcl::Printer().protokoll;
    ASSERT_EQ(p.size(), 2u); // two pages
    // The first text is drawn at the millimetre-to-pixel conversion of 30 and 40 mm, so the
    // margins from the dialog reach the page.
    EXPECT_EQ(p[0].x, ps->konvmm2Pix(30, true, true));
    EXPECT_EQ(p[0].y, ps->konvmm2Pix(40, false, true));
    // The first line is followed either by a newline or by U+2029, the paragraph separator of Qt's
    // text documents.
    EXPECT_TRUE(p[0].text.startsWith(QStringLiteral("QSO 1\n")) || p[0].text.startsWith(QStringLiteral("QSO 1\u2029")));
    const QStringList seiten = pdfSeiten();
    // The PDF check runs only when pdfSeiten returns pages.
    if (!seiten.isEmpty()) {
        ASSERT_EQ(seiten.size(), 2);
        EXPECT_TRUE(seiten[1].contains(QStringLiteral("QSO 100")));
    }
}

TEST_F(ToolsTest, MailAddressIsPercentEncoded)
{
    // Space, slash, ampersand, hash, percent, question mark and apostrophe are all
    // percent-encoded, in the subject and the body alike.
    EXPECT_EQ(TToolsMemoFkt::mailtoAdresse(QStringLiteral("a@b.de"), QStringLiteral("Datei von DL1ABC/P"),
                                           QStringLiteral("x & y # 100% ? /tmp/a b/c'd.txt")),
              QStringLiteral("mailto:a@b.de?subject=Datei%20von%20DL1ABC%2FP&body=x%20%26%20y%20%23%20100%25%20%3F%20"
                             "%2Ftmp%2Fa%20b%2Fc%27d.txt"));
}

TEST_F(ToolsTest, CfdMailWritesTheCallFileInTempWithoutAsking)
{
    ToMessagesRecorder meldungen;
    // The first question (send by mail) is answered yes and the second no, which leads to the
    // mailto path.
    meldungen.antworten = {true, false};
    QString geoeffnet;
    // It is held in an optional so the global can be restored with reset() before the checks
    // below.
    std::optional<ScopedGlobal<std::function<void(const QString&)>>> go2Internet;
    go2Internet.emplace(hpGo2Internet, [&](const QString& s) { geoeffnet = s; });
    DruckDialogMitRaendern eingabe; // EingabeZeile of the base class would open a window: answer it there
    beimZeigenTools<TToolsZeileEingForm>([](TToolsZeileEingForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Datei mit EMail versenden"));
        f.eZeile->setEditText(QStringLiteral("dok@darc.de"));
        f.btnOK->Click();
    });
    TToolsMemoCtrl c(nullptr, QStringLiteral("CFD-Datei"), nullptr, QString(), QString(), true, false, true,
                     QStringLiteral("x@y.de"), nullptr, QString());
    // The lines are written with CRLF into the temp folder, in a file named from the own call with
    // the slash as an underscore and the extension .CFD.
    c.SendeAlsEMail({QStringLiteral("A"), QStringLiteral("B")}, QString());
    go2Internet.reset();
    const QString datei = dir.filePath(QStringLiteral("DL1ABC_P.CFD"));
    EXPECT_EQ(dateiInhaltTools(datei), QByteArray("A\r\nB\r\n"));
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Datei per EMail versenden?"));
    // The mailto carries the typed address and the encoded subject, and names the file in the
    // body.
    EXPECT_TRUE(geoeffnet.startsWith(QStringLiteral("mailto:dok@darc.de?subject=Datei%20von%20DL1ABC%2FP&body=")));
    EXPECT_TRUE(geoeffnet.contains(QStringLiteral("DL1ABC_P.CFD")));
}

TEST_F(ToolsTest, MapiAnswerYesSendsTheFileAsAttachment)
{
    struct Gesendet
    {
        QString an, betreff, text, datei;
    };
    std::vector<Gesendet> gesendet;
    bool gestartet = true;
    // The hook records each attachment send and answers with gestartet, standing for whether the
    // mail program started.
    ScopedGlobal<std::function<bool(const QString&, const QString&, const QString&, const QString&)>> hook(
        TToolsMemoFkt::sendMailHook, [&](const QString& an, const QString& b, const QString& t, const QString& d) {
            gesendet.push_back({an, b, t, d});
            return gestartet;
        });
    QString geoeffnet;
    ScopedGlobal<std::function<void(const QString&)>> go2Internet(hpGo2Internet,
                                                                  [&](const QString& s) { geoeffnet = s; });
    DruckDialogMitRaendern eingabe;
    for (const bool startet : {true, false}) {
        gestartet = startet;
        gesendet.clear();
        ToMessagesRecorder meldungen;
        meldungen.antworten = {true, true}; // send by mail, and "per MAPI?" answered yes
        beimZeigenTools<TToolsZeileEingForm>([](TToolsZeileEingForm& f) {
            f.eZeile->setEditText(QStringLiteral("dok@darc.de"));
            f.btnOK->Click();
        });
        TToolsMemoCtrl c(nullptr, QStringLiteral("CFD-Datei"), nullptr, QString(), QString(), true, false, true,
                         QStringLiteral("x@y.de"), nullptr, QString());
        c.SendeAlsEMail({QStringLiteral("A")}, QString());
        const QString datei = dir.filePath(QStringLiteral("DL1ABC_P.CFD"));
        ASSERT_EQ(gesendet.size(), 1u);
        // The address gets an SMTP: prefix, and the subject carries the file's base name.
        EXPECT_EQ(gesendet[0].an, QStringLiteral("SMTP:dok@darc.de"));
        EXPECT_EQ(gesendet[0].betreff, QStringLiteral("Datei DL1ABC_P"));
        EXPECT_EQ(gesendet[0].text, QStringLiteral("In der Anlage dieser EMail befindet sich die Datei von DL1ABC/P."));
        EXPECT_EQ(QFileInfo(gesendet[0].datei).absoluteFilePath(), QFileInfo(datei).absoluteFilePath());
        EXPECT_TRUE(geoeffnet.isEmpty()) << "no mailto beside the attachment";
        // A mail program that did not start is said, with the file's place.
        ASSERT_EQ(meldungen.aufrufe.size(), startet ? 2u : 3u);
        if (!startet) EXPECT_TRUE(meldungen.aufrufe.back().text.endsWith(datei));
    }
}

TEST_F(ToolsTest, WrittenLogFileShownWithTheSubmissionHint)
{
    const QString datei = dir.filePath(QStringLiteral("DL1ABC.CBR"));
    ASSERT_TRUE(schreibeAnsiZeilen(datei, {QStringLiteral("START-OF-LOG: 3.0")}));
    // An empty hint gives an empty text.
    EXPECT_EQ(logDateiHinweis(QString()), QString());
    beimZeigenTools<TToolsMemoForm>([](TToolsMemoForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Contest-Log"));
        EXPECT_EQ(f.lhinweistext->text(), QStringLiteral("Bitte beachten:\r\nLog bis 14 Tage nach dem Contest"));
        EXPECT_TRUE(f.btndruckpv4->isVisibleTo(&f));
        EXPECT_TRUE(f.btnSpeichernPv4->isVisibleTo(&f));
        EXPECT_TRUE(f.bkEMailPv4->isVisibleTo(&f));
        bildSpeichern(f, QStringLiteral("contestlog"));
        f.richedit1->setPlainText(QStringLiteral("START-OF-LOG: 3.0\nSOAPBOX: geändert"));
        f.btnEndepv4->Click();
    });
    // The hint is shown after "Bitte beachten:" and a CRLF. The edited text is saved back with
    // CRLF in CP1252.
    ZeigeGeschriebeneLogDatei(datei, QStringLiteral("Log bis 14 Tage nach dem Contest"));
    EXPECT_EQ(dateiInhaltTools(datei), cp1252::encode(QStringLiteral("START-OF-LOG: 3.0\r\nSOAPBOX: geändert\r\n")));
}

TEST_F(ToolsTest, PreloadedPrintDialogKeptUntilTheSetupChanges)
{
    // With preloading on, the controller and its form outlive the dialog call.
    setups.preloadschecked = true;
    const auto bestaetigen = [] {
        beimZeigenTools<TToolsDruckDialogForm>([](TToolsDruckDialogForm& f) { f.btnEndepv4->Click(); });
    };
    bestaetigen();
    ASSERT_TRUE(tools.DoDruckDialog(1, 10, 10, 10, 10, false, QString(), 9, 0, 0));
    TToolsDruckDialogCtrl* erster = tools.druckDialogCtrl();
    ASSERT_NE(erster, nullptr);
    TToolsDruckDialogForm* form = erster->Form.get();
    ASSERT_NE(form, nullptr); // the form is kept loaded too
    bestaetigen();
    ASSERT_TRUE(tools.DoDruckDialog(22, 15, -1, 20, -1, false, QString(), 0, 0, 0));
    // The same controller is reused and takes the new presets.
    EXPECT_EQ(tools.druckDialogCtrl(), erster);
    EXPECT_EQ(erster->linksr, 15); // new presets in the kept controller
    setups.SetupAllg.setupid = 99;
    bestaetigen();
    ASSERT_TRUE(tools.DoDruckDialog(22, 15, -1, 20, -1, false, QString(), 0, 0, 0));
    // After the setup id changes, the kept controller carries the new id.
    EXPECT_EQ(tools.druckDialogCtrl()->setupid, 99);
    tools.EntfernePreloads();
    // EntfernePreloads drops the kept controller.
    EXPECT_EQ(tools.druckDialogCtrl(), nullptr);
}

TEST_F(ToolsTest, SaveAsThenOkWritesTheChosenFileOnly)
{
    ToMessagesRecorder dialoge;
    const QString gezeigt = dir.filePath(QStringLiteral("log.edi"));
    const QString kopie = dir.filePath(QStringLiteral("kopie.txt"));
    ASSERT_TRUE(schreibeAnsiZeilen(gezeigt, {QStringLiteral("[REG1TEST;1]")}));
    // The queued answer is the save-as target.
    dialoge.dateiAntworten.push_back(kopie);
    beimZeigenTools<TToolsMemoForm>([](TToolsMemoForm& f) {
        f.richedit1->setPlainText(QStringLiteral("[REG1TEST;1]\nTName=geändert"));
        // Save as writes the edited text to the chosen file. The OK that follows leaves the shown
        // file as it was.
        f.btnSpeichernPv4->Click();
        f.btnEndepv4->Click();
    });
    QString text;
    EXPECT_TRUE(tools.EingabeMemo(QStringLiteral("Contest-Log"), nullptr, text, gezeigt, true, true, true, QString(),
                                  nullptr, QString()));
    EXPECT_EQ(dateiInhaltTools(kopie), cp1252::encode(QStringLiteral("[REG1TEST;1]\r\nTName=geändert\r\n")));
    EXPECT_EQ(dateiInhaltTools(gezeigt), QByteArray("[REG1TEST;1]\r\n"));
    ASSERT_EQ(dialoge.aufrufe.size(), 1u);
    // The one file dialog is a save dialog, not an open dialog.
    EXPECT_FALSE(dialoge.aufrufe[0].request.open);

    // "CFD-Datei" proposes the own call in file-name form with ".CFD".
    TToolsMemoCtrl c(nullptr, QStringLiteral("CFD-Datei"), nullptr, QString(), QString(), true, false, false, QString(),
                     nullptr, QString());
    // No answer is left in the queue, so the dialog counts as cancelled and nothing is written.
    c.SpeichereAlsDatei({QStringLiteral("x")}, QString()); // cancelled: nothing written
    ASSERT_EQ(dialoge.aufrufe.size(), 2u);
    // The proposed name is the own call with its slash replaced, plus the CFD extension.
    EXPECT_TRUE(dialoge.aufrufe[1].request.fileName.endsWith(QStringLiteral("DL1ABC_P.CFD")));
    EXPECT_EQ(dialoge.aufrufe[1].request.defaultExt, QStringLiteral("CFD"));
}

// The log viewer's "als Datei speichern" and "per EMail versenden" propose the log's own file name in the
// documents folder, then in the folder chosen last, never in the data folder the log was written to.
TEST_F(ToolsTest, LogViewerProposesTheLogsNameOutsideTheDataFolder)
{
    const QString log = dir.filePath(QStringLiteral("Marevo.cbr"));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n");
    f.close();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("wahl")));
    const QString wahl = QDir(dir.filePath(QStringLiteral("wahl"))).absolutePath();
    // The remembered folder is cleared at the start and at the end, so no other test sees the
    // folder chosen here.
    TToolsMemoCtrl::AblageordnerMerken(QString());
    ToMessagesRecorder meldungen;
    std::vector<FileDialogRequest> dialoge;
    // Only file-dialog requests are collected.
    meldungen.beiAufruf = [&](const ToMessagesRecorder::Aufruf& a) {
        if (a.art == QStringLiteral("datei")) dialoge.push_back(a.request);
    };
    beimZeigenTools<TToolsMemoForm>([&](TToolsMemoForm& m) {
        // The first mail click finds no queued answer. The save click then gets the chosen folder,
        // and the second mail click follows it.
        m.bkEMailPv4->Click(); // the file dialog is cancelled
        meldungen.dateiAntworten = {wahl + QStringLiteral("/Marevo.cbr")};
        m.btnSpeichernPv4->Click();
        m.bkEMailPv4->Click();
        m.btnabbruchpv4->Click();
    });
    ZeigeGeschriebeneLogDatei(log, QString());
    ASSERT_EQ(dialoge.size(), 3u);
    // The documents folder (or the home folder) until a folder was chosen, then that one.
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder when it exists, otherwise the home folder.
    const QString erst = QDir(dokumente).exists() ? dokumente : QDir::homePath();
    const QStringList ordner{erst, erst, wahl};
    for (size_t i = 0; i < dialoge.size(); ++i) {
        SCOPED_TRACE(i);
        const QFileInfo vorschlag(dialoge[i].fileName);
        EXPECT_EQ(vorschlag.fileName(), QStringLiteral("Marevo.cbr"));
        EXPECT_EQ(vorschlag.absolutePath(), QDir(ordner[int(i)]).absolutePath());
        EXPECT_NE(vorschlag.absolutePath(), QDir(dir.path()).absolutePath());
        // The proposal is neither the data folder nor the working folder.
        EXPECT_NE(vorschlag.absolutePath(), QDir::currentPath());
    }
    EXPECT_TRUE(QFile::exists(wahl + QStringLiteral("/Marevo.cbr")));
    TToolsMemoCtrl::AblageordnerMerken(QString());
}

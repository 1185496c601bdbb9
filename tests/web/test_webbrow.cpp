// The browser panel on local files and on pages of a server on 127.0.0.1: navigation, history, the bars and
// buttons, and the page tools (those that need a document object model answer as not available).
#include "http_server.h"
#include "web_fixture.h"

#include "web/Webbrow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Each test gets a fresh panel and a helper that writes a page into the test folder.
class Webbrow : public WebUmgebung
{
protected:
    QString seite(const QString& name, const QByteArray& html)
    {
        const QString pfad = dir.filePath(name);
        QFile f(pfad);
        // EXPECT rather than ASSERT, because googletest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
        // f is closed when it goes out of scope on return, so the file is complete before the
        // caller loads it.
        return pfad;
    }
    ThpWebbrow panel;
};

} // namespace

TEST_F(Webbrow, AddressesAreNavigatedAsGiven)
{
    QList<QUrl> geladen;
    // Replaces the page fetch: it records each address and returns a fixed page, so no network is
    // needed.
    panel.ladeSeite = [&](const QUrl& u) {
        geladen << u;
        return QByteArray("<html><body>x</body></html>");
    };
    const struct
    {
        QString ein, url;
        bool qrz;
    } faelle[] = {
        {QStringLiteral("www.example.org/a.htm"), QStringLiteral("http://www.example.org/a.htm"), false},
        {QStringLiteral("http://www.qrz.com/db/DL1Ø"), QStringLiteral("http://www.qrz.com/db/DL10"), true},
        {QStringLiteral("https://x.example/WWW.a"), QStringLiteral("https://x.example/WWW.a"), false},
    };
    for (const auto& f : faelle) {
        geladen.clear();
        panel.NavigateTo(f.ein);
        // navurl keeps the text as typed, while the loaded address is the rewritten one.
        EXPECT_EQ(panel.navurl, f.ein);
        EXPECT_EQ(panel.istqrzcom, f.qrz) << f.ein.toStdString();
        ASSERT_EQ(geladen.size(), 1) << f.ein.toStdString();
        EXPECT_EQ(geladen[0].toString(), f.url);
        EXPECT_EQ(panel.getActiveURL(), f.url);
        EXPECT_EQ(panel.getURL(), f.url);
    }
    // Capitals or a blank before "www." get no "http://": they stay a path below the current page.
    for (const QString& s : {QStringLiteral("WWW.example.org"), QStringLiteral(" www.example.org")}) {
        geladen.clear();
        panel.NavigateTo(s);
        // The loop may find no load at all; any load that does happen must stay on x.example, the
        // host of the last case above.
        for (const QUrl& u : geladen)
            EXPECT_EQ(u.host(), QStringLiteral("x.example")) << s.toStdString();
    }
    // The owner may stop a navigation.
    panel.onBeforeNavigate2 = [](ThpWebbrow*, const QUrl&, bool& abbrechen) { abbrechen = true; };
    geladen.clear();
    panel.NavigateTo(QStringLiteral("www.example.org/b.htm"));
    // The cancelled navigation never reaches the page fetch.
    EXPECT_TRUE(geladen.isEmpty());
}

TEST_F(Webbrow, LocalPagesWithHistoryAndOneNavigationPerEnter)
{
    const QString a =
        seite(QStringLiteral("a.html"), "<html><body><p>Seite A</p><a href='b.html'>weiter</a></body></html>");
    const QString b = seite(QStringLiteral("b.html"), "<html><body><p>Seite B</p></body></html>");
    QStringList fertig;
    // Collects each completed page as a local path, and checks that it comes from this panel.
    panel.onDocumentComplete = [&](ThpWebbrow* p, const QUrl& u) {
        EXPECT_EQ(p, &panel);
        fertig << u.toLocalFile();
    };
    panel.NavigateTo(a);
    panel.ewebbrowser->setEditText(b);
    // Enter in the address box; fertig must hold b exactly once, so one Enter navigates once.
    QTest::keyClick(panel.ewebbrowser->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(fertig, (QStringList{a, b}));
    EXPECT_TRUE(panel.getWebbrowser1I()->toPlainText().contains(QStringLiteral("Seite B")));
    // Going back returns to a and clears navurl.
    panel.btnwebbrowserzurueck->click();
    EXPECT_EQ(panel.getActiveURL(), a);
    EXPECT_TRUE(panel.navurl.isEmpty());
    panel.btnwebbrowservorwaerts->click();
    EXPECT_EQ(panel.getActiveURL(), b);
    // navurl is set by hand to show that reset clears it without leaving b.
    panel.navurl = b;
    panel.btnwebbrowserreset->click();
    EXPECT_TRUE(panel.navurl.isEmpty());
    EXPECT_EQ(panel.getActiveURL(), b);
}

TEST_F(Webbrow, PagesOfAServerComeThroughTheTransferService)
{
    TestHttpServer server;
    server.setze(QStringLiteral("/seite.htm"), "<html><body><h1>Contest-Regeln</h1></body></html>");
    panel.NavigateTo(server.basis() + QStringLiteral("/seite.htm"));
    // The server's page text shows in browser 1.
    EXPECT_TRUE(panel.getWebbrowser1I()->toPlainText().contains(QStringLiteral("Contest-Regeln")));
    // A page that is not there shows nothing and ends nothing.
    panel.NavigateTo(server.basis() + QStringLiteral("/fehlt.htm"));
    EXPECT_FALSE(panel.getWebbrowser1I()->toPlainText().contains(QStringLiteral("Contest-Regeln")));
}

TEST_F(Webbrow, BarsAndButtonsFollowTheirFlags)
{
    // Shown, so that layout and resizing take effect.
    panel.resize(700, 300);
    panel.show();
    // isVisibleTo judges visibility relative to the panel.
    auto sichtbar = [&](QWidget* w) { return w->isVisibleTo(&panel); };
    EXPECT_FALSE(sichtbar(panel.btnwebbrowserabbruch));
    panel.setShowBtnAbbruch(true);
    EXPECT_FALSE(sichtbar(panel.btnwebbrowserabbruch));
    EXPECT_FALSE(panel.ShowBtnAbbruch());
    panel.setShowBtnExtern(true);
    EXPECT_TRUE(sichtbar(panel.btnwebbrowserextern));
    EXPECT_FALSE(panel.ShowBtnExtern());
    // From left to right: back, forward, reload, favourites, settings, large window, release for input.
    int x = -1;
    // Starting from -1, each button must sit to the right of the previous one.
    for (QToolButton* b : {panel.btnwebbrowserzurueck, panel.btnwebbrowservorwaerts, panel.btnwebbrowserreset,
                           panel.btnwebbrowserfavoriten, panel.btnwebbrowsereinstellungen, panel.btnwebbrowserextern,
                           panel.btnwebbrowseredit}) {
        EXPECT_GT(b->x(), x) << b->toolTip().toStdString();
        x = b->x();
    }
    panel.setEnableBtnzurueck(false);
    EXPECT_FALSE(panel.btnwebbrowserzurueck->isEnabled());
    // The settings button's enabled state acts at once and comes back from the stored flag.
    panel.setEnableBtnEinstellungen(false);
    EXPECT_FALSE(panel.btnwebbrowsereinstellungen->isEnabled());
    panel.setShowBtnReset(true);
    EXPECT_TRUE(panel.btnwebbrowsereinstellungen->isEnabled());
    panel.setShowButtons(false);
    EXPECT_FALSE(panel.ShowButtons());
    panel.setShowButtons(true);
    panel.setShowTitel(false);
    EXPECT_FALSE(panel.ShowTitel());

    // Too narrow for the address box beside the buttons: it gets a row of its own above them.
    EXPECT_FALSE(sichtbar(panel.buttonzeile1));
    // At width 250 the address box moves into buttonzeile1 and the button panel is 44 high; back
    // at 700 the box returns to panelewebbrowser.
    panel.resize(250, 300);
    EXPECT_TRUE(sichtbar(panel.buttonzeile1));
    EXPECT_EQ(panel.ewebbrowser->parentWidget(), panel.buttonzeile1);
    EXPECT_EQ(panel.panelbuttonswebbrowser->height(), 44);
    panel.resize(700, 300);
    EXPECT_FALSE(sichtbar(panel.buttonzeile1));
    EXPECT_EQ(panel.ewebbrowser->parentWidget(), panel.panelewebbrowser);
}

TEST_F(Webbrow, ReleaseForInputAndTheCloseAndSettingsEvents)
{
    std::vector<bool> freigaben;
    int schliessen = 0, einstellungen = 0;
    panel.onFreigabeWebbrowser = [&](bool b) { freigaben.push_back(b); };
    panel.onBtnObenschliessenClick = [&](ThpWebbrow*) { ++schliessen; };
    panel.onBtnEinstellungenClick = [&](ThpWebbrow*) { ++einstellungen; };
    // FreigabeWebbrowser(false) disables the background panel; a click on the caption enables it
    // again and reports true to the owner.
    panel.FreigabeWebbrowser(false);
    EXPECT_FALSE(panel.panelwebbrowseruntergrund->isEnabled());
    QTest::mouseClick(panel.lCaptionWebbrowser, Qt::LeftButton);
    EXPECT_TRUE(panel.panelwebbrowseruntergrund->isEnabled());
    EXPECT_EQ(freigaben, (std::vector<bool>{false, true}));
    // The top and the bottom close button both end in onBtnObenschliessenClick, hence the count of
    // 2.
    panel.btnWebbrowserObenschliessen->click();
    // The bottom button is shown before it is clicked.
    panel.setShowBtnSchliessenUnten(true);
    panel.BtnWebbrowserSchliessenUnten->click();
    panel.btnwebbrowsereinstellungen->click();
    EXPECT_EQ(schliessen, 2);
    EXPECT_EQ(einstellungen, 1);
}

TEST_F(Webbrow, PageToolsWithoutADocumentModelAnswerNotAvailable)
{
    const QString a =
        seite(QStringLiteral("form.html"), "<html><body><form><input id='x' name='call' value='DL1ABC'></form>"
                                           "<div id='d'>Hallo</div></body></html>");
    panel.NavigateTo(a);
    // The form and element tools find nothing, and the Set and Click tools answer 1 in these
    // calls.
    EXPECT_EQ(panel.anzFormsI(), 0);
    EXPECT_FALSE(panel.getDocumentI().isValid());
    EXPECT_FALSE(panel.FindeElementI(0, QStringLiteral("call")));
    EXPECT_FALSE(panel.FindeFormElementI(0, QStringLiteral("call")));
    EXPECT_FALSE(panel.FindeElementByValueI(0, QStringLiteral("DL1ABC")));
    EXPECT_EQ(panel.SetElementTextI(0, QStringLiteral("call"), QStringLiteral("x"), true, true), 1);
    EXPECT_EQ(panel.SetCheckboxI(0, QStringLiteral("call"), true, false, false), 1);
    EXPECT_EQ(panel.ClickElementI(0, QStringLiteral("call"), true, false), 1);
    EXPECT_EQ(panel.getInnerHTMLI(QStringLiteral("div"), QStringLiteral("d")), QString());
    EXPECT_FALSE(panel.ClickElementByIDI(QStringLiteral("div"), QStringLiteral("d")));
    // The plain text of the page is still available.
    EXPECT_TRUE(panel.getDocumentTextI().contains(QStringLiteral("Hallo")));
    EXPECT_TRUE(panel.getFormI(0).isNull());
    EXPECT_TRUE(panel.getScriptI(0).isNull());
    EXPECT_TRUE(panel.getBodyI().isNull());

    // Saving the shown page as HTML works; a web archive is refused and an existing file stays.
    const QString html = dir.filePath(QStringLiteral("kopie.html"));
    // SaveAsHTML writes the shown page, and the copy holds its text.
    panel.SaveAsHTML(html);
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Hallo"));
    // A file alt.mht already exists. SaveAsMHT2 is asked to save under alt.html and fails against
    // a server that does not answer, and alt.mht keeps "alt".
    const QString mht = seite(QStringLiteral("alt.mht"), "alt");
    EXPECT_FALSE(
        panel.SaveAsMHT2(QStringLiteral("http://127.0.0.1:1/"), dir.filePath(QStringLiteral("alt.html")), true));
    QFile m(mht);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.readAll(), QByteArray("alt"));
    ASSERT_FALSE(meldungen->aufrufe.empty());
    // The last message names alt.mht.
    EXPECT_TRUE(meldungen->aufrufe.back().text.endsWith(QStringLiteral("alt.mht")));

    // Nothing loaded: "Document not loaded!" and no file.
    ThpWebbrow leer;
    leer.SaveAsHTML(dir.filePath(QStringLiteral("leer.html")));
    EXPECT_EQ(meldungen->aufrufe.back().text, QStringLiteral("Document not loaded!"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("leer.html"))));
}

TEST_F(Webbrow, ScrollByMovesToTheCornerFirst)
{
    // 300 paragraphs make the page far taller than the 200-pixel-high panel.
    QByteArray lang = "<html><body>";
    for (int i = 0; i < 300; ++i)
        lang += "<p>Zeile " + QByteArray::number(i) + "</p>";
    panel.resize(400, 200);
    panel.show();
    panel.NavigateTo(seite(QStringLiteral("lang.html"), lang + "</body></html>"));
    QScrollBar* v = panel.getWebbrowser1I()->verticalScrollBar();
    // The bar must reach 1500 for the first start value.
    ASSERT_GT(v->maximum(), 1500);
    v->setValue(1500);
    // The same step of 30 ends at 530 from 1500 and at 30 from 400, so the result depends on where
    // the bar stood.
    panel.ScrollBy(0, 30);
    EXPECT_EQ(v->value(), 530);
    v->setValue(400);
    panel.ScrollBy(0, 30);
    EXPECT_EQ(v->value(), 30);
}

TEST_F(Webbrow, FavouritesAreMappedToTheirPageAndAction)
{
    const QString cb = ThpWebbrow::CallbookHost;
    const QString db = QStringLiteral("http://") + cb + QStringLiteral("/db/");
    const QString liste = ThpWebbrow::RegulierungHost + QStringLiteral("/Amateurfunk/Rufzeichen.aspx");
    // The MUF page keeps its address. Every callbook form, with or without a query, over http or
    // https, maps to the plain http /db/ page with the QRZ login. The regulator's list goes from
    // https to http without an action, and other addresses stay as given with -1.
    const struct
    {
        QString ein, ziel;
        int aktion;
    } faelle[] = {
        {QStringLiteral("http://") + ThpWebbrow::MufHost + QStringLiteral("/muf/"),
         QStringLiteral("http://") + ThpWebbrow::MufHost + QStringLiteral("/muf/"), WBC_VORNAK_LOGIN},
        {QStringLiteral("http://") + cb + QStringLiteral("/callsign.htm?callsign="), db, WBC_QRZ_LOGIN},
        {db + QStringLiteral("?callsign="), db, WBC_QRZ_LOGIN},
        {db, db, WBC_QRZ_LOGIN},
        {QStringLiteral("https://") + cb + QStringLiteral("/db/"), db, WBC_QRZ_LOGIN},
        {QStringLiteral("https://") + liste, QStringLiteral("http://") + liste, -1},
        {QStringLiteral("https://example.org/x"), QStringLiteral("https://example.org/x"), -1},
    };
    for (const auto& f : faelle) {
        // 99 is no action value here, so each case must set aktion itself.
        int aktion = 99;
        EXPECT_EQ(ThpWebbrow::favoritenZiel(f.ein, aktion), f.ziel) << f.ein.toStdString();
        EXPECT_EQ(aktion, f.aktion) << f.ein.toStdString();
    }
    // A menu entry: the page action is set and the mapped address navigated.
    QList<QUrl> geladen;
    panel.ladeSeite = [&](const QUrl& u) {
        geladen << u;
        return QByteArray("<p>x</p>");
    };
    QMenu menue;
    QAction* eintrag = menue.addAction(QStringLiteral("Callbook"));
    // The entry's tooltip carries the address that ShowFavoriten maps.
    eintrag->setToolTip(QStringLiteral("https://") + cb + QStringLiteral("/db/"));
    panel.setpopupfavoriten(&menue);
    EXPECT_EQ(panel.popupfavoriten(), &menue);
    // Triggering the entry runs ShowFavoriten as a menu would.
    QObject::connect(eintrag, &QAction::triggered, &panel, [&] { panel.ShowFavoriten(eintrag); });
    eintrag->trigger();
    // The mapped action is stored in webbrowclick, the mapped db address is loaded once, and the
    // page is marked as QRZ.
    EXPECT_EQ(panel.webbrowclick, WBC_QRZ_LOGIN);
    ASSERT_EQ(geladen.size(), 1);
    EXPECT_EQ(geladen[0].toString(), db);
    EXPECT_TRUE(panel.istqrzcom);
}

// Without a browser 1 (the owner's hook gives none) every page tool answers as for a page that is not there.
TEST_F(Webbrow, WithoutBrowserOneTheToolsAnswerAsForNoDocument)
{
    panel.NavigateTo(seite(QStringLiteral("t.html"), "<html><body><table></table><p>Text</p></body></html>"));
    // Before the hook the page text is there, so the empty answers below come from the missing
    // browser.
    ASSERT_FALSE(panel.getDocumentTextI().isEmpty());
    // From here on, the owner's hook gives no browser 1.
    panel.onGetWebbrowser1 = [] { return static_cast<QTextBrowser*>(nullptr); };
    EXPECT_TRUE(panel.getDocumentI().isNull());
    EXPECT_EQ(panel.anzFormsI(), 0);
    EXPECT_TRUE(panel.getDocumentTextI().isEmpty());
    EXPECT_TRUE(panel.getActiveURL().isEmpty());
    EXPECT_TRUE(panel.getInnerHTMLI(QStringLiteral("p"), QString()).isEmpty());
    EXPECT_FALSE(panel.FindeFormElementI(0, QStringLiteral("x")));
    // All four combinations of direkt and test answer 1.
    for (bool direkt : {false, true})
        for (bool test : {false, true}) {
            EXPECT_EQ(panel.SetElementTextI(0, QStringLiteral("x"), QStringLiteral("y"), direkt, test), 1);
            EXPECT_EQ(panel.SetCheckboxI(0, QStringLiteral("x"), true, direkt, test), 1);
            EXPECT_EQ(panel.ClickElementI(0, QStringLiteral("x"), direkt, test), 1);
        }
    panel.ScrollBy(10, 10); // nothing to scroll, nothing breaks
    const QString datei = dir.filePath(QStringLiteral("ohne.html"));
    // Unlike the panel with nothing loaded, saving here writes no file and adds no message.
    const auto vorher = meldungen->aufrufe.size();
    panel.SaveAsHTML(datei);
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(meldungen->aufrufe.size(), vorher);
    panel.NavigateTo(QStringLiteral("www.example.org")); // no browser to navigate: nothing happens
    // navurl still takes the typed text.
    EXPECT_EQ(panel.navurl, QStringLiteral("www.example.org"));
}

// The browser protocol: off, nothing is written; switched on, each step of a navigation and of a save goes into
// WEBBROWPROTOKOLL.TXT of the temporary folder with the day and the time in front.
TEST_F(Webbrow, ProtocolLinesGoToTheTemporaryFolderOnlyWhenSwitchedOn)
{
    const QString protokoll = setups.Dirs.DirTemp + QStringLiteral("WEBBROWPROTOKOLL.TXT");
    const QString a = seite(QStringLiteral("p.html"), "<html><body><table></table></body></html>");
    const QString kopie = dir.filePath(QStringLiteral("kopie.html"));
    panel.NavigateTo(a);
    panel.SaveAsHTML(kopie);
    // While the protocol is off, the navigation and the save wrote nothing.
    EXPECT_FALSE(QFile::exists(protokoll));

    // protokollAn is a class-wide flag, so it is switched off again within the test to leave the
    // other tests unaffected.
    ThpWebbrow::protokollAn = true;
    panel.NavigateTo(a);
    panel.SaveAsHTML(kopie);
    ThpWebbrow::protokollAn = false;
    // This save comes after switching off and must add no line.
    panel.SaveAsHTML(kopie);
    QFile f(protokoll);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Split on line ends with empty parts dropped.
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString url = QUrl::fromLocalFile(a).toString();
    // A navigation writes two BeforeNav lines with the URL form, then two Navcomplete and two
    // DocComplete lines with the local path; a save writes "save in" and "save ot".
    const QStringList erwartet{QStringLiteral("BeforeNav1 ") + url,  QStringLiteral("BeforeNav2 ") + url,
                               QStringLiteral("Navcomplete 1 ") + a, QStringLiteral("Navcomplete 2 ") + a,
                               QStringLiteral("DocComplete1 ") + a,  QStringLiteral("DocComplete2 ") + a,
                               QStringLiteral("save in ") + kopie,   QStringLiteral("save ot") + kopie};
    ASSERT_EQ(zeilen.size(), erwartet.size()) << zeilen.join(QLatin1Char('|')).toStdString();
    // The first 12 characters of each line: two digits, a point, two digits, a blank, a time hh:mm
    // and a blank.
    const QRegularExpression zeit(QStringLiteral("^\\d\\d\\.\\d\\d \\d\\d:\\d\\d $"));
    for (int i = 0; i < zeilen.size(); ++i) {
        EXPECT_TRUE(zeit.match(zeilen[i].left(12)).hasMatch()) << zeilen[i].toStdString();
        // After those 12 characters comes the expected text.
        EXPECT_EQ(zeilen[i].mid(12), erwartet[i]);
    }
}

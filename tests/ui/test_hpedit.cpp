// The own edit and the date edit, driven as an operator does: typing, pasting, focus changes, the history list
// and the calendar. Values are read back through the typed access.
#include "core/ToDates.h"
#include "support/Dateigrenze.h"
#include "ui/hpBitBtn.h"
#include "ui/hpDatum.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A fixed "today" (Wednesday 15 May 2024, 10:00) for the date completions.
struct FesterTag
{
    // Every date completion in a test that holds a FesterTag sees this fixed moment instead of the
    // real clock.
    FesterTag()
    {
        SetDatesClock([] { return QDateTime(QDate(2024, 5, 15), QTime(10, 0)); });
    }
    // The destructor hands SetDatesClock an empty function, so the fixed clock ends with the
    // object.
    ~FesterTag() { SetDatesClock({}); }
};

// Sends real key events, so the field's own key handling runs as it would for an operator.
void tippe(QWidget* w, const QString& s)
{
    QTest::keyClicks(w, s);
}

// A field on a window with a second field to move the focus to.
struct Fenster
{
    QWidget w;
    // Both fields are children of w, which deletes them; w is declared first so it exists when
    // they are created.
    ThpEdit* e = new ThpEdit(&w);
    QLineEdit* andere = new QLineEdit(&w);
    Fenster()
    {
        w.resize(300, 200);
        e->setGeometry(10, 10, 150, 21);
        andere->setGeometry(10, 100, 150, 21);
        w.show();
        // Focus changes, and with them the fields' focus-out handling, only happen in the active
        // window.
        QApplication::setActiveWindow(&w);
        e->setFocus();
    }
    // Tabbing away and then processing events lets the field finish its leave handling before the
    // test looks.
    void verlassen()
    {
        andere->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

} // namespace

// Typed text is read back through GetValueX. Text that is no number reads 0, values too big for
// the type wrap (65537 as a word gives 1, 258 as a byte gives 2), and a char field skips leading
// blanks.
TEST(hpEdit, TypedIntegerKindsRoundTrip)
{
    struct Fall
    {
        hpeditdatatype typ;
        QString getippt;
        int erwartet;
    };
    const Fall faelle[] = {
        {hpeditdatatype::dtLongint, "42", 42}, {hpeditdatatype::dtInteger, "-17", -17},
        {hpeditdatatype::dtLongint, "12a", 0}, {hpeditdatatype::dtLongint, "", 0},
        {hpeditdatatype::dtWord, "65537", 1},  {hpeditdatatype::dtByte, "258", 2},
        {hpeditdatatype::dtChar, "  x", 'x'},
    };
    for (const Fall& f : faelle) {
        ThpEdit e;
        e.DataType = f.typ;
        tippe(&e, f.getippt);
        // -99 is never an expected value, so a read that leaves the variable untouched fails.
        int v = -99;
        e.GetValueX(v);
        EXPECT_EQ(v, f.erwartet) << f.getippt.toStdString();
    }
}

TEST(hpEdit, LongintDefaultPictureAndWideValuesShownInPlainDigits)
{
    ThpEdit e;
    e.DataType = hpeditdatatype::dtLongint;
    e.SetValue(42);
    EXPECT_EQ(e.text(), "42");
    EXPECT_EQ(e.PictureMask(), "########");
    // Values wider than the picture used to show as '********' and read back as 0.
    for (int v : {123456789, -99999999, 2147483647}) {
        e.SetValue(v);
        EXPECT_EQ(e.text(), QString::number(v));
        int r = 0;
        e.GetValueX(r);
        EXPECT_EQ(r, v);
    }
    ThpEdit b;
    b.DataType = hpeditdatatype::dtByte;
    b.SetValue(7);
    EXPECT_EQ(b.PictureMask(), "###");
    b.SetValue(1234);
    EXPECT_EQ(b.text(), "1234");
    ThpEdit m;
    // Each '9' of a set mask reads back as '#'.
    m.setPictureMask("999.99");
    EXPECT_EQ(m.PictureMask(), "###.##");
    m.DataType = hpeditdatatype::dtSingle;
    // Six digits before the point against the mask's three; the value still round-trips.
    m.SetValue(123456.25f);
    float f = 0;
    m.GetValueX(f);
    EXPECT_FLOAT_EQ(f, 123456.25f);
    ThpEdit d;
    d.DataType = hpeditdatatype::dtDouble;
    d.SetValue(1234567890.5); // wider than "########.##"
    // Shown with two decimals even though the integer part overflows the default mask.
    EXPECT_EQ(d.text(), "1234567890.50");
    double r = 0;
    d.GetValueX(r);
    EXPECT_DOUBLE_EQ(r, 1234567890.5);
}

// Comma and point both work as the decimal separator, and blanks around the number are ignored. A
// trailing comma reads as a whole number; any stray letter, misplaced sign or second separator
// makes the whole text read 0.
TEST(hpEdit, DecimalReading)
{
    struct Fall
    {
        const char* text;
        double wert;
    };
    const Fall faelle[] = {{"1,5", 1.5}, {"-1,5", -1.5}, {"1,05", 1.05},   {"3,", 3},   {"1.5", 1.5},   {"1,5a", 0},
                           {"abc", 0},   {"", 0},        {"-0,25", -0.25}, {"1,-5", 0}, {" 2,5 ", 2.5}, {"1.2.3", 0}};
    for (const Fall& f : faelle) {
        ThpEdit e;
        e.DataType = hpeditdatatype::dtDouble;
        tippe(&e, QString::fromUtf8(f.text));
        double d = -1;
        e.GetValueX(d);
        EXPECT_DOUBLE_EQ(d, f.wert) << f.text;
    }
}

// SetValue with the value already shown keeps the operator's "1,50"; only a different value is
// reformatted with a point and two decimals.
TEST(hpEdit, DoubleKeepsTypedTextForTheSameValue)
{
    ThpEdit e;
    e.DataType = hpeditdatatype::dtDouble;
    e.SetValue(1.5);
    EXPECT_EQ(e.text(), "1.50");
    e.clear();
    tippe(&e, "1,50");
    double d = 0;
    e.GetValueX(d);
    EXPECT_DOUBLE_EQ(d, 1.5);
    e.SetValue(1.5);
    EXPECT_EQ(e.text(), "1,50");
    e.SetValue(2.25);
    EXPECT_EQ(e.text(), "2.25");
}

TEST(hpEdit, SlashedZeroShownAndReadBack)
{
    ThpEdit e;
    // With MitNull every '0' is shown as the character 0xD8 and reading converts it back, so
    // GetValue returns "100" and the two-character read returns "10".
    e.MitNull = true;
    e.SetValue(QString("100"));
    EXPECT_EQ(e.text(), QString("1") + QChar(0xD8) + QChar(0xD8));
    QString s;
    e.GetValue(s);
    EXPECT_EQ(s, "100");
    QChar c;
    e.GetValue(c);
    EXPECT_EQ(c, QChar('1'));
    e.GetValue(s, 2);
    EXPECT_EQ(s, "10");
}

// After 21 additions only the newest 20 remain, newest first, so DL1ABC is gone. Adding DL5ABC
// again moves it to the front instead of adding a copy.
TEST(hpEdit, HistoryKeepsNewestTwentyWithoutDuplicates)
{
    ThpEdit e;
    e.resize(150, 21);
    for (int i = 1; i <= 21; ++i)
        e.AddAuswahl(QString("DL%1ABC").arg(i));
    QStringList l = e.AuswahlEintraege();
    ASSERT_EQ(l.size(), 20);
    EXPECT_EQ(l.first(), "DL21ABC");
    EXPECT_EQ(l.last(), "DL2ABC");
    e.AddAuswahl("DL5ABC");
    l = e.AuswahlEintraege();
    EXPECT_EQ(l.size(), 20);
    EXPECT_EQ(l.first(), "DL5ABC");
    EXPECT_EQ(l.count("DL5ABC"), 1);
    ASSERT_NE(e.btnauswahlbox(), nullptr);
    // The button is 18 by 18 at the right edge with 3 pixels to spare: x = 150 - 18 - 3 = 129.
    EXPECT_EQ(e.btnauswahlbox()->geometry(), QRect(150 - 18 - 3, 0, 18, 18));
    e.AddAuswahl("   "); // blank entries only with LeerErlaubt
    EXPECT_EQ(e.AuswahlEintraege().size(), 20);
    e.SetValue(QString()); // empty text without LeerErlaubt removes the history
    EXPECT_EQ(e.auswahlbox(), nullptr);
    EXPECT_EQ(e.btnauswahlbox(), nullptr);
}

TEST(hpEdit, HistoryButtonOpensListAndChoiceFillsField)
{
    Fenster f;
    f.e->AddAuswahl("DK0AB");
    ASSERT_NE(f.e->auswahlbox(), nullptr);
    EXPECT_TRUE(f.e->btnauswahlbox() == nullptr || f.e->btnauswahlbox()->isHidden()); // one entry: no button
    f.e->SetValue(QString("OE1XYZ"));
    // SetValue puts the new text at the front of the history, which now has two entries and shows
    // the button.
    EXPECT_EQ(f.e->AuswahlEintraege(), QStringList({"OE1XYZ", "DK0AB"}));
    ASSERT_TRUE(f.e->btnauswahlbox()->isVisible());
    QTest::mouseClick(f.e->btnauswahlbox(), Qt::LeftButton);
    EXPECT_TRUE(f.e->auswahlbox()->isVisible());
    EXPECT_FALSE(f.e->btnauswahlbox()->isVisible());
    // Emitted as a pick from the list would emit it; the chosen entry becomes the field's text.
    emit f.e->auswahlbox()->textActivated("DK0AB");
    EXPECT_EQ(f.e->text(), "DK0AB");
    f.verlassen();
    // Leaving the field closes the list and brings the button back.
    EXPECT_FALSE(f.e->auswahlbox()->isVisible());
    EXPECT_TRUE(f.e->btnauswahlbox()->isVisible());
}

TEST(hpEdit, HistoryFileRoundTrip)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath("calls.txt");
    {
        ThpEdit e;
        e.AddAuswahl("DL1ÄÖ");
        e.AddAuswahl("HB9X");
        e.SaveAuswahl(datei);
    }
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Entries are saved newest first, one per line with CR LF, with Ä and Ö written as the single
    // code-page bytes 0xC4 and 0xD6.
    EXPECT_EQ(f.readAll(), QByteArray("HB9X\r\nDL1\xC4\xD6\r\n"));
    f.close();
    ThpEdit l;
    l.LoadAuswahl(datei, 8, false);
    EXPECT_TRUE(l.LeerErlaubt);
    EXPECT_EQ(l.AuswahlEintraege(), QStringList({"HB9X", "DL1ÄÖ"}));
    // A character outside the 8-bit code page is kept (UTF-8 with its mark).
    l.AddAuswahl("R3Ж");
    l.SaveAuswahl(datei);
    ThpEdit u;
    u.LoadAuswahl(datei, 8, false);
    EXPECT_EQ(u.AuswahlEintraege().first(), "R3Ж");
    // A single blank entry is not saved.
    ThpEdit b;
    b.LeerErlaubt = true;
    b.AddAuswahl(" ");
    b.SaveAuswahl(dir.filePath("leer.txt"));
    EXPECT_FALSE(QFile::exists(dir.filePath("leer.txt")));
}

TEST(hpEdit, HistoryFileCutShortKeepsTheEarlierList)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath("calls.txt");
    ThpEdit e;
    for (int i = 0; i < 400; ++i)
        e.AddAuswahl(QStringLiteral("DL%1ABC").arg(i));
    e.SaveAuswahl(datei);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray frueher = f.readAll();
    f.close();
    e.AddAuswahl("OE1XYZ");
    {
        // A full disk: no write past half of the earlier list.
        Dateigrenze g(rlim_t(frueher.size() / 2));
        e.SaveAuswahl(datei);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The earlier file is left byte for byte as it was. The directory listing, hidden files
    // included, holds nothing else, so the failed save leaves no partial file behind.
    EXPECT_EQ(f.readAll(), frueher);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"calls.txt"});
}

// With today fixed to 15.05.2024: one digit is a day of this month, 0 is today, and four digits
// are day and month of this year. A two-digit year 99 becomes 1999, and a full date stays as
// typed.
TEST(hpEdit, DateAndTimeCompletion)
{
    FesterTag heute;
    struct Fall
    {
        const char* getippt;
        const char* datum;
    };
    const Fall daten[] = {{"3", "03.05.2024"},    {"0", "15.05.2024"},      {"1206", "12.06.2024"},
                          {"12.6", "12.06.2024"}, {"120699", "12.06.1999"}, {"31.12.2023", "31.12.2023"}};
    for (const Fall& f : daten) {
        ThpEdit e;
        tippe(&e, f.getippt);
        e.KorrekturDatumEingabe();
        EXPECT_EQ(e.text(), f.datum) << f.getippt;
    }
    ThpEdit z;
    tippe(&z, "930");
    z.KorrekturZeitEingabe();
    // The expected time comes from VervollstaendigeUhrzeit itself; the test only needs the field
    // to use it and change the text.
    EXPECT_EQ(z.text(), ToDates::current().VervollstaendigeUhrzeit("930"));
    EXPECT_NE(z.text(), "930");
}

TEST(hpEdit, PastedTextIsCleanedAndCutToTheFieldWidth)
{
    Fenster f;
    f.e->setMaxLength(12);
    QApplication::clipboard()->setText("DL1\tABC\r\nJO62\x01\x7F\r\n");
    QTest::keyClick(f.e, Qt::Key_V, Qt::ControlModifier);
    // The tab and the inner line break each become one blank. The control characters and the
    // closing line break are dropped, leaving exactly the 12 characters allowed.
    EXPECT_EQ(f.e->text(), "DL1 ABC JO62");
    f.e->clear();
    QApplication::clipboard()->setText(QString(10000, 'x') + "\n");
    QTest::keyClick(f.e, Qt::Key_Insert, Qt::ShiftModifier);
    // 10000 characters are cut to the 12 of maxLength.
    EXPECT_EQ(f.e->text(), QString(12, 'x'));
    // The context menu and drops insert without our key handling: the text is cleaned after the change.
    f.e->clear();
    f.e->setMaxLength(32767);
    // The literal is split so that \x02 is not read together with the following C as one hex
    // escape. The newline becomes a blank and \x02 is dropped.
    f.e->insert("A\nB\x02"
                "C");
    EXPECT_EQ(f.e->text(), "A BC");
    // SetValue cleans the same way: CR LF becomes one blank and the escape character is dropped.
    f.e->SetValue(QString("X\r\nY\x1b"));
    EXPECT_EQ(f.e->text(), "X Y");
}

TEST(hpEdit, AlignmentAndEnabledReachTheButton)
{
    ThpEdit e;
    e.setAlignment(TAlignment::taRightJustify);
    EXPECT_TRUE(e.alignment() & Qt::AlignRight);
    e.AddAuswahl("a");
    e.AddAuswahl("b");
    // Two entries create the button, and disabling the field disables the button too.
    e.setEnabled(false);
    EXPECT_FALSE(e.btnauswahlbox()->isEnabled());
    e.setEnabled(true);
    EXPECT_TRUE(e.btnauswahlbox()->isEnabled());
}

// ---- date edit -------------------------------------------------------------------------------------------

TEST(hpDatum, SizeAndUpDownSteps)
{
    FesterTag heute;
    QWidget w;
    auto* d = new ThpDatum(&w);
    // Fixed size of 109 by 23, with room for ten characters, the length of DD.MM.YYYY.
    EXPECT_EQ(d->width(), 109);
    EXPECT_EQ(d->height(), 23);
    EXPECT_EQ(d->maxLength(), 10);
    w.resize(400, 300);
    w.show();
    d->setText("31.12.2023");
    const QRect ud = d->UpDown->geometry();
    // A click near the top of the spin buttons steps one day forward, here across the year end; a
    // click near the bottom steps back.
    QTest::mouseClick(d->UpDown, Qt::LeftButton, {}, QPoint(ud.width() / 2, 2));
    EXPECT_EQ(d->text(), "01.01.2024");
    QTest::mouseClick(d->UpDown, Qt::LeftButton, {}, QPoint(ud.width() / 2, ud.height() - 2));
    EXPECT_EQ(d->text(), "31.12.2023");
    d->clear();
    // From an empty field the step starts at today, 15.05.2024.
    d->Schritt(true);
    EXPECT_EQ(d->text(), "16.05.2024");
}

TEST(hpDatum, CalendarOpensWithTodayForABadDateAndDoubleClickTakesTheDate)
{
    FesterTag heute;
    QWidget w;
    w.resize(500, 400);
    auto* d = new ThpDatum(&w);
    d->move(20, 20);
    auto* andere = new ThpEdit(&w);
    andere->move(20, 300);
    w.show();
    QApplication::setActiveWindow(&w);
    d->setFocus();
    // Month 13 is no date, so the calendar opens on today instead.
    d->setText("12.13.2023");
    QTest::mouseClick(d->btn(), Qt::LeftButton);
    ASSERT_TRUE(d->KalenderOderZeitpickerSichtbar());
    EXPECT_EQ(d->Calendar->selectedDate(), QDate(2024, 5, 15));
    // The panel sits directly below the field: its top is 20 plus the field height of 23.
    EXPECT_EQ(d->CalBG->y(), 20 + 23);
    d->Calendar->setSelectedDate(QDate(2024, 3, 9));
    // activated is what a double click emits; it writes the date and closes the panel.
    emit d->Calendar->activated(QDate(2024, 3, 9));
    EXPECT_EQ(d->text(), "09.03.2024");
    EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());
    // The button toggles.
    d->btn()->Click();
    EXPECT_TRUE(d->KalenderOderZeitpickerSichtbar());
    d->btn()->Click();
    EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());
}

TEST(hpDatum, EscClosesOnlyTheCalendar)
{
    FesterTag heute;
    struct Form : QWidget
    {
        int escs = 0;
        void keyPressEvent(QKeyEvent* e) override
        {
            if (e->key() == Qt::Key_Escape) ++escs;
        }
    } w;
    w.resize(500, 400);
    auto* d = new ThpDatum(&w);
    d->move(20, 20);
    w.show();
    QApplication::setActiveWindow(&w);
    d->setFocus();
    QTest::mouseClick(d->btn(), Qt::LeftButton);
    ASSERT_TRUE(d->KalenderOderZeitpickerSichtbar());
    // The key goes to whatever has focus while the calendar is open, as a real key press would.
    // The first Escape only closes the calendar and is not passed on to the form.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());
    EXPECT_EQ(w.escs, 0);
    QTest::keyClick(d, Qt::Key_Escape); // now it reaches the window
    EXPECT_EQ(w.escs, 1);
}

TEST(hpDatum, PopupBelowTheParentGoesAboveAndRight)
{
    QWidget w;
    w.resize(600, 300);
    auto* d = new ThpDatum(&w);
    d->move(50, 260);
    w.show();
    QTest::mouseClick(d->btn(), Qt::LeftButton);
    ASSERT_TRUE(d->CalBG->isVisible());
    // The expected panel size is the calendar's size hint plus 2 in each direction.
    const QSize s = d->Calendar->sizeHint() + QSize(2, 2);
    // Below the field, the panel would leave the 300-pixel parent, so it goes to the right of the
    // field (x 50 + 109) and above it: 260 + 23 - 46 = 237, less the panel height, but never less
    // than 0.
    EXPECT_EQ(d->CalBG->pos(), QPoint(50 + 109, std::max(0, 260 + 23 - 2 * 23 - s.height())));
}

TEST(hpDatum, LeavingTheFieldCompletesTheDate)
{
    FesterTag heute;
    QWidget w;
    auto* d = new ThpDatum(&w);
    auto* andere = new ThpEdit(&w);
    andere->move(0, 100);
    w.show();
    QApplication::setActiveWindow(&w);
    d->setFocus();
    // 2406 is day and month. Leaving with Tab completes the year and still moves the focus on.
    QTest::keyClicks(d, "2406");
    QTest::keyClick(d, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(andere->hasFocus());
    EXPECT_EQ(d->text(), "24.06.2024");
}

TEST(hpDatum, CalendarOnAnAncestorGoesWithTheFieldOrTheForm)
{
    // Runs once deleting the field before the form, and once letting the form delete it.
    for (bool feldZuerst : {true, false}) {
        auto* form = new QWidget;
        form->resize(500, 400);
        auto* leiste = new QWidget(form); // too low for the calendar: the panel moves up to the form
        leiste->setGeometry(0, 0, 500, 30);
        auto* d = new ThpDatum(leiste);
        d->move(10, 4);
        form->show();
        d->KalenderUmschalten();
        ASSERT_TRUE(d->KalenderOderZeitpickerSichtbar());
        EXPECT_EQ(d->CalBG->parentWidget(), form);
        // The bar sits at the form's origin, so the panel lands at the field's left edge, x 10,
        // just below it at y 4 + 23.
        EXPECT_EQ(d->CalBG->pos(), QPoint(10, 4 + 23));
        if (feldZuerst) delete d;
        delete form; // no double free either way (the sanitizers watch)
    }
}

/*
 * Tests the ToDates conversions between calendar dates, day numbers, seconds of the day and
 * picture-formatted text, and the clock functions that read "now". Day numbers count from 1 Jan
 * 1600 as day 0 up to 31 Dec 3999 as day 876581, and any value outside that range comes back as
 * BadDate. Times are seconds of the day, with BadTime for invalid input. "Now" comes from the
 * clock set with SetDatesClock, UTC from the global hour offset UTCStundenVersatz, and zone
 * offsets from SetDatesTimeZone. The fixture sets the clock per test and resets clock, zone and
 * offset in TearDown, so a test's settings never reach the next test.
 */
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "support/ScopedGlobal.h"

#include <QDate>
#include <climits>
#include <gtest/gtest.h>

namespace {

// A fixed local clock and time zone for the tests that ask for "now"; both are restored afterwards.
struct DatesFixture : ::testing::Test
{
    ToDates d;
    // Read when the fixture is built, so TearDown can put back whatever offset a test assigned.
    int oldOffset = UTCStundenVersatz;

    void setNow(const QDate& date, const QTime& time)
    {
        const QDateTime now(date, time);
        // The lambda holds its own copy of now, so the clock stays valid after setNow returns.
        SetDatesClock([now] { return now; });
    }
    void TearDown() override
    {
        SetDatesClock({});
        SetDatesTimeZone(QTimeZone());
        UTCStundenVersatz = oldOffset;
    }
};

using Dates = DatesFixture;

TEST_F(Dates, DayNumbersOfKnownDates)
{
    struct Case
    {
        int day, month, year, expected;
    };
    // 1600 is a leap year, so 29 Feb 1600 is day 59 and 1 Mar is day 60. 146097 days are exactly
    // 400 Gregorian years (1600 to 2000). 29 Feb 1900 is BadDate because 1900 is not a leap year,
    // and 1599 and 4000 lie outside the range.
    const Case cases[] = {
        {1, 1, 1600, 0},       {31, 1, 1600, 30},      {1, 2, 1600, 31},        {29, 2, 1600, 59},
        {1, 3, 1600, 60},      {1, 1, 1900, 109573},   {1, 1, 2000, 146097},    {31, 12, 3999, 876581},
        {1, 1, 4000, BadDate}, {29, 2, 1900, BadDate}, {31, 12, 1599, BadDate}, {31, 4, 2024, BadDate},
        {0, 1, 2024, BadDate}, {1, 13, 2024, BadDate}, {1, 0, 2024, BadDate},   {29, 2, 2000, 146097 + 59},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.DMYtoDate(c.day, c.month, c.year), c.expected) << c.day << "." << c.month << "." << c.year;
}

TEST_F(Dates, TwoDigitYearsPivotAt1940)
{
    // Two-digit years 0..39 mean 2000..2039 and 40..99 mean 1940..1999. DaysInMonth applies the
    // same rule (24 is 2024, 0 is 2000) and gives 0 for month 13. IsLeapYear reports 4000 as not
    // leap.
    EXPECT_EQ(d.DMYtoDate(5, 6, 39), d.DMYtoDate(5, 6, 2039));
    EXPECT_EQ(d.DMYtoDate(5, 6, 40), d.DMYtoDate(5, 6, 1940));
    EXPECT_EQ(d.DMYtoDate(1, 1, 0), d.DMYtoDate(1, 1, 2000));
    EXPECT_EQ(d.DMYtoDate(1, 1, 99), d.DMYtoDate(1, 1, 1999));
    EXPECT_EQ(d.DaysInMonth(2, 24), 29); // 2024
    EXPECT_EQ(d.DaysInMonth(2, 0), 29);  // 2000
    EXPECT_EQ(d.DaysInMonth(2, 1900), 28);
    EXPECT_EQ(d.DaysInMonth(13, 2024), 0);
    EXPECT_FALSE(d.IsLeapYear(4000));
    EXPECT_TRUE(d.IsLeapYear(2400));
}

// Every valid day number converts both ways and agrees with an independent calendar.
TEST_F(Dates, EveryDayRoundTripsAndMatchesTheGregorianCalendar)
{
    const QDate base(1600, 1, 1);
    // All 876582 day numbers are converted and checked against QDate. QDate::dayOfWeek counts
    // Monday 1 to Sunday 7, so % 7 maps Sunday to 0, matching day 0 (a Saturday) as Saturday. The
    // weekday is compared only on every 9973rd day.
    for (int j = 0; j <= 876581; ++j) {
        int dd, mm, yy;
        d.DateToDMY(j, dd, mm, yy);
        const QDate q = base.addDays(j);
        ASSERT_EQ(QDate(yy, mm, dd), q) << j;
        ASSERT_EQ(d.DMYtoDate(dd, mm, yy), j) << j;
        if (j % 9973 == 0) {
            ASSERT_EQ(d.DayOfWeek(j), q.dayOfWeek() % 7) << j;
        }
    }
    int dd = 9, mm = 9, yy = 9;
    // DateToDMY overwrites the preset 9s on BadDate, and DayOfWeek answers 7, outside the weekday
    // range 0..6.
    d.DateToDMY(BadDate, dd, mm, yy);
    EXPECT_EQ(dd + mm + yy, 0);
    EXPECT_EQ(d.DayOfWeek(0), Saturday);
    EXPECT_EQ(d.DayOfWeek(BadDate), 7);
    EXPECT_EQ(d.DayOfWeekDMY(5, 3, 2024), Tuesday);
}

TEST_F(Dates, TimesOfDay)
{
    // ValidTime accepts 60 minutes or seconds but not hour 24. HMStoTime carries overflow: 12:60
    // equals 13:00, and 25:00:01 is 1*3600+1 = 3601. IncTime wraps at 86400 (86000+600 = 86600
    // gives 200). DecTime also wraps: 1800-3600 = -1800 gives 84600.
    EXPECT_TRUE(d.ValidTime(23, 60, 60));
    EXPECT_FALSE(d.ValidTime(24, 0, 0));
    EXPECT_FALSE(d.ValidTime(0, -1, 0));
    EXPECT_EQ(d.HMStoTime(12, 60, 0), d.HMStoTime(13, 0, 0));
    EXPECT_EQ(d.HMStoTime(25, 0, 1), 3601);
    EXPECT_EQ(d.IncTime(86000, 0, 10, 0), 200);
    EXPECT_EQ(d.DecTime(1800, 1, 0, 0), 84600);
    EXPECT_EQ(d.DecTime(7200, 25, 0, 0), 3600); // hours taken mod 24
    int h = 9, m = 9, s = 9;
    // 45045 = 12*3600 + 30*60 + 45.
    d.TimeToHMS(45045, h, m, s);
    EXPECT_EQ(QString("%1:%2:%3").arg(h).arg(m).arg(s), "12:30:45");
    d.TimeToHMS(BadTime, h, m, s);
    EXPECT_EQ(h + m + s, 0);
}

TEST_F(Dates, DateToText)
{
    const int d5324 = d.DMYtoDate(5, 3, 2024);
    struct Case
    {
        int julian;
        const char* picture;
        const char* expected;
    };
    // dd and mm pad with zeros, DD and MM with blanks, and d, m, y write one digit (y is the
    // year's last digit). www and nnn give English abbreviations, upper-case as WWW or NNN, and a
    // long nnn run holds the full month name padded with blanks. For BadDate every picture letter
    // becomes a blank and separators stay.
    const Case cases[] = {
        {d5324, "dd.mm.yyyy", "05.03.2024"},
        {d5324, "DD.MM.yy", " 5. 3.24"},
        {d5324, "www, dd. NNN yyyy", "Tue, 05. MAR 2024"},
        {d5324, "yyyy-mm-dd", "2024-03-05"},
        {d5324, "nnnnnnnnnn|WWW", "March     |TUE"},
        {d5324, "yyyymmdd", "20240305"},
        {d5324, "d.m.y", "5.3.4"},
        {BadDate, "dd.mm.yyyy", "  .  .    "},
        {BadDate, "www, DD. Nnn yy", "   ,   .       "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.DateToDateString(c.julian, c.picture), QString(c.expected)) << c.picture;
    // Month 13 has no name, so nnn becomes three blanks, while the digits are still written as
    // given.
    EXPECT_EQ(d.DMYtoDateString("dd.mm.yyyy nnn", 7, 13, 2024), "07.13.2024    "); // no month name for 13
    EXPECT_EQ(d.DMYtoDateString("dd.mm.yy", 1, 2, 40), "01.02.40");
}

TEST_F(Dates, TextToDate)
{
    const int d5324 = d.DMYtoDate(5, 3, 2024);
    struct Case
    {
        const char* text;
        const char* picture;
        int expected;
    };
    // The text must fill the picture's widths, so "5.3.2024" fails against dd.mm.yyyy, while the
    // ISO form is accepted for it. Month abbreviations match without regard to case and only in
    // English, so "Mär" fails. Empty or blank texts give BadDate, and a missing day field means
    // the 1st.
    const Case cases[] = {
        {"05.03.2024", "dd.mm.yyyy", d5324},
        {"2024-03-05", "dd.mm.yyyy", d5324}, // ISO accepted in place of the German form
        {"5.3.2024", "dd.mm.yyyy", BadDate},
        {"31.02.2024", "dd.mm.yyyy", BadDate},
        {"05 Mar 2024", "dd nnn yyyy", d5324},
        {"05 mar 2024", "dd nnn yyyy", d5324},
        {"05 M\u00e4r 2024", "dd nnn yyyy", BadDate},
        {" 5. 3.24", "DD.MM.yy", d5324},
        {"05.03.24", "dd.mm.yy", d5324},
        {"05.03.40", "dd.mm.yy", d.DMYtoDate(5, 3, 1940)},
        {"0x.03.2024", "dd.mm.yyyy", BadDate},
        {"  .  .    ", "dd.mm.yyyy", BadDate},
        {"", "dd.mm.yyyy", BadDate},
        {"2024-03-05", "yyyy-mm-dd", d5324},
        {"03.2024", "mm.yyyy", d.DMYtoDate(1, 3, 2024)}, // no day field: the 1st
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.DateStringToDate(QString::fromUtf8(c.text), c.picture), c.expected) << c.text;
}

TEST_F(Dates, TextToTime)
{
    struct Case
    {
        const char* text;
        const char* picture;
        int expected;
    };
    // With "te" the hours run 1..12: 12 am is 0, 12 pm is 43200, and 01 pm is 13*3600 = 46800.
    // Hour 00 or above 12 is rejected, as is any suffix other than am or pm. HH allows a leading
    // blank, but a text shorter than its picture or with different separators is BadTime.
    const Case cases[] = {
        {"12:30", "hh:mm:ss", 45000},
        {"12:30:45", "hh:mm:ss", 45045},
        {"12:30:45", "hh:mm", 45000}, // the seconds of the longer text are ignored
        {"1230", "hhmmss", 45000},
        {"123045", "hhmm", 45000},
        {"12:3x", "hh:mm", BadTime},
        {"24:00", "hh:mm", BadTime},
        {"12:00 am", "hh:mm te", 0},
        {"12:00 pm", "hh:mm te", 43200},
        {"01:00 PM", "hh:mm te", 46800},
        {"11:59 AM", "hh:mm te", 43140},
        {"00:30 am", "hh:mm te", BadTime},
        {"13:00 pm", "hh:mm te", BadTime},
        {"01:00 xm", "hh:mm te", BadTime},
        {"01:00 ax", "hh:mm te", BadTime},
        {" 9:05", "HH:mm", 32700},
        {"  :  ", "hh:mm", BadTime},
        // A text that does not fit the picture is no time; it must not read as midnight.
        {"1230", "hh:mm", BadTime},
        {"", "hh:mm", BadTime},
        {"9:30", "hh:mm", BadTime},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.TimeStringToTime(c.text, c.picture), c.expected) << c.text << " / " << c.picture;
}

TEST_F(Dates, TimeToText)
{
    struct Case
    {
        int t;
        const char* picture;
        const char* expected;
    };
    // TimeToTimeString writes lower-case am/pm for "te", with midnight as 12:00 am. BadTime keeps
    // only the separators.
    const Case cases[] = {
        {45000, "hh:mm", "12:30"},       {45045, "hh:mm:ss", "12:30:45"}, {32700, "HH:mm", " 9:05"},
        {3600, "hh:mm te", "01:00 am"},  {0, "hh:mm te", "12:00 am"},     {46800, "hh:mm te", "01:00 pm"},
        {43200, "hh:mm te", "12:00 pm"}, {45000, "hhmm", "1230"},         {BadTime, "hh:mm:ss", "  :  :  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.TimeToTimeString(c.t, c.picture), QString(c.expected)) << c.t << " " << c.picture;
}

TEST_F(Dates, IncDateMovesMonthsFromDay28AndKeepsTheExcess)
{
    struct Case
    {
        int from;
        int days, months, years;
        int expected;
    };
    // Months are added with the day kept, and days past the month's end roll into the next month.
    // 31 Jan 2023 plus one month is "31 Feb", which is 28 Feb plus 3 days, giving 3 Mar; in 2024
    // it gives 2 Mar. Negative months cross years: 15 Mar 2024 minus 14 months is 15 Jan 2023.
    const Case cases[] = {
        {d.DMYtoDate(31, 1, 2023), 0, 1, 0, d.DMYtoDate(3, 3, 2023)},
        {d.DMYtoDate(31, 1, 2024), 0, 1, 0, d.DMYtoDate(2, 3, 2024)},
        {d.DMYtoDate(15, 11, 2023), 0, 2, 0, d.DMYtoDate(15, 1, 2024)},
        {d.DMYtoDate(15, 1, 2024), 0, -2, 0, d.DMYtoDate(15, 11, 2023)},
        {d.DMYtoDate(15, 3, 2024), 0, -14, 0, d.DMYtoDate(15, 1, 2023)},
        {d.DMYtoDate(29, 2, 2024), 0, 0, 1, d.DMYtoDate(1, 3, 2025)},
        {d.DMYtoDate(10, 12, 2026), -1, 0, 0, d.DMYtoDate(9, 12, 2026)},
        {d.DMYtoDate(15, 6, 3999), 0, 0, 1, BadDate},
        {BadDate, 1, 0, 0, BadDate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.IncDate(c.from, c.days, c.months, c.years), c.expected) << c.from;
}

TEST_F(Dates, OutOfRangeDaysAndTimesAreBadNotOverflowed)
{
    // Moves that would leave the integers (or the calendar) give BadDate, BadTime or day 7.
    EXPECT_EQ(d.IncDate(58, INT_MAX, 0, 0), BadDate);
    // Extreme day, month or year counts give BadDate, as does leaving the range on either side by
    // a single day. IncTime on INT_MAX-1 gives BadTime, while 86399 plus one second wraps to 0.
    EXPECT_EQ(d.IncDate(58, INT_MIN, 0, 0), BadDate);
    EXPECT_EQ(d.IncDate(58, 0, INT_MAX, 0), BadDate);
    EXPECT_EQ(d.IncDate(58, 0, 0, INT_MAX), BadDate);
    EXPECT_EQ(d.IncDate(d.DMYtoDate(31, 12, 3999), 1, 0, 0), BadDate);
    EXPECT_EQ(d.IncDate(d.DMYtoDate(2, 1, 1600), -5, 0, 0), BadDate);
    EXPECT_EQ(d.IncDate(d.DMYtoDate(30, 12, 3999), 1, 0, 0), d.DMYtoDate(31, 12, 3999));
    EXPECT_EQ(d.IncTime(INT_MAX - 1, 18, 0, 0), BadTime);
    EXPECT_EQ(d.IncTime(BadTime, 1, 0, 0), BadTime);
    EXPECT_EQ(d.DecTime(INT_MIN, 1, 0, 0), BadTime);
    EXPECT_EQ(d.IncTime(86399, 0, 0, 1), 0);
    EXPECT_EQ(d.DayOfWeek(INT_MAX - 1), 7);
    EXPECT_EQ(d.DayOfWeek(INT_MAX), 7);
    EXPECT_EQ(d.DayOfWeek(d.DMYtoDate(31, 12, 3999)), Friday);
}

TEST_F(Dates, UtcClockFollowsTheGlobalOffset)
{
    const QDate day(2026, 12, 10);
    const int today = d.DMYtoDate(10, 12, 2026);
    struct Case
    {
        QTime local;
        int offset;
        int expectedDay;
        int expectedTime;
    };
    // UTC is local time plus UTCStundenVersatz hours, across midnight in both directions. At
    // offset -2, local 01:30 is 23:30 of the day before. At offset 3, local 22:00 is 01:00 of the
    // next day. At offset -2, local 02:00 is exactly 0 of the same day.
    const Case cases[] = {
        {QTime(1, 30), -2, today - 1, 23 * 3600 + 30 * 60},
        {QTime(3, 0), -2, today, 3600},
        {QTime(2, 0), -2, today, 0},
        {QTime(22, 0), 3, today + 1, 3600},
        {QTime(20, 59), 3, today, 23 * 3600 + 59 * 60},
        {QTime(12, 0), 0, today, 12 * 3600},
    };
    for (const Case& c : cases) {
        setNow(day, c.local);
        UTCStundenVersatz = c.offset;
        EXPECT_EQ(d.TodayUTC(), c.expectedDay) << c.local.toString().toStdString() << " " << c.offset;
        EXPECT_EQ(d.CurrentTimeUTC(), c.expectedTime) << c.local.toString().toStdString() << " " << c.offset;
    }
    setNow(day, QTime(1, 30, 5));
    UTCStundenVersatz = -2;
    // Today and CurrentTimeString use the local clock unchanged; only the *UTC variants apply the
    // offset.
    EXPECT_EQ(d.Today(), today);
    EXPECT_EQ(d.TodayString("dd.mm"), "10.12");
    EXPECT_EQ(d.TodayStringUTC("dd.mm.yyyy"), "09.12.2026");
    EXPECT_EQ(d.CurrentTimeString("hh:mm:ss"), "01:30:05");
    EXPECT_EQ(d.CurrentTimeStringUTC("hh:mm:ss"), "23:30:05");
}

TEST_F(Dates, DiffTimeMsWrapsAt16Bits)
{
    setNow(QDate(2026, 12, 10), QTime(12, 1, 10, 0));
    // 12:01:10 minus 12:00:00 is 70000 ms, and 70000 - 65536 = 4464, so the difference is taken
    // modulo 65536.
    EXPECT_EQ(d.DiffTimeMS(12, 0, 0, 0), 4464); // 70 000 ms
    EXPECT_EQ(d.DiffTimeMS(12, 1, 9, 500), 500);
    int h, m, s, u;
    // GetTime also reads the clock set by setNow.
    d.GetTime(h, m, s, u);
    EXPECT_EQ(h * 3600 + m * 60 + s, 12 * 3600 + 70);
}

TEST_F(Dates, TimeZoneOffsetInMinutes)
{
    const QTimeZone berlin("Europe/Berlin");
    // Needs the system's time zone data, so the test is skipped without it. The offset is in
    // minutes with the sign inverted: UTC+2 in July gives -120, and UTC+1 in January gives -60.
    if (!berlin.isValid()) GTEST_SKIP() << "no time zone data";
    SetDatesTimeZone(berlin);
    SetDatesClock([&] { return QDateTime(QDate(2024, 7, 1), QTime(12, 0), berlin); });
    EXPECT_EQ(d.getZeitZoneVersatz(), -120);
    EXPECT_TRUE(d.Sommerzeit_eingestellt());
    SetDatesClock([&] { return QDateTime(QDate(2024, 1, 15), QTime(12, 0), berlin); });
    EXPECT_EQ(d.getZeitZoneVersatz(), -60);
    EXPECT_FALSE(d.Sommerzeit_eingestellt());
}

TEST_F(Dates, DateTimeValues)
{
    const int j = d.DMYtoDate(5, 3, 2024);
    // DateToDateTime gives midnight of the day, and DateTimeToDate drops the time. BadDate throws
    // EConvertError one way, and an invalid QDateTime gives BadDate the other way.
    EXPECT_EQ(d.DateToDateTime(j), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(d.DateTimeToDate(QDateTime(QDate(2024, 3, 5), QTime(23, 59))), j);
    EXPECT_THROW(d.DateToDateTime(BadDate), EConvertError);
    EXPECT_EQ(d.DateTimeToDate(QDateTime()), BadDate);
}

TEST_F(Dates, SortStringsHoldRawBytesInDateOrder)
{
    // The raw form holds the number's bytes high byte first, one QChar each: 146097 = 0x00023AB1,
    // giving 0, 2, 0x3A = 58 and 0xB1 = 177. With false the number is written in decimal.
    const QString k = d.DateToSortString(146097, true);
    ASSERT_EQ(k.size(), 4);
    EXPECT_EQ(k[0].unicode(), 0);
    EXPECT_EQ(k[1].unicode(), 2);
    EXPECT_EQ(k[2].unicode(), 58);
    EXPECT_EQ(k[3].unicode(), 177);
    EXPECT_EQ(d.DateToSortString(146097, false), "146097");
    EXPECT_EQ(d.TimeToSortString(45000, false), "45000");
    // Bytes 0x80..0x9F stay bytes (no code page turns 0x80 into the euro sign).
    const QString t = d.TimeToSortString(0x80 + 0x9F00, true);
    EXPECT_EQ(t[2].unicode(), 0x9F);
    EXPECT_EQ(t[3].unicode(), 0x80);
    // Byte-wise order is number order.
    const int values[] = {0, 127, 128, 255, 256, 40000, 65535, 65536, 146097, 876581};
    // High byte first makes string comparison follow number order, including across byte carries
    // at 128, 256 and 65536.
    for (size_t i = 1; i < std::size(values); ++i)
        EXPECT_LT(d.DateToSortString(values[i - 1], true), d.DateToSortString(values[i], true)) << values[i];
}

TEST_F(Dates, DescendingDateTimeKey)
{
    struct Case
    {
        const char* datum;
        const char* zeit;
        const char* expected;
    };
    // The key is 10^12 minus (YYYYMMDD*10^4 + hhmm). 05.03.2024 12:30 gives 1000000000000 -
    // 202403051230 = 797596948770, and a missing time counts as 0000. Later moments get smaller
    // keys, and invalid input gets 10^12.
    const Case cases[] = {
        {"05.03.2024", "12:30", "797596948770"},
        {"05.03.2024", "", "797596950000"},
        {"", "", "1000000000000"},
        {"5.3.2024", "", "1000000000000"},
        // Blanks of an empty date, ISO dates and stray letters sort last instead of failing.
        {"  .  .    ", "12:30", "1000000000000"},
        {"2024-03-05", "12:30", "1000000000000"},
        {"05.03.2024", "1x:30", "1000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.GetDatumESC(c.datum, c.zeit), QString(c.expected)) << c.datum << " " << c.zeit;
    EXPECT_LT(d.GetDatumESC("06.03.2024", "00:00"), d.GetDatumESC("05.03.2024", "23:59"));
    EXPECT_EQ(d.DMY2YMD("05.03.2024"), "20240305");
    EXPECT_EQ(d.DMY2YMD("5.3"), "5."); // short texts give what is there
}

TEST_F(Dates, DateCompletionOnTenthOfDecember2026)
{
    // With today 10.12.2026, an empty day or 0 means today, and one or two digits give a day of
    // the current month. Digits that cannot be a day split into day and month ("45" is 4 May), and
    // month 0 becomes January. Two-digit years follow the 1940 pivot, and texts over 10 characters
    // are returned as typed.
    setNow(QDate(2026, 12, 10), QTime(14, 0));
    struct Case
    {
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"0", "10.12.2026"},
        {"5", "05.12.2026"},
        {"15", "15.12.2026"},
        {"00", "10.12.2026"},
        {"05", "05.12.2026"},
        {"45", "04.05.2026"},
        {"1,5", "01.05.2026"},
        {"12.", "12.01.2026"},
        {"120", "12.01.2026"},
        {"125", "12.05.2026"},
        {"1.12", "01.12.2026"},
        {"12.5", "12.05.2026"},
        {"12.0", "12.01.2026"},
        {"1205", "12.05.2026"},
        {"12.05", "12.05.2026"},
        {"12524", "12.05.2024"},
        {"12575", "12.05.1975"},
        {"12.05.", "12.05.2026"},
        {"1.5.24", "01.05.2024"},
        {"1.5.75", "01.05.1975"},
        {"120524", "12.05.2024"},
        {"120575", "12.05.1975"},
        {"12.5.24", "12.05.2024"},
        {"12.5.75", "12.05.1975"},
        {"1.05.24", "01.05.2024"},
        {"12.05.2", "12.05.2026"},
        {"1205202", "12.05.2022"},
        {"12052024", "12.05.2024"},
        {"1.5.2024", "01.05.2024"},
        {"12.05.24", "12.05.2024"},
        {"12.05.75", "12.05.1975"},
        {"12.5.2024", "12.05.2024"},
        {"1.12.2024", "01.12.2024"},
        {"12.05.2024", "12.05.2024"},
        {" 5 ", "05.12.2026"},
        {"", ""},
        {"12.05.20245", "12.05.20245"}, // more than 10 characters: as typed
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.VervollstaendigeDatum(c.typed), QString(c.expected)) << "'" << c.typed << "'";
}

TEST_F(Dates, TimeCompletion)
{
    struct Case
    {
        const char* typed;
        const char* expected;
    };
    // Comma and dot become colons, a missing leading zero is added, and three or four digits split
    // into hours and minutes. Longer texts stay as typed.
    const Case cases[] = {
        {"1230", "12:30"},  {"9:30", "09:30"}, {"9,30", "09:30"},
        {"9.30", "09:30"},  {"930", "09:30"},  {"12:30", "12:30"},
        {" 930 ", "09:30"}, {"", ""},          {"12:30:45:999", "12:30:45:999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.VervollstaendigeUhrzeit(c.typed), QString(c.expected)) << "'" << c.typed << "'";
}

TEST_F(Dates, LongPicturesAreCutTo40Characters)
{
    // The picture is cut to 40 characters before conversion, so the "dd" at positions 46 and 47
    // never appears.
    const QString pic = QString(45, QLatin1Char('-')) + "dd";
    EXPECT_EQ(d.DateToDateString(0, pic), QString(40, QLatin1Char('-')));
}

} // namespace

TEST(DatesCurrent, GlobalInstanceOrStandIn)
{
    // With oDates null, current() still returns a working instance. Once oDates is set, current()
    // returns exactly that instance.
    ScopedGlobal<ToDates*> ohne(oDates, nullptr);
    // Column mappers run before the services start: the stand-in already converts.
    EXPECT_EQ(ToDates::current().DateToDateString(146097, VDefDatum), QStringLiteral("01.01.2000"));
    ToDates global;
    oDates = &global;
    EXPECT_EQ(&ToDates::current(), &global);
}

/*
 * Implements the program-wide date and time helpers: day numbers converted to and from day, month
 * and year, seconds-of-day arithmetic, and texts written and read through pictures. Writing
 * locates each field's letter run and overwrites it in place; reading collects the non-blank
 * characters under a field and parses them. Every query for "now" goes through a replaceable clock
 * function and time zone held in function-local statics, and the UTC helpers add the global hour
 * offset UTCStundenVersatz. The completers at the end expand partly typed dates and times, taking
 * missing parts from today.
 */
#include "core/ToDates.h"
#include "core/Cp1252.h"
#include "core/ToStrings.h"

#include <QDate>
#include <QTime>
#include <charconv>

ToDates* oDates = nullptr;

// Both instances behave alike, because the class shown holds no data members apart from the static
// name tables.
const ToDates& ToDates::current()
{
    static const ToDates standIn;
    return oDates ? *oDates : standIn;
}

// Starts at -2. TodayUTC and CurrentTimeUTC read it on every call, so a change takes effect at
// once.
int UTCStundenVersatz = -2;
int LokalStundenVersatz = 0;
bool UTCAutomatisch = true;

const QString VDefDatum = QStringLiteral("dd.mm.yyyy");
const QString VDefDatumISO = QStringLiteral("yyyy-mm-dd");
const QString VDefDatumKurz = QStringLiteral("dd.mm.yy");
const QString VDefZeit = QStringLiteral("hh:mm:ss");

// Index 0 is empty, so a month number 1..12 indexes the table directly.
const char* const ToDates::MonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                             "July", "August",  "September", "October", "November", "December"};
const char* const ToDates::DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

namespace {

// ValidDate rejects any year outside these bounds, after the two-digit rule has been applied.
constexpr int MinYear = 1600;
constexpr int MaxYear = 3999;
constexpr int First2Months = 59; // day number of 29 February 1600
constexpr int LastDay = 876581;  // day number of 31 December 3999
constexpr int SecondsPerDay = 86400;
// A two-digit year that would fall before this year with 19 in front gets 20 instead; see
// pivotYear.
constexpr int Pivot = 1940;

// A function-local static is built on first use, so the clock exists before any caller, whatever
// the order in which file-level globals are set up. An empty function means the system clock.
std::function<QDateTime()>& clockFn()
{
    static std::function<QDateTime()> fn;
    return fn;
}

QTimeZone& zoneRef()
{
    static QTimeZone zone;
    return zone;
}

// An invalid zone, as a default-constructed one is, falls back to the system zone.
QTimeZone currentZone()
{
    return zoneRef().isValid() ? zoneRef() : QTimeZone::systemTimeZone();
}

QString cut(const QString& s)
{
    // Pictures and inputs are cut to DateStringMax characters before any field is located, so a
    // field beyond that length counts as absent.
    return s.size() > DateStringMax ? s.left(DateStringMax) : s;
}

// Years whose low 16 bits are below 100 are two-digit years: 0..39 mean 2000..2039, 40..99 mean 1940..1999.
int pivotYear(int year)
{
    // Example: 24 gives 2024, 40 gives 1940, and 1985 stays as it is.
    const int low = year & 0xFFFF;
    if (low < 100) return (1900 + low < Pivot) ? 2000 + low : 1900 + low;
    return year;
}

bool isLowerLetter(QChar c)
{
    return c.isLower();
}

struct Field
{
    // A pos of -1 with len 0 means the picture has no such field; callers test pos.
    int pos = -1; // 0-based start
    int len = 0;
};

// A field is the run of one letter (either case) that starts at the letter's first occurrence. When writing,
// the first lower-case occurrence counts, else the first upper-case one; when reading, the earlier of the two.
Field findField(const QString& pic, char letter, bool forReading)
{
    // Example: for 'm' in "dd.mm.yyyy" the lower-case search hits 3, and the run of 'm' or 'M'
    // gives pos 3, len 2. A mixed run such as "mM" counts as one field.
    const QChar lc = QLatin1Char(letter);
    const QChar uc = lc.toUpper();
    const int pl = pic.indexOf(lc);
    const int pu = pic.indexOf(uc);
    int p;
    if (forReading)
        p = (pl < 0) ? pu : (pu < 0 ? pl : std::min(pl, pu));
    else
        p = (pl >= 0) ? pl : pu;
    if (p < 0) return {};
    int e = p;
    while (e < pic.size() && (pic[e] == lc || pic[e] == uc))
        ++e;
    return {p, e - p};
}

// Writes a number right-aligned into its field; a narrow field keeps the last digits. Places without a digit
// become '0' under a lower-case letter and a blank under an upper-case one.
void writeNumber(QString& pic, char letter, int value)
{
    const Field f = findField(pic, letter, false);
    if (f.pos < 0) return;
    // The decimal text of the number (a minus sign included), without a string of its own.
    char digits[16];
    // to_chars writes no terminator. n is the count of characters written, at most 11 for any int
    // with its sign, so the buffer of 16 suffices.
    const int n = int(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    QChar* d = pic.data();
    for (int i = 0; i < f.len; ++i) {
        // Example: year 2024 into "yy" writes "24"; day 5 into "dd" gives "05" and into "DD" gives
        // " 5".
        const int place = f.pos + f.len - 1 - i; // from the right
        const int di = n - 1 - i;
        if (di >= 0)
            d[place] = QLatin1Char(digits[di]);
        else
            d[place] = isLowerLetter(d[place]) ? QLatin1Char('0') : QLatin1Char(' ');
    }
}

// Writes an English name left-aligned, cut or blank-filled to the field; places under an upper-case letter
// turn the name's letter to upper case. No name (nullptr) or an empty one gives a field of blanks.
void writeName(QString& pic, char letter, const char* name)
{
    const Field f = findField(pic, letter, false);
    if (f.pos < 0) return;
    // Each place is tested against the picture letter before it is overwritten. So "nnn" with
    // month 3 prints "Mar" and "NNN" prints "MAR".
    const QString n = name ? QString::fromLatin1(name) : QString();
    for (int i = 0; i < f.len; ++i) {
        const int place = f.pos + i;
        QChar c = i < n.size() ? n[i] : QLatin1Char(' ');
        if (pic[place].isUpper()) c = cp1252::upperChar(c);
        pic[place] = c;
    }
}

// Blanks every occurrence of these letters in either case, not only the first field, so literal
// letters in the picture are blanked too. This is used for invalid dates and times.
void blankLetters(QString& pic, const char* letters)
{
    for (qsizetype i = 0; i < pic.size(); ++i) {
        const QChar c = pic[i].toLower();
        for (const char* l = letters; *l; ++l)
            if (c == QLatin1Char(*l)) {
                pic[i] = QLatin1Char(' ');
                break;
            }
    }
}

// Strict decimal text (optional sign, then digits only); -1 when it is none.
int decimalOrMinus1(const QString& t)
{
    // At most 9 digits are accepted, so the value fits an int without overflow. A lone sign or an
    // empty text gives -1.
    int i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        neg = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= t.size() || t.size() - i > 9) return -1;
    int v = 0;
    for (; i < t.size(); ++i) {
        const ushort c = t[i].unicode();
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return neg ? -v : v;
}

// Reads one field of S through the picture. The default stays when the picture has no such field or S and the
// picture differ in length; an empty or unreadable field gives -1.
int readField(const QString& pic, const QString& s, char letter, int def)
{
    const Field f = findField(pic, letter, true);
    // Fields are located by position, so S must line up with the picture character for character.
    // An S of another length reads every field as its default.
    if (f.pos < 0 || s.size() != pic.size()) return def;
    QString t;
    for (int i = f.pos; i < f.pos + f.len; ++i)
        if (s[i] != QLatin1Char(' ')) t += s[i];
    if (t.isEmpty()) return -1;
    if (letter == 'n') {
        const int w = f.len;
        // Both sides are cut or blank-padded to the field width and compared in upper case. With
        // "nnn", "mar" matches March; with a narrow field the first month whose prefix matches
        // wins.
        const QString want = cp1252::upper(t.leftJustified(w, QLatin1Char(' '), true));
        for (int m = 1; m <= 12; ++m) {
            const QString name =
                cp1252::upper(QString::fromLatin1(ToDates::MonthNames[m]).leftJustified(w, QLatin1Char(' '), true));
            if (name == want) return m;
        }
        return -1;
    }
    return decimalOrMinus1(t);
}

QChar at1(const QString& s, int pos1) // 1-based character, NUL when outside
{
    return (pos1 >= 1 && pos1 <= s.size()) ? s[pos1 - 1] : QChar();
}

QString copy1(const QString& s, int pos1, int count) // 1-based copy, forgiving like the string helpers
{
    if (pos1 < 1 || count <= 0 || pos1 > s.size()) return {};
    return s.mid(pos1 - 1, count);
}

QString range1(const QString& s, int from, int to) // characters from..to, 1-based, inclusive
{
    return copy1(s, from, to - from + 1);
}

bool digitUpTo4(QChar c) // "a digit of 4 or less": any character whose code is below that of '5'
{
    return c.unicode() < '5';
}

QString sortKey(int v, bool isam)
{
    // Without Isam the key is the plain decimal text.
    if (!isam) return QString::number(v);
    // The cast keeps the bit pattern. Example: 876581 gives the characters 0x00, 0x0D, 0x60, 0x25.
    const quint32 u = static_cast<quint32>(v);
    QString r(4, QChar());
    r[0] = QChar(ushort((u >> 24) & 0xFF));
    r[1] = QChar(ushort((u >> 16) & 0xFF));
    r[2] = QChar(ushort((u >> 8) & 0xFF));
    r[3] = QChar(ushort(u & 0xFF));
    return r;
}

} // namespace

void SetDatesClock(std::function<QDateTime()> now)
{
    // An empty function is stored as well, and Now then uses the system clock again.
    clockFn() = std::move(now);
}

void SetDatesTimeZone(const QTimeZone& zone)
{
    // An invalid zone is stored as given; currentZone then falls back to the system zone.
    zoneRef() = zone;
}

// ---------------------------------------------------------------- calendar

bool ToDates::IsLeapYear(int Year) const
{
    return (Year % 4 == 0) && (Year % 4000 != 0) && ((Year % 100 != 0) || (Year % 400 == 0));
}

int ToDates::DaysInMonth(int Month, int Year) const
{
    // Example: February of year 24 is read as 2024 and has 29 days. A month outside 1..12 answers
    // 0, which makes ValidDate fail.
    Year = pivotYear(Year);
    switch (Month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear(Year) ? 29 : 28;
    default:
        return 0;
    }
}

bool ToDates::ValidDate(int Day, int Month, int Year) const
{
    Year = pivotYear(Year);
    // The bounds are checked after the two-digit rule, so 99 passes as 1999 while 1599 fails.
    if (Year < MinYear || Year > MaxYear || Month < 1 || Month > 12) return false;
    return Day >= 1 && Day <= DaysInMonth(Month, Year);
}

bool ToDates::ValidTime(int Hours, int Minutes, int Seconds) const
{
    return Hours >= 0 && Hours <= 23 && Minutes >= 0 && Minutes <= 60 && Seconds >= 0 && Seconds <= 60;
}

int ToDates::DMYtoDate(int Day, int Month, int Year) const
{
    // Validation comes first, so every result is either a day number in 0..LastDay or BadDate.
    if (!ValidDate(Day, Month, Year)) return BadDate;
    Year = pivotYear(Year);
    // January and February 1600 come before the March-based count below, so they are numbered
    // directly: 1 January gives 0 and 1 February gives 31.
    if (Year == MinYear && Month < 3) return Month == 1 ? Day - 1 : Day + 30;
    // Months are counted from March so that the leap day ends the counted year. Example, 1 March
    // 1600: Month becomes 0 and Year 0, so the result is (0+2)/5 + 1 + 59 = 60.
    if (Month > 2) {
        Month -= 3;
    } else {
        Month += 9;
        Year -= 1;
    }
    Year -= MinYear;
    return (Year / 100) * 146097 / 4 + (Year % 100) * 1461 / 4 + (153 * Month + 2) / 5 + Day + First2Months;
}

void ToDates::DateToDMY(int Julian, int& Day, int& Month, int& Year) const
{
    // Negative day numbers, BadDate among them, give 0/0/0, which ValidDate rejects.
    if (Julian < 0) {
        Day = Month = Year = 0;
        return;
    }
    if (Julian <= First2Months) {
        Year = MinYear;
        if (Julian <= 30) {
            Month = 1;
            Day = Julian + 1;
        } else {
            Month = 2;
            Day = Julian - 30;
        }
        return;
    }
    // Split into 400-year periods, then 4-year periods, then months counted from March.
    qint64 i = 4 * qint64(Julian - First2Months) - 1;
    const qint64 j = 4 * ((i % 146097) / 4) + 3;
    qint64 y = 100 * (i / 146097) + j / 1461;
    i = 5 * (((j % 1461) + 4) / 4) - 3;
    Day = int(((i % 153) + 5) / 5);
    int m = int(i / 153);
    // Month indices 10 and 11 are January and February of the following year.
    if (m < 10) {
        m += 3;
    } else {
        m -= 9;
        ++y;
    }
    Month = m;
    Year = int(y + MinYear);
}

int ToDates::DayOfWeek(int Julian) const
{
    // Day 0 is a Saturday, so 0 gives (0+6)%7 = 6. A number outside the calendar answers 7, which
    // no weekday uses, and the name writer prints it as blanks.
    if (Julian < 0 || Julian > LastDay) return 7;
    return (Julian + 6) % 7;
}

int ToDates::DayOfWeekDMY(int Day, int Month, int Year) const
{
    return DayOfWeek(DMYtoDate(Day, Month, Year));
}

int ToDates::IncDate(int Julian, int Days, int Months, int Years) const
{
    if (Julian < 0) return BadDate;
    int d, m, y;
    DateToDMY(Julian, d, m, y);
    // Days beyond the 28th are set aside, so that a month step never lands on a missing day; they are added
    // back as days at the end (31 January plus one month is 3 March in a common year).
    int excess = 0;
    if (d > 28) {
        excess = d - 28;
        d = 28;
    }
    // Wide arithmetic: moves of any size end in BadDate instead of overflowing.
    qint64 year = qint64(y) + Years + Months / 12;
    m += Months % 12;
    if (m < 1) {
        m += 12;
        --year;
    } else if (m > 12) {
        m -= 12;
        ++year;
    }
    if (year < 0 || year > MaxYear) return BadDate;
    const int j = DMYtoDate(d, m, int(year));
    if (j == BadDate) return BadDate;
    // Days and the set-aside excess are added to the day number, so the day step comes after the
    // month and year steps.
    const qint64 r = qint64(j) + Days + excess;
    return r < 0 || r > LastDay ? BadDate : int(r);
}

// ---------------------------------------------------------------- time of day

int ToDates::HMStoTime(int Hours, int Minutes, int Seconds) const
{
    // Each part is cut to its low byte first. Example: 25:61:00 gives 1*3600 + 61*60 = 7260
    // seconds.
    Hours &= 0xFF;
    Minutes &= 0xFF;
    Seconds &= 0xFF;
    return ((Hours % 24) * 3600 + Minutes * 60 + Seconds) % 86400;
}

void ToDates::TimeToHMS(int T, int& Hours, int& Minutes, int& Seconds) const
{
    if (T < 0) {
        Hours = Minutes = Seconds = 0;
        return;
    }
    // For T below 86400 the hour is 0..23, so the byte mask leaves it unchanged.
    Hours = (T / 3600) & 0xFF;
    const int rest = T % 3600;
    Minutes = rest / 60;
    Seconds = rest % 60;
}

int ToDates::IncTime(int T, int Hours, int Minutes, int Seconds) const
{
    // A time outside 0..86399, BadTime included, stays BadTime instead of being shifted. The sum
    // wraps past midnight, so 23:00 plus 2 hours gives 01:00.
    if (T < 0 || T >= SecondsPerDay) return BadTime;
    return (T + HMStoTime(Hours, Minutes, Seconds)) % SecondsPerDay;
}

int ToDates::DecTime(int T, int Hours, int Minutes, int Seconds) const
{
    if (T < 0 || T >= SecondsPerDay) return BadTime;
    // The subtraction stays above -86400, so one addition brings it back into the day. Example:
    // 01:00 minus 2 hours is 3600 - 7200 + 86400 = 82800, which is 23:00.
    int r = T - HMStoTime((Hours & 0xFF) % 24, Minutes, Seconds);
    if (r < 0) r += 86400;
    return r;
}

// ---------------------------------------------------------------- pictures

DateString ToDates::DMYtoDateString(const DateString& Picture, int Day, int Month, int Year) const
{
    // The year is pivoted before the weekday is taken, so a two-digit year prints with four
    // digits. An impossible date still prints its numbers, and its weekday name comes out blank.
    QString r = cut(Picture);
    Year = pivotYear(Year);
    const int wd = DayOfWeekDMY(Day, Month, Year);
    writeNumber(r, 'm', Month);
    writeNumber(r, 'd', Day);
    writeNumber(r, 'y', Year);
    writeName(r, 'n', (Month >= 1 && Month <= 12) ? MonthNames[Month] : nullptr);
    writeName(r, 'w', (wd >= 0 && wd <= 6) ? DayNames[wd] : nullptr);
    return r;
}

DateString ToDates::DateToDateString(int Julian, const DateString& Picture) const
{
    // An invalid day number prints the picture with its field letters blanked and its separators
    // kept: "dd.mm.yyyy" becomes "  .  .    ".
    if (Julian < 0) {
        QString r = cut(Picture);
        blankLetters(r, "dmnyw");
        return r;
    }
    int d, m, y;
    DateToDMY(Julian, d, m, y);
    return DMYtoDateString(Picture, d, m, y);
}

bool ToDates::DateStringToDMY(const DateString& Picture, const DateString& S, int& D, int& M, int& Y) const
{
    const QString pic = cut(Picture);
    const QString s = cut(S);
    // A name field takes precedence. The number field is read only when the picture has no name
    // field, because an unreadable name gives -1, not the default 0. A missing day field reads as
    // 1, and a missing year reads as 0, which ValidDate takes as 2000.
    M = readField(pic, s, 'n', 0);
    if (M == 0) M = readField(pic, s, 'm', 0);
    D = readField(pic, s, 'd', 1);
    Y = readField(pic, s, 'y', 0);
    return ValidDate(D, M, Y);
}

int ToDates::DateStringToDate(const DateString& S, const DateString& Picture) const
{
    const QString s = cut(S);
    QString pic = cut(Picture);
    // ISO dates are accepted wherever the German form is expected.
    if (pic == VDefDatum && s.size() == 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-')) pic = VDefDatumISO;
    int d, m, y;
    if (!DateStringToDMY(pic, s, d, m, y)) return BadDate;
    return DMYtoDate(d, m, y);
}

DateString ToDates::TimeToTimeString(int T, const DateString& Picture) const
{
    QString r = cut(Picture);
    // An invalid time decodes as 0:00:00, so an am/pm letter reads 'a', while the number fields
    // are blanked below.
    const bool bad = T < 0;
    int h, m, s;
    TimeToHMS(bad ? BadTime : T, h, m, s);
    int ePos = -1;
    // Only the first lower-case 't' and 'e' count. The hour is turned to 1..12: 13:05 with "hh:mm
    // te" prints "01:05 pm", and 0:30 prints "12:30 am".
    const int tPos = r.indexOf(QLatin1Char('t'));
    if (tPos >= 0) {
        r[tPos] = h < 12 ? QLatin1Char('a') : QLatin1Char('p');
        ePos = r.indexOf(QLatin1Char('e'));
        if (h == 0)
            h = 12;
        else if (h > 12)
            h -= 12;
    }
    if (bad) {
        blankLetters(r, "hms");
    } else {
        writeNumber(r, 'h', h);
        writeNumber(r, 'm', m);
        writeNumber(r, 's', s);
    }
    // The 'm' is placed only after the numbers are written, so it cannot be taken for the minutes
    // field.
    if (ePos >= 0) r[ePos] = QLatin1Char('m');
    return r;
}

int ToDates::TimeStringToTime(const DateString& S, const DateString& Picture) const
{
    QString s = cut(S);
    // Example: "14:30" against "hh:mm:ss" gets ":00" appended and reads as 14:30:00. "14:30:15"
    // against "hh:mm" is read through "hh:mm:00", which has no seconds field, so the seconds are
    // 0.
    QString pic = cut(Picture);
    // Short forms of the common pictures.
    if (pic == QLatin1String("hh:mm:ss") && s.size() == 5)
        s += QLatin1String(":00");
    else if (pic == QLatin1String("hhmmss") && s.size() == 4)
        s += QLatin1String("00");
    else if (pic == QLatin1String("hh:mm") && s.size() == 8)
        pic += QLatin1String(":00"); // the seconds of the longer text are ignored
    else if (pic == QLatin1String("hhmm") && s.size() == 6)
        pic += QLatin1String("00");

    // A text that does not fit the picture is no time (it must not read as midnight).
    if (s.size() != pic.size()) return BadTime;

    // A field missing from the picture reads 0. A value of -1 means the field is present but blank
    // or not a plain number.
    int h = readField(pic, s, 'h', 0);
    const int m = readField(pic, s, 'm', 0);
    const int sec = readField(pic, s, 's', 0);
    if (h == -1 || m == -1 || sec == -1) return BadTime;

    // An hour of 99 fails ValidTime, so any bad am/pm letter turns the whole text into BadTime.
    constexpr int invalidHour = 99;
    const int tPos = pic.indexOf(QLatin1Char('t'));
    if (tPos >= 0) {
        // A blank or 'A' means am: 12 becomes hour 0 and 1..11 stay, while 0 fails. 'P' adds 12 to
        // 0..11 and keeps 12, so "01:30 P" against "hh:mm t" is 13:30.
        const QChar c = cp1252::upperChar(s[tPos]);
        if (c == QLatin1Char(' ') || c == QLatin1Char('A')) {
            if (h == 12)
                h = 0;
            else if (h < 1 || h > 11)
                h = invalidHour;
        } else if (c == QLatin1Char('P')) {
            if (h < 12)
                h += 12;
            else if (h != 12)
                h = invalidHour;
        } else {
            h = invalidHour;
        }
    }
    // The letter under 'e' must be a blank or 'M' in either case.
    const int ePos = pic.indexOf(QLatin1Char('e'));
    if (ePos >= 0) {
        const QChar c = cp1252::upperChar(s[ePos]);
        if (c != QLatin1Char(' ') && c != QLatin1Char('M')) h = invalidHour;
    }
    if (!ValidTime(h, m, sec)) return BadTime;
    return HMStoTime(h, m, sec);
}

// ---------------------------------------------------------------- clock

QDateTime ToDates::Now() const
{
    // A clock set through SetDatesClock takes precedence over the system's local time.
    if (clockFn()) return clockFn()();
    return QDateTime::currentDateTime();
}

void ToDates::DecodeTime(const QDateTime& dt, int& Hour, int& Min, int& Sec, int& MSec) const
{
    const QTime t = dt.time();
    Hour = t.hour();
    Min = t.minute();
    Sec = t.second();
    MSec = t.msec();
}

void ToDates::DecodeDate(const QDateTime& dt, int& Year, int& Month, int& Day) const
{
    const QDate d = dt.date();
    Year = d.year();
    Month = d.month();
    Day = d.day();
}

int ToDates::Today() const
{
    // Only the date part of Now counts. A date outside 1600..3999 gives BadDate.
    return DateTimeToDate(Now());
}

int ToDates::TodayUTC() const
{
    const QDateTime now = Now();
    const int today = DateTimeToDate(now);
    const int h = now.time().hour();
    const int o = UTCStundenVersatz;
    // The hour is wrapped into 0..23, and a wrap shows that the date changed. Example: at 01:00
    // with offset -2, hu is 23, which is greater than 1, so the UTC date is the previous day.
    int hu = h + o;
    if (hu < 0)
        hu += 24;
    else if (hu > 23)
        hu -= 24;
    if (o < 0 && hu > h) return IncDate(today, -1, 0, 0);
    if (o > 0 && hu < h) return IncDate(today, 1, 0, 0);
    return today;
}

DateString ToDates::TodayString(const DateString& Picture) const
{
    return DateToDateString(Today(), Picture);
}

DateString ToDates::TodayStringUTC(const DateString& Picture) const
{
    return DateToDateString(TodayUTC(), Picture);
}

void ToDates::GetTime(int& H, int& M, int& S, int& U) const
{
    DecodeTime(Now(), H, M, S, U);
}

int ToDates::DiffTimeMS(int H, int M, int S, int U) const
{
    int h, m, s, u;
    GetTime(h, m, s, u);
    // Both moments become milliseconds since midnight. The difference is reduced into 0..65535,
    // and the second modulo keeps a negative difference in that range too. Example: 1500 ms later
    // gives 1500.
    const qint64 now = ((qint64(h) * 60 + m) * 60 + s) * 1000 + u;
    const qint64 then = ((qint64(H) * 60 + M) * 60 + S) * 1000 + U;
    return int((((now - then) % 65536) + 65536) % 65536);
}

int ToDates::CurrentTime() const
{
    const QTime t = Now().time();
    // Milliseconds are dropped.
    return HMStoTime(t.hour(), t.minute(), t.second());
}

int ToDates::CurrentTimeUTC() const
{
    const int o = UTCStundenVersatz;
    // A negative offset goes through DecTime, so the time wraps back past midnight: 01:00 with
    // offset -2 gives 23:00.
    if (o < 0) return DecTime(CurrentTime(), -o, 0, 0);
    return IncTime(CurrentTime(), o, 0, 0);
}

DateString ToDates::CurrentTimeString(const DateString& Picture) const
{
    return TimeToTimeString(CurrentTime(), Picture);
}

DateString ToDates::CurrentTimeStringUTC(const DateString& Picture) const
{
    return TimeToTimeString(CurrentTimeUTC(), Picture);
}

int ToDates::getZeitZoneVersatz() const
{
    // offsetFromUtc counts seconds east of UTC, so a zone two hours ahead gives -7200/60 = -120
    // minutes.
    return -currentZone().offsetFromUtc(Now()) / 60;
}

bool ToDates::Sommerzeit_eingestellt() const
{
    return currentZone().isDaylightTime(Now());
}

// ---------------------------------------------------------------- platform date-time values

QDateTime ToDates::DateToDateTime(int aDate) const
{
    int d, m, y;
    DateToDMY(aDate, d, m, y);
    // DateToDMY answers 0/0/0 for a negative number, which QDate rejects, so both tests lead to
    // the exception.
    const QDate date(y, m, d);
    if (aDate < 0 || !date.isValid()) throw EConvertError(QStringLiteral("Ungültiges Datum: %1").arg(aDate));
    return QDateTime(date, QTime(0, 0));
}

int ToDates::DateTimeToDate(const QDateTime& aDateTime) const
{
    const QDate d = aDateTime.date();
    if (!d.isValid()) return BadDate;
    // Years outside 1600..3999 give BadDate through DMYtoDate's validation.
    return DMYtoDate(d.day(), d.month(), d.year());
}

// ---------------------------------------------------------------- sort keys and text forms

QString ToDates::DateToSortString(int Julian, bool Isam) const
{
    return sortKey(Julian, Isam);
}

QString ToDates::TimeToSortString(int T, bool Isam) const
{
    return sortKey(T, Isam);
}

QString ToDates::GetDatumESC(const QString& datums, const QString& zeits) const
{
    // The value returned when both texts are empty or the collected text is not all digits.
    static const QString none = QStringLiteral("1000000000000");
    if (datums.isEmpty() && zeits.isEmpty()) return none;
    const QString z = zeits.isEmpty() ? QStringLiteral("00:00") : zeits;
    // Takes yyyy, mm and dd from "dd.mm.yyyy" and hh and mm from "hh:mm", giving 12 digits.
    // Subtracting from 10^12 gives later moments smaller numbers. Example: "05.03.2024" and
    // "14:30" give 202403051430, and the result is 797596948570.
    const QString digits =
        copy1(datums, 7, 4) + copy1(datums, 4, 2) + copy1(datums, 1, 2) + copy1(z, 1, 2) + copy1(z, 4, 2);
    // Anything but digits (blanks of an empty date, an ISO date, a partly typed text) sorts last instead of
    // breaking the list.
    if (digits.isEmpty()) return none;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return none;
    const qint64 v = digits.toLongLong();
    return QString::number(qint64(1000000000000LL) - v);
}

QString ToDates::DMY2YMD(const QString& d) const
{
    // Example: "05.03.2024" gives "20240305". A shorter text yields only the parts that exist.
    return copy1(d, 7, 4) + copy1(d, 4, 2) + copy1(d, 1, 2);
}

QString ToDates::VervollstaendigeDatum(const QString& leer) const
{
    // Longer input is returned untouched, before commas become dots or blanks are trimmed.
    if (leer.size() > 10) return leer;
    QString s = leer;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    s = s.trimmed();

    // Today's date in dd.mm.yyyy supplies the missing parts. CC is its century and Y3 the third
    // digit of its year.
    const QString heute = TodayString(VDefDatum);
    const QString DD = heute.mid(0, 2);
    const QString MM = heute.mid(3, 2);
    const QString YYYY = heute.mid(6, 4);
    const QString CC = YYYY.left(2);
    const QString Y3 = YYYY.mid(2, 1);
    const QString dot = QStringLiteral(".");
    const QString heuteText = DD + dot + MM + dot + YYYY;
    const int p = s.indexOf(QLatin1Char('.')) + 1; // 1-based position of the first '.', 0 when none
    // The century for a two-digit year: a first digit of 0..4, or any character below '5', takes
    // the current century; anything else takes 19.
    auto cent = [&](QChar c) { return digitUpTo4(c) ? CC : QStringLiteral("19"); };

    switch (s.size()) {
    // Examples: "5" gives "05" with today's month and year, and "0" gives today.
    case 1:
        if (s == QLatin1String("0")) return heuteText;
        return "0" + s + dot + MM + dot + YYYY;
    // Examples: "12" gives "12" with today's month and year, "00" gives today, and "45" is read as
    // day 4, month 5.
    case 2:
        if (s[0] == QLatin1Char('1') || s[0] == QLatin1Char('2') || s[0] == QLatin1Char('3'))
            return s + dot + MM + dot + YYYY;
        if (s == QLatin1String("00")) return heuteText;
        if (s[0] == QLatin1Char('0')) return s + dot + MM + dot + YYYY;
        return "0" + range1(s, 1, 1) + ".0" + range1(s, 2, 2) + dot + YYYY;
    // With a dot, "12." gives "12.01.YYYY" and "1.5" gives "01.05.YYYY". Without one, "123" gives
    // "12.03.YYYY" and "120" gives "12.01.YYYY".
    case 3:
        if (p > 0) {
            if (at1(s, 3) == QLatin1Char('.')) return range1(s, 1, 2) + ".01." + YYYY;
            return "0" + range1(s, 1, 1) + ".0" + range1(s, 3, 3) + dot + YYYY;
        }
        if (at1(s, 3) == QLatin1Char('0')) return range1(s, 1, 2) + ".01." + YYYY;
        return range1(s, 1, 2) + ".0" + range1(s, 3, 3) + dot + YYYY;
    // Examples: "1.12" gives "01.12.YYYY", "12.3" gives "12.03.YYYY" and "1203" gives
    // "12.03.YYYY".
    case 4:
        if (p == 2) return "0" + range1(s, 1, 1) + dot + range1(s, 3, 4) + dot + YYYY;
        if (p > 0) {
            if (at1(s, 4) == QLatin1Char('0')) return range1(s, 1, 2) + ".01." + YYYY;
            return range1(s, 1, 2) + ".0" + range1(s, 4, 4) + dot + YYYY;
        }
        return range1(s, 1, 2) + dot + range1(s, 3, 4) + dot + YYYY;
    // Examples: "12.03" gives "12.03.YYYY". "12325" gives "12.03." followed by the current century
    // and "25", because its year digit 2 is below 5.
    case 5:
        if (p > 0) return s + dot + YYYY;
        return range1(s, 1, 2) + ".0" + range1(s, 3, 3) + dot + cent(at1(s, 4)) + range1(s, 4, 5);
    // Examples: "12.03." gives "12.03.YYYY", and "120385" gives "12.03.1985".
    case 6:
        if (p == 3) return s + YYYY;
        if (p == 2) return "0" + range1(s, 1, 2) + "0" + range1(s, 3, 4) + cent(at1(s, 5)) + range1(s, 5, 6);
        return range1(s, 1, 2) + dot + range1(s, 3, 4) + dot + cent(at1(s, 5)) + range1(s, 5, 6);
    // Examples: "1.03.85" gives "01.03.1985". "1203202" gives "12.03.202" followed by the third
    // digit of the current year.
    case 7:
        if (p == 3) {
            if (at1(s, 6) == QLatin1Char('.')) return range1(s, 1, 6) + YYYY;
            return range1(s, 1, 3) + "0" + range1(s, 4, 5) + cent(at1(s, 6)) + range1(s, 6, 7);
        }
        if (p == 2) return "0" + range1(s, 1, 5) + cent(at1(s, 6)) + range1(s, 6, 7);
        if (p > 0) return s;
        return range1(s, 1, 2) + dot + range1(s, 3, 4) + dot + range1(s, 5, 7) + Y3;
    // Examples: "12032024" gives "12.03.2024", "1.3.2024" gives "01.03.2024" and "12.03.85" gives
    // "12.03.1985".
    case 8:
        if (p == 0) return range1(s, 1, 2) + dot + range1(s, 3, 4) + dot + range1(s, 5, 8);
        if (p == 2) return "0" + range1(s, 1, 2) + "0" + range1(s, 3, 8);
        return range1(s, 1, 6) + cent(at1(s, 7)) + range1(s, 7, 8);
    // Examples: "1.03.2024" gains a leading zero, and "12.3.2024" gets a zero before the month;
    // both end as dd.mm.yyyy.
    case 9:
        if (p == 2) s = "0" + s;
        if (at1(s, 5) == QLatin1Char('.')) s = range1(s, 1, 3) + "0" + range1(s, 4, 9);
        return s;
    default:
        return s;
    }
}

QString ToDates::VervollstaendigeUhrzeit(const QString& leer) const
{
    // The trimmed length decides, but a text longer than 10 is returned untrimmed. Examples:
    // "1230" gives "12:30", "9.30" and "9:30" give "09:30", and "930" gives "09:30".
    QString s = leer.trimmed();
    if (s.size() > 10) return leer;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.size() == 4) {
        if (!s.contains(QLatin1Char(':')) && !s.contains(QLatin1Char('.')))
            s = range1(s, 1, 2) + ":" + range1(s, 3, 4);
        else
            s = "0" + range1(s, 1, 1) + ":" + range1(s, 3, 4);
    }
    if (s.size() == 3 && !s.contains(QLatin1Char(':'))) s = "0" + range1(s, 1, 1) + ":" + range1(s, 2, 3);
    return s;
}

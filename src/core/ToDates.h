#pragma once
// Dates and times of the whole program.
//
// A date is a day number counted from 1 January 1600 (day 0) in the Gregorian calendar; valid dates run up to
// 31 December 3999. A time of day is the number of seconds since midnight. BadDate and BadTime (-1) mark an
// invalid value; no operation here treats them as an error: converters answer them, formatters print blanks.
//
// Texts go through pictures such as "dd.mm.yyyy" or "hh:mm:ss": letters mark fields (d m y n w for dates,
// h m s t e for times), every other character stands as it is. A lower-case number field is filled with leading
// zeros, an upper-case one with blanks; upper-case name fields print upper-case names.
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <functional>

constexpr int BadDate = -1;
constexpr int BadTime = -1;

// Dates, times and pictures are short texts of at most this many characters; longer arguments are cut.
constexpr int DateStringMax = 40;
using DateString = QString;

enum DayType { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Hours added to local time to obtain UTC. Set by the settings load and by the contest configuration.
extern int UTCStundenVersatz;
// Hours of the local clock offset stored in the settings (written by the settings load).
extern int LokalStundenVersatz;
// The settings flag "take the UTC offset from the system time zone".
extern bool UTCAutomatisch;

extern const QString VDefDatum;     // "dd.mm.yyyy"
extern const QString VDefDatumISO;  // "yyyy-mm-dd"
extern const QString VDefDatumKurz; // "dd.mm.yy"
extern const QString VDefZeit;      // "hh:mm:ss"

// The clock. Everything that asks for "now" goes through here, so tests can set a fixed local time and a
// fixed time zone. An empty function (or an invalid zone) restores the system clock (or the system zone).
void SetDatesClock(std::function<QDateTime()> now);
void SetDatesTimeZone(const QTimeZone& zone);

class ToDates
{
public:
    ToDates() = default;

    // The date helpers to call: the global instance, or a stand-in while the global instance does not exist
    // yet (the helpers keep no state of their own; the clock and the UTC offset are program-wide).
    static const ToDates& current();

    // Calendar
    bool IsLeapYear(int Year) const;
    int DaysInMonth(int Month, int Year) const;
    bool ValidDate(int Day, int Month, int Year) const;
    bool ValidTime(int Hours, int Minutes, int Seconds) const;
    int DMYtoDate(int Day, int Month, int Year) const;
    void DateToDMY(int Julian, int& Day, int& Month, int& Year) const;
    int DayOfWeek(int Julian) const;
    int DayOfWeekDMY(int Day, int Month, int Year) const;
    int IncDate(int Julian, int Days, int Months, int Years) const;

    // Time of day. Hours, minutes and seconds are bytes as the stored records hold them.
    int HMStoTime(int Hours, int Minutes, int Seconds) const;
    void TimeToHMS(int T, int& Hours, int& Minutes, int& Seconds) const;
    int IncTime(int T, int Hours, int Minutes, int Seconds) const;
    int DecTime(int T, int Hours, int Minutes, int Seconds) const;

    // Texts through pictures
    DateString DateToDateString(int Julian, const DateString& Picture) const;
    DateString DMYtoDateString(const DateString& Picture, int Day, int Month, int Year) const;
    bool DateStringToDMY(const DateString& Picture, const DateString& S, int& D, int& M, int& Y) const;
    int DateStringToDate(const DateString& S, const DateString& Picture) const;
    DateString TimeToTimeString(int T, const DateString& Picture) const;
    int TimeStringToTime(const DateString& S, const DateString& Picture) const;

    // Clock (local time)
    QDateTime Now() const;
    void DecodeTime(const QDateTime& dt, int& Hour, int& Min, int& Sec, int& MSec) const;
    void DecodeDate(const QDateTime& dt, int& Year, int& Month, int& Day) const;
    int Today() const;
    int TodayUTC() const;
    DateString TodayString(const DateString& Picture) const;
    DateString TodayStringUTC(const DateString& Picture) const;
    void GetTime(int& H, int& M, int& S, int& U) const;
    int DiffTimeMS(int H, int M, int S, int U) const;
    int CurrentTime() const;
    int CurrentTimeUTC() const;
    DateString CurrentTimeString(const DateString& Picture) const;
    DateString CurrentTimeStringUTC(const DateString& Picture) const;
    // Minutes to add to local time to obtain UTC, daylight saving included when it is in force.
    int getZeitZoneVersatz() const;
    bool Sommerzeit_eingestellt() const;

    // Platform date-time values
    QDateTime DateToDateTime(int aDate) const; // raises EConvertError (core/ToStrings.h) for an invalid day number
    int DateTimeToDate(const QDateTime& aDateTime) const;

    // Sort keys and text forms.
    // With Isam the key is four characters U+0000..U+00FF, one per byte of the number, most significant first:
    // each character's code is the raw byte (no code page), so the texts sort like the numbers.
    QString DateToSortString(int Julian, bool Isam) const;
    QString TimeToSortString(int T, bool Isam) const;
    QString GetDatumESC(const QString& datums, const QString& zeits) const;
    QString DMY2YMD(const QString& d) const;
    QString DatumDeutsch(const QString& s) const { return s; }
    QString DatumConvert(const QString& s) const { return s; }
    QString VervollstaendigeDatum(const QString& leer) const;
    QString VervollstaendigeUhrzeit(const QString& leer) const;

    static const char* const MonthNames[13]; // index 1..12
    static const char* const DayNames[7];    // Sunday..Saturday
};

extern ToDates* oDates;

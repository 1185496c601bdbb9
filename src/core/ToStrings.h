#pragma once
// The program-wide string helpers: 1-based positions and copies that never fail on missing data, trimming and
// padding, number pictures for fixed-width lists and fields, decimal text in both separator styles, short-string
// and byte fields, separated lists, SQL quoting, CSV and ADIF values, key strings and the registry values.
//
// Text kinds: `string` is QString. AnsiString and short strings are 8-bit Windows-1252 text (QByteArray, or a
// QString holding only characters the code page has). Key bytes (TKeyStr, link keys) never pass a code page: a
// key byte b travels inside a QString as the character U+00b and comes back out as the same byte.
#include "core/ByteRecord.h"
#include "core/Cp1252.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>

// Raised by the strict text-to-number conversions for text that is not a number.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Raised when a file cannot be opened for reading.
class EFOpenError : public std::runtime_error
{
public:
    explicit EFOpenError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A short-string field of fixed capacity N: at most N characters of Windows-1252 text.
template <int N> class hpstring
{
    static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

public:
    static constexpr int capacity = N;
    hpstring() = default;
    hpstring(const QString& text) { assign(text); }
    hpstring(const char* text) { assign(QString::fromUtf8(text)); }

    void assign(const QString& text) { m_bytes = cp1252::encode(text.left(N)); }
    void assignBytes(const QByteArray& raw) { m_bytes = raw.left(N); }
    QString toString() const { return cp1252::decode(m_bytes); }
    const QByteArray& bytes() const { return m_bytes; }
    int length() const { return int(m_bytes.size()); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    bool operator==(const hpstring& o) const { return m_bytes == o.m_bytes; }

private:
    QByteArray m_bytes;
};

using hpstring1 = hpstring<1>;
using hpstring2 = hpstring<2>;
using hpstring3 = hpstring<3>;
using hpstring4 = hpstring<4>;
using hpstring5 = hpstring<5>;
using hpstring6 = hpstring<6>;
using hpstring7 = hpstring<7>;
using hpstring8 = hpstring<8>;
using hpstring9 = hpstring<9>;
using hpstring10 = hpstring<10>;
using hpstring11 = hpstring<11>;
using hpstring12 = hpstring<12>;
using hpstring14 = hpstring<14>;
using hpstring15 = hpstring<15>;
using hpstring19 = hpstring<19>;
using hpstring20 = hpstring<20>;
using hpstring23 = hpstring<23>;
using hpstring24 = hpstring<24>;
using hpstring25 = hpstring<25>;
using hpstring30 = hpstring<30>;
using hpstring49 = hpstring<49>;
using hpstring50 = hpstring<50>;
using hpstring60 = hpstring<60>;
using hpstring70 = hpstring<70>;
using hpstring100 = hpstring<100>;
using hpstring120 = hpstring<120>;
using hpstring200 = hpstring<200>;
using hpstring255 = hpstring<255>;

// A key of at most 200 raw bytes with its length, as the browse lists and the ISAM keys use it.
// Stored image: laenge (signed 32-bit, little-endian), then 200 bytes, zero behind the used part.
struct TKeyStr
{
    static constexpr int kMaxLen = 200;
    static constexpr int kImageSize = 204;

    int32_t laenge = 0;
    std::array<uint8_t, kMaxLen> s{};

    // The used bytes; a length outside 0..200 (read from an old file) is clamped to that range.
    int usedLength() const { return laenge < 0 ? 0 : (laenge > kMaxLen ? kMaxLen : int(laenge)); }
    QByteArray bytes() const;
    // A key of these bytes; more than 200 are cut.
    static TKeyStr fromBytes(const QByteArray& raw);

    QByteArray image() const;
    // A stored image: laenge is kept as read (every reader clamps it), a short image is zero-filled.
    static TKeyStr fromImage(const QByteArray& image);

    bool operator==(const TKeyStr& o) const { return laenge == o.laenge && s == o.s; }
};

class ToStrings
{
public:
    ToStrings() = default;

    // The system's decimal separator, which StrToFloat and FloatToStr follow (',' for German settings).
    static void setDecimalSeparator(QChar d);
    static QChar decimalSeparator();
    // The slashed-zero setting of the further options, asked by DoStrichNull at each call.
    // Without a source the setting counts as off.
    static void setMitNullSource(std::function<bool()> source);
    static bool mitNullOn();
    // The helpers to call: the global instance, or a stand-in of the same behaviour while the global instance
    // does not exist (the helpers hold no state of their own, so both give the same results).
    static const ToStrings& current();

    // ---- Positions, substrings and comparison --------------------------------------------------------
    int strPos1(const QString& s1, const QString& s) const;
    QString strCopy1(const QString& s, int i1, int i2) const;
    QString strAb(const QString& s, const QString& s1, bool inklusive) const;
    QString strAb(const QString& s, int Zeichen) const;
    QString strBis(const QString& s, const QString& s1, bool inklusive) const;
    QString strBis(const QString& s, int Zeichen) const;
    QString strZwischen(const QString& s, const QString& s1, const QString& s2, bool inklusive) const;
    QString strErsetze(const QString& s, const QString& was, const QString& durch) const;
    void strDelete1(QString& s, int index, int count) const;
    void strDelete1(QByteArray& s, int index, int count) const;
    void strinsert1(const QString& was, QString& wohin, int pos) const;
    QString CharReplace(const QString& Source, QChar oldChar, QChar newChar) const;
    int StrLen(const QString& s) const { return int(s.length()); }
    int strCmp(const QString& s1, const QString& s2) const;
    bool strEqual(const QString& s1, const QString& s2) const;

    // ---- Trimming, padding and centring --------------------------------------------------------------
    QString trim(const QString& s) const;
    QString _TrimSpaces(const QString& S) const;
    QString TrimSpaces(const QString& S) const { return _TrimSpaces(S); }
    QString _TrimLastSpaces(const QString& S) const;
    QString TrimSpacesmit0(const QString& S) const;
    QString PadCh(const QString& S, QChar Ch, int Len) const;
    QString Pad(const QString& S, int Len) const { return PadCh(S, QLatin1Char(' '), Len); }
    QString LeftPadCh(const QString& S, QChar Ch, int Len) const;
    QString LeftPad(const QString& S, int Len) const { return LeftPadCh(S, QLatin1Char(' '), Len); }
    QString PadCut(const QString& S, int Laenge, bool isam) const;
    QString PadCutUpcase(const QString& S, int Laenge, bool isam) const;
    QString CharStr(QChar Ch, int Len) const;
    QString CenterCh(const QString& S, QChar Ch, int Width) const;
    QString Center(const QString& S, int Width) const { return CenterCh(S, QLatin1Char(' '), Width); }

    // ---- Case ---------------------------------------------------------------------------------------
    QString AnsiUpperCase(const QString& S) const;
    QString AnsiLowerCase(const QString& S) const;
    QString FastUpperCase(const QString& S) const;
    QString FastLowerCase(const QString& S) const;
    QChar UpCase(QChar c) const;

    // ---- Numbers to text ---------------------------------------------------------------------------
    QString Str(int i, int width) const;
    QString Str(uint8_t i, int width) const { return Str(int(i), width); }
    QString Str(qint64 i, int width) const;
    // qsizetype and other 64-bit counts are `long` here: they format like Int64.
    QString Str(long i, int width) const { return Str(qint64(i), width); }
    QString NullStr(int i, int width) const;
    QString Str(long double e, int width, int decimals, QChar Komma) const;
    QString NullStr(long double e, int width, int decimals, QChar Komma) const;
    QString Str(const QString& s) const { return s; }
    QString Str(bool b, const QString& ja, const QString& nein) const { return b ? ja : nein; }
    QString IntToStr(int Value) const { return QString::number(Value); }
    QString IntToStr(qint64 Value) const { return QString::number(Value); }
    QString IntToStr(long Value) const { return QString::number(Value); }
    QString IntToHex(int Value, int Digits) const;
    QString IntToHex(qint64 Value, int Digits) const;
    QString FloatToStr(long double Value) const;
    // Formats Args by the pattern (the first FmtLen characters of Format) into Buffer, at most BufLen
    // characters, and returns how many were written. Specifiers: %[index:][-][width][.precision]type with the
    // types d u x e f g n p s and %% (width and precision may be '*', taken from Args). Numbers follow the
    // system's decimal separator. A specifier that does not fit its argument raises EConvertError.
    int FormatBuf(QChar* Buffer, int BufLen, const QString& Format, int FmtLen, const QVariantList& Args) const;
    // The picture formatter: merges R into the mask (see the .cpp for the picture characters).
    QString __Form(const QString& sMask, long double R) const;
    QString __LongIntForm(const QString& sMask, int L) const;

    // ---- Text to numbers ---------------------------------------------------------------------------
    int StrToInt(const QString& S) const;           // raises EConvertError
    long double StrToFloat(const QString& S) const; // raises EConvertError
    bool vals(const QString& s, double& r) const;
    bool vals1000000e(const QString& s, long double& r) const;
    double Str2Double(const QString& s) const;
    bool IstZahl(const QString& s, bool streng) const;

    // ---- Characters, short strings and fixed-length byte fields ------------------------------------
    QString char2str(char c) const;
    QString char2str(QChar c) const;
    QChar str2char(const QString& s) const;
    char str2hpansichar(const QString& s) const;
    char Char2hpAnsichar(QChar c) const { return char(c.unicode() & 0xFF); }
    QChar hpAnsichar2Char(char c) const { return QChar(char16_t(uint8_t(c))); }
    QChar hpAnsichar2Char(QChar c) const { return c; }
    char Chr(uint8_t b) const { return char(b); }
    QString Str2hpShortString(const QString& s) const;
    template <int N> void Short(hpstring<N>& field, const QByteArray& value) const { field.assignBytes(value); }
    void Short(ByteRecord& rec, int off, int capacity, const QByteArray& value) const;
    QString dbStr(const QByteArray& a, int l) const;
    QString dbStr(const ByteRecord& rec, int off, int l) const;
    QByteArray dbStrmove(const QByteArray& a, int l) const;
    void putdbStr(QByteArray& a, int l, const QString& s) const;
    void putdbStr(ByteRecord& rec, int off, int l, const QString& s) const;
    QString Konvert2Filename(const QString& s) const;

    // ---- Lists, quoting and files ------------------------------------------------------------------
    void explode(const QString& trenner, const QString& s, QStringList* ts) const;
    QString implode(const QString& trenner, const QStringList& ts) const;
    QString QuotedStr(const QString& s) const;
    void LoadIntoStringsReadOnly(const QString& aFileName, QStringList& aStrings) const; // raises EFOpenError

    // ---- CSV, ADIF, keys, registry, display zero ---------------------------------------------------
    QString FindeWertCSV(int Spalte, const QString& s, bool dotrim) const;
    QString FindeWertCSVPrim(int Spalte, const QString& s, bool& gefunden, bool dotrim) const;
    QString StrADIFs(const QString& head, const QString& wert, const QString& typ) const;
    TKeyStr Str2KeyStr(const QString& s) const;
    TKeyStr Str2KeyStr(const QByteArray& s) const;
    TKeyStr Str2KeyStr(const char* s) const { return Str2KeyStr(QString::fromLatin1(s)); }
    QString KeyStr2Str(const TKeyStr& s) const;
    int strCmp(const TKeyStr& s1, const TKeyStr& s2) const;
    QString int2link(int i, bool isam) const;
    QString link2KeyStr(int i, bool isam) const { return int2link(i, isam); }
    QString IncStr(const QString& s, int b, QChar Leerz) const;
    bool LeseRegistryString(const QString& key, const QString& was, QString& ergebnis) const;
    bool SchreibeRegistryString(const QString& key, const QString& was, const QString& wert, int iwert) const;
    QString DoStrichNull(const QString& s) const;
    QString EntferneStrichNull(const QString& s) const;
    QString Konv2MW(const QString& s) const;
};

// The decimal text of a whole number, the same text as QString::number(v), made straight from its digits without the
// locale layer behind that (the entry line shows its counts anew at every step).
QString dezimalText(qint64 v);
// Whether t reads as dezimalText(v), without making that text.
bool istDezimalText(QStringView t, qint64 v);

extern ToStrings* oStrings;

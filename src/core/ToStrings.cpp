// Positions, copies, trimming, padding, case, characters, byte fields, lists, quoting and text files.
#include "core/ToStrings.h"

#include <QFile>
#include <QStringDecoder>

// Null until start-up assigns it; current() falls back to a default object in the meantime.
ToStrings* oStrings = nullptr;

namespace {

// Shared by every instance; it stays a comma until setDecimalSeparator changes it.
QChar g_decimalSeparator = QLatin1Char(',');
// Empty until setMitNullSource is called; while it is empty, mitNullOn answers false.
std::function<bool()> g_mitNull;

bool isBlankOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

void ToStrings::setDecimalSeparator(QChar d)
{
    g_decimalSeparator = d;
}
QChar ToStrings::decimalSeparator()
{
    return g_decimalSeparator;
}
void ToStrings::setMitNullSource(std::function<bool()> source)
{
    g_mitNull = std::move(source);
}
bool ToStrings::mitNullOn()
{
    return g_mitNull ? g_mitNull() : false;
}

const ToStrings& ToStrings::current()
{
    // A function-local static, built on the first call and kept until the program ends, so callers
    // can use the helpers before oStrings is set and after it is cleared.
    static const ToStrings standIn;
    return oStrings ? *oStrings : standIn;
}

// ---- Positions, substrings and comparison ------------------------------------------------------------

int ToStrings::strPos1(const QString& s1, const QString& s) const
{
    // The result is 1-based, and 0 means "not found" because indexOf's -1 plus 1 gives 0. An empty
    // needle also gives 0. For example, strPos1("b", "abc") gives 2.
    if (s1.isEmpty()) return 0;
    return int(s.indexOf(s1, 0, Qt::CaseSensitive)) + 1;
}

// Copy rule: a start below 1 counts as 1 without shortening the count, a start beyond the end or a negative
// count give empty text, a count past the end stops at the end.
QString ToStrings::strCopy1(const QString& s, int i1, int i2) const
{
    // For example, strCopy1("abcdef", 0, 3) moves the start to 1 and gives "abc", and
    // strCopy1("abcdef", 5, 10) gives "ef".
    if (i2 <= 0) return QString();
    if (i1 < 1) i1 = 1;
    if (i1 > s.length()) return QString();
    return s.mid(i1 - 1, i2);
}

QString ToStrings::strAb(const QString& s, const QString& s1, bool inklusive) const
{
    const int p = strPos1(s1, s);
    // Without a match strAb returns the whole text, whereas strBis returns empty text. For
    // example, strAb("key=val", "=", false) finds p = 4 and gives "val"; with inklusive it gives
    // "=val".
    if (p == 0) return s;
    return inklusive ? s.mid(p - 1) : s.mid(p - 1 + s1.length());
}

QString ToStrings::strAb(const QString& s, int Zeichen) const
{
    return strCopy1(s, Zeichen, int(s.length()));
}

QString ToStrings::strBis(const QString& s, const QString& s1, bool inklusive) const
{
    const int p = strPos1(s1, s);
    if (p == 0) return QString();
    // For example, strBis("key=val", "=", false) gives left(3) = "key"; with inklusive it gives
    // "key=".
    return inklusive ? s.left(p - 1 + s1.length()) : s.left(p - 1);
}

QString ToStrings::strBis(const QString& s, int Zeichen) const
{
    return strCopy1(s, 1, Zeichen);
}

QString ToStrings::strZwischen(const QString& s, const QString& s1, const QString& s2, bool inklusive) const
{
    // One inklusive flag governs both ends. For example, "a[b]c" with "[" and "]" gives "b]c"
    // after strAb and then "b". A missing s1 searches the whole text, and a missing s2 gives empty
    // text.
    return strBis(strAb(s, s1, inklusive), s2, inklusive);
}

QString ToStrings::strErsetze(const QString& s, const QString& was, const QString& durch) const
{
    // An empty search text returns s unchanged.
    if (was.isEmpty()) return s;
    QString r(s);
    return r.replace(was, durch, Qt::CaseSensitive);
}

void ToStrings::strDelete1(QString& s, int index, int count) const
{
    // The index is 1-based. An index outside the text or a count of zero or less leaves s
    // untouched; a count running past the end removes everything up to the end.
    if (index < 1 || index > s.length() || count <= 0) return;
    s.remove(index - 1, count);
}

void ToStrings::strDelete1(QByteArray& s, int index, int count) const
{
    if (index < 1 || index > s.length() || count <= 0) return;
    s.remove(index - 1, count);
}

void ToStrings::strinsert1(const QString& was, QString& wohin, int pos) const
{
    if (was.isEmpty()) return;
    // The position is clamped: a value below 1 inserts at the front, and one beyond the length
    // appends. For "abc" and pos 10, pos becomes 4 and was goes at the end.
    if (pos < 1) pos = 1;
    if (pos > wohin.length()) pos = int(wohin.length()) + 1;
    wohin.insert(pos - 1, was);
}

QString ToStrings::CharReplace(const QString& Source, QChar oldChar, QChar newChar) const
{
    QString r(Source);
    return r.replace(oldChar, newChar);
}

int ToStrings::strCmp(const QString& s1, const QString& s2) const
{
    const int c = QString::compare(s1, s2, Qt::CaseSensitive);
    // The result is reduced to -1, 0 or 1, compared by code unit with case counting.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool ToStrings::strEqual(const QString& s1, const QString& s2) const
{
    // Only ASCII letters are compared without case through UpCase, so "ä" and "Ä" still differ.
    // Texts of different length differ at once.
    if (s1.length() != s2.length()) return false;
    for (qsizetype i = 0; i < s1.length(); ++i)
        if (UpCase(s1[i]) != UpCase(s2[i])) return false;
    return true;
}

// ---- Trimming, padding and centring ------------------------------------------------------------------

QString ToStrings::trim(const QString& s) const
{
    qsizetype b = 0, e = s.length();
    // Every code unit up to 32 counts as blank, NUL and control characters included; unlike
    // _TrimSpaces, there is no length cap.
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

QString ToStrings::_TrimSpaces(const QString& S) const
{
    // The cut to 255 comes first, so the result never exceeds 255 characters; only blank and tab
    // are stripped.
    const QString t = S.left(255);
    qsizetype b = 0, e = t.length();
    while (e > 0 && isBlankOrTab(t[e - 1]))
        --e;
    while (b < e && isBlankOrTab(t[b]))
        ++b;
    return t.mid(b, e - b);
}

QString ToStrings::_TrimLastSpaces(const QString& S) const
{
    // Only the end is stripped, and the length is not capped.
    qsizetype e = S.length();
    while (e > 0 && isBlankOrTab(S[e - 1]))
        --e;
    return S.left(e);
}

QString ToStrings::TrimSpacesmit0(const QString& S) const
{
    const QString t = S.left(255);
    qsizetype b = 0, e = t.length();
    while (e > 0 && t[e - 1] == QLatin1Char(' '))
        --e;
    // NUL is skipped only at the front, and only blanks are stripped at the end. For example, "\0
    // ab \0" gives "ab \0", because the final NUL stops the end scan.
    while (b < e && (t[b] == QLatin1Char(' ') || t[b].unicode() == 0))
        ++b;
    return t.mid(b, e - b);
}

QString ToStrings::PadCh(const QString& S, QChar Ch, int Len) const
{
    // Text that is already long enough is returned whole, never shortened; LeftPadCh("7", '0', 3)
    // gives "007".
    if (S.length() >= Len) return S;
    return S + QString(Len - S.length(), Ch);
}

QString ToStrings::LeftPadCh(const QString& S, QChar Ch, int Len) const
{
    if (S.length() >= Len) return S;
    return QString(Len - S.length(), Ch) + S;
}

QString ToStrings::PadCut(const QString& S, int Laenge, bool isam) const
{
    // With isam false the text comes back neither cut nor padded. Otherwise PadCut("abc", 5, true)
    // gives "abc  " and PadCut("abcdef", 4, true) gives "abcd"; a negative length gives empty
    // text.
    if (!isam) return S;
    if (Laenge < 0) Laenge = 0;
    if (S.length() >= Laenge) return S.left(Laenge);
    // Padded in one piece: the text grows to its length, filled with blanks.
    QString r = S;
    r.resize(Laenge, QLatin1Char(' '));
    return r;
}

QString ToStrings::PadCutUpcase(const QString& S, int Laenge, bool isam) const
{
    // Cutting and padding happen before the case change.
    return AnsiUpperCase(PadCut(S, Laenge, isam));
}

QString ToStrings::CharStr(QChar Ch, int Len) const
{
    if (Len <= 0) return QString();
    // The result is capped at 255 characters.
    return QString(qMin(Len, 255), Ch);
}

QString ToStrings::CenterCh(const QString& S, QChar Ch, int Width) const
{
    if (S.length() >= Width) return S;
    QString r(Width, Ch);
    // Any odd extra space goes to the right. With width 5, "ab" and '-', from is 1, which gives
    // "-ab--".
    const int from = (Width - int(S.length())) / 2;
    r.replace(from, S.length(), S);
    return r;
}

// ---- Case -------------------------------------------------------------------------------------------

QString ToStrings::AnsiUpperCase(const QString& S) const
{
    return cp1252::upper(S);
}
QString ToStrings::AnsiLowerCase(const QString& S) const
{
    return cp1252::lower(S);
}

// Only ASCII letters change; accented letters stay as they are, unlike in AnsiUpperCase.
QString ToStrings::FastUpperCase(const QString& S) const
{
    QString r(S);
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(char16_t(c.unicode() - 32));
    return r;
}

QString ToStrings::FastLowerCase(const QString& S) const
{
    QString r(S);
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(char16_t(c.unicode() + 32));
    return r;
}

QChar ToStrings::UpCase(QChar c) const
{
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return QChar(char16_t(c.unicode() - 32));
    return c;
}

// ---- Characters, short strings and byte fields -------------------------------------------------------

QString ToStrings::char2str(char c) const
{
    // A NUL character gives empty text. Any other byte becomes the code point of the same value,
    // read as Latin-1.
    if (c == '\0') return QString();
    return QString(QChar(char16_t(uint8_t(c))));
}

QString ToStrings::char2str(QChar c) const
{
    if (c.unicode() == 0) return QString();
    return QString(c);
}

QChar ToStrings::str2char(const QString& s) const
{
    return s.isEmpty() ? QChar() : s[0];
}

char ToStrings::str2hpansichar(const QString& s) const
{
    // Characters above U+00FF keep only their low byte.
    return s.isEmpty() ? '\0' : char(s[0].unicode() & 0xFF);
}

QString ToStrings::Str2hpShortString(const QString& s) const
{
    // A short string holds 8-bit text: characters the code page lacks become '?'.
    return cp1252::decode(cp1252::encodeLeft(s, 255));
}

void ToStrings::Short(ByteRecord& rec, int off, int capacity, const QByteArray& value) const
{
    // The value is cut to the field's capacity before it is handed to the record.
    rec.setShortBytes(off, capacity, value.left(capacity));
}

QString ToStrings::dbStr(const QByteArray& a, int l) const
{
    // The length is clamped to 0 up to the array size. NUL bytes become blanks before trim, so
    // NUL-padded fields trim like blank-padded ones; bytes are mapped as Latin-1, not through
    // cp1252.
    const int n = qBound(0, l, int(a.size()));
    QString r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        const uint8_t b = uint8_t(a[i]);
        r.append(b == 0 ? QChar(QLatin1Char(' ')) : QChar(char16_t(b)));
    }
    return trim(r);
}

QString ToStrings::dbStr(const ByteRecord& rec, int off, int l) const
{
    // A bad offset or length gives empty text, and a length running past the record is shortened
    // to what remains.
    if (off < 0 || l <= 0 || off >= rec.size()) return QString();
    return dbStr(rec.raw(off, qMin(l, rec.size() - off)), l);
}

QByteArray ToStrings::dbStrmove(const QByteArray& a, int l) const
{
    if (l <= 0) return QByteArray();
    // The result is always exactly l bytes: cut, or padded with NUL.
    QByteArray r = a.left(l);
    if (r.size() < l) r.append(QByteArray(l - r.size(), '\0'));
    return r;
}

void ToStrings::putdbStr(QByteArray& a, int l, const QString& s) const
{
    if (l <= 0) return;
    // The array grows to l if it is shorter, but never shrinks. Only the first l bytes are
    // overwritten, filled with blanks after s ends, and characters of s beyond l are dropped.
    if (a.size() < l) a.resize(l);
    for (int i = 0; i < l; ++i)
        a[i] = i < s.length() ? char(s[i].unicode() & 0xFF) : ' ';
}

void ToStrings::putdbStr(ByteRecord& rec, int off, int l, const QString& s) const
{
    // The field is clipped at the record's end: at offset 10 with length 8 in a 14-byte record,
    // only 4 bytes are written.
    if (off < 0 || l <= 0 || off >= rec.size()) return;
    const int n = qMin(l, rec.size() - off);
    QByteArray field(n, ' ');
    putdbStr(field, n, s);
    rec.setRaw(off, field);
}

QString ToStrings::Konvert2Filename(const QString& s) const
{
    QString r(s);
    for (QChar& c : r)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) c = QLatin1Char('_');
    return r;
}

// ---- Lists, quoting and files ------------------------------------------------------------------------

// Empty pieces at the start vanish, later ones stay; the text behind the last separator is always an item.
void ToStrings::explode(const QString& trenner, const QString& s, QStringList* ts) const
{
    if (!ts) return;
    ts->clear();
    // An empty separator gives the whole text as one item.
    if (trenner.isEmpty()) {
        ts->append(s);
        return;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = s.indexOf(trenner, from);
        if (p < 0) break;
        const QString piece = s.mid(from, p - from);
        // For example, ";;a;;b" with ";" drops the two leading empty pieces and keeps the later
        // one, giving ["a", "", "b"]. Empty text gives [""].
        if (!(piece.isEmpty() && ts->isEmpty())) ts->append(piece);
        from = p + trenner.length();
    }
    ts->append(s.mid(from));
}

QString ToStrings::implode(const QString& trenner, const QStringList& ts) const
{
    QString r;
    // Every item is followed by the separator, so ["a", "b"] with "," gives "a,b,", and an empty
    // list gives empty text.
    for (const QString& item : ts)
        r += item + trenner;
    return r;
}

// An SQL text literal. NUL characters are left out: the database engine ends a statement at the first NUL,
// so one inside a literal would cut the statement short.
QString ToStrings::QuotedStr(const QString& s) const
{
    QString r;
    r.reserve(s.length() + 2);
    r += QLatin1Char('\'');
    for (QChar c : s) {
        if (c.unicode() == 0) continue;
        // Each quote is doubled: O'Neil becomes 'O''Neil'.
        if (c == QLatin1Char('\'')) r += QLatin1Char('\'');
        r += c;
    }
    r += QLatin1Char('\'');
    return r;
}

// Reads a whole text file without locking it. A byte-order mark selects UTF-8 or UTF-16; without one the file
// is Windows-1252. Lines end at CR LF, LF or CR; a final line break adds no empty line.
void ToStrings::LoadIntoStringsReadOnly(const QString& aFileName, QStringList& aStrings) const
{
    QFile f(aFileName);
    // On failure this throws EFOpenError with the file name and Qt's error text, and aStrings is
    // left as it was.
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(aFileName, f.errorString()));
    const QByteArray data = f.readAll();
    f.close();

    QString text;
    // The byte-order mark is dropped before decoding, so it does not reach the first line.
    if (data.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(data.mid(3));
    } else if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder dec(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = dec.decode(data.mid(2));
    } else {
        text = cp1252::decode(data);
    }

    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.length();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            // A CR LF pair ends one line, while a lone CR or LF each ends a line of its own, so
            // "a\r\n\nb" gives ["a", "", "b"].
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
    }
    // Text after the last break is added as a line; an empty file gives an empty list.
    if (start < n) lines.append(text.mid(start));
    aStrings = lines;
}

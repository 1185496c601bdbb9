// CSV values, ADIF fields, key strings, number keys, the key counter, registry values, the slashed zero and
// the repair of DOS-coded German letters.
#include "core/OOPShell.h"
#include "core/Registry.h"
#include "core/ToStrings.h"

namespace {

const QChar kQ = QLatin1Char('"');
const QString kQS = QStringLiteral("\";");
const QString kQC = QStringLiteral("\",");
const QChar kSemi = QLatin1Char(';');

enum class CsvForm { QuotedSemicolon, QuotedComma, Plain };

// Text behind the first occurrence of sep, or empty text when sep does not occur. A view into the line, so
// walking to a later column copies nothing.
QStringView behind(QStringView rest, QStringView sep)
{
    const qsizetype p = rest.indexOf(sep);
    return p < 0 ? QStringView() : rest.mid(p + sep.length());
}

// A key byte b travels in a QString as the character U+00b; this gives the byte back.
QByteArray keyBytesOf(const QString& s)
{
    QByteArray r;
    const qsizetype n = qMin<qsizetype>(s.length(), TKeyStr::kMaxLen);
    r.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        r.append(char(s[i].unicode() & 0xFF));
    return r;
}

} // namespace

// ---- TKeyStr -----------------------------------------------------------------------------------------

QByteArray TKeyStr::bytes() const
{
    return QByteArray(reinterpret_cast<const char*>(s.data()), usedLength());
}

TKeyStr TKeyStr::fromBytes(const QByteArray& raw)
{
    TKeyStr k;
    const int n = qMin<int>(int(raw.size()), kMaxLen);
    k.laenge = n;
    for (int i = 0; i < n; ++i)
        k.s[size_t(i)] = uint8_t(raw[i]);
    return k;
}

QByteArray TKeyStr::image() const
{
    ByteRecord rec(kImageSize);
    rec.setI32(0, laenge);
    rec.setRaw(4, QByteArray(reinterpret_cast<const char*>(s.data()), kMaxLen));
    return rec.bytes();
}

TKeyStr TKeyStr::fromImage(const QByteArray& image)
{
    const ByteRecord rec(image, kImageSize);
    TKeyStr k;
    k.laenge = rec.i32(0);
    const QByteArray raw = rec.raw(4, kMaxLen);
    for (int i = 0; i < kMaxLen; ++i)
        k.s[size_t(i)] = uint8_t(raw[i]);
    return k;
}

// ---- CSV ---------------------------------------------------------------------------------------------

QString ToStrings::FindeWertCSV(int Spalte, const QString& s, bool dotrim) const
{
    bool gefunden = false;
    return FindeWertCSVPrim(Spalte, s, gefunden, dotrim);
}

// Three line forms, decided once per line: quoted with semicolons ("a";"b") when the line holds `";"`, else
// quoted with commas ("a","b") when it holds `","`, else plain (a;b). In the first form the walk moves on only
// while a `";` lies ahead, so in '"a";"b";c;d' column 4 is not found: files of that form are quoted throughout.
QString ToStrings::FindeWertCSVPrim(int Spalte, const QString& s, bool& gefunden, bool dotrim) const
{
    gefunden = false;
    if (s.isEmpty() || Spalte < 1) return QString();

    CsvForm form = CsvForm::Plain;
    if (s.contains(QStringLiteral("\";\"")))
        form = CsvForm::QuotedSemicolon;
    else if (s.contains(QStringLiteral("\",\"")))
        form = CsvForm::QuotedComma;

    QStringView rest = s;
    for (int i = 1; i < Spalte; ++i) {
        switch (form) {
        case CsvForm::QuotedSemicolon:
            if (!rest.contains(kQS)) return QString();
            rest = rest.startsWith(kQ) ? behind(rest, kQS) : behind(rest, QStringView(&kSemi, 1));
            break;
        case CsvForm::QuotedComma:
            if (!rest.contains(kQC)) return QString();
            rest = behind(rest, kQC);
            break;
        case CsvForm::Plain:
            if (!rest.contains(kSemi)) return QString();
            rest = behind(rest, QStringView(&kSemi, 1));
            break;
        }
    }

    QString v;
    switch (form) {
    case CsvForm::QuotedSemicolon:
        if (!rest.contains(kQS) && !rest.contains(kSemi)) {
            v = rest.toString();
        } else if (rest.startsWith(kSemi)) {
            gefunden = true;
            return QString();
        } else if (!rest.startsWith(kQ)) {
            v = rest.left(rest.indexOf(kSemi)).toString();
        } else {
            const qsizetype p = rest.indexOf(kQS);
            v = (p < 0 ? rest.left(rest.indexOf(kSemi)) : rest.left(p + 1)).toString();
        }
        break;
    case CsvForm::QuotedComma: {
        const qsizetype p = rest.indexOf(kQC);
        v = (p < 0 ? rest : rest.left(p + 1)).toString();
        break;
    }
    case CsvForm::Plain: {
        const qsizetype p = rest.indexOf(kSemi);
        v = (p < 0 ? rest : rest.left(p)).toString();
        break;
    }
    }
    gefunden = true;

    if (dotrim) v = trim(v);
    if (v.startsWith(kQ)) v.remove(0, 1);
    if (v.endsWith(kQ)) v.chop(1);
    const QString t = trim(v);
    if (t.isEmpty()) return QString();
    return dotrim ? t : v;
}

// ---- ADIF --------------------------------------------------------------------------------------------

QString ToStrings::StrADIFs(const QString& head, const QString& wert, const QString& typ) const
{
    const QString w = trim(wert);
    QString r = QLatin1Char('<') + head + QLatin1Char(':') + QString::number(w.length());
    if (!typ.isEmpty()) r += QLatin1Char(':') + typ;
    r += QLatin1Char('>') + w + QLatin1Char(' ');
    return r;
}

// ---- Keys --------------------------------------------------------------------------------------------

TKeyStr ToStrings::Str2KeyStr(const QString& s) const
{
    return TKeyStr::fromBytes(keyBytesOf(s));
}

TKeyStr ToStrings::Str2KeyStr(const QByteArray& s) const
{
    return TKeyStr::fromBytes(s);
}

QString ToStrings::KeyStr2Str(const TKeyStr& s) const
{
    return QString::fromLatin1(s.bytes());
}

int ToStrings::strCmp(const TKeyStr& s1, const TKeyStr& s2) const
{
    return strCmp(KeyStr2Str(s1), KeyStr2Str(s2));
}

// The ISAM form carries the five key bytes unchanged (byte b as character U+00b), so Str2KeyStr gets the very
// same bytes back and the keys keep their order.
QString ToStrings::int2link(int i, bool isam) const
{
    if (isam) return QString::fromLatin1(OOPShell::LinkToKey(i));
    return Str(i, 0);
}

// Counts keys of up to three characters through 0-9, A-Z, a-z in each position.
QString ToStrings::IncStr(const QString& s, int b, QChar Leerz) const
{
    if (b <= 0) return QString();
    b = qMin(b, 255);
    QString r = PadCut(s, b, true);
    if (Leerz != QLatin1Char(' ')) r.replace(QLatin1Char(' '), Leerz);
    for (int pos = b; pos >= 1; --pos) {
        const QChar c = r[pos - 1];
        if (c < QLatin1Char('z')) {
            if (c == QLatin1Char('9'))
                r[pos - 1] = QLatin1Char('A');
            else if (c == QLatin1Char('Z'))
                r[pos - 1] = QLatin1Char('a');
            else if (c < QLatin1Char('0'))
                r[pos - 1] = QLatin1Char('0');
            else
                r[pos - 1] = QChar(char16_t(c.unicode() + 1));
            return r;
        }
        // Passed over: the carry resets only the second and third positions.
        if (pos == 3) {
            r[2] = QLatin1Char('0');
        } else if (pos == 2) {
            r[1] = QLatin1Char('0');
            if (b >= 3) r[2] = QLatin1Char('0');
        }
    }
    return QString();
}

// ---- Registry ----------------------------------------------------------------------------------------

bool ToStrings::LeseRegistryString(const QString& key, const QString& was, QString& ergebnis) const
{
    QString v;
    if (Registry::readString(Registry::Root::CurrentUser, key, was, v)) {
        ergebnis = v;
        if (!ergebnis.isEmpty()) return true;
    }
    if (Registry::readString(Registry::Root::LocalMachine, key, was, v)) {
        ergebnis = v;
        return !ergebnis.isEmpty();
    }
    return false;
}

bool ToStrings::SchreibeRegistryString(const QString& key, const QString& was, const QString& wert, int iwert) const
{
    for (Registry::Root root : {Registry::Root::CurrentUser, Registry::Root::LocalMachine}) {
        const bool ok =
            iwert >= 1 ? Registry::writeInteger(root, key, was, iwert) : Registry::writeString(root, key, was, wert);
        if (ok) return true;
    }
    return false;
}

// ---- Slashed zero and DOS letters --------------------------------------------------------------------

QString ToStrings::DoStrichNull(const QString& s) const
{
    if (!mitNullOn()) return s;
    return CharReplace(s, QLatin1Char('0'), QChar(char16_t(0x00D8)));
}

QString ToStrings::EntferneStrichNull(const QString& s) const
{
    return CharReplace(s, QChar(char16_t(0x00D8)), QLatin1Char('0'));
}

// German letters of DOS-coded text that was read as Windows text. The whole text is repaired, however long.
QString ToStrings::Konv2MW(const QString& s) const
{
    QString r(s);
    for (QChar& c : r) {
        switch (c.unicode()) {
        case 8222:
            c = QChar(char16_t(0x00E4));
            break; // „ -> ä
        case 8221:
            c = QChar(char16_t(0x00F6));
            break; // ” -> ö
        case 8482:
            c = QChar(char16_t(0x00D6));
            break; // ™ -> Ö
        case 381:
            c = QChar(char16_t(0x00C4));
            break; // Ž -> Ä
        case 353:
            c = QChar(char16_t(0x00DC));
            break; // š -> Ü
        case 225:
            c = QChar(char16_t(0x00DF));
            break; // á -> ß
        case 251:
            c = QLatin1Char('Y');
            break; // û -> Y
        default:
            break;
        }
    }
    return r;
}

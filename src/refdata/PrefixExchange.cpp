/*
 * Converts prefix records to and from a text exchange format: one line per record, 28 fields
 * separated by ';', texts cut to their record capacity, and floats as fixed 21-character decimals
 * with a comma. zeile and leseZeile mirror each other field by field in the same order, so a
 * change to one needs the same change in the other. alleZeilen walks the whole table and
 * schreibeDatei writes the result. ExportAlle runs this only for the maintainer station.
 */
#include "refdata/PrefixExchange.h"

#include "core/Cp1252.h"
#include "refdata/PrefixRecords.h"
#include "refdata/dbPrefix.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <cmath>
#include <cstdio>
#include <stdexcept>

using namespace prefixrec;

namespace prefixexchange {

namespace {
// The file knows no quoting: a field separator or line break inside a text would split the row, and the
// reader would drop it. Such characters are written as "," and a blank.
QByteArray feld(QByteArray v)
{
    v.replace(';', ',');
    v.replace('\r', ' ');
    v.replace('\n', ' ');
    return v;
}
QByteArray text(const ByteRecord& r, int off, int cap)
{
    // Takes the short text at off, at most cap bytes, with separators and line breaks replaced.
    return feld(r.shortBytes(off, cap));
}
QByteArray num(qint64 v)
{
    return QByteArray::number(v);
}
QByteArray charText(const ByteRecord& r, int off)
{
    // A zero byte becomes an empty field, which leseZeile turns back into 0.
    const uint8_t b = r.u8(off);
    return b == 0 ? QByteArray() : feld(QByteArray(1, char(b)));
}
} // namespace

QByteArray singleText(float v)
{
    // A stored value that is no number at all is written as 0, so that the field always reads as a number.
    // An infinite one does not fit the places, like any other too large value.
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) return QByteArray(21, '*');
    char buf[64];
    // Ten decimals in a width of 21 leave ten places before the mark, sign included, so 12.5
    // becomes 8 blanks followed by '12.5000000000'. A value that needs more places yields a longer
    // text and is written as 21 asterisks.
    std::snprintf(buf, sizeof buf, "%21.10f", double(v));
    QByteArray s(buf);
    if (s.size() != 21) return QByteArray(21, '*');
    // The mark is written as a comma; fl in leseZeile turns it back into a point before parsing.
    s.replace('.', ',');
    return s;
}

QByteArray zeile(const ByteRecord& r)
{
    QList<QByteArray> f;
    // This order is the file's column order, 28 fields, which leseZeile reads by the same indices.
    // Inoff is written as '+' for true and as an empty field for false.
    f << text(r, OffPrefix, CapPrefix) << text(r, OffDXCC, CapDXCC) << text(r, OffMenue, CapMenue)
      << text(r, OffWAZ, CapWAZ) << text(r, OffITU, CapITU) << text(r, OffContinent, CapContinent)
      << text(r, OffCountry, CapCountry) << text(r, OffQSLBureau, CapQSLBureau) << text(r, OffLOC, CapLOC)
      << num(r.u8(OffGlobusX)) << num(r.u8(OffGlobusY)) << num(r.i32(OffSeit)) << num(r.i32(OffBis))
      << num(r.i32(OffDXCC2bis)) << singleText(r.f32(OffGLaenge)) << text(r, OffDXCC2, CapDXCC2)
      << singleText(r.f32(OffBreite)) << charText(r, OffVonChar) << num(r.i16(OffADIFNr))
      << text(r, OffWiePref, CapWiePref) << (r.boolean(OffInoff) ? QByteArray("+") : QByteArray())
      << num(r.i16(OffZeitZ)) << text(r, OffBemerk, CapBemerk) << num(r.i32(OffDXCC3bis)) << text(r, OffDXCC3, CapDXCC3)
      << text(r, OffWAE, CapWAE) << charText(r, OffSel) << charText(r, OffIstPref);
    return f.join(';');
}

bool leseZeile(const QByteArray& lineIn, ByteRecord& r)
{
    QByteArray line = lineIn;
    // Trailing CR and LF are stripped, so the last field, f[27], carries no line break.
    while (line.endsWith('\r') || line.endsWith('\n'))
        line.chop(1);
    const QList<QByteArray> f = line.split(';');
    // A line with any other field count is refused before r is touched.
    if (f.size() != 28) return false;
    r = ByteRecord(SizePrefix);
    // Texts longer than the record's capacity are cut, not refused.
    auto t = [&](int off, int cap, const QByteArray& v) { r.setShortBytes(off, cap, v.left(cap)); };
    // A char field keeps only the first byte of its text.
    auto c = [&](int off, const QByteArray& v) { r.setU8(off, v.isEmpty() ? 0 : uint8_t(v[0])); };
    auto fl = [](const QByteArray& v) {
        QByteArray x = v.trimmed();
        x.replace(',', '.');
        // A field of asterisks does not parse, and toFloat then gives 0.
        return x.toFloat();
    };
    t(OffPrefix, CapPrefix, f[0]);
    t(OffDXCC, CapDXCC, f[1]);
    t(OffMenue, CapMenue, f[2]);
    t(OffWAZ, CapWAZ, f[3]);
    t(OffITU, CapITU, f[4]);
    t(OffContinent, CapContinent, f[5]);
    t(OffCountry, CapCountry, f[6]);
    t(OffQSLBureau, CapQSLBureau, f[7]);
    t(OffLOC, CapLOC, f[8]);
    // Values outside a field's width wrap in the casts: 300 in a byte field becomes 44.
    r.setU8(OffGlobusX, uint8_t(f[9].toInt()));
    r.setU8(OffGlobusY, uint8_t(f[10].toInt()));
    r.setI32(OffSeit, f[11].toInt());
    r.setI32(OffBis, f[12].toInt());
    r.setI32(OffDXCC2bis, f[13].toInt());
    r.setF32(OffGLaenge, fl(f[14]));
    t(OffDXCC2, CapDXCC2, f[15]);
    r.setF32(OffBreite, fl(f[16]));
    c(OffVonChar, f[17]);
    r.setI16(OffADIFNr, int16_t(f[18].toInt()));
    t(OffWiePref, CapWiePref, f[19]);
    r.setBoolean(OffInoff, f[20] == "+");
    r.setI16(OffZeitZ, int16_t(f[21].toInt()));
    t(OffBemerk, CapBemerk, f[22]);
    r.setI32(OffDXCC3bis, f[23].toInt());
    t(OffDXCC3, CapDXCC3, f[24]);
    t(OffWAE, CapWAE, f[25]);
    c(OffSel, f[26]);
    c(OffIstPref, f[27]);
    return true;
}

QByteArray alleZeilen(TdbPrefix& db)
{
    QByteArray out;
    // Walks from Erste(0) through Naechste until no record is left. Every line ends with CR LF,
    // which leseZeile strips again.
    for (bool ok = db.Erste(0); ok; ok = db.Naechste(false, true))
        out += zeile(db.GetRecPrefix()) + "\r\n";
    return out;
}

bool istPflegeStation(const QString& eigenesCall)
{
    // No maintainer call is configured in this build, so the export is reserved for the maintainer tool.
    static const QString pflegeCall;
    return !pflegeCall.isEmpty() && eigenesCall.trimmed() == pflegeCall;
}

void schreibeDatei(const QString& pfad)
{
    TdbPrefix db(ePrefix, eTreiberSQLite);
    const QByteArray out = alleZeilen(db);
    QFile f(pfad);
    // A failed open or a short write raises runtime_error naming the path and Qt's error text.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(pfad, f.errorString()).toStdString());
}

void ExportAlle(const QString& eigenesCall, const QString& dirDaten,
                const std::function<void(const QString&, const QString&)>& fertig)
{
    // Returns silently for any other station. fertig is only called after a complete write, since
    // a failure in schreibeDatei throws past it.
    if (!istPflegeStation(eigenesCall)) return;
    schreibeDatei(QDir(dirDaten).filePath(QLatin1String(FileName)));
    if (fertig) fertig(QString(), QStringLiteral("Export beendet"));
}

} // namespace prefixexchange

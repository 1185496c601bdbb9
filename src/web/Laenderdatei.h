#pragma once
// The country file of the hamradio-files package (cty.csv) as prefix data. One line per entity:
//   primary prefix, entity name, ADIF entity number, continent, CQ zone, ITU zone, latitude (north positive),
//   longitude (west positive), UTC offset in hours (west positive), the entity's prefixes separated by
//   blanks and closed by ";".
// A prefix may carry its own zones, "(CQ)" and "[ITU]", and its own "<lat/long>", "{continent}" and
// "~offset~"; a prefix written with "=" in front is one exact call. A primary prefix with "*" in front
// names an entity that counts for CQ and WAE but belongs to the DXCC entity of its ADIF number.
//
// The converter writes the rows of the prefix update's files: each prefix becomes a row of the prefix
// table ("pv6prefix.csv", 28 fields), each exact call a row of the special-prefix table ("pv6prefixs.csv",
// 11 fields), so the same import fills the tables from either source. Mapping:
//   - DXCC: the program's entity code of the ADIF number; the country name goes through the German names.
//   - zones: CQ zone into WAZ, ITU zone into ITU, the prefix's own zones where it gives them.
//   - longitude east positive; time zone in minutes with UTC = local time + value (Germany -60).
//   - locator: the six-character locator of the entity's (or the prefix's own) position.
//   - the first prefix of a DXCC entity is its main row ("H"); an entity with exact calls only gets a
//     main row whose prefix is its primary prefix as the file writes it (such as "3D2/C").
//   - "*" entities: DXCC of their ADIF number, their own code as WAE entity, their name as remark;
//     European DXCC entities carry their DXCC code as WAE entity too.
#include <QString>
#include <QStringList>

namespace laenderdatei {

struct Ergebnis
{
    QStringList prefixZeilen;  // lines of "pv6prefix.csv"
    QStringList specialZeilen; // lines of "pv6prefixs.csv"
    int entitaeten = 0;
};

// Converts the lines of a country file. False with the reason (and line number) in fehler for a line
// that is not an entity line; nothing is converted then.
bool konvertiere(const QStringList& zeilen, Ergebnis& ergebnis, QString& fehler);
// Reads and converts the file.
bool konvertiereDatei(const QString& pfad, Ergebnis& ergebnis, QString& fehler);

} // namespace laenderdatei

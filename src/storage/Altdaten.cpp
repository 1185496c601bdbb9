#include "storage/Altdaten.h"

#include "storage/DBFkt.h"
#include "storage/Sqlite.h"
#include "storage/SqliteDriver.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <filesystem>
#include <optional>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace altdaten {

namespace {

Bericht g_bericht;
bool g_sammeln = false;
// Where the report goes (the program tells the operator); empty: nowhere.
BerichtEmpfaenger g_empfaenger;

// Old data files whose conversion failed in this run, by their full path, as they were then: a later open of the
// same table does not read the unchanged file again and does not name it a second time.
struct Fehlschlag
{
    qint64 groesse = 0;
    QDateTime geaendert;
};
QHash<QString, Fehlschlag> g_fehlschlaege;
// The tables (upper-cased names) whose old data file waits in its place.
QSet<QString> g_wartend;
// Tables that hold rows, checked in this run for a fill that stands in for their old file (by upper-cased folder
// and name): a table is opened many times, and the check reads every row.
QSet<QString> g_ersatzGeprueft;
// Tables (upper-cased SQLite names) that hold such a fill unchanged, and those whose fill the old file replaced.
QSet<QString> g_vertreten;
QSet<QString> g_ersetzt;

const char* const kEndungen[] = {".DAT", ".IX", ".DIA"};

// A copy of the first n keys of a list.
ToKeys ersteSchluessel(const ToKeys* keys, int n)
{
    ToKeys r;
    if (keys)
        for (int k = 1; k <= qMin(n, keys->getLen()); ++k)
            r.add(keys->get(k).len, keys->get(k).dup, keys->get(k).sql);
    return r;
}

// The engine's questions while an old file is read: the index is never rebuilt with keys (a rebuild deletes
// records whose keys collide under the current key definitions), no file is created, no lock is waited for.
// Without keys a rebuild only renumbers the records of the working copy, so it may run.
bool frageOhneSchluessel(const QString&, IFDUserMsgType Msg)
{
    return Msg == IUIndexDefect;
}

bool frageMitSchluesseln(const QString&, IFDUserMsgType)
{
    return false;
}

int32_t i32(const char* b)
{
    return qFromLittleEndian<qint32>(b);
}

// The header of an old data file (slot 0: free chain head, free count, highest slot, record length, keys, dirty
// mark) and the file's size.
constexpr int kKopf = 21;
struct Kopf
{
    QByteArray bytes; // the header's bytes
    qint64 groesse = 0;
};

// Reads the size and the header of an open file; false on a read error.
bool leseKopf(QFile& in, Kopf& k)
{
    k.groesse = in.size();
    k.bytes.clear();
    if (k.groesse < kKopf) return true;
    k.bytes.resize(kKopf);
    return in.seek(0) && in.read(k.bytes.data(), kKopf) == kKopf;
}

// Counts the slots after the header that begin a record (first 4 bytes 0): among the first ganze slots, and
// among those up to slot bis. The file is read in blocks of whole slots. False on a read error.
bool zaehleAnfaenge(QFile& in, int laenge, qint64 ganze, qint64 bis, int& anfaenge, int& anfaengeBis)
{
    anfaenge = anfaengeBis = 0;
    const qint64 proBlock = qMax<qint64>(1, (qint64(256) * 1024) / laenge);
    QByteArray block;
    for (qint64 s = 1; s <= ganze; s += proBlock) {
        const qint64 n = qMin(proBlock, ganze - s + 1);
        block.resize(n * laenge);
        if (!in.seek(s * laenge) || in.read(block.data(), block.size()) != block.size()) return false;
        for (qint64 i = 0; i < n; ++i)
            if (i32(block.constData() + i * laenge) == 0) {
                ++anfaenge;
                if (s + i <= bis) ++anfaengeBis;
            }
    }
    return true;
}

// The old data file, checked before the engine sees it: the header must describe the table and the file must
// hold every slot the header counts. Empty when the file can be read, else the reason; erwartet is then the
// number of records a complete copy reads: the header's count, or, for variable records and for a file that was
// not closed (whose header may lag behind), the slots that begin a record. Only the header is read unless the
// slots have to be counted (variable records, a file not closed, a file cut short).
QString pruefeDatei(QFile& in, const Kopf& k, int satzLaenge, bool variabel, int& erwartet)
{
    if (k.groesse == 0) return QStringLiteral("die Datei ist leer (0 Bytes)");
    if (k.groesse < kKopf) return QStringLiteral("die Datei ist zu kurz (%1 Bytes)").arg(k.groesse);
    const char* b = k.bytes.constData();
    const int32_t freeHead = i32(b), freeCount = i32(b + 4), hoechster = i32(b + 8), laenge = i32(b + 12);
    if (laenge != satzLaenge) return QStringLiteral("Satzlänge %1 statt %2").arg(laenge).arg(satzLaenge);
    if (laenge < 21 || hoechster < 0 || freeCount < 0 || freeCount > hoechster ||
        (freeHead != -1 && (freeHead < 1 || freeHead > hoechster)))
        return QStringLiteral("der Dateikopf ist beschädigt");
    const bool geschlossen = b[20] != 1;
    const qint64 ganze = k.groesse / laenge - 1; // whole slots after the header
    int anfaenge = 0, anfaengeImKopf = 0;
    if ((ganze < hoechster || variabel || !geschlossen) &&
        !zaehleAnfaenge(in, laenge, ganze, hoechster, anfaenge, anfaengeImKopf))
        return QStringLiteral("die Datei lässt sich nicht lesen (%1)").arg(in.errorString());
    if (ganze < hoechster) {
        if (variabel)
            return QStringLiteral("die Datei ist abgeschnitten: sie endet nach %1 von %2 Blöcken, %3 Sätze davor")
                .arg(ganze)
                .arg(hoechster)
                .arg(anfaengeImKopf);
        return QStringLiteral("die Datei ist abgeschnitten: %1 von %2 Sätzen lesbar")
            .arg(anfaengeImKopf)
            .arg(hoechster - freeCount);
    }
    erwartet = variabel || !geschlossen ? anfaenge : hoechster - freeCount;
    return {};
}

std::filesystem::path fsPfad(const QString& datei)
{
    return std::filesystem::path(QFile::encodeName(datei).toStdString());
}

// Copies a file for the engine (in the kernel where the system can): the copy is writable whatever the rights of
// the old file, since the engine opens it for writing. False on failure.
bool kopiere(const QString& von, const QString& nach)
{
    std::error_code ec;
    if (!std::filesystem::copy_file(fsPfad(von), fsPfad(nach), ec) || ec) return false;
    std::filesystem::permissions(fsPfad(nach), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
    return !ec;
}

// Whether a copy of the data file holds the bytes that were checked: its size and its header (bytes 16..19,
// the number of keys, left out when the copy claims none).
bool kopieWieGeprueft(const QString& kopie, const Kopf& geprueft, bool ohneSchluessel)
{
    QFile f(kopie);
    Kopf k;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !leseKopf(f, k)) return false;
    if (k.groesse != geprueft.groesse || k.bytes.size() != geprueft.bytes.size()) return false;
    if (!ohneSchluessel || k.bytes.size() < kKopf) return k.bytes == geprueft.bytes;
    return k.bytes.left(16) == geprueft.bytes.left(16) && k.bytes.mid(16, 4) == QByteArray(4, '\0') &&
           k.bytes.mid(20) == geprueft.bytes.mid(20);
}

// A write error in the operator's words.
QString schreibGrund(const TSpeicherErgebnis& e)
{
    switch (e.code) {
    case TSpeicherErgebnis::Code::Ok:
        return QString();
    case TSpeicherErgebnis::Code::NichtGeschrieben:
        return QStringLiteral("es wurde nichts geschrieben");
    case TSpeicherErgebnis::Code::DatentraegerVoll:
        return QStringLiteral("der Datenträger ist voll");
    case TSpeicherErgebnis::Code::EinAusgabe:
        return QStringLiteral("der Datenträger meldet einen Schreib- oder Lesefehler");
    case TSpeicherErgebnis::Code::Gesperrt:
        return QStringLiteral("die Datenbank ist von einem anderen Programm gesperrt");
    case TSpeicherErgebnis::Code::Schluessel:
        return QStringLiteral("ein Schlüssel der neuen Tabelle lässt ihn nicht zu, er wäre doppelt");
    case TSpeicherErgebnis::Code::Anderer:
        break;
    }
    return QStringLiteral("Datenbankfehler (%1)").arg(e.text);
}

// Why the new table did not take the copy.
QString grundDesSchreibens(const ToDatBase::KonvertStand& st)
{
    using Schritt = ToDatBase::KonvertStand::Schritt;
    const QString von = st.erwartet >= 0 ? QStringLiteral(" von %1").arg(st.erwartet) : QString();
    const QString warum = schreibGrund(st.ergebnis);
    const QString mitWarum = warum.isEmpty() ? QString() : QStringLiteral(": ") + warum;
    switch (st.schritt) {
    case Schritt::Beginn:
        return QStringLiteral("die neue Tabelle ließ sich nicht zum Schreiben öffnen") + mitWarum;
    case Schritt::Umbau:
        return QStringLiteral("die Schlüssel der neuen Tabelle ließen sich nicht aufbauen") + mitWarum;
    case Schritt::Speichern:
        return QStringLiteral("die übernommenen Sätze ließen sich nicht speichern") + mitWarum;
    case Schritt::Satz:
        break;
    }
    if (st.doppelteNummer != 0)
        return QStringLiteral("Satz %1%2 hat die Nummer %3, die schon Satz %4 hat; unter einer Nummer stünden zwei "
                              "Einträge")
            .arg(st.gelesen)
            .arg(von)
            .arg(st.doppelteNummer)
            .arg(st.nummerSchonIn);
    if (st.ersetzen && st.gelesen == 0)
        return QStringLiteral("die bisherigen Zeilen der neuen Tabelle ließen sich nicht entfernen");
    return QStringLiteral("die neue Tabelle nahm Satz %1%2 nicht an").arg(st.gelesen).arg(von) + mitWarum;
}

// Why a copy ended without all records.
QString grundDerKopie(const ToDatBase::KonvertStand& st)
{
    const QString von = st.erwartet >= 0 ? QStringLiteral(" von %1").arg(st.erwartet) : QString();
    if (st.schreibfehler) return grundDesSchreibens(st);
    if (st.fehler == isamerr::ShortRead)
        return QStringLiteral("die Datei ist abgeschnitten: %1%2 Sätzen lesbar").arg(st.gelesen).arg(von);
    if (st.fehler == isamerr::ChainDamaged)
        return QStringLiteral("die Abschnitte eines Satzes sind beschädigt (nach %1%2 Sätzen)")
            .arg(st.gelesen)
            .arg(von);
    if (st.fehler != 0) return QStringLiteral("Lesefehler %1 nach %2%3 Sätzen").arg(st.fehler).arg(st.gelesen).arg(von);
    return QStringLiteral("nur %1%2 Sätzen lesbar").arg(st.gelesen).arg(von);
}

// The report's lines about the texts of a converted file that were not taken as they stood; the first ones of a
// file are named one by one.
QStringList texteZeilen(const QString& voll, const std::vector<ToDatBase::KonvertStand::Text>& texte)
{
    constexpr size_t kEinzeln = 20;
    QStringList r;
    for (size_t i = 0; i < texte.size() && i < kEinzeln; ++i) {
        const auto& t = texte[i];
        const QString was = t.angegeben > 0 ? QStringLiteral("%1 Zeichen angegeben, das Feld fasst %2; nur so weit "
                                                             "gelesen")
                                                  .arg(t.angegeben)
                                                  .arg(t.kapazitaet)
                                            : QStringLiteral("Nullbytes weggelassen");
        r << voll + QStringLiteral(", Satz %1, Feld %2: ").arg(t.satz).arg(t.feld) + was;
    }
    if (texte.size() > kEinzeln) r << voll + QStringLiteral(": und %1 weitere").arg(texte.size() - kEinzeln);
    return r;
}

// ---- Fills that stand in for an old file: one row per table in the table's own database, with the fingerprint
// of the table's rows right after the fill and the name of the source.

const char* const kMarken = "AltdatenErsatz";

struct Marke
{
    QByteArray abdruck;
    QString quelle;
};

SqlConnectionPtr verbindung(TdbTreiber* t)
{
    return t && t->SqLiteTreiber ? t->SqLiteTreiber->connection() : nullptr;
}

void bindeText(sqlite3_stmt* st, int n, const QString& text)
{
    const QByteArray b = text.toUtf8();
    sqlite3_bind_text(st, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// The fingerprint of a table's rows: every column of every row, in the order of the row ids; empty when the rows
// cannot be read. Raises SqlError.
QByteArray abdruck(SqlConnection& con, const QString& tabelle)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    sqlite3_stmt* st = con.prepare(QStringLiteral("SELECT * FROM \"%1\" ORDER BY hrowID").arg(tabelle));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
            const int typ = sqlite3_column_type(st, c);
            QByteArray feld(1, char('0' + typ));
            if (typ == SQLITE_INTEGER) {
                feld += QByteArray::number(sqlite3_column_int64(st, c));
            } else if (typ == SQLITE_FLOAT) {
                feld += QByteArray::number(sqlite3_column_double(st, c), 'g', 17);
            } else if (typ != SQLITE_NULL) {
                const void* p = sqlite3_column_blob(st, c);
                const int laenge = sqlite3_column_bytes(st, c);
                feld += QByteArray::number(laenge) + ':';
                if (p) feld += QByteArray(static_cast<const char*>(p), laenge);
            }
            h.addData(feld + '|');
        }
        h.addData(QByteArrayView("\n"));
    }
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? h.result() : QByteArray();
}

bool hatMarken(SqlConnection& con)
{
    sqlite3_stmt* st = con.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(QLatin1String(kMarken)));
    const bool da = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_reset(st);
    return da;
}

// The note of the fill that stands in for the table's old file; none when there is none. Raises SqlError.
std::optional<Marke> leseMarke(SqlConnection& con, const QString& tabelle)
{
    if (!hatMarken(con)) return std::nullopt;
    sqlite3_stmt* st =
        con.prepare(QStringLiteral("SELECT Abdruck, Quelle FROM %1 WHERE Tabelle = ?1").arg(QLatin1String(kMarken)));
    bindeText(st, 1, tabelle.toUpper());
    std::optional<Marke> m;
    if (sqlite3_step(st) == SQLITE_ROW) {
        const void* p = sqlite3_column_blob(st, 0);
        m = Marke{p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, 0)) : QByteArray(),
                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))};
    }
    sqlite3_reset(st);
    if (m && m->abdruck.isEmpty()) return std::nullopt;
    return m;
}

void loescheMarke(SqlConnection& con, const QString& tabelle)
{
    if (!hatMarken(con)) return;
    sqlite3_stmt* st = con.prepare(QStringLiteral("DELETE FROM %1 WHERE Tabelle = ?1").arg(QLatin1String(kMarken)));
    bindeText(st, 1, tabelle.toUpper());
    sqlite3_step(st);
    sqlite3_reset(st);
}

// Opens the old table in holder h: true when opened; else nummer is the engine's number of the failure.
bool oeffne(ToDatBase& def, TdbTreiber* h, int SizeRec, int SizeVarRec, const QString& name, const QString& pfad,
            const ToKeys& keys, FuncBuildKey KeyFunc, bool Netz, int32_t& nummer)
{
    nummer = 0;
    try {
        if (def.initTreiberIsam(h, SizeRec, SizeVarRec, name, pfad, keys.getLen(), std::move(KeyFunc), Netz, &keys) !=
            0) {
            nummer = oIsamEngine->IFDLowError();
            return false;
        }
        IFDriver* d = h->isam();
        if (!d) return false;
        oIsamEngine->setIFDError(0);
        d->IFDOpenFile();
        if (oIsamEngine->IFDError() == 0) return true;
    } catch (...) {
        // The engine's database error: the file does not open.
    }
    nummer = oIsamEngine->IFDLowError();
    while (h->isam())
        def.CloseIsamTreiber(h);
    return false;
}

bool verschiebe(const QString& von, const QString& nach)
{
    if (QFile::exists(nach) && !QFile::remove(nach)) return false;
    if (QFile::rename(von, nach)) return true;
    // Another file system: copy, then remove.
    if (!QFile::copy(von, nach)) return false;
    if (QFile::remove(von)) return true;
    QFile::remove(nach);
    return false;
}

void melde()
{
    if (g_sammeln) return;
    berichte();
}

} // namespace

QString findeDatei(const QString& folder, const QString& name)
{
    QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return name;
    const QStringList treffer = dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System);
    return treffer.isEmpty() ? QString() : treffer.first();
}

void installiere(BerichtEmpfaenger empfaenger)
{
    ToDatBase::konvertierung() = &pruefe;
    g_empfaenger = std::move(empfaenger);
}

void entferne()
{
    ToDatBase::konvertierung() = nullptr;
    g_empfaenger = nullptr;
    g_fehlschlaege.clear();
    g_wartend.clear();
    g_ersatzGeprueft.clear();
    g_vertreten.clear();
    g_ersetzt.clear();
}

bool merkeErsatz(TdbTreiber* tabelle, const QString& quelle)
{
    const SqlConnectionPtr con = verbindung(tabelle);
    if (!con) return false;
    const QString name = tabelle->SqLiteTreiber->tabelleName();
    try {
        const QByteArray a = abdruck(*con, name);
        if (a.isEmpty()) return false;
        con->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Tabelle TEXT PRIMARY KEY, Abdruck BLOB NOT NULL, "
                                 "Quelle TEXT NOT NULL)")
                      .arg(QLatin1String(kMarken)));
        sqlite3_stmt* st = con->prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (Tabelle, Abdruck, Quelle) VALUES "
                                                       "(?1, ?2, ?3)")
                                            .arg(QLatin1String(kMarken)));
        bindeText(st, 1, name.toUpper());
        sqlite3_bind_blob(st, 2, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        bindeText(st, 3, quelle);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) return false;
    } catch (const SqlError&) {
        return false;
    }
    g_vertreten.insert(name.toUpper());
    return true;
}

const Bericht& bericht()
{
    return g_bericht;
}

void sammle(bool an)
{
    g_sammeln = an;
}

bool wartet(const QString& tabelle)
{
    return g_wartend.contains(tabelle.toUpper());
}

bool vertreten(const QString& tabelle)
{
    return g_vertreten.contains(tabelle.toUpper());
}

bool ersetzt(const QString& tabelle)
{
    return g_ersetzt.contains(tabelle.toUpper());
}

void hinweis(const QString& text)
{
    if (!g_bericht.hinweise.contains(text)) g_bericht.hinweise << text;
}

void berichte()
{
    g_sammeln = false;
    const Bericht b = std::exchange(g_bericht, Bericht{});
    if (b.uebernommen.isEmpty() && b.nichtLesbar.isEmpty() && b.nichtAngenommen.isEmpty() && b.geaendert.isEmpty() &&
        b.nichtArchiviert.isEmpty())
        return;
    QString text;
    if (!b.uebernommen.isEmpty())
        text += QStringLiteral("Übernommen:\n") + b.uebernommen.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!b.texte.isEmpty())
        text += QStringLiteral("\nTexte, die nicht so übernommen wurden, wie sie im Satz stehen (eine Länge über ihr "
                               "Feld hinaus wird nur so weit gelesen, wie das Feld reicht; Nullbytes werden "
                               "weggelassen). Prüfen Sie diese Einträge:\n") +
                b.texte.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!b.nichtLesbar.isEmpty())
        text += QStringLiteral("\nNicht lesbar, nicht übernommen (die Dateien bleiben an ihrem Platz):\n") +
                b.nichtLesbar.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!b.nichtAngenommen.isEmpty())
        text += QStringLiteral("\nNicht übernommen, weil die neue Tabelle ihre Sätze so nicht aufnehmen kann (nichts "
                               "davon wurde übernommen, die Dateien bleiben an ihrem Platz):\n") +
                b.nichtAngenommen.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!b.nichtLesbar.isEmpty() || !b.nichtAngenommen.isEmpty())
        text += QStringLiteral("\nLegen Sie eine heile Kopie der Datei an dieselbe Stelle: sie wird beim nächsten "
                               "Start übernommen, solange Sie in ihrer Tabelle nichts eintragen oder ändern. Oder "
                               "verschieben Sie die Datei (mit ihren .IX- und .DIA-Dateien) aus dem Ordner: dann "
                               "bleibt es bei der neuen Tabelle.\n");
    if (!b.geaendert.isEmpty())
        text += QStringLiteral("\nNicht übernommen, weil ihre Tabelle inzwischen Ihre eigenen Einträge hält (die "
                               "Dateien bleiben an ihrem Platz):\n") +
                b.geaendert.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                QStringLiteral("\nIhre Änderungen werden nicht überschrieben. Brauchen Sie die alte Datei nicht "
                               "mehr, verschieben Sie sie (mit ihren .IX- und .DIA-Dateien) aus dem Ordner.\n");
    // Each part of the report is a paragraph of its own.
    if (!b.hinweise.isEmpty()) text += QLatin1Char('\n') + b.hinweise.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!b.nichtArchiviert.isEmpty())
        text += QStringLiteral("\nÜbernommen, aber nicht nach PVOLD verschoben:\n") +
                b.nichtArchiviert.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!g_empfaenger) return;
    Meldung m;
    m.ueberschrift = QStringLiteral("Alte Datendateien");
    m.text = text.trimmed();
    m.achtung = !(b.texte.isEmpty() && b.nichtLesbar.isEmpty() && b.nichtAngenommen.isEmpty() &&
                  b.geaendert.isEmpty() && b.nichtArchiviert.isEmpty());
    g_empfaenger(m);
}

void pruefe(ToDatBase& def, TdbTreiber* Tr, TdbTreiber* TrLocal, int SizeRec, int SizeVarRec, const QString& DateiName,
            int AnzKey, FuncBuildKey KeyFunc, bool Netz, enumDBKonvertTyp Konverttyp, void*, const ToKeys* arrKey,
            const ToKeys* arrKeyIsam, bool leer)
{
    if (!TrLocal) return;
    const QFileInfo info(DateiName);
    const QString ordner = info.absolutePath() + QLatin1Char('/');
    QString name = info.fileName();
    // A table that holds rows converts only in place of a fill that stands in for its old file, unchanged since:
    // checked once per run, and only when an old file is there.
    std::optional<Marke> marke;
    const SqlConnectionPtr con = verbindung(TrLocal);
    const QString tabelle = TrLocal->SqLiteTreiber ? TrLocal->SqLiteTreiber->tabelleName().toUpper() : QString();
    if (!leer && Konverttyp != eTreiberKonvertImmer) {
        const QString schluessel = (ordner + name).toUpper();
        if (!con || g_ersatzGeprueft.contains(schluessel)) return;
        g_ersatzGeprueft.insert(schluessel);
        try {
            marke = leseMarke(*con, tabelle);
            if (!marke || findeDatei(ordner, name + QStringLiteral(".DAT")).isEmpty()) return;
            if (abdruck(*con, tabelle) != marke->abdruck) {
                g_vertreten.remove(tabelle);
                g_wartend.insert(name.toUpper());
                const QString pfad = ordner + findeDatei(ordner, name + QStringLiteral(".DAT"));
                g_bericht.geaendert << QDir::toNativeSeparators(pfad) + QStringLiteral(": die Tabelle ") + tabelle +
                                           QStringLiteral(" wurde geändert, seit sie aus ") + marke->quelle +
                                           QStringLiteral(" gefüllt wurde");
                melde();
                return;
            }
        } catch (const SqlError&) {
            return; // what the table holds is not known: it stays as it is
        }
        g_vertreten.insert(tabelle);
    }
    // The table of the earlier generation under its old name.
    if (name.compare(QLatin1String("PV6IOTA"), Qt::CaseInsensitive) == 0 &&
        findeDatei(ordner, name + QStringLiteral(".DAT")).isEmpty()) {
        const QString alt = findeDatei(ordner, QStringLiteral("PV5IOTA.DAT"));
        if (!alt.isEmpty()) QFile::rename(ordner + alt, ordner + name + QStringLiteral(".DAT"));
    }
    const QString dat = findeDatei(ordner, name + QStringLiteral(".DAT"));
    if (dat.isEmpty()) {
        TrLocal->wurdekonvertiert = 2;
        g_wartend.remove(name.toUpper());
        return;
    }
    if (!oIsamEngine || !oIsamEngine->IsamInitialized()) return; // nothing can read it: it waits
    const QString pfad = ordner + dat;
    const QFileInfo datInfo(pfad);
    // Refused before in this run and not changed since: it still waits, and was named already.
    const auto vorher = g_fehlschlaege.constFind(pfad);
    if (vorher != g_fehlschlaege.cend() && vorher->groesse == datInfo.size() &&
        vorher->geaendert == datInfo.lastModified())
        return;

    // The engine opens the files under the name they have on disk.
    const QString stamm = dat.left(dat.size() - 4);
    const bool variabel = SizeRec != SizeVarRec;
    QString grund;
    ToDatBase::KonvertStand stand;
    stand.ersetzen = marke.has_value();
    bool ok = false;
    // The old files are only read. The engine works on copies of them: it may replay a log in the dialog file,
    // rebuild an index, or write the header when it closes the file. The data file is checked first (its header,
    // and its slots where they must be counted), then copied; the copy must hold the bytes that were checked.
    Kopf kopf;
    {
        QFile in(pfad);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            grund = QStringLiteral("die Datei lässt sich nicht öffnen (%1)").arg(in.errorString());
        else if (!leseKopf(in, kopf))
            grund = QStringLiteral("die Datei lässt sich nicht lesen (%1)").arg(in.errorString());
        else
            grund = pruefeDatei(in, kopf, SizeVarRec, variabel, stand.erwartet);
    }
    QTemporaryDir arbeit;
    if (grund.isEmpty() && !arbeit.isValid())
        grund = QStringLiteral("kein Platz für eine Arbeitskopie (%1)").arg(arbeit.errorString());
    const QString mit = arbeit.filePath(QStringLiteral("mit/"));
    const QString ohne = arbeit.filePath(QStringLiteral("ohne/"));
    if (grund.isEmpty()) {
        const QString kopie = mit + stamm + QStringLiteral(".DAT");
        bool kopiert = QDir().mkpath(mit) && kopiere(pfad, kopie) && kopieWieGeprueft(kopie, kopf, false);
        for (const char* endung : {".IX", ".DIA"}) {
            const QString datei = findeDatei(ordner, name + QLatin1String(endung));
            if (kopiert && !datei.isEmpty()) kopiert = kopiere(ordner + datei, mit + stamm + QLatin1String(endung));
        }
        if (!kopiert) grund = QStringLiteral("die Arbeitskopie lässt sich nicht anlegen");
    }
    // The copy without keys is made only when the one with them does not open: taken again from the old file
    // (the engine may have changed the first copy), its header claims no keys (bytes 16..19), and the index is
    // not copied.
    auto kopieOhneSchluessel = [&] {
        const QString kopie = ohne + stamm + QStringLiteral(".DAT");
        if (!QDir().mkpath(ohne) || !kopiere(pfad, kopie)) return false;
        {
            QFile f(kopie);
            if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !f.seek(16) ||
                f.write(QByteArray(4, '\0')) != 4)
                return false;
        }
        return kopieWieGeprueft(kopie, kopf, true);
    };

    if (grund.isEmpty()) {
        const ToKeys keys = ersteSchluessel(arrKeyIsam ? arrKeyIsam : arrKey, AnzKey);
        TdbTreiber eigener;
        TdbTreiber* h = Tr ? Tr : &eigener;
        int32_t nummer = 0;
        // First with the table's keys; when the index does not fit them, the copy without keys is read without
        // any index.
        oIsamEngine->SetYesNoRequest(&frageMitSchluesseln);
        bool offen = oeffne(def, h, SizeRec, SizeVarRec, name, mit + stamm, keys, KeyFunc, Netz, nummer);
        bool ohneAngelegt = true;
        if (!offen) {
            oIsamEngine->SetYesNoRequest(&frageOhneSchluessel);
            ohneAngelegt = kopieOhneSchluessel();
            if (ohneAngelegt)
                offen =
                    oeffne(def, h, SizeRec, SizeVarRec, name, ohne + stamm, ToKeys(), FuncBuildKey(), false, nummer);
        }
        if (offen) {
            if (Konverttyp == eTreiberKonvertImmer) TrLocal->trLeereTabelle(false);
            try {
                ok = def.Konvertiere(h, TrLocal, Konverttyp, SizeRec, &stand);
            } catch (...) {
                ok = false;
            }
            while (h->isam())
                def.CloseIsamTreiber(h);
            if (!ok) grund = grundDerKopie(stand);
        } else if (!ohneAngelegt) {
            grund = QStringLiteral("die Arbeitskopie lässt sich nicht anlegen");
        } else {
            grund = QStringLiteral("die Datei lässt sich nicht öffnen (Fehler %1)").arg(nummer);
        }
        oIsamEngine->SetYesNoRequest(&ToDBFkt::UserYesNo);
    }
    if (!ok) {
        g_fehlschlaege.insert(pfad, {datInfo.size(), datInfo.lastModified()});
        g_wartend.insert(name.toUpper());
        (stand.schreibfehler ? g_bericht.nichtAngenommen : g_bericht.nichtLesbar)
            << QDir::toNativeSeparators(pfad) + QStringLiteral(": ") + grund;
        melde();
        return;
    }
    g_fehlschlaege.remove(pfad);
    g_wartend.remove(name.toUpper());
    TrLocal->wurdekonvertiert = 1;
    const int saetze = TrLocal->trUsedRecs();
    QString zeile = dat + QStringLiteral(": ") + QString::number(saetze) +
                    (saetze == 1 ? QStringLiteral(" Satz") : QStringLiteral(" Sätze"));
    if (marke) {
        // The fill it replaced is gone, and with it its note.
        try {
            loescheMarke(*con, tabelle);
        } catch (const SqlError&) {
            // A note left behind no longer fits the rows: it only keeps an old file placed again from replacing them.
        }
        g_vertreten.remove(tabelle);
        g_ersetzt.insert(tabelle);
        zeile += QStringLiteral(" (ersetzt die Einträge aus ") + marke->quelle + QLatin1Char(')');
    }
    g_bericht.uebernommen << zeile;
    g_bericht.texte << texteZeilen(QDir::toNativeSeparators(pfad), stand.texte);
    // The old files move into PVOLD only now that their table is complete.
    const QString archiv = ordner + QStringLiteral("PVOLD/");
    QDir().mkpath(archiv);
    bool alleVerschoben = true;
    for (const char* endung : kEndungen) {
        const QString datei = findeDatei(ordner, name + QLatin1String(endung));
        if (!datei.isEmpty() && !verschiebe(ordner + datei, archiv + datei)) alleVerschoben = false;
    }
    if (!alleVerschoben) g_bericht.nichtArchiviert << QDir::toNativeSeparators(pfad);
    melde();
}

} // namespace altdaten

#pragma once
// The QSO table of one contest log, read and written past the table object: the look-ups of the duplicate
// rules (key columns only), the walk over every stored record image, the rewrite of one image and of one
// record number. All of it runs on prepared statements of the contest database's own connection, so it sees
// and joins the transaction in progress. A failing statement answers "nothing found" or false.
#include "logdb/ContestRecords.h"
#include "storage/Sqlite.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ContestQSOTabelle
{
public:
    // The key columns of one QSO row.
    struct Zeile
    {
        QString call, mode;
        int32_t datum = 0;
        qint64 nr = 0; // the record number
    };
    // Called per row in the look-up's order; true ends the walk (the row is the one looked for).
    using ZeilenFunk = std::function<bool(const Zeile&)>;

    explicit ContestQSOTabelle(int logNummer);
    ~ContestQSOTabelle();
    ContestQSOTabelle(const ContestQSOTabelle&) = delete;
    ContestQSOTabelle& operator=(const ContestQSOTabelle&) = delete;

    // Whether the contest database is open.
    bool offen() const { return m_con != nullptr; }
    const QString& name() const { return m_tab; }

    // ---- look-ups; each returns true when f accepted a row ----
    // The QSOs of the band with exactly this call and mode.
    bool bandCallMode(uint8_t band, const QString& call, const QString& mode, const ZeilenFunk& f);
    // The QSOs of the band from this call on, in call order.
    bool bandAbCall(uint8_t band, const QString& call, const ZeilenFunk& f);
    // The QSOs of the band whose call holds a "/" after its first character and whose part after that "/"
    // lies in [von, bis), in call order (through an index of the log over exactly that part).
    bool bandNachPrefix(uint8_t band, const QString& von, const QString& bis, const ZeilenFunk& f);
    // The QSOs with this call on this day, in time order.
    bool callAmTag(const QString& call, int32_t datum, const ZeilenFunk& f);
    // The QSOs with this call, in date and time order.
    bool call(const QString& call, const ZeilenFunk& f);
    // One QSO with this call, whichever the index finds first (the whole-log duplicate check only asks whether
    // there is one; it need not sort them).
    bool einCall(const QString& call, const ZeilenFunk& f);

    // The look-up of one key value: the QSOs whose columns hold exactly the values given (compared with "=", the
    // text columns without regard to case as the table declares them), in the order of key k of the table
    // object (its columns, rows of equal values by record number), as the table object's search for that value
    // and its steps on from the row found give them. One prepared statement, stepped a row at a time while the
    // object lives; nothing else may use the table's connection between two steps.
    // While the database's read lock is held (SqlConnection::LeseSperre) and nothing is written, the rows of the
    // look-up made last are kept: the same look-up again (a multiplier checked on each band in turn) gives them
    // without a statement.
    class Werte
    {
    public:
        Werte(ContestQSOTabelle& t, int key, const QList<QPair<QString, QString>>& gleich);
        ~Werte();
        Werte(const Werte&) = delete;
        Werte& operator=(const Werte&) = delete;
        // The next row into q (its number and its date column applied to the image); false after the last one.
        bool naechste(TContLog& q);
        // The look-up could not be made or a step failed: its answers are not to be trusted.
        bool fehler() const { return m_fehler; }
        // How many look-ups were answered from the rows kept (for the tests).
        static qint64 gemerkteAntworten();

    private:
        bool starte();
        std::shared_ptr<SqlConnection> m_con;
        QString m_sql;
        QStringList m_werte;
        void* m_st = nullptr;
        // The bytes of the first few values while they are short ASCII texts, bound from here without a copy.
        std::array<std::array<char, 64>, 4> m_kurz;
        bool m_fehler = false;
        bool m_ende = false;
        // Rows handed out so far, and the kept rows this look-up reads from or adds to (0: none).
        int m_gegeben = 0;
        quint64 m_merkNr = 0;
    };

    // The stored record image of record number nr, with that number set; false when there is none.
    bool lade(qint64 nr, TContLog& q);
    // Every QSO in record-number order, its number and its date column applied to the image. f returns false to
    // stop. False when the table could not be read.
    bool alle(const std::function<bool(TContLog&)>& f);
    // The same walk in the order of key k (1-based) of the table object: the key's columns, rows of equal
    // values by record number. One row is held at a time.
    bool alleNachSchluessel(int key, const std::function<bool(TContLog&)>& f);
    // The walk of alleNachSchluessel stepped by its caller, on a statement of its own: several may run at once
    // and the table's other look-ups stay free. Nothing may write to the table while one steps.
    class Schluessellauf
    {
    public:
        Schluessellauf(ContestQSOTabelle& t, int key);
        ~Schluessellauf();
        Schluessellauf(const Schluessellauf&) = delete;
        Schluessellauf& operator=(const Schluessellauf&) = delete;
        // The next row into q (its number and its date column applied to the image); false after the last one
        // and when the walk could not be made or a step failed.
        bool naechste(TContLog& q);
        // The statement could not be made or a step failed.
        bool fehler() const { return m_fehler; }

    private:
        std::shared_ptr<SqlConnection> m_con;
        void* m_st = nullptr;
        bool m_fehler = false;
    };

    // Whether the record numbers, walked upwards from 0, step by at most 1 (a walk of key "Nummer" finds no
    // number more than one above the number before it). True in an empty log; false when the table could not
    // be read.
    bool ohneLuecke(bool& ohne);
    // The QSOs from record number ab on (exclusive), in record-number order; with a pattern only those whose
    // call matches it (LIKE, "\" escapes).
    bool abNummer(qint64 ab, const QString& callMuster, const std::function<void(TContLog&&)>& f);

    // The number of QSOs in the log and the band of the last QSO in record-number order (0 in an empty log):
    // a count by the table's pages and one seek, no pass over the rows.
    struct LogStand
    {
        int gesamt = 0;
        uint8_t letztesBand = 0;
    };
    bool stand(LogStand& z);

    // Writes a new record image for record number nr. Raises SqlError when the write fails.
    void schreibeBild(qint64 nr, const QByteArray& bild);
    // Gives the row of record number jetzt the number soll; true when exactly that row changed.
    bool setzeNummer(qint64 jetzt, qint64 soll);

    // Makes sure the index behind bandNachPrefix exists (logs written before it get it on first use; a
    // read-only file goes without it, the look-up then reads the band).
    void pruefeNachPrefixIndex();

private:
    // The SQL ordering of key k (1-based): its columns, then the record number; empty for no such key.
    static QString ordnungVon(int key);
    // Every QSO in the order of the SQL ordering given.
    bool walk(const QString& ordnung, const std::function<bool(TContLog&)>& f);
    // The look-ups of the duplicate rules, each one text per table.
    enum class Suche { BandCallMode, BandAbCall, BandNachPrefix, CallAmTag, Call, EinCall };
    static constexpr size_t kSuchen = 6;
    // What follows the table's name in the look-up's text: its condition and order.
    static QString suchBedingung(Suche art);
    bool zeilen(Suche art, const std::function<void(void*)>& binde, const ZeilenFunk& f);

    std::shared_ptr<SqlConnection> m_con;
    QString m_tab;
};

namespace contestdb {
// Whether a table of this name exists in the contest database.
bool tabelleVorhanden(const QString& name);

// While one lives, the contest database's read lock is kept from one look-up to the next (see
// SqlConnection::LeseSperre): for the many look-ups of one check of an entry.
class LeseSperre
{
public:
    LeseSperre();
    ~LeseSperre();
    LeseSperre(const LeseSperre&) = delete;
    LeseSperre& operator=(const LeseSperre&) = delete;

private:
    std::unique_ptr<SqlConnection::LeseSperre> m_sperre;
};

// The read lock of the contest database that the holds keep now (SqlConnection::leseSperreEpoche, 0 while none
// is held) and the rows written through its connection since it opened: while both stay the same, what was read
// still stands.
std::pair<quint64, qint64> gehaltenerLeseStand();

// While one lives, the contest database's connection keeps up to twice the pages of the whole file in memory (at
// most 256 MB): a rebuild of a large log in one transaction changes more pages than the usual cache holds, which
// then writes them to the file before the commit and reads them back for the next rows, more often the larger the
// log. The cache size of before is set again at the end.
class GrosserSeitenvorrat
{
public:
    GrosserSeitenvorrat();
    ~GrosserSeitenvorrat();
    GrosserSeitenvorrat(const GrosserSeitenvorrat&) = delete;
    GrosserSeitenvorrat& operator=(const GrosserSeitenvorrat&) = delete;

private:
    SqlConnectionPtr m_con;
    qint64 m_vorher = 0;
};
} // namespace contestdb

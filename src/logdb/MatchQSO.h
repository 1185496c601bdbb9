#pragma once
// Condition matching on logbook QSOs: a column (global column number), an operator and a list of values,
// tested against one field value in memory or turned into an SQL condition for the logbook tables. The SQL
// form never holds a value of the list: every value is a bound parameter ("?" in the text, in order).
#include <QString>
#include <QVariantList>

class TdbProject;

enum enumMatchOperator : uint8_t {
    eMatchGleich,
    eMatchUngleich,
    eMatchGroesserAls,
    eMatchKleinerAls,
    eMatchGroesserGleich,
    eMatchKleinerGleich,
    eMatchLeer,
    eMatchNichtLeer,
    eMatchBeginntMit,
    eMatchEndetMit,
    eMatchBeginntNichtMit,
    eMatchEndetNichtMit,
    eMatchEnthaelt,
    eMatchEnthaeltNicht,
    eMatchAehnlich,
    eMatchInDatei,
    eMatchNichtInDatei,
};

// An SQL condition with its bound values: the text holds one "?" per value, in order.
struct TSqlBedingung
{
    QString sql;
    QVariantList werte;
    bool leer() const { return sql.isEmpty(); }
    // Appends another condition with a joining word (" AND ", " OR "); an empty side is left out.
    void anhaengen(const TSqlBedingung& b, const QString& verbinder);
    // Wraps the text in parentheses (nothing for an empty condition).
    TSqlBedingung geklammert() const;
};

class ToMatchQSO
{
public:
    // True when the value of column FeldNr satisfies the condition.
    bool ExecuteVergleich(const QString& Feldwert, const QString& Bedingungen, int FeldNr, enumMatchOperator Op) const;
    // The SQL condition in parentheses, or an empty one when the project has no SQL column for FeldNr.
    // querytable chooses the "like" form of "begins with" in all cases.
    TSqlBedingung ErstelleSQL(int FeldNr, enumMatchOperator Op, const QString& Bedingungen, TdbProject* dbProjectFest,
                              bool querytable) const;

    // Internal steps, public for their tests.
    static QString NormalisiereBedingungen(const QString& L, int c);
    static QString NormalisiereFeldwert(const QString& v, int c);
    bool VergleicheEinzeln(int c, const QString& v, const QString& b, enumMatchOperator o) const;
    TSqlBedingung ErstelleSQLEinzeln(int c, const QString& N, bool querytable, TdbProject* project, enumMatchOperator o,
                                     const QString& b) const;
    static bool IstNullWert(const QString& s);
};

extern ToMatchQSO* oMatchQSO;
void createMatchQSO();
void destroyMatchQSO();

namespace logbuch {
// Similarity of two texts by shared letter groups (the item s1 against the value s2).
bool IstAehnlich(const QString& s1, const QString& s2);
bool Aehnlich_Prozent(const QString& s1, const QString& s2, uint8_t& prozent, QString& prozentText);
int Aehnlich_Normalisiere(const QString& s, QString& normalisiert);
int Aehnlich_NGramme(const QString& heu, const QString& text, int laenge, int& gewichtGetestet, int n);
} // namespace logbuch

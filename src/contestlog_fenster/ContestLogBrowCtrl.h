#pragma once
// The QSO list of the contest log window on the browse panel: the panel shows the log's table in its first
// key over the keyset data set, so only the rows on the screen are read; every column is a calculated field,
// one cell of the QSO's row text. The controller keeps the call search (a bound "contains" condition), the
// column widths in the contest header and the list's state across a restart (the panel's column state).
#include "browse/DatenBrowCtrl.h"
#include "contestlog/ContestLogListe.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TBrowZeilenZugriff;
class TdbContest;

// Calls back after the watched widget was resized.
class TListenBreitenWaechter : public QObject
{
public:
    explicit TListenBreitenWaechter(std::function<void()> nachher) : m_nachher(std::move(nachher)) {}
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<void()> m_nachher;
};

class TContestLogBrowCtrl : public TDatenBrowCtrl
{
public:
    static constexpr int kBrowID = 47;

    // kopf: the header table whose current record is the log's header (its widths are kept there).
    TContestLogBrowCtrl(ThpBrow* Brow, TdbContest* dbContestQSO, TdbContest* kopf, ThpForm* SkalForm,
                        const LogListeKontext& k);
    ~TContestLogBrowCtrl() override;

    // Binds the panel to the table (key 1, no range) and shows the last QSO.
    void InitBrowLayout();
    void DoBrowSetHeaderFooter() override;
    int DoBrowSortList2Key(int, QString& LKey, QString& HKey) override;
    // The call search: a term of two or more characters lists the QSOs whose call contains it, an empty term
    // the whole log; a term of one character changes nothing. True when the list was filtered anew.
    bool sucheCall(const QString& term);
    const QString& suchterm() const { return m_suchterm; }
    // The value of a calculated field ("zelle<n>": cell n of the row text).
    QVariant berechneFeld(const TBrowZeilenZugriff& z, const QString& feld);
    // Width of column i (from 1): the width kept in the header, else the width of the caption with its blanks.
    int spaltenBreite(int i);
    // Keeps the column widths in the header (written when it changed).
    void speicherLogSpalten();
    // Puts the column widths into a copy of the header.
    void spaltenInKopf(TContestKopf& k);
    // The captions of the columns (trimmed).
    QStringList titel() const;

    // The newer look (not for a screen reader) shows the QSOs as owner-drawn rows, one column a field.
    bool zeigtListe() const;
    void DoDBListeUeberschrift() override;
    void DoDBListePaintPanel(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle) override;
    // The list's columns with their widths in pixels for the current row width, fitted by the owner-drawn list
    // (which writes the header of the first list view from them).
    struct ListenSpalte
    {
        LogListenFeld feld;
        int pixel = 0; // the column with the gap after it (as the header has it)
        int text = 0;  // the room of its text
        bool rechts = false;
        bool mitte = false;
    };
    std::vector<ListenSpalte> listenSpalten() const;
    LogListeKontext kontext;
    bool formskaliert = true;

private:
    std::unique_ptr<TListenBreitenWaechter> m_breitenWaechter;
    TdbContest* m_kopf = nullptr;
    QString m_suchterm;
    // The cells of the rows whose texts were built last (by row id, with the record image they were built from):
    // the calculated fields ask for a row's text once per cell, the painting row by row, the widths of the columns
    // column by column over the rows on the screen.
    struct Zeile
    {
        QByteArray bild;
        QStringList zellen;
    };
    QHash<qint64, Zeile> m_zeilen;
};

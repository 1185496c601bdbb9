#pragma once
// The QSO list writer of paper, E-Log (ALL, BND, TXT) and the plain CSV list.
#include "output/AusgabeTreiber.h"

#include <QStringList>

class TListenSchreiberPapier : public IListenSchreiber
{
public:
    void kopf(TAlleRout& w, TListenLauf& lauf, QChar band) override;
    QString zeile(TAlleRout& w, TListenLauf& lauf, const TContLog& qso) override;
    void ende(TAlleRout& w, TListenLauf& lauf) override;

    // Title, blank line and column head (the column head only for CSV).
    static QStringList kopfZeilen(const TAlleRout& w, const TContestRec& r, const TContestKopf& kopf, QChar band);
    static QString zeileText(const TAlleRout& w, int lfdnr, const TContestRec& r, const TContestKopf& kopf,
                             const TContLog& q);
    // The score block, every line right-aligned to MaxZeilenlaenge.
    static QStringList endeZeilen(TAlleRout& w, int MaxZeilenlaenge, const TContestRec& r, const TContestKopf& kopf,
                                  const TContestKopfZus& zus, const TQsoFolge& qsos);
    // The band column: the band name without its last character in width 4, a "c" of "cm" dropped.
    static QString bandSpalte(const TAlleRout& w, QChar code);
};

// Installs the list writer for paper, E-Log and CSV into the drivers.
void installiereListenSchreiber();

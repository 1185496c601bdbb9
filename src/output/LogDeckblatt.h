#pragma once
// The cover sheet's own sections (address, title, numbers, category, further header data, band table, extras,
// declaration). The line lists hold the texts in order; "\x01" and "\x02" mark where bold starts and ends.
#include "output/AusgabeTreiber.h"

#include <QStringList>

class TDeckblattLayout : public IDeckblattLayout
{
public:
    void kopfteil(TAlleRout& w, Lauf& lauf) override;
    void tabelle(TAlleRout& w, Lauf& lauf) override;
    void linie(TAlleRout& w, Lauf& lauf) override;
    void schluss(TAlleRout& w, Lauf& lauf) override;

    static QStringList kopfZeilen(const TAlleRout& w, const TContestRec& r, const TContestKopf& kopf);
    static QStringList tabellenZeilen(const TAlleRout& w, const Lauf& lauf);
    static QStringList zusatzZeilen(const Lauf& lauf);
    static QStringList erklaerungZeilen(const TAlleRout& w, const TContestRec& r, const TContestKopf& kopf);
    static QString unterstrich(const TContestRec& r);
};

void installiereDeckblattLayout();

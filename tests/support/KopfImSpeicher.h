#pragma once
// A contest header table in memory for the tests of the rules and the writers: it holds one header; positioning
// on a stored header and writing it back answer gelingt.
#include "logdb/ContestKopfTabelle.h"

class KopfImSpeicher : public IContestKopfTabelle
{
public:
    TContestKopf kopf;
    bool gelingt = true;

    TContestKopf getRecKopf() const override { return kopf; }
    void setRec(const TContestKopf& k) override { kopf = k; }
    bool FindByRef(int) override { return gelingt; }
    bool Change() override { return gelingt; }
};

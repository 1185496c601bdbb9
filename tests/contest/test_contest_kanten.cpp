// The edge cases of the contest definitions as one table: contest code, participation kind and header or
// station variant on the left, the expected record fields on the right.
#include "contest/ContestFkt.h"
#include "logdb/ContestRecords.h"
#include "refdata/ToBaender.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

struct Variante
{
    QString dok = "G01";
    int odx = 0;
    QString ldk = "K";
    QString plz = "50667";
    bool eigenbau = false;
    QString datumVon;          // empty: the header has no date
    QString name = "Hannelore Musterfrau";
    QString ort = "50667 Köln";
};

class NurKopf : public IContestKopfTabelle
{
public:
    TContestKopf kopf;
    TContestKopf getRecKopf() const override { return kopf; }
    void setRec(const TContestKopf& k) override { kopf = k; }
    bool FindByRef(int) override { return false; }
    bool Change() override { return false; }
};

QString menge(const TByteSet& s)
{
    QStringList l;
    for (int i = 0; i < 256; ++i)
        if (s.test(size_t(i))) l << QString::number(i);
    return l.join(',');
}

// The fields the table checks, as texts.
QMap<QString, QString> felder(QChar code, int art, const Variante& v)
{
    TContestFkt fkt;
    fkt.umgebung = [v] {
        ContestUmgebung u;
        u.eigLoc = "JO31AB";
        u.eigName = v.name;
        u.eigOrt = v.ort;
        u.callPlain = "DL1ABC/P";
        u.callDatei = "DL1ABC_P";
        u.heute = QDate(2024, 5, 17);
        return u;
    };
    fkt.setzeSprache = [](uint8_t) {};
    NurKopf t;
    t.kopf.setTeilnahmeart(uint8_t(art));
    t.kopf.setDOK(v.dok);
    t.kopf.setODX(v.odx);
    t.kopf.setLDK(v.ldk);
    t.kopf.setstdPLZ_ukwmodevorgabe(v.plz);
    t.kopf.setstdeigenbau_ukwrstsnichtsperren(v.eigenbau);
    if (!v.datumVon.isEmpty()) t.kopf.setDatumVon(contestdb::datumAusText(v.datumVon));
    TContestRec r;
    fkt.InitContestRec(r, &t, code, false, 1);

    QStringList modes;
    for (const QString& m : r.ModeArray)
        if (!m.isEmpty()) modes << m;
    QString baender;
    for (QChar c : r.BandArray)
        if (!c.isNull()) baender += c;
    return {
        {"modes", modes.join(',')},
        {"bands", baender},
        {"multi", menge(r.MultiSet)},
        {"druck", menge(r.Drucken)},
        {"empf", menge(r.DruckEmpfohlen)},
        {"dupe", QString::number(int(r.Callbegrenzung))},
        {"R2", QString::number(r.ZweitRSTr)}, {"S2", QString::number(r.ZweitRSTs)},
        {"R3", QString::number(r.DrittRSTr)}, {"S3", QString::number(r.DrittRSTs)},
        {"R4", QString::number(r.ViertRSTr)}, {"S4", QString::number(r.ViertRSTs)},
        {"P2", r.sZweitRSTs}, {"P3", r.sDrittRSTs}, {"P4", r.sViertRSTs},
        {"C2", r.RST2caption}, {"C3", r.RST3caption}, {"C4", r.RST4caption},
        {"M1", r.cMultiName}, {"M2", r.cmulti2name}, {"M3", r.cmulti3name},
        {"swl", r.SWLMode ? "1" : "0"},
        {"digimode", r.Digimode},
        {"cabband", r.CabrilloBand}, {"cabmode", r.CabrilloMode}, {"cabpower", r.CabrilloPower},
        {"cabop", r.CabrilloOperator},
        {"kat1", r.Kategorien[0].s}, {"kat1kurz", r.Kategorien[0].sdatei},
        {"kat1ref", QString::number(r.Kategorien[0].BandBisZeitRef)},
        {"druckcaption", r.Druckcaption},
        {"datumvon", r.DatumVon},
        {"zeitbandauto", r.ZeitBandAuto ? "1" : "0"},
        {"dokmulti1", r.DOKMultiErlaubtArray[0]},
        {"distriktmulti", QString(r.DistriktMultiErlaubtArray.data(), 26).remove(QChar())},
        {"nichtmulti", r.DOKMultiNichtErlaubt},
        {"multipro", QString::number(r.MultiPro)},
        {"hilfe", QString::number(r.Hilfeindex)},
        {"fenster1", r.BandBisZeit[0].Datumvon + " " + r.BandBisZeit[0].zeitvon + "-" + r.BandBisZeit[0].zeitbis +
                         " " + QString(r.BandBisZeit[0].band.data(), 10).remove(QChar())},
    };
}

struct Fall
{
    QChar code;
    int art;
    Variante variante;
    QMap<QString, QString> erwartet;
};

Variante mit(std::function<void(Variante&)> f)
{
    Variante v;
    f(v);
    return v;
}

const QString kMaximilian = "Maximilian Mustermann";

} // namespace

TEST(ContestKanten, DefinitionsGiveTheExpectedFields)
{
    ToBaender eigeneTabelle;
    ToBaender* vorher = oBaender;
    if (!oBaender) oBaender = &eigeneTabelle;

    const QList<Fall> faelle = {
        // General VHF contest and the bands by kind.
        {'0', 1, {}, {{"modes", ""}, {"bands", ""}, {"druck", "1,2,3,4,5,6,7"}, {"R2", "0"}}},
        {'V', 0, {}, {{"modes", "CW"}, {"bands", "ab"}, {"cabmode", "CW"}, {"P3", "50667"}, {"hilfe", "500010201"},
                      {"druckcaption", "MVP-Contest 2024"}, {"fenster1", "18.03.2023 13:00:00-15:00:00 b"},
                      {"zeitbandauto", "1"}, {"dokmulti1", ""}}},
        {'V', 1, mit([](Variante& v) { v.datumVon = "18.03.2023"; }), {{"druckcaption", "MVP-Contest 2023"}}},
        {'V', 6, {}, {{"modes", "SSB,CW,FM,PR"}, {"bands", "kl"}, {"R3", "6"}, {"P3", "JO31AB"}, {"cabmode", "MIXED"}}},
        {'V', 8, {}, {{"dokmulti1", "MCM"}, {"distriktmulti", "V"}, {"bands", "abkl"}}},
        {'V', 9, {}, {{"swl", "1"}, {"P2", ""}, {"P3", ""}, {"modes", "SSB,CW,DIGITAL"}}},
        {'B', 4, {}, {{"swl", "1"}, {"bands", "bckl"}, {"R3", "6"}, {"P2", ""}, {"nichtmulti", "G01"},
                      {"hilfe", "500010301"}, {"kat1ref", "1"}, {"distriktmulti", "AP"}}},
        {'D', 0, {}, {{"R2", "7"}, {"C2", "Nr"}, {"P3", "G01"}, {"M3", "Callmulti"}, {"multi", "2,3,4,10"}}},
        {'q', 0, {}, {{"P3", "A"}, {"P4", "Hannelore"}, {"modes", "CW"}, {"bands", "b"}, {"dupe", "9"}}},
        {'q', 7, mit([](Variante& v) { v.odx = 70; }), {{"P3", "C"}, {"P4", "Hannelore/70"}, {"bands", "c"}}},
        {'H', 6, {}, {{"cabop", "MULTI-OP"}, {"S2", "7"}, {"R2", "8"}, {"P2", ""}, {"M1", "Area"}, {"M2", ""}}},
        {'H', 7, {}, {{"swl", "1"}, {"S2", "8"}, {"druck", "1,2,4,5,6,7,9,10"}}},
        {'E', 2, mit([](Variante& v) { v.name = "Hannelore"; }),
         {{"P3", "Hannelore"}, {"multi", "2,3,5,9,14"}, {"empf", "5,6"}, {"bands", "kl"}, {"multipro", "1"}}},
        {'F', 3, {}, {{"cabband", "2M"}, {"R3", "6"}, {"M2", "Loc"}, {"multi", "4"}}},
        {'J', 2, {}, {{"multi", "2,3,4,5"}, {"M3", "Loc"}, {"cabband", "2M"}}},
        {'R', 0, {}, {{"modes", ""}, {"bands", ""}, {"dupe", "2"}, {"R2", "4"}}},
        {'R', 1, {}, {{"bands", "k"}, {"multi", "4,6,10"}, {"cabband", "2M"}, {"C3", "Loc"}}},
        {'R', 2, {}, {{"dupe", "0"}, {"bands", "l"}}},
        {'5', 3, {}, {{"modes", "DIGITAL"}, {"bands", "bcegijkl"}, {"P2", "50"}, {"druck", "3,4,5,6"}}},
        {'P', 1, mit([](Variante& v) { v.odx = -1; }), {{"P2", "XX"}, {"multi", ""}}},
        {'P', 1, mit([](Variante& v) { v.odx = 7; }), {{"P2", "07"}}},
        {'G', 6, {}, {{"bands", "lmnopqst"}, {"cabband", "ALL"}, {"R3", "6"}}},
        {'N', 1, {}, {{"datumvon", "17.05.2024"}, {"multi", "5"}}},
        {'S', 5, {}, {{"swl", "1"}, {"dupe", "0"}, {"cabmode", "CW"}}},
        {'T', 9, {}, {{"R2", "0"}, {"S2", "0"}, {"C2", ""}, {"P2", ""}, {"multi", ""}, {"M1", ""},
                      {"digimode", "FT4"}, {"modes", "DIGITAL"}}},
        {'T', 7, {}, {{"dupe", "9"}, {"cabband", "ALL"}, {"bands", "mnopqs"}}},
        {'T', 1, {}, {{"dupe", "10"}, {"cabband", "80M"}, {"cabmode", "CW"}, {"digimode", ""}}},
        {'L', 9, {}, {{"cabband", "ALL"}, {"cabmode", "MIXED"}, {"multipro", "3"}}},
        {'U', 5, {}, {{"zeitbandauto", "0"}, {"P3", "JO31"}, {"multi", "4,5"}}},
        {'U', 1, {}, {{"zeitbandauto", "1"}}},
        // Kinds above the highest an entry handles: no bands, no modes.
        {'Z', 7, {}, {{"modes", ""}, {"bands", ""}, {"dupe", "8"}}},
        {'C', 6, {}, {{"modes", ""}, {"bands", ""}}},
        {'K', 9, {}, {{"modes", ""}, {"bands", ""}, {"cabband", ""}}}, // only kinds 0 to 8 set it
        {'I', 3, {}, {{"modes", ""}, {"bands", ""}}},
        {'O', 15, {}, {{"modes", ""}, {"bands", ""}}},
        {'O', 0, {}, {{"modes", "CW"}, {"bands", "cb"}}},
        // Header variants.
        {'C', 1, mit([](Variante& v) { v.dok = ""; }), {{"S2", "7"}, {"R2", "4"}, {"C2", "Nr"}, {"P2", ""}}},
        {'C', 1, {}, {{"S2", "4"}, {"C2", "DOK"}, {"P2", "G01"}, {"zeitbandauto", "1"}}},
        {'Q', 1, mit([](Variante& v) { v.dok = ""; }), {{"S2", "7"}, {"C2", "DOK"}, {"P2", ""}}},
        {'Q', 4, {}, {{"S2", "4"}, {"C2", "DOK"}, {"P2", "JO31AB"}, {"R3", "6"}, {"C3", "LOC"}, {"S3", "0"}}},
        {'Q', 1, {}, {{"kat1kurz", "A: KW SSB"}, {"P2", "G01"}}},
        {'1', 1, mit([](Variante& v) { v.dok = ""; }), {{"S3", "0"}, {"P3", ""}, {"R3", "4"}}},
        {'1', 0, {}, {{"modes", ""}, {"cabmode", ""}, {"cabpower", ""}, {"bands", "i"}, {"R2", "7"}, {"S3", "4"}}},
        {'1', 4, {}, {{"modes", "CW"}, {"cabpower", "HIGH"}, {"cabmode", "CW"}}},
        {'!', 1, mit([](Variante& v) { v.dok = ""; }), {{"P3", "NM"}}},
        {'!', 4, {}, {{"P3", "G01"}, {"modes", "CW"}, {"multi", "10,22"}}},
        {QChar(10), 1, mit([](Variante& v) { v.odx = -1; }), {{"P3", "XX"}, {"cabband", "80M"}}},
        {QChar(10), 1, mit([](Variante& v) { v.odx = 5; }), {{"P3", "05"}, {"kat1kurz", "BUG2024-DL1ABC/P"}}},
        {'f', 1, {}, {{"P3", ""}, {"kat1kurz", "HNYC2024-DL1ABC_P"}, {"cabpower", "1"}}},
        {'f', 4, mit([](Variante& v) { v.odx = 1234; v.datumVon = "01.01.2023"; }),
         {{"P3", "1234"}, {"kat1kurz", "HNYC2023-DL1ABC_P"}, {"swl", "1"}, {"cabpower", "4"}}},
        {'A', 0, mit([](Variante& v) { v.datumVon = "03.10.2023"; }),
         {{"kat1kurz", "DTC2024-DL1ABC/P"}, {"cabpower", "QRP"}, {"R2", "17"}, {"S2", "0"}, {"P2", "K"},
          {"druckcaption", "Deutscher Telegraphie-Contest 2023"}}},
        {'A', 2, {}, {{"cabpower", "LOW"}}},
        {'Y', 5, mit([](Variante& v) { v.odx = 2; }), {{"swl", "1"}, {"modes", "CW"}, {"bands", "b"}}},
        {'Y', 3, {}, {{"swl", "0"}, {"P3", "JO31"}, {"multi", "4,5"}, {"distriktmulti", "Z"}}},
        {'O', 1, mit([](Variante& v) { v.dok = "ABCDE"; v.name = kMaximilian; }), {{"P2", "Maximilian"}}},
        {'O', 3, mit([](Variante& v) { v.dok = "ABCDE"; v.name = kMaximilian; }), {{"P2", "Maxi"}, {"P4", "JO31AB"}}},
        {'O', 8, mit([](Variante& v) { v.dok = "ABCDE"; v.name = "Maximilianus"; }), {{"P2", "Maximilianu"}}},
        {'l', 1, {}, {{"P3", "Hannelore Köln"}, {"S3", "0"}, {"cabband", "80M"}}},
        {'l', 1, mit([](Variante& v) { v.name = "Hannelore"; v.ort = "Köln"; }), {{"P3", "Hannelore Köln"}}},
        {'l', 5, {}, {{"cabband", "-"}, {"bands", ""}}},
        {'Z', 1, mit([](Variante& v) { v.eigenbau = true; }), {{"P3", "IPA"}, {"R4", "12"}, {"S4", "0"}, {"C4", "US-State"}}},
        {'Z', 1, {}, {{"P3", ""}}},
        {'o', 3, {}, {{"swl", "1"}, {"bands", "klmnopq"}, {"dupe", "4"}, {"distriktmulti", "ABCDEFGHIKLMNOPQRSTUVWXYZ"}}},
        {'3', 2, {}, {{"swl", "1"}, {"dokmulti1", "1N"}, {"distriktmulti", "N"}}},
        {'2', 1, {}, {{"datumvon", ""}, {"P3", "JO31"}}},
    };

    for (const Fall& f : faelle) {
        const auto ist = felder(f.code, f.art, f.variante);
        for (auto it = f.erwartet.begin(); it != f.erwartet.end(); ++it) {
            ASSERT_TRUE(ist.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(ist.value(it.key()).toStdString(), it.value().toStdString())
                << "code " << int(f.code.unicode()) << " kind " << f.art << " field " << it.key().toStdString();
        }
    }
    oBaender = vorher;
}

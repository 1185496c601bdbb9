#include "contestlog/QSOLoeschen.h"

#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "contestlog/EntryModel.h"
#include "core/Messages.h"
#include "core/ToSetups.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace qsoloeschen {

namespace {

const QString kFehlerNeuaufbau = QStringLiteral("Fehler beim Neuaufbau der Datenbank");

// Key 4 orders by record number, key 1 by date and time.
constexpr int kKeyNummer = 4;
constexpr int kKeyDatum = 1;
// How many rows of the rebuild one table object writes.
constexpr size_t kSchreibLauf = 512;

uint8_t kopfTyp(const LogUmgebung& u)
{
    return u.kopf ? uint8_t(u.kopf->neuRecContestKopf.typ()) : 0;
}
int logNummer(const LogUmgebung& u)
{
    return u.kopf ? u.kopf->neuRecContestKopf.Nummer() : 0;
}

// The progress window of the renumbering; absent without windows or when not wanted.
class Fortschritt
{
public:
    Fortschritt(bool mit, int max)
    {
        if (mit) m_ctrl = hpFortschritt(QString(), QStringLiteral("Neunummerierung"), std::max(max, 1));
    }
    // Every 10th step is shown; a cancel request is not honoured.
    void schritt(int pos, int neuMax = 0)
    {
        if (!m_ctrl || (pos % 10 != 0 && neuMax == 0)) return;
        bool abbruch = false;
        m_ctrl->UpdateAnzeige(QString(), pos, abbruch, neuMax);
    }

private:
    std::unique_ptr<TFortschrittAnzeige> m_ctrl;
};

// Whether the QSO's sent exchange carries its overall serial number (a contest without a number field sends
// it when nothing else is to be sent).
bool lfdNummerGesendet(const TContLog& q)
{
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(TContestFkt::GetRSTs(q), s1, s2, s3, s4);
    const QString n = QString::number(q.lfdNummer()).rightJustified(3, QLatin1Char('0'));
    return q.lfdNummer() > 0 && (s2.trimmed() == n || s3.trimmed() == n);
}

} // namespace

bool mitLfdNummer(const TContestRec& r)
{
    return r.ZweitRSTs == 7 || r.DrittRSTs == 7 || r.ViertRSTs == 7;
}

namespace {
bool neuNummerieren(const LogUmgebung& u, bool erzwingen, bool cmultianpassen, int& neueNummern, bool nurUmbau);
} // namespace

bool NeuNummerierung(const LogUmgebung& u, bool erzwingen, bool cmultianpassen)
{
    int neueNummern = 0;
    return neuNummerieren(u, erzwingen, cmultianpassen, neueNummern, false);
}

bool NeuNummerierungGezaehlt(const LogUmgebung& u, bool erzwingen, bool cmultianpassen, int& neueNummern)
{
    return neuNummerieren(u, erzwingen, cmultianpassen, neueNummern, false);
}

bool BeendeContest(EntryModel& m, const LogUmgebung& u)
{
    m.BerechneAlleMultiesUndAnzQSO();
    return NeuNummerierungZumSchluss(u);
}

bool NeuNummerierungZumSchluss(const LogUmgebung& u)
{
    int neueNummern = 0;
    return neuNummerieren(u, false, false, neueNummern, true);
}

namespace {

// nurUmbau: a log that is not rebuilt is not walked either (nothing reads the marks evaluated afterwards).
bool neuNummerieren(const LogUmgebung& u, bool erzwingen, bool cmultianpassen, int& neueNummern, bool nurUmbau)
{
    neueNummern = 0;
    if (!u.rec || !u.kopf) return false;
    const TContestRec& r = *u.rec;
    if (u.multi.leeren) u.multi.leeren();

    TdbContest log(enumContest::eContestQSO, logNummer(u));
    ContestQSOTabelle tabelle(logNummer(u));
    const bool lfd = mitLfdNummer(r);
    const int anzahl = log.UsedRecs();
    if (lfd && anzahl == 0) {
        log.LeereTabelle(false);
        return true;
    }
    Fortschritt fortschritt(u.mitFortschritt, anzahl);
    const uint8_t typ = kopfTyp(u);
    const bool immerNeu = typ == 'E' || typ == 7;
    // The order of the log: record numbers with a sent serial number, else date and time.
    const int key = lfd ? kKeyNummer : kKeyDatum;

    bool voll = erzwingen || immerNeu;
    if (!voll && !lfd) {
        bool ohne = false;
        if (!tabelle.ohneLuecke(ohne)) return false;
        voll = !ohne;
    }

    if (!voll && nurUmbau) return true;
    if (!voll) {
        // The numbers are in order: only the marks are evaluated again, nothing is written. The walk is one read
        // of the database: the searches of the evaluation share its lock instead of taking one each.
        if (typ == 'L' && u.multi.bandZaehlerLeeren) u.multi.bandZaehlerLeeren();
        std::optional<contestdienste::ContestTransaktion> lesen;
        try {
            lesen.emplace();
        } catch (const std::exception&) {
            // Without it every search takes its own lock; the walk is the same.
        }
        int i = 0;
        const bool ok = tabelle.alleNachSchluessel(key, [&](TContLog& q) {
            if (u.multi.pruefe) u.multi.pruefe(q);
            fortschritt.schritt(++i);
            return true;
        });
        if (lesen) lesen->commit();
        return ok;
    }

    // The log in its order, held as record images only while it is rebuilt: the table is emptied below.
    std::vector<char> bilder;
    bilder.reserve(size_t(std::max(anzahl, 0)) * size_t(TContLog::Size));
    // A serial number that went to the other station stays what it was. One that was never sent follows the
    // record numbers, so the list, the stored number and the number of the next QSO close up together.
    bool lfdBleibt = lfd;
    if (!tabelle.alleNachSchluessel(key, [&](TContLog& q) {
            const QByteArray b = q.bytes();
            bilder.insert(bilder.end(), b.constData(), b.constData() + TContLog::Size);
            if (!lfdBleibt && lfdNummerGesendet(q)) lfdBleibt = true;
            return true;
        })) {
        if (oMessages) oMessages->hpFehler(kFehlerNeuaufbau);
        return false;
    }
    const size_t zahl = bilder.size() / size_t(TContLog::Size);

    // The rebuild: the log is emptied and written back in its order, each QSO evaluated against the QSOs
    // before it. All of it is one transaction, so a failure anywhere leaves the log as it was.
    bool ok = true;
    int geaendert = 0;
    const contestdb::GrosserSeitenvorrat vorrat;
    try {
        contestdienste::ContestTransaktion t;
        log.LeereTabelle(false);
        // The table object keeps every row it added in its buffer: a fresh one for each run of rows keeps
        // that small.
        std::unique_ptr<TdbContest> schreiber;
        for (size_t i = 0; i < zahl; ++i) {
            if (i % kSchreibLauf == 0) schreiber = std::make_unique<TdbContest>(enumContest::eContestQSO, logNummer(u));
            TdbContest& ziel = *schreiber;
            TContLog q(QByteArray(bilder.data() + i * size_t(TContLog::Size), TContLog::Size));
            const int32_t vorherNr = q.Nummer();
            const int32_t vorherLfd = q.lfdNummer();
            const QString alt = q.CMulti();
            const QString distrikt = TContLogAlle::GetDistriktBuchstabe(q.DOK1(), r);
            q.setDistrict(distrikt.isEmpty() ? uint8_t(0) : uint8_t(distrikt.at(0).toLatin1()));
            if (u.multi.pruefe) u.multi.pruefe(q);
            if (!alt.isEmpty()) {
                if (!cmultianpassen) q.setCMulti(alt);
            } else if (!immerNeu && !cmultianpassen) {
                q.setCMulti(alt);
            }
            if (!lfdBleibt) q.setlfdNummer(int(i) + 1);
            ziel.Clear();
            ziel.neuRecContestQSO = q;
            if (const TSpeicherErgebnis e = ziel.Add(eDBAddStd); !e) {
                // The database's own words first, then what it means for the log.
                if (!e.text.isEmpty()) meldeFehlerBox(e.text);
                ok = false;
                break;
            }
            // The row just added gets the record number it had before the rebuild.
            if (lfd && !tabelle.setzeNummer(ziel.neuRecContestQSO.Nummer(), vorherNr)) {
                ok = false;
                break;
            }
            if ((lfd ? vorherNr : ziel.neuRecContestQSO.Nummer()) != vorherNr || q.lfdNummer() != vorherLfd)
                ++geaendert;
            fortschritt.schritt(int(i) + 1);
        }
        if (ok) ok = t.commit();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        // The transaction has been rolled back; the table object's cursor may point at rows that are gone.
        log.Clear();
        if (oMessages) oMessages->hpFehler(kFehlerNeuaufbau);
    } else {
        neueNummern = geaendert;
    }
    return ok;
}

} // namespace

int naechsteNummerNachLoeschen(const TContestRec& r, const TContLog& q)
{
    if (r.SWLMode) return 0;
    if (r.ZweitRSTs == 7 || r.DrittRSTs == 7) return q.lfdNummer() + 1;
    if (r.ZweitRSTs == 13 || r.DrittRSTs == 13) return q.NrAufBand() + 1;
    if (r.ZweitRSTs == 11 || r.DrittRSTs == 11) return q.NrAufMode() + 1;
    return 0;
}

namespace {

// Whether the QSO is the newest of a log that gives out serial numbers: then the operator is asked whether its
// number is given out again.
bool fragtNummer(const LogUmgebung& u, const TContLog& qso)
{
    const TContestRec& r = *u.rec;
    auto nummerArt = [](int k) { return k == 7 || k == 13 || k == 11; };
    if (!nummerArt(r.ZweitRSTs) && !nummerArt(r.DrittRSTs)) return false;
    TdbContest letzte(enumContest::eContestQSO, logNummer(u));
    return letzte.Letzte(kKeyNummer, eDBLimit1) && letzte.neuRecContestQSO.Nummer() == qso.Nummer();
}

} // namespace

LoeschFragen FragenZumLoeschen(const LogUmgebung& u, qint64 ref)
{
    LoeschFragen f;
    if (ref <= 0 || !u.rec || !u.kopf) return f;
    TdbContest tab(enumContest::eContestQSO, logNummer(u));
    if (!tab.reloadRef(ref)) return f;
    f.gefunden = true;
    f.qso = tab.neuRecContestQSO;
    f.loeschen = {QString(), QStringLiteral("Sicherheitsabfrage"),
                  QStringLiteral("Eintrag löschen") + QStringLiteral(": ") + f.qso.CALL() + QStringLiteral(" ?"), true};
    if (fragtNummer(u, f.qso))
        f.nummer =
            LoeschFrage{QStringLiteral("Contest"), QStringLiteral("lfd.Nummer beibehalten?"),
                        QStringLiteral("Soll die lfd. Nummer dieses QSOs für das nächste QSO genutzt werden?"), false};
    return f;
}

LoeschErgebnis LoescheQSO(const LogUmgebung& u, qint64 ref, const LoeschAntworten& a)
{
    LoeschErgebnis e;
    if (ref <= 0 || !u.rec || !u.kopf) return e;
    const TContestRec& r = *u.rec;
    TdbContest tab(enumContest::eContestQSO, logNummer(u));
    if (!tab.reloadRef(ref)) return e;
    e.qso = tab.neuRecContestQSO;
    if (!a.loeschen) return e;

    // The serial number of the newest QSO may be given out again.
    int naechste = 0;
    if (!a.nummerWiederVergeben && fragtNummer(u, e.qso)) naechste = naechsteNummerNachLoeschen(r, e.qso);

    {
        contestdienste::ContestTransaktion t;
        const TSpeicherErgebnis geloescht = tab.loeschen();
        if (!geloescht.ok()) {
            e.speicherFehler = geloescht;
            e.meldung = QStringLiteral("Der Eintrag konnte nicht gelöscht werden.");
            e.fehler = true;
            return e;
        }
        // The renumbering shows its own error; its rollback ends at its own level, this one undoes the delete.
        if (!NeuNummerierung(u, true, true) || !t.commit()) {
            e.fehler = true;
            return e;
        }
    }
    e.geloescht = true;
    if (naechste > 0) {
        if (u.schreibeNaechsteLfdNr) {
            u.schreibeNaechsteLfdNr(naechste);
        } else if (oSetups) {
            oSetups->getContest()->NaechsteLfdNr = naechste;
            if (setupsHooks::schreibeSetups) setupsHooks::schreibeSetups();
        }
    }
    return e;
}

LogUmgebung fuerModell(EntryModel& m, const TContestRec& rec, TdbContest& kopf)
{
    LogUmgebung u;
    u.rec = &rec;
    u.kopf = &kopf;
    u.multi = m.multiBewertung();
    return u;
}

void NachLoeschen(EntryModel& m, const LoeschErgebnis& e)
{
    if (e.geloescht) m.qsoGeloescht(e.qso);
}

} // namespace qsoloeschen

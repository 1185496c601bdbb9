#include "contestlog/EntryModel.h"

#include "core/Kurz.h"

#include "contestlog/EingabeHilfen.h"
#include "contestlog/QSOLoeschen.h"
#include "core/Cp1252.h"

#include "contest/ContLogMulti.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "contestlog/ContLogSetup.h"
#include "contestlog/ContestLogListe.h"
#include "core/ByteRecord.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/RecordLayout.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"
#include "refdata/ToLocator.h"
#include "refdata/ToModi.h"
#include "storage/SpeicherErgebnis.h"
#include "storage/StorageHooks.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

using kurz::D;
using kurz::S;

// A serial as the sent exchange carries it: three places with leading zeros, all its digits from 1000 on (the
// three-place picture alone would turn 1000 into "***").
QString seriennummer(int n)
{
    return n >= 1000 ? QString::number(n) : S().NullStr(n, 3);
}

// The multiplier kinds every count covers, in the order of the walk.
constexpr std::array<uint8_t, 12> gezaehlteArten{2, 4, 18, 5, 6, 10, 1, 22, 12, 15, 16, 19};
// The rows whose marks the entry sets and a save or a withdrawal resets.
constexpr std::array<uint8_t, 12> markierteArten{2, 1, 22, 12, 15, 16, 19, 10, 4, 5, 6, 18};

QString pad8(const QString& s)
{
    return S().PadCut(s, 8, true);
}

// Whether s cut or blank-padded to 8 characters is v8 (a text of 8 characters), without making that text.
inline bool gleichPad8(const QString& s, const QString& v8)
{
    if (v8.size() != 8) return pad8(s) == v8;
    for (int i = 0; i < 8; ++i)
        if ((i < s.size() ? s[i] : QLatin1Char(' ')) != v8[i]) return false;
    return true;
}

// Whether s without the blanks at its ends (as QString::trimmed takes them off) is v, a text without them: s is
// blanks, v and blanks. A place that differs from v ends the comparison.
bool gleichGetrimmt(const QString& s, QStringView v)
{
    const qsizetype n = s.size();
    qsizetype a = 0;
    while (a < n && s[a].isSpace())
        ++a;
    if (n - a < v.size()) return false;
    for (qsizetype i = 0; i < v.size(); ++i)
        if (s[a + i] != v[i]) return false;
    for (qsizetype i = a + v.size(); i < n; ++i)
        if (!s[i].isSpace()) return false;
    return true;
}

// The entry line's captions and counts are written anew at every step and mostly read as they did: a text is
// replaced only where it reads otherwise (the texts are the same either way).
void setzeText(QString& t, const QString& a, const QString& b)
{
    if (t.size() != a.size() + b.size() || !QStringView(t).startsWith(a) || !QStringView(t).endsWith(b)) t = a + b;
}

void setzeZahl(QString& t, qint64 v)
{
    if (!istDezimalText(t, v)) t = dezimalText(v);
}

// Whether a text is "hh:mm:ss" in ASCII digits (a line break after it is allowed, as the end of a pattern allows
// it).
bool zeitForm(const QString& z)
{
    qsizetype n = z.size();
    if (n == 9 && z[8] == QLatin1Char('\n')) n = 8;
    if (n != 8) return false;
    for (qsizetype i = 0; i < 8; ++i) {
        const char16_t c = z[i].unicode();
        if (i == 2 || i == 5 ? c != u':' : (c < u'0' || c > u'9')) return false;
    }
    return true;
}

} // namespace

QString& EntryFelder::operator[](EntryFeld feld)
{
    switch (feld) {
    case EntryFeld::eCall:
        return eCall;
    case EntryFeld::eCall2:
        return eCall2;
    case EntryFeld::eRSTs1:
    case EntryFeld::eRSTs2:
    case EntryFeld::eRSTs3:
    case EntryFeld::eRSTs4:
        return eRSTs[size_t(feld) - size_t(EntryFeld::eRSTs1) + 1];
    case EntryFeld::eRSTr1:
    case EntryFeld::eRSTr2:
    case EntryFeld::eRSTr3:
    case EntryFeld::eRSTr4:
        return eRSTr[size_t(feld) - size_t(EntryFeld::eRSTr1) + 1];
    case EntryFeld::eFreq:
        return eFreq;
    case EntryFeld::eName:
        return eName;
    case EntryFeld::eQTH:
        return eQTH;
    case EntryFeld::eDatum:
        return eDatum;
    case EntryFeld::eZeit:
        return eZeit;
    case EntryFeld::emode:
    case EntryFeld::Anzahl:
        break;
    }
    return emode;
}

EntryModel::EntryModel(const Umgebung& um) : u(um)
{
    st.aktBand = u.band;
    st.aktMode = u.mode;
}

void EntryModel::QSLsUmschalten()
{
    QChar q(char16_t(st.aktqsls));
    m_anzeige.lQSLs = eingabehilfen::lQSLsClick(q);
    st.aktqsls = uint8_t(q.toLatin1());
}

void EntryModel::uebernimmNameQTH(const QString& name, const QString& qth)
{
    if (!name.isEmpty()) f.eName = st.wagCallname = name.left(20);
    if (!qth.isEmpty()) f.eQTH = st.wagCallQTH = qth.left(20);
}

void EntryModel::nachLogAenderung()
{
    zaehlungVerwerfen();
    st.arrMulties.fill(0);
    ZaehleAktMulties();
}

void EntryModel::zaehlungVerwerfen()
{
    m_oeffnungGezaehlt.reset();
    st.MultiesInitialisiert = false;
    for (QString& s : st.NeuMulties)
        s.clear();
}

void EntryModel::qsoGeloescht(const TContLog& q)
{
    const int p = q.Pkt();
    const uint8_t slot = uint8_t(st.aktBand.unicode());
    if (st.wagPunkte - p >= 0) st.wagPunkte -= p;
    if (st.arrPunkte[slot] - p >= 0) st.arrPunkte[slot] -= p;
    if (st.arrQSO[slot] > 0) --st.arrQSO[slot];
    BerechneAlleMultiesUndAnzQSO();
    st.MultiesInitialisiert = false;
    ZaehleAktMulties();
    AktualisiereMultiesUndPunkteImEditor();
}

MultiBewertung EntryModel::multiBewertung()
{
    MultiBewertung b;
    b.pruefe = [this](TContLog& q) {
        PruefeNeueMulties(q);
        for (QString& s : st.NeuMulties)
            s.clear();
    };
    b.leeren = [this] {
        for (int art = 1; art <= TMultiesArray::Arten; ++art)
            st.Multies.clear(art);
        m_werteBis.fill(0);
    };
    b.bandZaehlerLeeren = [this] { st.arrMulties.fill(0); };
    return b;
}

EntryModel::~EntryModel() = default;

TContLog& EntryModel::eintrag()
{
    return u.qso->neuRecContestQSO;
}

TContestKopf EntryModel::kopfRec() const
{
    return u.kopf->getRecKopf();
}

uint8_t EntryModel::typ() const
{
    return kopfRec().typ();
}

namespace {

// The counts walk the log on the window's QSO table, whose record is the QSO being typed: it is put back when
// the walk is over, whatever the walk left in the table.
class EintragBleibt
{
public:
    explicit EintragBleibt(TdbContest& t) : m_t(t), m_eintrag(t.neuRecContestQSO) {}
    ~EintragBleibt() { m_t.setRec(m_eintrag); }
    EintragBleibt(const EintragBleibt&) = delete;
    EintragBleibt& operator=(const EintragBleibt&) = delete;

private:
    TdbContest& m_t;
    const TContLog m_eintrag;
};

} // namespace

namespace {

const char* const kFeldNamen[kEntryFelder] = {"eCall",  "eCall2", "eRSTs1", "eRSTs2", "eRSTs3", "eRSTs4",
                                              "eRSTr1", "eRSTr2", "eRSTr3", "eRSTr4", "eFreq",  "eName",
                                              "eQTH",   "eDatum", "eZeit",  "emode"};

} // namespace

QString feldName(EntryFeld f)
{
    return f < EntryFeld::Anzahl ? QLatin1String(kFeldNamen[size_t(f)]) : QString();
}

std::optional<EntryFeld> feldAusName(const QString& name)
{
    for (size_t i = 0; i < kEntryFelder; ++i)
        if (name == QLatin1String(kFeldNamen[i])) return EntryFeld(i);
    return std::nullopt;
}

QDateTime EntryModel::jetztUTC() const
{
    return u.uhrUTC ? u.uhrUTC() : QDateTime::currentDateTimeUtc();
}

QString EntryModel::bandName(QChar c) const
{
    return oBaender ? oBaender->Code2BandName(c, false) : QString(c);
}

int EntryModel::naechsteLfdNr() const
{
    if (u.leseNaechsteLfdNr) return u.leseNaechsteLfdNr();
    return oSetups ? oSetups->getContest()->NaechsteLfdNr : 0;
}

void EntryModel::setzeNaechsteLfdNr(int n)
{
    if (u.schreibeNaechsteLfdNr) {
        u.schreibeNaechsteLfdNr(n);
    } else if (oSetups) {
        oSetups->getContest()->NaechsteLfdNr = n;
        if (setupsHooks::schreibeSetups) setupsHooks::schreibeSetups();
    }
}

QString EntryModel::defaultReport(const QString& mode) const
{
    if (typ() == 'j') return QString();
    QString r = QStringLiteral("59 ");
    if (!mode.isEmpty()) {
        r = QStringLiteral("599");
        if (oModi) oModi->Mode59(r, mode, false);
        r = S().PadCut(r, 3, true);
    }
    return r;
}

QString EntryModel::normalisiereReport(QString r, const QString& mode) const
{
    r = S().PadCut(r, 3, true);
    if (mode == QLatin1String("CW") && r[2] == QLatin1Char(' ') && r[1] != QLatin1Char(' ')) r[2] = QLatin1Char('9');
    if (mode == QLatin1String("SSB") || mode == QLatin1String("PR") || mode == QLatin1String("FM"))
        r[2] = QLatin1Char(' ');
    return r;
}

QString EntryModel::normalisiereCall(const QString& eingabe)
{
    QString c = eingabe.left(12);
    c.replace(QLatin1Char('-'), QLatin1Char('/'));
    while (c.contains(QLatin1Char(' '))) {
        const int i = c.indexOf(QLatin1Char(' '));
        if (!c.contains(QLatin1Char('/')))
            c[i] = QLatin1Char('/');
        else
            c.remove(i, 1);
    }
    const int h = c.indexOf(QLatin1Char('#'));
    if (!c.isEmpty() && h == c.size() - 1) c = (c.left(h) + QStringLiteral("/p")).left(12);
    return c.trimmed();
}

QString EntryModel::falschesCallZeichen(const QString& call)
{
    for (int i = 0; i < call.size(); ++i) {
        const char16_t u = call[i].unicode();
        const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'/' ||
                        u == 0x00D8; // the slashed zero stands for a zero
        if (ok) continue;
        // A character beyond the first plane is a pair of halves: both name it.
        if (call[i].isHighSurrogate() && i + 1 < call.size() && call[i + 1].isLowSurrogate()) return call.mid(i, 2);
        return call.mid(i, 1);
    }
    return QString();
}

bool EntryModel::callZeichenOk(const QString& call)
{
    return falschesCallZeichen(call).isEmpty();
}

QString EntryModel::callZeichenHinweis(const QString& zeichen)
{
    // A mark that shows nothing (a direction mark, a joiner, a control character) is named by its code.
    const uint code = zeichen.isEmpty() ? 0 : zeichen.toUcs4().value(0);
    const QChar::Category k = QChar::category(char32_t(code));
    const bool sichtbar = !zeichen.isEmpty() && k != QChar::Other_Format && k != QChar::Other_Control &&
                          k != QChar::Separator_Space && k != QChar::Other_NotAssigned;
    const QString name = sichtbar ? QStringLiteral("\u201E%1\u201C (U+%2)")
                                        .arg(zeichen, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper())
                                  : QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    return hpbrow::TextDE_EN(
        QStringLiteral("Ungültiges Zeichen im Call: %1. Ein Call enthält nur Buchstaben, Ziffern und \u201E/\u201C.")
            .arg(name),
        QStringLiteral("Invalid character in the call: %1. A call holds only letters, digits and \"/\".").arg(name));
}

QString EntryModel::textHinweisCp1252() const
{
    static constexpr EntryFeld felder[] = {EntryFeld::eName,  EntryFeld::eQTH,   EntryFeld::eRSTr2,
                                           EntryFeld::eRSTr3, EntryFeld::eRSTr4, EntryFeld::eRSTs2,
                                           EntryFeld::eRSTs3, EntryFeld::eRSTs4, EntryFeld::eCall2};
    QStringList teile;
    for (const EntryFeld n : felder) {
        if (!zeigt(n)) continue;
        const QString& text = f[n];
        if (cp1252::darstellbar(text)) continue;
        const QString gespeichert = cp1252::decode(cp1252::encode(text));
        QString caption = m_einr.caption[size_t(n)].trimmed();
        if (caption.isEmpty()) caption = feldName(n).mid(1);
        teile << QStringLiteral("%1 „%2“ wird als „%3“ gespeichert").arg(caption, text, gespeichert);
    }
    if (teile.isEmpty()) return {};
    return hpbrow::TextDE_EN(QStringLiteral("Zeichen außerhalb von Windows-1252: ") + teile.join(QStringLiteral("; ")) +
                                 QStringLiteral("."),
                             QStringLiteral("Characters outside Windows-1252: ") + teile.join(QStringLiteral("; ")) +
                                 QStringLiteral(" (stored as shown)."));
}

bool EntryModel::meldeCp1252()
{
    const QString h = textHinweisCp1252();
    if (h.isEmpty()) {
        m_cp1252Gewarnt.clear();
        return false;
    }
    if (m_anzeige.hinweis.isEmpty() || !m_anzeige.hinweisFehler) melde(h);
    const bool neu = h != m_cp1252Gewarnt;
    m_cp1252Gewarnt = h;
    return neu;
}

void EntryModel::melde(const QString& text, bool fehler)
{
    m_anzeige.hinweis = text;
    m_anzeige.hinweisFehler = fehler;
}

std::optional<EntryFeld> EntryModel::zeitFeldUngueltig() const
{
    const TContLog& q = u.qso->neuRecContestQSO;
    if (!qsoZeitGueltig(q.Zeit())) return EntryFeld::eZeit;
    if (q.Datum() < 1) return EntryFeld::eDatum;
    return std::nullopt;
}

// ---- the entry cycle ----------------------------------------------------------------------------------------

void EntryModel::preeingabe(QChar band, const QString& mode)
{
    st.aktBand = band;
    st.aktMode = mode;
    preeingabe();
}

void EntryModel::preeingabe()
{
    // A new entry: the multipliers the entry before counted tentatively (an entry discarded with Esc, one the
    // checks refused) are taken back first, so that the next check does not take them back a second time from
    // counts made without them.
    for (const QString& s : st.NeuMulties)
        if (!s.isEmpty()) {
            NeueMultiesZuruecknehmen();
            break;
        }
    const TContestRec& r = *u.rec;
    m_anzeige.lqsopartner = QStringLiteral("QSO-Partner");
    m_anzeige.lqsopartnerRot = false;
    m_anzeige.hinweis.clear();
    m_anzeige.hinweisFehler = false;
    m_anzeige.fokusZiel.reset();
    m_cp1252Gewarnt.clear();
    st.manuellloc.clear();
    st.istdoppelt = false;
    u.regeln->warprefmenue = false;
    m_anzeige.lbeam.clear();
    m_anzeige.lqrb.clear();
    m_anzeige.lDXCCLand.clear();
    // The full count of the opening counted the current band with the log as it stands: the count is not made
    // a second time for the first entry (only the points and the header were written since, which no count
    // reads).
    const std::optional<QChar> geoeffnet = std::exchange(m_oeffnungGezaehlt, std::nullopt);
    if (std::exchange(m_zaehlungAktuell, false) || (geoeffnet && *geoeffnet == st.aktBand)) {
        st.wagPunkte = st.arrPunkte[uint8_t(st.aktBand.unicode())];
        st.wagQSOBand = st.arrQSO[uint8_t(st.aktBand.unicode())];
    } else {
        ZaehleAktMulties();
    }
    int maxnr = 0, nrBand = 0, nrMode = 0;
    naechsteNummern(maxnr, nrBand, nrMode);
    st.aktlfdnummer = maxnr;
    st.aktnraufband = nrBand;
    st.aktnraufmode = nrMode;
    // A number kept after a deletion replaces the counter of the first sent number field.
    if (const int n = naechsteLfdNr(); n > 0) {
        int* ziel = &st.aktlfdnummer;
        if (!r.SWLMode) {
            if (r.ZweitRSTs == 7 || r.DrittRSTs == 7)
                ziel = &st.aktlfdnummer;
            else if (r.ZweitRSTs == 13 || r.DrittRSTs == 13)
                ziel = &st.aktnraufband;
            else if (r.ZweitRSTs == 11 || r.DrittRSTs == 11)
                ziel = &st.aktnraufmode;
        }
        *ziel = n;
    }
    m_anzeige.leinmultiname.clear();
    m_anzeige.leinmulti.clear();
    m_anzeige.imgeinmulti = QStringLiteral("contest-multileer");

    const TContestKopf kopf = kopfRec();
    u.qso->Clear();
    TContLog q;
    q.setDatum(st.AltDatum);
    q.setZeit(st.altzeit);
    q.setMode(st.aktMode);
    q.setBandcode(uint8_t(st.aktBand.unicode()));
    q.setqsls(kopf.kqslw());
    q.setQSLr(kopf.kqslr());
    st.aktqsls = q.qsls();
    const char qs = char(st.aktqsls);
    m_anzeige.lQSLs = (qs == 0 || qs == ' ' || qs == 'N' || qs == 'n')
                          ? hpbrow::TextDE_EN(QStringLiteral("&QSL senden: nein"), QStringLiteral("QSL send: no"))
                          : hpbrow::TextDE_EN(QStringLiteral("&QSL senden: ja"), QStringLiteral("QSL send: yes"));
    q.setlfdNummer(st.aktlfdnummer);
    q.setNrAufBand(st.aktnraufband);
    q.setNrAufMode(uint16_t(st.aktnraufmode));
    st.AltCall.clear();

    const QString report = defaultReport(q.Mode());
    TContestRec& rw = *u.rec;
    if (!r.SWLMode) {
        auto preset = [&](int art, QString& ziel) {
            if (art == 7)
                ziel = seriennummer(st.aktlfdnummer);
            else if (art == 13)
                ziel = seriennummer(st.aktnraufband);
            else if (art == 11)
                ziel = seriennummer(st.aktnraufmode);
        };
        preset(r.ZweitRSTs, rw.sZweitRSTs);
        preset(r.DrittRSTs, rw.sDrittRSTs);
    }
    QString text = r.sZweitRSTs;
    if (!r.sDrittRSTs.isEmpty()) text += QLatin1Char('/') + r.sDrittRSTs;
    if (typ() == 'J' && st.aktBand != QLatin1Char('k') && st.aktBand != QLatin1Char('l')) text = r.sZweitRSTs;
    if (!r.sViertRSTs.isEmpty()) text += QLatin1Char('/') + r.sViertRSTs;
    if (text.isEmpty() && !r.SWLMode && typ() != '7' && typ() != 'p') text = seriennummer(st.aktlfdnummer);
    if (r.SWLMode) text.clear();
    TContestFkt::SetRSTs(S().PadCut(report, 3, true) + text, q);
    TContestFkt::SetRSTr(report + (typ() == '9' ? QStringLiteral("000") : QString()), q);
    if (q.Datum() == 0) q.setDatum(-1);
    u.qso->setRec(q);
    if (!st.lastBand.isNull() && st.lastBand != st.aktBand) {
        WechsleBand(st.lastBand);
        st.lastBand = QChar();
    }
    st.wagCallname.clear();
    st.wagCallQTH.clear();
    if (st.lastfreq > 0) eintrag().setfreq(float(st.lastfreq));
    QSOinEditor();
    m_fokus = EntryFeld::eCall;
    m_anzeige.leCallRot = true;
}

void EntryModel::QSOinEditor()
{
    const TContestRec& r = *u.rec;
    const TContLog& q = eintrag();
    f.eCall = q.CALL();
    f.eCall2 = q.Call2();
    m_anzeige.lMode = q.Mode();
    m_anzeige.lband = bandName(QChar(q.Bandcode()));
    const ToDates& dates = D();
    f.eDatum = q.Datum() < 1 ? QString() : m_datumAlsText(&dates, q.Datum(), [&](int t) {
        return dates.DateToDateString(t, QStringLiteral("dd.mm.yyyy"));
    });
    m_anzeige.lDatum = f.eDatum;
    f.eZeit = q.Zeit() < 0 ? QString() : m_zeitAlsText(&dates, q.Zeit(), [&](int z) {
        return dates.TimeToTimeString(z, QStringLiteral("hh:mm"));
    });
    m_anzeige.lZeit = f.eZeit;
    const auto zerlegt = [](const QString& rst) {
        std::array<QString, 4> t;
        TContLogAlle::ZerlegeRST(rst, t[0], t[1], t[2], t[3]);
        return t;
    };
    QString s1, s2, s3, s4;
    const auto teile = [&](const std::array<QString, 4>& t) {
        s1 = t[0];
        s2 = t[1];
        s3 = t[2];
        s4 = t[3];
    };
    teile(m_rstsTeile(nullptr, TContestFkt::GetRSTs(q), zerlegt));
    if (typ() == 'J' && !r.SWLMode)
        s3 = (st.aktBand == QLatin1Char('k') || st.aktBand == QLatin1Char('l')) ? r.sDrittRSTs : QString();
    auto& gesendet = r.SWLMode ? f.eRSTr : f.eRSTs;
    gesendet = {QString(), s1, s2, s3, s4};
    // The read-only twins show the parts after the report joined by "/".
    auto verbunden = [](const QString& a, const QString& b, const QString& c) {
        QString t = a;
        if (!b.isEmpty() || !c.isEmpty()) t += QLatin1Char('/') + b;
        if (!c.isEmpty()) t += QLatin1Char('/') + c;
        return t;
    };
    if (r.SWLMode) {
        m_anzeige.lRSTr2_ = verbunden(s2, s3, s4);
        m_anzeige.lrstr3 = s3;
        m_anzeige.lrstr4 = s4;
    } else {
        m_anzeige.lRSTs2_ = verbunden(s2, s3, s4);
    }
    const QString nq = q.NameQTH();
    const int semi = nq.indexOf(QLatin1Char(';'));
    QString name = semi < 0 ? QString() : nq.left(semi);
    QString qth = semi < 0 ? nq : nq.mid(semi + 1);
    if (name.isEmpty()) name = st.wagCallname;
    if (qth.isEmpty()) qth = st.wagCallQTH;
    f.eName = st.wagCallname = name.left(20);
    f.eQTH = st.wagCallQTH = qth.left(20);
    m_anzeige.lcallname = st.wagCallname;
    teile(m_rstrTeile(nullptr, TContestFkt::GetRSTr(q), zerlegt));
    if (typ() == 'q' && s4.isEmpty() && !name.isEmpty()) s4 = name + QLatin1Char('-');
    auto& empfangen = r.SWLMode ? f.eRSTs : f.eRSTr;
    empfangen = {QString(), s1, s2, s3, s4};
    if (r.SWLMode) {
        m_anzeige.lRSTs2_ = verbunden(s2, s3, s4);
    } else {
        m_anzeige.lRSTr2_ = verbunden(s2, s3, s4);
        m_anzeige.lrstr3 = s3;
        m_anzeige.lrstr4 = s4;
    }
    double fr = q.freq();
    if (oBaender && oBaender->Freq2Code(fr) != st.aktBand)
        fr = oBaender->Code2Freq(st.aktBand, oModi ? oModi->GetModeCode(st.aktMode) : QChar());
    f.eFreq = fr > 0 ? m_freqAlsText(nullptr, fr, [](double x) { return QString::number(x, 'f', 3); }) : QString();
    AktualisiereMultiesUndPunkteImEditor();
}

const QString& EntryModel::callNormal()
{
    return m_callNormal(nullptr, f.eCall, [](const QString& c) { return normalisiereCall(c); });
}

void EntryModel::EditorInQSO()
{
    const TContestRec& r = *u.rec;
    const TContestKopf kopf = kopfRec();
    TContLog q = eintrag();
    q.setCALL(callNormal());
    // The second call is typed only in listener logs. Elsewhere the field holds what the entry logic put there
    // (an exchange value, the contest's third multiplier mark), which the hidden edit does not know of: a mark
    // set by the multiplier check after the edits were last shown must not be taken back by the save.
    if (r.SWLMode || zeigt(EntryFeld::eCall2)) q.setCall2(f.eCall2.left(12));
    // A shown date or time edit is what the QSO gets: an empty or unreadable text is no date or time (never
    // midnight or the last QSO's), so such an entry is not saved.
    const QString datum = f.eDatum.trimmed();
    if (!datum.isEmpty())
        q.setDatum(m_datumAusText(
            &D(), datum, [](const QString& t) { return D().DateStringToDate(t, QStringLiteral("dd.mm.yyyy")); }));
    else if (zeigt(EntryFeld::eDatum))
        q.setDatum(BadDate);
    // A time typed without its colon ("0805", "805") is completed as the time edits of the program complete it.
    QString zeit =
        m_zeitVollstaendig(&D(), f.eZeit, [](const QString& t) { return D().VervollstaendigeUhrzeit(t.trimmed()); });
    if (zeit.size() == 5) zeit += QStringLiteral(":00");
    if (!zeit.isEmpty()) {
        // Only hh:mm(:ss) is a time: "12345" is no 12:34 nor 123:45.
        q.setZeit(zeitForm(zeit) ? m_zeitAusText(&D(), zeit,
                                                 [](const QString& t) {
                                                     return D().TimeStringToTime(t, QStringLiteral("hh:mm:ss"));
                                                 })
                                 : BadTime);
        // An unreadable time is no time: the edit is emptied, and the notice line says what was not taken.
        if (!qsoZeitGueltig(q.Zeit()) && zeigt(EntryFeld::eZeit))
            melde(hpbrow::TextDE_EN(QStringLiteral("Keine gültige Uhrzeit (hh:mm): \"") + f.eZeit.trimmed() +
                                        QStringLiteral("\" wurde nicht übernommen."),
                                    QStringLiteral("No valid time (hh:mm): \"") + f.eZeit.trimmed() +
                                        QStringLiteral("\" was not taken.")));
    } else if (zeigt(EntryFeld::eZeit)) {
        q.setZeit(BadTime);
    }
    QString name = st.wagCallname, qth = st.wagCallQTH;
    if (zeigt(EntryFeld::eName)) {
        name = f.eName.trimmed();
        if (!name.isEmpty()) st.wagCallname = name;
    }
    if (zeigt(EntryFeld::eQTH)) {
        qth = f.eQTH.trimmed();
        if (!qth.isEmpty()) st.wagCallQTH = qth;
    }
    q.setNameQTH((name + QLatin1Char(';') + qth).left(25));
    // "3,55" as well as "3.55"
    if (!f.eFreq.isEmpty())
        q.setfreq(float(m_freqAusText(&S(), f.eFreq, [](const QString& t) { return S().Str2Double(t); })));
    if (zeigt(EntryFeld::emode) && !f.emode.isEmpty()) q.setMode(f.emode.left(6));

    const QString modeQ = q.Mode();
    const std::array<int, 3> rstArten{r.ZweitRSTr, r.DrittRSTr, r.ViertRSTr};
    auto baue = [&](const std::array<QString, 5>& e, size_t seite) -> const QString& {
        for (size_t i = 2 * seite; i < 2 * seite + 2; ++i) {
            const RstText& g = m_rstText[i];
            if (g.gueltig && g.teile == e && g.mode == modeQ && g.arten == rstArten) return g.text;
        }
        RstText& gemerkt = m_rstText[2 * seite + m_rstAeltester[seite]];
        m_rstAeltester[seite] ^= 1;
        QString p2 = e[2];
        if (r.ZweitRSTr == 20 && r.DrittRSTr == 4) {
            p2 = p2.left(std::max(0, int(16 - e[3].size())));
            if (r.ViertRSTr == 5 || r.ViertRSTr == 6) p2 = p2.left(std::max(0, int(15 - e[3].size() - e[4].size())));
        }
        gemerkt.text = TContLogAlle::ErstelleRST(normalisiereReport(e[1], modeQ), p2, e[3], e[4]);
        gemerkt.teile = e;
        gemerkt.mode = modeQ;
        gemerkt.arten = rstArten;
        gemerkt.gueltig = true;
        return gemerkt.text;
    };
    TContestFkt::SetRSTs(baue(r.SWLMode ? f.eRSTr : f.eRSTs, 0), q);
    TContestFkt::SetRSTr(baue(r.SWLMode ? f.eRSTs : f.eRSTr, 1), q);

    const std::array<int, 3> arten{r.ZweitRSTr, r.DrittRSTr, r.ViertRSTr};
    const QString& callq = q.CALL();
    for (int n = 2; n <= 4; ++n) {
        const QString p = f.eRSTr[size_t(n)].isEmpty() && r.SWLMode
                              ? f.eRSTs[size_t(n)]
                              : (r.SWLMode ? f.eRSTs[size_t(n)] : f.eRSTr[size_t(n)]);
        const bool imFokus = m_fokus == rstrFeld(n) || (r.SWLMode && m_fokus == rstsFeld(n));
        auto setzeDok = [&] {
            if (p.size() == 3 && p[0] == QLatin1Char('J') && p[1].isDigit()) {
                if (imFokus) melde(QStringLiteral("Ungültige Daten! Fehler bei DOK-Angabe"));
                return;
            }
            q.setDOK1(p.left(6));
            q.setDOK2(p.mid(6, 2));
        };
        switch (arten[size_t(n - 2)]) {
        case 4:
            if (TContLogAlle::IstDLCall(callq, kopf.typ())) {
                if (!TContLogAlle::DOKok(p, kopf.typ())) {
                    q.setDOK1(QString());
                    q.setDOK2(QString());
                } else {
                    setzeDok();
                }
            }
            break;
        case 5:
        case 6:
            if (ToLocator::CheckLocPrim(p)) {
                if (p.size() > 3) {
                    q.setLOC_(p.left(6));
                    q.setkm(u.regeln->GetContEntf(q.LOC_()));
                }
                if (typ() == 'J' && q.Bandcode() != 'k' && q.Bandcode() != 'l') {
                    q.setLOC_(QString());
                    q.setkm(0);
                }
            } else if (imFokus) {
                melde(QStringLiteral("Ungültige Daten! Fehler bei Locator-Angabe"));
                q.setkm(0);
            }
            break;
        case 7:
            if (n == 2 && TContLogAlle::IstDLCall(callq, kopf.typ()) && typ() == 'W' &&
                TContLogAlle::DOKok(p, kopf.typ()) && !S().IstZahl(p, false) && p.size() == 3)
                setzeDok();
            break;
        case 8:
        case 17:
            q.setDOK1(p.left(6));
            q.setDOK2(p.mid(6, 2));
            break;
        case 12:
            q.setWAZ_USStaat(TContLogAlle::USStaatok(p));
            break;
        case 15:
            if (!p.left(2).trimmed().isEmpty()) q.setWAZ_USStaat(p.left(2));
            break;
        case 16:
            if (!p.left(4).trimmed().isEmpty()) q.setCall2(p.left(4));
            break;
        case 19:
            if (!p.left(6).trimmed().isEmpty()) q.setCall2(p.left(6));
            break;
        default:
            break;
        }
    }
    const QChar d = TContLogAlle::distriktZeichen(q.DOK1(), r);
    q.setDistrict(d.isNull() ? 0 : uint8_t(d.toLatin1()));
    u.qso->setRec(q);
}

// ---- call and exchange processing -------------------------------------------------------------------------

bool EntryModel::werteStd()
{
    return u.regeln->GetWerteStd(*u.qso, *u.kopf, *u.rec, u.punkte);
}

void EntryModel::CallChangePrim()
{
    // No read lock is taken for the typing tick: it mostly answers from memory, and taking and dropping the
    // database's lock on every keystroke cost four times the tick itself.
    EditorInQSO();
    const QString call = eintrag().CALL();
    if (call.size() < 2 || !werteStd()) {
        NeueMultiesZuruecknehmen();
        QSOinEditor();
        return;
    }
    // (written only where it is set: a write would copy the entry's bytes)
    if (eintrag().istdoppelt()) eintrag().setistdoppelt(false);
    CheckMulti();
    if (typ() == '9' || (m_fokus == EntryFeld::eCall && call.endsWith(QLatin1Char('/'))))
        QSOinEditor();
    else
        AktualisiereMultiesUndPunkteImEditor();
}

bool EntryModel::eCallExit(bool enter)
{
    // The check's many look-ups keep the database's read lock from one to the next. A run that holds the log's
    // write lock reads inside its own transaction already.
    std::optional<contestdb::LeseSperre> sperre;
    if (!m_lauf) sperre.emplace();
    // The check has its own number while it holds the lock (none where no lock could be taken): its steps answer
    // from one another under it.
    struct Nummer
    {
        quint64& nr;
        ~Nummer() { nr = 0; }
    } nummer{m_pruefNr};
    if (!m_lauf && contestdb::gehaltenerLeseStand().first != 0) m_pruefNr = ++m_pruefungen;
    neuerSchritt();
    EditorInQSO();
    const QString vorher = eintrag().CALL();
    // The typed text is checked: the record would already hold a stand-in for a character it cannot keep.
    if (const QString falsch = falschesCallZeichen(callNormal()); !falsch.isEmpty()) {
        // Nothing is looked up for such a call: the operator corrects it in the call edit.
        melde(callZeichenHinweis(falsch));
        m_anzeige.fokusZiel = EntryFeld::eCall;
        QSOinEditor();
        return false;
    }
    CheckCall();
    if (!vorher.isEmpty() && eintrag().CALL().isEmpty()) return false; // refused duplicate: a new entry is prepared
    CheckMulti();
    TrageStationEin();
    const TContestRec& r = *u.rec;
    bool gespeichert = false;
    const bool blockiert =
        !m_einr.enterNachFolge && (zeigt(EntryFeld::eQTH) || zeigt(EntryFeld::eRSTr1) || zeigt(EntryFeld::eRSTr2) ||
                                   zeigt(EntryFeld::eRSTr3) || zeigt(EntryFeld::eRSTr4) || zeigt(EntryFeld::eZeit));
    const bool neuerHinweis = meldeCp1252();
    const bool versucht = enter && !r.SWLMode && !blockiert && !neuerHinweis;
    if (versucht && QSOok()) gespeichert = speichern();
    // TrageStationEin has just shown the entry in the edits: only the checks and the save tried since can have
    // changed it.
    if (!gespeichert && versucht) QSOinEditor();
    return gespeichert;
}

bool EntryModel::istLetztesFeld(EntryFeld feld) const
{
    if (m_einr.enterNachFolge) return true;
    // The edits that follow an edit in the line; an edit not named here never saves.
    using F = EntryFeld;
    switch (feld) {
    case F::eRSTr2:
        return !zeigt(F::eQTH) && !zeigt(F::eRSTr3) && !zeigt(F::eRSTr4) && !zeigt(F::eZeit);
    case F::eRSTr3:
        return !zeigt(F::eQTH) && !zeigt(F::eRSTr4) && !zeigt(F::eZeit);
    case F::eRSTr4:
        return !zeigt(F::eQTH) && !zeigt(F::eZeit);
    case F::eZeit:
    case F::eDatum:
    case F::eQTH:
        return true;
    default:
        return false;
    }
}

void EntryModel::neuerSchritt()
{
    // A warning holds until the next step; an error (a QSO not saved) until the entry is saved or discarded.
    if (!m_anzeige.hinweisFehler) m_anzeige.hinweis.clear();
    m_anzeige.fokusZiel.reset();
}

bool EntryModel::feldExit(EntryFeld name, bool enter)
{
    if (name == EntryFeld::eCall) return eCallExit(enter);
    neuerSchritt();
    EditorInQSO();
    if (name >= EntryFeld::eRSTr1 && name <= EntryFeld::eRSTr4) {
        // A call-less entry still shows the multipliers of its exchange.
        const bool leer = eintrag().CALL().isEmpty();
        if (leer) eintrag().setCALL(QStringLiteral("DL0"));
        CheckMulti();
        if (leer) eintrag().setCALL(QString());
    }
    if (name == EntryFeld::eFreq && oBaender) {
        // A typed frequency is brought to MHz; outside every band it becomes the band's default frequency,
        // inside another band that band becomes the current one.
        TContLog& q = eintrag();
        const QChar modeCode = oModi ? oModi->GetModeCode(st.aktMode) : QChar();
        double fr = oBaender->FreqGrenzen(q.freq(), false, modeCode.isNull() ? QString() : QString(modeCode));
        q.setfreq(float(fr));
        const QChar band = oBaender->Freq2Code(fr);
        if (band.isNull() || band == QLatin1Char(' ')) {
            fr = oBaender->Code2Freq(st.aktBand, modeCode);
            q.setfreq(float(fr));
        } else if (band != st.aktBand) {
            WechsleBand(band);
        }
    }
    // Text the log cannot store as typed is named in the notice before the QSO is saved: an Enter that would
    // save it shows the notice first, the next Enter saves.
    const bool neuerHinweis = meldeCp1252();
    if (enter && istLetztesFeld(name) && !neuerHinweis && QSOok()) return speichern();
    QSOinEditor();
    return false;
}

void EntryModel::CheckCall()
{
    TContLog& q = eintrag();
    const QString call = q.CALL();
    if (call != st.AltCall && !call.isEmpty()) {
        st.AltCall = call.left(14);
        if (!m_such || m_such->GetLogNummer() != u.qso->GetLogNummer())
            m_such = std::make_unique<TdbContest>(enumContest::eContestQSO, u.qso->GetLogNummer());
        // An earlier QSO's name and QTH fill only an entry without them: only then is it looked up.
        if (q.NameQTH().isEmpty() && m_such->FindeCall(call)) q.setNameQTH(m_such->neuRecContestQSO.NameQTH());
        m_anzeige.lqsopartnerRot = false;
        const bool ok = doppeltRegeln(call, eintrag().Datum(), [this] {
            m_anzeige.lqsopartner = QStringLiteral("SCHON GEARBEITET");
            m_anzeige.lqsopartnerRot = true;
            st.istdoppelt = true;
            eintrag().setistdoppelt(true);
        });
        if (!ok) {
            // The rule refuses this QSO: its warning stays in view; the entry starts again.
            const QString warnung = m_anzeige.hinweis;
            TContLog& e = eintrag();
            e.setCALL(QString());
            TContestFkt::SetRSTr(S().PadCut(TContestFkt::GetRSTr(e).left(3), 3, true), e);
            CheckMulti();
            st.wagCallname.clear();
            st.wagCallQTH.clear();
            btnCleara1Click();
            melde(warnung);
            return;
        }
        QString name, qth;
        u.regeln->GetNameQTH(call, name, 20, qth, 20);
        st.wagCallname = name;
        st.wagCallQTH = qth;
    }
    if (!eintrag().DXCCfest() && !eintrag().CALL().isEmpty() && !werteStd()) {
        ++st.beeps;
        if (u.regeln->beep) u.regeln->beep();
        melde(hpbrow::TextDE_EN(QStringLiteral("Präfix unbekannt"), QStringLiteral("prefix not found")));
    }
}

bool EntryModel::doppeltRegeln(const QString& call, int datum, const std::function<void()>& markiere)
{
    // A call of which the log holds no form has no earlier QSO for any rule to find (each rule looks only at QSOs
    // whose call is the call itself, compared without regard to case, or a form of its base call). That answer
    // reads only the log's calls and warns of nothing.
    if (keinFrueheresQSO(call)) return true;
    // The rules' warnings of a duplicate go into the entry line's notice, each as soon as its check is done: no
    // box takes the typing. Nothing left from before belongs to this call.
    u.regeln->nimmWarnungen();
    const auto gewarnt = [this](auto antwort) {
        // (read as a constant list: walking a list of its own would first copy its storage, even an empty one)
        const QStringList warnungen = u.regeln->nimmWarnungen();
        for (const QString& t : warnungen)
            melde(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return antwort;
    };
    const TContestRec& r = *u.rec;
    const uint8_t t = typ(), band = uint8_t(st.aktBand.unicode());
    // The same call checked again (leaving the call edit, the checks before the save, the save) while nothing
    // was written to the log: when no rule found an earlier QSO the last time, none finds one now.
    const KeinDoppel frage{call,
                           st.aktMode,
                           eintrag().Mode(),
                           datum,
                           eintrag().Nummer(),
                           u.qso->GetLogNummer(),
                           band,
                           t,
                           uint8_t(r.Callbegrenzung),
                           contestdienste::datenStand()};
    if (m_keinDoppel && *m_keinDoppel == frage) return true;
    m_keinDoppel.reset();
    bool ok = true, gefunden = false;
    auto code = [&](uint8_t c) {
        if (c == doppelt::Abweisen)
            ok = false;
        else if (c != doppelt::NichtVorhanden)
            markiere();
        if (c != doppelt::NichtVorhanden) gefunden = true;
    };
    QString meldung;
    code(gewarnt(u.regeln->_prim_Check_CallBandMode_nvorhanden(call, band, st.aktMode, r, *u.qso)));
    if (ok) code(gewarnt(u.regeln->_prim_Check_CallBand_nvorhanden(call, band, r, *u.qso, t, meldung)));
    if (ok) code(gewarnt(u.regeln->_prim_Check_CallTag_nvorhanden(call, datum, r, *u.qso, t)));
    if (ok) ok = gewarnt(u.regeln->_prim_Check_CallModeCWSSBDigi_nvorhanden(call, st.aktMode, r, *u.qso));
    if (ok && r.Callbegrenzung == enumCallBegrenzung::CallSpecial)
        ok = gewarnt(u.regeln->_prim_Check_CallSpecial_Tavrel_nvorhanden(call, band, datum, r, *u.qso, t));
    if (ok) code(gewarnt(u.regeln->_prim_Check_CallDoppelt_nvorhanden(call, r, *u.qso)));
    if (ok && !gefunden) m_keinDoppel = frage;
    return ok;
}

bool EntryModel::keinFrueheresQSO(const QString& call)
{
    return m_lauf && u.regeln->dbcontestLog().GetLogNummer() == u.qso->GetLogNummer() &&
           m_lauf->keinFrueheresQSO(u.qso->GetLogNummer(), call);
}

namespace {

// The byte ranges [from, to) of the entry that the multiplier check reads: every field but its multiplier 1 and 2
// fields, which it empties before it reads anything.
const std::vector<std::pair<int, int>>& multiEingabeBereiche()
{
    static const std::vector<std::pair<int, int>> bereiche = [] {
        std::vector<std::pair<int, int>> b;
        for (const RecordField& feld : TContLog::fields()) {
            if (std::string_view(feld.name) == "CMulti" || std::string_view(feld.name) == "cmulti2") continue;
            if (!b.empty() && b.back().second == feld.offset)
                b.back().second += feld.size;
            else
                b.emplace_back(feld.offset, feld.offset + feld.size);
        }
        return b;
    }();
    return bereiche;
}

// Whether two entries hold the same bytes in every field the multiplier check reads.
bool gleichFuerMultis(const TContLog& a, const TContLog& b)
{
    const char* x = a.rec().data();
    const char* y = b.rec().data();
    if (x == y) return true;
    for (const auto& [von, bis] : multiEingabeBereiche())
        if (std::memcmp(x + von, y + von, size_t(bis - von)) != 0) return false;
    return true;
}

} // namespace

bool EntryModel::multiErgebnisUebernehmen()
{
    if (!m_multiErgebnis) return false;
    const MultiErgebnis& p = *m_multiErgebnis;
    const TContestRec& r = *u.rec;
    if (m_lauf || p.pruefNr == 0 || p.pruefNr != m_pruefNr || p.band != st.aktBand || p.mode != st.aktMode ||
        p.swl != r.SWLMode || p.arten != std::array<int, 3>{r.ZweitRSTr, r.DrittRSTr, r.ViertRSTr} || p.typ != typ() ||
        p.invers != m_einr.multiinvers || p.aenderungen != contestdienste::eigeneAenderungen() ||
        p.wagMulti != st.wagMulti || p.slot != multiSlot() || p.slotMulti != st.arrMulties[size_t(p.slot)] ||
        std::memcmp(p.markeBis.data(), m_markeBis.data(), sizeof m_markeBis) != 0 ||
        std::memcmp(p.werteBis.data(), m_werteBis.data(), sizeof m_werteBis) != 0 ||
        !gleichFuerMultis(p.ein, eintrag()))
        return false;
    for (size_t k = 0; k < st.NeuMulties.size(); ++k) {
        const QString& jetzt = st.NeuMulties[k];
        if (k >= p.neuMulties.size()
                ? !jetzt.isEmpty()
                : jetzt.constData() != p.neuMulties[k].constData() || jetzt.size() != p.neuMulties[k].size())
            return false;
    }
    const TContLog aus = p.aus;
    u.qso->Clear();
    u.qso->setRec(aus);
    return true;
}

void EntryModel::CheckMulti()
{
    NeueMultiesZuruecknehmen();
    TContLog kopie = eintrag();
    const TContLog ein = kopie;
    PruefeNeueMulties(kopie);
    const quint64 pruefNr = m_lauf ? 0 : m_pruefNr;
    if (pruefNr == 0) {
        m_multiErgebnis.reset();
    } else {
        // (written over in place: its texts and tables keep their storage from one check to the next)
        MultiErgebnis& e = m_multiErgebnis ? *m_multiErgebnis : m_multiErgebnis.emplace();
        e.ein = ein;
        e.aus = kopie;
        e.pruefNr = pruefNr;
        e.aenderungen = contestdienste::eigeneAenderungen();
        e.band = st.aktBand;
        e.mode = st.aktMode;
        e.arten = {u.rec->ZweitRSTr, u.rec->DrittRSTr, u.rec->ViertRSTr};
        e.swl = u.rec->SWLMode;
        e.typ = typ();
        e.invers = m_einr.multiinvers;
        e.wagMulti = st.wagMulti;
        e.slot = multiSlot();
        e.slotMulti = st.arrMulties[size_t(e.slot)];
        // A kind beyond the kept ones that holds a new value: the tables are not known from the counts.
        bool bekannt = true;
        for (size_t k = 0; k < st.NeuMulties.size(); ++k) {
            if (k < e.neuMulties.size())
                e.neuMulties[k] = st.NeuMulties[k];
            else if (!st.NeuMulties[k].isEmpty())
                bekannt = false;
        }
        e.markeBis = m_markeBis;
        e.werteBis = m_werteBis;
        if (!bekannt) m_multiErgebnis.reset();
    }
    u.qso->Clear();
    u.qso->setRec(kopie);
}

void EntryModel::TrageStationEin()
{
    EditorInQSO();
    TContestRec& r = *u.rec;
    const bool jOhneLoc = typ() == 'J' && st.aktBand != QLatin1Char('k') && st.aktBand != QLatin1Char('l');
    const int dritt = r.DrittRSTr;
    if (jOhneLoc) r.DrittRSTr = 0;
    QString aLoc;
    u.regeln->TrageDOKEin(r, *u.kopf, *u.qso, aLoc, st.manuellloc);
    if (jOhneLoc) r.DrittRSTr = dritt;
    if (!st.manuellloc.isEmpty()) eintrag().setLOC_(st.manuellloc.left(6));
    // Checked again only where the station's data changed what the check reads.
    if (!multiErgebnisUebernehmen()) CheckMulti();
    QSOinEditor();
    m_anzeige.lbeam.clear();
    m_anzeige.lqrb.clear();
    m_anzeige.lDXCCLand.clear();
    if (m_einr.mitLand) {
        // The country of the call today; a German station without a locator of its own is placed at the
        // locator of its prefix.
        TContLogAlle::LandHeute l;
        if (u.regeln->landHeuteStd(eintrag().CALL(), l)) {
            if (aLoc.isEmpty() && l.dxcc == QLatin1String("DL")) aLoc = l.loc;
            m_anzeige.lDXCCLand = QStringLiteral(" ") + l.dxcc + QStringLiteral(" (") +
                                  (oPrefix ? oPrefix->PrefixDeutsch(l.land) : l.land) + QStringLiteral(")");
        }
    }
    if (aLoc.size() > 3 && oLocator) {
        const QString eig =
            u.regeln->eigLoc ? u.regeln->eigLoc() : (oSetups ? oSetups->getEigDaten()->EigLoc : QString());
        double entf = 0, beam = 0;
        if (!eig.isEmpty() && oLocator->LocLoc2Entf(eig, aLoc, entf, beam)) {
            if (beam > 0) m_anzeige.lbeam = QStringLiteral(" ") + QString::number(beam, 'f', 1) + QStringLiteral(" °");
            if (entf > 0)
                m_anzeige.lqrb = QStringLiteral(" ") + QString::number(std::lround(entf)) + QStringLiteral(" km");
        }
    }
}

bool EntryModel::QSOok()
{
    const TContestRec& r = *u.rec;
    const TContLog q = eintrag();
    // The QSO is a copy: its call is read once.
    const QString call = q.CALL();
    QString falsch = falschesCallZeichen(callNormal());
    if (falsch.isEmpty()) falsch = falschesCallZeichen(call);
    if (!falsch.isEmpty()) {
        melde(callZeichenHinweis(falsch));
        m_anzeige.fokusZiel = EntryFeld::eCall;
        return false;
    }
    if (const std::optional<EntryFeld> feld = zeitFeldUngueltig(); feld && TContLogAlle::Callok(call) == 0) {
        // A QSO without its time or date is not saved; the operator is sent to the edit that lacks it.
        melde(
            feld == EntryFeld::eZeit
                ? hpbrow::TextDE_EN(QStringLiteral("Keine gültige Uhrzeit (hh:mm): das QSO ist nicht gespeichert."),
                                    QStringLiteral("No valid time (hh:mm): the QSO has not been saved."))
                : hpbrow::TextDE_EN(QStringLiteral("Kein gültiges Datum (tt.mm.jjjj): das QSO ist nicht gespeichert."),
                                    QStringLiteral("No valid date (dd.mm.yyyy): the QSO has not been saved.")));
        m_anzeige.fokusZiel = feld;
        return false;
    }
    bool ok = q.Datum() >= 1 && qsoZeitGueltig(q.Zeit()) && TContLogAlle::Callok(call) == 0;
    if (ok && r.SWLMode) ok = !q.Call2().isEmpty();
    if (ok) ok = doppeltRegeln(call, q.Datum(), [this] { eintrag().setistdoppelt(true); });
    if (ok) {
        const QString dok = TContestFkt::GetDOK(q);
        bool dokTreffer = false;
        if (listeInKraft(r.DOKErlaubtArray)) ok = dokTreffer = inListe(r.DOKErlaubtArray, dok);
        if (listeInKraft(r.DistriktErlaubtArray) && (!listeInKraft(r.DOKErlaubtArray) || !dokTreffer))
            ok = !q.DOK1().isEmpty() && inListe(r.DistriktErlaubtArray, q.DOK1()[0]);
        if (!ok && !q.DOK1().isEmpty())
            melde(QStringLiteral("DOK-Check: Station muß aus Distrikt ") + QString(r.DistriktErlaubtArray[0]) +
                  QStringLiteral(" sein. Bitte Kontestregeln beachten."));
    }
    return ok;
}

// ---- saving --------------------------------------------------------------------------------------------------

bool EntryModel::speichern(bool vonImport)
{
    m_oeffnungGezaehlt.reset();
    const TContestRec& r = *u.rec;
    const uint8_t t = typ();
    if (t == 'q') {
        QString s = f.eRSTr[4];
        if (s.contains(QLatin1Char('-')) && !s.contains(QLatin1Char('/')))
            s[s.indexOf(QLatin1Char('-'))] = QLatin1Char('/');
        if (s.contains(QLatin1Char('+')) && !s.contains(QLatin1Char('/')))
            s[s.indexOf(QLatin1Char('+'))] = QLatin1Char('/');
        const auto it = std::find_if(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
        if (it != s.end()) {
            const int i = int(it - s.begin());
            if (i == 0)
                s.prepend(QLatin1Char('/'));
            else if (s[i - 1] != QLatin1Char('/'))
                s.insert(i, QLatin1Char('/'));
        }
        f.eRSTr[4] = s;
    }
    auto empfNummer = [&](QString& s) {
        if (!s.isEmpty() && s != QLatin1String("NM") && S().IstZahl(s, false))
            s = S().LeftPadCh(s, QLatin1Char('0'), 3);
        else if (r.LfdNr000)
            s = QStringLiteral("000");
    };
    if (r.ZweitRSTr == 7) empfNummer(f.eRSTr[2]);
    if (r.DrittRSTr == 7) empfNummer(f.eRSTr[3]);
    EditorInQSO();
    const bool ok = QSOok();
    TContLog q = eintrag();
    if (ok) {
        st.AltDatum = q.Datum();
        st.altzeit = q.Zeit();
    }
    st.lastfreq = q.freq();
    q.setlfdNummer(st.aktlfdnummer);
    q.setNrAufBand(st.aktnraufband);
    q.setNrAufMode(uint16_t(st.aktnraufmode));
    q.setqsls(st.aktqsls);
    // The storage layer answers the save with its error as a value: a failed save is told once, in the entry
    // line with its reason, not in a box for each attempt.
    TSpeicherErgebnis ergebnis;
    auto nichtGespeichert = [&] {
        const QString call = q.CALL();
        const QString grund =
            ergebnis.text.isEmpty() ? QString() : QStringLiteral(" (") + ergebnis.text.trimmed() + QLatin1Char(')');
        if (ergebnis.code == TSpeicherErgebnis::Code::DatentraegerVoll)
            melde(hpbrow::TextDE_EN(
                      QStringLiteral("Das QSO mit %1 ist nicht gespeichert: der Datenträger ist voll. Das QSO steht "
                                     "weiter in der Eingabe; nach dem Freigeben von Speicherplatz speichert Enter es.")
                          .arg(call),
                      QStringLiteral("The QSO with %1 has not been saved: the disk is full. The QSO is still in the "
                                     "entry; after freeing space, Enter saves it.")
                          .arg(call)),
                  true);
        else
            melde(hpbrow::TextDE_EN(QStringLiteral("Das QSO mit %1 konnte nicht gespeichert werden%2. Das QSO steht "
                                                   "weiter in der Eingabe; Enter versucht es erneut.")
                                        .arg(call, grund),
                                    QStringLiteral("The QSO with %1 could not be saved%2. The QSO is still in the "
                                                   "entry; Enter tries again.")
                                        .arg(call, grund)),
                  true);
        m_anzeige.fokusZiel = m_fokus; // Enter in the same edit saves it
    };
    const TContLog getippt = q;
    u.qso->setRec(q);
    // The QSO, its points and the counts read after it are one transaction: one disk sync per QSO, and the
    // QSO is on disk when this returns true. The import saves inside the one transaction of its whole run,
    // which holds the write lock and is written whole or not at all: a save point of its own per QSO would
    // only copy every page the insert touches once more.
    std::unique_ptr<contestdienste::ContestTransaktion> tx;
    const bool imImport = vonImport && contestdienste::ContestTransaktion::offen();
    if (!imImport) {
        try {
            tx = std::make_unique<contestdienste::ContestTransaktion>();
        } catch (const std::exception&) {
            tx.reset(); // no transaction to be had: every write commits on its own
        }
    }
    // With the write lock held, the serial numbers are taken again: another copy of the program saving into
    // the same log since this entry was prepared has used its numbers, and no number is stored twice. The
    // import holds the lock for its whole run and has searched the numbers under it (nummernNeuSuchen):
    // what it knows is what the log holds.
    if (tx || imImport) {
        nummernImSpeichern(q, !imImport);
        u.qso->setRec(q);
    }
    // The row is written once, complete: the numbers of the exchange in their stored form and the points,
    // computed with the QSO as the table's current record, go in with the add.
    auto nummernTeil = [&](TContLog& z, int art2, int art3, bool gesendet) {
        if (!istNummerArt(art2) && !istNummerArt(art3)) return;
        QString s1, s2, s3, s4;
        TContLogAlle::ZerlegeRST(gesendet ? TContestFkt::GetRSTs(z) : TContestFkt::GetRSTr(z), s1, s2, s3, s4);
        if (istNummerArt(art2))
            s2 = nummerDreistellig(s2);
        else
            s3 = nummerDreistellig(s3);
        const QString neu = TContLogAlle::ErstelleRST(s1, s2, s3, s4);
        if (gesendet)
            TContestFkt::SetRSTs(neu, z);
        else
            TContestFkt::SetRSTr(neu, z);
    };
    auto hinzufuegen = [&] {
        TContLog z = q;
        nummernTeil(z, r.ZweitRSTs, r.DrittRSTs, true);
        nummernTeil(z, r.ZweitRSTr, r.DrittRSTr, false);
        u.qso->setRec(z);
        const int pkt = u.punkte ? u.punkte(r, *u.kopf, *u.qso, nullptr, nullptr, nullptr) : 0;
        z.setPkt(uint16_t(std::clamp(pkt, 0, 0xFFFF)));
        u.qso->setRec(z);
        ergebnis = u.qso->hinzufuegen();
        if (!ergebnis.text.isEmpty()) storage::protokollZeile(ergebnis.text);
        return ergebnis.ok();
    };
    bool hinzu = hinzufuegen();
    for (int versuch = 0; !hinzu && versuch < 10 && !ergebnis.keinNeuerVersuch(); ++versuch) {
        // Another QSO may hold the same key: the QSO goes in a second later.
        q.setZeit(q.Zeit() + 1);
        hinzu = hinzufuegen();
    }
    if (!hinzu) {
        // Nothing has been written: the entry stays as it was typed for the operator to correct or retry.
        tx.reset();
        u.qso->setRec(getippt);
        nichtGespeichert();
        return false;
    }
    if (naechsteLfdNr() > 0) setzeNaechsteLfdNr(0);
    TContLog& g = eintrag();
    if (m_lauf) m_lauf->gespeichert(g);
    nummernGespeichert(g);
    if (g.ZuBand_alt() == 0) {
        const uint8_t slot = uint8_t(st.aktBand.unicode());
        st.wagPunkte += g.Pkt();
        st.arrPunkte[slot] += g.Pkt();
        ++st.wagQSO;
        ++st.wagQSOBand;
        ++st.arrQSO[slot];
    }
    // The tentative multipliers of the entry are now part of the log. When they are exactly what a recount
    // would find for the saved QSO, the tables are current and the next entry needs no recount.
    const bool zaehlungAktuell = zaehlungNachSpeichernAktuell(g);
    for (QString& s : st.NeuMulties)
        s.clear();
    markenLoeschen();
    const TContLog gespeichert = g;
    if (!vonImport) timerzeitTimer();
    u.qso->setRec(gespeichert);
    // Learning: the member number goes into the list the station fill reads it from (memory only).
    if (gespeichert.CALL().size() > 2) u.regeln->lerneMitglied(r, t, gespeichert);
    m_zaehlungAktuell = zaehlungAktuell;
    preeingabe();
    if (tx && !tx->commit()) {
        // The commit failed and was rolled back: the QSO is not in the log. Every count and number is made
        // again from the log as it is, and the entry comes back as it was typed.
        tx.reset();
        st.MultiesInitialisiert = false;
        for (QString& s : st.NeuMulties)
            s.clear();
        preeingabe(); // counts the whole log again
        u.qso->Clear();
        u.qso->setRec(getippt);
        QSOinEditor();
        nichtGespeichert();
        return false;
    }
    return true;
}

void EntryModel::nummernImSpeichern(TContLog& q, bool ausLog)
{
    const TContestRec& r = *u.rec;
    int lfd = 0, band = 0, mode = 0;
    if (ausLog)
        u.regeln->_prim_get_Maxnummern(true, uint8_t(st.aktBand.unicode()), st.aktMode, lfd, band, mode);
    else
        naechsteNummern(lfd, band, mode);
    // A number kept after a delete lies above the log's numbers and stays.
    const int altLfd = st.aktlfdnummer, altBand = st.aktnraufband, altMode = st.aktnraufmode;
    st.aktlfdnummer = std::max(st.aktlfdnummer, lfd);
    st.aktnraufband = std::max(st.aktnraufband, band);
    st.aktnraufmode = std::max(st.aktnraufmode, mode);
    q.setlfdNummer(st.aktlfdnummer);
    q.setNrAufBand(st.aktnraufband);
    q.setNrAufMode(uint16_t(st.aktnraufmode));
    if (r.SWLMode || (altLfd == st.aktlfdnummer && altBand == st.aktnraufband && altMode == st.aktnraufmode)) return;
    // The sent exchange carries the number that was prepared: it becomes the number now taken.
    auto nummer = [&](int art, int& alt, int& neu) {
        if (art == 13) return alt = altBand, neu = st.aktnraufband, true;
        if (art == 11) return alt = altMode, neu = st.aktnraufmode, true;
        if (art == 7) return alt = altLfd, neu = st.aktlfdnummer, true;
        return false;
    };
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(TContestFkt::GetRSTs(q), s1, s2, s3, s4);
    auto ersetze = [&](QString& teil, int art) {
        int alt = 0, neu = 0;
        if (nummer(art, alt, neu) && teil == seriennummer(alt)) teil = seriennummer(neu);
    };
    // Without a number field the overall serial stands alone in the sent exchange.
    const bool nurLfd =
        r.sZweitRSTs.isEmpty() && r.sDrittRSTs.isEmpty() && r.sViertRSTs.isEmpty() && typ() != '7' && typ() != 'p';
    ersetze(s2, nurLfd ? 7 : r.ZweitRSTs);
    ersetze(s3, r.DrittRSTs);
    TContestFkt::SetRSTs(TContLogAlle::ErstelleRST(s1, s2, s3, s4), q);
}

bool EntryModel::zaehlungNachSpeichernAktuell(const TContLog& q) const
{
    // Only the plain counting modes: one table per band or for the whole contest, no counting per mode.
    const TContestRec& r = *u.rec;
    if (!st.MultiesInitialisiert || r.MultiPro == 2 || r.MultiProAbweichendMulti4 != 4 || typ() == 'L') return false;
    if (q.ZuBand_alt() != 0 || q.Bandcode() != st.aktBand.unicode()) return false;
    const TContestKopf kopf = kopfRec();
    const MultiUmgebung um = u.regeln->multiUmgebung();
    for (uint8_t k : gezaehlteArten) {
        const QString neu = st.NeuMulties[k].trimmed();
        if (!artGezaehlt(r, k)) {
            if (!neu.isEmpty()) return false;
            continue;
        }
        // What the count reads of the stored QSO: its value of the kind and whether that value counts.
        const QString v = multi::multiWert(k, q, r).trimmed();
        const bool zaehlt = multi::TestMulti(k, v, QString(), r, QString(), false, kopf, q, um, false);
        if (!neu.isEmpty() && (!zaehlt || neu != v)) return false;
        if (!zaehlt) continue;
        bool vorhanden = false;
        // The kind's values lie side by side (an untouched kind reads as one empty place, which ends the walk).
        const TMultiItem* const reihe = &st.Multies.at(k, 1);
        for (int i = 1; i <= TMultiesArray::Werte && !vorhanden; ++i) {
            const QString& m = reihe[i - 1].s;
            if (m.isEmpty()) break;
            vorhanden = gleichGetrimmt(m, v);
        }
        if (!vorhanden) return false;
    }
    return true;
}

// ---- counts and score --------------------------------------------------------------------------------------

uint8_t EntryModel::zaehlModus(uint8_t kind) const
{
    return multiProDerArt(*u.rec, kind);
}

int EntryModel::zaehleArt(uint8_t kind, QChar band, bool mitZaehlen, bool mitMulties, TMultiesArray& m,
                          const QString& such, const QString& suchmode)
{
    uint16_t qso = 0;
    int16_t m1 = 0, m2 = 0, m3 = 0;
    return u.regeln->_prim_Zaehle_Multi_auf_Band(kind, uint8_t(band.unicode()), qso, m1, m2, m3, mitZaehlen, mitMulties,
                                                 *u.rec, m, such, suchmode, *u.kopf, *u.qso, nullptr);
}

int EntryModel::zaehleAlleArten(QChar band, bool mitZaehlen, bool mitMulties, TMultiesArray& m, uint16_t& qso,
                                int16_t& m1, int16_t& m2, int16_t& m3, bool qsosGefragt)
{
    TContestRec& r = *u.rec;
    int summe = 0;
    for (uint8_t k : gezaehlteArten) {
        if (k == 2 && !qsosGefragt && !r.MultiSet.test(eMultiDXCC)) continue;
        const uint8_t alt4 = r.MultiProAbweichendMulti4;
        bool zaehlen = mitZaehlen;
        if (k == 16 && alt4 == 1) {
            r.MultiProAbweichendMulti4 = 0;
            zaehlen = true;
        }
        auto einmal = [&](const QString& mode) {
            return u.regeln->_prim_Zaehle_Multi_auf_Band(k, uint8_t(band.unicode()), qso, m1, m2, m3, zaehlen,
                                                         mitMulties, r, m, QString(), mode, *u.kopf, *u.qso, nullptr);
        };
        if (r.MultiPro == 2) {
            for (const QString& mode : r.ModeArray)
                if (!mode.isEmpty()) summe += einmal(oModi ? QString(oModi->GetModeCode(mode)) : mode);
        } else {
            summe += einmal(QString());
        }
        r.MultiProAbweichendMulti4 = alt4;
    }
    return summe;
}

void EntryModel::ZaehleAktMulties()
{
    const TContestRec& r = *u.rec;
    const EintragBleibt bleibt(*u.qso);
    // The full count reads the log once into memory and counts every kind on every band there. The count of
    // the current band alone seeks through the log's indexes one row at a time: it reads a row per value it
    // meets (or per QSO of the band where it cannot jump), never the rest of the log, so the first entry of
    // a log opened with its summary costs the same for a small log and a large one.
    const TContLogAlle::ZaehlAbbild abbild(*u.regeln, st.MultiesInitialisiert);
    m_oeffnungGezaehlt.reset();
    for (uint8_t k = 1; k <= TMultiesArray::Arten; ++k)
        st.Multies.clear(k);
    m_werteBis.fill(0);
    uint16_t qso = 0;
    int16_t m1 = 0, m2 = 0, m3 = 0;
    st.wagMulti = zaehleAlleArten(st.aktBand, false, true, st.Multies, qso, m1, m2, m3);
    if (!st.MultiesInitialisiert) {
        m_nummern = NaechsteNummern();
        u.regeln->_prim_Zaehle_und_Punkte_alle(st.wagstartband, r, typ(), st.arrPunkte, st.arrQSO, st.wagQSO,
                                               st.wagQSOBand, *u.qso, *u.kopf, u.punkte);
        st.arrMulties.fill(0);
        // The slot of the current band takes the count just made (below): it is not counted a second time. Counted
        // over all bands, that is the one slot there is.
        const uint8_t aktSlot = uint8_t(st.aktBand.unicode());
        if (multiProBandweise(r.MultiPro)) {
            for (QChar b : r.BandArray) {
                if (b < QLatin1Char('a') || b > QLatin1Char('z') || uint8_t(b.unicode()) == aktSlot) continue;
                uint16_t q2 = 0;
                int16_t a = 0, b2 = 0, c = 0;
                st.arrMulties[uint8_t(b.unicode())] += zaehleAlleArten(b, false, false, m_scratch, q2, a, b2, c);
            }
        }
        st.MultiesInitialisiert = true;
    }
    // The band's slot follows the count just made: a tentative multiplier that was never taken back (its entry
    // saved with another value) does not stay in the score.
    st.arrMulties[multiProBandweise(r.MultiPro) ? uint8_t(st.aktBand.unicode()) : 1] = st.wagMulti;
    st.wagPunkte = st.arrPunkte[uint8_t(st.aktBand.unicode())];
    st.wagQSOBand = st.arrQSO[uint8_t(st.aktBand.unicode())];
}

void EntryModel::naechsteNummern(int& lfd, int& band, int& mode)
{
    const uint8_t b = uint8_t(st.aktBand.unicode());
    if (m_nummern.lfd <= 0 || !m_nummern.band.contains(b) || !m_nummern.mode.contains(st.aktMode)) {
        int l = 0, nb = 0, nm = 0;
        u.regeln->_prim_get_Maxnummern(true, b, st.aktMode, l, nb, nm);
        m_nummern.lfd = l;
        m_nummern.band.insert(b, nb);
        m_nummern.mode.insert(st.aktMode, nm);
    }
    lfd = m_nummern.lfd;
    band = m_nummern.band.value(b);
    mode = m_nummern.mode.value(st.aktMode);
}

void EntryModel::nummernGespeichert(const TContLog& q)
{
    // A saved QSO raises the next numbers of what is known; what is not known yet is searched when needed.
    if (m_nummern.lfd > 0) m_nummern.lfd = std::max(m_nummern.lfd, q.lfdNummer() + 1);
    if (auto it = m_nummern.band.find(q.Bandcode()); it != m_nummern.band.end()) *it = std::max(*it, q.NrAufBand() + 1);
    if (auto it = m_nummern.mode.find(q.Mode()); it != m_nummern.mode.end()) *it = std::max(*it, q.NrAufMode() + 1);
}

void EntryModel::BerechneAlleMultiesUndAnzQSO()
{
    TContestRec& r = *u.rec;
    const EintragBleibt bleibt(*u.qso);
    // The summary counts the QSOs of every band.
    const TContLogAlle::ZaehlAbbild abbild(*u.regeln, false, true);
    TContestKopf kopf = u.kopf->getRecKopf();
    TContestKopfZus zus;
    if (u.kopfZus) u.kopfZus->getRecKopfZus(zus);
    const bool mitZus = kopf.NutzeZus();
    std::array<int, 101> A{}, B{};
    std::array<int16_t, 101> C1{}, C2{}, C3{};
    auto istBand = [](QChar b) { return b >= QLatin1Char('a') && b <= QLatin1Char('z'); };
    auto zaehle = [&](int i, QChar b, uint16_t& qso, bool qsosGefragt) {
        C1[size_t(i)] = C2[size_t(i)] = C3[size_t(i)] = 0;
        return zaehleAlleArten(b, true, false, m_scratch, qso, C1[size_t(i)], C2[size_t(i)], C3[size_t(i)],
                               qsosGefragt);
    };
    if (multiProBandweise(r.MultiPro)) {
        for (int i = 1; i <= 100; ++i) {
            if (!istBand(r.BandArray[size_t(i - 1)])) continue;
            uint16_t q = 0;
            A[size_t(i)] = zaehle(i, r.BandArray[size_t(i - 1)], q, true);
            B[size_t(i)] = q;
        }
    } else {
        // The QSOs of the whole log are not kept: the bands' counts below give them.
        uint16_t q = 0;
        A[1] = zaehle(1, r.BandArray[0], q, false);
        const uint8_t alt = r.MultiPro;
        r.MultiPro = 0;
        // Of a band's count only its QSOs are kept here, and only the walk of kind 2 counts QSOs: the walks of
        // the other kinds, whose values this summary does not keep, are not made.
        for (int i = 1; i <= 100; ++i) {
            if (!istBand(r.BandArray[size_t(i - 1)])) continue;
            uint16_t qb = 0;
            int16_t a = 0, b = 0, c = 0;
            u.regeln->_prim_Zaehle_Multi_auf_Band(2, uint8_t(r.BandArray[size_t(i - 1)].unicode()), qb, a, b, c, true,
                                                  false, r, m_scratch, QString(), QString(), *u.kopf, *u.qso, nullptr);
            B[size_t(i)] = qb;
        }
        r.MultiPro = alt;
    }
    auto punkte = [&](int i) {
        return r.BandArray[size_t(i - 1)].isNull() ? 0 : st.arrPunkte[uint8_t(r.BandArray[size_t(i - 1)].unicode())];
    };
    if (mitZus) {
        for (int i = 1; i <= 100; ++i) {
            zus.setdatzusPunkte(i, punkte(i));
            zus.setdatzusMulti(i, A[size_t(i)]);
            zus.setdatzusQSO(i, B[size_t(i)]);
            zus.setdatzuscmulti1(i, C1[size_t(i)]);
            zus.setdatzuscmulti2(i, C2[size_t(i)]);
            zus.setdatzuscmulti3(i, C3[size_t(i)]);
        }
        if (u.kopfZus && zus.Nummer() > 0) {
            u.kopfZus->setRec(zus);
            u.kopfZus->Change();
        }
        return;
    }
    // Rows 1..5: QSOs in words 1..5, multipliers in words 6..10 of wagKopf1, points in wagKopf2.
    ByteRecord k1(30), k2(20), z1(10), z2(10);
    for (int i = 1; i <= 5; ++i) {
        k2.setI32((i - 1) * 4, punkte(i));
        k1.setU16((i - 1) * 2, uint16_t(B[size_t(i)]));
    }
    kopf.setwagKopf2_6(punkte(6));
    kopf.setwagKopf2_7(punkte(7));
    kopf.setwagKopf1_6_1(uint16_t(B[6]));
    kopf.setwagKopf1_7_1(uint16_t(B[7]));
    kopf.setwagKopf1_6_2(0);
    kopf.setwagKopf1_7_2(0);
    if (multiProBandweise(r.MultiPro)) {
        for (int i = 1; i <= 5; ++i) {
            k1.setU16((4 + i) * 2, uint16_t(A[size_t(i)]));
            z1.setI16((i - 1) * 2, C1[size_t(i)]);
            z2.setI16((i - 1) * 2, C2[size_t(i)]);
        }
        kopf.setwagKopf1_6_2(uint16_t(A[6]));
        kopf.setwagKopf1_7_2(uint16_t(A[7]));
        kopf.setzcmultiKopf1_6(C1[6]);
        kopf.setzcmultiKopf2_6(C2[6]);
        kopf.setzcmultiKopf1_7(C1[7]);
        kopf.setzcmultiKopf2_7(C2[7]);
    } else {
        k1.setU16(5 * 2, uint16_t(A[1]));
        z1.setI16(0, C1[1]);
        z2.setI16(0, C2[1]);
    }
    kopf.setwagKopf1(k1.bytes());
    kopf.setwagKopf2(k2.bytes());
    kopf.setzcmultiKopf1(z1.bytes());
    kopf.setzcmultiKopf2(z2.bytes());
    if (kopf.Nummer() > 0) {
        u.kopf->setRec(kopf);
        u.kopf->Change();
    }
}

void EntryModel::logOeffnen()
{
    const contestdb::LeseSperre sperre;
    TContestKopf k = u.kopf->getRecKopf();
    if (k.Nummer() <= 0) return;
    // What the opening writes is one step and one transaction (one commit, one set of disk syncs): the points
    // of the recount where they changed, the summary and the work mark. The mark of a log that needs a recount
    // is set already and stays set through it, so a kill at any moment leaves it set and the next opening counts
    // again; a clean log is marked open with the commit, before the first entry.
    std::unique_ptr<contestdienste::ContestTransaktion> tx;
    try {
        tx = std::make_unique<contestdienste::ContestTransaktion>();
    } catch (const std::exception&) {
        tx.reset(); // no transaction to be had: every write commits on its own
    }
    std::optional<QChar> gezaehlt;
    if (k._InArbeit() != 0) {
        if (!st.MultiesInitialisiert) gezaehlt = st.aktBand;
        summeNeuZaehlen();
        k = u.kopf->getRecKopf();
    } else if (!st.MultiesInitialisiert) {
        kopfsummeUebernehmen();
    }
    arbeitsMarke(k, true);
    u.kopf->setRec(k);
    u.kopf->Change();
    if (tx && !tx->commit()) {
        // The commit failed and was rolled back: the header with its mark (and the summary it holds) is written
        // once more on its own, which tells the operator when it fails too. Points rolled back are counted
        // again at the next opening, as the mark stays set.
        u.kopf->setRec(k);
        u.kopf->Change();
    }
    m_oeffnungGezaehlt = gezaehlt;
}

void EntryModel::summeNeuZaehlen()
{
    // One read of the log into memory serves the full count and the summary (which counts each band's QSOs), with
    // the columns of the keys both walk over the whole contest.
    const TContLogAlle::ZaehlAbbild abbild(
        *u.regeln, false, true,
        TContLogAlle::folgenDerZaehlung(*u.rec, typ(), {gezaehlteArten.begin(), gezaehlteArten.end()}));
    if (!st.MultiesInitialisiert) ZaehleAktMulties();
    BerechneAlleMultiesUndAnzQSO();
}

bool EntryModel::kopfsummeUebernehmen()
{
    const TContestRec& r = *u.rec;
    const TContestKopf k = u.kopf->getRecKopf();
    if (k.Nummer() <= 0 || k._InArbeit() != 0) return false;
    // The summary counts the multipliers with the multiplier fields of the QSOs taken into account; the
    // window's count does so only for these kinds where it does not: there the two may differ. A contest
    // counted over all bands even per band counts its whole log on a band without QSOs.
    for (uint8_t art : {uint8_t(15), uint8_t(16), uint8_t(19)})
        if (r.MultiSet.test(art)) return false;
    if (typ() == 'L') return false;
    const bool mitZus = k.NutzeZus();
    TContestKopfZus zus;
    if (mitZus) {
        if (!u.kopfZus) return false;
        u.kopfZus->getRecKopfZus(zus);
        if (zus.Nummer() != k.Nummer()) return false;
    }
    const bool bandweise = multiProBandweise(r.MultiPro);
    const ByteRecord k1(k.wagKopf1(), 30), k2(k.wagKopf2(), 20);
    auto qsos = [&](int i) -> int {
        if (mitZus) return zus.datzusQSO(i);
        return i <= 5 ? k1.u16((i - 1) * 2) : i == 6 ? k.wagKopf1_6_1() : k.wagKopf1_7_1();
    };
    auto punkte = [&](int i) -> int {
        if (mitZus) return zus.datzusPunkte(i);
        return i <= 5 ? k2.i32((i - 1) * 4) : i == 6 ? k.wagKopf2_6() : k.wagKopf2_7();
    };
    auto multies = [&](int i) -> int {
        if (mitZus) return zus.datzusMulti(i);
        return i <= 5 ? k1.u16((4 + i) * 2) : i == 6 ? k.wagKopf1_6_2() : k.wagKopf1_7_2();
    };
    // The summary stands for the log only when it holds exactly the log's QSOs: its bands together hold as many
    // as the log has. QSOs written past the window, on a band the header has no place for, without a band or
    // more than a header word holds make the sums differ. Every writer that moves a QSO to another band holds
    // the work mark (the log window, a changed configuration), so the bands need no count of their own.
    ContestQSOTabelle tab(u.qso->GetLogNummer());
    ContestQSOTabelle::LogStand z;
    if (!tab.stand(z)) return false;
    TArrLongint255 p{}, q{}, m{};
    std::array<bool, 256> gehalten{};
    const int positionen = mitZus ? 100 : 7;
    qint64 summe = 0;
    for (int i = 1; i <= positionen; ++i) {
        const QChar b = r.BandArray[size_t(i - 1)];
        if (b < QLatin1Char('a') || b > QLatin1Char('z')) continue;
        const uint8_t slot = uint8_t(b.unicode());
        if (gehalten[slot]) return false;
        gehalten[slot] = true;
        q[slot] = qsos(i);
        p[slot] = punkte(i);
        if (bandweise) m[slot] = multies(i);
        if (q[slot] < 0 || (q[slot] == 0 && (p[slot] != 0 || m[slot] != 0))) return false;
        summe += q[slot];
    }
    if (summe != z.gesamt) return false;
    st.arrPunkte = p;
    st.arrQSO = q;
    st.arrMulties = m;
    st.wagQSO = z.gesamt + 1;
    if (z.gesamt > 0) st.wagstartband = z.letztesBand;
    m_nummern = NaechsteNummern();
    st.MultiesInitialisiert = true;
    return true;
}

ScorePanel EntryModel::ZeigeBandauswertung() const
{
    const TContestRec& r = *u.rec;
    ScorePanel p;
    int anzahl = 0;
    for (QChar b : r.BandArray)
        if (!b.isNull()) ++anzahl;
    for (int n = 1; n <= 7; ++n) {
        int idx = 0;
        if (anzahl <= 7) {
            idx = n;
        } else {
            int z = 0;
            for (int i = 1; i <= 100 && idx == 0; ++i) {
                const QChar b = r.BandArray[size_t(i - 1)];
                if (!b.isNull() && st.arrQSO[uint8_t(b.unicode())] > 0 && ++z == n) idx = i;
            }
        }
        if (idx == 0 || r.BandArray[size_t(idx - 1)].isNull()) continue;
        const QChar b = r.BandArray[size_t(idx - 1)];
        const uint8_t slot = uint8_t(b.unicode());
        ScoreZeile z;
        z.band = b;
        z.bandName = bandName(b);
        z.qso = st.arrQSO[slot];
        z.multi = st.arrMulties[slot];
        z.punkte = r.MultiSindPunkte ? st.arrMulties[slot] : st.arrPunkte[slot];
        z.aktuell = b == st.aktBand;
        z.multiSichtbar = multiProBandweise(r.MultiPro) && !r.MultiSindPunkte;
        p.zeilen.push_back(z);
    }
    p.punkteBlock = !(r.MultiSindPunkte && r.MultiPro != 0);
    p.multiBlock = r.MultiSet.any();
    std::vector<BandErgebnis> baender;
    for (int s = 1; s < 256; ++s) {
        p.M += st.arrMulties[size_t(s)];
        p.P += st.arrPunkte[size_t(s)];
        p.Q += st.arrQSO[size_t(s)];
        baender.push_back({st.arrPunkte[size_t(s)], st.arrMulties[size_t(s)]});
    }
    // The score is the rules' own function, the same the outputs apply.
    p.S = contestEndergebnis(r, baender);
    if (typ() == 3 && multiProBandweise(r.MultiPro)) {
        // The WAEDC contest weights its multipliers by band, as its outputs claim them.
        std::vector<long long> proPosition;
        for (QChar b : r.BandArray)
            proPosition.push_back(b.isNull() ? 0 : st.arrMulties[uint8_t(b.unicode())]);
        p.M = multiplikatorenGesamt(typ(), proPosition);
        p.S = contestEndergebnis(r, {{p.P, p.M}});
    }
    long long M = p.M;
    if (r.MultiSet.any() && !r.nMultiMal && !r.MultiSindPunkte && !r.MultiMalPunkteProBand && M == 0 && p.P > 0) M = 1;
    p.ltotalqso = QString::number(p.Q) + QStringLiteral(" QSO");
    if (r.MultiSet.any()) {
        p.ltotalmulti = QString::number(M);
        if (r.nMultiMal || r.MultiMalPunkteProBand) {
            p.ltotalmulti += r.cMultiName == QLatin1String("PLZ")      ? QStringLiteral(" PLZ")
                             : r.cMultiName == QLatin1String("Prefix") ? QStringLiteral(" Präfixe")
                                                                       : QStringLiteral(" Multi");
        } else if (!r.MultiSindPunkte) {
            p.ltotalmulti += QStringLiteral(" Multi x");
        }
        if (r.MultiMalPunkteProBand) {
            p.ltotalpunkte = QString::number(p.P) + QStringLiteral(" Punkte");
        } else if (r.MultiSindPunkte) {
            p.ltotalmulti.clear();
            p.ltotalpunkte = QString::number(M) + QStringLiteral(" Punkte =");
        } else {
            p.ltotalpunkte = QString::number(p.P) + QStringLiteral(" Punkte =");
        }
    }
    p.ltotal = QString::number(p.S) + QStringLiteral(" Pkt.");
    return p;
}

void EntryModel::setzeLauf(EntryLauf* lauf)
{
    m_lauf = lauf;
}

void EntryModel::anzeigeRuhen(bool ruhen)
{
    m_anzeigeRuht = ruhen;
    if (!ruhen) AktualisiereMultiesUndPunkteImEditor();
}

void EntryModel::AktualisiereMultiesUndPunkteImEditor()
{
    if (m_anzeigeRuht) return;
    const TContestRec& r = *u.rec;
    const QString bn = bandName(st.aktBand);
    setzeText(m_anzeige.lePunkte_, hpbrow::TextDE_EN(QStringLiteral("Punkte "), QStringLiteral("Score ")), bn);
    setzeText(m_anzeige.lemulti_, typ() == '5' || typ() == 'P' ? QStringLiteral("Präfixe ") : QStringLiteral("Multi "),
              multiProBandweise(r.MultiPro) ? bn : QString());
    setzeText(m_anzeige.leqso_, QStringLiteral("QSO "), bn);
    setzeZahl(m_anzeige.lPunkte_, st.wagPunkte);
    setzeZahl(m_anzeige.lmulti_, st.wagMulti);
    setzeZahl(m_anzeige.lqso_, st.wagQSOBand);
    qint64 nummer = st.wagQSO;
    if (!r.SWLMode) {
        const TContLog& q = eintrag();
        // The number the QSO is stored with.
        nummer = q.lfdNummer();
        for (int art : {7, 13, 11}) {
            if (r.ZweitRSTs != art && r.DrittRSTs != art) continue;
            nummer = art == 7 ? q.lfdNummer() : art == 13 ? q.NrAufBand() : q.NrAufMode();
            break;
        }
    }
    setzeZahl(m_anzeige.lNummer, nummer);
    // The rows of the kinds merged into one sorted list; a text in several rows shows once per row.
    static constexpr std::array<uint8_t, 12> reihen{2, 5, 6, 10, 1, 22, 12, 15, 16, 19, 18, 4};
    std::array<int, 12> pos{};
    pos.fill(1);
    // The list is written over in place: a place that shows the same value as before is left alone.
    std::vector<TMultiItem>& alle = m_anzeige.allMulties;
    // A row ends at its first empty place.
    std::array<int, 12> ende{};
    for (size_t k = 0; k < reihen.size(); ++k)
        while (ende[k] < TMultiesArray::Werte && !st.Multies.at(reihen[k], ende[k] + 1).s.isEmpty())
            ++ende[k];
    // Only the rows that hold a value take part (in their order: of equal texts the earlier row's comes first).
    std::array<size_t, 12> belegt{};
    size_t nBelegt = 0;
    for (size_t k = 0; k < reihen.size(); ++k)
        if (ende[k] > 0) belegt[nBelegt++] = k;
    size_t n = 0;
    while (int(n) < TMultiesArray::Werte) {
        int beste = -1;
        for (size_t j = 0; j < nBelegt; ++j) {
            const size_t k = belegt[j];
            if (pos[k] > ende[k]) continue;
            const QString& s = st.Multies.at(reihen[k], pos[k]).s;
            if (beste < 0 || s < st.Multies.at(reihen[size_t(beste)], pos[size_t(beste)]).s) beste = int(k);
        }
        if (beste < 0) break;
        const TMultiItem& m = st.Multies.at(reihen[size_t(beste)], pos[size_t(beste)]);
        if (n == alle.size())
            alle.push_back(m);
        else if (alle[n].si != m.si || alle[n].s.constData() != m.s.constData() || alle[n].s.size() != m.s.size())
            alle[n] = m;
        ++n;
        ++pos[size_t(beste)];
    }
    alle.resize(n);
    if (std::none_of(m_anzeige.allMulties.begin(), m_anzeige.allMulties.end(),
                     [](const TMultiItem& m) { return m.si != 0; })) {
        m_anzeige.imgeinmulti = QStringLiteral("contest-multileer");
        m_anzeige.leinmulti.clear();
        m_anzeige.leinmultiname.clear();
    }
}

// ---- multipliers of the entry -------------------------------------------------------------------------------

void EntryModel::PruefeNeueMulties(TContLog& q)
{
    const TContestRec& r = *u.rec;
    const TContestKopf kopf = kopfRec();
    const uint8_t t = kopf.typ();
    q.setCMulti(QString());
    q.setcmulti2(QString());
    static const QList<uint8_t> mitCall2{'7', 'f', 'w', 'i', 'k', 'n', 'p', 'v', 7, 2, 4, 15};
    if (!r.SWLMode && !mitCall2.contains(t)) q.setCall2(QString());
    static const QList<uint8_t> ohneNull{'7', 'n', 'i', 'f', '8', 'k'};
    if (ohneNull.contains(t) && q.Call2() == QLatin1String("0")) q.setCall2(QString());

    // The values by kind (the kinds go up to 22).
    MultiWerte w{};
    // The values of the kinds the contest counts, as the QSO holds them now (no other value is asked for; the
    // prefix kinds take the prefix itself).
    auto gezaehlt = [&](uint8_t k) {
        return k == 4 ? r.MultiSet.test(4) || r.MultiSet.test(8) || r.MultiSet.test(17) : r.MultiSet.test(k);
    };
    for (uint8_t k : {2, 12, 15, 16, 19, 4, 18, 10, 5, 6})
        if (gezaehlt(k)) w[k] = multi::multiWert(k, q, r);
    w[1] = w[22] = q.Prefix();
    // A value that can never count in this QSO is no multiplier: the same decision every count of the log makes.
    const MultiUmgebung um = u.regeln->multiUmgebung();
    for (uint8_t k : {2, 4, 5, 16, 19})
        if (!w[k].isEmpty() && multi::KeinMultiWert(k, w[k], r, kopf, q, um)) w[k].clear();
    if (t == 'Z' && !q.WAZ_USStaat().trimmed().isEmpty()) q.setDXCC(QString());

    auto lauf = [&](uint8_t k, int breite) {
        if (r.MultiSet.test(k)) pruefeMultiArt(q, w, k, breite);
    };
    lauf(2, 8);
    lauf(1, 4);
    lauf(22, 4);
    lauf(12, 8);
    lauf(15, 8);
    lauf(16, 8);
    lauf(19, 8);
    if (r.MultiSet.test(4) || r.MultiSet.test(8) || r.MultiSet.test(17)) pruefeMultiArt(q, w, 4, 8);
    lauf(18, 8);
    lauf(10, 14);
    lauf(5, 4);
    lauf(6, 6);
}

void EntryModel::pruefeMultiArt(TContLog& q, MultiWerte& w, uint8_t kind, int breite)
{
    const TContestRec& r = *u.rec;
    const TContestKopf kopf = kopfRec();
    const QString wert = w[kind].trimmed();
    const uint8_t modus = zaehlModus(kind);
    if (!multi::TestMulti(kind, wert, QString(), r, QString(), false, kopf, q, u.regeln->multiUmgebung())) return;
    const QString mode = oModi ? QString(oModi->GetModeCode(q.Mode())) : q.Mode();
    bool gefunden = false;
    if (!(kind == 4 && kopf.typ() == 'L')) {
        if (multiProBandweise(modus)) {
            gefunden = multiGearbeitet(kind, QChar(q.Bandcode()), wert, mode);
        } else {
            // Counted over the whole contest: whether the value is worked on one of the contest's bands is one
            // search (see TContLogAlle::_prim_Multi_auf_Baendern), not one per band.
            gefunden = multiGearbeitet(kind, QChar(), wert, mode, true);
        }
    }
    if (gefunden) {
        zeigeMultiVorhanden(kind, wert);
        return;
    }
    const QString gepolstert = S().PadCut(wert, breite, true);
    w[kind] = gepolstert;
    // The contest's multiplier 1, 2 and 3 fields of the QSO carry the new value.
    const QString eintragWert = (kind == 18) ? wert : gepolstert;
    for (int n = 1; n <= 3; ++n) {
        if (!multi::CheckMultiNamen(kind, uint8_t(n), r)) continue;
        const QString name = n == 1 ? r.cMultiName : n == 2 ? r.cmulti2name : r.cmulti3name;
        const QString v = (kind == 18 && name == QLatin1String("DOK")) ? (q.DOK1() + q.DOK2()) : eintragWert;
        if (n == 1)
            q.setCMulti(v.left(6));
        else if (n == 2)
            q.setcmulti2(v.left(6));
        else
            q.setCall2(v.left(12));
    }
    fuegeNeuenMultiEin(kind, gepolstert);
    const int z = multi::ZusatzMultiPunkte(kind, q, kopf, r, u.regeln->multiUmgebung());
    st.wagMulti += z + 1;
    st.arrMulties[multiSlot()] += z + 1;
}

uint8_t EntryModel::multiSlot() const
{
    // The count puts every kind's multipliers into the slot the contest's counting mode gives (its band, or the
    // whole contest), also a kind that is searched over the whole contest while the contest counts per band (the
    // club numbers of a contest with MultiProAbweichendMulti4 1 count on the band where they first came).
    return GetZaehlBand(uint8_t(st.aktBand.unicode()), u.rec->MultiPro, typ(), true);
}

const EntryModel::Baender& EntryModel::baender() const
{
    const TBandArray& jetzt = u.rec->BandArray;
    if (m_baender.gueltig && std::memcmp(m_baender.von.data(), jetzt.data(), sizeof jetzt) == 0) return m_baender;
    m_baender.von = jetzt;
    m_baender.text.clear();
    m_baender.codes.clear();
    for (QChar c : jetzt)
        if (!c.isNull()) {
            m_baender.text += c;
            m_baender.codes.push_back(uint8_t(c.unicode()));
        }
    m_baender.gueltig = true;
    return m_baender;
}

int EntryModel::sucheArt(uint8_t kind, QChar band, const QString& wert, const QString& mode, bool alleBaender)
{
    if (!alleBaender) return zaehleArt(kind, band, false, false, m_scratch, wert, mode);
    return u.regeln->_prim_Multi_auf_Baendern(kind, baender().codes, *u.rec, m_scratch, wert, mode, *u.kopf, *u.qso);
}

QString EntryModel::fragBaender(bool alleBaender) const
{
    if (!alleBaender) return QString();
    return baender().text;
}

bool EntryModel::multiGearbeitet(uint8_t kind, QChar band, const QString& wert, const QString& mode, bool alleBaender)
{
    auto suche = [&] { return sucheArt(kind, band, wert, mode, alleBaender) == 1; };
    const MultiFrage frage{kind, zaehlModus(kind), typ(), band, fragBaender(alleBaender), wert, mode};
    if (m_lauf) return m_lauf->multiGearbeitet(frage, suche);
    // Outside a run, the answers hold while the check keeps the database's read lock and nothing is written
    // through the connection: the check asks the same value again after the station is entered.
    const auto [epoche, eigene] = contestdb::gehaltenerLeseStand();
    if (epoche == 0) return suche();
    if (epoche != m_antwortEpoche || eigene != m_antwortStand) {
        m_multiAntworten.clear();
        m_antwortEpoche = epoche;
        m_antwortStand = eigene;
    }
    for (const auto& [f, gearbeitet] : m_multiAntworten)
        if (f == frage) return gearbeitet;
    const bool gearbeitet = suche();
    m_multiAntworten.emplace_back(frage, gearbeitet);
    return gearbeitet;
}

void EntryModel::zeigeMultiVorhanden(uint8_t kind, const QString& wert)
{
    const QString v = pad8(kind == 10 && oPrefix ? oPrefix->CallAusCall(wert) : wert);
    // The kind's values lie side by side: the list is walked without a look-up per place.
    TMultiItem* const reihe = &st.Multies.at(kind, 1);
    for (int i = 1; i <= TMultiesArray::Werte; ++i) {
        TMultiItem& m = reihe[i - 1];
        if (m.s.isEmpty()) break;
        if (!gleichPad8(m.s, v)) continue;
        m.si = 2;
        m_markeBis[kind] = std::max(m_markeBis[kind], i);
        m_anzeige.leinmultiname = m.s.trimmed();
        m_anzeige.imgeinmulti =
            m_einr.multiinvers ? QStringLiteral("contest-multirot") : QStringLiteral("contest-multigruen");
        m_anzeige.leinmulti = QStringLiteral("Multi bereits vorhanden:  ") + m_anzeige.leinmultiname;
        return;
    }
}

namespace {

// The number of places of a kind's values up to its last one that is not an empty place: every place behind it
// is empty (no text, no mark). The places are read from the end, from the place bis on (every place behind it
// known to be empty).
int belegtBis(const TMultiItem* w, int bis)
{
    int n = bis;
    while (n > 0 && w[n - 1].s.isEmpty() && w[n - 1].si == 0)
        --n;
    return n;
}

} // namespace

int EntryModel::werteBis(uint8_t kind) const
{
    return m_werteBis[kind] > 0 ? m_werteBis[kind] - 1 : TMultiesArray::Werte;
}

void EntryModel::fuegeNeuenMultiEin(uint8_t kind, const QString& wert)
{
    m_oeffnungGezaehlt.reset(); // the counts hold a tentative value now
    const QString w8 = wert.left(8);
    const QString w8p = pad8(w8);
    int ziel = -1;
    // No value stands behind the last place taken.
    const int belegt = belegtBis(&st.Multies.at(kind, 1), werteBis(kind));
    for (int i = 1; i <= belegt && ziel < 0; ++i) {
        TMultiItem& m = st.Multies.at(kind, i);
        if (!m.s.isEmpty() && gleichPad8(m.s, w8p)) ziel = i;
    }
    if (ziel < 0) {
        for (int i = 1; i <= TMultiesArray::Werte; ++i) {
            TMultiItem& m = st.Multies.at(kind, i);
            if (m.s.isEmpty() || m.s > wert) {
                const bool verschoben = !m.s.isEmpty();
                if (verschoben) {
                    // The values behind move up one place (moved, not copied); the last one drops out. The empty
                    // places at the end stay as they are: only the places up to the last value move.
                    TMultiItem* w = &st.Multies.at(kind, 1);
                    const int ende = std::min(belegt, TMultiesArray::Werte - 1);
                    std::move_backward(w + i - 1, w + ende, w + ende + 1);
                    // The marks behind the new value moved up with their values.
                    if (m_markeBis[kind] >= i) m_markeBis[kind] = std::min(m_markeBis[kind] + 1, TMultiesArray::Werte);
                }
                st.Multies.at(kind, i) = TMultiItem{w8, 0};
                // The last place that may hold a value: one further where the values moved up.
                m_werteBis[kind] =
                    1 + (verschoben ? std::min(belegt + 1, int(TMultiesArray::Werte)) : std::max(belegt, i));
                ziel = i;
                break;
            }
        }
    }
    if (ziel < 0) return;
    st.Multies.at(kind, ziel).si = 1;
    m_markeBis[kind] = std::max(m_markeBis[kind], ziel);
    m_anzeige.leinmultiname = st.Multies.at(kind, ziel).s.trimmed();
    m_anzeige.imgeinmulti =
        m_einr.multiinvers ? QStringLiteral("contest-multigruen") : QStringLiteral("contest-multirot");
    m_anzeige.leinmulti = QStringLiteral("neuer Multi:  ") + m_anzeige.leinmultiname;
    st.NeuMulties[kind] = wert;
}

void EntryModel::markenLoeschen()
{
    for (uint8_t k : markierteArten) {
        for (int i = 1; i <= m_markeBis[k]; ++i)
            st.Multies.at(k, i).si = 0;
        m_markeBis[k] = 0;
    }
}

void EntryModel::NeueMultiesZuruecknehmen()
{
    const TContestRec& r = *u.rec;
    markenLoeschen();
    if (st.NeuMulties[4].trimmed() == QLatin1String("NM")) st.NeuMulties[4].clear();
    if (!st.NeuMulties[2].trimmed().isEmpty() &&
        (st.NeuMulties[2].trimmed() != QLatin1String("DL") || r.MultiSet.test(3))) {
        st.NeuMulties[2] = pad8(st.NeuMulties[2]);
        nimmMultiZurueck(2);
    }
    for (uint8_t k : {4, 18, 5, 6, 10, 1, 22, 12, 15, 16, 19})
        if (!st.NeuMulties[k].isEmpty()) nimmMultiZurueck(k);
}

void EntryModel::nimmMultiZurueck(uint8_t kind)
{
    const TContestRec& r = *u.rec;
    const uint8_t modus = zaehlModus(kind);
    const QString w8 = st.NeuMulties[kind].left(8);
    for (int i = 1; i <= TMultiesArray::Werte; ++i) {
        if (st.Multies.at(kind, i).s != w8) continue;
        // The values behind move down one place (moved, not copied); the empty places at the end stay as they
        // are.
        TMultiItem* w = &st.Multies.at(kind, 1);
        const int ende = belegtBis(w, werteBis(kind));
        std::move(w + i, w + ende, w + i - 1);
        w[ende - 1] = TMultiItem{};
        m_werteBis[kind] = ende; // places up to ende - 1
        break;
    }
    TContLog leer;
    if (kind == 4) leer.setDOK1(st.NeuMulties[4].left(6));
    const uint8_t bc = eintrag().Bandcode();
    if (kind == 5) leer.setBandcode(bc);
    const int z = multi::ZusatzMultiPunkte(kind, leer, kopfRec(), r, u.regeln->multiUmgebung());
    if (bc == st.aktBand.unicode() || modus == 1) {
        auto ab = [z](int& v) {
            if (v > 0) --v;
            v = v > z ? v - z : 0;
        };
        ab(st.wagMulti);
        ab(st.arrMulties[multiSlot()]);
    }
    st.NeuMulties[kind].clear();
}

// ---- band, mode, clock --------------------------------------------------------------------------------------

void EntryModel::WechsleBand(QChar was)
{
    const contestdb::LeseSperre sperre;
    NeueMultiesZuruecknehmen();
    st.aktBand = was;
    TContLog kopie = eintrag();
    int maxnr = 0, nrBand = 0, nrMode = 0;
    u.regeln->_prim_get_Maxnummern(false, uint8_t(st.aktBand.unicode()), st.aktMode, maxnr, nrBand, nrMode);
    st.aktnraufband = nrBand;
    ZaehleAktMulties();
    kopie.setBandcode(uint8_t(st.aktBand.unicode()));
    for (QString& s : st.NeuMulties)
        s.clear();
    PruefeNeueMulties(kopie);
    st.lastfreq = 0;
    kopie.setNrAufBand(st.aktnraufband);
    u.qso->Clear();
    u.qso->setRec(kopie);
    AktualisiereMultiesUndPunkteImEditor();
    m_anzeige.lband = bandName(st.aktBand);
}

void EntryModel::WechsleMode(const QString& mode)
{
    const contestdb::LeseSperre sperre;
    const TContestRec& r = *u.rec;
    st.aktMode = mode.left(6);
    NeueMultiesZuruecknehmen();
    TContLog kopie = eintrag();
    int maxnr = 0, nrBand = 0, nrMode = 0;
    u.regeln->_prim_get_Maxnummern(false, uint8_t(st.aktBand.unicode()), st.aktMode, maxnr, nrBand, nrMode);
    st.aktnraufmode = nrMode;
    ZaehleAktMulties();
    kopie.setMode(st.aktMode);
    for (QString& s : st.NeuMulties)
        s.clear();
    PruefeNeueMulties(kopie);
    st.lastfreq = 0;
    kopie.setNrAufMode(uint16_t(st.aktnraufmode));
    if (!r.SWLMode) {
        const QString gesendet = TContestFkt::GetRSTs(kopie);
        QString report = gesendet.left(3), rest = gesendet.mid(3);
        const bool emode = zeigt(EntryFeld::emode);
        // The default report follows the mode the QSO is saved in (the typed digital mode where that field is
        // shown): "59" for phone, "-01" for the weak-signal modes, "599" for CW and the other modes.
        auto vorgabe = [&] {
            const QString m = emode && !f.emode.trimmed().isEmpty() ? f.emode.trimmed() : kopie.Mode();
            QString rep = QStringLiteral("599");
            if (oModi)
                oModi->Mode59(rep, m, false);
            else if (!emode && m != QLatin1String("CW"))
                rep = QStringLiteral("59");
            return rep;
        };
        if (typ() != 'j') report = vorgabe();
        if (r.ZweitRSTs == 11 || r.DrittRSTs == 11) {
            TContestRec& rw = *u.rec;
            if (r.ZweitRSTs == 11) rw.sZweitRSTs = seriennummer(st.aktnraufmode);
            if (r.DrittRSTs == 11) rw.sDrittRSTs = seriennummer(st.aktnraufmode);
            rest = r.sZweitRSTs;
            if (!r.sDrittRSTs.isEmpty()) rest += QLatin1Char('/') + r.sDrittRSTs;
            if (!r.sViertRSTs.isEmpty()) rest += QLatin1Char('/') + r.sViertRSTs;
        }
        TContestFkt::SetRSTs(S().PadCut(report, 3, true) + rest, kopie);
        if (typ() != 'j') TContestFkt::SetRSTr(S().PadCut(vorgabe(), 3, true), kopie);
    }
    if (oBaender)
        kopie.setfreq(float(oBaender->Code2Freq(st.aktBand, oModi ? oModi->GetModeCode(st.aktMode) : QChar())));
    u.qso->Clear();
    u.qso->setRec(kopie);
    QSOinEditor();
    m_anzeige.lMode = st.aktMode;
}

bool EntryModel::periodeAktuellJetzt(const TBandBisZeit& p, int heute, int jetzt)
{
    // A period is current only between its dates and, on those days, within its time.
    return periodeAktuell(p, heute, jetzt);
}

QChar EntryModel::periodenBand(int heute, int jetzt) const
{
    for (const TBandBisZeit& p : u.rec->BandBisZeit) {
        if (!periodeAktuellJetzt(p, heute, jetzt)) continue;
        if (std::find(p.band.begin(), p.band.end(), st.aktBand) != p.band.end() && !st.aktBand.isNull())
            return st.aktBand;
        return p.band[0];
    }
    return QChar();
}

void EntryModel::timerzeitTimer()
{
    if (!u.qso) return;
    const QDateTime jetzt = jetztUTC();
    const int heute =
        D().DateStringToDate(jetzt.date().toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("dd.mm.yyyy"));
    const QTime t = jetzt.time();
    const int sek = D().HMStoTime(t.hour(), t.minute(), t.second());
    if (m_einr.bandAuto) {
        // Outside every period the band stays as it is.
        const QChar ziel = periodenBand(heute, sek);
        if (!ziel.isNull() && ziel != st.aktBand) {
            EditorInQSO();
            if (eintrag().CALL().isEmpty()) WechsleBand(ziel);
            QSOinEditor();
        }
    }
    if (m_einr.zeitauto) {
        f.eDatum = D().DateToDateString(heute, QStringLiteral("dd.mm.yyyy"));
        f.eZeit = D().TimeToTimeString(sek, QStringLiteral("hh:mm"));
        m_anzeige.lDatum = f.eDatum;
        m_anzeige.lZeit = f.eZeit;
        eintrag().setDatum(heute);
        eintrag().setZeit(sek);
    }
}

void EntryModel::SchalteInLiveModus(uint8_t b)
{
    if (b <= 2) m_einr.eingabeModus = b;
    // Live entry: date and time come from the clock; entering afterwards: they are typed.
    if (b == 1)
        m_einr.zeitauto = true;
    else if (b == 2)
        m_einr.zeitauto = false;
}

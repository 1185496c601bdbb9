/*
 * Holds the contest services of TContestFkt: the table of contest codes with captions and picture
 * names, the packing of the sent and received exchange into a QSO record's short-string columns
 * and back, and the filling of a contest record from a contest definition. Outside facts such as
 * date, UTC offset, own station data and folders come in one ContestUmgebung, read from the
 * settings by contestUmgebungAusSetups or supplied through the class's umgebung hook. Gepackt
 * splits a text into column parts for the setters, and Austausch joins the columns back for the
 * getters, both in fixed byte buffers.
 */
#include "contest/ContestFkt.h"

#include "contest/ContestDefinitionen.h"
#include "core/Cp1252.h"
#include "core/ProgrammFkt.h"
#include "core/ToSetups.h"
#include "refdata/ToBaender.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cstring>

TContestFkt* oContestFkt = nullptr;

namespace {

// One row per contest code: the code, the caption as UTF-8, a picture file name for the contest
// folder and a second picture name, either of which may be empty. The table is searched linearly
// by code, and a code missing here gets no caption or picture.
const std::vector<ContestListenZeile> kListe = {
    {char16_t(2), "\"CQ World-Wide DX Contest\"", "wwdx.bmp", "CQ_WWDX"},
    {char16_t(3), "\"WAEDC-Contest\"", "waedc.bmp", "WAEDC"},
    {char16_t(4), "\"EuropeanUnion DX Contest\"", "eudx.bmp", "EUDX"},
    {char16_t(5), "\"CQ World-Wide WPX Contest\"", "wpx.bmp", "CQ_WPX"},
    {char16_t(6), "\"World Woman's Day\"", "womansday.bmp", ""},
    {char16_t(7), "\"IARU Kurzwellen-Contest\"", "iaru.bmp", "IARU"},
    {char16_t(8), "\"FUNK.TAG Kassel\"", "funktagkassel.bmp", "Kassel"},
    {char16_t(10), "\"Schlackertastenabend\"", "agcw.bmp", "AGCW"},
    {char16_t(11), "\"Youngsters On The Air\"", "yota.jpg", "YOTA"},
    {char16_t(12), "\"Ausbildungscontest SSB,FM/2m\"", "hamfun.jpg", ""},
    {char16_t(14), "\"UKW Sommer FD\"", "fieldday.bmp", "Fieldday"},
    {char16_t(15), "\"ARRL 10m Contest\"", "arrl.jpg", "ARRL"},
    {char16_t(16), "\"USKA Weihnachtswettbewerb\"", "helvetia.bmp", "USKA"},
    {char16_t(17), "\"IARU-Region-1 50/70 MHz Contest\"", "iaru.bmp", "IARU"},
    {char16_t(18), "\"IARU-Region-1 145MHz Contest\"", "iaru.bmp", "IARU"},
    {u'!', "\"DLPX-Contest\"", "marevo.bmp", "Marevo"},
    {u'.', "\"STAYHOME Contest (COVID-19 RC-EVENT)\"", "Stayhome.bmp", ""},
    {u'1', "\"DARC 10 m-Contest\"", "darclogo.bmp", "DARC"},
    {u'2', "\"Westfalen Nord QRP Aktivitäts Contest\"", "westfalen-nord.bmp", "DL-N"},
    {u'3', "\"Westfalen Nord Contest\"", "westfalen-nord.bmp", "DL-N"},
    {u'4', "\"Party des Radio Telegraphy Club e.V.\"", "rtc.bmp", "RTC"},
    {u'5', "\"Funkertag-QSO-Party\"", "party062005.bmp", ""},
    {u'6', "\"HSC-CW-Contest\"", "hsc.bmp", "HSC"},
    {u'7', "\"DIG-QSO-Party\" und Kurzconteste", "digparty.bmp", "DIG"},
    {u'8', "\"AGCW - VHF/UHF-Contest\"", "agcw.bmp", "AGCW"},
    {u'9', "\"IARU-Region-1-Fieldday\"", "fieldday.bmp", "Fieldday"},
    {u'A', "\"Deutscher Telegraphie-Contest\"", "agcw.bmp", "AGCW"},
    {u'B', "\"Baden - Württemberg Aktivität\"", "bwa.bmp", "DL-AP"},
    {u'C', "\"Brandenburg-Berlin-Contest\"", "bb.bmp", "DL-DY"},
    {u'D', "\"Deutschland Contest des DTC e.V.\"", "dtc.bmp", "DTC"},
    {u'E', "\"Europatag der Schulstationen\"", "eutag.bmp", "Eurotag"},
    {u'F', "\"Aktivitätswettbewerb Franken\"", "franken.bmp", "DL-B"},
    {u'G', "\"Hessencontest\"", "hessen.bmp", "DL-F"},
    {u'H', "\"Holyland - Contest\"", "holyland.bmp", "IARC"},
    {u'I', "\"Kurzwellenaktivitätstag Nordsee\"", "nordsee.bmp", ""},
    {u'J', "\"Hamburg Contest\"", "hamburg.bmp", "DL-E"},
    {u'K', "\"Herbstcontest Köln-Aachen\"", "koelnaachen.bmp", "DL-G"},
    {u'L', "\"Aktivitätsabende (Ruhrgebietscontest)\"", "ruhrgebiet.bmp", "DL-L"},
    {u'N', "\"Nordic Activity Contest\"", "nac.bmp", "Nordic"},
    {u'O', "\"Aktivitätswochenende Schleswig-Holstein\"", "sh.bmp", "DL-M"},
    {u'P', "\"Februar-QSO-Party\"", "party022005.bmp", ""},
    {u'Q', "\"Schwabenkontest\"", "schwaben.bmp", "DL-T"},
    {u'R', "\"Rheinland-Pfalz - Aktivitätsabende\"", "rheinlandpfalz.bmp", "DL-K"},
    {u'S', "\"Aktivitätswettbewerbe H, S, W\"", "hsw.bmp", "DL-HSW"},
    {u'T', "\"Thüringen-Contest\"", "thueringen.bmp", "DL-X"},
    {u'U', "\"Bayern-Ost-Contest\"", "boc.bmp", "DL-U"},
    {u'V', "\"Mecklenburg-Vorpommern - Contest\"", "mvp.bmp", "DL-V"},
    {u'W', "\"Worked All Germany (WAG) Contest\"", "wag.bmp", "DL_alle"},
    {u'X', "DARC-Weihnachtswettbewerb", "", "XMAS"},
    {u'Y', "\"Marevo-Contest\"", "marevo.bmp", "Marevo"},
    {u'Z', "\"IPARC-Contest\"", "iparc.bmp", "IPARC"},
    {u'a', "\"Nordrhein-Aktivität\"", "nordrhein.bmp", "DL-R"},
    {u'b', "\"Original-QRP-Contest\"", "qrpcc.bmp", "QRPCC"},
    {u'c', "\"Westfalen Nord Aktivitätstag\"", "westfalen-nord.bmp", "DL-N"},
    {u'd', "\"SAAR-Contest\"", "saar.bmp", "DL-Q"},
    {u'e', "\"Nord-Contest\"", "nord.bmp", "DL-I"},
    {u'f', "\"Happy New Year-Contest\"", "agcw.bmp", "AGCW"},
    {u'g', "\"Nordsee-Contest UKW\"", "nordsee.bmp", "DL-I"},
    {u'h', "\"Rheinland-Pfalz - Aktivitätswoche\"", "rheinlandpfalz.bmp", "DL-K"},
    {u'i', "\"Naval-Contest\"", "", ""},
    {u'j', "\"MMMonVHF MS SPRINT CONTEST\"", "zorinmssprint.bmp", "MMM"},
    {u'k', "\"QCWA-Party\"", "qcwa.bmp", "QCWA"},
    {u'l', "\"Aktivitätstag Nordsee\"", "nordsee.bmp", "DL-I"},
    {u'm', "\"Großraum-Mobilwettbewerb 80m\"", "mobilsh.bmp", ""},
    {u'n', "\"IBFD-Aktivitätstag\"", "ibfd.bmp", ""},
    {u'o', "\"Marevo-Aktivitätstage\"", "marevo.bmp", "Marevo"},
    {u'p', "\"DSW-Kurzcontest\"", "dsw.bmp", "DSW"},
    {u'q', "\"Handtastenparty\"", "agcw.bmp", "AGCW"},
    {u'r', "\"YL-Party\"", "yllogo.bmp", "DLYL"},
    {u's', "\"QRP/QRP-Party der AGCW\"", "agcw.bmp", "AGCW"},
    {u't', "DARC-Ostercontest", "", "Ostern"},
    {u'u', "\"DARC-Ausbildungs-Contest\"", "wag.bmp", "DL_alle"},
    {u'v', "\" Military on the Air Aktivität der MRR\"", "MRR-Siegel.bmp", "MRR"},
    {u'w', "\"AGCW-DL QRP Contest\"", "agcw.bmp", "AGCW"},
    {u'y', "\"Westfalen Süd Aktivitätstag\"", "westfalen-sued.bmp", "DL-O"},
    {u'z', "\"Helvetia-Contest\"", "helvetia.bmp", "USKA"},
};

// Column widths of the packed exchange: _wrst?, wrst?Zus, wrst?Zus2, RST?, and for the received side wrstrZus3.
constexpr int kBreiten[] = {9, 2, 2, 7, 4};

// The packed exchange as written: at most its first 255 bytes, encoded once into a buffer of its own; each
// column takes its part of it.
struct Gepackt
{
    // Not zeroed: only the first n bytes are ever read.
    char b[255];
    int n = 0;
    // encodeInto writes at most 255 bytes and its count becomes n, so a longer text is cut.
    explicit Gepackt(const QString& text) : n(int(cp1252::encodeInto(text, 255, b))) {}
    QByteArrayView teil(int von, int breite) const
    {
        // Clamped to the bytes written: with n = 10, teil(9, 2) gives one byte and teil(11, 2)
        // nothing.
        return von < n ? QByteArrayView(b + von, std::min(breite, n - von)) : QByteArrayView();
    }
};

// The packed exchange read back: each column's bytes added to what stands, the whole cut to a length after each
// (as text + column, left to the length), in a buffer of its own instead of a text per step.
struct Austausch
{
    // Holds the joined bytes; n counts those in use.
    char b[32];
    int n = 0;
    template <class F> void plus(const TContLog& q, int laenge)
    {
        const ByteRecord& r = q.layoutBytes();
        // The column's bytes as a short string holds them: its length byte, at most its capacity.
        int len = qMin<int>(r.u8(F::offset), F::width_ - 1);
        // Also cut so it never reads past the record's end: a column at offset 40 of a 45-byte
        // record gives at most 4 bytes.
        len = qMin(len, int(r.bytes().size()) - F::offset - 1);
        // Text already longer than the new limit is cut back first: n = 12 before a limit of 11
        // leaves 11 and adds nothing.
        if (n > laenge) n = laenge;
        // Only the room left up to the limit is copied: n = 3 and a 5-byte column under limit 11
        // gives n = 8.
        len = qMax(0, qMin(len, laenge - n));
        if (len > 0) std::memcpy(b + n, r.data() + F::offset + 1, size_t(len));
        n += len;
    }
    // Decoded as cp1252 over the n bytes in use.
    QString text() const { return cp1252::decodeGemerkt(b, n); }
};

} // namespace

const std::vector<ContestListenZeile>& contestListenTabelle()
{
    return kListe;
}

ContestUmgebung contestUmgebungAusSetups()
{
    ContestUmgebung u;
    // Date and clock are read at this call, so a kept ContestUmgebung holds the values of that
    // moment.
    u.heute = QDate::currentDate();
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Minutes to add to local time for UTC: at UTC+2 offsetFromUtc is 7200 s, giving -120, which
    // InitContestRec turns into -2 hours; at UTC+5:30 it gives -330 and then -5, dropping the half
    // hour.
    u.utcVersatzMinuten = -jetzt.offsetFromUtc() / 60;
    // Only with an application object; otherwise the program folder stays empty.
    if (QCoreApplication::instance()) u.programmVerzeichnis = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Without settings the own-station fields, calls and folder stay empty and pv7erlaubt keeps
    // its default.
    if (oSetups) {
        const PoSetupEigDaten e = oSetups->getEigDaten();
        u.eigLoc = e->EigLoc;
        u.eigName = e->Name_;
        u.eigOrt = e->VOrt;
        // callPlain and projektCall take the same call; callDatei asks for it with both flags set.
        u.callPlain = oSetups->GetGlobCall(false, false);
        u.callDatei = oSetups->GetGlobCall(true, true);
        u.projektCall = oSetups->GetGlobCall(false, false);
        u.dirContest = oSetups->getDirs().DirContest;
        u.pv7erlaubt = oSetups->pv7erlaubt;
    }
    return u;
}

QString TContestFkt::GetRSTs(const TContLog& q)
{
    // The limits 255, 11, 13 and 20 are the running sums 9, 9+2, 11+2 and 13+7 of kBreiten, so
    // each column fills up to its end position in the joined text, and the first is bounded only
    // by its own capacity. "599" followed by "01" gives "59901", with no padding to position 9.
    Austausch a;
    a.plus<TContLog::Feld::_wrsts>(q, 255);
    a.plus<TContLog::Feld::wrstsZus>(q, 11);
    a.plus<TContLog::Feld::wrstsZus2>(q, 13);
    a.plus<TContLog::Feld::RSTs>(q, 20);
    return a.text();
}

QString TContestFkt::GetRSTr(const TContLog& q)
{
    Austausch a;
    // As GetRSTs, plus wrstrZus3 up to 24 (20 + 4).
    a.plus<TContLog::Feld::_wrstr>(q, 255);
    a.plus<TContLog::Feld::wrstrZus>(q, 11);
    a.plus<TContLog::Feld::wrstrZus2>(q, 13);
    a.plus<TContLog::Feld::RSTr>(q, 20);
    a.plus<TContLog::Feld::wrstrZus3>(q, 24);
    return a.text();
}

QString TContestFkt::GetDOK(const TContLog& q)
{
    Austausch a;
    // Both DOK columns are joined and cut to 8 characters together: "A" and "12" give "A12".
    a.plus<TContLog::Feld::DOK1>(q, 8);
    a.plus<TContLog::Feld::DOK2>(q, 8);
    return a.text();
}

void TContestFkt::SetRSTs(const QString& text, TContLog& q)
{
    // Offsets 0, 9, 11 and 13 are the running sums of kBreiten. A 15-byte text puts bytes 0-8,
    // 9-10, 11-12 and 13-14 into the four columns; a 10-byte text gives wrstsZus one byte and
    // wrstsZus2 and RSTs none.
    const Gepackt s(text);
    recordlayout::setKurzBytes<TContLog::Feld::_wrsts>(q, s.teil(0, kBreiten[0]));
    recordlayout::setKurzBytes<TContLog::Feld::wrstsZus>(q, s.teil(9, kBreiten[1]));
    recordlayout::setKurzBytes<TContLog::Feld::wrstsZus2>(q, s.teil(11, kBreiten[2]));
    recordlayout::setKurzBytes<TContLog::Feld::RSTs>(q, s.teil(13, kBreiten[3]));
}

void TContestFkt::SetRSTr(const QString& text, TContLog& q)
{
    const Gepackt s(text);
    // As SetRSTs, with bytes 20-23 going to wrstrZus3.
    recordlayout::setKurzBytes<TContLog::Feld::_wrstr>(q, s.teil(0, kBreiten[0]));
    recordlayout::setKurzBytes<TContLog::Feld::wrstrZus>(q, s.teil(9, kBreiten[1]));
    recordlayout::setKurzBytes<TContLog::Feld::wrstrZus2>(q, s.teil(11, kBreiten[2]));
    recordlayout::setKurzBytes<TContLog::Feld::RSTr>(q, s.teil(13, kBreiten[3]));
    recordlayout::setKurzBytes<TContLog::Feld::wrstrZus3>(q, s.teil(20, kBreiten[4]));
}

void TContestFkt::GetListeCaptionLinksImg(QChar contesttyp, QString& caption, QString& img, QString& imgpv7,
                                          bool mitbild) const
{
    Q_UNUSED(mitbild);
    // Cleared first, so an unknown code yields an empty caption and empty pictures.
    caption.clear();
    img.clear();
    imgpv7.clear();
    const ContestUmgebung u = umgebung ? umgebung() : ContestUmgebung();
    for (const ContestListenZeile& z : kListe) {
        if (z.code != contesttyp.unicode()) continue;
        caption = QString::fromUtf8(z.caption);
        const QString bild = QString::fromUtf8(z.bild);
        if (!bild.isEmpty()) {
            if (z.code == u'j') {
                img = bild; // this one picture is named without its folder
            } else {
                QString dir = u.dirContest;
                // A separator is added unless the folder already ends in either kind of slash.
                if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\')))
                    dir += QLatin1Char('/');
                img = dir + bild;
            }
        }
        imgpv7 = QString::fromUtf8(z.bildPv7);
        break;
    }
    // The second picture is dropped unless the environment allows it.
    if (!u.pv7erlaubt) imgpv7.clear();
}

void TContestFkt::InitTypCaptionTitelImg(QChar& contesttyp, QString& caption, QString& lcopyrightcaption) const
{
    // Fixed start values, independent of any state.
    contesttyp = QChar(u'o');
    caption = QString::fromUtf8("Quenmark Tavrel Version 2023-1.0  Marevo-Aktivitätstage");
    lcopyrightcaption = QStringLiteral("Quenmark Tavrel (c) 2023 Quenmark");
}

bool TContestFkt::DLTeilnehmer(const TContestKopf& kopf)
{
    return contestdef::dlTeilnehmer(kopf);
}

void TContestFkt::InitContestRec(TContestRec& r, IContestKopfTabelle* db, QChar contesttyp, bool mitchange,
                                 uint8_t wie) const
{
    // 1. Reset; 2. the header copy.
    r.reset();
    // Works on a copy of the header; without a table a default header is used and nothing is
    // written back.
    TContestKopf kopf = db ? db->getRecKopf() : TContestKopf();
    // wie 0 switches the extension use on in the copy before the definition sees it.
    if (wie == 0) kopf.setNutzeZus(true);

    // 3. Own station data and the environment.
    const ContestUmgebung u = umgebung ? umgebung() : ContestUmgebung();
    contestdef::Kontext k;
    // The definition reaches the header only through this pointer to the local copy, so its
    // changes land in kopf for step 7.
    k.kopf = &kopf;
    k.eigLoc = u.eigLoc;
    k.eigName = u.eigName;
    k.eigOrt = u.eigOrt;
    k.callPlain = u.callPlain;
    k.callDatei = u.callDatei;
    k.projektCall = u.projektCall;
    k.programmVerzeichnis = u.programmVerzeichnis;
    k.heute = u.heute.isValid() ? u.heute : QDate::currentDate();
    // Without a band table the lambdas give ' ' and "-" in place of a code or name.
    k.bandCode = [](const QString& name) { return oBaender ? oBaender->BandName2Code(name) : QChar(u' '); };
    k.cabName = [](QChar c) { return oBaender ? oBaender->Code2CabName(c, false) : QStringLiteral("-"); };

    // 4. Hours to add to local time for UTC, truncated towards zero.
    r.UTCVersatz = u.utcVersatzMinuten / 60;

    // 5. Defaults before the contest's own settings.
    r.DOKMultiNichtErlaubt.clear();
    // Print choices 1 to 7 are switched on.
    r.Drucken = byteSet({1, 2, 3, 4, 5, 6, 7});
    r.DruckEmpfohlen.reset();
    r.MultiProAbweichendMulti4 = 4;
    r.LfdNr000 = false;

    // 6. The contest's own definition. The language follows the contest being filled: English for the one
    // contest with English texts, German for every other one, so it never stays English by accident.
    const contestdef::ContestDefinition* def = contestdef::definition(contesttyp);
    // An unknown code leaves only the defaults above, and the language falls to German.
    if (def) contestdef::anwenden(*def, r, k);
    const uint8_t sprache = (def && def->englisch) ? 0 : 1;
    // 0 is English and 1 German; the setzeSprache hook takes the value when it is set, otherwise
    // the global is set directly.
    if (setzeSprache)
        setzeSprache(sprache);
    else
        GlobSprache = sprache;

    // 7. Header write-back. The stored header is written only when it was found again: writing after a failed
    // search would overwrite whichever header the table happened to stand on.
    if (!db) return;
    bool gefunden = false;
    // Without mitchange no search is made, so setRec only replaces the table's current record and
    // Change is never called.
    if (mitchange) gefunden = db->FindByRef(kopf.Nummer());
    db->setRec(kopf);
    if (mitchange && gefunden) {
        const TContestKopf zurueck = db->getRecKopf();
        // Only a header numbered 1 or more is written back with Change.
        if (zurueck.Nummer() >= 1) db->Change();
    }
}

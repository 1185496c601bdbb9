/*
 * Writes contest logs either to a printed page or to one of several file formats (E-Log, STF,
 * Cabrillo, ADIF, CSV, EDI). TQsoFolge hands out the QSOs, either from a list it holds or from a
 * source that is opened anew for each run. A run starts with InitDrucker, which sets the output
 * kind in Drucker and, for paper, the printer and its metrics. InitDatei then asks for the path
 * and opens the file, since StrOut writes to a file only when Drucker is not paper and the file is
 * open. StrOut passes each line through wertFuerDatei and merkeNicht1252, which note changed
 * values and characters outside Windows-1252. Entferne_Datei commits the file, reports those notes
 * once and clears them.
 */
#include "output/AlleRout.h"

#include "contest/ContestFkt.h"
#include "core/Cp1252.h"
#include "core/ToSetups.h"
#include "output/AusgabeHilfen.h"
#include "output/AusgabeUI.h"
#include "output/PrinterSS.h"
#include "output/ToolsMemo.h"
#include "platform/VclPrinter.h"

#include <QDir>
#include <QPrinter>
#include <cmath>
#include <exception>
#include <utility>

using namespace ausgabe;
using P = enumPrinterContest;
using W = enumDruckContest;

// The list sits behind a shared const pointer, so copies of the sequence share one list and the
// iterators walk its data directly.
TQsoFolge::TQsoFolge(TQsoListe qsos) : m_gehalten(std::make_shared<const TQsoListe>(std::move(qsos))) {}

// Lazy form: every begin() calls oeffne for a fresh source, and anzahl may report the count, where
// a negative value means unknown (see size()).
TQsoFolge::TQsoFolge(Oeffner oeffne, std::function<qsizetype()> anzahl)
    : m_oeffne(std::move(oeffne)), m_anzahl(std::move(anzahl))
{
}

TQsoFolge::const_iterator TQsoFolge::begin() const
{
    // A default iterator is the empty state that operator++ also reaches when a source runs dry.
    const_iterator i;
    if (m_gehalten) {
        i.m_p = m_gehalten->data();
        i.m_e = m_gehalten->data() + m_gehalten->size();
    } else if (m_oeffne) {
        auto lauf = std::make_shared<const_iterator::Lauf>();
        lauf->quelle = m_oeffne();
        // The run is kept only when the source opened and yielded a first QSO, so a missing or
        // empty source gives an empty iterator at once.
        if (lauf->quelle && lauf->quelle->naechste(lauf->q)) i.m_lauf = std::move(lauf);
    }
    return i;
}

TQsoFolge::const_iterator& TQsoFolge::const_iterator::operator++()
{
    // Copies of an iterator share one Lauf, so advancing one copy also moves the source under the
    // others; on the source's end the run is dropped and the iterator becomes empty.
    if (m_p)
        ++m_p;
    else if (m_lauf && !m_lauf->quelle->naechste(m_lauf->q))
        m_lauf.reset();
    return *this;
}

qsizetype TQsoFolge::size() const
{
    // Order of choice: the held list's size, then anzahl when it gives 0 or more, else a full
    // counting run. For example, anzahl returning -1 opens a new source and counts its QSOs.
    if (m_gehalten) return qsizetype(m_gehalten->size());
    if (m_anzahl)
        if (const qsizetype n = m_anzahl(); n >= 0) return n;
    qsizetype n = 0;
    for (auto i = begin(); i != end(); ++i)
        ++n;
    return n;
}

TQsoFolge::operator TQsoListe() const
{
    // A held list is copied as it stands; a lazy sequence is read in one fresh run.
    if (m_gehalten) return *m_gehalten;
    return TQsoListe(begin(), end());
}

TAlleRout* oAlleRout = nullptr;

void createAlleRout()
{
    // Calling it twice keeps the first instance.
    if (!oAlleRout) oAlleRout = new TAlleRout();
}

void destroyAlleRout()
{
    delete oAlleRout;
    oAlleRout = nullptr;
}

// ---- shared helpers ------------------------------------------------------------------------------------------

namespace ausgabe {

const ToBaender& baender()
{
    // Falls back to a function-local default when the global is not yet set, so callers always get
    // an object.
    if (oBaender) return *oBaender;
    static ToBaender eigene;
    return eigene;
}

const ToModi& modi()
{
    if (oModi) return *oModi;
    static ToModi eigene;
    return eigene;
}

QString eigenesCall(bool dateiname)
{
    // Without setups the call is empty; dateiname selects the form used in file names.
    return oSetups ? oSetups->GetGlobCall(false, dateiname) : QString();
}

ToSetupEigDaten eigeneDaten()
{
    return oSetups ? *oSetups->getEigDaten() : ToSetupEigDaten();
}

} // namespace ausgabe

// ---- frame -------------------------------------------------------------------------------------------------

TAlleRout::TAlleRout() = default;

TAlleRout::~TAlleRout()
{
    // A print job still running when the object goes is ended rather than left open.
    if (m_drucker && m_drucker->Printing()) m_drucker->Enddoc();
}

QString TAlleRout::webAdresse()
{
    // The maker's address as every other place names it: a reserved name that reaches nobody's server.
    QString a = ToSetups::DomainHTTPS(false);
    a.remove(QStringLiteral("http://"));
    return a;
}

enumPrinterContest TAlleRout::druckerArt(enumDruckContest w)
{
    // The six paper jobs map to paper, the six E-Log jobs to E-Log, and each file format to its
    // own kind.
    switch (w) {
    case W::eDruckContest_PapierDeckblatt:
    case W::eDruckContest_PapierDuplikatListe:
    case W::eDruckContest_PapierMultiListe:
    case W::eDruckContest_PapierBandliste:
    case W::eDruckContest_PapierListe:
    case W::eDruckContest_PapierKomplett:
        return P::ePrinterContest_Papier;
    case W::eDruckContest_ELogDeckblatt:
    case W::eDruckContest_EListe:
    case W::eDruckContest_EBandliste:
    case W::eDruckContest_EGesamt:
    case W::eDruckContest_EMultiListe:
    case W::eDruckContest_EGesamtFunkertag:
        return P::ePrinterContest_ELog;
    case W::eDruckContest_STF:
        return P::ePrinterContest_STF;
    case W::eDruckContest_ADIF:
        return P::ePrinterContest_ADIF;
    case W::eDruckContest_Cabrillo:
        return P::ePrinterContest_Cabrillo;
    case W::eDruckContest_CSV:
        return P::ePrinterContest_CSV;
    case W::eDruckContest_EDI:
        return P::ePrinterContest_EDI;
    case W::eDruckContest_CSV_UKW:
        return P::ePrinterContest_CSV_UKW;
    }
    // Reached only by a value outside the listed cases.
    return P::ePrinterContest_Papier;
}

bool TAlleRout::dateiOffen() const
{
    return m_datei && m_datei->offen();
}

namespace {

// The bytes of a file line that holds printable ASCII only (the line as it stands in Windows-1252), upper-cased
// where asked and after a prefix, with CR LF; false for any other character (the line takes the long way).
bool asciiZeile(const QString& s, bool gross, QLatin1String vorn, QByteArray& aus)
{
    const qsizetype n = s.size();
    // The buffer is sized for prefix, text and CR LF before the check; when false is returned, its
    // partly written contents are not used.
    aus.resize(vorn.size() + n + 2);
    char* d = aus.data();
    for (qsizetype i = 0; i < vorn.size(); ++i)
        *d++ = vorn[i].toLatin1();
    const char16_t* q = reinterpret_cast<const char16_t*>(s.constData());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = q[i];
        // Tabs, other control characters, DEL and every non-ASCII character end the fast path.
        if (c < 0x20 || c >= 0x7F) return false;
        // ASCII upper-casing by offset: 'a' (0x61) becomes 'A' (0x41).
        if (gross && c >= u'a' && c <= u'z') c -= 0x20;
        *d++ = char(c);
    }
    *d++ = '\r';
    *d = '\n';
    return true;
}

} // namespace

void TAlleRout::StrOut(const QString& s, bool neuzeile, bool linefeed)
{
    // A new line puts x back at the left margin; y moves only by linefeed, in both paths.
    if (neuzeile) m_aktpixx = m_linksrand;
    // STF and Cabrillo lines are written in capitals.
    const bool gross = Drucker == P::ePrinterContest_STF || Drucker == P::ePrinterContest_Cabrillo;
    // Nearly every line of a file is printable ASCII: it is written as it stands, without a copy of the text.
    if (Drucker != P::ePrinterContest_Papier && dateiOffen() &&
        asciiZeile(s, gross, Drucker == P::ePrinterContest_ELog ? QLatin1String("     ") : QLatin1String(), m_zeile)) {
        // m_zeile is reused from line to line, so the fast path needs no allocation of its own.
        m_datei->schreibe(m_zeile);
        if (linefeed) m_aktpixy += m_lineheight;
        return;
    }
    // Long path: cp1252::upper handles the letters beyond ASCII that the fast path refused.
    QString z = s;
    if (Drucker == P::ePrinterContest_STF || Drucker == P::ePrinterContest_Cabrillo) z = cp1252::upper(z);
    if (Drucker == P::ePrinterContest_Papier) {
        // On paper the text is drawn at the current x,y only while a job is printing; with no open
        // file and no paper, nothing is written but y still advances.
        if (m_drucker && m_drucker->Printing()) m_drucker->textout(m_aktpixx, m_aktpixy, z);
    } else if (dateiOffen()) {
        if (Drucker == P::ePrinterContest_ELog) z = QStringLiteral("     ") + z;
        // One line stays one line, whatever a value holds.
        z = wertFuerDatei(z, false, m_aktQso);
        // Checked after wertFuerDatei, so only characters left in the line are noted, each under
        // the name of its field.
        merkeNicht1252(z);
        m_datei->schreibe(cp1252::encode(z) + QByteArrayLiteral("\r\n"));
    }
    if (linefeed) m_aktpixy += m_lineheight;
}

namespace {

// The name of the field of a written line in which position p lies: the ADIF tag before it, the key of a
// "key=value" or "key: value" line, otherwise the line's first word.
QString feldAnStelle(const QString& zeile, int p)
{
    // Looks back from p for an ADIF tag and returns its name when a ':' follows it before p.
    // Example: "<CALL:5>DL1AB" with p = 9 finds '<' at 0 and ':' at 5 and gives "CALL".
    const int tag = int(zeile.lastIndexOf(QLatin1Char('<'), p));
    if (tag >= 0) {
        const int doppelpunkt = int(zeile.indexOf(QLatin1Char(':'), tag));
        if (doppelpunkt > tag + 1 && doppelpunkt < p) return zeile.mid(tag + 1, doppelpunkt - tag - 1);
    }
    const QString davor = zeile.left(p);
    // '=' is tried before ':', each in the text before p. Example: "NAME=Jörg" with p = 6 gives
    // "NAME".
    for (QChar trenner : {QLatin1Char('='), QLatin1Char(':')}) {
        const int i = int(davor.indexOf(trenner));
        if (i > 0 && !trim(davor.left(i)).isEmpty()) return trim(davor.left(i));
    }
    const QString t = trim(zeile);
    const int blank = int(t.indexOf(QLatin1Char(' ')));
    // Fallback: the line's first word, cut to 20 characters.
    return (blank > 0 ? t.left(blank) : t).left(20);
}

} // namespace

void TAlleRout::merkeNicht1252(const QString& zeile)
{
    for (int i = 0; i < zeile.size(); ++i) {
        // ASCII is Windows-1252 as it stands.
        if (zeile.at(i).unicode() < 0x80) continue;
        bool ok = true;
        // fromChar reports through ok whether the character has a Windows-1252 code.
        cp1252::fromChar(zeile.at(i), &ok);
        if (ok) continue;
        const QString feld = feldAnStelle(zeile, i);
        // Each field name is listed once per file, however often it occurs.
        if (!m_nicht1252.contains(feld)) m_nicht1252 << feld;
    }
}

QString TAlleRout::wertFuerDatei(const QString& s, bool semikolon, const TContLog* qso) const
{
    QString r = s;
    int erste = -1;
    for (int i = 0; i < r.size(); ++i) {
        // Read without writing: the text is copied only where a character changes. Printable ASCII stays.
        const QChar c = r.at(i);
        // Other non-ASCII characters such as 'ö' also fall through to the test below and stay
        // unchanged unless they are control characters; ';' is always checked.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char(';')) continue;
        // ';' becomes ',' only for separated formats. Example: "A;B" becomes "A,B" with erste = 1.
        // DEL counts as a control character and becomes a blank.
        if (semikolon && c == QLatin1Char(';'))
            r[i] = QLatin1Char(',');
        else if (c.category() == QChar::Other_Control)
            r[i] = QLatin1Char(' ');
        else
            continue;
        // Only the first changed position is kept; it names the field when no QSO is known.
        if (erste < 0) erste = i;
    }
    // A QSO passed in wins over the current one; with neither, the field at the first change is
    // noted.
    if (erste >= 0) merkeGeaendert(qso ? qso : m_aktQso, r, erste);
    return r;
}

void TAlleRout::merkeGeaendert(const TContLog* qso, const QString& zeile, int p) const
{
    // These lists are filled from const methods, so they change even through a const object.
    if (!qso) {
        const QString feld = feldAnStelle(zeile, p);
        if (!m_geaendertFelder.contains(feld)) m_geaendertFelder << feld;
        return;
    }
    // The QSO as the operator finds it in the log: its number and its call (a control character shown as a blank).
    QString call = trim(qso->CALL());
    for (QChar& c : call)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    // Example: running number 12 and call "DL1AB" give "Nr. 12 DL1AB"; without a number, call,
    // date and time name the QSO. Each name is listed once.
    const QString name = qso->lfdNummer() > 0
                             ? QStringLiteral("Nr. %1 %2").arg(qso->lfdNummer()).arg(call)
                             : call + QLatin1Char(' ') + datum(qso->Datum(), QStringLiteral("dd.mm.yyyy")) +
                                   QLatin1Char(' ') + zeit(qso->Zeit(), QStringLiteral("hh:mm"));
    if (!m_geaendertQsos.contains(name)) m_geaendertQsos << name;
}

QString ausgabe::ohneTrenner(const QString& s, const TContLog* qso)
{
    // With the output object present, the change is also noted for the closing report; the
    // fallback replaces the same characters without noting them.
    if (oAlleRout) return oAlleRout->wertFuerDatei(s, true, qso);
    QString r = s;
    for (QChar& c : r) {
        if (c == QLatin1Char(';'))
            c = QLatin1Char(',');
        else if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return r;
}

QString TAlleRout::FS(const QString& s, int b) const
{
    // Delimited formats get trimmed values; every other kind gets a fixed width, padded or cut to
    // b.
    if (Drucker == P::ePrinterContest_ADIF || Drucker == P::ePrinterContest_CSV ||
        Drucker == P::ePrinterContest_CSV_UKW)
        return trim(s);
    return padCut(s, b);
}

void TAlleRout::SetTopXY()
{
    // The top margin is 1 cm in pixels. Example: at 600 ppi, 600 / 2.54 is 236.2, which gives 236;
    // file output at ppi 1.0 gives 0.
    m_aktpixy = int32_t(std::trunc(m_ppi * 1 / 2.54));
    m_aktpixx = m_linksrand;
}

void TAlleRout::beginneZeilen()
{
    // Starts a cache of values that stay fixed during one output, cleared so that nothing from an
    // earlier run is reused.
    m_merker = Zeilenmerker{};
    m_merker.an = true;
}

void TAlleRout::endeZeilen()
{
    // Clearing also switches the cache off, so later calls read fresh values.
    m_merker = Zeilenmerker{};
}

QString TAlleRout::cabrilloModus(const QString& mode) const
{
    // Without the cache each call maps the mode to its code and then to the Cabrillo form; with
    // it, each mode text is mapped once.
    if (!m_merker.an) return modi().GetModeCode2Cab(modi().GetModeCode(mode));
    const auto it = m_merker.modus.constFind(mode);
    if (it != m_merker.modus.constEnd()) return *it;
    return *m_merker.modus.insert(mode, modi().GetModeCode2Cab(modi().GetModeCode(mode)));
}

QString TAlleRout::eigenesCallKurz() const
{
    if (!m_merker.an) return eigenesCall(false);
    // The first read fills the optional value; later reads in the same run reuse it.
    if (!m_merker.call) m_merker.call = eigenesCall(false);
    return *m_merker.call;
}

QString TAlleRout::eigenerLocator() const
{
    if (!m_merker.an) return eigeneDaten().EigLoc;
    if (!m_merker.locator) m_merker.locator = eigeneDaten().EigLoc;
    return *m_merker.locator;
}

QString TAlleRout::adifNummer(const QString& dxcc) const
{
    // Without a lookup function the number is empty, whether the cache is on or not.
    if (!adifNummerVonDXCC) return QString();
    if (!m_merker.an) return adifNummerVonDXCC(dxcc);
    const auto it = m_merker.adif.constFind(dxcc);
    if (it != m_merker.adif.constEnd()) return *it;
    return *m_merker.adif.insert(dxcc, adifNummerVonDXCC(dxcc));
}

int TAlleRout::seite() const
{
    // The page number is known only while printing; otherwise it is 0.
    return m_drucker && m_drucker->Printing() ? m_drucker->getPageNumber() : 0;
}

void TAlleRout::neueSeite()
{
    if (Drucker != P::ePrinterContest_Papier || !m_drucker) return;
    m_drucker->newpage();
}

bool TAlleRout::TestSeitenende()
{
    if (Drucker != P::ePrinterContest_Papier) return false;
    // On paper x goes back to the margin even when no page break follows.
    m_aktpixx = m_linksrand;
    if (!m_drucker) return false;
    if (m_drucker->getPageHeight() < m_aktpixy + 2 * m_lineheight) {
        neueSeite();
        return true;
    }
    return false;
}

void TAlleRout::setFont(bool bold, bool underline)
{
    if (Drucker != P::ePrinterContest_Papier || !m_drucker) return;
    // Only style and colour are set; the name and size are passed as empty and 0.
    m_drucker->setFontParam(QString(), 0, (bold ? vcl::fsBold : 0u) | (underline ? vcl::fsUnderline : 0u), clBlack);
}

void TAlleRout::setBold()
{
    setFont(true, false);
}
void TAlleRout::setBoldUnderline()
{
    setFont(true, true);
}
void TAlleRout::setNormal()
{
    setFont(false, false);
}

bool TAlleRout::InitDrucker(enumDruckContest wasdrucken)
{
    // File output keeps unit metrics, so the coordinates simply count lines.
    m_ppi = 1.0;
    m_linksrand = 1;
    m_lineheight = 1;
    m_wasdrucken = wasdrucken;
    Drucker = druckerArt(wasdrucken);
    if (Drucker == P::ePrinterContest_Papier) {
        QPrinter* qp = vcl::Printer().qprinter();
        // Without a QPrinter no paper output can start.
        if (!qp) return false;
        // The dialog proposes a PDF file under the job's name (the log's), in the folder chosen last or the
        // documents folder; without a printer of the system the file is the only choice it offers.
        const QString titel = vcl::Printer().Title();
        qp->setDocName(vcl::TPrinter::pdfName(titel));
        if (vcl::Printer().PdfAusgabe().isEmpty() && !vcl::Printer().druckerVorhanden())
            qp->setOutputFileName(
                QDir(vcl::TPrinter::pdfOrdner()).filePath(vcl::TPrinter::pdfName(titel) + QStringLiteral(".pdf")));
        if (!ausgabeUI().druckDialog(*qp)) {
            // A cancelled dialog clears the job title before returning false.
            vcl::Printer().setTitle(QString());
            return false;
        }
        vcl::Printer().uebernimmDialog();
        auto drucker = std::make_unique<TPrinterSS>();
        int groesse = 9;
        // Default size 9; band list and list use 8, the multiplier list 10.
        if (wasdrucken == W::eDruckContest_PapierBandliste || wasdrucken == W::eDruckContest_PapierListe) groesse = 8;
        if (wasdrucken == W::eDruckContest_PapierMultiListe) groesse = 10;
        drucker->setFontParam(QStringLiteral("Courier New"), groesse, 0, clBlack);
        if (!drucker->BegindocPrim(QString())) {
            // An error is shown only when the start failed without the user cancelling.
            if (!drucker->abgebrochen())
                ausgabeUI().fehler(QStringLiteral("Der Druckauftrag konnte nicht gestartet werden"));
            return false;
        }
        m_drucker = std::move(drucker);
        m_ppi = m_drucker->getLogpixelsX();
        // Left margin 1.4 cm: at 600 ppi this is 600 * 1.4 / 2.54 = 330.7, which gives 330.
        m_linksrand = int32_t(std::trunc(m_ppi * 1.4 / 2.54));
        // "XygW" covers both upper and lower extents; the line height is 110% of that text height.
        m_lineheight = int32_t(std::trunc(m_drucker->textheight(QStringLiteral("XygW")) * 1.1));
    }
    SetTopXY();
    return true;
}

namespace {
struct DateiArt
{
    W art;
    const char* titel;
    const char* ext;
};
// Both CSV kinds share title and extension; kinds not listed here, such as paper, need no file.
const DateiArt kDateiArten[] = {
    {W::eDruckContest_ELogDeckblatt, "E-Log - Deckblattdatei", "SUM"},
    {W::eDruckContest_EListe, "E-Log - Liste", "ALL"},
    {W::eDruckContest_EBandliste, "E-Log - Bandliste", "BND"},
    {W::eDruckContest_EMultiListe, "E-Log - Multicheckliste", "MUL"},
    {W::eDruckContest_EGesamt, "E-Log - Gesamtdatei", "TXT"},
    {W::eDruckContest_STF, "STF - Datei", "STF"},
    {W::eDruckContest_Cabrillo, "Cabrillo - Datei", "CBR"},
    {W::eDruckContest_ADIF, "ADIF - Datei", "ADI"},
    {W::eDruckContest_CSV, "CSV - Datei", "CSV"},
    {W::eDruckContest_CSV_UKW, "CSV - Datei", "CSV"},
    {W::eDruckContest_EDI, "EDI - Datei", "EDI"},
};
} // namespace

bool TAlleRout::InitDatei(enumDruckContest wasdrucken, const TContestKopf& kopf, const TContestRec& contestRec,
                          QChar band)
{
    const DateiArt* art = nullptr;
    // Without a break, the last matching entry wins.
    for (const DateiArt& a : kDateiArten)
        if (a.art == wasdrucken) art = &a;
    // A kind with no file needs no path and counts as success.
    if (!art) return true;
    const QString titel = QString::fromUtf8(art->titel);
    const QString ext = QString::fromLatin1(art->ext);

    const QString bandText = band.isNull() ? QString() : QLatin1Char(' ') + baender().BandCode2Freqname(band);
    const QString call = eigenesCall(false);
    QString dateiCall = eigenesCall(true);
    // '/' cannot stand in a file name: "DL1AB/P" becomes "DL1AB_P".
    dateiCall.replace(QLatin1Char('/'), QLatin1Char('_'));
    const int tn = kopf.Teilnahmeart();
    // Teilnahmeart 1 to 20 selects Kategorien[tn - 1]; any other value gives no category file
    // part.
    const QString katDatei = tn >= 1 && tn <= 20 ? contestRec.Kategorien[tn - 1].sdatei : QString();
    QString katSauber;
    if (!katDatei.isEmpty()) {
        // Example: "SO-AB/LP.X" becomes "-SO-AB_LP-X".
        katSauber = QLatin1Char('-') + katDatei;
        katSauber.remove(QLatin1Char(':'));
        katSauber.replace(QLatin1Char('.'), QLatin1Char('-'));
        for (QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(',')})
            katSauber.replace(c, QLatin1Char('_'));
    }
    const QString muster = dateiCall + bandText + QLatin1Char('.') + ext;

    QString vorgabe;
    // A category name that already holds the own call is used as it stands; otherwise, for a set
    // participation, the call plus the category part; otherwise the band pattern. Only the last
    // case includes the band.
    if (!call.isEmpty() && katDatei.contains(call))
        vorgabe = katDatei + QLatin1Char('.') + ext;
    else if (tn != 0)
        vorgabe = dateiCall + katSauber + QLatin1Char('.') + ext;
    else
        vorgabe = muster;
    // The notice names the file the dialog proposes (with the category's part, when the log has one).
    if (!englisch)
        ausgabeUI().hinweis(
            QString(), QStringLiteral("Dateiausgabe:"),
            QStringLiteral("Geben Sie im folgenden Dialog an, wohin die Datei gespeichert werden soll: ") + titel +
                QLatin1Char(' ') + vorgabe);
    const QString filter = titel + QStringLiteral("(*.") + ext + QStringLiteral(")|") + muster;

    // The file is proposed in the folder the operator chose last for a file of his, else in his documents folder,
    // never in the program's data folder (the current folder).
    const QString pfad = ausgabeUI().speichernUnter(QString(), TToolsMemoCtrl::Ablageordner(), vorgabe, filter, ext);
    // An empty path means the dialog was cancelled; nothing is opened.
    if (pfad.isEmpty()) return false;
    TToolsMemoCtrl::AblageordnerMerken(pfad);
    m_dateiName = pfad;
    m_nicht1252.clear();
    m_geaendertQsos.clear();
    m_geaendertFelder.clear();
    m_aktQso = nullptr;
    m_fertigMelden = false;
    // Counts the exceptions in flight now, so that Entferne_Datei can tell whether it runs during
    // unwinding.
    m_ausnahmenBeiStart = std::uncaught_exceptions();
    // An earlier file of that name stays as it is until the new one is complete.
    m_datei = std::make_unique<dateien::TNebenDatei>(pfad);
    // On failure the file object is dropped, so dateiOffen() stays false and StrOut writes
    // nothing.
    if (!m_datei->oeffnen()) {
        m_datei.reset();
        ausgabeUI().fehler(QStringLiteral("Die Datei konnte nicht erstellt werden: ") + m_dateiName);
        return false;
    }
    return true;
}

void TAlleRout::Liste_GetSpaltenbreiten(const TContestRec& contestRec, const TQsoFolge& qsos)
{
    // Each width is the longest trimmed value over one run of the sequence; multiplier columns
    // start at their title's length.
    MaxRSTs = MaxRSTr = MaxCall = MaxPkt = 0;
    MaxCMulti = int32_t(contestRec.cMultiName.length());
    MaxCMulti2 = int32_t(contestRec.cmulti2name.length());
    MaxCMulti3 = int32_t(contestRec.cmulti3name.length());
    for (const TContLog& q : qsos) {
        MaxRSTr = std::max<int32_t>(MaxRSTr, trim(TContestFkt::GetRSTr(q)).length());
        MaxRSTs = std::max<int32_t>(MaxRSTs, trim(TContestFkt::GetRSTs(q)).length());
        MaxCall = std::max<int32_t>(MaxCall, trim(q.CALL()).length());
        MaxPkt = std::max<int32_t>(MaxPkt, QString::number(q.Pkt()).length());
        MaxCMulti = std::max<int32_t>(MaxCMulti, trim(q.CMulti()).length());
        MaxCMulti2 = std::max<int32_t>(MaxCMulti2, trim(q.cmulti2()).length());
        // The third multiplier column uses Call2 and is measured only when it has a name.
        if (!contestRec.cmulti3name.isEmpty()) MaxCMulti3 = std::max<int32_t>(MaxCMulti3, trim(q.Call2()).length());
    }
    // Margins are then added: 2 for RST and call, 1 for each multiplier. Example: a longest call
    // "DL1ABC/P" (8) gives 10.
    MaxRSTr += 2;
    MaxRSTs += 2;
    MaxCall += 2;
    MaxCMulti += 1;
    MaxCMulti2 += 1;
    MaxCMulti3 += 1;
    // Lower limits apply after the margins: 9 for each RST, 8 for the call, 1 for points.
    MaxRSTr = std::max(MaxRSTr, 9);
    MaxRSTs = std::max(MaxRSTs, 9);
    MaxCall = std::max(MaxCall, 8);
    MaxPkt = std::max(MaxPkt, 1);
}

void TAlleRout::FertigMeldung()
{
    // While the file is still open its last lines may not be on the disk: the notice waits for the close
    // (Entferne_Datei), which also tells whether the file is complete.
    if (dateiOffen()) {
        m_fertigMelden = true;
        return;
    }
    ausgabeUI().hinweis(QString(), QStringLiteral("Dateiausgabe:"),
                        QStringLiteral("Datei wurde erstellt: ") + m_dateiName);
}

void TAlleRout::Entferne_Drucker()
{
    // Only a paper run has a printer to end; the style goes back to normal before the document is
    // closed.
    if (Drucker != P::ePrinterContest_Papier) return;
    setNormal();
    if (m_drucker && m_drucker->Printing()) m_drucker->Enddoc();
    m_drucker.reset();
}

void TAlleRout::Entferne_Datei(const TContestRec& contestRec)
{
    // Only these five kinds are shown to the user after writing.
    const bool zeigen = m_wasdrucken == W::eDruckContest_ELogDeckblatt || m_wasdrucken == W::eDruckContest_EListe ||
                        m_wasdrucken == W::eDruckContest_STF || m_wasdrucken == W::eDruckContest_Cabrillo ||
                        m_wasdrucken == W::eDruckContest_EDI;
    // Taken before the reset, so the report and the display below apply only to a file that was
    // open.
    const bool offen = dateiOffen();
    bool vollstaendig = true;
    if (m_datei) {
        // A run that ends by an exception left its file unfinished: it does not replace the earlier one.
        vollstaendig = std::uncaught_exceptions() <= m_ausnahmenBeiStart && m_datei->uebernehmen();
        if (!vollstaendig) ausgabeUI().fehler(m_datei->fehlerText());
    }
    m_datei.reset();
    // The pending notice is taken and cleared in one step, so it is never shown for a later file.
    const bool melden = std::exchange(m_fertigMelden, false);
    if (!vollstaendig) {
        // Nothing was written: no notice of the file, of its contents, and nothing to show.
        m_nicht1252.clear();
        m_geaendertQsos.clear();
        m_geaendertFelder.clear();
        m_aktQso = nullptr;
        return;
    }
    if (melden)
        ausgabeUI().hinweis(QString(), QStringLiteral("Dateiausgabe:"),
                            QStringLiteral("Datei wurde erstellt: ") + m_dateiName);
    // What was written otherwise than it stands is said once per file: characters the file's code page does not
    // have (written as "?"), with their fields, and values changed so that lines and fields stay whole, with their
    // QSOs.
    if (offen && (!m_nicht1252.isEmpty() || !m_geaendertQsos.isEmpty() || !m_geaendertFelder.isEmpty())) {
        // Lists of QSOs and lines are capped at 20 entries. Example: 25 names show 20 followed by
        // "… (5 weitere)". Field names without a Windows-1252 code are listed in full.
        auto liste = [](const QStringList& l) {
            constexpr int kHoechstens = 20;
            QString t = l.mid(0, kHoechstens).join(QStringLiteral(", "));
            if (l.size() > kHoechstens) t += QStringLiteral(" … (%1 weitere)").arg(l.size() - kHoechstens);
            return t;
        };
        QString text;
        if (!m_nicht1252.isEmpty())
            text += QStringLiteral("Einige Zeichen gibt es im Zeichensatz der Datei (Windows-1252) nicht; sie wurden "
                                   "als \"?\" geschrieben. Betroffene Felder: ") +
                    m_nicht1252.join(QStringLiteral(", ")) + QLatin1Char('\n');
        if (!m_geaendertQsos.isEmpty() || !m_geaendertFelder.isEmpty()) {
            // The separator wording applies to EDI and the CSV kinds, the formats whose values had
            // ';' replaced.
            const bool semikolon = Drucker == P::ePrinterContest_EDI || Drucker == P::ePrinterContest_CSV ||
                                   Drucker == P::ePrinterContest_CSV_UKW;
            text += semikolon ? QStringLiteral("Einige Werte enthalten das Trennzeichen der Datei (\";\") oder einen "
                                               "Zeilenumbruch; geschrieben wurde \",\" statt \";\" und ein "
                                               "Leerzeichen statt des Zeilenumbruchs.")
                              : QStringLiteral("Einige Werte enthalten einen Zeilenumbruch oder ein anderes "
                                               "Steuerzeichen; es wurde als Leerzeichen geschrieben.");
            if (!m_geaendertQsos.isEmpty()) text += QStringLiteral(" Betroffene QSOs: ") + liste(m_geaendertQsos);
            if (!m_geaendertFelder.isEmpty()) text += QStringLiteral(" Betroffene Zeilen: ") + liste(m_geaendertFelder);
            text += QLatin1Char('\n');
        }
        ausgabeUI().hinweis(QString(), QStringLiteral("Dateiausgabe:"), text + QStringLiteral("Datei: ") + m_dateiName);
    }
    m_nicht1252.clear();
    m_geaendertQsos.clear();
    m_geaendertFelder.clear();
    m_aktQso = nullptr;
    // Only a file written in this run is shown.
    if (zeigen && offen) ausgabeUI().zeigeDatei(m_dateiName, contestRec.CabrilloHinweis);
}

/*
 * Builds contest definitions as ordered lists of steps and applies them to a TContestRec. The
 * blocks supply the definitions: alleDefinitionen gathers all of them once, and definition builds
 * only the one for a code on demand. anwenden runs each step whose kind mask and Wenn condition
 * match the Kontext. wertText turns the step's value into text, and ausfuehren writes it to the
 * record field the step names. The dsl helpers build the steps, and fuer and wenn stamp a mask or
 * condition onto a whole block. Steps run in order, so later steps overwrite earlier ones, and
 * copy steps see what earlier steps set.
 */
#include "contest/ContestDefinitionen.h"

#include "core/Cp1252.h"

#include <QFile>
#include <QHash>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace contestdef {

// The definitions of the blocks live in files of their own. Each block builds all of its definitions, or with a
// code (nur) only the one of that code.
std::vector<ContestDefinition> definitionenBlock1(char16_t nur = 0);
std::vector<ContestDefinition> definitionenBlock2(char16_t nur = 0);
std::vector<ContestDefinition> definitionenBlock3(char16_t nur = 0);
std::vector<ContestDefinition> definitionenBlock4(char16_t nur = 0);
std::vector<ContestDefinition> definitionenBlock5(char16_t nur = 0);

// Appends the steps of the parts in the given order, so nested blocks keep the order in which
// their steps will run.
Block::Block(std::initializer_list<Block> teile)
{
    for (const Block& b : teile)
        schritte.insert(schritte.end(), b.schritte.begin(), b.schritte.end());
}

const std::vector<ContestDefinition>& alleDefinitionen()
{
    // Built once, on the first call, as a function-local static. Definitions follow block order 1
    // to 5, and these are separate objects from the ones definition() builds.
    static const std::vector<ContestDefinition> alle = [] {
        std::vector<ContestDefinition> v = definitionenBlock1();
        for (auto& d : definitionenBlock2())
            v.push_back(std::move(d));
        for (auto& d : definitionenBlock3())
            v.push_back(std::move(d));
        for (auto& d : definitionenBlock4())
            v.push_back(std::move(d));
        for (auto& d : definitionenBlock5())
            v.push_back(std::move(d));
        return v;
    }();
    return alle;
}

const ContestDefinition* definition(QChar code)
{
    // A look-up builds only the definition asked for (the start needs the one of its log, not all of them); each
    // stays built, at its place, while the program runs.
    // No definition has the code 0 (to the blocks, 0 asks for all of them).
    if (code.unicode() == 0) return nullptr;
    // Building and inserting happen under one lock. Returned pointers stay valid because the map
    // owns each definition through a unique_ptr, so rehashing moves only the owning pointer, not
    // the definition.
    static std::mutex m;
    static std::unordered_map<char16_t, std::unique_ptr<const ContestDefinition>> gebaut;
    const std::lock_guard<std::mutex> sperre(m);
    // operator[] inserts an empty entry for a new code. When no block knows the code the entry
    // stays null, so each later look-up of that code asks every block again.
    auto& d = gebaut[code.unicode()];
    if (!d) {
        for (auto* block : {&definitionenBlock1, &definitionenBlock2, &definitionenBlock3, &definitionenBlock4,
                            &definitionenBlock5}) {
            // Blocks are asked in order, and the first that returns a definition wins.
            std::vector<ContestDefinition> v = block(code.unicode());
            if (!v.empty()) {
                d = std::make_unique<const ContestDefinition>(std::move(v.front()));
                break;
            }
        }
    }
    return d.get();
}

namespace {

// The day number that the header's DatumVon counts from; contestJahr adds DatumVon to it to get a
// calendar date.
const qint64 kTag0 = QDate(1600, 1, 1).toJulianDay();

// The maker's copyright line that follows the module name.
QString copyrightZeile(int jahr)
{
    return QStringLiteral(" (c) %1 Quenmark").arg(jahr);
}

// The part of a text before its first blank; the whole text when it has no blank.
QString vorBlank(const QString& s)
{
    const int p = s.indexOf(QLatin1Char(' '));
    return p < 0 ? s : s.left(p);
}

// Without a header the ODX counts as 0, so tests for -1 or for a positive value then fail.
int odx(const Kontext& k)
{
    return k.kopf ? k.kopf->ODX() : 0;
}
QString kopfDok(const Kontext& k)
{
    return k.kopf ? k.kopf->DOK() : QString();
}

// The first line of the contest's station file, cut to 12 characters; empty when the file is missing or
// holds no line.
QString stationsZeile(const Kontext& k)
{
    if (!k.kopf) return {};
    QFile f(stationsDateiName(k.programmVerzeichnis, k.kopf->Nummer()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray inhalt = f.readAll();
    if (inhalt.isEmpty()) return {};
    QByteArray zeile = inhalt;
    // Only the text up to the first line feed is used, and a trailing carriage return is removed
    // before decoding as CP1252.
    const int ende = zeile.indexOf('\n');
    if (ende >= 0) zeile.truncate(ende);
    if (zeile.endsWith('\r')) zeile.chop(1);
    return cp1252::decode(zeile).left(12);
}

QString odxBreit(int odx, int breite)
{
    // Negative values are printed as they are, without padding: 7 with width 5 gives 00007, and -1
    // gives -1.
    if (odx < 0) return QString::number(odx);
    return QStringLiteral("%1").arg(odx, breite, 10, QLatin1Char('0'));
}

// Turns a step's value into text by its Ausdruck kind. A missing header or callback gives empty
// text, or the fixed text NM, XX, 99 or - where a case names one.
QString wertText(const Wert& w, const TContestRec& r, const Kontext& k)
{
    switch (w.art) {
    case Ausdruck::Text:
        return w.text;
    case Ausdruck::TextJahr:
        return w.text + QString::number(contestJahr(k));
    case Ausdruck::KopfDok:
        return kopfDok(k);
    case Ausdruck::KopfDokOderNM: {
        const QString d = kopfDok(k);
        return d.isEmpty() ? QStringLiteral("NM") : d;
    }
    case Ausdruck::KopfLdk:
        return k.kopf ? k.kopf->LDK() : QString();
    case Ausdruck::KopfPlz:
        return k.kopf ? k.kopf->stdPLZ_ukwmodevorgabe() : QString();
    case Ausdruck::KopfPlz2:
        return k.kopf ? k.kopf->stdPLZ_ukwmodevorgabe().left(2) : QString();
    case Ausdruck::EigLoc:
        return k.eigLoc;
    case Ausdruck::EigLoc4:
        return k.eigLoc.left(4);
    case Ausdruck::EigNameVorBlank:
        return vorBlank(k.eigName);
    case Ausdruck::EigNameVorBlankSonstGanz: {
        const QString v = vorBlank(k.eigName);
        return v.isEmpty() ? k.eigName : v;
    }
    case Ausdruck::EigNameMitOdx: {
        QString s = vorBlank(k.eigName);
        // For example, own name "Ab Cd" with ODX 12 gives Ab/12; an ODX of 0 or less adds nothing.
        if (odx(k) > 0) s += QLatin1Char('/') + QString::number(odx(k));
        return s;
    }
    case Ausdruck::EigNameUndOrt: {
        // The first name (the whole own name when it has no blank), a blank, and the town without a
        // postcode in front of it.
        const QString name = vorBlank(k.eigName);
        const int p = k.eigOrt.indexOf(QLatin1Char(' '));
        // For example, town "12345 Ort" gives "Ort"; a town without a blank is kept whole.
        const QString ort = p < 0 ? k.eigOrt : k.eigOrt.mid(p + 1);
        return name + QLatin1Char(' ') + ort;
    }
    case Ausdruck::EigNameKurzSH: {
        QString v = vorBlank(k.eigName);
        if (v.isEmpty()) v = k.eigName;
        // The step text holds a total length and the DOK length is taken off it. For example, text
        // 10 and DOK B12 leave 7 characters of the name, and never fewer than 0.
        const int max = w.text.toInt() - int(kopfDok(k).size());
        return v.left(qMax(0, max));
    }
    case Ausdruck::OdxZweiOderXX:
        // ODX -1 gives XX; other values are zero-padded to two digits, so 5 gives 05.
        return odx(k) == -1 ? QStringLiteral("XX") : QStringLiteral("%1").arg(odx(k), 2, 10, QLatin1Char('0'));
    case Ausdruck::OdxDezWennPositiv:
        return odx(k) > 0 ? QString::number(odx(k)) : QString();
    case Ausdruck::CabBandErstesBand:
        // Uses the first band code set by an earlier Bands step; without a cabName callback the
        // text is a dash.
        return k.cabName ? k.cabName(r.BandArray[0]) : QStringLiteral("-");
    case Ausdruck::KurzJahrCall:
        // Uses the current year and the plain call, whereas the Datei variant below uses
        // contestJahr and the file form of the call.
        return w.text + QString::number(k.heute.year()) + QLatin1Char('-') + k.callPlain;
    case Ausdruck::KurzJahrCallDatei:
        return w.text + QString::number(contestJahr(k)) + QLatin1Char('-') + k.callDatei;
    case Ausdruck::KategorieText:
        return w.text;
    case Ausdruck::Heute:
        return k.heute.toString(QStringLiteral("dd.MM.yyyy"));
    case Ausdruck::KopfOdxLoc:
        return k.kopf ? k.kopf->ODXLoc() : QString();
    case Ausdruck::KopfMloc:
        return k.kopf ? k.kopf->MLOC() : QString();
    case Ausdruck::OdxDezOderNM:
        return odx(k) > 0 ? QString::number(odx(k)) : QStringLiteral("NM");
    case Ausdruck::OdxFuenfWennPositiv:
        return odx(k) > 0 ? odxBreit(odx(k), 5) : QString();
    case Ausdruck::OdxNullZwei:
        return odxBreit(odx(k), 2);
    case Ausdruck::Odx99OderDez:
        return odx(k) == -1 ? QStringLiteral("99") : QString::number(odx(k));
    case Ausdruck::StationsDatei:
        return stationsZeile(k);
    case Ausdruck::KurzMonatCallDatei: {
        // The step text is split at the first '|' into the parts before and after the year-month
        // and call; without '|' the whole text goes in front.
        const int p = w.text.indexOf(QLatin1Char('|'));
        const QString vor = p < 0 ? w.text : w.text.left(p);
        const QString nach = p < 0 ? QString() : w.text.mid(p + 1);
        return vor + k.heute.toString(QStringLiteral("yyyyMM")) + QLatin1Char('-') + k.callDatei + nach;
    }
    case Ausdruck::ProjektCallDok:
        return k.projektCall + QLatin1Char('-') + kopfDok(k);
    case Ausdruck::CabModeErsterMode:
        return r.ModeArray[0];
    }
    return {};
}

QChar bandCode(const Kontext& k, const QString& name)
{
    // Without a bandCode callback every band becomes a blank.
    const QChar c = k.bandCode ? k.bandCode(name) : QChar(u' ');
    return c;
}

void setzeListe(TDOKArray& a, const QStringList& l)
{
    // Clears the whole array first, so entries past the list's end are empty; list entries beyond
    // the array size are dropped.
    a.fill(QString());
    for (int i = 0; i < l.size() && i < int(a.size()); ++i)
        a[size_t(i)] = l[i];
}

void setzeListe(TDistriktArray& a, const QStringList& l)
{
    a.fill(QChar());
    for (int i = 0; i < l.size() && i < int(a.size()); ++i)
        a[size_t(i)] = l[i].isEmpty() ? QChar() : l[i].at(0);
}

TByteSet mengeAus(const QList<int>& z)
{
    TByteSet s;
    for (int m : z)
        if (m >= 0 && m < 256) s.set(size_t(m));
    return s;
}

bool trifft(const Schritt& s, const Kontext& k)
{
    // A step limited by fuer runs only when the header's Teilnahmeart has its bit in the mask. For
    // example, fuer({1,3}) gives mask 0b1010 and passes kinds 1 and 3. Without a header the kind
    // counts as 0, and kinds of 32 or more never pass.
    if (s.arten != AlleArten) {
        const int art = k.kopf ? k.kopf->Teilnahmeart() : 0;
        if (art >= 32 || !(s.arten & (1u << art))) return false;
    }
    switch (s.wenn) {
    case Wenn::Immer:
        return true;
    case Wenn::KopfDokLeer:
        return kopfDok(k).isEmpty();
    case Wenn::OdxGleich:
        return odx(k) == s.wennZahl;
    case Wenn::StdEigenbau:
        return k.kopf && k.kopf->stdeigenbau_ukwrstsnichtsperren();
    case Wenn::OdxPositiv:
        return odx(k) > 0;
    case Wenn::DLTeilnehmer:
        return k.kopf && dlTeilnehmer(*k.kopf);
    case Wenn::NichtDLTeilnehmer:
        return !(k.kopf && dlTeilnehmer(*k.kopf));
    case Wenn::KopfDokLeerUndNichtDL:
        return kopfDok(k).isEmpty() && !(k.kopf && dlTeilnehmer(*k.kopf));
    case Wenn::OdxLocEU:
        return k.kopf && k.kopf->ODXLoc() == QLatin1String("EU");
    case Wenn::OdxLocNichtEU:
        return !(k.kopf && k.kopf->ODXLoc() == QLatin1String("EU"));
    case Wenn::OdxLocNichtLeer:
        return k.kopf && !k.kopf->ODXLoc().isEmpty();
    case Wenn::CallNichtDeutsch: {
        const QString call = k.kopf ? k.kopf->Call() : QString();
        // A call of fewer than two characters makes this condition false, so the step is skipped.
        if (call.size() <= 1) return false;
        const QChar z = call.at(1);
        // German prefixes are D followed by A to H or J to R, the same test as in dlTeilnehmer: DL
        // counts as German, DI does not.
        const bool deutsch = call.at(0) == QLatin1Char('D') && ((z >= QLatin1Char('A') && z <= QLatin1Char('H')) ||
                                                                (z >= QLatin1Char('J') && z <= QLatin1Char('R')));
        return !deutsch;
    }
    }
    return false;
}

QString kurz255(const QString& s)
{
    return s.left(255);
}

void ausfuehren(const Schritt& s, TContestRec& r, const Kontext& k)
{
    // The value text is computed for every step, even for fields that use only the numbers or the
    // list.
    const QString t = wertText(s.wert, r, k);
    switch (s.feld) {
    case Feld::Progname:
        r.Progname = t;
        r.copyrightcaption = t + copyrightZeile(s.n);
        r.Hilfeindex = s.n2;
        break;
    case Feld::Hilfe:
        r.Hilfeindex = s.n;
        break;
    case Feld::CabName:
        r.CabrilloName = t;
        break;
    case Feld::CabBand:
        r.CabrilloBand = t;
        break;
    case Feld::CabMode:
        r.CabrilloMode = t;
        break;
    case Feld::CabPower:
        r.CabrilloPower = t;
        break;
    case Feld::CabAssi:
        r.CabrilloAssi = t;
        break;
    case Feld::CabOperator:
        r.CabrilloOperator = t;
        break;
    case Feld::CabTransmitter:
        r.CabrilloTransmitter = t;
        break;
    case Feld::CabTime:
        r.CabrilloTime = t;
        break;
    case Feld::CabHinweis:
        r.CabrilloHinweis = t;
        break;
    case Feld::DatumVon:
        r.DatumVon = t;
        break;
    case Feld::DatumBis:
        r.Datumbis = t;
        break;
    case Feld::ZeitVon:
        r.zeitvon = t;
        break;
    case Feld::ZeitBis:
        r.zeitbis = t;
        break;
    case Feld::Druckcaption:
        r.Druckcaption = t;
        break;
    case Feld::Fenster: {
        // s.n is a 1-based window number. A number outside the array, or fewer than three list
        // entries (date, start, end), leaves the record unchanged.
        if (s.n < 1 || s.n > int(r.BandBisZeit.size()) || s.liste.size() < 3) break;
        TBandBisZeit& f = r.BandBisZeit[size_t(s.n - 1)];
        // Resets the window so that bands from an earlier setting do not remain.
        f = TBandBisZeit();
        // fensterJahr steps carry day and month in a TextJahr value, so t already holds them with
        // the contest year appended; liste[0] is then empty and unused.
        f.Datumvon = s.wert.art == Ausdruck::TextJahr ? t : s.liste[0];
        f.zeitvon = s.liste[1];
        f.zeitbis = s.liste[2];
        // Band names start at list index 3, and those beyond the window's band array are dropped.
        for (int i = 3; i < s.liste.size() && i - 3 < int(f.band.size()); ++i)
            f.band[size_t(i - 3)] = bandCode(k, s.liste[i]);
        break;
    }
    case Feld::ZeitBandAuto:
        r.ZeitBandAuto = s.n != 0;
        break;
    case Feld::Kategorie: {
        // 1-based category number; s.wert2 gives the short text for files, and s.n2 the window the
        // category refers to.
        if (s.n < 1 || s.n > int(r.Kategorien.size())) break;
        TKategorie& kat = r.Kategorien[size_t(s.n - 1)];
        kat.s = t;
        kat.sdatei = wertText(s.wert2, r, k);
        kat.BandBisZeitRef = uint8_t(s.n2);
        break;
    }
    case Feld::Modes:
        r.ModeArray.fill(QString());
        for (int i = 0; i < s.liste.size() && i < int(r.ModeArray.size()); ++i)
            r.ModeArray[size_t(i)] = s.liste[i];
        break;
    case Feld::Bands:
        r.BandArray.fill(QChar());
        for (int i = 0; i < s.liste.size() && i < int(r.BandArray.size()); ++i)
            r.BandArray[size_t(i)] = bandCode(k, s.liste[i]);
        break;
    case Feld::RstR2:
        r.ZweitRSTr = s.n;
        break;
    case Feld::RstR3:
        r.DrittRSTr = s.n;
        break;
    case Feld::RstR4:
        r.ViertRSTr = s.n;
        break;
    case Feld::RstS2:
        r.ZweitRSTs = s.n;
        break;
    case Feld::RstS3:
        r.DrittRSTs = s.n;
        break;
    case Feld::RstS4:
        r.ViertRSTs = s.n;
        break;
    case Feld::Caption2:
        r.RST2caption = t;
        break;
    case Feld::Caption3:
        r.RST3caption = t;
        break;
    case Feld::Caption4:
        r.RST4caption = t;
        break;
    case Feld::Preset2:
        // Presets are cut to 255 characters.
        r.sZweitRSTs = kurz255(t);
        break;
    case Feld::Preset3:
        r.sDrittRSTs = kurz255(t);
        break;
    case Feld::Preset4:
        r.sViertRSTs = kurz255(t);
        break;
    case Feld::MultiName1:
        r.cMultiName = t;
        break;
    case Feld::MultiName2:
        r.cmulti2name = t;
        break;
    case Feld::MultiName3:
        r.cmulti3name = t;
        break;
    case Feld::MultiSet:
        r.MultiSet = mengeAus(s.zahlen);
        break;
    case Feld::MultiPro:
        r.MultiPro = uint8_t(s.n);
        break;
    case Feld::MultiProAbweichendMulti4:
        r.MultiProAbweichendMulti4 = uint8_t(s.n);
        break;
    case Feld::NMultiMal:
        r.nMultiMal = s.n != 0;
        break;
    case Feld::MultiMalPunkteProBand:
        r.MultiMalPunkteProBand = s.n != 0;
        break;
    case Feld::AlleSDOKalsMulti:
        r.AlleSDOKalsMulti = s.n != 0;
        break;
    case Feld::SWLMode:
        r.SWLMode = s.n != 0;
        break;
    case Feld::LfdNr000:
        r.LfdNr000 = s.n != 0;
        break;
    case Feld::SchalterAuswertung:
        r.SchalterAuswertungSichtbar = s.n != 0;
        break;
    case Feld::KennwortMulti:
        r.KennwortInRSTrMulti = t;
        break;
    case Feld::KennwortPunkte:
        r.KennwortInRSTrPunkte = t;
        break;
    case Feld::Digimode:
        r.Digimode = t;
        break;
    case Feld::DOKMultiNichtErlaubt:
        r.DOKMultiNichtErlaubt = t;
        break;
    case Feld::Dupe:
        r.Callbegrenzung = enumCallBegrenzung(s.n);
        break;
    case Feld::DOKErlaubt:
        setzeListe(r.DOKErlaubtArray, s.liste);
        break;
    case Feld::DistriktErlaubt:
        setzeListe(r.DistriktErlaubtArray, s.liste);
        break;
    case Feld::CallMulti:
        setzeListe(r.CallMultiErlaubtArray, s.liste);
        break;
    case Feld::DOKMulti:
        setzeListe(r.DOKMultiErlaubtArray, s.liste);
        break;
    case Feld::DistriktMulti:
        setzeListe(r.DistriktMultiErlaubtArray, s.liste);
        break;
    case Feld::DOKPunkte:
        setzeListe(r.DOKPunkteArray, s.liste);
        break;
    case Feld::DistriktPunkte:
        setzeListe(r.DistriktPunkteArray, s.liste);
        break;
    case Feld::KopiereDOKPunkteNachMulti:
        // Copy steps take whatever earlier steps of the definition set, so they must come after
        // the lists they copy.
        r.DOKMultiErlaubtArray = r.DOKPunkteArray;
        break;
    case Feld::KopiereDistriktPunkteNachMulti:
        r.DistriktMultiErlaubtArray = r.DistriktPunkteArray;
        break;
    case Feld::KopiereDistriktMultiNachPunkte:
        r.DistriktPunkteArray = r.DistriktMultiErlaubtArray;
        break;
    case Feld::Drucken:
        r.Drucken = mengeAus(s.zahlen);
        break;
    case Feld::DruckEmpfohlen:
        r.DruckEmpfohlen = mengeAus(s.zahlen);
        break;
    case Feld::NutzeZus:
        // Changes the header rather than the record, and does nothing without a header.
        if (k.kopf) k.kopf->setNutzeZus(true);
        break;
    }
}

} // namespace

bool dlTeilnehmer(const TContestKopf& kopf)
{
    const QString call = kopf.Call();
    if (call.isEmpty()) return false;
    // For example, DK5XY counts by its call. A call of another country still counts when the DOK
    // has three characters, a capital letter then a digit, as in B12.
    if (call.size() >= 2 && call.at(0) == QLatin1Char('D')) {
        const QChar z = call.at(1);
        if ((z >= QLatin1Char('A') && z <= QLatin1Char('H')) || (z >= QLatin1Char('J') && z <= QLatin1Char('R')))
            return true;
    }
    const QString dok = kopf.DOK();
    return dok.size() == 3 && dok.at(0) >= QLatin1Char('A') && dok.at(0) <= QLatin1Char('Z') &&
           dok.at(1) >= QLatin1Char('0') && dok.at(1) <= QLatin1Char('9');
}

QString stationsDateiName(const QString& programmVerzeichnis, int nummer)
{
    // The folder is prefixed as is, so it must end with a separator. The number is right-aligned
    // with blanks to six places, so 42 gives "mrr    42.STN".
    return programmVerzeichnis + QStringLiteral("mrr") + QStringLiteral("%1").arg(nummer, 6, 10, QLatin1Char(' ')) +
           QStringLiteral(".STN");
}

int contestJahr(const Kontext& k)
{
    // A header DatumVon of 0 or less falls back to the current year.
    if (k.kopf && k.kopf->DatumVon() > 0) return QDate::fromJulianDay(kTag0 + k.kopf->DatumVon()).year();
    return k.heute.year();
}

void anwenden(const ContestDefinition& def, TContestRec& r, const Kontext& k)
{
    // The title is always set. Steps run in definition order, so a later step on the same field
    // overwrites an earlier one.
    r.imgtitelcaption = def.titel;
    for (const Schritt& s : def.schritte)
        if (trifft(s, k)) ausfuehren(s, r, k);
}

QStringList beschreibung(const ContestDefinition& def)
{
    QStringList out;
    for (const Schritt& s : def.schritte) {
        QString arten;
        // Lists the mask's kinds as "i," entries, and leaves them empty for steps open to all
        // kinds.
        if (s.arten != AlleArten)
            for (int i = 0; i < 32; ++i)
                if (s.arten & (1u << i)) arten += QString::number(i) + QLatin1Char(',');
        QStringList zahlen;
        for (int z : s.zahlen)
            zahlen << QString::number(z);
        // One line per step: kinds, condition and its number, field, n, value kind and text, then
        // the list and the numbers in braces; n2 and wert2 are not part of the line.
        out << QStringLiteral("[%1|%2:%3] %4 %5 %6 %7 {%8} {%9}")
                   .arg(arten)
                   .arg(int(s.wenn))
                   .arg(s.wennZahl)
                   .arg(int(s.feld))
                   .arg(s.n)
                   .arg(int(s.wert.art))
                   .arg(s.wert.text)
                   .arg(s.liste.join(QLatin1Char(';')))
                   .arg(zahlen.join(QLatin1Char(',')));
    }
    return out;
}

namespace dsl {

Schritt modul(const QString& name, int jahr, int hilfe)
{
    Schritt s;
    s.feld = Feld::Progname;
    s.wert.text = name;
    s.n = jahr;
    s.n2 = hilfe;
    return s;
}

Schritt feld(Feld f, const QString& text)
{
    Schritt s;
    s.feld = f;
    s.wert.text = text;
    return s;
}

Schritt feld(Feld f, Ausdruck a, const QString& text)
{
    Schritt s;
    s.feld = f;
    // The Ausdruck kind is evaluated by wertText when the step runs, not when it is built.
    s.wert = {a, text};
    return s;
}

Schritt zahl(Feld f, int n)
{
    Schritt s;
    s.feld = f;
    s.n = n;
    return s;
}

Schritt schalter(Feld f, bool an)
{
    return zahl(f, an ? 1 : 0);
}

Schritt liste(Feld f, const QStringList& l)
{
    Schritt s;
    s.feld = f;
    s.liste = l;
    return s;
}

Schritt menge(Feld f, std::initializer_list<int> m)
{
    Schritt s;
    s.feld = f;
    s.zahlen = QList<int>(m);
    return s;
}

Block periode(const QString& von, const QString& bis, const QString& zvon, const QString& zbis)
{
    return Block{feld(Feld::DatumVon, von), feld(Feld::DatumBis, bis), feld(Feld::ZeitVon, zvon),
                 feld(Feld::ZeitBis, zbis)};
}

Schritt fenster(int nr, const QString& datum, const QString& von, const QString& bis, const QStringList& baender)
{
    Schritt s;
    s.feld = Feld::Fenster;
    s.n = nr;
    // Date, start and end come first, where ausfuehren reads them at indices 0 to 2, followed by
    // the band names.
    s.liste = QStringList{datum, von, bis} + baender;
    return s;
}

Schritt fensterJahr(int nr, const QString& tagMonat, const QString& von, const QString& bis, const QStringList& baender)
{
    // The date entry stays empty; ausfuehren takes the date from the TextJahr value instead.
    Schritt s = fenster(nr, QString(), von, bis, baender);
    s.wert = {Ausdruck::TextJahr, tagMonat};
    return s;
}

Schritt kategorie(int nr, const QString& text, const QString& kurz, int fensterRef)
{
    Schritt s;
    s.feld = Feld::Kategorie;
    s.n = nr;
    s.wert.text = text;
    s.wert2.text = kurz;
    s.n2 = fensterRef;
    return s;
}

Schritt kategorie(int nr, const QString& text, Ausdruck kurz, const QString& kurzText, int fensterRef)
{
    Schritt s = kategorie(nr, text, QString(), fensterRef);
    // Replaces the plain short text with an Ausdruck that wertText evaluates when the category
    // step runs.
    s.wert2 = {kurz, kurzText};
    return s;
}

Schritt modes(const QStringList& l)
{
    return liste(Feld::Modes, l);
}
Schritt baender(const QStringList& l)
{
    return liste(Feld::Bands, l);
}
Schritt dupe(enumCallBegrenzung d)
{
    return zahl(Feld::Dupe, int(d));
}

namespace {
Feld rstFeld(int teil, bool gesendet)
{
    // Part numbers other than 2 and 3 all map to part 4; caption and preset map the same way.
    switch (teil) {
    case 2:
        return gesendet ? Feld::RstS2 : Feld::RstR2;
    case 3:
        return gesendet ? Feld::RstS3 : Feld::RstR3;
    default:
        return gesendet ? Feld::RstS4 : Feld::RstR4;
    }
}
} // namespace

Schritt empf(int teil, int art)
{
    return zahl(rstFeld(teil, false), art);
}
Schritt send(int teil, int art)
{
    return zahl(rstFeld(teil, true), art);
}

Schritt caption(int teil, const QString& text)
{
    return feld(teil == 2 ? Feld::Caption2 : teil == 3 ? Feld::Caption3 : Feld::Caption4, text);
}

Block beide(int teil, int art, const QString& cap)
{
    // Sets the same kind for received and sent, and adds the caption only when it is not empty.
    Block b{empf(teil, art), send(teil, art)};
    if (!cap.isEmpty()) b.schritte.push_back(caption(teil, cap));
    return b;
}

Schritt preset(int teil, Ausdruck a, const QString& text)
{
    return feld(teil == 2 ? Feld::Preset2 : teil == 3 ? Feld::Preset3 : Feld::Preset4, a, text);
}

Schritt preset(int teil, const QString& text)
{
    return preset(teil, Ausdruck::Text, text);
}

Block fuer(std::initializer_list<int> arten, Block b)
{
    uint32_t maske = 0;
    // Kinds outside 0..31 are ignored.
    for (int a : arten)
        if (a >= 0 && a < 32) maske |= 1u << a;
    // Overwrites any mask the steps already had, so an outer fuer replaces an inner one.
    for (Schritt& s : b.schritte)
        s.arten = maske;
    return b;
}

Block wenn(Wenn w, Block b, int zahl)
{
    // Overwrites each step's condition and number, so a step holds one condition only and an outer
    // wenn replaces an inner one.
    for (Schritt& s : b.schritte) {
        s.wenn = w;
        s.wennZahl = zahl;
    }
    return b;
}

} // namespace dsl

} // namespace contestdef

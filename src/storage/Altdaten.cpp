#include "storage/Altdaten.h"

#include "core/Messages.h"
#include "storage/DBFkt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <utility>

namespace altdaten {

namespace {

Bericht g_bericht;
bool g_sammeln = false;

const char* const kEndungen[] = {".DAT", ".IX", ".DIA"};

// A copy of the first n keys of a list.
ToKeys ersteSchluessel(const ToKeys* keys, int n)
{
    ToKeys r;
    if (keys)
        for (int k = 1; k <= qMin(n, keys->getLen()); ++k)
            r.add(keys->get(k).len, keys->get(k).dup, keys->get(k).sql);
    return r;
}

// The engine's questions while an old file is read: the index is never rebuilt with keys (a rebuild deletes
// records whose keys collide under the current key definitions), no file is created, no lock is waited for.
// Without keys a rebuild only renumbers the records of the working copy, so it may run.
bool frageOhneSchluessel(const QString&, IFDUserMsgType Msg)
{
    return Msg == IUIndexDefect;
}

bool frageMitSchluesseln(const QString&, IFDUserMsgType)
{
    return false;
}

// The record count of the data file header lies at bytes 16..19: a working copy that claims no keys is read
// without its index.
bool ohneSchluesselKopieren(const QString& quelle, const QString& ziel)
{
    QFile in(quelle);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QByteArray b = in.readAll();
    if (in.error() != QFileDevice::NoError || b.size() < 21) return false;
    for (int i = 16; i < 20; ++i)
        b[i] = '\0';
    QFile out(ziel);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return out.write(b) == b.size() && out.flush();
}

// Opens the old table in holder h: 0 opened, else not.
bool oeffne(ToDatBase& def, TdbTreiber* h, int SizeRec, int SizeVarRec, const QString& name, const QString& pfad,
            const ToKeys& keys, FuncBuildKey KeyFunc, bool Netz)
{
    if (def.initTreiberIsam(h, SizeRec, SizeVarRec, name, pfad, keys.getLen(), std::move(KeyFunc), Netz, &keys) != 0)
        return false;
    IFDriver* d = h->isam();
    if (!d) return false;
    oIsamEngine->setIFDError(0);
    d->IFDOpenFile();
    if (oIsamEngine->IFDError() == 0) return true;
    def.CloseIsamTreiber(h);
    return false;
}

bool verschiebe(const QString& von, const QString& nach)
{
    if (QFile::exists(nach) && !QFile::remove(nach)) return false;
    if (QFile::rename(von, nach)) return true;
    // Another file system: copy, then remove.
    if (!QFile::copy(von, nach)) return false;
    if (QFile::remove(von)) return true;
    QFile::remove(nach);
    return false;
}

void melde()
{
    if (g_sammeln) return;
    berichte();
}

} // namespace

QString findeDatei(const QString& folder, const QString& name)
{
    QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return name;
    const QStringList treffer = dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System);
    return treffer.isEmpty() ? QString() : treffer.first();
}

void installiere()
{
    ToDatBase::konvertierung() = &pruefe;
}

void entferne()
{
    ToDatBase::konvertierung() = nullptr;
}

const Bericht& bericht()
{
    return g_bericht;
}

void sammle(bool an)
{
    g_sammeln = an;
}

void berichte()
{
    g_sammeln = false;
    const Bericht b = std::exchange(g_bericht, Bericht{});
    if (b.uebernommen.isEmpty() && b.nichtLesbar.isEmpty() && b.nichtArchiviert.isEmpty()) return;
    QString text;
    if (!b.uebernommen.isEmpty())
        text += QStringLiteral("Übernommen:\n") + b.uebernommen.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!b.nichtLesbar.isEmpty())
        text += QStringLiteral("\nNicht lesbar, nicht übernommen (die Dateien bleiben an ihrem Platz):\n") +
                b.nichtLesbar.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!b.nichtArchiviert.isEmpty())
        text += QStringLiteral("\nÜbernommen, aber nicht nach PVOLD verschoben:\n") +
                b.nichtArchiviert.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!oMessages) return;
    const QString ueberschrift = QStringLiteral("Alte Datendateien");
    if (b.nichtLesbar.isEmpty() && b.nichtArchiviert.isEmpty())
        oMessages->hpFertig(ueberschrift, text.trimmed());
    else
        oMessages->hpAchtung(ueberschrift, text.trimmed());
}

void pruefe(ToDatBase& def, TdbTreiber* Tr, TdbTreiber* TrLocal, int SizeRec, int SizeVarRec, const QString& DateiName,
            int AnzKey, FuncBuildKey KeyFunc, bool Netz, enumDBKonvertTyp Konverttyp, void*, const ToKeys* arrKey,
            const ToKeys* arrKeyIsam)
{
    if (!TrLocal) return;
    const QFileInfo info(DateiName);
    const QString ordner = info.path() + QLatin1Char('/');
    QString name = info.fileName();
    // The table of the earlier generation under its old name.
    if (name.compare(QLatin1String("PV6IOTA"), Qt::CaseInsensitive) == 0 &&
        findeDatei(ordner, name + QStringLiteral(".DAT")).isEmpty()) {
        const QString alt = findeDatei(ordner, QStringLiteral("PV5IOTA.DAT"));
        if (!alt.isEmpty()) QFile::rename(ordner + alt, ordner + name + QStringLiteral(".DAT"));
    }
    const QString dat = findeDatei(ordner, name + QStringLiteral(".DAT"));
    if (dat.isEmpty()) {
        TrLocal->wurdekonvertiert = 2;
        return;
    }
    if (!oIsamEngine || !oIsamEngine->IsamInitialized()) return; // nothing can read it: it waits
    // The engine opens the files under the name they have on disk.
    const QString stamm = dat.left(dat.size() - 4);
    if (Konverttyp == eTreiberKonvertImmer) TrLocal->trLeereTabelle(false);

    const ToKeys keys = ersteSchluessel(arrKeyIsam ? arrKeyIsam : arrKey, AnzKey);
    TdbTreiber eigener;
    TdbTreiber* h = Tr ? Tr : &eigener;
    bool ok = false;
    QTemporaryDir arbeit;
    try {
        // First with the table's keys; when the index does not fit them, a copy of the data file is read
        // without any index.
        oIsamEngine->SetYesNoRequest(&frageMitSchluesseln);
        bool offen = oeffne(def, h, SizeRec, SizeVarRec, name, ordner + stamm, keys, KeyFunc, Netz);
        if (!offen && arbeit.isValid() &&
            ohneSchluesselKopieren(ordner + dat, arbeit.filePath(stamm + QStringLiteral(".DAT")))) {
            oIsamEngine->SetYesNoRequest(&frageOhneSchluessel);
            offen = oeffne(def, h, SizeRec, SizeVarRec, name, arbeit.filePath(stamm), ToKeys(), FuncBuildKey(), false);
        }
        if (offen) {
            ok = def.Konvertiere(h, TrLocal, Konverttyp, SizeRec);
            def.CloseIsamTreiber(h);
        }
    } catch (...) {
        // The engine's database error (a record length that differs, a damaged file): this file is skipped.
        ok = false;
        while (h->isam())
            def.CloseIsamTreiber(h);
    }
    oIsamEngine->SetYesNoRequest(&ToDBFkt::UserYesNo);
    if (!ok) {
        g_bericht.nichtLesbar << QDir::toNativeSeparators(ordner + dat);
        melde();
        return;
    }
    TrLocal->wurdekonvertiert = 1;
    const int saetze = TrLocal->trUsedRecs();
    g_bericht.uebernommen << dat + QStringLiteral(": ") + QString::number(saetze) +
                                 (saetze == 1 ? QStringLiteral(" Satz") : QStringLiteral(" Sätze"));
    // The old files move into PVOLD only now that their table is complete.
    const QString archiv = ordner + QStringLiteral("PVOLD/");
    QDir().mkpath(archiv);
    bool alleVerschoben = true;
    for (const char* endung : kEndungen) {
        const QString datei = findeDatei(ordner, name + QLatin1String(endung));
        if (!datei.isEmpty() && !verschiebe(ordner + datei, archiv + datei)) alleVerschoben = false;
    }
    if (!alleVerschoben) g_bericht.nichtArchiviert << QDir::toNativeSeparators(ordner + dat);
    melde();
}

} // namespace altdaten

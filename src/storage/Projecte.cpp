/*
 * Holds the single project list service behind oProjecte. Construction fills the default catalogue
 * and registers three hooks in projectUmfeld; destruction clears them. The current project and
 * label set are owned through unique_ptrs, loaded lazily with the first record in key order, and
 * written through Change when they are replaced or closed. The list lookups walk all projects with
 * their own TdbProject on the SQLite driver, so they leave the current project's position alone.
 */
#include "storage/Projecte.h"

#include "core/ToSetups.h"

ToProjecte* oProjecte = nullptr;

void createProjecte()
{
    // A second call keeps the existing instance.
    if (!oProjecte) oProjecte = new ToProjecte();
}

void destroyProjecte()
{
    delete oProjecte;
    oProjecte = nullptr;
}

ToProjecte::ToProjecte()
{
    // nr 0 fills every default entry before any hook can hand the catalogue out.
    InitProjectPV3(0, PV3LBFelder, eProjectLabel);
    auto& h = projectUmfeld::hooks();
    // The hooks capture this, which is why the destructor resets all three.
    h.aktProject = [this]() -> TdbProjectBase* { return getAktProject(); };
    h.standardKatalog = [this] { return &PV3LBFelder; };
    h.initProjectPV3 = [this](int nr, TLBFelderPV3_100& l, enumProject k) { InitProjectPV3(uint8_t(nr), l, k); };
}

ToProjecte::~ToProjecte()
{
    // The current objects are not written here: whoever changes the current project writes it.
    EntferneTreiber();
    auto& h = projectUmfeld::hooks();
    h.aktProject = nullptr;
    h.standardKatalog = nullptr;
    h.initProjectPV3 = nullptr;
}

TdbProject* ToProjecte::getAktProject()
{
    if (!aktProject) {
        // Loaded lazily: only the first record of key 1 is fetched.
        aktProject = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        aktProject->Erste(1, eDBLimit1, QString());
    }
    return aktProject.get();
}

TdbProject* ToProjecte::getAktLabel()
{
    if (!aktLabel) {
        aktLabel = std::make_unique<TdbProject>(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
        aktLabel->Erste(1, eDBLimit1, QString());
    }
    return aktLabel.get();
}

bool ToProjecte::setAktProject(int Nr, bool altspeichern)
{
    // Nr 0 is only traced, not refused.
    if (Nr == 0) projectTrace(QStringLiteral("setAktProject 0"));
    bool r = true;
    if (!aktProject) {
        aktProject = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // A freshly made object has nothing to write; r keeps the result of loading its first
        // record.
        r = aktProject->Erste(1, eDBLimit1, QString());
    } else if (altspeichern) {
        aktProject->Change(eDBChangeStd, QStringLiteral("oProjecte.setAktProject"));
    }
    // The record is looked up only when Nr differs from the loaded one. The result is ANDed with
    // r, so a failed first load still yields false. GlobAktProject takes Nr even on failure.
    if (Nr != 0 && Nr != aktProject->autore()) r = aktProject->FindeNr(Nr) && r;
    GlobAktProject = Nr;
    return r;
}

bool ToProjecte::setAktLabel(const QString& Gruppe, const QString& Name)
{
    bool r;
    if (aktLabel) {
        aktLabel->Change(eDBChangeStd, QStringLiteral("oProjecte.setAktLabel"));
        r = true;
    } else {
        aktLabel = std::make_unique<TdbProject>(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
        r = aktLabel->Erste(1, eDBLimit1, QString());
    }
    // When the label set is not found, the object stays but holds an empty record.
    if (!aktLabel->FindeGruppeName(Gruppe, Name, 0)) {
        aktLabel->Clear();
        return false;
    }
    return r;
}

void ToProjecte::reloadAktProject(int Nr)
{
    // FindeNr moves the current project to Nr before the reload, so a found Nr replaces what was
    // loaded.
    if (aktProject && aktProject->FindeNr(Nr)) aktProject->reload_(true, true, false);
}

TdbProject* ToProjecte::AktProjectNil()
{
    // Afterwards aktProject is null, so the next getAktProject makes a new object.
    return aktProject.release();
}

void ToProjecte::closeAktProject()
{
    if (!aktProject) return;
    aktProject->Change(eDBChangeStd, QStringLiteral("oProjecte.closeAktProject"));
    aktProject.reset();
}

void ToProjecte::closeAktLabel()
{
    if (!aktLabel) return;
    if (aktLabel->autore() > 0) aktLabel->Change(eDBChangeStd, QStringLiteral("oProjecte.closeAktLabel"));
    aktLabel.reset();
}

void ToProjecte::EntferneTreiber()
{
    aktProject.reset();
    aktLabel.reset();
}

void ToProjecte::InitProjectPV3(uint8_t nr, TLBFelderPV3_100& LBFelder, enumProject eProj)
{
    feldkatalog::InitProjectPV3(nr, LBFelder, eProj);
}

void ToProjecte::getListeLogs(QStringList& Liste, int& Listeindex, uint8_t sort)
{
    Liste.clear();
    Listeindex = 0;
    uint8_t key = sort;
    // Sort 0 takes the setting; a setting of 0 falls back to key 1.
    if (key == 0 && oSetups) key = oSetups->getWeitere()->lbwahlSortierung;
    if (key == 0) key = 1;
    // With no project loaded, GlobAktProject decides the position.
    const int aktuell = aktProject ? aktProject->autore() : GlobAktProject;
    TdbProject db(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = db.Erste(key, eDBLimitAll, QString()); ok; ok = db.Naechste(false, true)) {
        // The current project's position, for every key alike.
        if (db.autore() == aktuell) Listeindex = int(Liste.size());
        Liste << db.Name() + QStringLiteral("  (") + db.ImportDatei() + QLatin1Char(')');
    }
}

void ToProjecte::verkuerzeListeLogs(QStringList& Liste)
{
    for (QString& s : Liste) {
        // Example: "Log  (LB600012.DAT)" becomes "Log  (0012)". Lines without "(LB60" stay
        // unchanged.
        if (!s.contains(QLatin1String("(LB60"))) continue;
        s.replace(QLatin1String("(LB60"), QLatin1String("("));
        s.replace(QLatin1String(".DAT)"), QLatin1String(")"));
    }
}

QString ToProjecte::GetPVLogName(const QString& importdatei)
{
    QString r;
    TdbProject db(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = db.Erste(1, eDBLimitAll, QString()); ok; ok = db.Naechste(false, true)) {
        // An empty file name would match every text: such a project names no file.
        const QString d = db.ImportDatei();
        // The loop runs on after a match, so the last matching project wins.
        if (!d.isEmpty() && importdatei.contains(d)) r = db.Name();
    }
    return r;
}

#pragma once
// The project list service: the current logbook project and label set, the number of the current project,
// the default field catalogue every project and label falls back on, the list of logbooks for a choice list
// and the logbook behind a file name.
//
// One instance per run (oProjecte), made by createProjecte() after the table definition (createDatProject)
// and freed by destroyProjecte() before it; tests make and free both per test, so no test sees another's
// current project.
#include "storage/dbProject.h"

#include <QStringList>
#include <memory>

class ToProjecte
{
public:
    ToProjecte();
    ~ToProjecte();
    ToProjecte(const ToProjecte&) = delete;
    ToProjecte& operator=(const ToProjecte&) = delete;

    // The current project: made on first use on the project with the lowest number (an empty record when
    // there is none), then the same object with whatever record it holds.
    TdbProject* getAktProject();
    // The current label set, made on first use on the first label set in key order.
    TdbProject* getAktLabel();
    // Makes project Nr current (0: keeps the loaded one); altspeichern writes the loaded one first. False when
    // the project is not found; GlobAktProject takes Nr in any case.
    bool setAktProject(int Nr, bool altspeichern);
    bool setAktLabel(const QString& Gruppe, const QString& Name);
    void reloadAktProject(int Nr);
    // Gives up the current project without writing or freeing it: the caller owns the returned object.
    TdbProject* AktProjectNil();
    // Writes the current project (label set: only when it has a number) and frees it.
    void closeAktProject();
    void closeAktLabel();
    // Frees both current objects without writing.
    void EntferneTreiber();

    // Writes the default entries into a list: nr 0 all 56, otherwise only entry nr.
    void InitProjectPV3(uint8_t nr, TLBFelderPV3_100& LBFelder, enumProject eProj);

    // The projects as "name  (file)" lines in the order of key sort (0: the setting, else key 1), and the
    // position of the current project in that list (0 when it is not listed).
    void getListeLogs(QStringList& Liste, int& Listeindex, uint8_t sort);
    // "(LB600012.DAT)" becomes "(0012)".
    static void verkuerzeListeLogs(QStringList& Liste);
    // The name of the last project (key 1 order) whose non-empty logbook file name occurs in importdatei.
    QString GetPVLogName(const QString& importdatei);

    int GlobAktProject = 0;
    TLBFelderPV3_100 PV3LBFelder;
    // The project object that owns an old table while its rows are converted; null otherwise.
    TdbBase* IsamProject = nullptr;

private:
    std::unique_ptr<TdbProject> aktProject;
    std::unique_ptr<TdbProject> aktLabel;
};

extern ToProjecte* oProjecte;

void createProjecte();
void destroyProjecte();

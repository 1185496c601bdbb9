#pragma once
// One update run of the reference data: the table of update items, the update info list from the update
// server, the choice of newer items, the install pass (download, unpacking, imports) and the imports of
// the prefix tables and the call data delta.
#include "web/ZipEntpacken.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QWidget;

struct TUpdateRec
{
    int32_t size = 0;         // thousands of bytes announced; call item: the scaled count of changed records
    int32_t letztesDatum = 0; // day number of the last successful update on this computer
    QString aktuellesDatum;   // the server's version date, "dd.mm.yyyy"
    int32_t anz = 0;          // changed call records announced (call item)
    int32_t infoDatum = 0;    // reserved
    bool checked = false;     // selected for download in this run
    bool enabled = false;     // named by the info list with a size
    QString Status;           // "laden" when selected
    QString Localname, Webname, Infoname, KurzInfoname, KurzInfo, Zielname, Zielordner;
};

struct TUpdateRecs
{
    TUpdateRec UPrefix, UProgramm, UBeta, UHilfe, USat, UCall, UIOTA, UDOK, ULDK, UQSLM, UDXCCFotos;
};

struct TUpdateCtrlRec
{
    TUpdateRecs U;
    QString lCallaendDatum_s; // newest change date met in this run's call delta
};

enum enumUpdateFormFortschritt {
    eUpdateFStart,
    eUpdateFProgress,
    eUpdateFEnd,
    eUpdateFLadeStart,
    eUpdateFLadeEnde,
    eUpdateFLadeNichtOK,
    eUpdateFLadeAbbruch,
    eUPdateFExpandStart,
    eUpdateFExpandEnde,
    eUpdateFExpandNichtOK,
    eUpdateFUpdateStart,
    eUpdateFUpdateEnde,
};

// Progress of a run: the code, the item's Localname and the cancel request the receiver may set.
using PFortschrittUpdateForm =
    std::function<void(enumUpdateFormFortschritt mode, const QString& s, bool& abbruchangefordert)>;

namespace updatedateien {
inline constexpr const char* UpdateInfoFile = "updinfopv6-.txt";
inline constexpr const char* CallUpdateCountFile = "pv6calll.txt";
inline constexpr const char* CallUpdateCSV = "pv6callupd.csv";
inline constexpr const char* PrefixCSV = "pv6prefix.csv";
inline constexpr const char* PrefixSpecialCSV = "pv6prefixs.csv";
} // namespace updatedateien

// The worker: loads the info list, downloads, unpacks and imports. Failures are shown to the operator
// (message service) and leave the tables and the dates as they were.
class TUpdateFkt
{
public:
    bool sprachumschaltung = false;
    bool LetztesDatumIgnorieren = false;

    // Loads the info list and selects the newer items. False when the list could not be loaded.
    bool InfoLaden(TUpdateCtrlRec& R, const QString& DatenDir, QLabel* lanzbyte = nullptr,
                   QProgressBar* progress = nullptr);
    // The install pass of the selected items. False when any step failed.
    bool LadeDateien(TUpdateCtrlRec& R, const QString& DatenDir, const PFortschrittUpdateForm& OnUpdateFortschritt,
                     QLabel* lAnzByte, QProgressBar* progress, const zipentpacken::ZipProgress& zipmasterprogress = {},
                     const zipentpacken::ZipTick& ZipMasterTick = {});
    QString InfoDateiname(bool mitAdresse) const;
    // Applies a loaded info list to the items: lines that cannot be read are skipped and reported, the
    // others select the newer items. ordner is the update folder (the call item's count file goes there).
    void werteInfoAus(TUpdateCtrlRec& R, const QString& datei, const QString& ordner, QLabel* lanzbyte = nullptr,
                      QProgressBar* progress = nullptr);

    // Loads "pv6prefix.csv" and "pv6prefixs.csv" from the folder into the prefix tables. True also when
    // the folder holds no prefix file (nothing changes then).
    bool ImportierePrefixe(const QString& DatenDir);
    // The same from lines already read (the country file's converter gives them). Every line is checked
    // before the tables are touched; a bad line, or a write that fails, leaves both tables as they were.
    bool importierePrefixZeilen(const QStringList& prefixZeilen, const QStringList* specialZeilen);
    // Merges "pv6callupd.csv" from the folder into the call data. True also without the file.
    bool ImportiereCalls(const QString& DatenDir, QLabel* lAnzByte, QString& lCallaendDatum_s, int total,
                         QProgressBar* progress);

    // Why the last operation failed (also shown to the operator).
    QString letzterFehler;
    // Largest line an update file may hold.
    static constexpr int MaxZeilenLaenge = 2000;

private:
    struct Pass;
    bool LadeDatei(TUpdateRec& item, qint64 minGroesse, Pass& p);
    bool EntpackeDatei(TUpdateRec& item, Pass& p);
    bool ladeUndEntpacke(TUpdateRec& item, Pass& p);
    void fehler(const QString& text);
};

extern TUpdateFkt* oUpdateFkt;

// The controller of one run, as the main window's update buttons use it.
class TUpdateCtrl
{
public:
    TUpdateCtrl(QWidget* aowner = nullptr, bool schnellschalter = false);

    QString DatenDir; // base of relative setting folders
    QWidget* aowner = nullptr;
    bool schnellschalter = false;
    int FNewCount = 0;
    bool UpdateFehler = false;

    // Clears R, fills the item table and loads the info list.
    bool InfoLaden(TUpdateCtrlRec& R, QLabel* lanzbyte = nullptr, QProgressBar* progress = nullptr);
    // The install pass, then the new dates into the settings.
    bool LadeDateien(TUpdateCtrlRec& R, const PFortschrittUpdateForm& OnUpdateFortschritt = {},
                     QLabel* lanzbyte = nullptr, QProgressBar* progress = nullptr,
                     const zipentpacken::ZipProgress& zipprogress = {});
    void InitUpdateRecs(TUpdateCtrlRec& R);
    void SpeichereDaten(const TUpdateCtrlRec& R);
    QString InfoDatei() const;
    QString TippsDatei() const;
    void InfoGross();
    bool Execute() { return false; }

private:
    TUpdateFkt& fkt();
};

// Folder resolution of the update: a setting folder is used as it stands when absolute, otherwise below
// the base folder; the result ends with a separator unless it is empty (the current folder).
QString updateOrdner(const QString& einstellung, const QString& basis);
// The server's base address (setting), without a trailing slash.
QString updateBasis();

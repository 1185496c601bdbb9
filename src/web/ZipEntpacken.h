#pragma once
// Unpacking of an update archive (libzip): the whole archive with its folder names into a target folder,
// existing files overwritten. Every entry is checked before anything is written: names that are absolute,
// carry a drive letter or climb out with "..", entries that are neither a plain file nor a folder (symbolic
// links, devices, pipes) and entries that claim or inflate to more than the limit refuse the whole archive. Each file
// is first written beside its target and takes the target's place only after the last entry was read and written
// whole, so a damaged archive or a full disk leaves the target folder as it was.
#include <QString>
#include <functional>

namespace zipentpacken {

inline constexpr qint64 MaxEintragBytes = 100LL * 1024 * 1024;

// Progress kinds of an extraction, as the zip message window shows them.
enum class ZipProgressTyp { TotalFiles2Process, TotalSize2Process, NewFile, ProgressUpdate, EndOfItem, EndOfBatch };

struct ZipProgressDetails
{
    ZipProgressTyp typ = ZipProgressTyp::NewFile;
    QString name;          // the entry (NewFile, ProgressUpdate, EndOfItem)
    int itemProzent = 0;   // per-cent of the entry (ProgressUpdate)
    int gesamtProzent = 0; // per-cent of the whole archive (ProgressUpdate)
    qint64 anzahl = 0;     // number of entries (TotalFiles2Process)
    qint64 groesse = 0;    // total uncompressed size (TotalSize2Process)
};

using ZipProgress = std::function<void(const ZipProgressDetails&)>;
using ZipTick = std::function<void()>;

// True for an entry name that stays inside the target folder.
bool sichererName(const QString& name);

// Extracts archiv into zielOrdner (created when missing). False with the reason in fehler; the target
// folder is then unchanged.
bool entpacke(const QString& archiv, const QString& zielOrdner, QString& fehler, const ZipProgress& progress = {},
              const ZipTick& tick = {});

} // namespace zipentpacken

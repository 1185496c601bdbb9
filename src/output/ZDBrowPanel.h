#pragma once
// The list print of a browse panel: what the range iterator and the print run need of the panel (its marked
// rows, its key, the text of a row as its table view shows it, its columns and font), and the print command of a
// browse list, which opens the dialog "Druckeinstellungen" over the panel's table.
#include "output/ZDVonBis.h"

#include <QString>

class ThpBrow;
class TDatenBrowCtrl;

class TZDBrowPanel : public TZDBrowse
{
public:
    explicit TZDBrowPanel(ThpBrow* brow) : m_brow(brow) {}

    bool markiert() override;
    bool markiertErste() override;
    bool markiertNaechste() override;
    bool markiertLaden() override;
    qint64 tabellenRef() override;
    int keyNr() override;
    // The row's cells as the table view shows them, separated by ";" (the row builder's text when the panel
    // has one); also for a record outside the panel's selection.
    QString baueZeile(qint64 ref) override;
    void aktualisiere() override;
    // The rows of the data set the table view shows (key range and filter applied); -1 for the string grid.
    int angezeigteAnzahl() override;
    qint64 angezeigteRef(int i) override;
    bool detailAnsicht() override;
    int spaltenAnzahl() override;
    int spaltenBreite(int i) override;
    QString spaltenTitel(int i) override;
    double schriftPunkte() override;
    int bildschirmDpi() override;

private:
    ThpBrow* m_brow;
};

namespace listendruck {
// The settings entry of the print dialog that list prints open.
constexpr int kDruckNr = 23;
// The list print of a browse panel under the title: the dialog over the rows the panel shows in its key order,
// or over its marked rows. True when the dialog closed after a print run.
bool druckeBrowseListe(ThpBrow& brow, const QString& titel);
// The print command of a browse list (registered as TDatenBrowCtrl::listenDruckHook): titled by its window.
void druckeListe(TDatenBrowCtrl& ctrl);
} // namespace listendruck

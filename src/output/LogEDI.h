#pragma once
// The EDI (REG1TEST) log writer of VHF/UHF contests and its station dialog. The header writer gathers the
// counts from the QSOs, fills the station texts (contest header, own station data, category, the six texts
// remembered in "editemp.txt" in the temporary folder), lets the user edit them in the station dialog and writes
// the key=value block, the remarks and the record count; the line writer gives one 15-field record per QSO.
#include "output/AusgabeTreiber.h"
#include "ui/hpForm.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class ThpBitBtn;

// The texts of the station dialog's controls.
struct TUhfTeilnehmerDaten
{
    QString caption;
    QString pcall, ploc, padr1, padr2, psect, pband, pclub1 = QStringLiteral("DARC"), pclub2, remail;
    QStringList psectItems{QStringLiteral("SINGLE"),    QStringLiteral("MULTI"),   QStringLiteral("Checklog"),
                           QStringLiteral("LOW POWER"), QStringLiteral("6 HOURS"), QString()};
    QStringList pbandItems;
    QString rname, radr1, radr2, rpoco, rcity, rcoun = QStringLiteral("DL");
    QString mope1, mope2;
    QString rtrx, rant, rpower;
    QString rremarks;
    bool cspeichern = false;
    bool CheckBoxDOK = false;
};

// The station dialog.
class Tuhfteilnehmer : public ThpForm
{
    Q_OBJECT
public:
    explicit Tuhfteilnehmer(QWidget* parent = nullptr);
    void DatenInForm(const TUhfTeilnehmerDaten& d);
    void DatenAusForm(TUhfTeilnehmerDaten& d) const;

    QLineEdit *pcall, *ploc, *padr1, *padr2, *pclub1, *pclub2, *remail;
    QComboBox *psect, *pband;
    QLineEdit *rname, *radr1, *radr2, *rpoco, *rcity, *rcoun;
    QLineEdit *mope1, *mope2;
    QLineEdit *rtrx, *rant, *rpower;
    QPlainTextEdit* rremarks;
    QCheckBox *cspeichern, *CheckBoxDOK;
    ThpBitBtn* btnok;
};

// Shows the station dialog on d; true when closed with OK (the texts are read back in every case).
bool zeigeStationsDialog(TUhfTeilnehmerDaten& d);

class TEDISchreiber : public IListenSchreiber
{
public:
    void kopf(TAlleRout& w, TListenLauf& lauf, QChar band) override;
    QString zeile(TAlleRout& w, TListenLauf& lauf, const TContLog& qso) override;
    bool mitSpaltenbreiten() const override { return false; }

    // The header lines from filled station texts and the gathered counts (no dialog, no file).
    struct Zaehlung
    {
        int qsos = 0, loc = 0, exch = 0, dxcc = 0;
        QString odx;
        // The claimed score of a contest other than the VHF contest: the log's score as every output claims it
        // (the points times the multipliers where the contest has them); below 0 the points are claimed.
        long long score = -1;
        // The points of the file's band (the QSOs of that band) for a contest other than the VHF contest, whose
        // points are otherwise the log's totals; below 0 for a file of the whole log.
        long long bandPunkte = -1;
    };
    static Zaehlung zaehle(TAlleRout& w, const TContestKopf& kopf, const TQsoFolge& qsos, QChar bandlogband);
    static void fuelle(TUhfTeilnehmerDaten& d, const TContestRec& rec, const TContestKopf& kopf,
                       const TListenLauf& lauf, QChar bandlogband);
    static QStringList kopfZeilen(const TAlleRout& w, const TUhfTeilnehmerDaten& d, const TContestRec& rec,
                                  const TContestKopf& kopf, const Zaehlung& z, int anzahlRecords);
    // The claimed score of the file of one band: the band's points, with the multipliers of the band's slot where the
    // contest multiplies (the writer's totals hold the band's points and multipliers afterwards).
    static long long bandScore(TAlleRout& w, const TContestRec& rec, const TContestKopf& kopf,
                               const TContestKopfZus& zus, const TQsoFolge& qsos, QChar band, long long bandPunkte);
    // A duplicate carries no points and the duplicate mark, so the points of the records add up to the claim.
    static QString record(const TContestKopf& kopf, const TContLog& q, bool mitDOK);
};

// Installs the EDI writer, the station dialog and the other writers of this unit group into the drivers.
void installiereEDISchreiber();

#pragma once
// The controller of the main window's list of contest logs. Its creation prepares the data side of the
// program (the suite's setup record and current project, the loaded settings, the prefix table check, the
// facade's header tables and rules record) and sets the list up over the contest headers of one contest
// type; afterwards it supplies the list's rows, header and sort keys and carries out New, Change, Start,
// the configuration after the contest and Delete. Its destruction writes the settings and closes every
// database of the program.
#include "browse/DatenBrowCtrl.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;
class TdbContest;
class TContestKopf;
class TBrowZeilenZugriff;

class TContestBrowCtrl : public TDatenBrowCtrl
{
public:
    TContestBrowCtrl(ThpBrow* Brow, QChar welcher, QWidget* form, ThpForm* SkalForm);
    ~TContestBrowCtrl() override;
    TContestBrowCtrl(const TContestBrowCtrl&) = delete;
    TContestBrowCtrl& operator=(const TContestBrowCtrl&) = delete;

    void DoOnBtnSuche() override;
    void DoBrowBuildRow(RowRec& RowRec) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    int DoBrowSortList2Key(int i, QString& LKey, QString& HKey) override;
    // The bar view of the newer look: its columns for the list's current key, and one bar a log.
    void DoDBListeUeberschrift() override;
    void DoDBListePaintPanel(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle) override;
    // The column list of the bar view for a key.
    static QString listenUeberschrift(int keyNr);
    // The texts of a log's bar, column by column: name, from, to, and with key 3 the contest's list caption.
    static QStringList balkenTexte(const TContestKopf& kopf, int keyNr);

    // New contest log through the configuration dialog: the new header's record reference, or 0.
    int Neu(bool mitMeldung);
    // Configuration dialog of log aref: true when it saved.
    bool Aendern(int aref);
    // Makes log aref current and shows its contest log window.
    void Start(int aref, bool neu);
    // The configuration dialog in its end-of-contest form (printing and export).
    void NachContest();
    // Deletes log aRef with its extension and QSO table (after the two questions of the delete).
    void Loesche(int aRef);
    void ResetContestTyp(QChar c);
    void InitSuchBegriffe(QChar) {}

    // "DatumBis" / "DatumVon" of a header as "dd.mm.yyyy"; empty for any other name.
    static QString DoBrowGetCalcField(const QString& Fieldname, const TContestKopf& kopf);
    // The calculated fields of the list's rows ("Datum (von)", "Datum (bis)" and their English captions).
    QVariant DoBrowCalcFieldsBrow(const TBrowZeilenZugriff& zeile, const QString& feld);
    // What a failing calculation shows (default: a message box); tests record it.
    std::function<void(const QString&)> zeigeFehler;

    // Called after a search of the list (the main window's handler).
    std::function<void()> DoNachBtnSuche;

    // The list's filter to one contest type in the newer look, and the type such a filter names (#0 when none).
    static QString typFilter(QChar typ);
    static QChar typAusFilter(const QString& filter);

    QChar contesttyp;
    QWidget* Form = nullptr;
    TdbContest* dbContestbuildrow = nullptr;

private:
    // The look the list was made for (chosen at its creation).
    bool neuerLook() const;
    bool m_neuerLook = false;
    void keyAuswahl(int& keyNr, QString& low, QString& high) const;
    int aktNr() const;
};

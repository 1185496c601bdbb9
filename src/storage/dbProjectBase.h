#pragma once
// The record object of the project tables. One object serves one record kind, fixed when it is created; it
// keeps each layout as read and as being edited, writes the edit copy back with the record's used length, and
// offers typed accessors that read and write the edit copy only for the kinds that have the field.
#include "storage/DatProject.h"
#include "storage/ProjectAccessorFamilies.h"

#include <functional>

class TdbProjectBase;

// What the project objects need from above the storage layer, wired by the project list at start; unwired,
// an evaluation has no current project, every band counts as carried and the default catalogue is empty.
namespace projectUmfeld {
struct Hooks
{
    std::function<TdbProjectBase*()> aktProject;
    // The default catalogue (100 entries).
    std::function<const TLBFelderPV3_100*()> standardKatalog;
    // Fills entry nr of a list with its default for the given kind (the award fields 48 to 50 of evaluations).
    std::function<void(int nr, TLBFelderPV3_100& liste, enumProject Typ)> initProjectPV3;
    // Whether the band table carries a band (band codes 120 for 33 cm, 121 for 1.25 m).
    std::function<bool(int bandcode)> mitBand;
};
Hooks& hooks();
} // namespace projectUmfeld

class TdbProjectBase : public TdbBase
{
public:
    TdbProjectBase(enumProject Typ_, uint8_t Nr, enumTreiberTyp TreiberTyp_);
    ~TdbProjectBase() override;

    enumProject Typ;
    bool mitopendb = false;
    TLBFelderPV3_100 LBFelderIntern;
    TRecProject iRecProject, neuRecProject;
    TAuswertung iRecAuswertung, neuRecAuswertung;
    TRecLabel iRecLabel, neuRecLabel;
    TRecLabelNotiz iRecNotiz, neuRecNotiz;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    QString getHauptKeyStr() override;
    uint8_t getHauptKeyNr() override { return 1; }
    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add();
    virtual void Clear();
    virtual void setLogVorgabe(const TLogVorgabe& LV);
    enumProject GetTyp() const { return Typ; }

    // The kind groups: P projects (0, 11), P1 also the older generation (1), A evaluation, L labels, N notes.
    bool inP() const { return Typ == eProjectProject || Typ == eProjectProjectTemp; }
    bool inP1() const { return inP() || Typ == eProjectProjectPv2; }
    bool inA() const { return Typ == eProjectAuswertung; }
    bool inL() const { return Typ >= eProjectLabel && Typ <= eProjectLabelTemp; }
    bool inN() const { return Typ >= eProjectLabelNotiz && Typ <= eProjectAuswertungNotiz; }

    // The edit copy and the read copy of the object's own layout (null for a kind above 11).
    ByteRecord* neuRec();
    ByteRecord* iRec();

    // The record length handed to the driver when the edit copy is written (0: the table's fixed size).
    int schreibLaenge() const;

    // ---- Plain families
#define TDBP_T(REC, F) recordlayout::Access<REC::Feld::F::kind_>::Type
#define TDBP_A(REC, F) recordlayout::Access<REC::Feld::F::kind_>::Arg
#define TDBP_GET_PASK(G, F)                                                                                            \
    TDBP_T(TRecProject, F) G() const                                                                                   \
    {                                                                                                                  \
        if (inP()) return lies<TRecProject::Feld::F>(neuRecProject);                                                   \
        if (TdbProjectBase* p = inA() ? aktProjekt() : nullptr) return p->G();                                         \
        return {};                                                                                                     \
    }
#define TDBP_GET_P(G, F)                                                                                               \
    TDBP_T(TRecProject, F) G() const                                                                                   \
    {                                                                                                                  \
        return inP() ? lies<TRecProject::Feld::F>(neuRecProject) : TDBP_T(TRecProject, F){};                           \
    }
#define TDBP_SET_P(S, F)                                                                                               \
    void S(TDBP_A(TRecProject, F) v)                                                                                   \
    {                                                                                                                  \
        if (inP()) schreib<TRecProject::Feld::F>(neuRecProject, v);                                                    \
    }
#define TDBP_GET_PA(G, FP, FA)                                                                                         \
    TDBP_T(TRecProject, FP) G() const                                                                                  \
    {                                                                                                                  \
        if (inP()) return lies<TRecProject::Feld::FP>(neuRecProject);                                                  \
        if (inA()) return lies<TAuswertung::Feld::FA>(neuRecAuswertung);                                               \
        return {};                                                                                                     \
    }
#define TDBP_SET_PA(S, FP, FA)                                                                                         \
    void S(TDBP_A(TRecProject, FP) v)                                                                                  \
    {                                                                                                                  \
        if (inP()) schreib<TRecProject::Feld::FP>(neuRecProject, v);                                                   \
        if (inA()) schreib<TAuswertung::Feld::FA>(neuRecAuswertung, v);                                                \
    }
#define TDBP_GET_A(G, F)                                                                                               \
    TDBP_T(TAuswertung, F) G() const                                                                                   \
    {                                                                                                                  \
        return inA() ? lies<TAuswertung::Feld::F>(neuRecAuswertung) : TDBP_T(TAuswertung, F){};                        \
    }
#define TDBP_SET_A(S, F)                                                                                               \
    void S(TDBP_A(TAuswertung, F) v)                                                                                   \
    {                                                                                                                  \
        if (inA()) schreib<TAuswertung::Feld::F>(neuRecAuswertung, v);                                                 \
    }
#define TDBP_GET_L(G, F)                                                                                               \
    TDBP_T(TRecLabel, F) G() const                                                                                     \
    {                                                                                                                  \
        return inL() ? lies<TRecLabel::Feld::F>(neuRecLabel) : TDBP_T(TRecLabel, F){};                                 \
    }
#define TDBP_SET_L(S, F)                                                                                               \
    void S(TDBP_A(TRecLabel, F) v)                                                                                     \
    {                                                                                                                  \
        if (inL()) schreib<TRecLabel::Feld::F>(neuRecLabel, v);                                                        \
    }
    TDBPROJECT_FAMILIEN(TDBP_GET_PASK, TDBP_GET_P, TDBP_SET_P, TDBP_GET_PA, TDBP_SET_PA, TDBP_GET_A, TDBP_SET_A,
                        TDBP_GET_L, TDBP_SET_L)
#undef TDBP_GET_PASK
#undef TDBP_GET_P
#undef TDBP_SET_P
#undef TDBP_GET_PA
#undef TDBP_SET_PA
#undef TDBP_GET_A
#undef TDBP_SET_A
#undef TDBP_GET_L
#undef TDBP_SET_L
#undef TDBP_T
#undef TDBP_A

    // ---- Identity and logbook definition
    QString Name() const;
    void setName(const QString& s);
    QString Bemerkung() const;
    void setBemerkung(const QString& s);
    QString abweichendesRufzeichen() const;
    void setAbweichendesRufzeichen(const QString& s);
    int32_t autore() const;
    // The logbook definition inside the edit copy (P1, A, L); an invalid window for other kinds.
    TLLogbuchRef getLLP();
    TLLogbuch getLL_() const;
    void setLL(const TLLogbuch& LL);
    // Counts and names of the logbook definition: projects, evaluations and label sets (kind 3) only.
    int32_t LogbuchAnzahl() const;
    int32_t QSOAnzahl() const;
    QString LogbuchProgramm() const;
    uint8_t DateiTyp() const;
    QString ImportDatei() const;
    void setLogbuchAnzahl(int32_t i);
    void setQSOAnzahl(int32_t i);
    // Running number, record count and used block length: projects and labels.
    int32_t lfdNummer() const;
    void setlfdNummer(int32_t i);
    int32_t DSAnzahl() const;
    void setDSAnzahl(int32_t i);
    int32_t LBlockgroesse() const;
    void setLBlockgroesse(int32_t i);

    // ---- Entry defaults (an evaluation reaches the current project's)
    TLogVorgabeRef getLogVorgabeP();
    TLogBuchA2000Ref getLogVorgabePL();
    TLogVorgabe getLogVorgabe_();
    QByteArray QSOFelderFavoriten() const;
    bool QSOFelderFavoritenTexthint() const;
    bool QSOFelderFavoritenInfoUnten() const;
    void setQSOFelderFavoriten(const QByteArray& b);
    void setQSOFelderFavoritenTexthint(bool b);
    void setQSOFelderFavoritenInfounten(bool b);

    // ---- Field catalogue (index 1 = first entry)
    // The entry index of the catalogue: for a project an empty entry 1..50 takes the default's bytes into the
    // edit copy and the default is handed out; the default catalogue is only ever handed out read-only.
    TLBFeldRef getLBFeldP(int index, bool EGB);
    TLBFeld getLBFeld(int index, bool EGB);
    // The packed 100-entry list (projects and evaluations), the default catalogue for labels; null otherwise.
    const TLBFelderPV3_100* getLBFelderP(bool EGB);
    TLBFelderPV3_100 getLBFelder(bool EGB);
    void PackLBFelder(TLBFelderPV3_100& aLBFelder);
    void setLBFelder(const TLBFelderPV3_100& liste);
    int LBFeldIndexMin() const;
    int LBFeldIndexMax() const;
    int GlobCNr2LBFeldIndex(int wert, bool EGB);

    // ---- Statistics flags beyond the family rule
    bool stabn33c() const;
    bool stabn1p25m() const;
    bool stabcln33c() const;
    bool stabcln1p25m() const;
    bool statalle33c() const;
    bool statalle1p25m() const;
    bool stabnLog7() const;
    bool stabnLog8() const;
    bool stabnLog9() const;
    bool stabnLog10() const;
    void setStabnLog7(bool b);
    void setStabnLog8(bool b);
    void setStabnLog9(bool b);
    void setStabnLog10(bool b);
    QString getStabEinzelModi(int index) const;
    void setStabEinzelModi(int index, const QString& s);
    QString getStatalleEinzelModi(int index) const;
    void setStatalleEinzelModi(int index, const QString& s);

    // ---- Flags stored with the opposite sense
    bool LEScaleFelder() const;
    bool LEScaleListe() const;
    bool LEScaleAndere() const;
    bool OnlineLognurletzte() const;
    bool exportft4varasubmode() const;
    void setLEScaleFelder(bool b);
    void setLEScaleListe(bool b);
    void setLEScaleAndere(bool b);
    void setOnlineLognurletzte(bool b);
    void setExportft4varasubmode(bool b);
    int LEScaleI() const;
    void setLEScaleI(int i);

    // ---- Export destination (project: two parts of 30 characters; evaluation: one of 60)
    QString exportnachadresse() const;
    void setExportnachAdresse(const QString& s);

    // ---- Web log services
    QString webdbcall(enumExternWebdb e) const;
    void setwebdbcall(enumExternWebdb e, const QString& s);
    QString webdbpasswort(enumExternWebdb e) const;
    void setwebdbpasswort(enumExternWebdb e, const QString& s);
    QString webdbspezial(enumExternWebdb e) const;
    void setwebdbspezial(enumExternWebdb e, const QString& s);
    QString webdbqsosince(enumExternWebdb e) const;
    void setwebdbqsosince(enumExternWebdb e, const QString& s);
    int32_t webdbletztdatum(enumExternWebdb e) const;
    void setwebdbletztdatum(enumExternWebdb e, int32_t i);
    QString webdbexportnicht_(enumExternWebdb e) const;
    void setwebdbexportnicht_(enumExternWebdb e, const QString& s);
    QChar webdbexportsent(enumExternWebdb e) const;
    void setwebdbexportsent(enumExternWebdb e, QChar c);
    enumWebdbauto webdbauto(enumExternWebdb e) const;
    void setwebdbauto(enumExternWebdb e, enumWebdbauto a);
    bool webdbprogrammende(enumExternWebdb e, uint8_t wo) const;
    void setwebdbProgrammende(enumExternWebdb e, uint8_t wo, bool b);
    uint8_t webdbprogrammendeWann(enumExternWebdb e, uint8_t wo) const;
    void setwebdbProgrammendeWann(enumExternWebdb e, uint8_t wo, uint8_t b);

    // ---- Entry-window layout
    static uint8_t LEFenster2byte(enumLEFenster f);
    static enumLEFenster Byte2LEFenster(uint8_t b);
    enumLEFenster LEAnzeigeUnten1(enumLELayoutMode lbmode) const;
    enumLEFenster LEAnzeigeUnten2(enumLELayoutMode lbmode) const;
    enumLEFenster LEAnzeigeUnten3(enumLELayoutMode lbmode) const;
    enumLEFenster LEAnzeigerechts1(enumLELayoutMode lbmode) const;
    enumLEFenster LEAnzeigerechts2(enumLELayoutMode lbmode) const;
    void setLEAnzeigeUnten1(enumLEFenster fenster, enumLELayoutMode lbmode);
    void setLEAnzeigeUnten2(enumLEFenster fenster, enumLELayoutMode lbmode);
    void setLEAnzeigeUnten3(enumLEFenster fenster, enumLELayoutMode lbmode);
    void setLEAnzeigerechts1(enumLEFenster fenster, enumLELayoutMode lbmode);
    void setLEAnzeigerechts2(enumLEFenster fenster, enumLELayoutMode lbmode);
    bool splittervh_unten(enumLELayoutMode lbmode) const;
    void setSplittervh_unten(bool b, enumLELayoutMode lbmode);
    bool LEEingabeunten(enumLELayoutMode lbmode) const;
    void setLEEingabeunten(bool b, enumLELayoutMode lbmode);
    bool LEFenstereng(enumLELayoutMode lbmode) const;
    void setLEFenstereng(bool b, enumLELayoutMode lbmode);
    uint8_t externauto(enumLELayoutMode lbmode) const;
    void setexternauto(uint8_t b, enumLELayoutMode lbmode);
    uint8_t externclusternichtschliessen(enumLELayoutMode lbmode) const;
    void setexternclusternichtschliessen(uint8_t b, enumLELayoutMode lbmode);
    enumLELayoutMode aktlbmode() const;
    void setaktlbmode(enumLELayoutMode m);
    uint16_t getSplitterrechts1(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getSplitterrechts2(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getSplitterrechtsv1(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getSplitterrechtsv2(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getsplitterunten1(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getsplitterunten2(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getsplitterunten3(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getsplitteruntenv1(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getsplitteruntenv2(enumLEFenster f, enumLELayoutMode lbmode) const;
    uint16_t getsplitteruntenv3(enumLEFenster f, enumLELayoutMode lbmode) const;
    void setsplitterrechts1(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitterrechts2(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitterrechtsv1(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitterrechtsv2(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitterunten1(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitterunten2(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitterunten3(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitteruntenv1(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitteruntenv2(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    void setsplitteruntenv3(enumLEFenster f, int wert, enumLELayoutMode lbmode);
    uint16_t getsplitterobenunten_(enumLELayoutMode lbmode) const;
    void setsplitterobenunten_(int wert, enumLELayoutMode lbmode);

    // ---- Labels
    QString drucker() const;
    void setdrucker(const QString& s);
    QByteArray getLBB() const;
    void setLBB(const QByteArray& LBB);
    void clearLBB();
    int32_t RefNotiz() const;
    void setRefNotiz(int32_t i);

    // ---- Evaluations: one column width; false when nothing changed
    bool setVorauswahlSpalte(int index, int wert);
    bool setAuswahlSpalte(int index, int wert);
    bool setEingereichtSpalte(int index, int wert);
    bool setBestaetigtSpalte(int index, int wert);
    bool setGesperrtSpalte(int index, int wert);

    // ---- Notes: the text through the 8-bit code page (a character outside it is stored as '?')
    QString SNotiz() const;
    void setSNotiz(const QString& s);

    // ---- Station call for external ADIF transfers
    QString ExternADIFStationCall(uint8_t Nr) const;
    void setExternADIFStationCall(uint8_t Nr, const QString& s);

    bool AutoCheck() const
    {
        return false;
    }
    void setAutoCheck(bool) {}

protected:
    template <class D, class R> static typename recordlayout::Access<D::kind_>::Type lies(const R& r)
    {
        return recordlayout::Access<D::kind_>::get(r.layoutBytes(), D::offset, D::width_);
    }
    template <class D, class R, class V> static void schreib(R& r, const V& v)
    {
        recordlayout::Access<D::kind_>::set(r.layoutBytes(), D::offset, D::width_, v);
    }
    TdbProjectBase* aktProjekt() const;
    // The packed list must be built again (the record or its catalogue changed).
    void katalogVerwerfen()
    {
        m_katalogGueltig = false;
    }

private:
    enumLEFenster fensterLesen(int offStd, int offPapier, int offXPress, enumLELayoutMode m) const;
    void fensterSchreiben(int offStd, int offPapier, int offXPress, enumLELayoutMode m, enumLEFenster f);
    int modusOffset(int offStd, int offPapier, int offXPress, enumLELayoutMode m) const;
    uint16_t splitterLesen(int off, enumLEFenster f, enumLELayoutMode m) const;
    void splitterSchreiben(int off, enumLEFenster f, int wert, enumLELayoutMode m);
    bool spalteSetzen(int off, int index, int wert);
    int webSlot(enumExternWebdb e) const;
    bool m_katalogGueltig = false;
};

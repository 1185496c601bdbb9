#include "contestlog_fenster/ContestLogLook.h"

#include "browse/hpBrow.h"
#include "contestlog/ClusterSchalter.h"
#include "contestlog/ContLogSetup.h"
#include "contestlog/EingabeHilfen.h"
#include "contestlog_fenster/ContestLogBrowCtrl.h"
#include "contestlog_fenster/ContestLogFelder.h"
#include "contestlog_fenster/EingabeHilfenFenster.h"
#include "contestlog_fenster/KorrekturListe.h"
#include "contestlog_fenster/MultiTafel.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ToSetups.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QRect>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <initializer_list>

using namespace contestlogfenster;

// The classic rows.
class TContestLogStd::ZeilenLook : public TContestLogStd::Look
{
public:
    using Look::Look;
    bool spalten() const override { return false; }
    bool datumFelder() const override { return false; }
    void ordne() override { w.ordneEingabe(); }
    void nachSetup(bool) override
    {
        // The country line under the call and the separators belong to the columns.
        for (QWidget* t : std::initializer_list<QWidget*>{w.m_c.lDXCCLand, w.m_c.shTrenner1, w.m_c.shTrenner2})
            t->setVisible(false);
    }
    QString nummerCaption() const override { return QStringLiteral("Nr."); }
    // A wider panel widens the line.
    void panelGroesse() override { w.eingabeBreiten(); }
    void multisAnordnen() override { w.multiLabelsAnordnen(); }
    void zeigeMultis() override { w.zeigeMultisAlsLabels(); }
    void multiInSicht(const QString& schluessel) override
    {
        if (!w.m_multiTafel) return;
        for (const QRect& r : w.m_multiTafel->plaetzeMit(schluessel))
            // The least scrolling that shows the place whole, as the box brings a control of its content into view.
            w.m_c.ScrollBoxMulties->ensureVisible(r.x() + r.width() / 2, r.y() + r.height() / 2, (r.width() + 1) / 2,
                                                  (r.height() + 1) / 2);
    }
    void zeigeTeile(bool mitMultis) override
    {
        w.m_c.panelmulties->setVisible(mitMultis);
        w.m_c.checkboxmulti->setVisible(mitMultis);
        w.m_c.panelrechtsmulties->setVisible(false);
        if (mitMultis && !w.m_multiTafel) w.erzeugeMultiLabels();
        for (QLabel* l : w.punkteLabels())
            l->setVisible(true);
    }
    QWidget* naechstesFeld(EntryFeld f) const override
    {
        // After the last exchange edit (or the QTH) comes the time, after the time the date.
        const bool swl = w.m_rec.SWLMode;
        bool zurZeit = false;
        if (!w.zeigt(EntryFeld::eQTH)) {
            zurZeit =
                (f == EntryFeld::eRSTr4 && !swl) || (f == EntryFeld::eRSTr3 && !swl && !w.zeigt(EntryFeld::eRSTr4)) ||
                (f == EntryFeld::eRSTr2 && !swl && !w.zeigt(EntryFeld::eRSTr3)) || (f == EntryFeld::eRSTr1 && swl);
        } else {
            zurZeit = f == EntryFeld::eQTH;
        }
        if (zurZeit && w.zeigt(EntryFeld::eZeit)) return w.feld(EntryFeld::eZeit);
        if (f == EntryFeld::eZeit && w.zeigt(EntryFeld::eDatum)) return w.feld(EntryFeld::eDatum);
        return nullptr;
    }
    bool zeitUndDatumAmEnde() const override { return true; }
    bool enterZurueckZumCall() const override { return false; }
    QColor panelFarbe() const override { return QColor(212, 208, 200); }
    QColor captionFarbe() const override { return QColor(0, 128, 128); }
    QColor wertFarbe() const override { return QColor(0, 0, 128); }
    bool fett(const QLabel*) const override { return false; }
    QColor leistenFarbe() const override { return QColor(212, 208, 200); }
    bool knoepfeOben() const override { return false; }
    bool skaliertBreiten() const override { return false; }
    bool zaehltFuerHoehe(const QWidget*) const override { return true; }
    int mindestHoehe() const override { return 0; }
    void mausUeber(QObject* o, QEvent::Type t) override
    {
        if (t != QEvent::MouseMove) return;
        if (auto* l = qobject_cast<QLabel*>(o))
            eingabehilfen::SetMaroonMouseLabel(w.m_c.panelEingabe, w.focusWidget(), l);
        else
            eingabehilfen::SetMaroonMouseControl(w.m_c.panelEingabe, w.focusWidget(), static_cast<QWidget*>(o));
    }
    bool fokusCaptionRot() const override { return false; }
};

// The classic rows in the newer layout (the middle look): lighter, bold captions, the buttons above the entry
// line, the number captioned "QSO".
class TContestLogStd::MittelLook : public TContestLogStd::ZeilenLook
{
public:
    using ZeilenLook::ZeilenLook;
    QString nummerCaption() const override { return QStringLiteral("QSO"); }
    QColor panelFarbe() const override { return QColor(245, 245, 245); }
    bool fett(const QLabel*) const override { return true; }
    QColor leistenFarbe() const override { return QColor(204, 204, 204); }
    bool knoepfeOben() const override { return true; }
};

// The newer contest look's columns.
class TContestLogStd::SpaltenLook : public TContestLogStd::Look
{
public:
    using Look::Look;
    bool spalten() const override { return true; }
    bool datumFelder() const override { return true; }
    void ordne() override { w.ordneEingabePv7(); }
    void nachSetup(bool mitLayout) override
    {
        for (QWidget* t : std::initializer_list<QWidget*>{w.m_c.lDXCCLand, w.m_c.shTrenner1, w.m_c.shTrenner2})
            t->setVisible(true);
        if (mitLayout) w.ordneRechtsPv7();
    }
    QString nummerCaption() const override { return QStringLiteral("QSO / lfd.Nr"); }
    // The columns follow the fields shown: the row is laid out again.
    void nachNameQth() override { ordne(); }
    void panelGroesse() override { w.ordneRechtsPv7(); }
    void multisAnordnen() override { w.multisImGitterAnordnen(); }
    void zeigeMultis() override { w.zeigeMultisImGitter(); }
    void multiInSicht(const QString& schluessel) override
    {
        // Row by row, column by column: the first cell with the key brings its row into view.
        QTableWidget* g = w.m_c.GridMulties;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (const QTableWidgetItem* it = g->item(r, c); it && it->text() == schluessel) {
                    g->setCurrentCell(r, c);
                    g->scrollToItem(it, QAbstractItemView::EnsureVisible);
                    return;
                }
    }
    void zeigeTeile(bool mitMultis) override
    {
        w.m_c.panelmulties->setVisible(false);
        w.m_c.checkboxmulti->setVisible(false);
        w.m_c.panelrechtsmulties->setVisible(mitMultis);
        // The current band's score stands in the table at the right.
        for (QLabel* l : w.punkteLabels())
            l->setVisible(false);
    }
    QWidget* naechstesFeld(EntryFeld f) const override
    {
        // The numbered edits: the next shown one with a higher number; none after the last (that Enter saves).
        const int eigene = w.feld(f) ? w.feld(f)->property("tag").toInt() : 0;
        ThpEdit* best = nullptr;
        int bestTag = 1000;
        for (ThpEdit* e : w.m_c.panelEingabe->findChildren<ThpEdit*>(Qt::FindDirectChildrenOnly)) {
            const int t = e->property("tag").toInt();
            if (t > eigene && t < bestTag && !e->isHidden() && e->isEnabled() && e->focusPolicy() != Qt::NoFocus) {
                best = e;
                bestTag = t;
            }
        }
        return best;
    }
    bool zeitUndDatumAmEnde() const override { return false; }
    bool enterZurueckZumCall() const override { return true; }
    // The entry panel in the layout's input colour, the captions in the contrast colour of that, the values
    // lighter; the button bar a darker grey below the entry line.
    QColor panelFarbe() const override { return vcl::toQColor(eingabeFarbe()); }
    QColor captionFarbe() const override { return eingabeKontrast(); }
    QColor wertFarbe() const override
    {
        return captionFarbe() == QColor(Qt::white) ? QColor(192, 192, 192) : QColor(128, 128, 128);
    }
    bool fett(const QLabel* l) const override
    {
        return l == w.m_c.leCall || l == w.m_c.leCall2 || l == w.m_c.lersts || l == w.m_c.lerstr;
    }
    QColor leistenFarbe() const override
    {
        const TColor hintergrund = oSetups ? oSetups->HintergrundColor_gc() : clBtnFace;
        return ToGrafik().GetColorSchwarzWeiss_gc(hintergrund) == clBlack ? QColor(204, 204, 204)
                                                                          : QColor(187, 187, 187);
    }
    bool knoepfeOben() const override { return false; }
    bool skaliertBreiten() const override { return true; }
    // The key hint, the QSL label and the multiplier grid keep to the panel's bottom.
    bool zaehltFuerHoehe(const QWidget* x) const override
    {
        return x != w.m_c.lenter && x != w.m_c.lQSLs && x != w.m_c.panelrechtsmulties;
    }
    int mindestHoehe() const override { return 165; }
    void mausUeber(QObject* o, QEvent::Type t) override
    {
        // The caption lights up while the mouse is over it or its field.
        const QColor kontrast = Qt::black;
        auto* l = qobject_cast<QLabel*>(o);
        if (!l)
            for (QLabel* c : w.m_c.panelEingabe->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (c->buddy() == o) l = c;
        if (!l) return;
        if (t == QEvent::Enter)
            eingabehilfen::SetLabelColorMouseEnter(w.m_c.panelEingabe, l, kontrast);
        else if (t == QEvent::Leave)
            eingabehilfen::SetLabelColorMouseLeave(l, kontrast);
    }
    bool fokusCaptionRot() const override { return true; }
};

std::unique_ptr<TContestLogStd::Look> TContestLogStd::Look::waehle(TContestLogStd& w, bool pv7, bool contestpv7)
{
    if (contestpv7) return std::make_unique<SpaltenLook>(w);
    if (pv7) return std::make_unique<MittelLook>(w);
    return std::make_unique<ZeilenLook>(w);
}

class TContestLogStd::KlassischerRahmen : public TContestLogStd::Rahmen
{
public:
    using Rahmen::Rahmen;
    bool eingabeModi() const override { return false; }
    bool mitLand() const override { return false; }
    bool clusterTextzeile() const override { return true; }
    bool auswertungRechts() const override { return false; }
    void zeigeKnoepfe(const ContLogSetup& s) override
    {
        const ContestLogControls& c = w.m_c;
        setzeKnopf(c.btnBanda1, s.bandButton, s.bandButtonCaption, s.bandButtonBreit);
        setzeKnopf(c.btnBanda2, false, QStringLiteral("Band"), false);
        setzeKnopf(c.btnModea1, s.modeButton, s.modeButtonCaption, s.modeButtonBreit);
        setzeKnopf(c.btnModea2, false, QStringLiteral("Mode"), false);
        c.btnHilfea->setVisible(true);
        c.btnmuf->setVisible(false);
        c.btnvocap->setVisible(false);
        c.btnKorrektura->setVisible(true);
        c.panelrechtsauswertung->setVisible(false);
        c.panelBandauswertung->setVisible(true);
    }
    void eingabeModus(bool en) override
    {
        knoepfeFreigeben(en, !en);
        // The list's caption turns red in list mode.
        QLabel* cap = w.m_c.lBrowCaption;
        QPalette p = cap->palette();
        p.setColor(QPalette::Window, en ? QColor(0, 0, 128) : QColor(Qt::red));
        p.setColor(QPalette::WindowText, Qt::white);
        cap->setPalette(p);
        setzeText(cap, en ? hpbrow::TextDE_EN(QStringLiteral("Contest-Logbuch"), QStringLiteral("Contest-logbook"))
                          : hpbrow::TextDE_EN(QStringLiteral("Contest-Logbuch (ESC: zurück zur Eingabe)"),
                                              QStringLiteral("Contest-logbook (ESC: return to entry)")));
    }
    void listeMitEingabe() override
    {
        // The typed entry is discarded after a question.
        if (oMessages->hpJaNeinFrage(QStringLiteral("Contest"), QStringLiteral("Eingabe beenden?"),
                                     QStringLiteral("Eingabe verwerfen und in die QSO-Liste wechseln?"), false)) {
            w.m_c.listband->hide();
            w.m_c.listmode->hide();
            w.preeingabe(0, false);
            w.setzeEingabeModus(false);
        } else {
            w.feld(EntryFeld::eCall)->setFocus();
        }
    }
    void zurueckZurEingabe() override { w.preeingabe(0, false); }
    void korrekturKnopf() override
    {
        w.korrekturListe(int(korrektur::Variante::GanzesLog), QChar());
        w.ZeigeLog();
        w.eingabeVerwerfen();
    }
    void sucheKnopf() override
    {
        w.korrekturListe(int(korrektur::Variante::CallSuche), QChar());
        w.ZeigeLog();
    }
    int logKnopfRaum(int normal) const override { return normal; }
    void clusterLeiste() override
    {
        // As wide as its three switches, at the right of the list's buttons.
        const auto x = [this](int v) { return w.Wert2ScreenX(v); };
        const ClusterKnopfLeiste voll = clusterKnopfLeiste(QWIDGETSIZE_MAX, x);
        w.m_c.btnTX->setVisible(true);
        w.m_c.btnKarteMenue_->setStyleSheet(QString());
        w.m_c.panelbuttonsdxalarm->setFixedWidth(voll.dxAlarmLinks + x(96) + 4);
        qobject_cast<QHBoxLayout*>(w.m_c.PanelUnten->layout())->setStretchFactor(w.m_c.panelbuttonsdxalarm, 0);
    }
    int clusterRaum() const override { return QWIDGETSIZE_MAX; }
};

class TContestLogStd::NeuerRahmen : public TContestLogStd::Rahmen
{
public:
    using Rahmen::Rahmen;
    bool eingabeModi() const override { return true; }
    bool mitLand() const override { return true; }
    // "TX" does nothing here.
    bool clusterTextzeile() const override { return false; }
    bool auswertungRechts() const override { return true; }
    void zeigeKnoepfe(const ContLogSetup& s) override
    {
        const ContestLogControls& c = w.m_c;
        setzeKnopf(c.btnBanda1, false, s.bandButtonCaption, s.bandButtonBreit);
        setzeKnopf(c.btnBanda2, s.bandButton, QStringLiteral("Band"), false);
        setzeKnopf(c.btnModea1, false, s.modeButtonCaption, s.modeButtonBreit);
        setzeKnopf(c.btnModea2, s.modeButton, QStringLiteral("Mode"), false);
        // The two web pages in place of help; no correction button: the list search takes the place of the
        // search list.
        c.btnHilfea->setVisible(false);
        c.btnmuf->setVisible(true);
        c.btnvocap->setVisible(true);
        c.btnKorrektura->setVisible(false);
        // The score at the right of the list; the table at the left stays as the source.
        c.panelrechtsauswertung->setVisible(true);
        c.panelBandauswertung->setVisible(false);
    }
    void nachBandauswertung() override { w.zeigeBandauswertungRechts(); }
    void eingabeModus(bool en) override
    {
        // The list's actions stay on the list's own bar, usable in both modes.
        if (en) knoepfeFreigeben(true, true);
        if (en) {
            // Back in the entry the list's search closes and the whole log shows again.
            w.m_c.panelsuchetop->hide();
            if (w.BrowCtrlLog && !w.BrowCtrlLog->suchterm().isEmpty()) w.ZeigeLog();
        }
        QLabel* cap = w.m_c.lBrowCaption;
        const QString zusatz = QStringLiteral(" (ESC: zurück zur Eingabe)");
        QString t = cap->text();
        if (en && t.contains(zusatz)) t = t.left(t.indexOf(zusatz));
        if (!en && !t.contains(zusatz)) t += zusatz;
        setzeText(cap, t);
    }
    bool esc() override
    {
        // Esc closes the list's search first; from the list it returns to the entry.
        if (w.m_c.panelsuchetop->isVisible()) {
            w.m_c.panelsuchetop->hide();
            if (w.listeFokus()) w.listeFokus()->setFocus();
            return true;
        }
        if ((w.listeFokus() && QApplication::focusWidget() == w.listeFokus()) || !w.m_eingabeModus) {
            w.setzeEingabeModus(true);
            w.feld(EntryFeld::eCall)->setFocus();
        }
        return false;
    }
    // The typed entry stays while the list is worked.
    void listeMitEingabe() override {}
    void zurueckZurEingabe() override {}
    // No correction list: its keys (F12, Alt+W) lead into the window's own QSO list, where Enter changes and Del
    // deletes the QSO under the cursor as in the correction list.
    void korrekturKnopf() override { w.zurQsoListe(); }
    void sucheKnopf() override
    {
        // The search in the window's own list.
        w.zurQsoListe();
        w.m_c.panelsuchetop->show();
        w.m_c.panelsuchetop->setFocus();
    }
    int logKnopfRaum(int) const override { return w.m_c.panelbuttonslog->width(); }
    void clusterLeiste() override
    {
        // The map menu's button is an option button without an arrow. The bar shares the row's room with the
        // list's buttons: it may become compact.
        const auto x = [this](int v) { return w.Wert2ScreenX(v); };
        const ClusterKnopfLeiste eng = clusterKnopfLeiste(0, x);
        w.m_c.btnTX->setVisible(false);
        w.m_c.btnKarteMenue_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        w.m_c.panelbuttonsdxalarm->setMinimumWidth(eng.monitorLinks + eng.monitorBreite + 4);
        w.m_c.panelbuttonsdxalarm->setMaximumWidth(QWIDGETSIZE_MAX);
        qobject_cast<QHBoxLayout*>(w.m_c.PanelUnten->layout())->setStretchFactor(w.m_c.panelbuttonsdxalarm, 1);
    }
    int clusterRaum() const override { return w.m_c.panelbuttonsdxalarm->width(); }
};

std::unique_ptr<TContestLogStd::Rahmen> TContestLogStd::Rahmen::waehle(TContestLogStd& w, bool pv7)
{
    if (pv7) return std::make_unique<NeuerRahmen>(w);
    return std::make_unique<KlassischerRahmen>(w);
}

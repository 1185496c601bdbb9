// A demo form holding every own control (edits, date edit, grids, splitter, split view, statistics panel,
// joining line, gradient strip, button with an owner-drawn menu), in the classic and the Pv5 look. The form must
// lay out without overlapping its parts and show each control. Set TAVREL_SCREENSHOT_DIR to keep the pictures
// (the form, its menu and two message dialogs).
#include "core/ToSetups.h"
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/SAPLinie.h"
#include "ui/SRGrad.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpBitBtn.h"
#include "ui/hpDatum.h"
#include "ui/hpEdit.h"
#include "ui/hpForm.h"
#include "ui/hpGrid.h"
#include "ui/hpMenue.h"
#include "ui/hpSplitter.h"
#include "ui/hpStatTabelle.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

// The form is owned through the unique_ptr, so a Demo can be returned by value from baueDemo; the
// test pops up and grabs menue, and checks each widget in steuer for visibility, position and
// colours.
struct Demo
{
    std::unique_ptr<ThpForm> f = std::make_unique<ThpForm>();
    QMenu* menue = nullptr;
    // Holds the edits, date edit, buttons, grids, statistics panel and splitter; labels, joining
    // lines and the gradient strip are not checked.
    QList<QWidget*> steuer;
};

// The label gets the parent p, which deletes it, and a fixed 90x13 size at the given position.
QLabel* beschriftung(QWidget* p, const QString& t, int x, int y)
{
    auto* l = new QLabel(t, p);
    l->setGeometry(x, y, 90, 13);
    return l;
}

// modell is set on the DB grid by pointer, so it must outlive the returned form; the test keeps
// one model for both looks.
Demo baueDemo(bool pv5, QStandardItemModel& modell)
{
    Demo d;
    ThpForm* f = d.f.get();
    f->setWindowTitle(pv5 ? "Steuerelemente (Pv5)" : "Steuerelemente (klassisch)");
    f->resize(980, 640);

    auto* links = new ThpPanel(f);
    // In the Pv5 look the left panel gets a fixed light tone, in the classic look the button face
    // colour.
    links->setColor(pv5 ? tcolor(0xF7EFE8) : clBtnFace);
    links->setBevelOuter(TPanelBevel::bvNone);
    links->resize(330, 640);
    setAlign(links, TAlign::alLeft);
    // The left panel, the splitter and the right panel share the form: left-aligned, left-aligned,
    // and the client area.
    auto* splitter = new ThpSplitter(f, TAlign::alLeft);
    auto* rechts = new ThpPanel(f);
    rechts->setBevelOuter(TPanelBevel::bvNone);
    setAlign(rechts, TAlign::alClient);

    auto* verlauf = new TSRGradient(links);
    verlauf->resize(330, 10);
    setAlign(verlauf, TAlign::alTop);

    // The first row starts below the 10 px gradient strip. The four fields take 30 px each (rows
    // at 24, 54, 84, 114), the date edit sits at 144, and y reaches 178 for the buttons.
    int y = 24;
    // Places the label at x 10 and the edit at x 140, joins both with a TSAPLinie, records the
    // edit and moves y on by 30; it gives back the edit so the caller can set its type and value.
    auto feld = [&](const QString& text, ThpEdit* e) {
        QLabel* l = beschriftung(links, text, 10, y);
        e->setGeometry(140, y, 170, 21);
        auto* linie = new TSAPLinie(links);
        linie->setOwnerLeft(l);
        linie->setOwnerRight(e);
        d.steuer << e;
        y += 30;
        return e;
    };
    auto* call = feld("Call", new ThpEdit(links));
    call->AddAuswahl("DL1ABC");
    call->AddAuswahl("OE3XYZ");
    call->SetValue(QString("HB9FOO"));
    auto* nr = feld("Nummer", new ThpEdit(links));
    nr->DataType = hpeditdatatype::dtLongint;
    nr->setAlignment(TAlignment::taRightJustify);
    nr->SetValue(123456789);
    auto* frq = feld("Frequenz", new ThpEdit(links));
    frq->DataType = hpeditdatatype::dtDouble;
    frq->SetValue(14.074);
    auto* loc = feld("Locator", new ThpEdit(links));
    loc->MitNull = true;
    loc->SetValue(QString("JO40"));
    // The date edit is laid out by hand rather than by feld, which takes only ThpEdit, and its row
    // is 34 px high.
    auto* datum = new ThpDatum(links);
    datum->setText("24.06.2024");
    QLabel* ld = beschriftung(links, "Datum", 10, y);
    datum->move(140, y);
    auto* ldl = new TSAPLinie(links);
    ldl->setOwnerLeft(ld);
    ldl->setOwnerRight(datum);
    d.steuer << datum;
    y += 34;

    // Each button sets both its classic kind and its Pv5 kind, so each pass has a kind to show;
    // knopf later gets the menu.
    auto* knopf = new ThpBitBtn(links);
    knopf->sethpKind(bkOption);
    knopf->hpKindPv5 = bkOption;
    knopf->setCaption("Ansicht");
    knopf->setGeometry(10, y, 140, 34);
    auto* ok = new ThpBitBtn(links);
    ok->sethpKind(bkOK);
    ok->hpKindPv5 = bkOK;
    ok->setGeometry(170, y, 140, 34);
    d.steuer << knopf << ok;
    y += 44;

    // At y 222 the grid holds a header row and six data rows; the column widths 120 + 90 + 90 fit
    // its 310 px width.
    auto* sg = new ThpMouseGrid(links);
    sg->setGeometry(10, y, 310, 150);
    sg->setColCount(3);
    sg->setRowCount(7);
    const char* kopf[] = {"Call", "Band", "Punkte"};
    for (int c = 0; c < 3; ++c) {
        sg->setColumnWidth(c, c == 0 ? 120 : 90);
        sg->setCells(c, 0, kopf[c]);
    }
    const char* calls[] = {"DL1ABC", "OE3XYZ", "HB9FOO", "F5BAR", "G4QRP", "SP9ZZ"};
    // Row r takes calls[r - 1], 20m on odd rows and 40m on even ones, and r * 3 points, e.g. row 1
    // is DL1ABC, 20m, 3.
    for (int r = 1; r < 7; ++r) {
        sg->setCells(0, r, calls[r - 1]);
        sg->setCells(1, r, r % 2 ? "20m" : "40m");
        sg->setCells(2, r, QString::number(r * 3));
    }
    sg->setDefaultRowHeight(20);
    sg->mitrechtsbuendig = true;
    sg->setRow(2);
    sg->setObjects(0, 4, 1);
    sg->setObjects(1, 4, 1);
    sg->setObjects(2, 4, 1);
    sg->MouseRow = 5;
    d.steuer << sg;
    // The DB grid starts at y 382 and, 120 px high, ends at 502, inside the 640 px form.
    y += 160;

    auto* dg = new ThpMouseDBGrid(links);
    dg->setGeometry(10, y, 310, 120);
    dg->setModel(&modell);
    dg->setDefaultRowHeight(20);
    // Current row 1, selected row 3 and MouseRow 2 are three different rows, so each marking is
    // drawn on its own row.
    dg->setCurrentIndex(modell.index(1, 0));
    dg->selectionModel()->select(modell.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dg->MouseRow = 2;
    d.steuer << dg;

    auto* stat = new ThpStatTabelle(rechts);
    setAlign(stat, TAlign::alClient);
    stat->lStatsname->setText("DXCC-Statistik");
    // A plain white 400x300 picture gives the statistics panel an image to show.
    QImage bild(400, 300, QImage::Format_RGB32);
    bild.fill(Qt::white);
    stat->PaintImage->setPixmap(QPixmap::fromImage(bild));
    // The splitter is recorded for the visibility and position checks; the test skips its colour
    // check.
    d.steuer << stat << splitter;

    // The menu is a child of knopf and goes with it. Its actions are, in order: the section (0),
    // the three sort entries (1 to 3), the separator (4), Suche (5), Kopieren, the disabled
    // Löschen and the submenu.
    d.menue = new QMenu(knopf);
    d.menue->addSection("Sortierung");
    // A QActionGroup is exclusive by default, so only one of the three sort entries can be
    // checked.
    auto* gruppe = new QActionGroup(d.menue);
    for (const char* t : {"Call", "Datum", "Datum Esc"}) {
        QAction* a = d.menue->addAction(t);
        a->setCheckable(true);
        gruppe->addAction(a);
    }
    gruppe->actions().first()->setChecked(true);
    d.menue->addSeparator();
    d.menue->addAction("Suche");
    d.menue->addAction("Kopieren");
    d.menue->addAction("Löschen")->setEnabled(false);
    d.menue->addMenu("Export >")->addAction("HTML");
    hpMenueEigenGezeichnet(d.menue, f);
    knopf->sethpMenue(d.menue);

    // The Pv5 adjustment runs last, once every control of the form exists.
    if (pv5) oLayout->AnpassungButtonsPv5(f, f);
    return d;
}

} // namespace

TEST(DemoSteuerelemente, EveryControlShowsInBothLooks)
{
    ToSetups setups;
    ToLayout layout;
    ToGrafik grafik;
    ToWinskal winskal;
    TFormBildressourcen res;
    ScopedGlobal<ToSetups*> setupsGlobal(oSetups, &setups);
    ScopedGlobal<ToLayout*> layoutGlobal(oLayout, &layout);
    ScopedGlobal<ToGrafik*> grafikGlobal(oGrafik, &grafik);
    ScopedGlobal<ToWinskal*> winskalGlobal(oWinskal, &winskal);
    ScopedGlobal<TFormBildressourcen*> bilder(oBildressourcen, &res);
    // Colours the controls use for the entry window and lists; the marking and menu tint are
    // derived from 0xC08040 at 30 percent by GetColorProzent_gc.
    setups.Layout.HGColorEingFenster_gc = tcolor(0xC08040);
    setups.Layout.EingCaptionPanelColor_gc = tcolor(0xA05020);
    GlobListenColor = clWhite;
    GlobListenColor2 = tcolor(0xF4F4F4);
    GlobListenSchriftColor = clBlack;
    GlobMarkierColor = grafik.GetColorProzent_gc(tcolor(0xC08040), 30);
    GlobMenueTintColor = grafik.GetColorProzent_gc(tcolor(0xC08040), 30);
    // Row r holds the date 0(r+1).06.2024, the time 12:(10+r) and the call DK(r)XY, e.g. row 0 is
    // 01.06.2024, 12:10, DK0XY.
    QStandardItemModel modell(6, 3);
    modell.setHorizontalHeaderLabels({"Datum", "Zeit", "Call"});
    for (int r = 0; r < 6; ++r) {
        modell.setItem(r, 0, new QStandardItem(QString("0%1.06.2024").arg(r + 1)));
        modell.setItem(r, 1, new QStandardItem(QString("12:%1").arg(10 + r)));
        modell.setItem(r, 2, new QStandardItem(QString("DK%1XY").arg(r)));
    }
    const QString dir = qEnvironmentVariable("TAVREL_SCREENSHOT_DIR");
    for (bool pv5 : {false, true}) {
        // The hook captures pv5 by value, so each pass reports its own look.
        uihooks::layoutPv5 = [pv5] { return pv5; };
        Demo d = baueDemo(pv5, modell);
        d.f->show();
        // Alignment and pending events are run before the grab, so the picture shows the final
        // layout.
        realign(d.f.get());
        QApplication::processEvents();
        const QImage bild = d.f->grab().toImage();
        // Every control is visible, inside the form, and shows more than one colour.
        for (QWidget* w : d.steuer) {
            EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
            const QRect g(w->mapTo(d.f.get(), QPoint()), w->size());
            EXPECT_TRUE(d.f->rect().contains(g)) << w->metaObject()->className();
            const QImage teil = bild.copy(g);
            QSet<QRgb> farben;
            // Every second pixel in each direction is sampled; more than two colours means the
            // control drew more than a background and one other colour.
            for (int yy = 0; yy < teil.height(); yy += 2)
                for (int xx = 0; xx < teil.width(); xx += 2)
                    farben.insert(teil.pixel(xx, yy));
            if (qobject_cast<ThpSplitter*>(w)) continue;
            EXPECT_GT(farben.size(), 2) << w->metaObject()->className();
        }
        d.menue->popup(QPoint(0, 0));
        // Action 5 is Suche, so the picture shows a highlighted entry; the nine entries must make
        // the menu taller than 100 px.
        d.menue->setActiveAction(d.menue->actions().at(5));
        const QImage menuBild = d.menue->grab().toImage();
        EXPECT_GT(menuBild.height(), 100);
        d.menue->hide();
        if (!dir.isEmpty()) {
            const QString art = pv5 ? "pv5" : "klassisch";
            bild.save(QDir(dir).filePath("demo_steuer_" + art + ".png"));
            menuBild.save(QDir(dir).filePath("demo_menue_" + art + ".png"));
            // The dialogs are only built when pictures are to be kept.
            TMeldungForm frage(TMeldungArt::JaNeinFrage, false);
            frage.setzeTexte("Abfrage", "Datei ersetzen?",
                             "Die Datei ist bereits vorhanden:\r/home/operator/.local/share/Quenmark/Tavrel/"
                             "export/contest_2024_cq_ww_dx_cw_dl1abc_mit_sehr_langem_namen.adi\rSoll sie "
                             "ersetzt werden?");
            frage.show();
            frage.grab().save(QDir(dir).filePath("demo_frage_" + art + ".png"));
            // The 80-line hint is fitted to a 1366x768 screen.
            uihooks::screenSize = [](const QWidget*) { return QSize(1366, 768); };
            QString lang;
            for (int i = 1; i <= 80; ++i)
                lang += QString("Zeile %1: Kontakt mit DL%1ABC gespeichert\r").arg(i);
            TMeldungForm hinweis(TMeldungArt::Hinweis, false);
            hinweis.setzeTexte("Hinweis", "Import beendet:", lang);
            hinweis.show();
            hinweis.grab().save(QDir(dir).filePath("demo_hinweis_1366x768_" + art + ".png"));
            // After the hooks are reset, the look hook is set back to this pass's value.
            uihooks::screenSize = nullptr;
            uihooks::resetDefaults();
            uihooks::layoutPv5 = [pv5] { return pv5; };
        }
    }
    // The list and menu colours are set back to 0 so that later tests do not see them.
    GlobListenColor = GlobListenColor2 = GlobListenSchriftColor = GlobMarkierColor = GlobMenueTintColor = 0;
    uihooks::resetDefaults();
}

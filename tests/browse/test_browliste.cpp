// The views of the browse panel: the owner-drawn list of the short, thumbnail and list views driven by keys
// and mouse, the choice of view from the footer and the menu kept across a restart, awkward rows, and the
// footer arrangements at every width.
#include "browpanel_fixture.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "ui/Layout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <map>

namespace {
constexpr enumsetbrLayoutInhalt kAlle = brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) |
                                        brLayoutBit(ebrLayoutIcons) | brLayoutBit(ebrLayoutListe1) |
                                        brLayoutBit(ebrLayoutListe2) | brLayoutBit(ebrLayoutListe3);
const enumbrLayoutInhalt kListenAnsichten[] = {ebrLayoutKurz, ebrLayoutIcons, ebrLayoutListe1, ebrLayoutListe2,
                                               ebrLayoutListe3};
} // namespace

class BrowListe : public BrowPanel
{
protected:
    ThpBrow* mitAnsichten(int browID = 77)
    {
        neuesPanel(browID);
        panel->pv7 = true;
        panel->brLayoutListe1Name = QStringLiteral("Kontakte");
        panel->brLayoutListe2Name = QStringLiteral("Karten");
        panel->brLayoutListe3Name = QStringLiteral("Zweizeilig");
        panel->brLayoutListe1ItemWidth = 0;
        panel->brLayoutListe2ItemWidth = 300;
        panel->InitAnsichtDirekt(kAlle, ebrLayoutLang);
        panel->show();
        form->show();
        return panel;
    }
    ThpBrowDBListeCtrl* liste() const { return panel->listeCtrl(); }
    TBrowDataSet& ds() const { return panel->gridCtrl()->dataSet(); }
    QPoint mitte(int index) const { return liste()->zellRect(index).center(); }
    void ansicht(enumbrLayoutInhalt v)
    {
        panel->ChangebrLayout(v);
        QCoreApplication::processEvents();
        ASSERT_EQ(panel->brLayout, v);
        ASSERT_TRUE(liste()->control()->isVisible());
        // The keys go to the list as to the focused control.
        liste()->control()->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(liste()->control()->hasFocus());
    }
};

TEST_F(BrowListe, EachViewIsReachableFromTheFooterAndTheMenuAndKeptAcrossARestart)
{
    fuelle(50);
    mitAnsichten(93);
    QComboBox* box = panel->comboBoxAnsicht;
    // The footer of the newer layout for a list with the list views: a button for each of its four views
    // (icons, short, table, bars) in place of the view box, which still names every view.
    for (QToolButton* k : panel->ansichtKnopf) {
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->isVisible());
    }
    EXPECT_FALSE(box->isVisible());
    const QStringList namen = panel->AnsichtNamen();
    ASSERT_EQ(namen, (QStringList{QStringLiteral("Liste"), QStringLiteral("Details"), QStringLiteral("Miniaturansicht"),
                                  QStringLiteral("Kontakte"), QStringLiteral("Karten"), QStringLiteral("Zweizeilig")}));
    const enumbrLayoutInhalt erwartet[] = {ebrLayoutKurz,   ebrLayoutLang,   ebrLayoutIcons,
                                           ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3};
    for (int i = 0; i < namen.size(); ++i) {
        emit box->activated(i);
        EXPECT_EQ(panel->brLayout, erwartet[i]) << namen[i].toStdString();
        EXPECT_EQ(liste()->control()->isVisible(), erwartet[i] != ebrLayoutLang);
        EXPECT_EQ(panel->gridCtrl()->grid()->isVisible(), erwartet[i] == ebrLayoutLang);
        EXPECT_EQ(panel->GetCurrentDatRef(), 1); // the list stays on its record
    }
    // The styled footer: a view button with a menu of the same views.
    ToLayoutBasis().BrowserPv4(panel);
    ASSERT_TRUE(panel->AnsichtMenue);
    const QList<QAction*> aktionen = panel->AnsichtMenue->actions();
    ASSERT_EQ(aktionen.size(), namen.size());
    for (int i = aktionen.size() - 1; i >= 0; --i) {
        aktionen[i]->trigger();
        EXPECT_EQ(panel->brLayout, erwartet[i]) << namen[i].toStdString();
        EXPECT_EQ(box->currentText(), namen[i]);
    }
    // Fewer views offered later: the menu offers just those.
    panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutLang);
    ASSERT_EQ(panel->AnsichtMenue->actions().size(), 2);
    panel->AnsichtMenue->actions()[1]->trigger();
    EXPECT_EQ(panel->brLayout, ebrLayoutListe1);
    panel->InitAnsichtDirekt(kAlle, ebrLayoutLang);
    panel->AnsichtChange(2);
    ASSERT_EQ(panel->brLayout, ebrLayoutIcons);
    // A restart: the list comes back in the view it was left in; a list that does not offer it starts in
    // its own start view.
    mitAnsichten(93);
    EXPECT_EQ(panel->brLayout, ebrLayoutIcons);
    EXPECT_TRUE(liste()->control()->isVisible());
    neuesPanel(93);
    panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    EXPECT_EQ(panel->brLayout, ebrLayoutLang);
    EXPECT_FALSE(panel->comboBoxAnsicht->isVisibleTo(form.get()));
}

TEST_F(BrowListe, PaintsFromTheRowAccessorWithoutMovingTheCursor)
{
    fuelle(300);
    mitAnsichten();
    ansicht(ebrLayoutKurz);
    panel->SetAndUpdateBrowser(40, eBrowRefExakt, true);
    const int pos = ds().pos();
    // The standard painting writes each record's values into its cell.
    EXPECT_TRUE(liste()->zellText(pos).startsWith(QStringLiteral("DL00040[")));
    {
        const QImage standard = liste()->control()->grab().toImage();
        const int n = liste()->ColCount() * liste()->RowCount();
        for (int i = 0; i < n; ++i) {
            const QRect r = liste()->zellRect(i);
            int dunkel = 0;
            for (int y = r.top(); y < r.bottom(); ++y)
                for (int x = r.left(); x < r.right(); ++x)
                    if (standard.pixelColor(x, y).lightness() < 100) ++dunkel;
            EXPECT_GT(dunkel, 20) << "cell " << i << " shows no text";
        }
    }
    const int bloecke = ds().gelesenBloecke();
    std::vector<std::pair<qint64, qint64>> gemalt; // (row accessor's id, id at that place)
    liste()->OnPaintZelle = [&](QPainter& p, const TBrowZeilenZugriff& z, const TDBListeZelle& c) {
        gemalt.emplace_back(z.id(), ds().idAt(c.pos));
        EXPECT_EQ(ds().pos(), pos); // no cell moves the cursor
        p.fillRect(c.rect, c.aktuell ? Qt::black : Qt::white);
    };
    const QImage bild = liste()->control()->grab().toImage();
    EXPECT_EQ(ds().pos(), pos);
    const int n = liste()->ColCount() * liste()->RowCount();
    ASSERT_GE(n, 2);
    ASSERT_EQ(int(gemalt.size()), n);
    for (const auto& [id, erwartet] : gemalt)
        EXPECT_EQ(id, erwartet);
    // The current record's cell is on the page and painted as current.
    ASSERT_LE(liste()->oben(), pos);
    ASSERT_LT(pos, liste()->oben() + n);
    EXPECT_EQ(bild.pixelColor(liste()->zellRect(pos - liste()->oben()).center()), QColor(Qt::black));
    // The rows come in blocks of the data set: one page needs no more than two blocks.
    EXPECT_LE(ds().gelesenBloecke() - bloecke, 2);
}

// The short view paints a row's values in parts as wide as their columns; painted straight from the values
// they look exactly as the same values joined into a row text ("value[n]value[n]...value") are painted, also
// for values with brackets of their own, an empty last value and plain rows.
TEST_F(BrowListe, ShortViewPaintsTheValuesAsTheirJoinedRowText)
{
    fuelle(6);
    sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES ('X]Y', 'a[b]c', 7, 'i[2]')"));
    sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES ('LEER', 'Name', 8, '')"));
    sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES ('[', ']', 9, '[3]')"));
    mitAnsichten();
    panel->OnBuildRow = nullptr; // no row text: the values are painted
    ansicht(ebrLayoutKurz);
    liste()->control()->resize(800, 400);
    liste()->ResizeBrow();
    ASSERT_GE(liste()->ColCount() * liste()->RowCount(), 9);
    std::map<qint64, QString> texte;
    for (int p = 0; p < ds().RecordCount(); ++p)
        texte[ds().idAt(p)] = liste()->zellText(p);
    const QImage ausWerten = liste()->control()->grab().toImage();
    panel->OnBuildRow = [&](RowRec& rr) { rr.Row = texte[rr.Ref]; };
    const QImage ausText = liste()->control()->grab().toImage();
    panel->OnBuildRow = nullptr;
    EXPECT_EQ(ausWerten, ausText);
}

// An empty value of the short view leaves its part empty, also the last one: a cell never shows the
// "[n]" that gives a part its width. The values are painted as the row text that ends with the last value
// shown (its own part reaching to the end of the cell); a row of empty values paints no text at all.
TEST_F(BrowListe, ShortViewLeavesEmptyValuesEmptyWhereverTheyStand)
{
    struct Fall
    {
        const char* wo;
        const char *call, *name, *info;
        bool nr;
    };
    const Fall faelle[] = {
        {"first empty", "", "Erster", "i1", true},
        {"middle empty", "DL1MID", "", "i2", true},
        {"last empty", "DL2END", "Letzter", "", true},
        {"all empty", "", "", "", false},
    };
    std::vector<qint64> ids;
    for (const Fall& f : faelle) {
        sqlite3_stmt* st =
            con().prepare(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES (?, ?, ?, ?);"));
        sqlite3_bind_text(st, 1, f.call, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, f.name, -1, SQLITE_TRANSIENT);
        if (f.nr)
            sqlite3_bind_int(st, 3, int(ids.size()) + 1);
        else
            sqlite3_bind_null(st, 3);
        sqlite3_bind_text(st, 4, f.info, -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
        ids.push_back(sqlite3_last_insert_rowid(con().handle()));
    }
    mitAnsichten();
    // The calculated length is empty for an empty name.
    panel->OnCalcFields = [](const TBrowZeilenZugriff& z, const QString& feld) -> QVariant {
        const QString name = z.wert(QStringLiteral("Name")).toString();
        return feld == QStringLiteral("Länge") && !name.isEmpty() ? QVariant(qlonglong(name.size())) : QVariant();
    };
    panel->OnBuildRow = nullptr;
    ansicht(ebrLayoutKurz);
    liste()->control()->resize(800, 400);
    liste()->ResizeBrow();
    ASSERT_GE(liste()->ColCount() * liste()->RowCount(), int(ids.size()));
    // The row texts as joined (each value with its "[n]", an empty last one too) and as the cells are to look:
    // the joined text without the width of an empty last value.
    std::map<qint64, QString> verbunden, erwartet;
    for (qint64 id : ids) {
        QString t = liste()->zellText(ds().indexOf(id));
        verbunden[id] = t;
        if (t.endsWith(QLatin1Char(']'))) t.truncate(t.lastIndexOf(QLatin1Char('[')));
        erwartet[id] = t;
    }
    const QImage ausWerten = liste()->control()->grab().toImage();
    panel->OnBuildRow = [&](RowRec& rr) { rr.Row = erwartet[rr.Ref]; };
    const QImage ausText = liste()->control()->grab().toImage();
    panel->OnBuildRow = [&](RowRec& rr) { rr.Row = verbunden[rr.Ref]; };
    const QImage ausVerbunden = liste()->control()->grab().toImage();
    panel->OnBuildRow = nullptr;
    for (size_t k = 0; k < ids.size(); ++k) {
        SCOPED_TRACE(faelle[k].wo);
        const QRect r = liste()->zellRect(ds().indexOf(ids[k]) - liste()->oben());
        EXPECT_TRUE(ausWerten.copy(r) == ausText.copy(r));
        EXPECT_TRUE(ausVerbunden.copy(r) == ausText.copy(r));
    }
    // The row of empty values: nothing but the cell's background above its bottom line.
    const QRect leer = liste()->zellRect(ds().indexOf(ids.back()) - liste()->oben());
    for (const QImage& bild : {ausWerten, ausVerbunden}) {
        int andere = 0;
        const QRgb grund = bild.pixel(leer.topLeft());
        for (int y = leer.top(); y < leer.bottom(); ++y)
            for (int x = leer.left(); x <= leer.right(); ++x)
                if (bild.pixel(x, y) != grund) ++andere;
        EXPECT_EQ(andere, 0);
    }
}

TEST_F(BrowListe, KeysAndMouseDriveEachView)
{
    fuelle(400);
    mitAnsichten();
    panel->internselect = eInternSelectIntern;
    for (enumbrLayoutInhalt v : kListenAnsichten) {
        SCOPED_TRACE(int(v));
        ansicht(v);
        QWidget* c = liste()->control();
        const int cols = liste()->ColCount(), rows = liste()->RowCount();
        ASSERT_GE(cols, 1);
        ASSERT_GE(rows, 1);
        QTest::keyClick(c, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(panel->GetCurrentDatRef(), 1);
        QTest::keyClick(c, Qt::Key_PageDown);
        const int seite = qMax(1, rows - 1) * cols;
        EXPECT_EQ(panel->GetCurrentDatRef(), 1 + seite);
        QTest::keyClick(c, Qt::Key_Down);
        EXPECT_EQ(panel->GetCurrentDatRef(), 1 + seite + cols);
        QTest::keyClick(c, Qt::Key_Right);
        EXPECT_EQ(panel->GetCurrentDatRef(), 2 + seite + cols);
        QTest::keyClick(c, Qt::Key_PageUp);
        EXPECT_EQ(panel->GetCurrentDatRef(), 2 + cols);
        QTest::keyClick(c, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(panel->GetCurrentDatRef(), 400);
        EXPECT_LT(400 - 1 - liste()->oben(), cols * rows); // the last record is on the page
        QTest::keyClick(c, Qt::Key_Home, Qt::ControlModifier);
        // A click makes a record current and marks it; Ctrl+click adds the next one.
        const int ziel = qMin(cols * rows - 1, 1);
        QTest::mouseClick(c, Qt::LeftButton, {}, mitte(ziel));
        EXPECT_EQ(panel->GetCurrentDatRef(), 1 + ziel);
        EXPECT_EQ(panel->internselect_anzmarkiert(), 1);
        if (cols * rows >= 3) {
            QTest::mouseClick(c, Qt::LeftButton, Qt::ControlModifier, mitte(2));
            EXPECT_EQ(panel->internselect_anzmarkiert(), 2);
            EXPECT_TRUE(panel->internselect_istmarkiert_FindRef(3));
        }
        // Shift+Down widens the marks from the current record.
        panel->internselect_LoescheAlleMarker();
        QTest::keyClick(c, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_TRUE(panel->internselect_istmarkiert_FindRef(panel->GetCurrentDatRef()));
        // The rubber band from the first cell over the first two cells of a row (or two rows).
        panel->internselect_LoescheAlleMarker();
        QTest::keyClick(c, Qt::Key_Home, Qt::ControlModifier);
        const QPoint von = liste()->zellRect(0).topLeft() + QPoint(3, 3);
        const QRect zweite = liste()->zellRect(cols >= 2 ? 1 : cols);
        const QPoint bis = zweite.topLeft() + QPoint(5, 5);
        QTest::mousePress(c, Qt::LeftButton, {}, von);
        QMouseEvent zug(QEvent::MouseMove, QPointF(bis), c->mapToGlobal(QPointF(bis)), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(c, &zug);
        QTest::mouseRelease(c, Qt::LeftButton, {}, bis);
        if (rows >= 2 || cols >= 2) {
            EXPECT_EQ(panel->internselect_anzmarkiert(), 2);
            EXPECT_TRUE(panel->internselect_istmarkiert_FindRef(ds().idAt(liste()->oben() + (cols >= 2 ? 1 : cols))));
        }
        // The wheel moves a row of cells.
        const int vorher = int(panel->GetCurrentDatRef());
        QWheelEvent rad(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(c, &rad);
        EXPECT_EQ(panel->GetCurrentDatRef(), vorher + cols);
        // The search field finds a record and the page shows it; an empty search gives the whole list back.
        panel->SuchfeldChangePrim(QStringLiteral("DL00250"));
        EXPECT_EQ(panel->GetCurrentDatRef(), 250);
        const int p250 = ds().indexOf(250);
        EXPECT_LE(liste()->oben(), p250);
        EXPECT_LT(p250, liste()->oben() + cols * rows);
        panel->SuchfeldChangePrim(QString());
        ASSERT_EQ(ds().RecordCount(), 400);
    }
}

TEST_F(BrowListe, AwkwardRowsEmptyTablesAndNarrowListsPaintInsideTheirCells)
{
    // Rows with an empty, a 10,000-character and a control-character text.
    sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES ('', '', 1, '')"));
    sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES ('%1', '%1', 2, '%1')")
            .arg(QString(10000, QLatin1Char('W'))));
    sql(QStringLiteral(
        "INSERT INTO LISTE (Call, Name, Nr, Info) VALUES (char(7,9,10,13,0,27), 'a' || char(8) || 'b', 3, "
        "char(1))"));
    mitAnsichten();
    for (enumbrLayoutInhalt v : kListenAnsichten) {
        SCOPED_TRACE(int(v));
        ansicht(v);
        TBrowListeFlaeche* c = liste()->control();
        c->resize(800, 300);
        liste()->ResizeBrow();
        const QImage bild = c->grab().toImage();
        ASSERT_EQ(ds().RecordCount(), 3);
        // Nothing beyond the three cells: everything right of and below the last painted cell stays blank.
        QRect zellen;
        for (int i = 0; i < 3; ++i)
            zellen |= liste()->zellRect(i);
        const QRect kopf(0, 0, c->width(), liste()->kopfHoehe());
        int fremd = 0;
        for (int y = 0; y < bild.height(); y += 2)
            for (int x = 0; x < bild.width(); x += 2)
                if (!zellen.contains(x, y) && !kopf.contains(x, y) && bild.pixelColor(x, y) != QColor(Qt::white))
                    ++fremd;
        EXPECT_EQ(fremd, 0);
        QTest::keyClick(c, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(panel->GetCurrentDatRef(), ds().idAt(2)); // the last in key order
        EXPECT_EQ(ds().pos(), 2);
    }
    // A list narrower than one cell: one column, every key and click still works.
    ansicht(ebrLayoutIcons);
    liste()->control()->resize(60, 40);
    liste()->ResizeBrow();
    EXPECT_EQ(liste()->ColCount(), 1);
    EXPECT_EQ(liste()->RowCount(), 1);
    QTest::keyClick(liste()->control(), Qt::Key_PageDown);
    QTest::keyClick(liste()->control(), Qt::Key_Right);
    EXPECT_EQ(liste()->indexAt(30, 20), ds().pos());
    EXPECT_EQ(liste()->indexAt(-5, 20), -1);
    (void)liste()->control()->grab();
    // A table with no rows: nothing painted, nothing under the mouse, keys do nothing.
    sql(QStringLiteral("DELETE FROM LISTE"));
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    ansicht(ebrLayoutListe1);
    liste()->control()->resize(400, 200);
    liste()->ResizeBrow();
    (void)liste()->control()->grab();
    EXPECT_TRUE(liste()->arrZellen.empty());
    EXPECT_EQ(liste()->getRefFromXY(10, 30), -1);
    EXPECT_EQ(liste()->indexAt(10, 30), -1);
    QTest::keyClick(liste()->control(), Qt::Key_PageDown);
    QTest::mouseClick(liste()->control(), Qt::LeftButton, {}, QPoint(10, 30));
    EXPECT_EQ(panel->GetCurrentDatRef(), 0);
}

// A column's text is painted as QPainter::drawText paints it in the column clipped to the cell: on one line, or
// word-wrapped where the row has room for two lines and the text is too wide; a date too wide loses its century.
// The same cell painted again (its texts kept from the first paint) gives the same pixels.
TEST_F(BrowListe, AColumnsTextIsPaintedAsDrawTextPaintsItInItsColumn)
{
    mitAnsichten();
    ThpBrowDBListeCtrl* l = liste();
    struct Fall
    {
        QString text;
        bool fett, umbruch, vorherGeclippt;
        Qt::Alignment ausrichtung;
        int breite, hoehe;
        QString gemalt; // what the column shows
        bool umbrochen;
    };
    QFont schrift = form->font();
    const int datumBreite = QFontMetrics(schrift).horizontalAdvance(QStringLiteral("01.06.2024"));
    const QString lang = QStringLiteral("Nord-West Gruppe Ortsverband");
    const Fall faelle[] = {
        {QStringLiteral("DL1ABC"), false, false, false, Qt::AlignLeft, 200, 20, QStringLiteral("DL1ABC"), false},
        {QStringLiteral("  DL1ABC "), true, true, false, Qt::AlignRight, 200, 20, QStringLiteral("DL1ABC"), false},
        {lang, false, false, false, Qt::AlignLeft, 40, 20, lang, false},
        {lang, false, false, true, Qt::AlignHCenter, 40, 20, lang, false},
        // Room for two lines: wrapped at its blanks and hyphens; without the flag it stays on one line.
        {lang, false, true, false, Qt::AlignLeft, 60, 60, QStringLiteral("Nord- West Gruppe Ortsverband"), true},
        {lang, true, false, false, Qt::AlignLeft, 60, 60, lang, false},
        {QStringLiteral("01.06.2024"), false, false, false, Qt::AlignLeft, datumBreite - 2, 20,
         QStringLiteral("01.06.24"), false},
        {QStringLiteral("01.06.2024"), false, false, false, Qt::AlignLeft, datumBreite + 2, 20,
         QStringLiteral("01.06.2024"), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString() + " " + std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
        const QRect zellRect(10, 5, f.breite + 30, f.hoehe);
        const auto malen = [&](bool ueberListe) {
            QImage bild(zellRect.right() + 20, 2 * (zellRect.bottom() + 10), QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::white);
            QPainter p(&bild);
            p.setFont(schrift);
            p.setPen(Qt::black);
            for (int zweite = 0; zweite < 2; ++zweite) {
                TDBListeZelle zelle;
                zelle.index = 0;
                zelle.rect = zellRect.translated(0, zweite * (zellRect.bottom() + 10));
                const QRect spalte(zelle.rect.left() + 20, zelle.rect.top(), f.breite, f.hoehe);
                if (f.vorherGeclippt) p.setClipRect(zelle.rect.adjusted(0, 0, -5, 0));
                if (ueberListe) {
                    l->gezeichneteTexte.assign(1, QStringList());
                    int left = 20;
                    l->DoText(p, zelle, f.text, left, 100, f.breite, f.fett, f.umbruch, f.ausrichtung);
                    EXPECT_EQ(l->gezeichneteTexte[0], QStringList{f.gemalt});
                } else {
                    QFont fett = schrift;
                    fett.setBold(f.fett);
                    p.setFont(fett);
                    p.save();
                    p.setClipRect(spalte.intersected(zelle.rect));
                    if (f.umbrochen) {
                        QTextOption o(f.ausrichtung | Qt::AlignVCenter);
                        o.setWrapMode(QTextOption::WordWrap);
                        p.drawText(QRectF(spalte), f.gemalt, o);
                    } else {
                        p.drawText(spalte, int(f.ausrichtung | Qt::AlignVCenter | Qt::TextSingleLine), f.gemalt);
                    }
                    p.restore();
                    p.setFont(schrift);
                }
                p.setClipping(false);
            }
            return bild;
        };
        const QImage erwartet = malen(false);
        EXPECT_EQ(malen(true), erwartet);
        // Painted again: the column's texts are kept, the pixels stay.
        EXPECT_EQ(malen(true), erwartet);
    }
}

// Every footer arrangement, at every width the form allows: no control overlaps another or leaves the footer.
TEST_F(BrowListe, FooterControlsNeverOverlapAtAnyWidth)
{
    fuelle(20);
    for (int gestylt = 0; gestylt < 2; ++gestylt) {
        SCOPED_TRACE(gestylt ? "view button" : "view box");
        mitAnsichten();
        if (gestylt) ToLayoutBasis().BrowserPv4(panel);
        panel->SetHeaderFooter(QStringLiteral("Call;Name;Nr"), QStringLiteral("Fußzeile der Testliste"));
        for (int w = 120; w <= 1366; w += 41) {
            panel->resize(w, 300);
            panel->AnpassungPanels();
            QWidget* fuss = panel->FooterPanel();
            ASSERT_EQ(fuss->width(), w);
            std::vector<QWidget*> sichtbar;
            for (QObject* o : fuss->children())
                if (auto* k = qobject_cast<QWidget*>(o); k && k->isVisibleTo(fuss) && !k->isWindow())
                    sichtbar.push_back(k);
            for (size_t i = 0; i < sichtbar.size(); ++i) {
                const QRect a = sichtbar[i]->geometry();
                EXPECT_TRUE(fuss->rect().contains(a)) << w << " " << sichtbar[i]->metaObject()->className();
                for (size_t j = i + 1; j < sichtbar.size(); ++j)
                    EXPECT_FALSE(a.intersects(sichtbar[j]->geometry()))
                        << "width " << w << ": " << sichtbar[i]->metaObject()->className() << " over "
                        << sichtbar[j]->metaObject()->className();
            }
            if (w >= 600) {
                // With room enough the view control and the sort control are both there.
                // (In the newer layout's footer the views have a button each.)
                EXPECT_TRUE(panel->comboBoxAnsicht->isVisibleTo(fuss) ||
                            (panel->AnsichtKnopf && panel->AnsichtKnopf->isVisibleTo(fuss)) ||
                            (panel->ansichtKnopf[3] && panel->ansichtKnopf[3]->isVisibleTo(fuss)));
            }
        }
    }
}

// The sort button on the newer footer, styled by the look as in the main window: it names the current sort
// order, a click on its caption or on its arrow opens the list's sort entries, and choosing one sorts the list
// and renames the button.
TEST_F(BrowListe, NewerFooterSortButtonNamesTheOrderAndSortsThroughItsMenu)
{
    fuelle(50);
    mitAnsichten();
    ToLayoutBasis().BrowserPv4(panel);
    QCoreApplication::processEvents();
    ThpBitBtn* knopf = panel->SortKnopf;
    ASSERT_TRUE(knopf);
    ASSERT_TRUE(knopf->isVisible());
    EXPECT_EQ(knopf->Caption(), QStringLiteral("Call"));
    EXPECT_GE(knopf->width(), knopf->fontMetrics().horizontalAdvance(QStringLiteral("Call")) + 13);
    EXPECT_EQ(zelle(0, 0), QStringLiteral("DL00001"));

    struct Fall
    {
        const char* wahl;
        int taste; // key number of the chosen order
        bool aufPfeil;
        const char* ersteZeile; // call of the first row afterwards
    };
    const Fall faelle[] = {{"Nummer", 4, false, "DL00050"}, {"Call", 2, true, "DL00001"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wahl);
        const QPoint wo =
            fall.aufPfeil ? QPoint(knopf->width() - 5, knopf->height() / 2) : QPoint(8, knopf->height() / 2);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, wo);
        QMenu* menue = knopf->hpMenue();
        ASSERT_TRUE(menue);
        ASSERT_TRUE(menue->isVisible());
        QStringList eintraege;
        QAction* gewaehlt = nullptr;
        QString angehakt;
        for (QAction* a : menue->actions()) {
            if (!a->isCheckable()) continue;
            eintraege << a->text();
            if (a->isChecked()) angehakt = a->text();
            if (a->text() == QLatin1String(fall.wahl)) gewaehlt = a;
        }
        EXPECT_EQ(eintraege, (QStringList{QStringLiteral("Call"), QStringLiteral("Name"), QStringLiteral("Nummer")}));
        EXPECT_EQ(angehakt, knopf->Caption());
        ASSERT_TRUE(gewaehlt);
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(gewaehlt).center());
        QCoreApplication::processEvents();
        EXPECT_FALSE(menue->isVisible());
        EXPECT_EQ(panel->GetCurrentKeyNr(), fall.taste);
        EXPECT_EQ(knopf->Caption(), QLatin1String(fall.wahl));
        EXPECT_EQ(zelle(0, 0), QLatin1String(fall.ersteZeile));
        EXPECT_TRUE(knopf->isVisible());
        EXPECT_GE(knopf->width(), knopf->fontMetrics().horizontalAdvance(QLatin1String(fall.wahl)) + 13);
    }
}

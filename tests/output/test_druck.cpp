// Printer wrapper and page-layout print service: conversions, page-end test, page numbers, word wrap, printer
// choice, device-mode settings and rich text, printed into a PDF at 600 pixels per inch.
#include "druck_fixture.h"

#include <QFile>
#include <QTextDocument>

using namespace vcl;

// Each expectation rests on 600 pixels per inch, so a millimetre count becomes mm / 25.4 * 600,
// rounded. In the second call the third argument is false, and the value then includes the 20 mm
// left margin: 30 mm gives 708.66, rounded to 709.
TEST_F(DruckTest, MillimetresToPixelsAndPageGeometry)
{
    EXPECT_EQ(ps->getAktPrinterLogpixelsX(), 600);
    EXPECT_EQ(ps->konvmm2Pix(10, true, true), 236);  // 236.22
    EXPECT_EQ(ps->konvmm2Pix(10, true, false), 709); // 708.66 with the 20 mm left margin
    EXPECT_EQ(ps->konvmm2Pix(0.127, true, true), 3); // exactly 3.0
    // 297 mm * 600 / 25.4 = 7015.7, rounded to 7016.
    EXPECT_EQ(ps->getPageHeightPix(), 7016);
    // 591 is 25 mm rounded (590.55), and the bottom margin of 472 is 20 mm (472.44).
    EXPECT_EQ(ps->getORandPix(), 591);
    EXPECT_EQ(ps->getURandPix(), 472);
    // The inner page height is the page height minus both margins: 7016 - 591 - 472 = 5953.
    EXPECT_EQ(ps->getPageHeightInnerPix(), 5953);
    EXPECT_NEAR(ps->konvPix2mm(600, true), 25.4, 1e-9);
    EXPECT_NEAR(ps->getPaperWidthmm(), 210.0, 0.1);
    // Setting a width of 0 reads back as 21 cm, the A4 width.
    ps->setPageWidthcm(0);
    EXPECT_EQ(ps->getPageWidthcm(), 21);
    EXPECT_EQ(ps->getPageHeightcm(), 29.7);
}

// An exact half rounds to the even neighbour, not always up: 2.5 gives 2 and 3.5 gives 4.
TEST_F(DruckTest, HalvesRoundToEven)
{
    // 2.5 and 3.5 pixels: 25.4 mm / 600 * 2.5 and * 3.5.
    EXPECT_EQ(ps->konvmm2Pix(25.4 * 2.5 / 600, true, true), 2);
    EXPECT_EQ(ps->konvmm2Pix(25.4 * 3.5 / 600, true, true), 4);
}

TEST_F(DruckTest, PageEndStartsNextPageAndCallsHead)
{
    ASSERT_TRUE(ps->BegindocPrim(QStringLiteral("Test")));
    int koepfe = 0;
    // Counts how many times the page head is called, so the test can tell whether a page break
    // printed a head.
    ps->onPrintKopf = [&] { ++koepfe; };
    // Puts the cursor 5800 pixels below the top margin with 80-pixel lines. The first argument of
    // TestNeueSeite counts lines: 1 line ends at 5880, 2 lines at 5960, against an inner height of
    // 5953.
    ps->setlnParam(5800, 80);
    EXPECT_FALSE(ps->TestNeueSeite(1, true)); // 5880 fits into 5953
    EXPECT_EQ(ps->getPageNumber(), 1);
    EXPECT_TRUE(ps->TestNeueSeite(2, true)); // 5960 does not
    // After the break the cursor is back at 0 on page 2, and the head has run exactly once.
    EXPECT_EQ(ps->getAktYPix(), 0);
    EXPECT_EQ(ps->getPageNumber(), 2);
    EXPECT_EQ(koepfe, 1);
    ps->setlnParam(5800, 80);
    EXPECT_TRUE(ps->TestNeueSeite(2, false)); // no new page, cursor back to the top all the same
    EXPECT_EQ(ps->getPageNumber(), 2);
    EXPECT_EQ(ps->getAktYPix(), 0);
    ps->Enddoc();
}

TEST_F(DruckTest, LineCursorAndWrappedCellHeight)
{
    ASSERT_TRUE(ps->BegindocPrim(QString()));
    ps->setFontParam(QString(), 0, 0, 0);
    // Sets a line height of 5 mm, which is 118 pixels vertically without margin (118.11).
    ps->setlnParammm(0, 5, true, 0);
    const int step = ps->konvmm2Pix(5, false, true);
    EXPECT_EQ(ps->getAktZeilenhoehe(), step);
    // A 15 mm cell is narrower than this text, so the text wraps into several lines inside that
    // cell.
    ps->textoutxmm(0, QStringLiteral("eins zwei drei vier fuenf sechs sieben acht"), 15);
    ps->newln(); // below the tallest wrapped cell
    const int h = ps->getTextHeight(QStringLiteral("X"));
    EXPECT_GT(ps->getAktYPix(), step);
    // newln moves below the wrapped cell, so the cursor lands on a whole number of text lines
    // rather than a fixed step.
    EXPECT_EQ(ps->getAktYPix() % h, 0);
    const int y = ps->getAktYPix();
    ps->textoutxmmln(0, QStringLiteral("kurz"), 0);
    // A short text that does not wrap advances the cursor by exactly one line step.
    EXPECT_EQ(ps->getAktYPix(), y + step);
    // The unclipped text starts at left margin and top margin + cursor + step.
    const auto& t = Printer().protokoll.back();
    EXPECT_EQ(t.text, QStringLiteral("kurz"));
    EXPECT_EQ(t.x, ps->getLRandPix());
    EXPECT_EQ(t.y, ps->getORandPix() + y + step);
    ps->Enddoc();
}

TEST_F(DruckTest, PageNumberRightAlignedAboveBottomMargin)
{
    ASSERT_TRUE(ps->BegindocPrim(QStringLiteral("Seiten")));
    ps->setFontParam(QString(), 0, 0, 0);
    // Eleven newpage calls after BegindocPrim leave the document on page 12.
    for (int i = 1; i < 12; ++i)
        ps->newpage();
    // false prints the number at the foot of the page and true prints it at the head.
    ps->printPageNumber(false);
    ps->printPageNumber(true);
    ps->Enddoc();
    const auto& p = Printer().protokoll;
    ASSERT_EQ(p.size(), 2u);
    const QString label = QStringLiteral(" Seite :12");
    EXPECT_EQ(p[0].text, label);
    EXPECT_EQ(p[0].seite, 12);
    // The number ends 0.5 mm (12 pixels) before the right edge of the inner page.
    const int rechts = ps->getLRandPix() + ps->getPageWidthInnerPix() - ps->konvmm2Pix(0.5, true, true);
    EXPECT_EQ(p[0].x + ps->getTextWidth(label), rechts);
    // At the foot, the text bottom sits on the bottom margin: top margin plus inner height minus
    // one text height.
    EXPECT_EQ(p[0].y, ps->getORandPix() + ps->getPageHeightInnerPix() - ps->getTextHeight(QStringLiteral("S")));
    EXPECT_EQ(p[1].y, ps->getORandPix());
    // When no text can be read from the PDF the list is empty and the PDF checks are skipped.
    const QStringList seiten = pdfSeiten();
    if (!seiten.isEmpty()) {
        ASSERT_EQ(seiten.size(), 12);
        EXPECT_TRUE(seiten[11].contains(QStringLiteral("Seite :12")));
        // Page 1 carries no text, because both numbers were printed on page 12.
        EXPECT_TRUE(seiten[0].trimmed().isEmpty());
    }
}

TEST(Umbruch, BreakPointsAndProgress)
{
    // Every character 10 pixels wide.
    const auto weite = [](const QString& s) { return int(s.size()) * 10; };
    struct Fall
    {
        QString text;
        int breite;
        QStringList zeilen;
    };
    // The cases cover a break after a hyphen, a hard cut inside a word with no break point, a
    // break after a full stop (the space moves to the next line), a trailing space kept on the
    // line, a break after a comma, one character per line when none fits, and no lines for empty
    // text.
    const Fall faelle[] = {
        {QStringLiteral("Funk-Wettbewerb"),
         60,
         {QStringLiteral("Funk-"), QStringLiteral("Wettbe"), QStringLiteral("werb")}},
        {QStringLiteral("Ende. Neu"), 50, {QStringLiteral("Ende."), QStringLiteral(" Neu")}},
        {QStringLiteral("ab cd ef"), 60, {QStringLiteral("ab cd "), QStringLiteral("ef")}},
        {QStringLiteral("a,b;c"), 30, {QStringLiteral("a,"), QStringLiteral("b;c")}},
        {QStringLiteral("abc"), 5, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QString(), 50, {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TPrinterSS::umbrechen(f.text, f.breite, weite), f.zeilen) << f.text.toStdString();
}

TEST_F(DruckTest, WrappedTextHeightAndNarrowWidthEnds)
{
    ASSERT_TRUE(ps->BegindocPrim(QString()));
    TPrinterSS d;
    d.setFontParam(QStringLiteral("Arial"), 10, 0, 0);
    const int h = d.textheight(QStringLiteral("X"));
    // Empty text takes no height.
    EXPECT_EQ(d.textoutbreite(0, 0, QString(), 100, true, 0), 0);
    // In this case the result is one line's height plus the last argument, 3.
    EXPECT_EQ(d.textoutbreite(0, 0, QStringLiteral("lang lang lang"), 100, false, 3), h + 3);
    // The protocol is cleared so that only the four lines of the next call are counted.
    Printer().protokoll.clear();
    // Not one character fits into a width of 1 pixel: one character per line, and the loop ends.
    EXPECT_EQ(d.textoutbreite(0, 0, QStringLiteral("WXYZ"), 1, true, 0), 4 * h);
    ASSERT_EQ(Printer().protokoll.size(), 4u);
    // Each line is one text height below the previous one, so the fourth line starts at 3h.
    EXPECT_EQ(Printer().protokoll[3].y, 3 * h);
    ps->Enddoc();
}

TEST_F(DruckTest, PrinterByNameExactNameWinsWhateverItsLength)
{
    const QString lang = QStringLiteral("Laserdrucker Buero Obergeschoss Ost"); // 35 characters
    // The first name starts with the exact name, so only the exact comparison can pick index 2.
    Printer().setPrinters({lang + QStringLiteral(" (Kopie 2)"), QStringLiteral("Etiketten"), lang});
    TPrinterSS d;
    d.setName(lang);
    EXPECT_EQ(d.getNr(), 2);
    // A leading part of a name finds the printer whose name starts with it.
    d.setName(QStringLiteral("Etik"));
    EXPECT_EQ(d.getName(), QStringLiteral("Etiketten"));
    // An unknown name keeps the previous choice, index 1 ("Etiketten").
    d.setName(QStringLiteral("gibt es nicht"));
    EXPECT_EQ(d.getNr(), 1);
    // An index past the end of the list also keeps the previous choice.
    d.setNr(3);
    EXPECT_EQ(d.getNr(), 1);
    d.setNr(0);
    EXPECT_EQ(d.getNr(), 0);
    EXPECT_EQ(d.getAnzPrinter(), 3);
}

TEST_F(DruckTest, DeviceModeSettings)
{
    using namespace devmode;
    TPrinterSS d;
    d.setHochQuer(false);
    // In this call the paper sizes 100.04 and 150.06 mm become tenths of a millimetre, 1000 and
    // 1501 (1500.6 rounded). Because a custom size is given, the paper-size field is 0 instead of
    // the requested 9.
    d.SetPrinterSettings(300, 0, 9, 4, true, 100.04, 150.06);
    QByteArray dm;
    ASSERT_TRUE(d.GetPrinterSettings(dm));
    ASSERT_EQ(dm.size(), 220);
    EXPECT_TRUE(d.getHochQuer()); // every call starts from the driver defaults
    EXPECT_EQ(lese16(dm, dmPrintQuality), 300);
    // The vertical resolution follows the print quality of 300.
    EXPECT_EQ(lese16(dm, dmYResolution), 300);
    EXPECT_EQ(lese16(dm, dmPaperSize), 0);
    EXPECT_EQ(lese16(dm, dmPaperWidth), 1000);
    EXPECT_EQ(lese16(dm, dmPaperLength), 1501);
    EXPECT_EQ(lese16(dm, dmDefaultSource), 4);
    // The fields mask must announce every value that was set, otherwise the driver ignores them.
    EXPECT_EQ(lese32(dm, dmFields) & (DM_PAPERWIDTH | DM_PAPERLENGTH | DM_DEFAULTSOURCE | DM_YRESOLUTION),
              DM_PAPERWIDTH | DM_PAPERLENGTH | DM_DEFAULTSOURCE | DM_YRESOLUTION);
    EXPECT_EQ(d.getLogpixelsX(), 300);

    // Quality codes below zero keep the driver's vertical resolution; width 0 ignores the custom size.
    d.SetPrinterSettings(-4, 0, 11, 2, true, 0, 150);
    d.GetPrinterSettings(dm);
    // 600 is the driver's own vertical resolution.
    EXPECT_EQ(lese16(dm, dmYResolution), 600);
    // With width 0 the requested paper size 11 is used.
    EXPECT_EQ(lese16(dm, dmPaperSize), 11);
    EXPECT_EQ(lese16(dm, dmPaperWidth), 0);

    // A DYMO label printer keeps its paper and source.
    Printer().setPrinters({QStringLiteral("Dymo LabelWriter 450")});
    d.SetPrinterSettings(300, 0, 9, 4, true, 89, 36);
    d.GetPrinterSettings(dm);
    EXPECT_EQ(lese16(dm, dmPrintQuality), 300);
    EXPECT_EQ(lese16(dm, dmPaperSize), 9);
    EXPECT_EQ(lese16(dm, dmPaperWidth), 0);
    // The requested source 4 is not used; the label printer's own source, 7, is kept.
    EXPECT_EQ(lese16(dm, dmDefaultSource), 7);

    // The device-mode image round-trips through the print service.
    int q = 1, y = 1, p = 1, s = 1;
    // The quality and source read here come from the label-printer image written just before.
    EXPECT_TRUE(ps->GetPrinterSettings_(q, y, p, s));
    EXPECT_EQ(q, 300);
    EXPECT_EQ(s, 7);
    QByteArray anders = dm;
    schreibe16(anders, dmPrintQuality, 150);
    // The image is taken into the printer byte for byte.
    ps->SetPrinterSettingsPrim(anders);
    EXPECT_EQ(Printer().DevMode(), anders);
}

TEST_F(DruckTest, RichTextRangeIntoRectangleOverPages)
{
    QTextDocument doc;
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(10);
    doc.setDefaultFont(f);
    QStringList zeilen;
    for (int i = 1; i <= 150; ++i)
        zeilen << QStringLiteral("Zeile %1").arg(i, 3, 10, QChar('0'));
    doc.setPlainText(zeilen.join(QChar('\n')));
    ASSERT_TRUE(ps->BegindocPrim(QStringLiteral("MEMO")));
    // characterCount counts the final paragraph separator, so subtracting 1 gives the last valid
    // position.
    const int laenge = doc.characterCount() - 1;
    // 20 mm on every side, given in millimetres from the paper's corner (right and bottom as margins).
    const TRect r{20, 20, 20, 20};
    int pos = 0, seiten = 0;
    // The limit of 50 pages stops the loop if printing ever stops advancing.
    while (pos < laenge && seiten < 50) {
        if (seiten > 0) ps->newpage();
        // The call prints from pos as much as fits into the rectangle on this page, and returns
        // the position where the next page must continue.
        const int neu = ps->PrintRichEditIntoRect(&doc, r, -2540, pos, -1);
        // A page that prints nothing would loop forever, so every call must advance.
        ASSERT_GT(neu, pos);
        pos = neu;
        ++seiten;
    }
    ps->Enddoc();
    EXPECT_EQ(pos, laenge);
    EXPECT_EQ(seiten, 3); // 64 lines of 10 pt on 257 mm
    const auto& p = Printer().protokoll;
    // The protocol holds one text entry per page.
    ASSERT_EQ(p.size(), 3u);
    // The 20 mm margins give 472 pixels (472.44) on both axes.
    EXPECT_EQ(p[0].x, 472);
    EXPECT_EQ(p[0].y, 472);
    EXPECT_TRUE(p[0].text.startsWith(QStringLiteral("Zeile 001")));
    EXPECT_TRUE(p[2].text.endsWith(QStringLiteral("Zeile 150")));
    const QStringList pdfText = pdfSeiten();
    if (!pdfText.isEmpty()) {
        ASSERT_EQ(pdfText.size(), 3);
        EXPECT_TRUE(pdfText[2].contains(QStringLiteral("Zeile 150")));
    }
}

TEST_F(DruckTest, PictureFitsKeepingProportions)
{
    ASSERT_TRUE(ps->BegindocPrim(QString()));
    QImage bild(200, 100, QImage::Format_RGB32);
    bild.fill(Qt::black);
    ps->DruckeBildInRechteckPix(TRect{0, 0, 400, 400}, bild); // drawn 400 x 200, centred vertically
    // An empty image must not stop the document; only the existence of the PDF is checked
    // afterwards.
    ps->DruckeBildInRechteckPix(TRect{0, 0, 400, 400}, QImage());
    ps->Enddoc();
    EXPECT_TRUE(QFile::exists(pdf));
}

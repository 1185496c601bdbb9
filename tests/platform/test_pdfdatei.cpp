// A print job into a PDF file writes beside the file and replaces an earlier file of that name only with a whole
// document: a job cut short by a full disk (here a file size limit of the test process) ends with false and a
// message, and the earlier file is byte for byte as it was.
#include "platform/VclPrinter.h"
#include "support/Dateien.h"
#include "support/Dateigrenze.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A document of a few pages of text, as the printer writes it.
QByteArray dokument(const QString& pfad)
{
    {
        QPdfWriter w(pfad);
        QPainter p(&w);
        for (int s = 0; s < 3; ++s) {
            if (s) w.newPage();
            for (int z = 0; z < 40; ++z)
                p.drawText(100, 200 + z * 200, QStringLiteral("Seite %1 Zeile %2 DL1TAV 599 001").arg(s).arg(z));
        }
    }
    return dateiInhalt(pfad);
}

TEST(PdfGanz, OnlyAWholeDocumentPasses)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QByteArray ganz = dokument(d.filePath(QStringLiteral("a.pdf")));
    ASSERT_GT(ganz.size(), 2000);
    const qsizetype mitte = ganz.size() / 2;
    struct Fall
    {
        const char* name;
        QByteArray pdf;
        bool ganz;
    };
    const Fall faelle[] = {
        {"whole", ganz, true},
        {"whole with a line end after the tail", ganz + "\n", true},
        {"cut at the half", ganz.left(mitte), false},
        {"cut before the last byte", ganz.left(ganz.size() - 3), false},
        {"empty", QByteArray(), false},
        {"a piece lost in the middle", ganz.left(mitte) + ganz.mid(mitte + 512), false},
        {"a piece lost near the start", ganz.left(20) + ganz.mid(200), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(vcl::TPrinter::pdfGanz(f.pdf), f.ganz);
    }
}

TEST(PdfDatei, AJobCutShortLeavesTheEarlierFileWhole)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString ziel = d.filePath(QStringLiteral("druck.pdf"));
    vcl::TPrinter& p = vcl::Printer();
    p.setPrinters({QStringLiteral("PDF")});
    p.setPdfAusgabe(ziel);
    const auto job = [&](int seiten) {
        EXPECT_TRUE(p.BeginDoc());
        for (int s = 0; s < seiten; ++s) {
            if (s) p.NewPage();
            for (int z = 0; z < 60; ++z)
                p.TextOut(100, 100 + z * 90, QStringLiteral("Seite %1 Zeile %2 DL1TAV 599 001").arg(s).arg(z));
        }
        return p.EndDoc();
    };
    ASSERT_TRUE(job(4));
    const QByteArray frueher = dateiInhalt(ziel);
    ASSERT_TRUE(vcl::TPrinter::pdfGanz(frueher));
    EXPECT_TRUE(p.fehlerText().isEmpty());
    bool ok = true;
    {
        Dateigrenze g(rlim_t(frueher.size() / 2));
        ok = job(5);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(dateiInhalt(ziel), frueher);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("druck.pdf")});
    EXPECT_TRUE(p.fehlerText().contains(ziel)) << p.fehlerText().toStdString();
    EXPECT_TRUE(p.fehlerText().contains(QStringLiteral("unverändert"))) << p.fehlerText().toStdString();
    // The next job that fits replaces the file.
    ASSERT_TRUE(job(5));
    EXPECT_NE(dateiInhalt(ziel), frueher);
    EXPECT_TRUE(vcl::TPrinter::pdfGanz(dateiInhalt(ziel)));
    p.setPdfAusgabe(QString());
}

TEST(PdfDatei, AJobEndedByAnErrorLeavesTheEarlierFileWhole)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString ziel = d.filePath(QStringLiteral("liste.pdf"));
    vcl::TPrinter& p = vcl::Printer();
    p.setPrinters({QStringLiteral("PDF")});
    p.setPdfAusgabe(ziel);
    ASSERT_TRUE(p.BeginDoc());
    p.TextOut(100, 100, QStringLiteral("vollständig"));
    ASSERT_TRUE(p.EndDoc());
    const QByteArray frueher = dateiInhalt(ziel);
    // The job is closed from the handler of an error of its writer, and while such an error passes.
    struct Schluss
    {
        vcl::TPrinter& p;
        bool* ok;
        ~Schluss() { *ok = p.EndDoc(); }
    };
    for (bool imHandler : {true, false}) {
        SCOPED_TRACE(imHandler);
        bool ok = true;
        try {
            ASSERT_TRUE(p.BeginDoc());
            p.TextOut(100, 100, QStringLiteral("halb"));
            if (imHandler) throw std::runtime_error("Tabelle nicht lesbar");
            Schluss s{p, &ok};
            throw std::runtime_error("Tabelle nicht lesbar");
        } catch (const std::runtime_error&) {
            if (imHandler) ok = p.EndDoc();
        }
        EXPECT_FALSE(ok);
        EXPECT_FALSE(p.Printing());
        EXPECT_EQ(dateiInhalt(ziel), frueher);
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.pdf")});
    }
    p.setPdfAusgabe(QString());
}

} // namespace

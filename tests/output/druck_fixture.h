#pragma once
// Printing into a PDF file at 600 pixels per inch on A4 (4961 x 7016 pixels, printable to the edges), with every
// drawn text recorded; and the text of the PDF read back with pdftotext when that tool is installed.
#include "output/PrintSS.h"
#include "platform/VclPrinter.h"
#include "support/ScopedGlobal.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class DruckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("druck.pdf"));
        vcl::Printer().setPrinters({QStringLiteral("PDF")});
        vcl::Printer().setPdfAusgabe(pdf);
        vcl::Printer().resetToDriverDefaults();
        vcl::Printer().protokolliere = true;
        vcl::Printer().protokoll.clear();
        // Made after the printer is set up: it reads the page from it.
        ps = std::make_unique<TPrintSS>();
        psGlobal.emplace(oPrintSS, ps.get());
    }
    void TearDown() override
    {
        if (vcl::Printer().Printing()) vcl::Printer().EndDoc();
        vcl::Printer().protokolliere = false;
        vcl::Printer().setPdfAusgabe(QString());
    }

    // The texts drawn on one page, in drawing order.
    QStringList texteAufSeite(int seite) const
    {
        QStringList l;
        for (const auto& t : vcl::Printer().protokoll)
            if (t.seite == seite) l << t.text;
        return l;
    }

    // The PDF's text, one string per page (empty list when pdftotext is missing).
    QStringList pdfSeiten() const
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
        if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
        return seiten;
    }

    QTemporaryDir dir;
    QString pdf;
    std::unique_ptr<TPrintSS> ps;
    std::optional<ScopedGlobal<TPrintSS*>> psGlobal;
};

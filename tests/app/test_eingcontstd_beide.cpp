// The configuration dialog in both looks, driven by keys as an operator would: the same entries meet the same
// rules, and the output menu names as recommended only the files the contest takes.
#include "app/EingContestStdBindung.h"
#include "eingcont_fixture.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

namespace {

// Runs fn on the dialog, in whichever look it came, once it is shown modally.
void imDialog(bool& lief, std::function<void(TEingContestStdBindung&)> fn)
{
    QTimer::singleShot(0, [&lief, fn] {
        if (auto* f = qobject_cast<TEingContestStdBindung*>(QApplication::activeModalWidget())) {
            lief = true;
            fn(*f);
        }
    });
}

void leeren(QWidget* w)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
}

void druecke(QPushButton* b)
{
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

} // namespace

class EingContBeide : public EingCont
{
protected:
    void SetUp() override
    {
        EingCont::SetUp();
        regeln(QLatin1Char('o'));
        // A stored log with one QSO: both looks offer the output button.
        TEingContStdCtrl neu(QLatin1Char('o'), kontext());
        TEingContStdCtrlRec r;
        neu.InitDatenRec(r);
        r.eName_s = QStringLiteral("Sommer");
        r.rZeitUTC_c = true;
        r.eTeilnahmeart_i = 0;
        ASSERT_TRUE(neu.SpeichereDatenRec(r));
        TdbContest log(enumContest::eContestQSO, kopf->getRecKopf().Nummer());
        qso(log, QStringLiteral("DL1AA"), tagNr(2024, 7, 6), 3600, 'k', QStringLiteral("SSB"));
    }
    // Runs the dialog of the stored log in the look asked for; fn closes it.
    int oeffne(bool neu, const std::function<void(TEingContestStdBindung&)>& fn)
    {
        setups.pv7erlaubt = neu;
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        bool lief = false;
        int ergebnis = -1;
        imDialog(lief, [&](TEingContestStdBindung& f) {
            EXPECT_EQ(f.inherits("TEingContestStdFormPV7"), neu);
            fn(f);
            ergebnis = f.ModalResult();
            if (ergebnis != 1 && ergebnis != 6) f.setModalResult(2);
        });
        c.wie = 1;
        c.execute(1, false);
        EXPECT_TRUE(lief);
        return ergebnis;
    }
};

// Without a street the log closes and starts in both looks; the output button asks for it, in both looks, and marks
// the field.
TEST_F(EingContBeide, OhneStrasseSchliessenBeideLooksUndDruckenVerlangtSie)
{
    for (const bool neu : {false, true}) {
        SCOPED_TRACE(neu ? "newer look" : "classic look");
        struct Fall
        {
            const char* knopf;
            int ergebnis;
        };
        for (const Fall fall : {Fall{"btnOK", 6}, Fall{"btnstart", 1}}) {
            SCOPED_TRACE(fall.knopf);
            meldungen.aufrufe.clear();
            const int mr = oeffne(neu, [&](TEingContestStdBindung& f) {
                leeren(f.eStrasse);
                druecke(f.findChild<QPushButton*>(QString::fromLatin1(fall.knopf)));
            });
            EXPECT_EQ(mr, fall.ergebnis);
            for (const auto& a : meldungen.aufrufe)
                ADD_FAILURE() << a.text.toStdString();
        }
        meldungen.aufrufe.clear();
        bool markiert = false;
        oeffne(neu, [&](TEingContestStdBindung& f) {
            f.zeigeMenue = [](QMenu*, const QPoint&) {};
            leeren(f.eStrasse);
            druecke(f.btnDruck);
            markiert = f.istMarkiert(QStringLiteral("eStrasse"));
            druecke(f.btnOK);
        });
        EXPECT_TRUE(markiert);
        ASSERT_FALSE(meldungen.aufrufe.empty());
        EXPECT_TRUE(meldungen.aufrufe.front().text.contains(QStringLiteral("Straße")))
            << meldungen.aufrufe.front().text.toStdString();
    }
}

// A file kind the contest does not take is greyed and not called recommended; one it takes is offered as
// recommended. The contest of the log writes STF but neither Cabrillo nor EDI. Both looks, the output button
// pressed by key.
TEST_F(EingContBeide, AusgegrauteDateiartHeisstNichtEmpfohlen)
{
    struct Fall
    {
        const char* art;
        bool nimmt;
    };
    const Fall faelle[] = {{"Cabrillo", false}, {"STF", true}, {"EDI", false}};
    for (const bool neu : {false, true}) {
        QStringList texte;
        QList<bool> aktiv;
        oeffne(neu, [&](TEingContestStdBindung& f) {
            QMenu* gezeigt = nullptr;
            f.zeigeMenue = [&gezeigt](QMenu* m, const QPoint&) { gezeigt = m; };
            druecke(f.btnDruck);
            EXPECT_EQ(gezeigt, f.druckwagpopup);
            for (const Fall& fall : faelle) {
                const QAction* a = f.druckwagpopup->findChild<QAction*>(QStringLiteral("Druck%1").arg(fall.art));
                texte << (a ? a->text() : QString());
                aktiv << (a && a->isEnabled());
            }
            druecke(f.btnOK);
        });
        ASSERT_EQ(texte.size(), 3);
        for (size_t i = 0; i < std::size(faelle); ++i) {
            const Fall& fall = faelle[i];
            SCOPED_TRACE(QStringLiteral("%1 look, %2").arg(neu ? "newer" : "classic", fall.art).toStdString());
            EXPECT_EQ(aktiv[qsizetype(i)], fall.nimmt);
            EXPECT_EQ(texte[qsizetype(i)], QLatin1String(fall.art) + QStringLiteral("-Datei") +
                                               (fall.nimmt ? QStringLiteral(" (empfohlen)") : QString()));
        }
    }
}

// Shown on the screen, each look takes the size its styled controls need at once: measuring again once everything
// is laid out changes nothing, and contents that fit the screen need no scrolling. (On a real display the controls
// take their style only when shown; the offscreen platform styles them before.)
TEST_F(EingContBeide, BeimZeigenPasstDasFensterZuSeinenGestaltetenFeldern)
{
    for (const bool neu : {false, true}) {
        SCOPED_TRACE(neu ? "newer look" : "classic look");
        QSize gezeigt, danach;
        QRect frei;
        int inhalt = 0, sichtbar = 0;
        oeffne(neu, [&](TEingContestStdBindung& f) {
            gezeigt = f.size();
            QApplication::processEvents();
            frei = f.screen()->availableGeometry();
            f.passeAnBildschirm(frei);
            danach = f.size();
            QApplication::processEvents();
            inhalt = f.Inhalt->widget()->height();
            sichtbar = f.Inhalt->viewport()->height();
            druecke(f.btnOK);
        });
        EXPECT_EQ(gezeigt.width(), danach.width());
        EXPECT_EQ(gezeigt.height(), danach.height());
        // A window that fits the room shows all of its contents.
        if (danach.height() + 40 < frei.height() && danach.width() + 8 < frei.width()) EXPECT_LE(inhalt, sichtbar);
    }
}

// The output menu opens at the output button: at its top left corner in the classic look, at the right end of its
// top edge in the newer look.
TEST_F(EingContBeide, AusgabemenueOeffnetAmKnopf)
{
    for (const bool neu : {false, true}) {
        SCOPED_TRACE(neu ? "newer look" : "classic look");
        QPoint gezeigt, erwartet;
        oeffne(neu, [&](TEingContestStdBindung& f) {
            f.zeigeMenue = [&gezeigt](QMenu*, const QPoint& p) { gezeigt = p; };
            druecke(f.btnDruck);
            erwartet = f.btnDruck->mapToGlobal(QPoint(neu ? f.btnDruck->width() : 0, 0));
            druecke(f.btnOK);
        });
        EXPECT_EQ(gezeigt.x(), erwartet.x());
        EXPECT_EQ(gezeigt.y(), erwartet.y());
    }
}

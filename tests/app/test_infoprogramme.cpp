// The information pages about the maker's other programs: their links and the second page the first one shows.
#include "app/InfoProgramme.h"
#include "core/Messages.h"
#include "support/ScopedGlobal.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class InfoProgramme : public ::testing::Test
{
protected:
    QStringList geoeffnet;
    ScopedGlobal<std::function<void(const QString&)>> go2Internet{hpGo2Internet,
                                                                  [this](const QString& s) { geoeffnet << s; }};
    int seite2 = 0;
    ScopedGlobal<std::function<void(Twagprogramme2&)>> zeige{Twagprogramme::zeigeSeite2, [this](Twagprogramme2& s) {
                                                                 ++seite2;
                                                                 EXPECT_EQ(s.size(), QSize(978, 570));
                                                                 EXPECT_EQ(s.Label4->text(),
                                                                           QStringLiteral("Alle Info's unter: "));
                                                                 s.SpeedButton1->click();
                                                                 s.SpeedButton4->click();
                                                             }};
};

} // namespace

TEST_F(InfoProgramme, LinksOpenThePagesAndTheMailAddress)
{
    Twagprogramme f;
    EXPECT_EQ(f.size(), QSize(800, 618));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("weitere AFU-Programme von Quenmark"));
    const struct
    {
        QPushButton* knopf;
        QString ziel;
    } faelle[] = {{f.SpeedButton1, infoprogramme::suiteSeite()},
                  {f.SpeedButton3, infoprogramme::tenkorSeite()},
                  {f.SpeedButton2, infoprogramme::sirdalSeite()},
                  {f.SpeedButton4, QStringLiteral("mailto:") + infoprogramme::herstellerMail()}};
    for (const auto& fall : faelle) {
        geoeffnet.clear();
        fall.knopf->click();
        EXPECT_EQ(geoeffnet, QStringList{fall.ziel});
        // A page's button names its host, the mail button its address.
        EXPECT_TRUE(fall.ziel.contains(fall.knopf->text())) << fall.knopf->text().toStdString();
    }
    for (const QString& seite : {infoprogramme::suiteSeite(), infoprogramme::tenkorSeite()})
        EXPECT_TRUE(seite.startsWith(QStringLiteral("http://")) && seite.endsWith(QStringLiteral("/indexw.htm")));
}

TEST_F(InfoProgramme, TheSecondPageFollowsASecondAfterTheFirstIsActive)
{
    Twagprogramme f;
    EXPECT_TRUE(f.Timer->isActive());
    EXPECT_EQ(f.Timer->interval(), 1000);
    f.show();
    f.TimerTimer(); // what the timer does when its second is up
    EXPECT_EQ(seite2, 1);
    EXPECT_FALSE(f.Timer->isActive());
    EXPECT_EQ(geoeffnet,
              (QStringList{infoprogramme::suiteSeite(), QStringLiteral("mailto:") + infoprogramme::suiteMail()}));
    // Back on the first page after closing the second: the second page does not come again.
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &aktiv);
    EXPECT_FALSE(f.Timer->isActive());
    // The first page closed within that second: no second page.
    f.close();
    f.TimerTimer();
    EXPECT_EQ(seite2, 1);
}

// Both pages close with Esc (and with their window button), once; their mail addresses are shown whole.
TEST_F(InfoProgramme, BothPagesCloseWithEscAndShowTheirMailAddressWhole)
{
    {
        Twagprogramme f;
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.ModalResult(), vcl::mrCancel);
    }
    {
        Twagprogramme2 s;
        s.show();
        QTest::keyClick(s.SpeedButton1, Qt::Key_Escape); // Esc from a link button too
        EXPECT_FALSE(s.isVisible());
    }
    {
        Twagprogramme f;
        f.show();
        f.close(); // the window button
        EXPECT_FALSE(f.isVisible());
        f.TimerTimer();
        EXPECT_EQ(seite2, 0);
    }
    Twagprogramme f;
    Twagprogramme2 s;
    for (QPushButton* b : {f.SpeedButton4, s.SpeedButton4}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()));
        EXPECT_LE(b->geometry().right(), b->parentWidget()->width());
    }
    // The address line beside the first page's mail address does not cover it.
    EXPECT_GT(f.Label1->x(), f.SpeedButton4->geometry().right());
}

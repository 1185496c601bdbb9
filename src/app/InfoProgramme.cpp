/*
 * Builds two fixed-size info pages about further radio programs, each a picture painted in code
 * with flat link buttons and an address line laid over it. Zeigt zeigeInfoProgramme the first page
 * modally; its one-shot timer then opens the second page a second later through the replaceable
 * hook zeigeSeite2, but only while the first page is still visible. Every link button hands its
 * page or mail address to hpGo2Internet, so clicks do nothing while that hook is unset. Esc closes
 * either page.
 */
#include "app/InfoProgramme.h"

#include "core/Messages.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace infoprogramme {
// These fixed addresses serve both pages; page buttons show only the host part, mail buttons the
// full address.
QString suiteSeite()
{
    return QStringLiteral("http://www.polvane.example/indexw.htm");
}
QString tenkorSeite()
{
    return QStringLiteral("http://www.tenkor.example/indexw.htm");
}
QString sirdalSeite()
{
    return QStringLiteral("http://www.sirdal.example/indexw.htm");
}
QString herstellerMail()
{
    return QStringLiteral("info@quenmark.example");
}
QString suiteMail()
{
    return QStringLiteral("polvane@quenmark.example");
}
QString adressZeile()
{
    return QStringLiteral("Quenmark Software · Postfach 10 20 30 · 12345 Musterstadt · Tel. 01234 567890");
}
} // namespace infoprogramme

namespace {

// Without hpGo2Internet set, a click on any link button has no effect.
void oeffne(const QString& adresse)
{
    if (hpGo2Internet) hpGo2Internet(adresse);
}

// The page's picture: a coloured ground with the programs' names and what they do.
QPixmap bild(int w, int h, const QColor& oben, const QColor& unten, const QList<QPair<QString, QString>>& teile,
             int titelY, int abstand)
{
    QPixmap p(w, h);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, oben);
    grad.setColorAt(1, unten);
    g.fillRect(p.rect(), grad);
    QFont titel(QStringLiteral("Arial"));
    titel.setPixelSize(26);
    titel.setBold(true);
    QFont text(QStringLiteral("Arial"));
    text.setPixelSize(14);
    // Entry k is drawn at titelY + k*abstand: on the first page (110, 150) the titles start at
    // 110, 260 and 410.
    int y = titelY;
    for (const auto& [name, was] : teile) {
        g.setPen(QColor(20, 30, 90));
        g.setFont(titel);
        g.drawText(QRect(30, y, w - 60, 34), Qt::AlignLeft | Qt::AlignVCenter, name);
        g.setFont(text);
        g.setPen(QColor(30, 30, 30));
        // The description box starts 38 below its title and is abstand - 44 high; at 330 wide it
        // ends at x 360, left of the first page's link buttons at x 374.
        g.drawText(QRect(30, y + 38, 330, abstand - 44), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, was);
        y += abstand;
    }
    return p;
}

QPushButton* linkKnopf(QWidget* parent, const QString& text, const QRect& r, int pixel, bool unterstrichen)
{
    auto* b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixel);
    f.setUnderline(unterstrichen);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("QPushButton { color: blue; border: none; background: transparent; }"));
    // As wide as its text at least: an address must never be cut.
    QRect platz = r;
    platz.setWidth(std::max(r.width(), QFontMetrics(f).horizontalAdvance(text) + 8));
    b->setGeometry(platz);
    return b;
}

QString hostVon(const QString& url)
{
    return url.section(QLatin1Char('/'), 2, 2);
}

} // namespace

Twagprogramme2::Twagprogramme2(QWidget* owner) : ThpForm(owner)
{
    setObjectName(QStringLiteral("wagprogramme2"));
    setWindowTitle(QStringLiteral("weitere AFU-Programme von Quenmark"));
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The picture fills the top 543 rows; the remaining 27 rows hold the info label, link and
    // address line.
    setFixedSize(978, 570);
    setStyleSheet(QStringLiteral("Twagprogramme2 { background: white; }"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 978, 543);
    Image1->setPixmap(bild(978, 543, QColor(255, 255, 255), QColor(200, 214, 240),
                           {{QStringLiteral("Polvane"),
                             QStringLiteral("Das Logbuch-Programm der Suite: Logbuch, QSL-Verwaltung, Diplome, "
                                            "Auswertungen und Etiketten – mit allen Contest-Logs von Tavrel.")}},
                           60, 200));
    Label4 = new QLabel(QStringLiteral("Alle Info's unter: "), this);
    QFont rot(QStringLiteral("Arial"));
    rot.setPixelSize(12);
    rot.setBold(true);
    Label4->setFont(rot);
    Label4->setStyleSheet(QStringLiteral("color: red"));
    Label4->setGeometry(8, 551, 104, 16);
    SpeedButton1 = linkKnopf(this, hostVon(infoprogramme::suiteSeite()), QRect(112, 544, 141, 24), 13, false);
    Label1 = new QLabel(infoprogramme::adressZeile(), this);
    Label1->setStyleSheet(QStringLiteral("color: navy"));
    Label1->setGeometry(256, 552, 512, 16);
    SpeedButton4 = linkKnopf(this, infoprogramme::suiteMail(), QRect(774, 546, 200, 24), 12, false);
    // A mail button widened past the right edge is moved back: widened to 220 wide at x 774, its
    // right edge is 993, so it moves to x 755 and ends at 975.
    if (SpeedButton4->geometry().right() > 975) SpeedButton4->move(975 - SpeedButton4->width(), 546);
    connect(SpeedButton1, &QPushButton::clicked, this, [] { oeffne(infoprogramme::suiteSeite()); });
    connect(SpeedButton4, &QPushButton::clicked, this,
            [] { oeffne(QStringLiteral("mailto:") + infoprogramme::suiteMail()); });
}

// The default shows the second page transparent-modal; replacing the hook changes or suppresses
// how that page appears.
std::function<void(Twagprogramme2&)> Twagprogramme::zeigeSeite2 = [](Twagprogramme2& s) { s.ShowTransparentModal(); };

Twagprogramme::Twagprogramme(QWidget* owner) : ThpForm(owner)
{
    setObjectName(QStringLiteral("wagprogramme"));
    setWindowTitle(QStringLiteral("weitere AFU-Programme von Quenmark"));
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(800, 618);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(159, 168, 207));
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 800, 600);
    Image1->setPixmap(
        bild(800, 600, QColor(222, 228, 246), QColor(159, 168, 207),
             {{QStringLiteral("Polvane"),
               QStringLiteral("Logbuch, QSL-Verwaltung, Diplome und Auswertungen für den Funkbetrieb.")},
              {QStringLiteral("Tenkor"), QStringLiteral("Das Programm für Funkbetrieb in digitalen Sendearten.")},
              {QStringLiteral("Sirdal"), QStringLiteral("Karten, Entfernungen und Richtungen zu jedem Locator.")}},
             110, 150));
    // Each page button sits beside its entry, about 30 pixels below that entry's title top.
    SpeedButton1 = linkKnopf(this, hostVon(infoprogramme::suiteSeite()), QRect(374, 140, 150, 25), 12, true);
    SpeedButton3 = linkKnopf(this, hostVon(infoprogramme::tenkorSeite()), QRect(374, 288, 150, 25), 12, true);
    SpeedButton2 = linkKnopf(this, hostVon(infoprogramme::sirdalSeite()), QRect(374, 439, 150, 25), 12, true);
    SpeedButton4 = linkKnopf(this, infoprogramme::herstellerMail(), QRect(10, 601, 111, 17), 11, false);
    // The address line follows the mail address, whatever width that takes.
    Label1 = new QLabel(infoprogramme::adressZeile(), this);
    // With the mail button at x 10 and 111 wide, right() is 120, so the label starts at 130 and is
    // 790 - 120 - 10 = 660 wide; a button widened to 150 gives 169 and 621.
    Label1->setGeometry(SpeedButton4->geometry().right() + 10, 601, 790 - SpeedButton4->geometry().right() - 10, 17);
    connect(SpeedButton1, &QPushButton::clicked, this, [] { oeffne(infoprogramme::suiteSeite()); });
    connect(SpeedButton3, &QPushButton::clicked, this, [] { oeffne(infoprogramme::tenkorSeite()); });
    connect(SpeedButton2, &QPushButton::clicked, this, [] { oeffne(infoprogramme::sirdalSeite()); });
    connect(SpeedButton4, &QPushButton::clicked, this,
            [] { oeffne(QStringLiteral("mailto:") + infoprogramme::herstellerMail()); });

    // Single-shot, one second: page two appears once, only after the first page had time to show.
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    Timer->start();
}

void Twagprogramme::keyPressEvent(QKeyEvent* e)
{
    // Esc closes the page (it has no Cancel button of its own).
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
        reject();
        return;
    }
    ThpForm::keyPressEvent(e);
}

void Twagprogramme2::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
        reject();
        return;
    }
    ThpForm::keyPressEvent(e);
}

void Twagprogramme::TimerTimer()
{
    // Stopping keeps the timer from firing again while the second page is open.
    Timer->stop();
    // Closed in the meantime: no second page.
    if (!isVisible()) return;
    // The second page lives on this stack frame, owned by the first page, and is destroyed when
    // this method returns.
    Twagprogramme2 seite(this);
    if (zeigeSeite2) zeigeSeite2(seite);
}

void zeigeInfoProgramme()
{
    // f is destroyed when this function returns, and with it its timer, so no second page can
    // follow after that.
    Twagprogramme f;
    f.ShowTransparentModal();
}

#pragma once
// Popup menus drawn by the program in the layout colours and font, with small icons by caption: the full pair
// (measure and draw) for the forms' own menus, the general pair for menus the program builds itself, the menu
// icon by caption (or the QSL marker box), and the column rule of long choice menus.
#include "platform/VclCanvas.h"
#include "platform/VclTypes.h"

#include <QImage>
#include <QList>
#include <QProxyStyle>
#include <QSize>
#include <QString>

class QMenu;
class ThpForm;

// One menu item as the measure and draw routines see it.
struct TMenueEintrag
{
    QString caption;
    bool enabled = true;
    bool checked = false;
    bool header = false; // a heading made with a section (in addition to the "<h>" caption)
    bool untermenue = false;
};

// The caption conventions.
bool MenueIstKopf(const QString& caption);       // holds "<h>"
bool MenueIstUntermenue(const QString& caption); // its only '>' is its last character
// The text shown: after "<h>", without the submenu '>', "Datum" / "Datum Esc" with the sort mark when asked.
QString MenueAnzeigeText(const QString& caption, bool datumZeichen = true);

// Index of the menu icon of a caption (the last matching row of the table wins), -1 when none.
int MenueIconIndex(const QString& caption);
// True when the Pv5 look draws a picture of its own for that index (else the image list's image).
bool MenueIconHatBild(int index);
// The image list's image (18 x 15) and the 15 x 15 picture of an index; null without the image resources.
QImage MenueListenBild(int index);
QImage MenueBild(int index);

// Colours of an item.
struct TMenueFarben
{
    TColor hintergrund;
    TColor schrift;
    bool rahmen = false; // selected: a frame in the highlight colour darkened by 20 %
    TColor rahmenFarbe = 0;
    bool iconStreifen = true;
    TColor streifenFarbe = 0;
};
TMenueFarben MenueFarben(const TMenueEintrag& e, bool selected, bool allg);

// Measure and draw. f converts design units (nullptr: 1:1).
QSize GlobPopupMeasureItem(const TMenueEintrag& e, ThpForm* f);
QSize GlobPopupMeasureItemallg(const TMenueEintrag& e, ThpForm* f);
void GlobPopupDrawItem(const TMenueEintrag& e, vcl::TCanvas& c, const vcl::TRect& r, bool Selected, ThpForm* f);
void GlobPopupDrawItemallg(const TMenueEintrag& e, vcl::TCanvas& c, const vcl::TRect& r, bool Selected, ThpForm* f,
                           bool DatumZeichen);
// Draws the icon of a caption, or the QSL marker box of a mark caption; answers whether it drew anything.
bool ZeichneMenueIcon(const TMenueEintrag& e, const vcl::TRect& r, ThpForm* f, vcl::TCanvas& c);

// Column breaks of a choice menu: the 0-based indexes of the items that start a new column (every tenth).
QList<int> MenueSpaltenUmbrueche(int anzahl, int jeSpalte = 10);

// The menu style that plugs the routines into a QMenu (headings from QMenu::addSection, radio groups from
// exclusive QActionGroups, check marks shown as the ticked background).
class ThpMenueStil : public QProxyStyle
{
    Q_OBJECT
public:
    ThpMenueStil(ThpForm* f, bool allg, bool datumZeichen);
    void drawControl(ControlElement ce, const QStyleOption* o, QPainter* p, const QWidget* w) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption* o, const QSize& s, const QWidget* w) const override;
    int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr, const QWidget* w = nullptr) const override;

private:
    ThpForm* m_form;
    bool m_allg;
    bool m_datum;
};

// Makes a menu owner-drawn (the full pair, or the general pair with allg); the style belongs to the menu.
void hpMenueEigenGezeichnet(QMenu* m, ThpForm* f, bool allg = false, bool datumZeichen = true);

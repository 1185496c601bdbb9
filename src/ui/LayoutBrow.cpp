// The button lock around the actions of click handlers, and the list styling of a browse panel.
#include "core/ToSetups.h"
#include "platform/VclControls.h"
#include "platform/VclForm.h"
#include "ui/Bildressourcen.h"
#include "ui/BrowPanel.h"
#include "ui/Layout.h"
#include "ui/hpBitBtn.h"
#include "ui/hpForm.h"
#include "ui/hpGrid.h"
#include "ui/hpMenue.h"
#include "ui/hpPanel.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

using namespace vcl;

namespace {

// The own buttons the lock covers.
QList<ThpBitBtn*> knoepfe(QWidget* p)
{
    // A panel contributes only its direct buttons and the buttons directly inside its direct
    // sub-panels. Buttons nested deeper than that are not locked.
    QList<ThpBitBtn*> l;
    if (!p) return l;
    if (qobject_cast<ThpPanel*>(p)) {
        for (QObject* o : p->children()) {
            if (auto* b = qobject_cast<ThpBitBtn*>(o))
                l << b;
            else if (auto* unter = qobject_cast<ThpPanel*>(o))
                for (QObject* o2 : unter->children())
                    if (auto* b2 = qobject_cast<ThpBitBtn*>(o2)) l << b2;
        }
        return l;
    }
    // A form (or another container): every own button it owns, wherever it is placed.
    for (ThpBitBtn* b : p->findChildren<ThpBitBtn*>())
        l << b;
    // Owned components need not be Qt children. The contains check keeps each button in the list
    // once, so every button is switched once per call.
    for (QObject* o : OwnedComponents(p))
        if (auto* b = qobject_cast<ThpBitBtn*>(o); b && !l.contains(b)) l << b;
    // A form's own component list is added as well, again skipping buttons already found through
    // children or ownership.
    if (auto* f = qobject_cast<TVclForm*>(p))
        for (QObject* o : f->Components())
            if (auto* b = qobject_cast<ThpBitBtn*>(o); b && !l.contains(b)) l << b;
    return l;
}

// No lock count is kept. Passing true disables every button that knoepfe finds, and the next call
// with false enables all of them again, whoever locked them.
void sperre(QWidget* p, bool an)
{
    for (ThpBitBtn* b : knoepfe(p))
        b->sethpDeaktiviert(an);
}

// Without settings the base font comes back unchanged. An empty font name keeps the family, and a
// size of 0 or less keeps the size. With a form, the size goes through its screen scaling as a
// font value; without one, the setting is used as points directly.
QFont layoutSchrift(const QFont& basis, ThpForm* f)
{
    QFont fo = basis;
    if (!oSetups) return fo;
    if (!oSetups->Layout.FontName.isEmpty()) fo.setFamily(oSetups->Layout.FontName);
    if (oSetups->Layout.FontSize > 0)
        fo.setPointSize(f ? f->Wert2ScreenX(oSetups->Layout.FontSize, true, enumFontFaktor::eFontFaktorUndef)
                          : oSetups->Layout.FontSize);
    return fo;
}

// Runs a function when the watched widget is clicked (installed once per widget).
class KlickWeiter : public QObject
{
public:
    // Parented to the watched widget, so the filter is destroyed together with it.
    KlickWeiter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only a left-button release fires the function. Returning the base result lets the widget
        // still handle the click itself.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

void beiKlick(QWidget* w, std::function<void()> f)
{
    // The property marks a widget that already has a filter. A second call, even with a different
    // function, is ignored and the first function stays in place.
    if (!w || w->property("hpKlickWeiter").toBool()) return;
    w->setProperty("hpKlickWeiter", true);
    w->installEventFilter(new KlickWeiter(w, std::move(f)));
}

} // namespace

// The browse leaves editor mode before the buttons are locked.
void ToLayoutBasis::AusForm(QWidget* p, ThpBrowSchnittstelle* b) const
{
    if (b) b->setEditorModus(false);
    sperre(p, true);
}

// Buttons are unlocked before focus moves, so a button passed as akt can take the focus.
void ToLayoutBasis::InForm(QWidget* p, QWidget* akt) const
{
    sperre(p, false);
    // Focus is only given to a widget that can take it: visible, enabled and with a focus policy.
    if (akt && akt->isVisible() && akt->isEnabled() && akt->focusPolicy() != Qt::NoFocus)
        akt->setFocus(Qt::OtherFocusReason);
}

// Lock for a scope. The constructor locks and the destructor unlocks. When the global layout
// object is absent, a default ToLayoutBasis does both steps, so the pairing holds either way.
ThpKnopfSperre::ThpKnopfSperre(QWidget* p, ThpBrowSchnittstelle* b, QWidget* a) : akt(a), m_p(p)
{
    const ToLayoutBasis stellvertreter;
    (oLayout ? static_cast<const ToLayoutBasis&>(*oLayout) : stellvertreter).AusForm(p, b);
}

// Unlocking uses the panel and focus widget stored at construction. The browse passed to the
// constructor is not kept, so editor mode is not switched back on.
ThpKnopfSperre::~ThpKnopfSperre()
{
    const ToLayoutBasis stellvertreter;
    (oLayout ? static_cast<const ToLayoutBasis&>(*oLayout) : stellvertreter).InForm(m_p, akt);
}

// Can run more than once on one browse. Menus and buttons are created only while their fields are
// still null, and click handlers are installed once per widget.
void ToLayoutBasis::BrowserPv4(ThpBrowSchnittstelle* brow) const
{
    if (!brow) return;
    ThpPanel* panel = brow->BrowPanel();
    ThpForm* f = brow->GetSkalForm();
    // Heights go through the form's height factor. Without a form the value is used as given.
    auto hoehe = [f](int n) { return f ? f->Wert2ScreenX(n, false, enumFontFaktor::eFontFaktorHeight) : n; };
    const bool pv5 = layoutPv5();
    brow->pv5layout = pv5;
    ThpMouseGrid* sg = brow->BrowStringGrid();
    ThpMouseDBGrid* dg = brow->BrowDBGrid();
    if (pv5) {
        // The flag is checked first, so the grid is only changed when lines are still on.
        if (sg && sg->horizontaleLinien) {
            sg->horizontaleLinien = false;
            sg->setShowGrid(false);
        }
        if (dg && dg->showGrid()) dg->setShowGrid(false);
    }
    // 2. Fonts of the grids and buttons.
    if (ThpPaintPanel* cp = brow->CaptionPanel()) cp->setBevelOuter(TPanelBevel::bvNone);
    brow->GridSetDefaultdrawing(false);
    brow->GridSetFontSettingsX(QString(), 0, 0);
    // The grids and the list control stop following their parent's font. The panel's buttons below
    // are set to follow it.
    for (QWidget* g : {static_cast<QWidget*>(sg), static_cast<QWidget*>(dg), brow->BrowListeCtrl()})
        if (g) setParentFont(g, false);
    if (panel)
        for (ThpBitBtn* b : panel->findChildren<ThpBitBtn*>())
            setParentFont(b, true);
    // 3. Search field, sort list and its label in the layout font.
    for (QWidget* w :
         {brow->eSuchFeld(), static_cast<QWidget*>(brow->SortListBox()), static_cast<QWidget*>(brow->SortLabel())})
        if (w) {
            // The widget's current font gets the layout family and size laid over it, then
            // parent-font following is switched off so the font stays.
            w->setFont(layoutSchrift(w->font(), f));
            setParentFont(w, false);
        }
    // "&" makes O the accelerator letter. The buddy set further down is the sort button, so the
    // accelerator reaches that button.
    if (QLabel* sl = brow->SortLabel()) sl->setText(QStringLiteral("S&ortierung:"));
    // 4. The sort menu, once.
    if (!brow->SortMenue) {
        // Parented to the panel, so the menu lives as long as the panel. Because SortMenue is
        // non-null afterwards, this block runs once per browse.
        brow->SortMenue = new QMenu(panel);
        hpMenueEigenGezeichnet(brow->SortMenue, f, false);
        // A list whose sort entries come after this styling (or a panel that keeps no menu entries of its own)
        // would leave the button with an empty menu: it offers the entries of the sort list as it is then.
        QMenu* menue = brow->SortMenue;
        QObject::connect(menue, &QMenu::aboutToShow, menue, [brow, menue] {
            QComboBox* cb = brow->SortListBox();
            // The fallback fills the menu only while it has no actions. Entries already added
            // through SortlistItemsadd2 keep it from running.
            if (!cb || !menue->actions().isEmpty()) return;
            auto* gruppe = new QActionGroup(menue);
            gruppe->setExclusive(true);
            for (int i = 0; i < cb->count(); ++i) {
                QAction* a = menue->addAction(cb->itemText(i));
                a->setCheckable(true);
                a->setChecked(i == cb->currentIndex());
                gruppe->addAction(a);
                // setCurrentIndex alone only emits currentIndexChanged. Emitting activated by hand
                // makes a menu choice act like a user's choice in the list.
                QObject::connect(a, &QAction::triggered, cb, [cb, i] {
                    cb->setCurrentIndex(i);
                    emit cb->activated(i);
                });
            }
            // Built anew at the next opening: the list's entries or its current one may change.
            QObject::connect(menue, &QMenu::aboutToHide, gruppe, [menue, gruppe] {
                // Deletion waits for the event loop, so the action being chosen still exists while
                // its triggered signal runs after the menu hides.
                QTimer::singleShot(0, menue, [menue, gruppe] {
                    // Deleting the actions removes them from the menu. The menu is empty again,
                    // and the next aboutToShow rebuilds it.
                    qDeleteAll(gruppe->actions());
                    delete gruppe;
                });
            });
        });
        if (QComboBox* cb = brow->SortListBox())
            for (int i = 0; i < cb->count(); ++i) {
                const QString t = cb->itemText(i);
                // In a grouped list, "Name (Kunde)" is split at the first "(" into "Name" and
                // "Kunde". Without a closing ")", everything after "(" is taken. Ungrouped lists,
                // or texts without "(", pass the whole text with an empty second part.
                const int auf = int(t.indexOf(QLatin1Char('(')));
                if (auf >= 0 && brow->SortListIstGruppiert) {
                    const int zu = int(t.indexOf(QLatin1Char(')'), auf));
                    brow->SortlistItemsadd2(t.left(auf).trimmed(), t.mid(auf + 1, (zu < 0 ? t.size() : zu) - auf - 1));
                } else {
                    brow->SortlistItemsadd2(t, QString());
                }
            }
    }
    // 5. and 6. The sort button on the footer.
    if (!brow->SortKnopf) {
        // The button goes on the footer panel when there is one, otherwise on the browse panel.
        auto* b = new ThpBitBtn(brow->FooterPanel() ? static_cast<QWidget*>(brow->FooterPanel()) : panel);
        b->setFont(layoutSchrift(b->font(), f));
        setParentFont(b, false);
        b->sethpMenue(brow->SortMenue);
        brow->SortKnopf = b;
    }
    if (QLabel* sl = brow->SortLabel()) sl->setBuddy(brow->SortKnopf);
    // 7. The sort entry of the current key.
    const int aktuell = brow->GetCurrentKeyNr();
    // The flag is set only around setSortlistItemIndex, so choosing the entry here does not run
    // the key-change action.
    brow->SortList2KeyOhneAction = true;
    // Indices 0 to 100 are tried, and the first whose key equals the current one is selected. A
    // negative current key never matches, so nothing is selected then.
    for (int i = 0; i <= 100; ++i) {
        const int k = brow->SortListKeyNr(i);
        if (k == aktuell && k >= 0) {
            brow->setSortlistItemIndex(i);
            break;
        }
    }
    brow->SortList2KeyOhneAction = false;
    // 8. The view menu, once: radio items, a new column before every tenth.
    QComboBox* ansicht = brow->AnsichtBox();
    if (!brow->AnsichtMenue) {
        auto* m = new QMenu(panel);
        auto* gruppe = new QActionGroup(m);
        gruppe->setExclusive(true);
        // Without a view list the menu is created empty.
        const int n = ansicht ? ansicht->count() : 0;
        const QList<int> umbrueche = MenueSpaltenUmbrueche(n);
        for (int i = 0; i < n; ++i) {
            QAction* a = m->addAction(ansicht->itemText(i));
            a->setCheckable(true);
            a->setChecked(i == ansicht->currentIndex());
            // Each action carries the column-break flag as a property, marking where the drawn
            // menu starts a new column.
            a->setProperty("Spaltenumbruch", umbrueche.contains(i));
            gruppe->addAction(a);
            // The menu is the connection's context, so the handlers disconnect when the menu is
            // destroyed.
            QObject::connect(a, &QAction::triggered, m, [brow, i] { brow->AnsichtChange(i); });
        }
        hpMenueEigenGezeichnet(m, f, true, true);
        brow->AnsichtMenue = m;
    }
    // 9. and 10. The view button.
    if (!brow->AnsichtKnopf) {
        auto* b = new ThpBitBtn(brow->FooterPanel() ? static_cast<QWidget*>(brow->FooterPanel()) : panel);
        b->setFont(layoutSchrift(b->font(), f));
        setParentFont(b, false);
        b->sethpMenue(brow->AnsichtMenue);
        b->setCaption(QStringLiteral("Ansicht"));
        brow->AnsichtKnopf = b;
    }
    // The view button is shown only when there are at least two views.
    brow->setAnsichtVisible(ansicht && ansicht->count() > 1);
    // 11. to 14. Title row, borders, footer.
    if (pv5 && sg && sg->rowCount() > 0 && sg->rowHeight(0) != hoehe(24)) sg->setRowHeight(0, hoehe(24));
    brow->GridSetBorderstyle(TGridBorderStyle::bsNone);
    if (ThpPaintPanel* gu = brow->GridUntergrund()) gu->setBevelOuter(TPanelBevel::bvLowered);
    brow->footerpanelheight = hoehe(38);
    if (QLabel* img = brow->SortierungBild()) {
        img->setPixmap(QPixmap::fromImage(
            TFormBildressourcen::Rendere(TFormBildressourcen::QuelleFuerName(QStringLiteral("SORTIERUNGPV4")), 16)));
        img->show();
        // The sort image and the sort label both open SortListNeuOnClick. beiKlick keeps repeated
        // calls from stacking handlers.
        beiKlick(img, [brow] { brow->SortListNeuOnClick(); });
    }
    brow->setSortlistVisible(true);
    if (QLabel* sl = brow->SortLabel()) beiKlick(sl, [brow] { brow->SortListNeuOnClick(); });
    // The list itself is hidden. Its entries stay reachable through the sort button's menu.
    if (QComboBox* cb = brow->SortListBox()) cb->hide();
    brow->footerpanelobrand = hoehe(6);
    if (QLabel* img = brow->SchnellsucheBild())
        img->setPixmap(QPixmap::fromImage(
            TFormBildressourcen::Rendere(TFormBildressourcen::QuelleFuerName(QStringLiteral("SCHNELLSUCHEPV42")), 16)));
    // 16. Re-arrange; the string-grid view sorts again.
    brow->BrowResize();
    if (brow->istStringGridAnsicht()) brow->Wechsle_Sortierung(true);
}

// The editor mode of the browse panel: the list's rows in a string grid whose cells take typed text, handed to
// the owner through the cell events; the edit button of the footer switches it on and off.
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowStringGridCtrl.h"
#include "browse/hpBrow.h"
#include "core/Messages.h"
#include "ui/hpGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

namespace {

// The cells' editors: they start with the owner's text and mask and hand the typed text to the owner.
class TEditorDelegate : public ThpGridDelegate
{
public:
    TEditorDelegate(ThpBrow& b, QObject* parent) : ThpGridDelegate(parent), brow(b) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        if (brow.OnBrowTextEditmask) {
            const QString maske = brow.OnBrowTextEditmask(i.column(), i.row());
            if (!maske.isEmpty()) e->setInputMask(maske);
        }
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        auto* e = qobject_cast<QLineEdit*>(editor);
        if (!e) return;
        e->setText(brow.OnBrowTextinZelle ? brow.OnBrowTextinZelle(i.column(), i.row())
                                          : i.data(Qt::DisplayRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        auto* e = qobject_cast<QLineEdit*>(editor);
        if (!e) return;
        const QString wert = e->text();
        brow.TextausZelleChanged = false;
        if (brow.OnBrowTextausZelle) brow.OnBrowTextausZelle(i.column(), i.row(), wert);
        m->setData(i, wert, Qt::DisplayRole);
    }

private:
    ThpBrow& brow;
};

} // namespace

bool& ThpBrow::direkteingabeGezeigt()
{
    static bool gezeigt = false;
    return gezeigt;
}

void ThpBrow::erzeugeEditButton()
{
    EditButton = new QToolButton(m_footer);
    EditButton->setObjectName(QStringLiteral("EditButton"));
    EditButton->setText(QStringLiteral("\u270E"));
    EditButton->setToolTip(QStringLiteral("direktes Editieren in der Liste"));
    EditButton->setCheckable(true);
    EditButton->setAutoRaise(true);
    EditButton->setFocusPolicy(Qt::NoFocus);
    EditButton->hide();
    // The button's own toggling is undone: its state follows the mode.
    connect(EditButton, &QToolButton::clicked, this, [this] { EditButtonClick(); });
}

bool ThpBrow::EditButtonSichtbar() const
{
    return OnBrowTextausZelle && brLayout == ebrLayoutLang;
}

void ThpBrow::SetEditorModus(bool an)
{
    if (an == forceeditormodus) return;
    EditButtonClick();
}

void ThpBrow::EditButtonClick()
{
    if (!forceeditormodus) {
        if (!direkteingabeGezeigt()) {
            direkteingabeGezeigt() = true;
            if (oMessages)
                oMessages->hpWeiter(QString(), QStringLiteral("Direkteingabe"),
                                    QStringLiteral("Bei Eingabe direkt in die Tabellenfelder führt das Programm keine "
                                                   "Überprüfungen auf Fehleingaben durch."),
                                    false);
        }
        editorModusAn();
    } else {
        editorModusAus();
    }
    if (EditButton) EditButton->setChecked(forceeditormodus);
}

void ThpBrow::editorModusAn()
{
    if (!dbFeld || !CanCallLowBrowser()) return;
    FensterSperre sperre(*this);
    if (brLayout != ebrLayoutLang) ChangebrLayout(ebrLayoutLang);
    // The record the list stands on stays the current one; the mode pages through the whole table (the key
    // range is given back when it ends).
    const qint64 ref = GetCurrentDatRef();
    m_editorLowKey = LowKey();
    m_editorHighKey = HighKey();
    SetLowHighKey(QString(), QString());
    forceeditormodus = true;
    ThpMouseGrid* g = BrowStringGridCtrl->grid();
    if (!m_editorDelegate) {
        m_editorDelegate = true;
        g->setItemDelegate(new TEditorDelegate(*this, g));
        connect(g, &QTableWidget::currentCellChanged, this, [this, g](int row, int col, int altRow, int altCol) {
            // A cell the owner refuses is not entered: the cursor goes back.
            if (!forceeditormodus || m_inZellwechsel || !OnBrowTextSelectCell || row < g->FixedRows || altRow < 0 ||
                altCol < 0 || col == altCol)
                return;
            if (OnBrowTextSelectCell(col, row, g->Cells(col, 0).trimmed())) return;
            m_inZellwechsel = true;
            g->setCurrentCell(altRow, altCol);
            m_inZellwechsel = false;
        });
    }
    BrowStringGridCtrl->editorModus = true;
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    m_inZellwechsel = true;
    zeigeAnzeige();
    anzeigeEinrichten();
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    BrowStringGridCtrl->SetHeaderFooterPrim(lwHeader, lwFooter, true);
    BrowStringGridCtrl->Reinit();
    SetAndUpdateBrowser(ref, eBrowRefExakt, true);
    m_inZellwechsel = false;
    g->setFocus(Qt::OtherFocusReason);
    AnpassungPanels();
}

void ThpBrow::editorModusAus()
{
    FensterSperre sperre(*this);
    // A cell still being typed into is taken first.
    BrowStringGridCtrl->offenenEditorUebernehmen();
    const qint64 ref = GetCurrentDatRef();
    forceeditormodus = false;
    ThpMouseGrid* g = BrowStringGridCtrl->grid();
    BrowStringGridCtrl->editorModus = false;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list as before: its key range again, on the record the mode stood on when the range holds it.
    SetLowHighKey(m_editorLowKey, m_editorHighKey);
    zeigeAnzeige();
    anzeigeEinrichten();
    if (stringGridAktiv()) Wechsle_Sortierung(true);
    SetAndUpdateBrowser(ref, eBrowRefExakt, true);
    AnpassungPanels();
}

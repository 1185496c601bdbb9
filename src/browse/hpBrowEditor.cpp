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

// The rows of the editor mode: the list's data set in its order, each as the row text the owner builds (its
// cells split at ";"), or the list's column values when the owner builds none.
class TEditorQuelle : public TStringGridQuelle
{
public:
    explicit TEditorQuelle(ThpBrow& b) : brow(b) {}
    int anzahl() override { return ds() ? ds()->RecordCount() : 0; }
    QString zeile(int index) override
    {
        const TBrowZeile* z = ds() ? ds()->zeile(index) : nullptr;
        if (!z) return QString();
        if (const QString eigene = eigeneZeile(z->id); !eigene.isEmpty()) return eigene;
        QStringList zellen;
        if (TBrowModel* m = brow.gridCtrl()->model())
            for (int c = 0; c < m->columnCount(); ++c)
                zellen << m->data(m->index(index, c)).toString();
        return zellen.join(QLatin1Char(';'));
    }
    qint64 ref(int index) override { return ds() ? ds()->idAt(index) : 0; }
    // The row text the owner builds for a record (empty when it builds none).
    QString eigeneZeile(qint64 id) const
    {
        if (!brow.OnBuildRow) return QString();
        RowRec rr;
        rr.Ref = int32_t(id);
        brow.OnBuildRow(rr);
        return rr.Row;
    }
    // Whether the rows are the owner's row texts (then the titles are the list's header cells).
    bool eigeneZeilen() { return anzahl() > 0 && !eigeneZeile(ref(0)).isEmpty(); }

private:
    TBrowDataSet* ds() const { return brow.gridCtrl() ? &brow.gridCtrl()->dataSet() : nullptr; }
    ThpBrow& brow;
};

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
    if (!dbFeld || !BrowDBGridCtrl) return;
    FensterSperre sperre(*this);
    if (listeAktiv()) ChangebrLayout(ebrLayoutLang);
    forceeditormodus = true;
    // The whole table: the key range is emptied for the mode (and given back when it ends).
    m_editorLowKey = LowKey_;
    m_editorHighKey = HighKey_;
    SetLowHighKey(QString(), QString());
    SetAndUpdateBrowser(0, eBrowRefErste, true);
    if (!BrowStringGridCtrl) {
        BrowStringGridCtrl = new ThpBrowStringGridCtrl(m_gridUntergrund);
        ThpMouseGrid* g = BrowStringGridCtrl->grid();
        g->setItemDelegate(new TEditorDelegate(*this, g));
        connect(g, &QTableWidget::currentCellChanged, this, [this, g](int row, int col, int altRow, int altCol) {
            // A cell the owner refuses is not entered: the cursor goes back.
            if (!forceeditormodus || m_inZellwechsel || !OnBrowTextSelectCell || row < g->FixedRows || altRow < 0 ||
                altCol < 0)
                return;
            if (OnBrowTextSelectCell(col, row, g->Cells(col, 0).trimmed())) return;
            m_inZellwechsel = true;
            g->setCurrentCell(altRow, altCol);
            m_inZellwechsel = false;
        });
    }
    if (!m_editorQuelle) m_editorQuelle = std::make_unique<TEditorQuelle>(*this);
    auto* quelle = static_cast<TEditorQuelle*>(m_editorQuelle.get());
    ThpMouseGrid* g = BrowStringGridCtrl->grid();
    BrowStringGridCtrl->editorModus = true;
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (QTableView* t = BrowDBGridCtrl->grid()) t->hide();
    VertScrollBar->hide();
    g->setGeometry(m_gridUntergrund->rect());
    g->show();
    m_inZellwechsel = true;
    BrowStringGridCtrl->setQuelle(m_editorQuelle.get());
    QString kopf = lwHeader;
    if (!quelle->eigeneZeilen()) {
        QStringList titel;
        if (TBrowModel* m = BrowDBGridCtrl->model())
            for (int c = 0; c < m->columnCount(); ++c)
                titel << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        kopf = titel.join(QLatin1Char(';'));
    }
    BrowStringGridCtrl->SetHeaderFooterPrim(kopf, lwFooter, true);
    BrowStringGridCtrl->Reinit();
    // The rows of the whole table stand in the grid at once, so that every cell can be reached.
    g->setRowCount(g->FixedRows + qMax(1, m_editorQuelle->anzahl()));
    for (int i = 0; i < m_editorQuelle->anzahl(); ++i)
        BrowStringGridCtrl->WriteStringOut(m_editorQuelle->zeile(i), i + 1);
    g->setCurrentCell(g->FixedRows, g->FixedCols);
    m_inZellwechsel = false;
    g->setFocus(Qt::OtherFocusReason);
    AnpassungPanels();
}

void ThpBrow::editorModusAus()
{
    FensterSperre sperre(*this);
    forceeditormodus = false;
    if (BrowStringGridCtrl) {
        ThpMouseGrid* g = BrowStringGridCtrl->grid();
        // A cell still being typed into is taken first.
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && g->isAncestorOf(e)) {
            emit g->itemDelegate()->commitData(e);
            emit g->itemDelegate()->closeEditor(e);
        }
        BrowStringGridCtrl->editorModus = false;
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->hide();
    }
    // The list as before: its key range again, the grid display on the first record.
    SetLowHighKey(m_editorLowKey, m_editorHighKey);
    zeigeAnzeige();
    SetAndUpdateBrowser(0, eBrowRefErste, true);
    AnpassungPanels();
}

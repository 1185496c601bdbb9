#pragma once
// The browse panel on a test form, over the test table, with a controller: sort entries Call (key 2), Name
// (key 3), Nummer (key 4); a calculated column "Länge" with the length of the name.
#include "browse/BrowDBGridCtrl.h"
#include "browse/DatenBrowCtrl.h"
#include "browse/hpBrow.h"
#include "browse_fixture.h"

#include <QWidget>

// The controller of the test list: sort entries Call (key 2), Name (key 3), Nummer (key 4); a calculated
// column "Länge" with the length of the name.
class TTestBrowCtrl : public TDatenBrowCtrl
{
public:
    using TDatenBrowCtrl::TDatenBrowCtrl;
    void DoBrowInitSortList() override
    {
        brow->Sortlistitemsclear();
        brow->SortlistItemsadd(QStringLiteral("Call"));
        brow->SortlistItemsadd(QStringLiteral("Name"));
        brow->SortlistItemsadd(QStringLiteral("Nummer"));
    }
    int DoBrowSortList2Key(int i, QString&, QString&) override { return i == 1 ? 3 : i == 2 ? 4 : 2; }
    void DoBrowSetHeaderFooter() override
    {
        TCol2key c2k{};
        c2k[0] = 2;
        c2k[1] = 3;
        c2k[2] = 4;
        TbrFormat fmt{};
        fmt[2] = kbrFormatRechts;
        brow->SetHeaderFooter(QStringLiteral("Call;Name;Nr;Länge;Info"), QStringLiteral("Testliste"), c2k, fmt,
                              QStringLiteral("Call:Call;Name:Name;Nr:Nr"));
    }
};

class BrowPanel : public BrowseFixture
{
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        form = std::make_unique<QWidget>();
        form->resize(640, 400);
    }
    void TearDown() override
    {
        ctrl.reset();
        form.reset();
        BrowseFixture::TearDown();
    }
    ThpBrow* neuesPanel(int browID = 77)
    {
        ctrl.reset();
        delete panel;
        panel = new ThpBrow(form.get());
        panel->setGeometry(0, 0, 640, 400);
        ctrl = std::make_unique<TTestBrowCtrl>(panel, false, db.get(), nullptr);
        ctrl->ConnectEvents();
        panel->OnCalcFields = [](const TBrowZeilenZugriff& z, const QString& feld) -> QVariant {
            if (feld == QStringLiteral("Länge"))
                return QVariant(qlonglong(z.wert(QStringLiteral("Name")).toString().size()));
            return QVariant();
        };
        panel->InitBrowser(browID, db.get(), 2, QString(), QString(), true, nullptr);
        ctrl->UpdateBrow();
        return panel;
    }
    QString zelle(int row, int col) const
    {
        TBrowModel* m = panel->gridCtrl()->model();
        return m->data(m->index(row, col)).toString();
    }
    std::unique_ptr<QWidget> form;
    ThpBrow* panel = nullptr;
    std::unique_ptr<TTestBrowCtrl> ctrl;
};

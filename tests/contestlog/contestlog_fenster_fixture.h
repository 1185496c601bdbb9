#pragma once
// The surroundings of a contest log window under test: the settings and mode table of the test, the rules
// object's look-ups (no progress windows, the own locator JO31AA, no call databases, a prefix look-up that
// knows the German calls: every call starting with "D"), and access to the window's controls.
#include "contest/ContLogAlle.h"
#include "contest/contlog_fixture.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/ToSetups.h"
#include "refdata/ToModi.h"
#include "support/ScopedGlobal.h"
#include "ui/hpEdit.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

inline void testRegelnEinrichten(
    TContLogAlle& r, std::function<void()> beep = [] {})
{
    r.mitFortschritt = false;
    r.beep = std::move(beep);
    r.eigLoc = [] { return QStringLiteral("JO31AA"); };
    r.callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
    r.prefixNachschlagen = [](const QString& call, int, TContLogAlle::PrefixWerte& w) {
        if (!call.startsWith(QLatin1String("D"))) return false;
        w.dxcc = w.wae = QStringLiteral("DL");
        w.cont = QStringLiteral("EU");
        w.wpx = call.left(3);
        w.prefix = call.left(2);
        return true;
    };
    r.landHeute = [](const QString& call, TContLogAlle::LandHeute& l) {
        if (!call.startsWith(QLatin1String("D"))) return false;
        l.dxcc = QStringLiteral("DL");
        l.land = QStringLiteral("Germany");
        l.loc = QStringLiteral("JO40");
        return true;
    };
}

class ContestLogFensterTest : public ContLogTest
{
protected:
    void TearDown() override
    {
        fenster_.reset(); // the window's close work writes to the header tables: before they go
        ContLogTest::TearDown();
    }
    ThpEdit* ed(EntryFeld f) const { return fenster_->feld(f); }
    // The text of a label or button of the window.
    static QString text(const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
        return {};
    }

    ToSetups setups;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    ToModi modi;
    ScopedGlobal<ToModi*> modiGlobal{oModi, &modi}; // the default reports of the modes
    TContestRec rec;
    QDateTime uhr{QDate(2024, 6, 1), QTime(10, 0, 0), Qt::UTC};
    std::unique_ptr<TContestLogStd> fenster_;
};

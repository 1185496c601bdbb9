/*
 * Registers the DXCC choice dialog with the prefix look-up and creates the prefix list's data
 * operations; entferneRefdataFenster undoes both and drops the kept calculator controller. The
 * calculator controller lives in a function-local static between calls.
 */
#include "refdata_fenster/RefdataFenster.h"

#include "core/ToSetups.h"
#include "refdata/PrefixAuswahl.h"
#include "refdata_fenster/DatenPrefixListe.h"
#include "refdata_fenster/KalklocForm.h"
#include "refdata_fenster/PrefAuswahlForm.h"

#include <memory>

namespace {
std::unique_ptr<TToolsKalklocCtrl>& kalkloc()
{
    static std::unique_ptr<TToolsKalklocCtrl> c;
    return c;
}
int setupID()
{
    return oSetups ? int(oSetups->getSetupAllg().setupid) : 0;
}
} // namespace

void erstelleRefdataFenster()
{
    setDxccAuswahlForm(&zeigePrefAuswahl);
    if (!oDatenPrefixFkt) oDatenPrefixFkt = new TDatenPrefixFkt;
}

void entferneRefdataFenster()
{
    setDxccAuswahlForm(nullptr);
    kalkloc().reset();
    delete oDatenPrefixFkt;
    oDatenPrefixFkt = nullptr;
}

bool zeigeKalklocFenster(QString& suebernahme)
{
    auto& c = kalkloc();
    // A controller made under another settings ID is discarded and made anew.
    if (c && c->setupID != setupID()) c.reset();
    if (!c) c = std::make_unique<TToolsKalklocCtrl>();
    c->setupID = setupID();
    const bool behalten = oSetups && oSetups->preloadschecked;
    c->formBehalten = behalten;
    const bool ok = c->Execute();
    if (ok) suebernahme = c->suebernahme;
    // Without preloads the controller is freed after every call.
    if (!behalten) c.reset();
    return ok;
}

TToolsKalklocCtrl* gehaltenerKalklocCtrl()
{
    return kalkloc().get();
}

/*
 * Shows written log files, and starts and stops the output group's services. createToolsServices
 * makes the print service, the tool facade and the memo actions only where their pointers are
 * null, then makes the list-print service. installiereAusgabeII then installs the writers and
 * points TAusgabeUI::zeigeDateiHook at ZeigeGeschriebeneLogDatei, so the default UI can show a
 * written file. destroyToolsServices frees the services in reverse order and nulls each pointer,
 * so a later create builds them anew.
 */
#include "output/LogAnzeige.h"

#include "output/AusgabeUI.h"
#include "output/LogDeckblatt.h"
#include "output/LogEDI.h"
#include "output/LogListe.h"
#include "output/PrintSS.h"
#include "output/ToolsFkt.h"
#include "output/ToolsListeDruck.h"
#include "output/ToolsMemo.h"

QString logDateiHinweis(const QString& cabrilloHinweis)
{
    return cabrilloHinweis.isEmpty() ? QString() : QStringLiteral("Bitte beachten:\r\n") + cabrilloHinweis;
}

void ZeigeGeschriebeneLogDatei(const QString& pfad, const QString& cabrilloHinweis)
{
    // Without the tool facade this call shows nothing.
    if (!oToolsFkt) return;
    // What the editor writes back on OK is the only effect; its answer is not needed here.
    QString text;
    oToolsFkt->EingabeMemo(QStringLiteral("Contest-Log"), nullptr, text, pfad, true, true, true, QString(), nullptr,
                           logDateiHinweis(cabrilloHinweis));
}

void createToolsServices()
{
    if (!oPrintSS) oPrintSS = new TPrintSS;
    if (!oToolsFkt) oToolsFkt = new TToolsFkt;
    if (!oToolsMemoFkt) oToolsMemoFkt = new TToolsMemoFkt;
    createToolsListeDruck();
    installiereAusgabeII();
}

void destroyToolsServices()
{
    destroyToolsListeDruck();
    delete oToolsMemoFkt;
    oToolsMemoFkt = nullptr;
    delete oToolsFkt;
    oToolsFkt = nullptr;
    delete oPrintSS;
    oPrintSS = nullptr;
}

void installiereSchreiber()
{
    installiereEDISchreiber();
    installiereListenSchreiber();
    installiereDeckblattLayout();
}

void installiereAusgabeII()
{
    installiereSchreiber();
    TAusgabeUI::zeigeDateiHook = [](const QString& pfad, const QString& hinweis) {
        ZeigeGeschriebeneLogDatei(pfad, hinweis);
    };
}

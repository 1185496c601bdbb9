#include "ui/UiStart.h"

#include "core/ProgrammFkt.h"
#include "core/ScreenSS.h"
#include "core/Signalton.h"
#include "core/ToSetups.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpPanel.h"

#include <QApplication>
#include <QFont>

namespace {

void verbindeHooks()
{
    uihooks::layoutPv5 = [] { return oSetups && oSetups->getLayout()->Layoutpv5_intern != 0; };
    uihooks::eingPanelColor = [] {
        return oSetups ? TColor(oSetups->getLayout()->EingPanelColor_gc) : TColor(0xFFFFFF);
    };
    uihooks::protokollZeile = [](const QString& s) { hpbrow::ProtokollZeile(s); };
    uihooks::desktopSize = [] {
        return oScreenSS ? QSize(oScreenSS->alldesktopwidth(), oScreenSS->alldesktopheight()) : QSize(1920, 1080);
    };
    uihooks::fontExists = [](const QString& s) { return oScreenSS ? oScreenSS->fontexists(s) : false; };
    hpBlinde = [] { return oSetups && oSetups->getLayout()->Blinde; };

    // Fonts the forms are designed with: "Arial" is Liberation Sans (same metrics) through fontconfig; "Segoe UI"
    // and its semibold face take the same family. The symbol fonts are missing, so symbol buttons use pictures.
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Segoe UI", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Segoe UI Semibold", {"Liberation Sans", "DejaVu Sans"});

    hpSignalton = [] { QApplication::beep(); };
}

} // namespace

ServiceStep uiMeldungenDienst(ToMessages* ersatz)
{
    return {QStringLiteral("oMessages"),
            [ersatz] {
                oMessages = ersatz ? ersatz : new ToMessagesDialoge;
                verbindeHooks();
            },
            [ersatz] {
                hpSignalton = nullptr;
                // The caller's service is not ours to free.
                if (oMessages != ersatz) delete oMessages;
                oMessages = nullptr;
                uihooks::resetDefaults();
            }};
}

#include "ui/UiStart.h"

#include "core/CoreHooks.h"
#include "core/Fortschritt.h"
#include "core/ProgrammFkt.h"
#include "core/ScreenSS.h"
#include "core/Signalton.h"
#include "core/ToSetups.h"
#include "ui/FortschrittWin.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpPanel.h"

#include <QApplication>
#include <QFileDialog>
#include <QFont>

namespace {

corehooks::Dialogs g_vorherigeDialoge;

// The progress window behind the logic's progress display.
class FortschrittFenster : public TFortschrittAnzeige
{
public:
    void UpdateAnzeige(const QString& zeile, int Progresspos, bool& Abbruch, int Neuprogressmax) override
    {
        ctrl.UpdateAnzeige(zeile, Progresspos, Abbruch, Neuprogressmax);
    }
    TFortschrittWinCtrl ctrl;
};

std::unique_ptr<TFortschrittAnzeige> oeffneFortschritt(const QString& caption, const QString& zeile, int max,
                                                       bool mitAbbruch, bool mitGrafik)
{
    // Without windows (a program run without a screen) there is nothing to show.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto f = std::make_unique<FortschrittFenster>();
    f->ctrl.Init(nullptr, caption, zeile, max, mitAbbruch, false, mitGrafik);
    f->ctrl.Execute();
    return f;
}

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

    hpFortschrittOeffnen = &oeffneFortschritt;
    hpSignalton = [] { QApplication::beep(); };

    corehooks::Dialogs& d = corehooks::dialogs();
    g_vorherigeDialoge = d;
    d.fehler = [](const QString&, const QString& text) {
        if (oMessages) oMessages->hpFehler(text);
    };
    d.hinweis = [](const QString& caption, const QString& text) {
        if (oMessages) oMessages->hpHinweis(caption, QString(), text, false);
    };
    d.jaNeinFrage = [](const QString& caption, const QString& text, bool vorgabe) {
        return oMessages ? oMessages->hpJaNeinFrage(caption, QString(), text, vorgabe) : vorgabe;
    };
    d.dateiDialog = [](const corehooks::FileDialogRequest& r) {
        QString start = r.fileName;
        if (!r.startDir.isEmpty()) start = r.fileName.isEmpty() ? r.startDir : r.startDir + "/" + r.fileName;
        QFileDialog dlg(nullptr, r.title, start, corehooks::qtFilter(r.filter));
        dlg.setAcceptMode(r.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dlg.setFileMode(r.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!r.defaultExt.isEmpty()) dlg.setDefaultSuffix(r.defaultExt);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
        return dlg.selectedFiles().first();
    };
}

} // namespace

ServiceStep uiMeldungenDienst(ToMessages* ersatz)
{
    return {QStringLiteral("oMessages"),
            [ersatz] {
                oMessages = ersatz ? ersatz : new ToMessagesDialoge;
                oFortschritt = new ToFortschrittFenster;
                verbindeHooks();
            },
            [ersatz] {
                corehooks::dialogs() = g_vorherigeDialoge;
                hpFortschrittOeffnen = nullptr;
                hpSignalton = nullptr;
                delete oFortschritt;
                oFortschritt = nullptr;
                // The caller's service is not ours to free.
                if (oMessages != ersatz) delete oMessages;
                oMessages = nullptr;
                uihooks::resetDefaults();
            }};
}

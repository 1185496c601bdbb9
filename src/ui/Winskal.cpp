/*
 * Converts between design values laid out for a 96-dpi screen and screen pixels, and scales whole
 * forms to fit the screen. The dpi comes from dpiQuelle and is cached in Bildschirmaufloesung,
 * except in Win10 mode, where it is read again on every query. SkalMode is fixed by InitHighDPI
 * from the platform's DPI awareness and decides which conversion pair acts: the "alt" pair acts
 * only without awareness, the "alt2" pair only with it. ScaleForm logs the form, scales its
 * geometry by dpi/96, and always ends in RescaleForm, which fits the form into the screen height
 * less 50 pixels.
 */
#include "ui/Winskal.h"

#include "platform/AlignLayout.h"
#include "platform/PerMonitorApi.h"
#include "ui/UiHooks.h"
#include "ui/hpForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <cmath>

ToWinskal* oWinskal = nullptr;

namespace {
// Rounds in the current floating-point rounding mode, which by default is to nearest with ties to
// even: 2.5 gives 2 and 3.5 gives 4.
inline int dRound(double x)
{
    return static_cast<int>(std::nearbyint(x));
}
} // namespace

ToWinskal::ToWinskal()
{
    // The default source answers 96, so every conversion returns its input unchanged until
    // something replaces dpiQuelle. InitHighDPI runs last, after the source exists.
    dpiQuelle = [] { return 96; };
    GlobFontScaleVonWindows = 1;
    InitHighDPI();
}

void ToWinskal::InitHighDPI()
{
    // Starts from None, so a process that is neither per-monitor nor system DPI aware keeps it.
    // Per-monitor awareness is checked first and wins.
    SkalMode = enumSkalMode::eSkalModeNone;
    if (PerMonitorApi::IsPerMonitorDpiAware(true))
        SkalMode = enumSkalMode::eSkalModeWin10;
    else if (PerMonitorApi::IsSystemDpiAware(true))
        SkalMode = enumSkalMode::eSkalModeWin7;
}

int ToWinskal::getBildschirmAufloesungDC() const
{
    return dpiQuelle ? dpiQuelle() : 96;
}

int ToWinskal::getBildschirmAufloesung(const ThpForm*)
{
    // A value of zero or less means it has not been read yet. In Win10 mode it is read on every
    // call, because the source may answer differently per monitor. The form argument is not used
    // here.
    if (Bildschirmaufloesung <= 0 || SkalMode == enumSkalMode::eSkalModeWin10)
        Bildschirmaufloesung = getBildschirmAufloesungDC();
    return Bildschirmaufloesung;
}

bool ToWinskal::vergroessert(const ThpForm* f)
{
    return getBildschirmAufloesung(f) > 96;
}

int ToWinskal::Screen2Wertalt(bool FormIstSkaliert, int i, const ThpForm* f)
{
    const int dpi = getBildschirmAufloesung(f);
    // Acts only without DPI awareness and only for a scaled form. Example: dpi 144 and i 30 give
    // round(30*96/144) = 20.
    if (dpi != 96 && FormIstSkaliert && SkalMode == enumSkalMode::eSkalModeNone) return dRound(double(i) * 96 / dpi);
    return i;
}

int ToWinskal::Wert2Screenalt(bool FormIstSkaliert, int i, const ThpForm* f)
{
    const int dpi = getBildschirmAufloesung(f);
    if (dpi != 96 && FormIstSkaliert && SkalMode == enumSkalMode::eSkalModeNone) return dRound(double(i) * dpi / 96);
    return i;
}

int ToWinskal::Wert2Screenalt2(bool FormIstSkaliert, int i, const ThpForm* f)
{
    const int dpi = getBildschirmAufloesung(f);
    // The reverse condition of the "alt" pair: it acts only when the process is DPI aware.
    // Example: dpi 120 and i 10 give round(12.5) = 12, because the tie rounds to even.
    if (dpi != 96 && FormIstSkaliert && SkalMode != enumSkalMode::eSkalModeNone) return dRound(double(i) * dpi / 96);
    return i;
}

int ToWinskal::Screen2Wertalt2(bool FormIstSkaliert, int i, const ThpForm* f)
{
    const int dpi = getBildschirmAufloesung(f);
    if (dpi != 96 && FormIstSkaliert && SkalMode != enumSkalMode::eSkalModeNone) return dRound(double(i) * 96 / dpi);
    return i;
}

int ToWinskal::Wert2ScreenX(int i, const ThpForm* f, bool schrift, enumFontFaktor e)
{
    if (!f) return i;
    // Only a form marked as scaled in one of its four ways takes the dpi step. Without DPI
    // awareness, font values (schrift) of a form scaled now or originally also keep their value.
    // The form's font factor is applied in every case after the dpi step.
    if (f->Scaled || f->Form_origscaled || f->Form_warscaled || f->Form_neuscaled) {
        const int dpi = getBildschirmAufloesung(f);
        const bool bleibt =
            dpi == 96 || (SkalMode == enumSkalMode::eSkalModeNone && schrift && (f->Scaled || f->Form_origscaled));
        if (!bleibt) i = dRound(double(i) * dpi / 96);
    }
    return f->MultFontFaktor(i, e);
}

int ToWinskal::Screen2WertX(int i, const ThpForm* f, bool schrift, enumFontFaktor e)
{
    if (!f) return i;
    if (f->Scaled || f->Form_origscaled || f->Form_warscaled || f->Form_neuscaled) {
        const int dpi = getBildschirmAufloesung(f);
        const bool bleibt =
            dpi == 96 || (SkalMode == enumSkalMode::eSkalModeNone && schrift && (f->Scaled || f->Form_origscaled));
        if (!bleibt) i = dRound(double(i) * 96 / dpi);
    }
    return f->DivFontFaktor(i, e);
}

bool ToWinskal::Skal10(ThpForm* f, bool)
{
    // Records the form's Scaled state before deciding. In Win10 mode the answer is false whatever
    // Scaled is; otherwise the answer is Scaled.
    f->Form_origscaled = f->Scaled;
    if (SkalMode == enumSkalMode::eSkalModeWin10) return false;
    return f->Scaled;
}

void ToWinskal::ScaleRichEditInForm(ThpForm* f)
{
    // Acts only in Win10 mode. Point sizes go through the alt2 conversion without a form. Fonts
    // that carry a pixel size report a point size of -1 and are skipped.
    if (SkalMode != enumSkalMode::eSkalModeWin10 || !f) return;
    const bool skaliert = f->Form_neuscaled || f->Scaled || f->Form_origscaled;
    for (QTextEdit* e : f->findChildren<QTextEdit*>()) {
        QFont fo = e->font();
        if (fo.pointSize() > 0) {
            fo.setPointSize(Screen2Wertalt2(skaliert, fo.pointSize(), nullptr));
            e->setFont(fo);
        }
    }
}

static bool istFest(const ThpForm* f)
{
    // A form counts as fixed unless its border is sizeable; the scale-like-not-sizeable flag
    // forces fixed even for a sizeable border.
    return f->Form_scale_wie_nosizeable ||
           (f->BorderStyle != TFormBorderStyle::bsSizeable && f->BorderStyle != TFormBorderStyle::bsSizeToolWin);
}

bool ToWinskal::ScaleForm(ThpForm* f, bool, QWidget* testobject)
{
    if (!f) return false;
    const int dpi = getBildschirmAufloesung(f);
    const QScreen* scr = f->screen();
    const int monitorPpi = scr ? int(scr->logicalDotsPerInchX()) : 96;
    QString mode = SkalMode == enumSkalMode::eSkalModeWin10  ? " 10 "
                   : SkalMode == enumSkalMode::eSkalModeWin7 ? " 7 "
                                                             : " None ";
    QString zeile = "ScaleF: " + f->objectName() + mode;
    if (f->Scaled) zeile += " s ";
    if (f->Form_warscaled) zeile += " w ";
    zeile +=
        QString("%1 %2 96 %3 %4 %5").arg(dpi).arg(f->PixelsPerInch).arg(monitorPpi).arg(f->width()).arg(f->height());
    uihooks::protokollZeile(zeile);

    bool result;
    // Three cases. A form already scaled gets only its rich-edit fonts converted and is fitted,
    // returning true. At 96 dpi the form is only fitted, returning false. Any other form is scaled
    // by p percent.
    if (f->Scaled || f->Form_warscaled) {
        f->Form_neuscaled = true;
        ScaleRichEditInForm(f);
        RescaleForm(f);
        result = true;
    } else if (dpi == 96) {
        RescaleForm(f);
        result = false;
    } else {
        // p is trunc(dpi*100/96); for example dpi 120 gives 125 and dpi 144 gives 150.
        const int p = ProzentFaktor(dpi);
        const bool fest = istFest(f);
        const bool maximiert = f->isMaximized();
        const QRect alt = f->geometry();
        const int testHoeheAlt = testobject ? testobject->height() : 1;

        // A fixed form scales as a whole, its own size included. A sizeable form scales only its
        // child widgets that are not windows; its own geometry is set near the end from the
        // geometry saved before scaling.
        auto skaliere = [&](int m, int d) {
            if (fest)
                vcl::ScaleBy(f, m, d);
            else
                for (QObject* o : f->children())
                    if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) vcl::ChangeScale(c, m, d);
        };
        skaliere(p, 100);
        if (testobject) {
            const int neu = testobject->height();
            // Corrects overgrowth measured on testobject: if it grew more than 10% beyond p, half
            // the excess is scaled back. Example: p 125 and old height 20 give the limit
            // round(27.5) = 28. A new height of 30 gives e = round(30/25*100) - 100 = 20, s = 10,
            // and a scaling by 100/110.
            if (neu > dRound(p * (testHoeheAlt * 1.1) / 100)) {
                const int e = dRound(neu / (p * double(testHoeheAlt) / 100) * 100) - 100;
                const int s = dRound(e / 2.0);
                skaliere(100, 100 + s);
            }
        }
        if (gridsZurueckskalieren) gridsZurueckskalieren(f, p);
        // Toolbars are scaled back by 100/p, and their direct children are moved to the top row (y
        // = 0).
        for (QToolBar* tb : f->findChildren<QToolBar*>()) {
            vcl::ScaleBy(tb, 100, p);
            for (QWidget* b : tb->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                b->move(b->x(), 0);
        }
        if (maximiert) f->showMaximized();
        f->Form_neuscaled = true;
        const int sh = uihooks::screenSize(f).height();
        // A fixed form taller than the screen height less 50 is shrunk. Example: sh 1000 and
        // height 1100 give q = 950*100/1100 = 86.
        if (f->height() > sh - 50 && fest) {
            const int q = (sh - 50) * 100 / std::max(1, f->height());
            vcl::ScaleBy(f, q, 100);
        }
        if (spaltenbreitenSkalieren) spaltenbreitenSkalieren(f, dpi);
        // Widgets carrying the SAPLinie property are kept 2 pixels high after scaling.
        for (QWidget* w : f->findChildren<QWidget*>())
            if (w->property("SAPLinie").toBool()) w->resize(w->width(), 2);
        // A sizeable form that is neither maximized nor minimized gets its saved position and size
        // multiplied by dpi/96, with integer truncation.
        if (!fest && !f->isMaximized() && !f->isMinimized())
            f->setGeometry(dpi * alt.left() / 96, dpi * alt.top() / 96, dpi * alt.width() / 96,
                           dpi * alt.height() / 96);
        RescaleForm(f);
        result = true;
    }
    uihooks::protokollZeile(QString("ScaleF out:%1 %2").arg(f->width()).arg(f->height()));
    return result;
}

void ToWinskal::RescaleForm(ThpForm* f)
{
    if (!f) return;
    uihooks::protokollZeile(QString("wsrf1:%1 %2").arg(f->width()).arg(f->height()));
    const QSize scr = uihooks::screenSize(f);
    const int SW = scr.width(), SH = scr.height(), Hmax = SH - 50;
    // Only fixed forms that are not AutoSize are resized here.
    const bool frei = istFest(f) && !f->AutoSize;
    auto skaliere = [&](int q) {
        vcl::ScaleBy(f, q, 100);
        f->Form_SkalFaktorRescale = q;
    };
    int W = f->width(), H = f->height();
    // The growth step runs only at 96 dpi, with the Pv5 layout on, norescale off, and the form
    // smaller than the screen in some direction. The height grows by 15%, capped at Hmax, and only
    // if that gains more than 20 pixels. Example: H 600 and Hmax 1030 give T 690 and a factor of
    // 115.
    if (getBildschirmAufloesung(f) == 96 && !f->Form_norescale && (H < Hmax || W < SW) && uihooks::layoutPv5() &&
        frei && H > 0) {
        const int T = std::min(dRound(H * 1.15), Hmax);
        if (T - H > 20) skaliere(T * 100 / H);
    }
    W = f->width();
    H = f->height();
    // The shrink step runs only if no rescale factor was recorded yet, including one from the
    // growth step above. It depends on height alone. Example: H 1200 and Hmax 1030 give a factor
    // of 85.
    if ((H > Hmax || W > SW) && f->Form_SkalFaktorRescale == 0 && frei && H > Hmax) skaliere(Hmax * 100 / H);
    uihooks::protokollZeile(QString("wsrf2:%1 %2").arg(f->width()).arg(f->height()));
}

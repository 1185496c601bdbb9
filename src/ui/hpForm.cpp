/*
 * Implements the base form. The constructor copies Scaled into Form_warscaled, records the index
 * of the current screen and gives a font without a point size 9 points. The design-unit
 * conversions go through oWinskal with the form's scaling form. A screen change runs the base
 * event processing between the before and after DPI hooks. F1 looks for a help context from the
 * focused control upward, and the transparent modal display lays a dark cover over the window
 * below while the modal loop runs.
 */
#include "ui/hpForm.h"
#include "core/ToSetups.h"
#include "ui/hpBitBtn.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <cmath>

ThpForm::ThpForm(QWidget* parent) : vcl::TVclForm(parent)
{
    // Taken once at construction; a later change of Scaled does not reach Form_warscaled.
    Form_warscaled = Scaled;
    MonitorNum = aktuelleMonitorNummer();
    // A font set in pixels answers -1 as point size; it gets 9 points so FontSize and the font
    // factors have a point size to work from.
    if (QFont f = font(); f.pointSize() <= 0) {
        f.setPointSize(9);
        setFont(f);
    }
}

ThpForm::~ThpForm() = default;

int ThpForm::Wert2ScreenX(int i, bool schrift, enumFontFaktor e)
{
    try {
        ThpForm* f = GetSkalForm();
        // Without oWinskal the value passes unchanged; when GetSkalForm answers none, this form is
        // used.
        if (!oWinskal) return i;
        return oWinskal->Wert2ScreenX(i, f ? f : this, schrift, e);
    } catch (...) {
        return i; // a failed conversion leaves the value as it is
    }
}

int ThpForm::Screen2WertX(int i, bool schrift, enumFontFaktor e)
{
    try {
        ThpForm* f = GetSkalForm();
        if (!oWinskal) return i;
        return oWinskal->Screen2WertX(i, f ? f : this, schrift, e);
    } catch (...) {
        return i;
    }
}

int ThpForm::FontSize() const
{
    return font().pointSize() > 0 ? font().pointSize() : 9;
}

void ThpForm::setFontSize(int pt)
{
    QFont f = font();
    f.setPointSize(pt);
    setFont(f);
}

bool ThpForm::BerechneFontFaktor(bool erzwingen)
{
    // Factors other than 0 and 1 are kept unless erzwingen is set. Example: a 12-point font gives
    // 12 / 9 ≈ 1.333 for all three factors and the answer true, because the font differs from the
    // 9-point design size.
    if (Form_SkalFaktorFontFont != 1 && Form_SkalFaktorFontFont != 0 && !erzwingen) return true;
    Form_SkalFaktorFontFont = FontSize() / 9.0;
    Form_SkalFaktorFontHeight = Form_SkalFaktorFontFont;
    Form_SkalFaktorFontWidth = Form_SkalFaktorFontFont;
    return FontSize() != 9;
}

int ThpForm::ShowTransparentModal(QWidget* AParent)
{
    // The newer layout darkens the client area of the window below (the given one, else the main window)
    // while the form is shown.
    QPointer<QWidget> decke;
    if (oSetups && oSetups->pv7erlaubt) {
        QWidget* unten = AParent;
        if (!unten) {
            unten = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
            // The form itself is never the window to darken.
            if (unten == this) unten = nullptr;
        }
        if (unten && unten->isVisible()) {
            // A child of unten held by a QPointer: if unten is destroyed during the modal loop,
            // the pointer turns null and the delete below does nothing.
            decke = new QWidget(unten);
            decke->setObjectName(QStringLiteral("transparentCover"));
            // The cover lets mouse input through to the window below; its rectangle is set once
            // and does not follow a later resize of unten.
            decke->setAttribute(Qt::WA_TransparentForMouseEvents);
            decke->setAutoFillBackground(true);
            QPalette p = decke->palette();
            p.setColor(QPalette::Window, QColor(0, 0, 0, 96));
            decke->setPalette(p);
            decke->setGeometry(unten->rect());
            decke->show();
            decke->raise();
        }
    }
    const int r = ShowModal();
    delete decke;
    return r;
}

void ThpForm::KeinFlackern(bool b, bool)
{
    // Only b set restores full opacity; false changes nothing.
    if (b) setWindowOpacity(1.0);
}

int ThpForm::aktuelleMonitorNummer() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int i = int(screens.indexOf(screen()));
    // A screen missing from the list (-1) counts as screen 0.
    return i < 0 ? 0 : i;
}

void ThpForm::RescaleZweiterMonitor()
{
    const int n = aktuelleMonitorNummer();
    // Only dialog-border forms are rescaled on a monitor change, and MonitorNum is only updated in
    // that case.
    if (n != MonitorNum && BorderStyle == TFormBorderStyle::bsDialog) {
        MonitorNum = n;
        if (oWinskal) oWinskal->RescaleForm(this);
    }
}

bool ThpForm::HilfeZu(const QWidget* w)
{
    // The walk ends at the control's window, so owners of the window are never asked.
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const int ctx = w->property("HelpContext").toInt();
        if (ctx != 0) {
            // A found context consumes F1 even when hpHilfeZeigen is not set.
            if (hpHilfeZeigen) hpHilfeZeigen(ctx);
            return true;
        }
    }
    return false;
}

void ThpForm::keyPressEvent(QKeyEvent* e)
{
    // F1 alone or with only the keypad modifier; any other modifier goes to the base handling.
    if (e->key() == Qt::Key_F1 && !(e->modifiers() & ~Qt::KeypadModifier)) {
        const QWidget* fokus = QApplication::focusWidget();
        // A focus outside this form falls back to the form's own help context.
        if (!fokus || !isAncestorOf(fokus)) fokus = this;
        if (HilfeZu(fokus)) {
            e->accept();
            return;
        }
    }
    vcl::TVclForm::keyPressEvent(e);
}

bool ThpForm::event(QEvent* e)
{
    if (e->type() == QEvent::ScreenChangeInternal) {
        // Without a recorded DPI (aktnew 0), 96 is passed as the old DPI.
        const int alt = aktnew ? aktnew : 96;
        const int neu = screen() ? int(screen()->logicalDotsPerInchX()) : 96;
        DoFormBeforeMonitorDpiChanged(this, alt, neu);
        const bool r = vcl::TVclForm::event(e);
        DoFormAfterMonitorDpiChanged(this, alt, neu);
        return r;
    }
    return vcl::TVclForm::event(e);
}

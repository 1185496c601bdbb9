/*
 * Builds and drives a locator calculation dialog that does three jobs: the distance in km and the
 * direction in degrees between two locators, a locator to coordinates in one of three notations,
 * and coordinates to a locator. TToolsKalklocCtrl owns the window and creates one of two layouts.
 * With a host panel it creates the card form TToolsKalklocFormPV7, whose content panel showform
 * and hideform move between the host and the form. Without one it creates the single-window
 * TToolsKalklocForm. Both layouts copy a TToolsKalklocCtrlRec to and from their widgets through
 * TToolsKalklocBindung. Each button reads the record from the widgets, lets the controller's
 * shared rechner compute into it, and writes it back.
 */
#include "refdata_fenster/KalklocForm.h"

#include "core/ToSetups.h"
#include "ui/Layout.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"
#include "ui/hpPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

namespace {

// Fixed width of the single-window form; the group boxes are this minus 12 px margins on both
// sides.
constexpr int kBreite = 560;

// Creates a single-line label 20 px high at the given place; `fett` only switches the label's own
// font to bold and keeps its family and size.
QLabel* text(ThpForm* f, QWidget* parent, const QString& t, int x, int y, int w, bool fett = false)
{
    auto* l = f->Create<QLabel>(parent);
    l->setText(t);
    l->setGeometry(x, y, w, 20);
    if (fett) {
        QFont ft = l->font();
        ft.setBold(true);
        l->setFont(ft);
    }
    return l;
}

ThpBitBtn* knopf(ThpForm* f, QWidget* parent, const QString& caption, int x, int y, int w = 100)
{
    // Each button is 28 px high; only width and position vary between callers.
    auto* b = f->Create<ThpBitBtn>(parent);
    b->setCaption(caption);
    b->setGeometry(x, y, w, 28);
    return b;
}

// A locator edit: upper case, at most six characters plus room for a mistyped seventh.
ThpEdit* locEdit(ThpForm* f, QWidget* parent, int x, int y)
{
    // setMaxLength(8) is the only length limit here; nothing in this helper rejects a seventh or
    // eighth character.
    auto* e = f->Create<ThpEdit>(parent);
    e->setGeometry(x, y, 90, 24);
    e->setMaxLength(8);
    // Upper-cases on textEdited, which fires only for user input, so setText below does not
    // re-enter the lambda. setText moves the cursor to the end, so the old position is put back.
    // Example: typing "a" at position 2 of "JOab" keeps the cursor at 3, not 4.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString g = t.toUpper();
        if (g != t) {
            const int p = e->cursorPosition();
            e->setText(g);
            e->setCursorPosition(p);
        }
    });
    return e;
}

// A number edit: whole numbers or numbers with decimals (',' or '.'), no sign; at most 3 digits before the mark.
ThpEdit* zahlEdit(ThpForm* f, QWidget* parent, bool dezimal, int x, int y, int w = 60)
{
    auto* e = f->Create<ThpEdit>(parent);
    // The data type decides how GetValueX in leseInt/leseDouble reads the text, so it must match
    // the validator below.
    e->DataType = dezimal ? hpeditdatatype::dtDouble : hpeditdatatype::dtLongint;
    e->setGeometry(x, y, w, 24);
    e->setAlignment(TAlignment::taRightJustify);
    // QRegularExpressionValidator matches the whole text. Examples: "12", "12,5" and "7.123456"
    // pass, while "1234", "-5" and "1,1234567" are refused. The empty text also matches, because
    // every part is optional.
    const QRegularExpression muster(dezimal ? QStringLiteral("\\d{0,3}([.,]\\d{0,6})?") : QStringLiteral("\\d{0,3}"));
    e->setValidator(new QRegularExpressionValidator(muster, e));
    return e;
}

QComboBox* richtung(ThpForm* f, QWidget* parent, bool breite, int x, int y)
{
    // Index 0 is Nord or West and index 1 is Süd or Ost; the record's eSBRicht/eSLRicht fields
    // store these indices as they are.
    auto* c = f->Create<QComboBox>(parent);
    c->addItems(breite ? QStringList{QStringLiteral("Nord"), QStringLiteral("Süd")}
                       : QStringList{QStringLiteral("West"), QStringLiteral("Ost")});
    c->setGeometry(x, y, 70, 24);
    return c;
}

int leseInt(ThpEdit* e)
{
    // The 0 start value is what comes back whenever GetValueX leaves v unwritten.
    int v = 0;
    e->GetValueX(v);
    return v;
}

double leseDouble(ThpEdit* e)
{
    double v = 0;
    e->GetValueX(v);
    return v;
}

} // namespace

// ---- controller ---------------------------------------------------------------------------------------------

TToolsKalklocCtrl::TToolsKalklocCtrl() = default;

// Giving a host panel here is what makes ErstelleForm choose the card form.
TToolsKalklocCtrl::TToolsKalklocCtrl(QWidget* Aufpanel) : aufpanel(Aufpanel) {}

TToolsKalklocCtrl::~TToolsKalklocCtrl()
{
    // hideform first puts panelAllgemein back under its own form, so that Qt's parent ownership
    // removes it together with the form instead of leaving it in the host panel.
    hideform();
    DestroyForm();
}

void TToolsKalklocCtrl::ErstelleForm(std::function<void()> Fktuebernahme)
{
    // A form that already exists is kept, and the Fktuebernahme of a later call is dropped; this
    // is how Execute reuses a form kept with formBehalten.
    if (Form) return;
    // The choice depends only on aufpanel. The new form is parented to the active window, which
    // may be null when no window of the application is active.
    if (aufpanel)
        Form = std::make_unique<TToolsKalklocFormPV7>(this, std::move(Fktuebernahme), QApplication::activeWindow());
    else
        Form = std::make_unique<TToolsKalklocForm>(this, QApplication::activeWindow());
}

TToolsKalklocForm* TToolsKalklocCtrl::form() const
{
    // TToolsKalklocFormPV7 derives from ThpForm and TToolsKalklocBindung, not from
    // TToolsKalklocForm, so at most one of form() and formPV7() is non-null; both are null while
    // no form exists.
    return qobject_cast<TToolsKalklocForm*>(Form.get());
}

TToolsKalklocFormPV7* TToolsKalklocCtrl::formPV7() const
{
    return qobject_cast<TToolsKalklocFormPV7*>(Form.get());
}

void TToolsKalklocCtrl::showform()
{
    // Does nothing for the single-window form or without a host panel, so it needs ErstelleForm to
    // have created the card form first.
    TToolsKalklocFormPV7* f = formPV7();
    if (!f || !aufpanel) return;
    // The host panel takes the card panel's size (470 x 330) before the panel is reparented into
    // it at its top-left corner.
    aufpanel->resize(f->panelAllgemein->size());
    f->panelAllgemein->setParent(aufpanel);
    f->panelAllgemein->move(0, 0);
    f->panelAllgemein->show();
    aktiv = true;
}

bool TToolsKalklocCtrl::hideform()
{
    // Returns false and changes nothing when the panel is not shown, so calling it twice, as the
    // destructor may, is harmless.
    if (!aktiv) return false;
    aktiv = false;
    if (TToolsKalklocFormPV7* f = formPV7()) {
        // Reparenting hides a widget in Qt, so show() is needed to keep the panel visible inside
        // its own form.
        f->panelAllgemein->setParent(f);
        f->panelAllgemein->move(0, 0);
        f->panelAllgemein->show();
    }
    return true;
}

QString TToolsKalklocCtrl::GetErgebnis() const
{
    TToolsKalklocFormPV7* f = formPV7();
    // The locator currently shown on the card form, or an empty string for the single-window form
    // or when no form exists.
    return f ? f->getResult() : QString();
}

void TToolsKalklocCtrl::DestroyForm()
{
    Form.reset();
}

bool TToolsKalklocCtrl::Execute()
{
    // Starts from a default record each time, so a kept form is refilled with the record's
    // defaults rather than keeping the last input.
    TToolsKalklocCtrlRec R;
    ErstelleForm();
    aktiv = true;
    bool ok = false;
    // Only the existing form type is filled; the other pointer is null, as noted at form().
    auto datenIn = [this](const TToolsKalklocCtrlRec& r) {
        if (form()) form()->DatenInForm(r);
        if (formPV7()) formPV7()->DatenInForm(r);
    };
    auto datenAus = [this](TToolsKalklocCtrlRec& r) {
        if (form()) form()->DatenAusForm(r);
        if (formPV7()) formPV7()->DatenAusForm(r);
    };
    try {
        datenIn(R);
        // The record is read back only when the dialog ends with mrOk; on any other result R is
        // discarded and false is returned.
        if (Form->ShowTransparentModal() == vcl::mrOk) {
            datenAus(R);
            ok = true;
        }
    } catch (const std::exception&) {
        // If showing or reading the form throws, the result falls back to the form's own modal
        // result. R is then not read back.
        ok = Form && Form->ModalResult() == vcl::mrOk;
    }
    aktiv = false;
    // Without formBehalten the form is destroyed after every run, so the next Execute builds a
    // fresh one.
    if (!formBehalten) DestroyForm();
    return ok;
}

// ---- window -------------------------------------------------------------------------------------------------

TToolsKalklocForm::TToolsKalklocForm(TToolsKalklocCtrl* ctrl, QWidget* parent)
    : ThpForm(parent), TToolsKalklocBindung(ctrl)
{
    // The window has fixed size 560 x 516 before layout scaling. This is derived from gy/gh/sy/sh
    // and the button row below.
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowTitle(QStringLiteral("Locatorberechnungen"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    setFont(f);

    text(this, this, QStringLiteral("Berechnungen"), 12, 6, 300, true);
    text(this, this, QStringLiteral("Entfernungsberechnung"), 12, 30, 300, true);
    text(this, this, QStringLiteral("Locator 1"), 12, 56, 80);
    eLoc1 = locEdit(this, this, 92, 54);
    text(this, this, QStringLiteral("Locator 2"), 12, 86, 80);
    eLoc2 = locEdit(this, this, 92, 84);
    btnEntfernung = knopf(this, this, QStringLiteral("berechnen"), 200, 68);
    text(this, this, QStringLiteral("QRB (km) : "), 320, 56, 90);
    lQRB = text(this, this, QString(), 410, 56, 120, true);
    text(this, this, QStringLiteral("Beam (grd) :"), 320, 86, 90);
    lBeam = text(this, this, QString(), 410, 86, 120, true);
    // The distance result goes to lQRB and lBeam through the record, not directly from the button.
    connect(btnEntfernung, &vcl::TVclButton::OnClick, this, [this] { btnEntfernungClick(); });

    text(this, this, QStringLiteral("Koordinaten-Umrechnungen"), 12, 122, 300, true);
    text(this, this, QStringLiteral("Gradangabe"), 12, 148, 80);
    eGradauswahl = Create<QComboBox>(this);
    eGradauswahl->addItems(
        {QStringLiteral("grd, min, sec"), QStringLiteral("grd, min (dec)"), QStringLiteral("grd (dec)")});
    eGradauswahl->setGeometry(92, 146, 150, 24);
    // Any index change, including one made by code, swaps the visible group boxes.
    connect(eGradauswahl, &QComboBox::currentIndexChanged, this, [this] { zeigeNotation(); });

    // Worked numbers: the coordinate boxes start at 178 and are 124 high. The search boxes start
    // at 178 + 124 + 8 = 310 and are 150 high.
    const int gy = 178, gh = 124, sy = gy + gh + 8, sh = 150;
    // Three pairs of group boxes share the same geometry, one per notation (1 = deg/min/sec, 2 =
    // deg + decimal min, 3 = decimal deg); zeigeNotation keeps only the chosen pair visible.
    for (int n = 0; n < 3; ++n) {
        QGroupBox* k = Create<QGroupBox>(this);
        k->setTitle(QStringLiteral("Suche Koordinaten"));
        k->setGeometry(12, gy, kBreite - 24, gh);
        Koordinaten[size_t(n)] = k;
        text(this, k, QStringLiteral("Locator"), 10, 24, 60);
        eKLoc[size_t(n)] = locEdit(this, k, 70, 22);
        btnKoordinaten[size_t(n)] = knopf(this, k, QStringLiteral("berechnen"), 170, 20);
        // n is captured by value, so each button passes its own notation number 1..3 to the click
        // handler.
        connect(btnKoordinaten[size_t(n)], &vcl::TVclButton::OnClick, this, [this, n] { btnKoordinatenClick(n + 1); });
        text(this, k, QStringLiteral("Breite"), 10, 60, 60);
        text(this, k, QStringLiteral("Länge"), 10, 90, 60);

        QGroupBox* s = Create<QGroupBox>(this);
        s->setTitle(QStringLiteral("Suche Locator"));
        s->setGeometry(12, sy, kBreite - 24, sh);
        Suchen[size_t(n)] = s;
        text(this, s, QStringLiteral("Breite"), 10, 30, 60);
        text(this, s, QStringLiteral("Länge"), 10, 62, 60);
        eSBRicht[size_t(n)] = richtung(this, s, true, 350, 28);
        eSLRicht[size_t(n)] = richtung(this, s, false, 350, 60);
        text(this, s, QStringLiteral("Locator"), 10, 104, 60);
        lSLoc[size_t(n)] = text(this, s, QString(), 70, 104, 100, true);
        btnSuchen[size_t(n)] = knopf(this, s, QStringLiteral("berechnen"), 190, 100);
        connect(btnSuchen[size_t(n)], &vcl::TVclButton::OnClick, this, [this, n] { btnSuchenClick(n + 1); });
    }
    // Result labels of the coordinates.
    auto ergebnis = [this](int n, int x, int y, int w = 70) {
        return text(this, Koordinaten[size_t(n)], {}, x, y, w, true);
    };
    // Notation 1 gets degree, minute, second and direction labels for latitude (y 60) and
    // longitude (y 90). Notation 2 has no seconds and a wider minute label for decimals. Notation
    // 3 has only a wide degree label.
    lKBgrad1 = ergebnis(0, 70, 60);
    lKBmin1 = ergebnis(0, 150, 60);
    lKBsec1 = ergebnis(0, 230, 60);
    lbricht1 = ergebnis(0, 320, 60);
    lKLgrad1 = ergebnis(0, 70, 90);
    lKLmin1 = ergebnis(0, 150, 90);
    lKLsec1 = ergebnis(0, 230, 90);
    llricht1 = ergebnis(0, 320, 90);
    lKBgrad2 = ergebnis(1, 70, 60);
    lKBmin2 = ergebnis(1, 150, 60, 110);
    lbricht2 = ergebnis(1, 320, 60);
    lKLgrad2 = ergebnis(1, 70, 90);
    lKLmin2 = ergebnis(1, 150, 90, 110);
    llricht2 = ergebnis(1, 320, 90);
    lKBgrad3 = ergebnis(2, 70, 60, 120);
    lbricht3 = ergebnis(2, 320, 60);
    lKLgrad3 = ergebnis(2, 70, 90, 120);
    llricht3 = ergebnis(2, 320, 90);
    // Coordinate edits with their unit labels.
    auto einheit = [this](int n, const char* t, int x, int y) {
        text(this, Suchen[size_t(n)], QString::fromUtf8(t), x, y, 30);
    };
    QGroupBox* s1 = Suchen[0];
    // Notation 1 takes whole numbers only; in notation 2 only the minutes and in notation 3 the
    // degrees accept decimals.
    esbgrad1 = zahlEdit(this, s1, false, 70, 28, 50);
    esbmin1 = zahlEdit(this, s1, false, 160, 28, 50);
    esbsec1 = zahlEdit(this, s1, false, 250, 28, 50);
    eslgrad1 = zahlEdit(this, s1, false, 70, 60, 50);
    eslmin1 = zahlEdit(this, s1, false, 160, 60, 50);
    eslsec1 = zahlEdit(this, s1, false, 250, 60, 50);
    for (int y : {30, 62}) {
        einheit(0, "grd", 124, y);
        einheit(0, "min", 214, y);
        einheit(0, "sec", 304, y);
    }
    QGroupBox* s2 = Suchen[1];
    esbgrad2 = zahlEdit(this, s2, false, 70, 28, 50);
    esbmin2 = zahlEdit(this, s2, true, 160, 28, 100);
    eslgrad2 = zahlEdit(this, s2, false, 70, 60, 50);
    eslmin2 = zahlEdit(this, s2, true, 160, 60, 100);
    for (int y : {30, 62}) {
        einheit(1, "grd", 124, y);
        einheit(1, "min", 264, y);
    }
    QGroupBox* s3 = Suchen[2];
    esbgrad3 = zahlEdit(this, s3, true, 70, 28, 120);
    eslgrad3 = zahlEdit(this, s3, true, 70, 60, 120);
    for (int y : {30, 62})
        einheit(2, "grd", 194, y);
    // All twelve number edits report to this form's eventFilter, which validates a value when the
    // edit loses focus.
    for (ThpEdit* e : {esbgrad1, esbmin1, esbsec1, eslgrad1, eslmin1, eslsec1, esbgrad2, esbmin2, eslgrad2, eslmin2,
                       esbgrad3, eslgrad3})
        e->installEventFilter(this);

    // The button row sits 12 px below the search boxes: 310 + 150 + 12 = 472. The cancel button is
    // at x = 560 - 12 - 240 - 8 = 300 and the take-over button at x = 428.
    const int by = sy + sh + 12;
    btnEndePv4 = Create<ThpBitBtn>(this);
    btnEndePv4->sethpKind(bkCancel);
    btnEndePv4->setGeometry(kBreite - 12 - 2 * 120 - 8, by, 120, 32);
    btnuebernahme = Create<ThpBitBtn>(this);
    btnuebernahme->sethpKind(bkUebernahme);
    // The take-over button carries mrOk as its modal result. It starts disabled and is enabled
    // only by btnSuchenClick.
    btnuebernahme->setModalResult(vcl::mrOk);
    btnuebernahme->setGeometry(kBreite - 12 - 120, by, 120, 32);
    btnuebernahme->setEnabled(false);
    setFixedSize(kBreite, by + 32 + 12);

    // Index 0 may already be current, so currentIndexChanged would not fire; zeigeNotation is
    // therefore called directly.
    eGradauswahl->setCurrentIndex(0);
    zeigeNotation();
    if (oLayout) oLayout->FormPv4(this, false, true, true, nullptr);
    // The look may have scaled the controls: the window takes what they need.
    const QRect kinder = childrenRect();
    // Each dimension only ever grows: the window covers its widest and lowest child plus a 13 px
    // margin.
    setFixedSize(std::max(width(), kinder.right() + 13), std::max(height(), kinder.bottom() + 13));
}

TToolsKalklocRechner& TToolsKalklocBindung::rechner() const
{
    // Both layouts use the one calculator held by the controller, so its state, such as
    // suebernahme, is shared with the controller.
    return Ctrl->rechner;
}

void TToolsKalklocBindung::bindungInForm(const TToolsKalklocCtrlRec& R, bool leerOhneRichtung)
{
    // The whole record is kept so that bindungAusForm can start from it. This carries over fields
    // that have no widget in this layout and the result labels, which are never read back.
    m_rec = R;
    eLoc1->setText(R.eLoc1_s);
    eLoc2->setText(R.eLoc2_s);
    lQRB->setText(R.lQRB_s);
    lBeam->setText(R.lBeam_s);
    const std::pair<QLabel*, const QString*> labels[] = {
        {lKBgrad1, &R.lKBgrad1_s}, {lKBmin1, &R.lKBmin1_s},   {lKBsec1, &R.lKBsec1_s},   {lKLgrad1, &R.lKLgrad1_s},
        {lKLmin1, &R.lKLmin1_s},   {lKLsec1, &R.lKLsec1_s},   {llricht1, &R.llricht1_s}, {lbricht1, &R.lbricht1_s},
        {lKBgrad2, &R.lKBgrad2_s}, {lKBmin2, &R.lKBmin2_s},   {lKLgrad2, &R.lKLgrad2_s}, {lKLmin2, &R.lKLmin2_s},
        {llricht2, &R.llricht2_s}, {lbricht2, &R.lbricht2_s}, {lKBgrad3, &R.lKBgrad3_s}, {lKLgrad3, &R.lKLgrad3_s},
        {llricht3, &R.llricht3_s}, {lbricht3, &R.lbricht3_s}};
    for (const auto& [l, t] : labels)
        l->setText(*t);
    // With leerOhneRichtung, a notation whose latitude or longitude direction index is negative
    // shows empty edits instead of its numbers. Example: eSBRicht2_i = -1 clears esbgrad2,
    // esbmin2, eslgrad2 and eslmin2.
    const bool leer1 = leerOhneRichtung && (R.eSBRicht1_i < 0 || R.eSLRicht1_i < 0),
               leer2 = leerOhneRichtung && (R.eSBRicht2_i < 0 || R.eSLRicht2_i < 0),
               leer3 = leerOhneRichtung && (R.eSBRicht3_i < 0 || R.eSLRicht3_i < 0);
    // Generic lambda, so it passes the int fields and the double fields to SetValue with their own
    // types.
    auto zeige = [](ThpEdit* e, auto v, bool leer) {
        if (leer)
            e->clear();
        else
            e->SetValue(v);
    };
    zeige(esbgrad1, R.esbgrad1_i, leer1);
    zeige(esbmin1, R.esbmin1_i, leer1);
    zeige(esbsec1, R.esbsec1_i, leer1);
    zeige(eslgrad1, R.eslgrad1_i, leer1);
    zeige(eslmin1, R.eslmin1_i, leer1);
    zeige(eslsec1, R.eslsec1_i, leer1);
    zeige(esbgrad2, R.esbgrad2_i, leer2);
    zeige(esbmin2, R.esbmin2_d, leer2);
    zeige(eslgrad2, R.eslgrad2_i, leer2);
    zeige(eslmin2, R.eslmin2_d, leer2);
    zeige(esbgrad3, R.esbgrad3_d, leer3);
    zeige(eslgrad3, R.eslgrad3_d, leer3);
    const int sb[3] = {R.eSBRicht1_i, R.eSBRicht2_i, R.eSBRicht3_i};
    const int sl[3] = {R.eSLRicht1_i, R.eSLRicht2_i, R.eSLRicht3_i};
    for (int i = 0; i < 3; ++i) {
        // A negative index leaves the combo box with no selection, which matches the cleared edits
        // above.
        eSBRicht[size_t(i)]->setCurrentIndex(sb[i]);
        eSLRicht[size_t(i)]->setCurrentIndex(sl[i]);
    }
}

void TToolsKalklocBindung::bindungAusForm(TToolsKalklocCtrlRec& R) const
{
    // Starts from the last record written in, then overwrites only what the user can edit here;
    // the result labels keep their record values.
    R = m_rec;
    R.eLoc1_s = eLoc1->text();
    R.eLoc2_s = eLoc2->text();
    R.esbgrad1_i = leseInt(esbgrad1);
    R.esbmin1_i = leseInt(esbmin1);
    R.esbsec1_i = leseInt(esbsec1);
    R.eslgrad1_i = leseInt(eslgrad1);
    R.eslmin1_i = leseInt(eslmin1);
    R.eslsec1_i = leseInt(eslsec1);
    R.esbgrad2_i = leseInt(esbgrad2);
    R.esbmin2_d = leseDouble(esbmin2);
    R.eslgrad2_i = leseInt(eslgrad2);
    R.eslmin2_d = leseDouble(eslmin2);
    R.esbgrad3_d = leseDouble(esbgrad3);
    R.eslgrad3_d = leseDouble(eslgrad3);
    R.eSBRicht1_i = eSBRicht[0]->currentIndex();
    R.eSBRicht2_i = eSBRicht[1]->currentIndex();
    R.eSBRicht3_i = eSBRicht[2]->currentIndex();
    R.eSLRicht1_i = eSLRicht[0]->currentIndex();
    R.eSLRicht2_i = eSLRicht[1]->currentIndex();
    R.eSLRicht3_i = eSLRicht[2]->currentIndex();
}

void TToolsKalklocBindung::pruefeBeimVerlassen(ThpEdit* e, QObject* kontext)
{
    // m_inPruefung blocks a nested check when the check itself causes another focus-out. Hidden
    // edits, those of the notations not shown, are skipped.
    if (m_inPruefung || !e->isVisible()) return;
    // The six degree edits go to PruefeGrad; all minute and second edits go to PruefeMinSek.
    const bool grad =
        e == esbgrad1 || e == eslgrad1 || e == esbgrad2 || e == eslgrad2 || e == esbgrad3 || e == eslgrad3;
    // Read as a double even for the whole-number edits, so one value type serves both checks.
    const double v = leseDouble(e);
    m_inPruefung = true;
    const bool ok =
        grad ? rechner().PruefeGrad(v, e == esbgrad1 || e == esbgrad2 || e == esbgrad3) : rechner().PruefeMinSek(v);
    m_inPruefung = false;
    if (!ok) {
        // Back into the edit once the focus change in progress is over.
        QPointer<ThpEdit> ziel(e);
        // A zero-delay timer runs after the current focus change is done. Calling setFocus right
        // away would be overridden by the widget that is receiving focus. The QPointer skips the
        // call if the edit has been deleted meanwhile, and kontext drops the timer with its owner.
        QTimer::singleShot(0, kontext, [ziel] {
            if (ziel) {
                ziel->setFocus(Qt::OtherFocusReason);
                ziel->selectAll();
            }
        });
    }
}

int TToolsKalklocForm::notation() const
{
    const int i = eGradauswahl->currentIndex();
    // Maps combo index 0, 1, 2 to notations 1, 2, 3; -1 (no selection) also gives 1.
    return i == 1 ? 2 : i == 2 ? 3 : 1;
}

void TToolsKalklocForm::zeigeNotation()
{
    const int n = notation();
    for (int i = 0; i < 3; ++i) {
        Koordinaten[size_t(i)]->setVisible(i + 1 == n);
        Suchen[size_t(i)]->setVisible(i + 1 == n);
    }
}

void TToolsKalklocForm::DatenInForm(const TToolsKalklocCtrlRec& R)
{
    // The single-window form shows every notation's edits unchanged, so directions never clear
    // them here.
    bindungInForm(R, false);
    const QString* lokatoren[3] = {&R.eKLoc1_s, &R.eKLoc2_s, &R.eKLoc3_s};
    const QString* gesucht[3] = {&R.lsloc1_s, &R.lsloc2_s, &R.lsloc3_s};
    // Each notation has its own locator edit and its own result label, filled from the matching
    // record field.
    for (size_t i = 0; i < 3; ++i) {
        eKLoc[i]->setText(*lokatoren[i]);
        lSLoc[i]->setText(*gesucht[i]);
    }
}

void TToolsKalklocForm::DatenAusForm(TToolsKalklocCtrlRec& R) const
{
    bindungAusForm(R);
    R.eKLoc1_s = eKLoc[0]->text();
    R.eKLoc2_s = eKLoc[1]->text();
    R.eKLoc3_s = eKLoc[2]->text();
    R.lsloc1_s = lSLoc[0]->text();
    R.lsloc2_s = lSLoc[1]->text();
    R.lsloc3_s = lSLoc[2]->text();
}

void TToolsKalklocForm::btnEntfernungClick()
{
    TToolsKalklocCtrlRec R;
    // Round trip: widgets → record → calculator → record → widgets. The results reach the labels
    // only through DatenInForm.
    DatenAusForm(R);
    rechner().BerechneEntfernung(R);
    DatenInForm(R);
}

void TToolsKalklocForm::btnKoordinatenClick(int n)
{
    TToolsKalklocCtrlRec R;
    DatenAusForm(R);
    // Only the conversion for the clicked notation's box runs; the other boxes keep their old
    // results.
    if (n == 1) rechner().Koordinaten1(R);
    if (n == 2) rechner().Koordinaten2(R);
    if (n == 3) rechner().Koordinaten3(R);
    DatenInForm(R);
}

void TToolsKalklocForm::btnSuchenClick(int n)
{
    TToolsKalklocCtrlRec R;
    DatenAusForm(R);
    // Any n other than 1 or 2 falls to GetLoc3.
    const bool ok = n == 1 ? rechner().GetLoc1(R) : n == 2 ? rechner().GetLoc2(R) : rechner().GetLoc3(R);
    DatenInForm(R);
    // Only a locator really computed can be taken over.
    if (ok && !rechner().suebernahme.isEmpty()) btnuebernahme->setEnabled(true);
}

bool TToolsKalklocForm::eventFilter(QObject* o, QEvent* e)
{
    // Popup and window-activation reasons are ignored. Opening a combo list or switching to
    // another window does not validate; only focus moving inside the window does.
    if (e->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(e);
        if (auto* edit = qobject_cast<ThpEdit*>(o);
            edit && fe->reason() != Qt::PopupFocusReason && fe->reason() != Qt::ActiveWindowFocusReason)
            pruefeBeimVerlassen(edit, this);
    }
    // The event is always passed on and never consumed, so the edit still handles its own
    // focus-out.
    return ThpForm::eventFilter(o, e);
}

// ---- the newer layout's card form ---------------------------------------------------------------------------

namespace {

// Size of the card panel; the host panel is resized to it by showform.
constexpr int kKarteBreite = 470, kKarteHoehe = 330;

// A heading of a card: bold, a fifth larger than the layout's font, in the highlight blue.
QLabel* kartenTitel(ThpForm* f, QWidget* parent, const QString& t)
{
    QLabel* l = text(f, parent, t, 12, 8, kKarteBreite - 60, true);
    QFont ft = l->font();
    // Uses the layout's FontSize when one is set and positive, otherwise the label's own size.
    // Example: FontSize 10 gives 12 pt; without it a 9 pt label gives lround(10.8) = 11 pt.
    const int fs = oSetups && oSetups->getLayout() ? oSetups->getLayout()->FontSize : 0;
    ft.setPointSize(int(std::lround(1.2 * (fs > 0 ? fs : ft.pointSize()))));
    l->setFont(ft);
    // The height is fixed to the scaled font so that the larger title is not clipped by the 20 px
    // that text() sets.
    l->setFixedHeight(l->fontMetrics().height() + 4);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, vcl::toQColor(0xD56A00));
    l->setPalette(p);
    return l;
}

} // namespace

TToolsKalklocFormPV7::TToolsKalklocFormPV7(TToolsKalklocCtrl* ctrl, std::function<void()> Fktuebernahme,
                                           QWidget* parent)
    : ThpForm(parent), TToolsKalklocBindung(ctrl), m_uebernahme(std::move(Fktuebernahme))
{
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowTitle(QStringLiteral("Locatorberechnungen"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    setFont(f);
    // panelAllgemein holds all content so that showform can move it into a host panel as a whole.
    // setAutoFillBackground makes it paint its own background there.
    panelAllgemein = Create<QWidget>(this);
    panelAllgemein->setObjectName(QStringLiteral("panelAllgemein"));
    panelAllgemein->setAutoFillBackground(true);
    panelAllgemein->setGeometry(0, 0, kKarteBreite, kKarteHoehe);
    text(this, panelAllgemein, QStringLiteral("Berechnungen"), 12, 4, 200, true);
    CardPanelAlle = Create<QStackedWidget>(panelAllgemein);
    // The card stack sits below the 26 px header and fills the remaining 304 px.
    CardPanelAlle->setGeometry(0, 26, kKarteBreite, kKarteHoehe - 26);
    auto karte = [this](const char* name) {
        auto* k = Create<QWidget>(CardPanelAlle);
        k->setObjectName(QLatin1String(name));
        CardPanelAlle->addWidget(k);
        return k;
    };
    CardWas = karte("CardWas");
    CardLocLoc = karte("CardLocLoc");
    CardGradLoc = karte("CardGradLoc");
    CardLocGrad = karte("CardLocGrad");
    // Every card has a close button at the top right; the job cards a way back at the top left.
    const QWidget* karten[] = {CardWas, CardLocLoc, CardGradLoc, CardLocGrad};
    // Four close buttons at x 436, one per card. Cards 2–4 also get a back arrow at x 410, stored
    // in imgzurueck[0..2]; the eventFilter turns clicks and keys on it into a return to CardWas.
    for (int i = 0; i < 4; ++i) {
        auto* b = Create<ThpBitBtn>(const_cast<QWidget*>(karten[i]));
        b->setObjectName(QStringLiteral("btnschliessen%1").arg(i + 1));
        b->sethpKind(bkKClose);
        b->hpKindPv5 = bkKClose;
        b->setCaption(QString());
        b->setGeometry(kKarteBreite - 34, 6, 24, 24);
        connect(b, &vcl::TVclButton::OnClick, this, [this] { btnschliessenClick(); });
        btnschliessen[size_t(i)] = b;
        if (i == 0) continue;
        auto* z = Create<QLabel>(const_cast<QWidget*>(karten[i]));
        z->setObjectName(QStringLiteral("imgzurueck%1").arg(i));
        z->setPixmap(style()->standardIcon(QStyle::SP_ArrowLeft).pixmap(16, 16));
        z->setGeometry(kKarteBreite - 60, 10, 20, 20);
        z->setCursor(Qt::PointingHandCursor);
        z->setFocusPolicy(Qt::StrongFocus);
        z->installEventFilter(this);
        imgzurueck[size_t(i - 1)] = z;
    }

    // The choice of the job.
    kartenTitel(this, CardWas, QStringLiteral("Berechnung auswählen"));
    const char* const linkTexte[] = {"Entfernung zwischen zwei Locatorfeldern", "Locator -> Koordinaten",
                                     "Koordinaten -> Locator"};
    // The three links are placed 34 px apart. StrongFocus makes them reachable by keyboard and
    // WA_Hover makes them receive hover events. The eventFilter maps their order to cards: link 1
    // → CardLocLoc, link 2 → CardLocGrad, link 3 → CardGradLoc.
    for (int i = 0; i < 3; ++i) {
        QLabel* l = text(this, CardWas, QString::fromUtf8(linkTexte[i]), 24, 60 + 34 * i, 320);
        l->setObjectName(QStringLiteral("link%1").arg(i + 1));
        l->setCursor(Qt::PointingHandCursor);
        l->setFocusPolicy(Qt::StrongFocus);
        l->setAttribute(Qt::WA_Hover);
        l->installEventFilter(this);
        links[size_t(i)] = l;
    }

    // Distance and beam.
    kartenTitel(this, CardLocLoc, QStringLiteral("Entfernungsberechnung"));
    text(this, CardLocLoc, QStringLiteral("Entferung und Richtung zwischen folgenden Locator-Feldern:"), 12, 44,
         kKarteBreite - 24);
    text(this, CardLocLoc, QStringLiteral("Locator 1"), 24, 76, 80);
    eLoc1 = locEdit(this, CardLocLoc, 104, 74);
    text(this, CardLocLoc, QStringLiteral("Locator 2"), 24, 106, 80);
    eLoc2 = locEdit(this, CardLocLoc, 104, 104);
    btnEntfernung = knopf(this, CardLocLoc, QStringLiteral("berechnen"), 220, 88);
    connect(btnEntfernung, &vcl::TVclButton::OnClick, this, [this] { btnEntfernungClick(); });
    text(this, CardLocLoc, QStringLiteral("ermittelte Werte:"), 12, 150, 200, true);
    text(this, CardLocLoc, QStringLiteral("QRB (km) : "), 24, 176, 90);
    lQRB = text(this, CardLocLoc, QString(), 114, 176, 120, true);
    text(this, CardLocLoc, QStringLiteral("Beam (grd) :"), 24, 202, 90);
    lBeam = text(this, CardLocLoc, QString(), 114, 202, 120, true);

    // Coordinates to locator.
    auto notationen = [this](QWidget* k, int y) {
        text(this, k, QStringLiteral("Schreibweise der Koordinaten"), 12, y + 2, 180);
        auto* c = Create<QComboBox>(k);
        c->addItems({QStringLiteral("grd, min, sec"), QStringLiteral("grd, min (dec)"), QStringLiteral("grd (dec)")});
        c->setGeometry(196, y, 150, 24);
        // activated fires only on user choice. The setCurrentIndex calls in eGradauswahl1Change
        // therefore do not call back into it.
        connect(c, &QComboBox::activated, this, [this](int i) { eGradauswahl1Change(i); });
        return c;
    };
    kartenTitel(this, CardGradLoc, QStringLiteral("Locatorermittlung"));
    eGradauswahl1 = notationen(CardGradLoc, 44);
    CardPanelSuchen = Create<QStackedWidget>(CardGradLoc);
    // Inner stack of the coordinate inputs: one page per notation, switched by
    // eGradauswahl1Change.
    CardPanelSuchen->setGeometry(0, 76, kKarteBreite, 90);
    for (int n = 0; n < 3; ++n) {
        auto* k = Create<QWidget>(CardPanelSuchen);
        k->setObjectName(QStringLiteral("CardSuchen%1").arg(n + 1));
        CardPanelSuchen->addWidget(k);
        CardSuchen[size_t(n)] = k;
        text(this, k, QStringLiteral("Breite"), 12, 8, 60);
        text(this, k, QStringLiteral("Länge"), 12, 40, 60);
        eSBRicht[size_t(n)] = richtung(this, k, true, 360, 6);
        eSLRicht[size_t(n)] = richtung(this, k, false, 360, 38);
    }
    auto einheit = [this](int n, const char* t, int x, int y) {
        text(this, CardSuchen[size_t(n)], QString::fromUtf8(t), x, y, 30);
    };
    esbgrad1 = zahlEdit(this, CardSuchen[0], false, 72, 6, 50);
    esbmin1 = zahlEdit(this, CardSuchen[0], false, 162, 6, 50);
    esbsec1 = zahlEdit(this, CardSuchen[0], false, 252, 6, 50);
    eslgrad1 = zahlEdit(this, CardSuchen[0], false, 72, 38, 50);
    eslmin1 = zahlEdit(this, CardSuchen[0], false, 162, 38, 50);
    eslsec1 = zahlEdit(this, CardSuchen[0], false, 252, 38, 50);
    esbgrad2 = zahlEdit(this, CardSuchen[1], false, 72, 6, 50);
    esbmin2 = zahlEdit(this, CardSuchen[1], true, 162, 6, 100);
    eslgrad2 = zahlEdit(this, CardSuchen[1], false, 72, 38, 50);
    eslmin2 = zahlEdit(this, CardSuchen[1], true, 162, 38, 100);
    esbgrad3 = zahlEdit(this, CardSuchen[2], true, 72, 6, 120);
    eslgrad3 = zahlEdit(this, CardSuchen[2], true, 72, 38, 120);
    // Unit labels for all three notation pages, placed at latitude (y 8) and longitude (y 40).
    for (int y : {8, 40}) {
        einheit(0, "grd", 126, y);
        einheit(0, "min", 216, y);
        einheit(0, "sec", 306, y);
        einheit(1, "grd", 126, y);
        einheit(1, "min", 266, y);
        einheit(2, "grd", 196, y);
    }
    for (ThpEdit* e : {esbgrad1, esbmin1, esbsec1, eslgrad1, eslmin1, eslsec1, esbgrad2, esbmin2, eslgrad2, eslmin2,
                       esbgrad3, eslgrad3})
        e->installEventFilter(this);
    text(this, CardGradLoc, QStringLiteral("ermittelter Locator:"), 12, 180, 140, true);
    lSLoc3 = text(this, CardGradLoc, QString(), 156, 180, 100, true);
    btnSuchen3 = knopf(this, CardGradLoc, QStringLiteral("berechnen"), 270, 174);
    connect(btnSuchen3, &vcl::TVclButton::OnClick, this, [this] { btnSuchen3Click(); });
    // Unlike the single-window form, this button has no modal result; btnuebernahmeClick decides
    // what taking over means.
    btnuebernahme = Create<ThpBitBtn>(CardGradLoc);
    btnuebernahme->sethpKind(bkUebernahme);
    // x = 470 - 132 = 338 and y = 330 - 26 - 44 = 260 inside the card, which is 304 high.
    btnuebernahme->setGeometry(kKarteBreite - 12 - 120, kKarteHoehe - 26 - 44, 120, 32);
    btnuebernahme->setEnabled(false);
    connect(btnuebernahme, &vcl::TVclButton::OnClick, this, [this] { btnuebernahmeClick(); });

    // Locator to coordinates: one locator, the coordinates in the notation chosen.
    kartenTitel(this, CardLocGrad, QStringLiteral("Koordinaten berechnen"));
    eGradauswahl2 = notationen(CardLocGrad, 44);
    text(this, CardLocGrad, QStringLiteral("Locator"), 12, 80, 60);
    eKLoc3 = locEdit(this, CardLocGrad, 72, 78);
    btnKoordinaten3 = knopf(this, CardLocGrad, QStringLiteral("berechnen"), 180, 76);
    connect(btnKoordinaten3, &vcl::TVclButton::OnClick, this, [this] { btnKoordinaten3Click(); });
    text(this, CardLocGrad, QStringLiteral("ermittelte Koordinaten:"), 12, 116, 200, true);
    CardPanelKoordinaten = Create<QStackedWidget>(CardLocGrad);
    // Inner stack of the result labels, kept on the same notation as CardPanelSuchen.
    CardPanelKoordinaten->setGeometry(0, 140, kKarteBreite, 70);
    for (int n = 0; n < 3; ++n) {
        auto* k = Create<QWidget>(CardPanelKoordinaten);
        k->setObjectName(QStringLiteral("CardKoordinaten%1").arg(n + 1));
        CardPanelKoordinaten->addWidget(k);
        CardKoordinaten[size_t(n)] = k;
        text(this, k, QStringLiteral("Breite"), 12, 6, 60);
        text(this, k, QStringLiteral("Länge"), 12, 36, 60);
    }
    auto ergebnis = [this](int n, int x, int y, int w = 70) {
        return text(this, CardKoordinaten[size_t(n)], {}, x, y, w, true);
    };
    lKBgrad1 = ergebnis(0, 72, 6);
    lKBmin1 = ergebnis(0, 152, 6);
    lKBsec1 = ergebnis(0, 232, 6);
    lbricht1 = ergebnis(0, 322, 6);
    lKLgrad1 = ergebnis(0, 72, 36);
    lKLmin1 = ergebnis(0, 152, 36);
    lKLsec1 = ergebnis(0, 232, 36);
    llricht1 = ergebnis(0, 322, 36);
    lKBgrad2 = ergebnis(1, 72, 6);
    lKBmin2 = ergebnis(1, 152, 6, 110);
    lbricht2 = ergebnis(1, 322, 6);
    lKLgrad2 = ergebnis(1, 72, 36);
    lKLmin2 = ergebnis(1, 152, 36, 110);
    llricht2 = ergebnis(1, 322, 36);
    lKBgrad3 = ergebnis(2, 72, 6, 120);
    lbricht3 = ergebnis(2, 322, 6);
    lKLgrad3 = ergebnis(2, 72, 36, 120);
    llricht3 = ergebnis(2, 322, 36);

    setFixedSize(kKarteBreite, kKarteHoehe);
    // Selects notation 1 in both combo boxes and their inner pages before the choice card is
    // shown.
    eGradauswahl1Change(0);
    CardPanelAlle->setCurrentWidget(CardWas);
    if (oLayout) oLayout->FormPv4(this, false, true, true, nullptr);
}

int TToolsKalklocFormPV7::notation() const
{
    const int i = eGradauswahl1->currentIndex();
    return i == 1 ? 2 : i == 2 ? 3 : 1;
}

QString TToolsKalklocFormPV7::getResult() const
{
    // The locator for the notation currently chosen. It is empty after a notation change, since
    // eGradauswahl1Change clears it.
    return lSLoc3->text();
}

void TToolsKalklocFormPV7::zeigeKarte(QWidget* karte)
{
    CardPanelAlle->setCurrentWidget(karte);
    // The cursor goes to the card's first field (the first card: its first link).
    QWidget* erstes = karte == CardLocLoc    ? static_cast<QWidget*>(eLoc1)
                      : karte == CardGradLoc ? static_cast<QWidget*>(eGradauswahl1)
                      : karte == CardLocGrad ? static_cast<QWidget*>(eKLoc3)
                                             : static_cast<QWidget*>(links[0]);
    erstes->setFocus(Qt::OtherFocusReason);
}

void TToolsKalklocFormPV7::eGradauswahl1Change(int index)
{
    // Both lists show the same notation; its cards come up in both inner panels; the old locator goes.
    for (QComboBox* c : {eGradauswahl1, eGradauswahl2})
        if (c->currentIndex() != index) c->setCurrentIndex(index);
    // Notation is read after the sync, so both inner stacks follow the same choice. Example: index
    // 2 in eGradauswahl2 gives n = 3 and pages CardSuchen[2] and CardKoordinaten[2].
    const int n = notation();
    CardPanelSuchen->setCurrentWidget(CardSuchen[size_t(n - 1)]);
    CardPanelKoordinaten->setCurrentWidget(CardKoordinaten[size_t(n - 1)]);
    lSLoc3->clear();
}

void TToolsKalklocFormPV7::DatenInForm(const TToolsKalklocCtrlRec& R)
{
    // Here a negative direction clears that notation's inputs, so a default record leaves them
    // empty rather than showing numbers.
    bindungInForm(R, true);
    eKLoc3->setText(R.eKLoc3_s);
    const int n = notation();
    // Only the result of the notation now chosen is shown, in the single label.
    lSLoc3->setText(n == 2 ? R.lsloc2_s : n == 3 ? R.lsloc3_s : R.lsloc1_s);
}

void TToolsKalklocFormPV7::DatenAusForm(TToolsKalklocCtrlRec& R) const
{
    bindungAusForm(R);
    // The one locator edit serves all three notations, the one result label likewise.
    R.eKLoc1_s = R.eKLoc2_s = R.eKLoc3_s = eKLoc3->text();
    R.lsloc1_s = R.lsloc2_s = R.lsloc3_s = lSLoc3->text();
}

void TToolsKalklocFormPV7::btnEntfernungClick()
{
    TToolsKalklocCtrlRec R;
    DatenAusForm(R);
    rechner().BerechneEntfernung(R);
    DatenInForm(R);
}

void TToolsKalklocFormPV7::btnKoordinaten3Click()
{
    TToolsKalklocCtrlRec R;
    DatenAusForm(R);
    // All three conversions run, so the result pages of every notation are filled and switching
    // notation shows them without recomputing.
    rechner().Koordinaten1(R);
    rechner().Koordinaten2(R);
    rechner().Koordinaten3(R);
    DatenInForm(R);
}

void TToolsKalklocFormPV7::btnSuchen3Click()
{
    TToolsKalklocCtrlRec R;
    DatenAusForm(R);
    const int n = notation();
    // The search follows the chosen notation, and the take-over button is enabled on the same
    // terms as in the single-window form.
    const bool ok = n == 2 ? rechner().GetLoc2(R) : n == 3 ? rechner().GetLoc3(R) : rechner().GetLoc1(R);
    DatenInForm(R);
    if (ok && !rechner().suebernahme.isEmpty()) btnuebernahme->setEnabled(true);
}

void TToolsKalklocFormPV7::btnschliessenClick()
{
    // Hosted in a ThpPanel, the panel closes with the host's animation; in any other case the
    // dialog ends with mrCancel.
    if (auto* host = qobject_cast<ThpPanel*>(panelAllgemein->parentWidget()))
        host->AnimClose();
    else
        setModalResult(vcl::mrCancel);
}

void TToolsKalklocFormPV7::btnuebernahmeClick()
{
    // With a take-over callback from the controller, that callback runs and the form stays open;
    // without one the dialog ends with mrOk, which Execute reads.
    if (m_uebernahme)
        m_uebernahme();
    else
        setModalResult(vcl::mrOk);
}

void TToolsKalklocFormPV7::linkHervorheben(QLabel* l, bool an)
{
    QFont ft = l->font();
    ft.setUnderline(an);
    l->setFont(ft);
    QPalette p = l->palette();
    // Highlighted links are blue and underlined; unhighlighted ones are black, whatever the
    // palette had before.
    p.setColor(QPalette::WindowText, an ? QColor(Qt::blue) : QColor(Qt::black));
    l->setPalette(p);
}

bool TToolsKalklocFormPV7::eventFilter(QObject* o, QEvent* e)
{
    auto* l = qobject_cast<QLabel*>(o);
    // Only the three links and three back arrows get the card handling below; every other object
    // goes straight to the focus check.
    const auto link = l ? std::find(links.begin(), links.end(), l) : links.end();
    const auto zurueck = l ? std::find(imgzurueck.begin(), imgzurueck.end(), l) : imgzurueck.end();
    if (link != links.end() || zurueck != imgzurueck.end()) {
        // A back arrow always leads to CardWas; a link leads to the card at its own index.
        QWidget* ziel = CardWas;
        if (link != links.end()) {
            QWidget* const ziele[] = {CardLocLoc, CardLocGrad, CardGradLoc};
            ziel = ziele[link - links.begin()];
        }
        switch (e->type()) {
        case QEvent::HoverEnter:
        case QEvent::Enter:
        case QEvent::FocusIn:
            // Hover and focus highlight only the links; the back arrows do not change their look.
            if (link != links.end()) linkHervorheben(l, true);
            break;
        case QEvent::HoverLeave:
        case QEvent::Leave:
        case QEvent::FocusOut:
            if (link != links.end()) linkHervorheben(l, false);
            break;
        case QEvent::MouseButtonRelease:
            zeigeKarte(ziel);
            // Mouse release and Return, Enter or Space switch cards and consume the event; all
            // other events go on to the base filter.
            return true;
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
                zeigeKarte(ziel);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    // The same validation on focus-out as in the single-window form; labels pass through here too,
    // but the ThpEdit cast leaves them out.
    if (e->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(e);
        if (auto* edit = qobject_cast<ThpEdit*>(o);
            edit && fe->reason() != Qt::PopupFocusReason && fe->reason() != Qt::ActiveWindowFocusReason)
            pruefeBeimVerlassen(edit, this);
    }
    return ThpForm::eventFilter(o, e);
}

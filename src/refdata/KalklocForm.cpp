/*
 * Builds and drives the locator calculator dialog. The controller creates the window on demand,
 * fills it from a fresh data record, runs it modally and reads the record back only when it closes
 * with mrOk. Inside the window every compute button makes the same round trip: the edits are read
 * into a record that starts from the last record shown, the controller's calculator fills in
 * results, and the record is shown again. Three overlapping group pairs hold the three angle
 * notations, and only the pair for the chosen notation is visible. The number edits are watched
 * for focus loss, so a value out of range sends the focus back.
 */
#include "refdata/KalklocForm.h"

#include "core/ToSetups.h"
#include "ui/Layout.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

// Fixed dialog width in pixels. The group boxes and the two bottom buttons are placed from it, and
// the final size may still grow once the look is applied.
constexpr int kBreite = 560;

// Creates a label owned by the form at a fixed position, 20 pixels high. Result labels are made
// bold so computed values stand apart from captions.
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

// Creates a bit button 28 pixels high; the caller connects its click.
ThpBitBtn* knopf(ThpForm* f, QWidget* parent, const QString& caption, int x, int y, int w = 100)
{
    auto* b = f->Create<ThpBitBtn>(parent);
    b->setCaption(caption);
    b->setGeometry(x, y, w, 28);
    return b;
}

// A locator edit: upper case, at most six characters plus room for a mistyped seventh.
ThpEdit* locEdit(ThpForm* f, QWidget* parent, int x, int y)
{
    auto* e = f->Create<ThpEdit>(parent);
    e->setGeometry(x, y, 90, 24);
    e->setMaxLength(8);
    // Upper-cases what the user types and puts the cursor back where it was: typing 'j' after
    // 'JO3' gives 'JO3J' with the cursor still at the end. textEdited fires only for user edits,
    // so the setText here does not start the slot again.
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
    // The data type follows the dezimal flag, which also decides whether DatenAusForm reads the
    // edit with leseInt or leseDouble.
    e->DataType = dezimal ? hpeditdatatype::dtDouble : hpeditdatatype::dtLongint;
    e->setGeometry(x, y, w, 24);
    e->setAlignment(TAlignment::taRightJustify);
    // The validator matches the whole text. '12', '12,5' and '.75' pass, while '1234', '-3' or a
    // second decimal mark are refused as typed. An empty text is allowed.
    const QRegularExpression muster(dezimal ? QStringLiteral("\\d{0,3}([.,]\\d{0,6})?") : QStringLiteral("\\d{0,3}"));
    e->setValidator(new QRegularExpressionValidator(muster, e));
    return e;
}

// Hemisphere choice: index 0 is north or west and index 1 is south or east. DatenInForm and
// DatenAusForm move these indices into and out of the record unchanged.
QComboBox* richtung(ThpForm* f, QWidget* parent, bool breite, int x, int y)
{
    auto* c = f->Create<QComboBox>(parent);
    c->addItems(breite ? QStringList{QStringLiteral("Nord"), QStringLiteral("Süd")}
                       : QStringList{QStringLiteral("West"), QStringLiteral("Ost")});
    c->setGeometry(x, y, 70, 24);
    return c;
}

int leseInt(ThpEdit* e)
{
    // Preset to 0, so the result is 0 if GetValueX leaves the local untouched.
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

TToolsKalklocCtrl::~TToolsKalklocCtrl()
{
    // Frees the window if it still exists, for example when formBehalten kept it after the last
    // Execute.
    DestroyForm();
}

void TToolsKalklocCtrl::ErstelleForm()
{
    // Creates the window only once and reuses a kept window. The parent is whatever window is
    // active when the window is first created.
    if (!Form) Form = std::make_unique<TToolsKalklocForm>(this, QApplication::activeWindow());
}

void TToolsKalklocCtrl::DestroyForm()
{
    Form.reset();
}

bool TToolsKalklocCtrl::Execute()
{
    // A default record is filled in below, so each run opens with the record's defaults rather
    // than the previous run's inputs, even when the window was kept.
    TToolsKalklocCtrlRec R;
    ErstelleForm();
    // aktiv is true for as long as the modal window is open.
    aktiv = true;
    bool ok = false;
    try {
        Form->DatenInForm(R);
        // Only a close with mrOk, which the take-over button carries, copies the window back into
        // R.
        if (Form->ShowTransparentModal() == vcl::mrOk) {
            Form->DatenAusForm(R);
            ok = true;
        }
    } catch (const std::exception&) {
        // If an exception escapes, the result falls back to how the window was closed, provided
        // the window still exists.
        ok = Form && Form->ModalResult() == vcl::mrOk;
    }
    aktiv = false;
    // formBehalten is read here, after the run, so a change made while the window was open still
    // applies to this run.
    if (!formBehalten) DestroyForm();
    return ok;
}

// ---- window -------------------------------------------------------------------------------------------------

TToolsKalklocForm::TToolsKalklocForm(TToolsKalklocCtrl* ctrl, QWidget* parent) : ThpForm(parent), Ctrl(ctrl)
{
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
    connect(btnEntfernung, &vcl::TVclButton::OnClick, this, [this] { btnEntfernungClick(); });

    text(this, this, QStringLiteral("Koordinaten-Umrechnungen"), 12, 122, 300, true);
    text(this, this, QStringLiteral("Gradangabe"), 12, 148, 80);
    eGradauswahl = Create<QComboBox>(this);
    eGradauswahl->addItems(
        {QStringLiteral("grd, min, sec"), QStringLiteral("grd, min (dec)"), QStringLiteral("grd (dec)")});
    eGradauswahl->setGeometry(92, 146, 150, 24);
    // Changing the notation swaps which group pair is visible.
    connect(eGradauswahl, &QComboBox::currentIndexChanged, this, [this] { zeigeNotation(); });

    // Coordinate groups start at gy and locator groups sit 8 pixels below them: gy=178 and gh=124
    // give sy=310.
    const int gy = 178, gh = 124, sy = gy + gh + 8, sh = 150;
    // Each notation gets its own pair at identical positions. Only one pair is shown at a time, so
    // the pairs overlay each other.
    for (int n = 0; n < 3; ++n) {
        QGroupBox* k = Create<QGroupBox>(this);
        k->setTitle(QStringLiteral("Suche Koordinaten"));
        k->setGeometry(12, gy, kBreite - 24, gh);
        Koordinaten[size_t(n)] = k;
        text(this, k, QStringLiteral("Locator"), 10, 24, 60);
        eKLoc[size_t(n)] = locEdit(this, k, 70, 22);
        btnKoordinaten[size_t(n)] = knopf(this, k, QStringLiteral("berechnen"), 170, 20);
        // n is captured by value, so each button passes its own notation number, 1 to 3.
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
        // Creates an empty bold result label inside the coordinates group with index n. The second
        // and third notations use wider labels because their minutes or degrees carry decimals.
        return text(this, Koordinaten[size_t(n)], {}, x, y, w, true);
    };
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
    // First notation: whole-number degrees, minutes and seconds for latitude in the row at y 28
    // and for longitude at y 60.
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
    // Second notation: whole degrees with decimal minutes.
    esbmin2 = zahlEdit(this, s2, true, 160, 28, 100);
    eslgrad2 = zahlEdit(this, s2, false, 70, 60, 50);
    eslmin2 = zahlEdit(this, s2, true, 160, 60, 100);
    for (int y : {30, 62}) {
        einheit(1, "grd", 124, y);
        einheit(1, "min", 264, y);
    }
    QGroupBox* s3 = Suchen[2];
    // Third notation: decimal degrees only.
    esbgrad3 = zahlEdit(this, s3, true, 70, 28, 120);
    eslgrad3 = zahlEdit(this, s3, true, 70, 60, 120);
    for (int y : {30, 62})
        einheit(2, "grd", 194, y);
    // The form filters these edits' events, so eventFilter can check each value when its edit
    // loses focus.
    for (ThpEdit* e : {esbgrad1, esbmin1, esbsec1, eslgrad1, eslmin1, eslsec1, esbgrad2, esbmin2, eslgrad2, eslmin2,
                       esbgrad3, eslgrad3})
        e->installEventFilter(this);

    const int by = sy + sh + 12;
    btnEndePv4 = Create<ThpBitBtn>(this);
    btnEndePv4->sethpKind(bkCancel);
    btnEndePv4->setGeometry(kBreite - 12 - 2 * 120 - 8, by, 120, 32);
    btnuebernahme = Create<ThpBitBtn>(this);
    btnuebernahme->sethpKind(bkUebernahme);
    // Take-over closes the window with mrOk, which makes Execute report success. It stays disabled
    // until btnSuchenClick has computed a locator.
    btnuebernahme->setModalResult(vcl::mrOk);
    btnuebernahme->setGeometry(kBreite - 12 - 120, by, 120, 32);
    btnuebernahme->setEnabled(false);
    // A first fixed size from the layout constants: by = 310 + 150 + 12 = 472, so the height is
    // 472 + 32 + 12 = 516.
    setFixedSize(kBreite, by + 32 + 12);

    // After addItems the index is already 0, so setting it emits no change signal, and the groups
    // are therefore switched explicitly.
    eGradauswahl->setCurrentIndex(0);
    zeigeNotation();
    if (oLayout) oLayout->FormPv4(this, false, true, true, nullptr);
    // The look may have scaled the controls: the window takes what they need.
    const QRect kinder = childrenRect();
    // The extra 13 pixels leave a margin to the right of and below the outermost control. The size
    // only grows past the constants and never shrinks below them.
    setFixedSize(std::max(width(), kinder.right() + 13), std::max(height(), kinder.bottom() + 13));
}

TToolsKalklocRechner& TToolsKalklocForm::rechner() const
{
    // The calculator lives in the controller, so its state, such as suebernahme, outlives a
    // destroyed window.
    return Ctrl->rechner;
}

int TToolsKalklocForm::notation() const
{
    const int i = eGradauswahl->currentIndex();
    // Maps combo index 0, 1 and 2 to notation 1, 2 and 3. Any other index, such as -1 for an empty
    // combo, counts as notation 1.
    return i == 1 ? 2 : i == 2 ? 3 : 1;
}

void TToolsKalklocForm::zeigeNotation()
{
    // Afterwards exactly one coordinates group and one locator group are visible, the pair with
    // index n - 1.
    const int n = notation();
    for (int i = 0; i < 3; ++i) {
        Koordinaten[size_t(i)]->setVisible(i + 1 == n);
        Suchen[size_t(i)]->setVisible(i + 1 == n);
    }
}

void TToolsKalklocForm::DatenInForm(const TToolsKalklocCtrlRec& R)
{
    // The whole record is kept so DatenAusForm can start from it. Values that only labels show,
    // such as distance, beam and coordinate results, are never read back from the window and
    // survive through m_rec.
    m_rec = R;
    eLoc1->setText(R.eLoc1_s);
    eLoc2->setText(R.eLoc2_s);
    lQRB->setText(R.lQRB_s);
    lBeam->setText(R.lBeam_s);
    eKLoc[0]->setText(R.eKLoc1_s);
    eKLoc[1]->setText(R.eKLoc2_s);
    eKLoc[2]->setText(R.eKLoc3_s);
    const std::pair<QLabel*, const QString*> labels[] = {
        {lKBgrad1, &R.lKBgrad1_s}, {lKBmin1, &R.lKBmin1_s},   {lKBsec1, &R.lKBsec1_s},   {lKLgrad1, &R.lKLgrad1_s},
        {lKLmin1, &R.lKLmin1_s},   {lKLsec1, &R.lKLsec1_s},   {llricht1, &R.llricht1_s}, {lbricht1, &R.lbricht1_s},
        {lKBgrad2, &R.lKBgrad2_s}, {lKBmin2, &R.lKBmin2_s},   {lKLgrad2, &R.lKLgrad2_s}, {lKLmin2, &R.lKLmin2_s},
        {llricht2, &R.llricht2_s}, {lbricht2, &R.lbricht2_s}, {lKBgrad3, &R.lKBgrad3_s}, {lKLgrad3, &R.lKLgrad3_s},
        {llricht3, &R.llricht3_s}, {lbricht3, &R.lbricht3_s}, {lSLoc[0], &R.lsloc1_s},   {lSLoc[1], &R.lsloc2_s},
        {lSLoc[2], &R.lsloc3_s}};
    for (const auto& [l, t] : labels)
        l->setText(*t);
    // Whole-number edits take int fields and the decimal edits below take double fields, mirroring
    // the dezimal flag given to zahlEdit.
    const std::pair<ThpEdit*, int> ganz[] = {{esbgrad1, R.esbgrad1_i}, {esbmin1, R.esbmin1_i},  {esbsec1, R.esbsec1_i},
                                             {eslgrad1, R.eslgrad1_i}, {eslmin1, R.eslmin1_i},  {eslsec1, R.eslsec1_i},
                                             {esbgrad2, R.esbgrad2_i}, {eslgrad2, R.eslgrad2_i}};
    for (const auto& [e, v] : ganz)
        e->SetValue(v);
    esbmin2->SetValue(R.esbmin2_d);
    eslmin2->SetValue(R.eslmin2_d);
    esbgrad3->SetValue(R.esbgrad3_d);
    eslgrad3->SetValue(R.eslgrad3_d);
    const int sb[3] = {R.eSBRicht1_i, R.eSBRicht2_i, R.eSBRicht3_i};
    const int sl[3] = {R.eSLRicht1_i, R.eSLRicht2_i, R.eSLRicht3_i};
    for (int i = 0; i < 3; ++i) {
        eSBRicht[size_t(i)]->setCurrentIndex(sb[i]);
        eSLRicht[size_t(i)]->setCurrentIndex(sl[i]);
    }
}

void TToolsKalklocForm::DatenAusForm(TToolsKalklocCtrlRec& R) const
{
    // Copying m_rec first keeps every field the window does not read back; the assignments below
    // then overwrite the ones it does.
    R = m_rec;
    R.eLoc1_s = eLoc1->text();
    R.eLoc2_s = eLoc2->text();
    R.eKLoc1_s = eKLoc[0]->text();
    R.eKLoc2_s = eKLoc[1]->text();
    R.eKLoc3_s = eKLoc[2]->text();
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
    // Found locators are read back from their labels, so they survive the round trip through the
    // record like an input.
    R.lsloc1_s = lSLoc[0]->text();
    R.lsloc2_s = lSLoc[1]->text();
    R.lsloc3_s = lSLoc[2]->text();
}

void TToolsKalklocForm::btnEntfernungClick()
{
    // The window's current state goes into a fresh record, the calculator works on it, and the
    // updated record goes back into the window.
    TToolsKalklocCtrlRec R;
    DatenAusForm(R);
    rechner().BerechneEntfernung(R);
    DatenInForm(R);
}

void TToolsKalklocForm::btnKoordinatenClick(int n)
{
    TToolsKalklocCtrlRec R;
    DatenAusForm(R);
    // An n outside 1 to 3 computes nothing but still redisplays the record.
    if (n == 1) rechner().Koordinaten1(R);
    if (n == 2) rechner().Koordinaten2(R);
    if (n == 3) rechner().Koordinaten3(R);
    DatenInForm(R);
}

void TToolsKalklocForm::btnSuchenClick(int n)
{
    TToolsKalklocCtrlRec R;
    DatenAusForm(R);
    // Any n other than 1 or 2 runs the third notation.
    const bool ok = n == 1 ? rechner().GetLoc1(R) : n == 2 ? rechner().GetLoc2(R) : rechner().GetLoc3(R);
    // The record is shown before the button is enabled. Nothing in this window disables the button
    // again, so one successful search keeps take-over possible.
    DatenInForm(R);
    // Only a locator really computed can be taken over.
    if (ok && !rechner().suebernahme.isEmpty()) btnuebernahme->setEnabled(true);
}

void TToolsKalklocForm::pruefeBeimVerlassen(ThpEdit* e)
{
    // Hidden edits belong to the other notations and are not checked. m_inPruefung keeps a second
    // check from starting while one runs, for example on a focus-out that arises during the first.
    if (m_inPruefung || !e->isVisible()) return;
    // Degree edits are checked against the degree range, with latitude edits flagged by the second
    // argument; minute and second edits go to PruefeMinSek. Every value is read as a double, so
    // whole-number edits are checked the same way.
    const bool grad =
        e == esbgrad1 || e == eslgrad1 || e == esbgrad2 || e == eslgrad2 || e == esbgrad3 || e == eslgrad3;
    const double v = leseDouble(e);
    m_inPruefung = true;
    const bool ok =
        grad ? rechner().PruefeGrad(v, e == esbgrad1 || e == esbgrad2 || e == esbgrad3) : rechner().PruefeMinSek(v);
    m_inPruefung = false;
    if (!ok) {
        // Back into the edit once the focus change in progress is over.
        QPointer<ThpEdit> ziel(e);
        // Setting the focus inside the focus-out handling would conflict with the focus move still
        // under way, so it is queued for the event loop. The QPointer skips the call if the edit
        // was destroyed in the meantime.
        QTimer::singleShot(0, this, [ziel] {
            if (ziel) {
                ziel->setFocus(Qt::OtherFocusReason);
                ziel->selectAll();
            }
        });
    }
}

bool TToolsKalklocForm::eventFilter(QObject* o, QEvent* e)
{
    // Losing focus to a popup, such as a combo list, or because another window became active does
    // not count as leaving the edit and starts no check.
    if (e->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(e);
        if (auto* edit = qobject_cast<ThpEdit*>(o);
            edit && fe->reason() != Qt::PopupFocusReason && fe->reason() != Qt::ActiveWindowFocusReason)
            pruefeBeimVerlassen(edit);
    }
    // The event is always passed on, so the edit still receives its focus-out.
    return ThpForm::eventFilter(o, e);
}

/*
 * Dialogs of the log window: the quick-scale settings with their apply function, the small call
 * search that narrows a list to one call range, and the band pick list. Each dialog reports its
 * outcome through QDialog::done codes: 1 for OK or start, 2 for cancel or Escape, and 6 for the
 * remove-scaling button. The wrapper functions take an optional show callback in place of exec. An
 * exception thrown from that callback makes them return false.
 */
#include "contestlog/LogFkt.h"

#include "browse/hpBrow.h"
#include "core/ToSetups.h"
#include "refdata/Prefixe.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TLEFontscaleForm::TLEFontscaleForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LEFontscaleForm"));
    // The window title says what the dialog is (its title bar's second line).
    setWindowTitle(QStringLiteral("Schnelle Skalierung"));
    auto* v = new QVBoxLayout(this);
    auto* l1 = new QLabel(QStringLiteral("Schrifteinstellung"), this);
    l1->setObjectName(QStringLiteral("lCaption1"));
    auto* l2 = new QLabel(QStringLiteral("Schnelle Skalierung"), this);
    l2->setObjectName(QStringLiteral("lCaption2"));
    QFont f = l2->font();
    f.setBold(true);
    l2->setFont(f);
    auto* text = new QLabel(
        QString::fromUtf8(
            "Zusätzlich zur  Einstellung der Schriften im Optionenfenster kann über die beiden Schalter mit dem "
            "großen und kleinen A für die unten aufgeführte Elemente ein  schnelle Größenänderung eingestellt werden."),
        this);
    text->setObjectName(QStringLiteral("Label2"));
    text->setWordWrap(true);
    cFelder = new QCheckBox(QStringLiteral("QSO-Eingabefelder"), this);
    cListe = new QCheckBox(QStringLiteral("QSO-Liste"), this);
    cAndere = new QCheckBox(QStringLiteral("Statistik, DX-Alarm u.a."), this);
    cSpeichern = new QCheckBox(QStringLiteral("Skalierung speichern"), this);
    // The hidden box is still filled and read back by ZeigeFontScaleEinstellung, so the stored
    // switch passes through unchanged.
    cAndere->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{l1, l2, text, cFelder, cListe, cAndere, cSpeichern})
        v->addWidget(w);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* entfernen = knoepfe->addButton(QStringLiteral("Skalierung entfernen"), QDialogButtonBox::ResetRole);
    entfernen->setObjectName(QStringLiteral("Button1"));
    // These codes are the ones ZeigeFontScaleEinstellung checks: 1 accept, 2 cancel, 6 remove
    // scaling.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { done(1); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, [this] { done(2); });
    connect(entfernen, &QPushButton::clicked, this, [this] { done(6); });
    v->addWidget(knoepfe);
}

bool ZeigeFontScaleEinstellung(ToSetupLayout& layout, const std::function<int(TLEFontscaleForm&)>& zeige)
{
    TLEFontscaleForm form;
    form.cFelder->setChecked(layout.ContScaleFelder);
    form.cListe->setChecked(layout.ContScaleListe);
    form.cAndere->setChecked(layout.ContScaleAndere);
    form.cSpeichern->setChecked(layout.ContScaleSpeichern);
    int r = 2;
    try {
        r = zeige ? zeige(form) : form.exec();
    } catch (...) {
        r = 2; // a failure during the display counts as cancel
    }
    // OK and remove both write the switches back; cancel or any other code leaves the layout
    // untouched.
    if (r != 1 && r != 6) return false;
    layout.ContScaleFelder = form.cFelder->isChecked();
    layout.ContScaleListe = form.cListe->isChecked();
    layout.ContScaleAndere = form.cAndere->isChecked();
    layout.ContScaleSpeichern = form.cSpeichern->isChecked();
    // Remove overrides the form afterwards: the scale goes back to 100 and saving is turned off.
    if (r == 6) {
        layout.ContScalei = 100;
        layout.ContScaleSpeichern = false;
    }
    return true;
}

SucheKleinPlan planeSucheKlein(const QString& text, bool contest, ToPrefix& prefix)
{
    SucheKleinPlan p;
    // Typed "dl1abc" becomes "DL1ABC". The range runs from the upper-cased CallAusCall result to
    // that result followed by six Z, so it takes in the longer calls that start with it.
    p.getippt = text.toUpper();
    p.basis = prefix.CallAusCall(text).toUpper();
    // Contest lists search on key 6, other lists on key 5.
    p.key = contest ? 6 : 5;
    p.von = p.basis;
    p.bis = p.basis + QStringLiteral("ZZZZZZ");
    // Set when the prefix of the typed text differs from the call basis.
    p.logbuchSuche = prefix.PrefAusCall(p.getippt).toUpper() != p.basis;
    return p;
}

TSucheQE_::TSucheQE_(ThpBrow* b, bool contest, QWidget* parent) : QDialog(parent), brow(b), qe_(!contest)
{
    setObjectName(QStringLiteral("SucheQE_"));
    setWindowTitle(QStringLiteral("Suche"));
    auto* v = new QVBoxLayout(this);
    auto* l = new QLabel(QStringLiteral("Rufzeichen:"), this);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    eSuche = new QLineEdit(this);
    eSuche->setObjectName(QStringLiteral("eSuche"));
    l->setBuddy(eSuche);
    auto* h = new QHBoxLayout;
    btnendepv4 = new QPushButton(QStringLiteral("&Suche\nstarten"), this);
    btnendepv4->setDefault(true);
    btnAbbruchpv4 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    h->addWidget(btnendepv4);
    h->addWidget(btnAbbruchpv4);
    v->addWidget(l);
    v->addWidget(eSuche);
    v->addLayout(h);
    connect(btnendepv4, &QPushButton::clicked, this, [this] { btnendepv3Click(); });
    connect(btnAbbruchpv4, &QPushButton::clicked, this, [this] { done(2); });
    eSuche->setFocus();
}

void TSucheQE_::btnendepv3Click()
{
    ToPrefix ohne;
    // Without a global prefix object, a default-built one stands in.
    const SucheKleinPlan p = planeSucheKlein(eSuche->text(), !qe_, oPrefix ? *oPrefix : ohne);
    // The list shows the QSOs whose home call starts with the typed one. A contest list has no logbook
    // record to be positioned on: it keeps its place in the new range.
    if (brow) brow->ResetBrow(0, p.key, p.von, p.bis, true, false);
    done(1);
}

void TSucheQE_::keyPressEvent(QKeyEvent* e)
{
    // Escape ends with 2 rather than reject's 0.
    if (e->key() == Qt::Key_Escape) return done(2);
    QDialog::keyPressEvent(e);
}

bool ZeigeSucheKlein(ThpBrow& brow, bool contest, const std::function<int(TSucheQE_&)>& zeige)
{
    TSucheQE_ f(&brow, contest);
    try {
        // Only code 1, which comes after the list was reset, counts as a completed search.
        return (zeige ? zeige(f) : f.exec()) == 1;
    } catch (const std::exception&) {
        return false;
    }
}

Tstdband::Tstdband(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Band"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    listband = new QListWidget(this);
    listband->setObjectName(QStringLiteral("listband"));
    // The filter sees keys typed in the list before the list handles them, so Return, Enter and
    // Escape close the dialog from there too.
    listband->installEventFilter(this);
    v->addWidget(listband);
    connect(listband, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
}

void Tstdband::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) return done(2);
    // Keys that reach the dialog itself close it the same way as in the filter.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return done(1);
    QDialog::keyPressEvent(e);
}

bool Tstdband::eventFilter(QObject* o, QEvent* e)
{
    if (o == listband && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
            done(k == Qt::Key_Escape ? 2 : 1);
            // Returning true keeps the key from reaching the list.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

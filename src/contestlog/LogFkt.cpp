#include "contestlog/LogFkt.h"

#include "core/ToSetups.h"
#include "refdata/Prefixe.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TLEFontscaleForm::TLEFontscaleForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LEFontscaleForm"));
    setWindowTitle(QStringLiteral("DXCluster"));
    auto* v = new QVBoxLayout(this);
    auto* l1 = new QLabel(QStringLiteral("Schrifteinstellung"), this);
    l1->setObjectName(QStringLiteral("lCaption1"));
    auto* l2 = new QLabel(QStringLiteral("Schnelle Skalierung"), this);
    l2->setObjectName(QStringLiteral("lCaption2"));
    QFont f = l2->font();
    f.setBold(true);
    l2->setFont(f);
    auto* text = new QLabel(QString::fromUtf8("Zusätzlich zur  Einstellung der Schriften im Optionenfenster kann über die beiden Schalter mit dem "
                                              "großen und kleinen A für die unten aufgeführte Elemente ein  schnelle Größenänderung eingestellt werden."),
                            this);
    text->setObjectName(QStringLiteral("Label2"));
    text->setWordWrap(true);
    cFelder = new QCheckBox(QStringLiteral("QSO-Eingabefelder"), this);
    cListe = new QCheckBox(QStringLiteral("QSO-Liste"), this);
    cAndere = new QCheckBox(QStringLiteral("Statistik, DX-Alarm u.a."), this);
    cSpeichern = new QCheckBox(QStringLiteral("Skalierung speichern"), this);
    cAndere->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{l1, l2, text, cFelder, cListe, cAndere, cSpeichern}) v->addWidget(w);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* entfernen = knoepfe->addButton(QStringLiteral("Skalierung entfernen"), QDialogButtonBox::ResetRole);
    entfernen->setObjectName(QStringLiteral("Button1"));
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
    if (r != 1 && r != 6) return false;
    layout.ContScaleFelder = form.cFelder->isChecked();
    layout.ContScaleListe = form.cListe->isChecked();
    layout.ContScaleAndere = form.cAndere->isChecked();
    layout.ContScaleSpeichern = form.cSpeichern->isChecked();
    if (r == 6) {
        layout.ContScalei = 100;
        layout.ContScaleSpeichern = false;
    }
    return true;
}

SucheKleinPlan planeSucheKlein(const QString& text, bool contest, ToPrefix& prefix)
{
    SucheKleinPlan p;
    p.getippt = text.toUpper();
    p.basis = prefix.CallAusCall(text).toUpper();
    p.key = contest ? 6 : 5;
    p.von = p.basis;
    p.bis = p.basis + QStringLiteral("ZZZZZZ");
    p.logbuchSuche = prefix.PrefAusCall(p.getippt).toUpper() != p.basis;
    return p;
}

Tstdband::Tstdband(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Band"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    listband = new QListWidget(this);
    listband->setObjectName(QStringLiteral("listband"));
    listband->installEventFilter(this);
    v->addWidget(listband);
    connect(listband, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
}

void Tstdband::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) return done(2);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return done(1);
    QDialog::keyPressEvent(e);
}

bool Tstdband::eventFilter(QObject* o, QEvent* e)
{
    if (o == listband && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
            done(k == Qt::Key_Escape ? 2 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

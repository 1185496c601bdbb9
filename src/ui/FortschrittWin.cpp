#include "ui/FortschrittWin.h"

#include "core/Cp1252.h"

#include <QCoreApplication>

TFortschrittWinForm::TFortschrittWinForm(QWidget* owner) : ThpForm(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose); // a window closed by the user frees itself
    BorderStyle = TFormBorderStyle::bsSingle;
    if (oWinskal) Scaled = oWinskal->Skal10(this, false);
    setWindowTitle("Fortschritt");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(385, 193);
    lfortschritt = Create<QLabel>(this);
    lfortschritt->setGeometry(8, 8, 369, 18);
    fortschritt = Create<QProgressBar>(this);
    fortschritt->setGeometry(8, 32, 369, 16);
    fortschritt->setTextVisible(false);
    Button1 = Create<QPushButton>(this);
    Button1->setText("Abbrechen");
    Button1->setGeometry(304, 28, 75, 25);
    Image1 = Create<QLabel>(this);
    Image1->setGeometry(8, 64, 297, 73);
    Label1 = Create<QLabel>(this);
    Label1->setGeometry(312, 72, 65, 57);
}

void TFortschrittWinForm::sofortZeichnen(QWidget* w)
{
    w->repaint();
    // Let paint and window-system events through so the window shows on every platform; user input stays
    // blocked, as the window does not react to the user while the operation runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFortschrittWinForm::DatenInForm(const TFortschrittWinRec& R)
{
    setWindowTitle(R.caption_text.isEmpty() ? QStringLiteral("Fortschritt") : R.caption_text);
    lfortschritt->setText(R.lFortschritt_caption);
    lfortschritt->show();
    fortschritt->setMaximum(std::max(0, R.Fortschritt_max));
    fortschritt->setValue(0);
    Button1->hide();
    Image1->hide();
    Label1->hide();
    resize(width(), height() - Image1->height());
    mitgrafik = R.MitGrafik;
    if (isVisible()) sofortZeichnen(lfortschritt);
}

void TFortschrittWinForm::UpdateAnzeige(const QByteArray& zeile, int Progresspos, int Progressmax, bool& Abbruch)
{
    const QString text = cp1252::decode(zeile);
    if (!text.isEmpty() && text != lfortschritt->text()) {
        lfortschritt->setText(text);
        sofortZeichnen(lfortschritt);
    }
    if (Progresspos > 0) {
        if (Progressmax > 0 && Progressmax != fortschritt->maximum()) fortschritt->setMaximum(Progressmax);
        fortschritt->setValue(std::min(Progresspos, fortschritt->maximum()));
        sofortZeichnen(fortschritt);
    }
    sofortZeichnen(this);
    Abbruch = Abbruchverlangt;
}

TFortschrittWinCtrl::~TFortschrittWinCtrl()
{
    delete FortschrittWinForm.data();
}

void TFortschrittWinCtrl::Init(QWidget* owner, const QString& Caption, const QString& zeile, int Progressmax,
                               bool abbruch, bool mod, bool grafik)
{
    aowner = owner;
    caption = Caption;
    Zeile = zeile;
    progressmax = Progressmax;
    MitAbbruch = abbruch;
    modal = mod;
    MitGrafik = grafik;
}

bool TFortschrittWinCtrl::Execute()
{
    delete FortschrittWinForm.data();
    auto* f = new TFortschrittWinForm(aowner);
    FortschrittWinForm = f;
    f->Ctrl = this;
    TFortschrittWinRec r;
    r.caption_text = caption;
    r.lFortschritt_caption = Zeile;
    r.Fortschritt_max = progressmax;
    r.MitAbbruch = MitAbbruch;
    r.MitGrafik = MitGrafik;
    f->DatenInForm(r);
    f->show();
    f->raise();
    f->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void TFortschrittWinCtrl::UpdateAnzeige(const QString& zeile, int Progresspos, bool& Abbruch, int Neuprogressmax)
{
    if (Neuprogressmax > 0) progressmax = Neuprogressmax;
    if (FortschrittWinForm) FortschrittWinForm->UpdateAnzeige(cp1252::encode(zeile), Progresspos, progressmax, Abbruch);
}

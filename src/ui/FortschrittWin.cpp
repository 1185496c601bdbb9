#include "ui/FortschrittWin.h"

#include "core/Cp1252.h"
#include "ui/Messages.h"
#include "ui/UiHooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <climits>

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
    connect(Button1, &QPushButton::clicked, this, [this] { Abbruchverlangt = true; });
}

namespace {
constexpr int kRand = 8;
constexpr int kGrundBreite = 385;
constexpr int kGrundHoehe = 193 - 73; // the client without the rate chart
constexpr int kRahmen = 40;           // what the window frame takes beside the client area
} // namespace

void TFortschrittWinForm::ordne()
{
    const QFontMetrics fm(lfortschritt->font());
    const QString zeile = lfortschritt->property("zeile").toString();
    int textBreite = 0;
    for (const QString& t : zeile.split(QLatin1Char('\n')))
        textBreite = std::max(textBreite, fm.horizontalAdvance(t));
    const QSize schirm = uihooks::screenSize ? uihooks::screenSize(this) : QSize();
    const int maxW = schirm.width() > 0 ? schirm.width() - kRahmen / 2 : INT_MAX / 2;
    const int maxH = schirm.height() > 0 ? schirm.height() - kRahmen : INT_MAX / 2;
    const int w = std::clamp(textBreite + 2 * kRand + 2, kGrundBreite, std::max(kGrundBreite, maxW));
    const int lw = w - 2 * kRand;
    const bool umbrechen = textBreite > lw;
    lfortschritt->setWordWrap(umbrechen);
    lfortschritt->setText(umbrechen ? hpUmbruchText(zeile, fm, lw) : zeile);
    int lh = std::max(18, umbrechen ? lfortschritt->heightForWidth(lw) : fm.height());
    // Beyond the screen's height the line is cut: the bar and the button stay in view.
    lh = std::min(lh, std::max(18, maxH - 3 * kRand - 25 - 24));
    lfortschritt->setGeometry(kRand, kRand, lw, lh);
    const int y = kRand + lh + 6;
    int unten;
    if (m_mitAbbruch) {
        Button1->setGeometry(w - kRand - 75, y, 75, 25);
        fortschritt->setGeometry(kRand, y + 4, lw - 75 - kRand, 16);
        unten = y + 25;
    } else {
        fortschritt->setGeometry(kRand, y, lw, 16);
        unten = y + 16;
    }
    resize(w, std::max(kGrundHoehe, unten + 3 * kRand));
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
    lfortschritt->setProperty("zeile", R.lFortschritt_caption);
    lfortschritt->show();
    fortschritt->setMaximum(std::max(0, R.Fortschritt_max));
    fortschritt->setValue(0);
    m_balkenBild = {-1, -1};
    // The cancel button only where the caller can stop; the rate chart is never shown.
    m_mitAbbruch = R.MitAbbruch;
    Button1->setVisible(R.MitAbbruch);
    Image1->hide();
    Label1->hide();
    mitgrafik = R.MitGrafik;
    ordne();
    if (isVisible()) sofortZeichnen(lfortschritt);
}

void TFortschrittWinForm::UpdateAnzeige(const QByteArray& zeile, int Progresspos, int Progressmax, bool& Abbruch)
{
    const QString text = cp1252::decode(zeile);
    if (!text.isEmpty() && text != lfortschritt->property("zeile").toString()) {
        lfortschritt->setProperty("zeile", text);
        ordne();
        sofortZeichnen(lfortschritt);
    }
    if (Progresspos > 0) {
        if (Progressmax > 0 && Progressmax != fortschritt->maximum()) fortschritt->setMaximum(Progressmax);
        fortschritt->setValue(std::min(Progresspos, fortschritt->maximum()));
        // A long run steps thousands of times: the bar is drawn again only when its filled part or its
        // percentage would look different.
        const int spanne = std::max(1, fortschritt->maximum() - fortschritt->minimum());
        const qint64 teil = qint64(fortschritt->value() - fortschritt->minimum());
        const QPair<int, int> bild(int(teil * fortschritt->width() / spanne), int(teil * 100 / spanne));
        if (bild != m_balkenBild) {
            m_balkenBild = bild;
            sofortZeichnen(fortschritt);
        }
    }
    // Window-system events still pass at every step, so the window stays alive.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    // A window the user can cancel from keeps the rest of the program waiting while the caller lets the event
    // loop run.
    if (modal || MitAbbruch) f->setWindowModality(Qt::ApplicationModal);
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

// ---- the progress service with its window
// ---------------------------------------------------------------------------------------

void ToFortschrittFenster::beginne(const QString& caption, const QString& zeile, qint64, bool mitAbbruch)
{
    m_ctrl.reset();
    m_caption = caption;
    m_zeile = zeile;
    m_mitAbbruch = mitAbbruch;
    m_offen = true;
    m_abbruch = false;
    m_uhr.start();
}

bool ToFortschrittFenster::zeige(const QString& zeile, qint64 pos, qint64 max)
{
    if (!m_offen) return false;
    if (!zeile.isEmpty()) m_zeile = zeile;
    // The bar counts in int: large sizes are shown in thousandths.
    const bool gross = max > INT_MAX / 2 || pos > INT_MAX / 2;
    const int p = gross ? (max > 0 ? int(pos * 1000 / max) : 0) : int(pos);
    const int m = gross ? 1000 : int(max);
    if (!m_ctrl && m_uhr.elapsed() >= verzoegerungMs && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        m_ctrl = std::make_unique<TFortschrittWinCtrl>();
        m_ctrl->Init(QApplication::activeWindow(), m_caption, m_zeile, std::max(m, 1), m_mitAbbruch, m_mitAbbruch,
                     false);
        m_ctrl->Execute();
    }
    if (m_ctrl) {
        if (!m_ctrl->form()) {
            // The operator closed the window: for a cancellable operation that is a cancel.
            m_abbruch = m_abbruch || m_mitAbbruch;
        } else {
            // The window is modal: the operator's input reaches only it, above all its cancel button.
            if (m_mitAbbruch) QCoreApplication::processEvents();
            bool abbruch = false;
            m_ctrl->UpdateAnzeige(m_zeile, std::max(p, 1), abbruch, m > 0 ? m : 0);
            m_abbruch = m_abbruch || (m_mitAbbruch && abbruch);
        }
    }
    return m_abbruch;
}

void ToFortschrittFenster::ende()
{
    m_ctrl.reset();
    m_offen = false;
}

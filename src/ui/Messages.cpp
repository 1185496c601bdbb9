#include "ui/Messages.h"

#include "platform/AlignLayout.h"
#include "ui/FortschrittWin.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/hpBitBtn.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

std::function<bool()> hpBlinde = [] { return false; };

namespace {

QString oder(const QString& s, const char* vorgabe)
{
    return s.isEmpty() ? QString::fromUtf8(vorgabe) : s;
}

// Shows a message form modally; the form is freed afterwards in every case.
template <class F> int zeige(TMeldungForm& f, F&& danach)
{
    const int r = f.ShowTransparentModal(nullptr);
    danach();
    return r;
}

} // namespace

bool ToMessagesDialoge::hpJaNeinFrage(const QString& caption, const QString& ueberschrift, const QString& frage,
                                      bool vorgabe)
{
    TMeldungForm f(TMeldungArt::JaNeinFrage, hpBlinde());
    f.setzeTexte(oder(caption, "Abfrage"), oder(ueberschrift, "Abfrage:"), frage);
    f.hpBitBtn1->setDefault(vorgabe);
    f.hpBitBtn2->setDefault(!vorgabe);
    if (!vorgabe)
        f.hpBitBtn2->setFocus();
    else
        f.hpBitBtn1->setFocus();
    return zeige(f, [] {}) == vcl::mrYes;
}

static bool hinweisZeigen(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool weiter,
                          bool check)
{
    TMeldungForm f(TMeldungArt::Hinweis, hpBlinde());
    f.ccheck->setVisible(check);
    f.ccheck->setChecked(false);
    f.setzeTexte(oder(caption, "Hinweis"), oder(ueberschrift, "Hinweis:"), hinweis);
    if (weiter) {
        f.hpBitBtn1->sethpKind(bkWeiter);
        f.hpBitBtn1->hpKindPv5 = bkWeiter;
        if (oLayout) oLayout->AnpassungButtonsPv5(&f, f.GetSkalForm());
    }
    bool checked = false;
    zeige(f, [&] { checked = check && f.ccheck->isChecked(); });
    return checked;
}

bool ToMessagesDialoge::hpHinweis(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                                  bool check)
{
    return hinweisZeigen(caption, ueberschrift, hinweis, false, check);
}

bool ToMessagesDialoge::hpWeiter(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                                 bool check)
{
    return hinweisZeigen(caption, ueberschrift, hinweis, true, check);
}

void ToMessagesDialoge::hpFertig(const QString& ueberschrift, const QString& hinweis)
{
    hinweisZeigen(QString(), ueberschrift, hinweis, false, false);
}

void ToMessagesDialoge::hpAchtung(const QString& ueberschrift, const QString& hinweis)
{
    TMeldungForm f(TMeldungArt::Achtung, hpBlinde());
    f.setzeTexte("Achtung", oder(ueberschrift, "Achtung:"), hinweis);
    zeige(f, [] {});
}

void ToMessagesDialoge::hpFehler(const QString& fehler)
{
    TMeldungForm f(TMeldungArt::Fehler, hpBlinde());
    f.setzeTexte("Fehler", "Fehlermeldung:", fehler);
    zeige(f, [] {});
}

ToMessagesDialoge::ToMessagesDialoge() : m_fortschritt(std::make_unique<ToFortschrittFenster>()) {}

ToMessagesDialoge::~ToMessagesDialoge() = default;

void ToMessagesDialoge::hpFehlerBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

QString ToMessagesDialoge::hpDateiDialog(const FileDialogRequest& r)
{
    // The proposed name may carry its folder already; only a bare name is put into the start folder.
    QString start = r.fileName;
    if (!r.startDir.isEmpty() && !QDir::isAbsolutePath(r.fileName))
        start = r.fileName.isEmpty() ? r.startDir : r.startDir + "/" + r.fileName;
    QFileDialog dlg(nullptr, r.title, start, qtFilter(r.filter));
    dlg.setAcceptMode(r.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(r.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!r.defaultExt.isEmpty()) dlg.setDefaultSuffix(r.defaultExt);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().first();
}

namespace {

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

} // namespace

std::unique_ptr<TFortschrittAnzeige> ToMessagesDialoge::hpFortschrittOeffnen(const QString& caption,
                                                                             const QString& zeile, int progressmax,
                                                                             bool mitAbbruch, bool mitGrafik)
{
    // Without windows (a program run without a screen) there is nothing to show.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto f = std::make_unique<FortschrittFenster>();
    f->ctrl.Init(nullptr, caption, zeile, progressmax, mitAbbruch, false, mitGrafik);
    f->ctrl.Execute();
    return f;
}

ToFortschritt& ToMessagesDialoge::fortschritt()
{
    return *m_fortschritt;
}

void ToMessagesDialoge::hpFehlerInfo(const QString& fehler, const QString& titelinfo, const QString& infoort)
{
    TMeldungForm f(TMeldungArt::FehlerInfo, false); // there is no screen-reader variant
    f.hpBitBtn2->setCaption(titelinfo);
    f.Infoziel = infoort;
    f.setzeTexte("Fehler", "Fehlermeldung:", fehler);
    zeige(f, [] {});
}

// ---- symbols ------------------------------------------------------------------------------------------------------

QImage hpMeldungSymbol(TMeldungArt art)
{
    const bool dreieck = art == TMeldungArt::Achtung || art == TMeldungArt::Fehler || art == TMeldungArt::FehlerInfo;
    QImage img(dreieck ? 60 : 64, dreieck ? 61 : 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f("Arial");
    f.setBold(true);
    f.setPixelSize(40);
    p.setFont(f);
    switch (art) {
    case TMeldungArt::JaNeinFrage:
        p.setBrush(QColor(0x1e, 0x6f, 0xc8));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        p.setPen(Qt::white);
        p.drawText(img.rect(), Qt::AlignCenter, "?");
        break;
    case TMeldungArt::Hinweis:
        p.setBrush(QColor(0xf5, 0x8a, 0x07));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 60, 60));
        p.setPen(Qt::white);
        p.drawText(img.rect(), Qt::AlignCenter, "i");
        break;
    default: {
        const bool rot = art != TMeldungArt::Achtung;
        QPainterPath d;
        d.moveTo(30, 2);
        d.lineTo(58, 58);
        d.lineTo(2, 58);
        d.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(rot ? QColor(0xcc, 0x00, 0x00) : QColor(0xf5, 0x8a, 0x07));
        p.drawPath(d);
        p.setPen(rot ? Qt::white : Qt::black);
        p.drawText(QRect(0, 12, 60, 46), Qt::AlignCenter, "!");
        break;
    }
    }
    return img;
}

// ---- the form -----------------------------------------------------------------------------------------------------

namespace {

// Room a window frame (title bar and borders) takes beside the form's client area.
constexpr int kFensterRahmen = 40;

} // namespace

// The text as the label shows it: a carriage return (alone or before a line feed) is a line break, and a word
// wider than the text area (a file path) gets break opportunities, after its separators and, where a piece is
// still too wide, after every character, so that it wraps instead of being cut.
QString hpUmbruchText(const QString& text, const QFontMetrics& fm, int breite)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QChar zwsp(0x200B);
    QString r;
    r.reserve(t.size());
    qsizetype i = 0;
    while (i < t.size()) {
        if (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\n')) {
            r += t[i++];
            continue;
        }
        qsizetype j = i;
        while (j < t.size() && t[j] != QLatin1Char(' ') && t[j] != QLatin1Char('\n'))
            ++j;
        const QString wort = t.mid(i, j - i);
        if (fm.horizontalAdvance(wort) <= breite) {
            r += wort;
        } else {
            QString stueck;
            for (QChar c : wort) {
                if (!stueck.isEmpty() && fm.horizontalAdvance(stueck + c) > breite - fm.averageCharWidth()) {
                    r += stueck + zwsp;
                    stueck.clear();
                }
                stueck += c;
                if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('-') ||
                    c == QLatin1Char('.')) {
                    r += stueck + zwsp;
                    stueck.clear();
                }
            }
            r += stueck;
        }
        i = j;
    }
    return r;
}

TMeldungForm::TMeldungForm(TMeldungArt art, bool blinde, QWidget* parent)
    : ThpForm(parent), m_art(art), m_blinde(blinde)
{
    Qt::WindowFlags fl = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    const bool obenauf =
        !(blinde && (art == TMeldungArt::Achtung || art == TMeldungArt::Fehler)) && art != TMeldungArt::FehlerInfo;
    if (obenauf) fl |= Qt::WindowStaysOnTopHint;
    setWindowFlags(fl);
    BorderStyle = TFormBorderStyle::bsDialog;
    QFont ff("Arial");
    ff.setPixelSize(12);
    setFont(ff);
    if (oWinskal) Scaled = oWinskal->Skal10(this, false);
    resize(400, 200);

    Panel1 = Create<ThpPanel>(this);
    Panel1->setBevelOuter(TPanelBevel::bvNone);
    Panel1->setColor(clWhite);
    vcl::setAlign(Panel1, vcl::TAlign::alClient);

    Image1 = Create<QLabel>(Panel1);
    const QImage sym = hpMeldungSymbol(art);
    Image1->setPixmap(QPixmap::fromImage(sym));
    Image1->setGeometry(24, 16, sym.width(), sym.height());

    // The screen-reader form shows headline and text as static texts a screen reader reaches with the tab key:
    // headline, text, then the button panel.
    if (blinde) {
        Label1 = Create<vcl::TStaticText>(Panel1);
        Label2 = Create<vcl::TStaticText>(Panel1);
    } else {
        Label1 = Create<QLabel>(Panel1);
        Label2 = Create<QLabel>(Panel1);
    }
    QFont hf("Arial");
    hf.setPixelSize(13);
    hf.setBold(true);
    Label1->setFont(hf);
    Label1->move(128, 16);
    QFont tf("Arial");
    tf.setPixelSize(12);
    Label2->setFont(tf);
    Label2->move(128, 48);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setTextFormat(Qt::PlainText);
    Label1->setTextFormat(Qt::PlainText);
    if (blinde) {
        Label2->setWordWrap(true);
        Label1->setAccessibleName(QStringLiteral("Überschrift"));
        Label2->setAccessibleName(QStringLiteral("Meldung"));
    }

    Panel2 = Create<ThpPanel>(Panel1);
    Panel2->setBevelOuter(TPanelBevel::bvNone);
    Panel2->setParentColor(true);
    Panel2->resize(400, 66);
    vcl::setAlign(Panel2, vcl::TAlign::alBottom);
    Bevel1 = Create<vcl::TBevel>(Panel2);
    Bevel1->setGeometry(0, 20, 400, 2);

    auto knopf = [&](ThpBitBtnKind k, int breite) {
        auto* b = Create<ThpBitBtn>(Panel2);
        b->sethpKind(k);
        b->setGeometry(0, 25, breite, 35);
        return b;
    };
    switch (art) {
    case TMeldungArt::JaNeinFrage:
        setWindowTitle("Abfrage");
        Label1->setText("Abfrage:");
        hpBitBtn1 = knopf(bkYes, 81);
        hpBitBtn2 = knopf(bkNo, 81);
        break;
    case TMeldungArt::Hinweis:
        setWindowTitle("Hinweis");
        Label1->setText("Hinweis:");
        hpBitBtn1 = knopf(bkClose, 105);
        ccheck = Create<QCheckBox>(Panel2);
        ccheck->setText("Meldung nicht mehr anzeigen");
        ccheck->move(16, 40);
        ccheck->adjustSize();
        ccheck->hide();
        break;
    case TMeldungArt::Achtung:
        setWindowTitle("Achtung");
        Label1->setText("Achtung:");
        hpBitBtn1 = knopf(bkWeiter, 105);
        break;
    case TMeldungArt::Fehler:
    case TMeldungArt::FehlerInfo:
        setWindowTitle("Fehler");
        Label1->setText("Fehlermeldung:");
        hpBitBtn1 = knopf(bkCancel, 113);
        hpBitBtn1->setCaption("&Abbrechen");
        if (art == TMeldungArt::FehlerInfo) {
            hpBitBtn2 = knopf(bkGAmpelgelb, 265);
            connect(hpBitBtn2, &vcl::TVclButton::OnClick, this, [this] { hpGo2Internet(Infoziel); });
        }
        break;
    }
    if (blinde) {
        QWidget::setTabOrder(Label1, Label2);
        QWidget::setTabOrder(Label2, hpBitBtn1);
        if (hpBitBtn2) QWidget::setTabOrder(hpBitBtn1, hpBitBtn2);
    }
    // The per-control look pass: layout font, button pictures and the window scaling of the current look.
    if (oLayout) oLayout->FormPv4(this, true, true, true, nullptr);
}

int TMeldungForm::zusatzHoehe() const
{
    if (m_art == TMeldungArt::FehlerInfo || (m_blinde && m_art == TMeldungArt::Fehler)) return 20;
    return 40;
}

void TMeldungForm::setzeTexte(const QString& caption, const QString& ueberschrift, const QString& text)
{
    if (!m_blinde) Label2->setWordWrap(false);
    setWindowTitle(caption);
    Label1->setText(ueberschrift);
    const int breite = Wert2ScreenX(580, false, enumFontFaktor::eFontFaktorUndef);
    Label2->setText(hpUmbruchText(text, QFontMetrics(Label2->font()), breite));
    Label2->setAccessibleDescription(text);
    Label1->adjustSize();
    if (m_blinde) {
        // a static text measures unwrapped first
        Label2->resize(QFontMetrics(Label2->font()).size(0, Label2->text()).expandedTo(QSize(1, 1)));
    } else {
        Label2->adjustSize();
    }
    passeAnText(!m_blinde);
}

void TMeldungForm::passeAnText(bool mitUeberschrift)
{
    auto W = [this](int n) { return Wert2ScreenX(n, false, enumFontFaktor::eFontFaktorUndef); };
    // Where the text stands on the form (its scrolling area, once the form was fitted to the screen).
    auto textX = [this] { return m_textRollen ? m_textRollen->x() : Label2->x(); };
    auto textY = [this] { return m_textRollen ? m_textRollen->y() : Label2->y(); };
    int w = W(20) + Label2->width() + textX();
    if (w < W(320)) w = W(320);
    if (mitUeberschrift && W(20) + Label1->width() + Label1->x() > w) w = W(20) + Label1->width() + Label1->x();
    if (w > W(600)) {
        Label2->setWordWrap(true);
        const QString text = Label2->text();
        int h = (Label2->width() / W(580) + 1) * W(15);
        h += int(text.count(QLatin1Char('\n'))) * W(15);
        // The estimate above ignores what word breaks cost; the text must never be cut, so the height is at
        // least what the wrapped text really needs.
        const QRect echt =
            QFontMetrics(Label2->font()).boundingRect(QRect(0, 0, W(580), 1000000), Qt::TextWordWrap, text);
        h = std::max(h, echt.height());
        Label2->resize(W(580), h + zusatzHoehe());
        w = W(20) + Label2->width() + textX();
    }
    // The button row must fit as well: the error form's two buttons side by side, and the notice's check box
    // left of its centred button, so that no button or text is cut or covered.
    if (m_art == TMeldungArt::FehlerInfo && hpBitBtn2)
        w = std::max(w, hpBitBtn1->width() + hpBitBtn2->width() + 5 + 2 * W(10));
    if (ccheck && !ccheck->isHidden()) w = std::max(w, 2 * (ccheck->x() + ccheck->width() + W(8)) + hpBitBtn1->width());
    Panel1->resize(w, Panel1->height());
    int h = std::max(textY() + Label2->height() + Panel2->height(), Image1->y() + Image1->height() + Panel2->height());
    // A form larger than the screen is fitted to it: the text area scrolls and the button row stays visible.
    const QSize schirm = uihooks::screenSize ? uihooks::screenSize(this) : QSize();
    const int maxH = schirm.height() - kFensterRahmen, maxW = schirm.width() - kFensterRahmen / 2;
    const bool zuHoch = schirm.height() > 0 && h > maxH;
    const bool zuBreit = schirm.width() > 0 && w > maxW;
    if (zuBreit) {
        w = maxW;
        Label2->setWordWrap(true);
        const int tb = std::max(W(100), w - textX() - W(20));
        Label2->resize(tb, Label2->heightForWidth(tb));
        h = std::max(textY() + Label2->height() + Panel2->height(), Image1->y() + Image1->height() + Panel2->height());
    }
    if (zuHoch || zuBreit || m_textRollen) {
        erstelleTextRollen();
        if (zuHoch) h = maxH;
        const int sb = m_textRollen->verticalScrollBar()->sizeHint().width();
        const int bereichH = std::max(W(15), h - Panel2->height() - m_textRollen->y());
        m_textRollen->setGeometry(m_textRollen->x(), m_textRollen->y(),
                                  std::min(Label2->width() + sb, w - m_textRollen->x() - 2), bereichH);
    }
    Panel1->resize(w, h);
    m_passeAn = true;
    resize(w, h);
    m_passeAn = false;
    vcl::realign(this);
    vcl::realign(Panel1);
    ordneKnoepfe();
}

void TMeldungForm::erstelleTextRollen()
{
    if (m_textRollen) return;
    m_textRollen = new QScrollArea(Panel1);
    m_textRollen->setFrameShape(QFrame::NoFrame);
    m_textRollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textRollen->setWidgetResizable(false);
    m_textRollen->setFocusPolicy(Qt::NoFocus);
    m_textRollen->viewport()->setAutoFillBackground(false);
    m_textRollen->move(Label2->pos());
    m_textRollen->setWidget(Label2);
    m_textRollen->show();
    if (m_blinde) {
        QWidget::setTabOrder(Label1, Label2);
        QWidget::setTabOrder(Label2, hpBitBtn1);
    }
}

void TMeldungForm::begrenzeTextbereich()
{
    if (!Label2 || !Panel2) return;
    // The button row's top edge in the form (the panel holding text and buttons fills the form).
    const int grenze = height() - Panel2->height();
    if (!m_textRollen) {
        if (Label2->y() + Label2->height() <= grenze) return;
        erstelleTextRollen();
    }
    const int sb = m_textRollen->verticalScrollBar()->sizeHint().width();
    const int minH = Wert2ScreenX(15, false, enumFontFaktor::eFontFaktorUndef);
    m_textRollen->setGeometry(m_textRollen->x(), m_textRollen->y(),
                              std::min(Label2->width() + sb, std::max(1, width() - m_textRollen->x() - 2)),
                              std::max(minH, grenze - m_textRollen->y()));
}

void TMeldungForm::ordneKnoepfe()
{
    const int cw = Panel2->width();
    Bevel1->setGeometry(0, Bevel1->y(), cw, 2);
    auto W = [this](int n) { return Wert2ScreenX(n, false, enumFontFaktor::eFontFaktorUndef); };
    switch (m_art) {
    case TMeldungArt::JaNeinFrage:
        hpBitBtn1->move(cw / 2 - hpBitBtn1->width() - W(5), hpBitBtn1->y());
        hpBitBtn2->move(cw / 2 + W(6), hpBitBtn2->y());
        break;
    case TMeldungArt::FehlerInfo:
        hpBitBtn2->move(cw - hpBitBtn2->width() - 5, hpBitBtn2->y());
        hpBitBtn1->move(hpBitBtn2->x() / 2 - hpBitBtn1->width() / 2, hpBitBtn1->y());
        break;
    default:
        hpBitBtn1->move(cw / 2 - hpBitBtn1->width() / 2, hpBitBtn1->y());
        break;
    }
}

void TMeldungForm::showEvent(QShowEvent* e)
{
    ThpForm::showEvent(e);
    if (m_art == TMeldungArt::JaNeinFrage && !m_blinde && !m_gezeigt) {
        m_gezeigt = true;
        // The second fitting pass on the text as it now stands (already wrapped texts keep their real height).
        passeAnText(false);
        UnterdrueckeFlackern(false);
        RescaleZweiterMonitor();
    }
}

void TMeldungForm::resizeEvent(QResizeEvent* e)
{
    ThpForm::resizeEvent(e);
    if (hpBitBtn1) ordneKnoepfe();
    // A window manager may give the form less height than it asked for (a task bar takes part of the screen):
    // the text then scrolls above the button row instead of running under it.
    if (!m_passeAn) begrenzeTextbereich();
}

void TMeldungForm::keyPressEvent(QKeyEvent* e)
{
    // Notices and warnings answer Cancel to Escape; the others reach their cancel button.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier &&
        (m_art == TMeldungArt::Hinweis || m_art == TMeldungArt::Achtung)) {
        done(vcl::mrCancel);
        return;
    }
    ThpForm::keyPressEvent(e);
}

/*
 * Implements a date entry field on top of ThpEdit. A two-half up-down control steps the text by
 * one day. A button toggles a panel holding a month calendar or, in the time mode, an HH:mm time
 * picker; the panel is built on first use. The panel sits on the field's parent, or on an ancestor
 * tall enough for it, and is placed below the field or above it when it does not fit. Esc is
 * filtered so that it closes only the panel, and a picked date is written in the dd.mm.yyyy
 * picture. Dates are read and written through ToDates, and a text that is no valid date counts as
 * today.
 */
#include "ui/hpDatum.h"

#include "core/ToDates.h"
#include "ui/Bildressourcen.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QTimeEdit>

namespace {

// The one picture used to read the field's text and to write a picked or stepped date, so both
// directions agree.
const QString kBild = QStringLiteral("dd.mm.yyyy");

// Splits a ToDates day number into day, month and year for the calendar widget; the QDate is
// invalid if the parts make no real day.
QDate alsQDate(int tag)
{
    int d = 0, m = 0, y = 0;
    ToDates::current().DateToDMY(tag, d, m, y);
    return QDate(y, m, d);
}

// The inverse of alsQDate: turns the calendar's selection back into a ToDates day number.
int ausQDate(const QDate& q)
{
    return ToDates::current().DMYtoDate(q.day(), q.month(), q.year());
}

// The day the field's text names, or today when the text is no valid date.
int tagDesTextes(const QString& text)
{
    const ToDates& d = ToDates::current();
    const int t = d.DateStringToDate(text, kBild);
    // BadDate marks an unreadable text; today stands in for it, so stepping or opening the
    // calendar always starts from a real day.
    return t == BadDate ? d.Today() : t;
}

// ShortcutOverride is included so that Esc can be claimed before a shortcut elsewhere takes it;
// the KeyPress that follows does the closing.
bool istEsc(QEvent* e)
{
    return (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) &&
           static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
}

} // namespace

// ---- up-down control ---------------------------------------------------------------------------------------

TUpDown::TUpDown(QWidget* parent) : QWidget(parent)
{
    // Without focus of its own the control leaves the caret in the edit when clicked.
    setFocusPolicy(Qt::NoFocus);
}

void TUpDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The upper half takes height / 2 and the lower half the rest, e.g. 9 and 10 pixels for a
    // height of 19.
    const int h = height() / 2;
    const QPalette& pal = palette();
    for (int teil = 0; teil < 2; ++teil) {
        const QRect r(0, teil * h, width(), teil == 0 ? h : height() - h);
        // Only the half that m_gedrueckt names is drawn sunken, in the Mid colour.
        const bool gedrueckt = (teil == 0 && m_gedrueckt == 1) || (teil == 1 && m_gedrueckt == -1);
        p.fillRect(r, gedrueckt ? pal.color(QPalette::Mid) : pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Dark));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const int cx = r.center().x() + 1, cy = r.center().y() + 1;
        QPolygon pfeil;
        if (teil == 0)
            pfeil << QPoint(cx - 3, cy + 1) << QPoint(cx + 3, cy + 1) << QPoint(cx, cy - 2);
        else
            pfeil << QPoint(cx - 3, cy - 1) << QPoint(cx + 3, cy - 1) << QPoint(cx, cy + 2);
        p.setBrush(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Mid));
        p.setPen(Qt::NoPen);
        p.drawPolygon(pfeil);
    }
}

void TUpDown::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // A press in the upper half records 1 and one in the lower half records -1; the step waits for
    // the release.
    m_gedrueckt = e->position().y() < height() / 2 ? 1 : -1;
    update();
}

void TUpDown::mouseReleaseEvent(QMouseEvent* e)
{
    // The pressed state is cleared on every release, so dragging out of the control and letting go
    // cancels the step.
    const int g = m_gedrueckt;
    m_gedrueckt = 0;
    update();
    if (g != 0 && rect().contains(e->position().toPoint())) {
        // Position moves by one within Min..Max, e.g. 32767 stays 32767; the signal is sent with
        // the direction even when the clamp held Position still.
        Position = std::clamp(Position + g, Min, Max);
        emit OnClick(g > 0);
    }
}

// ---- date edit -------------------------------------------------------------------------------------------

ThpDatum::ThpDatum(QWidget* parent) : ThpEdit(parent)
{
    // As a string field, SetValue(QString) goes through setzeText rather than the numeric picture
    // paths; the limit of 10 is the length of dd.mm.yyyy.
    DataType = hpeditdatatype::dtString;
    setMaxLength(10);
    setText(QString());

    UpDown = new TUpDown(this);
    UpDown->resize(14, 19);
    connect(UpDown, &TUpDown::OnClick, this, &ThpDatum::Schritt);

    m_btn = new ThpBitBtn(this);
    m_btn->hpKindPv5 = bkKDatum;
    m_btn->setLayout(TButtonLayout::blGlyphTop);
    m_btn->setMargin(-1);
    m_btn->setCaption(QString());
    const QImage g = TFormBildressourcen::KlassischeGlyphe(QStringLiteral("HPBDATUM"), 14);
    // Without the glyph image the button keeps an empty caption and shows nothing.
    if (!g.isNull()) {
        m_btn->setGlyph(g);
        m_btn->setNumGlyphs(2);
    }
    m_btn->resize(20, 19);
    m_btn->setFocusPolicy(Qt::NoFocus);
    m_btn->setCursor(Qt::PointingHandCursor);
    connect(m_btn, &vcl::TVclButton::OnClick, this, &ThpDatum::KalenderUmschalten);

    // The start width leaves 75 pixels of text beside the two controls; ordneDatumKinder then puts
    // them at the right edge.
    resize(m_btn->width() + UpDown->width() + 75, 23);
    ordneDatumKinder();
}

void ThpDatum::baueTafel()
{
    // Made when first opened: most date fields are never opened, and a calendar is costly to make.
    if (CalBG) return;
    // The panel goes on the field's parent so that it is not clipped to the field; platziereTafel
    // may move it higher before each showing.
    CalBG = new ThpPanel(parentWidget() ? parentWidget() : this);
    m_tafel = CalBG;
    CalBG->hide();
    CalBG->setBorderSingle(true);
    CalBG->setBevelInner(TPanelBevel::bvNone);
    CalBG->setBevelOuter(TPanelBevel::bvNone);

    Calendar = new QCalendarWidget(CalBG);
    Calendar->hide();
    Calendar->setGridVisible(false);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar->setFirstDayOfWeek(Qt::Monday);
    Calendar->setStyleSheet(QStringLiteral("QCalendarWidget QAbstractItemView { background: #F4F4F4; }"));
    Calendar->move(0, 0);
    connect(Calendar, &QCalendarWidget::activated, this, &ThpDatum::uebernimmDatum);
    // The filter goes on the calendar and on every child it has now, so that Esc from its inner
    // view or buttons reaches eventFilter; children made later are not covered.
    Calendar->installEventFilter(this);
    for (QWidget* k : Calendar->findChildren<QWidget*>())
        k->installEventFilter(this);

    ZeitPicker = new QTimeEdit(CalBG);
    ZeitPicker->hide();
    ZeitPicker->setDisplayFormat(QStringLiteral("HH:mm"));
    ZeitPicker->installEventFilter(this);
    // The picked time is written only while the time mode is on and the picker is shown.
    connect(ZeitPicker, &QTimeEdit::editingFinished, this, [this] {
        if (ZeitStattDatum && ZeitPicker->isVisible()) setText(ZeitPicker->time().toString(QStringLiteral("HH:mm")));
    });
}

// A panel parented to the field goes with Qt's child deletion; one on an ancestor is deleted here,
// and QPointer reads null if that ancestor already took it.
ThpDatum::~ThpDatum()
{
    // The calendar panel may sit on an ancestor; it goes with the field.
    if (m_tafel && m_tafel->parent() != this) delete m_tafel.data();
}

void ThpDatum::ordneDatumKinder()
{
    // Guards against a call before the button and the up-down control both exist.
    if (!m_btn || !UpDown) return;
    m_btn->setGeometry(width() - m_btn->width() - 4, 0, m_btn->width(), std::max(0, height() - 4));
    UpDown->setGeometry(m_btn->x() - UpDown->width(), 0, UpDown->width(), std::max(0, height() - 4));
    UpDown->setVisible(!ZeitStattDatum);
    // The right text margin keeps typing clear of the controls, e.g. 20 + 14 + 2 = 36 pixels in
    // the date mode, and 22 in the time mode where the up-down control is hidden.
    setTextMargins(0, 0, m_btn->width() + (ZeitStattDatum ? 0 : UpDown->width()) + 2, 0);
}

void ThpDatum::setZeitStattDatum(bool zeit)
{
    ZeitStattDatum = zeit;
    ordneDatumKinder();
}

void ThpDatum::resizeEvent(QResizeEvent* e)
{
    ThpEdit::resizeEvent(e);
    ordneDatumKinder();
}

void ThpDatum::changeEvent(QEvent* e)
{
    ThpEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        m_btn->setEnabled(isEnabled());
        UpDown->setEnabled(isEnabled());
    }
}

bool ThpDatum::KalenderOderZeitpickerSichtbar() const
{
    // False until the panel is first built; the calendar and the picker are made with it, so they
    // are not null once CalBG is set.
    return CalBG && CalBG->isVisible() && (Calendar->isVisible() || ZeitPicker->isVisible());
}

void ThpDatum::HideKalenderOderZeitpicker()
{
    if (!CalBG) return;
    Calendar->hide();
    ZeitPicker->hide();
    CalBG->hide();
}

void ThpDatum::neuZeichnen()
{
    m_btn->update();
    UpDown->update();
}

// Needs baueTafel to have run. The content is the calendar at its size hint, or the picker at the
// field's own size; the panel is two pixels larger for its border, and the content sits at (1, 1).
void ThpDatum::platziereTafel()
{
    QWidget* feldParent = parentWidget();
    if (!feldParent) return;
    if (CalBG->parentWidget() != feldParent) CalBG->setParent(feldParent);
    QWidget* inhalt = ZeitStattDatum ? static_cast<QWidget*>(ZeitPicker) : Calendar;
    const QSize gross = ZeitStattDatum ? QSize(width(), height()) : inhalt->sizeHint();
    // Up to six steps, the panel moves to an ancestor while its parent is lower than the calendar.
    for (int i = 0; i < 6; ++i) {
        QWidget* p = CalBG->parentWidget();
        if (p->height() >= gross.height() || !p->parentWidget() || p->isWindow()) break;
        CalBG->setParent(p->parentWidget());
    }
    QWidget* p = CalBG->parentWidget();
    CalBG->setColor(vcl::Color(p));
    // The field's lower left corner, mapped into the coordinates of the panel's final parent.
    QPoint pos = p->mapFromGlobal(feldParent->mapToGlobal(QPoint(x(), y() + height())));
    inhalt->resize(gross);
    inhalt->move(0, 0);
    const QSize tafel(gross.width() + 2, gross.height() + 2);
    // Fitting: a panel that would end below its parent goes above the field, moved right by the field's width;
    // one that then ends right of the parent moves left by twice the field's width; never above or left of 0.
    if (pos.y() + tafel.height() > p->height()) {
        pos.ry() = pos.y() - 2 * height() - tafel.height();
        pos.rx() = pos.x() + width();
        if (p->width() < pos.x() + tafel.width()) pos.rx() = pos.x() - 2 * width();
    }
    pos.rx() = std::max(0, pos.x());
    pos.ry() = std::max(0, pos.y());
    CalBG->setGeometry(QRect(pos, tafel));
    inhalt->move(1, 1);
}

// Builds the panel if needed, then shows it when either the panel or the current content is
// hidden, and hides both otherwise; erstaufruf turns false on every toggle.
void ThpDatum::KalenderUmschalten()
{
    baueTafel();
    // A font given to the field is the calendar's too (as for a panel made beside the field on its parent).
    if (testAttribute(Qt::WA_SetFont)) CalBG->setFont(font());
    QWidget* inhalt = ZeitStattDatum ? static_cast<QWidget*>(ZeitPicker) : Calendar;
    const bool zeigen = !(CalBG->isVisible() && inhalt->isVisible());
    // The panel is placed before it is shown so that it never appears at a stale position.
    if (zeigen) platziereTafel();
    inhalt->setVisible(zeigen);
    CalBG->setVisible(zeigen);
    erstaufruf = false;
    if (!zeigen) return;
    CalBG->raise();
    if (ZeitStattDatum) {
        const int t = ToDates::current().TimeStringToTime(text(), QStringLiteral("hh:mm"));
        // A readable text is taken as seconds after midnight; an unreadable one opens the picker
        // at the current time.
        ZeitPicker->setTime(t == BadTime ? QTime::currentTime() : QTime(0, 0).addSecs(t));
        ZeitPicker->setFocus(Qt::PopupFocusReason);
        return;
    }
    Calendar->setSelectedDate(alsQDate(tagDesTextes(text())));
    Calendar->setFocus(Qt::PopupFocusReason);
}

void ThpDatum::uebernimmDatum()
{
    // Emitted on a double click or Enter on a day: the date is written in the field's picture, the
    // panel closes and the caret comes back.
    setText(ToDates::current().DateToDateString(ausQDate(Calendar->selectedDate()), kBild));
    HideKalenderOderZeitpicker();
    setFocus(Qt::OtherFocusReason);
}

void ThpDatum::Schritt(bool hoch)
{
    if (ZeitStattDatum) return; // the steps are days
    const ToDates& d = ToDates::current();
    // A text that is no valid date steps from today, so the first click gives tomorrow or
    // yesterday.
    const int t = d.IncDate(tagDesTextes(text()), hoch ? 1 : -1, 0, 0);
    setText(d.DateToDateString(t, kBild));
}

bool ThpDatum::eventFilter(QObject* o, QEvent* e)
{
    // While the panel is open, Esc is eaten in both event kinds so no shortcut fires, and the
    // panel closes on the KeyPress; the field takes the focus back.
    if (istEsc(e) && KalenderOderZeitpickerSichtbar()) {
        if (e->type() == QEvent::KeyPress) {
            HideKalenderOderZeitpicker();
            setFocus(Qt::OtherFocusReason);
        }
        e->accept();
        return true;
    }
    // Any other key in a watched widget repaints the field's controls before the base filter runs.
    if (e->type() == QEvent::KeyPress) neuZeichnen();
    return ThpEdit::eventFilter(o, e);
}

void ThpDatum::keyPressEvent(QKeyEvent* e)
{
    // Esc in the field itself closes only the open panel; otherwise it goes to the base handling.
    if (e->key() == Qt::Key_Escape && KalenderOderZeitpickerSichtbar()) {
        HideKalenderOderZeitpicker();
        e->accept();
        return;
    }
    ThpEdit::keyPressEvent(e);
    neuZeichnen();
}

void ThpDatum::mousePressEvent(QMouseEvent* e)
{
    // A click into the field closes an open panel before the base handles the click.
    if (KalenderOderZeitpickerSichtbar()) HideKalenderOderZeitpicker();
    ThpEdit::mousePressEvent(e);
}

void ThpDatum::eonenter(QObject* sender)
{
    ThpEdit::eonenter(sender);
    // Entering the field closes a panel left open from before.
    if (KalenderOderZeitpickerSichtbar()) HideKalenderOderZeitpicker();
    neuZeichnen();
}

void ThpDatum::eonexit(QObject* sender)
{
    ThpEdit::eonexit(sender);
    // A time is kept as typed: completing it as a date would destroy it.
    if (!ZeitStattDatum) {
        QString s;
        // Up to 255 characters are read and the completed date is written back through setzeText.
        GetValue(s, 255);
        SetValue(ToDates::current().VervollstaendigeDatum(s));
    }
    neuZeichnen();
}

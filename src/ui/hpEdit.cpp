/*
 * Implements a line edit base that removes control characters from every change and every paste.
 * It shows numbers through picture masks chosen by DataType and reads the text back as an int,
 * double, float or char for that type. An optional history list keeps up to 20 recent entries in a
 * hidden combo box behind the text; a drop-down button appears once it holds more than one entry,
 * and the list can be loaded from and saved to a file. With MitNull set, each '0' is shown as
 * another character and turned back on reading. Focus changes, clicks and text changes call the
 * virtual eon* hooks first, and focus and clicks then emit OnEnter, OnExit or OnClick.
 */
#include "ui/hpEdit.h"

#include "core/Cp1252.h"
#include "core/FileFkt.h"
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "ui/Bildressourcen.h"
#include "ui/hpBitBtn.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QStringDecoder>
#include <cmath>

namespace {

// The most entries the history keeps; AddAuswahl drops the oldest beyond this.
constexpr int kAuswahlMax = 20;
constexpr int kKnopfBreite = 18;
// Written in place of each '0' when MitNull is set; every read path turns it back into '0'.
const QChar kStrichNull(0x00D8);

QString ohneStrichNull(const QString& s)
{
    QString t = s;
    t.replace(kStrichNull, QLatin1Char('0'));
    return t;
}

// The picture formatter fills every digit place with '*' when the number does not fit.
bool passtNicht(const QString& formatiert)
{
    // True only when no digit is left and at least one '*' is there, e.g. "***.**" is true and ""
    // is false.
    for (QChar c : formatiert)
        if (c.isDigit()) return false;
    return formatiert.contains(QLatin1Char('*'));
}

// Counts the picture places after the last '.', e.g. "####.##" gives 2 and a mask without '.'
// gives 0.
int nachkommastellen(const QString& maske)
{
    const int p = int(maske.lastIndexOf(QLatin1Char('.')));
    if (p < 0) return 0;
    int n = 0;
    for (int i = p + 1; i < maske.size() && QStringLiteral("#@*$9").contains(maske[i]); ++i)
        ++n;
    return n;
}

bool ganzzahlLesen(const QString& text, int& v)
{
    // StrToInt reports bad text by throwing; any throw gives 0 and false.
    try {
        v = ToStrings::current().StrToInt(text);
        return true;
    } catch (...) {
        v = 0;
        return false;
    }
}

} // namespace

ThpEdit::ThpEdit(QWidget* parent) : QLineEdit(parent)
{
    // Every change is cleaned first. The cleaning's own setText raises this signal again, and
    // m_bereinige stops the nested cleaning, so eonchange runs twice for a change that was
    // cleaned.
    connect(this, &QLineEdit::textChanged, this, [this] {
        bereinigeText();
        eonchange(this);
    });
}

ThpEdit::~ThpEdit() = default;

void ThpEdit::setPictureMask(const QString& m)
{
    // The mask is cut to 255 characters, and '9' places are stored as '#'.
    QString t = m.left(255);
    t.replace(QLatin1Char('9'), QLatin1Char('#'));
    m_mask = t;
}

void ThpEdit::setAlignment(TAlignment a)
{
    m_alignment = a;
    Qt::Alignment h = Qt::AlignLeft;
    if (a == TAlignment::taRightJustify)
        h = Qt::AlignRight;
    else if (a == TAlignment::taCenter)
        h = Qt::AlignHCenter;
    // The text is always centred vertically; only the horizontal part follows the given alignment.
    QLineEdit::setAlignment(h | Qt::AlignVCenter);
}

QString ThpEdit::BereinigeEingabe(const QString& s)
{
    bool sauber = true;
    // The quick path returns the text unchanged when it holds no C0 or C1 control, DEL, or line or
    // paragraph separator.
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            sauber = false;
            break;
        }
    if (sauber) return s;
    QString t = s;
    // Trailing line breaks are dropped first, e.g. "a\r\nb\n" becomes "a\r\nb", then "a b" below.
    while (!t.isEmpty() && (t.back() == QLatin1Char('\r') || t.back() == QLatin1Char('\n')))
        t.chop(1);
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t[i].unicode();
        if (u == '\r' && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n')) continue; // CR LF is one break
        // Breaks, tabs and the two separators become one space each; the other control characters
        // vanish.
        if (u == '\r' || u == '\n' || u == '\t' || u == 0x2028 || u == 0x2029)
            r += QLatin1Char(' ');
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            continue;
        else
            r += t[i];
    }
    return r;
}

void ThpEdit::bereinigeText()
{
    // Stops the nested run caused by the setText below.
    if (m_bereinige) return;
    const QString t = text();
    const QString b = BereinigeEingabe(t);
    if (b == t) return;
    m_bereinige = true;
    // The caret moves left by the number of characters removed and is kept inside the new text,
    // e.g. "x\r\n" with the caret at 3 gives "x" with the caret at 1.
    const int pos = cursorPosition() - int(t.size() - b.size());
    setText(b);
    setCursorPosition(std::clamp(pos, 0, int(b.size())));
    m_bereinige = false;
}

// ---- text setting ----------------------------------------------------------------------------------------

void ThpEdit::setzeText(const QString& s)
{
    QString t = BereinigeEingabe(s);
    if (MitNull) t.replace(QLatin1Char('0'), kStrichNull);
    setText(t);
    // An empty text with LeerErlaubt off deletes the whole history. Otherwise the text goes to the
    // front of the list and the field shows the list's current entry, which is a different entry
    // when AddAuswahl skipped a blank text.
    if (text().isEmpty() && !LeerErlaubt) {
        ClearAuswahl();
    } else if (m_auswahlbox) {
        AddAuswahl(text());
        setText(m_auswahlbox->currentText());
    }
}

quint16 ThpEdit::SetValue(const QString& s)
{
    setzeText(s);
    return 0;
}

// Shows a number by DataType. Integer types use the mask as a picture, and floating types skip an
// unchanged value and fall back to plain digits when the picture overflows. A string field takes
// plain digits through setzeText, and a char field ignores the call.
void ThpEdit::zeigeZahl(long double v, bool ganz)
{
    const ToStrings& str = ToStrings::current();
    QString text;
    switch (DataType) {
    case hpeditdatatype::dtInteger:
    case hpeditdatatype::dtWord:
    case hpeditdatatype::dtLongint:
    case hpeditdatatype::dtByte: {
        if (m_mask.isEmpty())
            m_mask = DataType == hpeditdatatype::dtByte ? QStringLiteral("###") : QStringLiteral("########");
        // Values passed as integers are used as they are and others are rounded; the result is
        // held inside int range, e.g. 3e9 gives 2147483647.
        const long double r = ganz ? v : std::round(v);
        const int i = r > 2147483647.0L ? 2147483647 : (r < -2147483648.0L ? int(-2147483647 - 1) : int(r));
        text = str.trim(str.__LongIntForm(m_mask, i));
        // A value wider than its picture is shown in plain digits, so that reading it back gives the value.
        if (passtNicht(text)) text = QString::number(i);
        setText(text);
        return;
    }
    case hpeditdatatype::dtReal:
    case hpeditdatatype::dtSingle:
    case hpeditdatatype::dtDouble:
    case hpeditdatatype::dtExtended: {
        if (DataType == hpeditdatatype::dtDouble) {
            // After the first showing, start is set and the value last shown or read is kept; an
            // equal value leaves the text and the caret untouched.
            if (start && double(v) == altdouble) return;
        } else if (DataType == hpeditdatatype::dtExtended) {
            if (start && v == altextended) return;
        }
        if (m_mask.isEmpty()) m_mask = QStringLiteral("########.##");
        text = str.trim(str.__Form(m_mask, v));
        // E.g. mask "##.##" with 12345.678 overflows and shows "12345.68", two places as the mask
        // has.
        if (passtNicht(text)) text = QString::number(double(v), 'f', nachkommastellen(m_mask));
        if (DataType == hpeditdatatype::dtDouble) {
            setText(text);
            altdouble = double(v);
            start = true;
        } else if (DataType == hpeditdatatype::dtExtended) {
            if (text != this->text()) setText(text);
            altextended = v;
            start = true;
        } else {
            setText(text);
        }
        return;
    }
    case hpeditdatatype::dtString:
        setzeText(ganz ? QString::number(qint64(v)) : QString::number(double(v)));
        return;
    case hpeditdatatype::dtChar:
        return;
    }
}

// Only the int overload marks the value as whole, so no rounding is applied to it.
quint16 ThpEdit::SetValue(int v)
{
    zeigeZahl(v, true);
    return 0;
}

quint16 ThpEdit::SetValue(double v)
{
    zeigeZahl(v, false);
    return 0;
}

quint16 ThpEdit::SetValue(float v)
{
    zeigeZahl(v, false);
    return 0;
}

// ---- reading ---------------------------------------------------------------------------------------------

quint16 ThpEdit::GetValue(QString& s) const
{
    // MitNull's substitute characters come back as '0', so callers see the digits that were set.
    s = MitNull ? ohneStrichNull(text()) : text();
    return 0;
}

quint16 ThpEdit::GetValue(QString& s, int kapazitaet) const
{
    GetValue(s);
    // A negative capacity gives an empty string.
    s = s.left(std::max(0, kapazitaet));
    return 0;
}

quint16 ThpEdit::GetValue(QChar& c) const
{
    const QString t = ToStrings::current().TrimSpacesmit0(text());
    // An empty trimmed text gives a null QChar.
    c = t.isEmpty() ? QChar() : t[0];
    return 0;
}

// Returns false only for text in the allowed characters that still cannot be read, e.g. "1.2.3",
// with wert 0. Any other character gives 0 and true. The check above 0x7F keeps non-ASCII digits
// out.
bool ThpEdit::DezimalLesen(const QString& text, long double& wert)
{
    wert = 0;
    for (QChar c : text)
        if (!(c == QLatin1Char(' ') || c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-') ||
              c == QLatin1Char('.')) ||
            c.unicode() > 0x7F)
            return true; // another character: 0 without an error
    QString t = text;
    // A trailing comma is ignored, so "12," reads as 12.
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    const QLocale c = QLocale::c();
    const int k = int(t.indexOf(QLatin1Char(',')));
    // Without a comma the text is read in the C locale, e.g. "12.5" is 12.5 and an empty text
    // gives false.
    if (k < 0) {
        bool ok = false;
        const double d = c.toDouble(t.trimmed(), &ok);
        if (!ok) return false;
        wert = d;
        return true;
    }
    const QString ganz = t.left(k).trimmed();
    const QString bruch = t.mid(k + 1).trimmed();
    long double g = 0;
    if (!ganz.isEmpty() && ganz != QLatin1String("-")) {
        bool ok = false;
        g = c.toDouble(ganz, &ok);
        if (!ok) return false;
    }
    // The digits after the comma are summed as tenths, hundredths and so on, e.g. "12,25" gives 12
    // + 0.2 + 0.05.
    long double f = 0, teiler = 1;
    for (QChar ch : bruch) {
        if (!ch.isDigit()) return false;
        teiler *= 10;
        f += (ch.unicode() - '0') / teiler;
    }
    const bool negativ = ganz.startsWith(QLatin1Char('-'));
    // The sign comes from the integer part's text, so "-,5" gives -0.5 and "-3,5" gives -3.5.
    wert = negativ ? -(std::fabs(g) + f) : g + f;
    return true;
}

quint16 ThpEdit::GetValueX(int& v)
{
    // The first 255 characters are read, with MitNull's substitutes turned back into '0' and the
    // text trimmed.
    const QString t = ohneStrichNull(text().left(255)).trimmed();
    switch (DataType) {
    case hpeditdatatype::dtChar: {
        QChar c;
        GetValue(c);
        v = c.unicode();
        return 0;
    }
    case hpeditdatatype::dtReal:
    case hpeditdatatype::dtSingle:
    case hpeditdatatype::dtDouble:
    case hpeditdatatype::dtExtended: {
        long double w = 0;
        DezimalLesen(t, w);
        // A decimal text is rounded and held inside int range.
        v = int(std::clamp<long double>(std::round(w), -2147483648.0L, 2147483647.0L));
        return 0;
    }
    default:
        // A failed read leaves 0; word and byte types keep only the low bits, e.g. 70000 gives
        // 4464 and 300 gives 44.
        ganzzahlLesen(t, v);
        if (DataType == hpeditdatatype::dtWord)
            v &= 0xFFFF;
        else if (DataType == hpeditdatatype::dtByte)
            v &= 0xFF;
        return 0;
    }
}

quint16 ThpEdit::GetValueX(double& v)
{
    const QString t = ohneStrichNull(text().left(255));
    switch (DataType) {
    case hpeditdatatype::dtInteger:
    case hpeditdatatype::dtWord:
    case hpeditdatatype::dtByte:
    case hpeditdatatype::dtLongint:
    case hpeditdatatype::dtString:
    // Integer, string and char fields read through the int path, so the result is always whole.
    case hpeditdatatype::dtChar: {
        int i = 0;
        GetValueX(i);
        v = i;
        return 0;
    }
    default: {
        long double w = 0;
        DezimalLesen(t, w);
        v = double(w);
        // Remembering the value read lets a following SetValue of the same value skip rewriting
        // the text.
        if (DataType == hpeditdatatype::dtDouble)
            altdouble = v;
        else if (DataType == hpeditdatatype::dtExtended)
            altextended = w;
        return 0;
    }
    }
}

quint16 ThpEdit::GetValueX(float& v)
{
    double d = 0;
    GetValueX(d);
    v = float(d);
    return 0;
}

// ---- history ---------------------------------------------------------------------------------------------

void ThpEdit::erzeugeAuswahl()
{
    // The box is made once and lies hidden at (-2, -2) behind the text. It takes no focus, so
    // clicking it leaves the caret in the edit.
    if (m_auswahlbox) return;
    auto* box = new QComboBox(this);
    box->setEditable(false);
    box->setFont(font());
    box->setPalette(palette());
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->move(-2, -2);
    box->hide();
    // A chosen entry is cleaned and written, the box hides, and the drop-down button and the focus
    // come back.
    connect(box, &QComboBox::textActivated, this, [this](const QString& s) {
        setText(BereinigeEingabe(s));
        if (m_auswahlbox) m_auswahlbox->hide();
        knopfZeigen();
        setFocus(Qt::OtherFocusReason);
    });
    m_auswahlbox = box;
    ordneKinder();
}

void ThpEdit::knopfZeigen()
{
    if (!m_auswahlbox) return;
    // The button is made on first need and shown only for two or more entries and while the box
    // itself is hidden.
    if (m_auswahlbox->count() > 1) {
        if (!m_btnauswahlbox) {
            auto* b = new ThpBitBtn(this);
            b->setCaption(QString());
            QImage g = TFormBildressourcen::KlassischeGlyphe(QStringLiteral("HPBAUSWAHL"), 12);
            // Only the square at the image's left, as wide as it is high, is used.
            if (!g.isNull()) b->setGlyph(g.copy(0, 0, g.height(), g.height()));
            b->setNumGlyphs(1);
            b->hpKindPv5 = bkKAuswahl;
            b->setFocusPolicy(Qt::NoFocus);
            b->setCursor(Qt::PointingHandCursor);
            b->setEnabled(isEnabled());
            connect(b, &vcl::TVclButton::OnClick, this, &ThpEdit::ZeigeAuswahl);
            m_btnauswahlbox = b;
        }
        if (!m_auswahlbox->isVisible()) m_btnauswahlbox->show();
    } else if (m_btnauswahlbox) {
        m_btnauswahlbox->hide();
    }
    ordneKinder();
}

void ThpEdit::AddAuswahl(const QString& s)
{
    // A blank text is skipped unless LeerErlaubt is on.
    if (s.trimmed().isEmpty() && !LeerErlaubt) return;
    erzeugeAuswahl();
    QComboBox* box = m_auswahlbox;
    // The box's signals stay blocked while entries and the current index change.
    const QSignalBlocker sperre(box);
    const int i = box->findText(s, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An exact, case-sensitive duplicate moves to the front; the count does not change, so the
    // button is left as it is.
    if (i >= 0) {
        box->removeItem(i);
        box->insertItem(0, s);
        box->setCurrentIndex(0);
        return;
    }
    box->insertItem(0, s);
    // The list is cut from its end, so the oldest entries go first.
    while (box->count() > kAuswahlMax)
        box->removeItem(box->count() - 1);
    box->setCurrentIndex(0);
    knopfZeigen();
}

void ThpEdit::ClearAuswahl()
{
    // Both are deleted, and deleting a null pointer does nothing; the next AddAuswahl makes a
    // fresh box.
    delete m_btnauswahlbox;
    delete m_auswahlbox;
    update();
}

QStringList ThpEdit::AuswahlEintraege() const
{
    QStringList l;
    if (m_auswahlbox)
        for (int i = 0; i < m_auswahlbox->count(); ++i)
            l << m_auswahlbox->itemText(i);
    return l;
}

void ThpEdit::ZeigeAuswahl()
{
    if (!m_auswahlbox) return;
    // The box is laid over the field, and the button hides while the list is open.
    ordneKinder();
    m_auswahlbox->show();
    m_auswahlbox->raise();
    if (m_btnauswahlbox) m_btnauswahlbox->hide();
    m_auswahlbox->showPopup();
}

void ThpEdit::LoadAuswahl(const QString& datei, int dropdowncount, bool sorted)
{
    // Lines that fail to load leave an empty list. A byte-order mark at the file's start is noted
    // so that SaveAuswahl keeps it. Loading turns LeerErlaubt on and replaces all entries with the
    // cleaned lines.
    if (QFile::exists(datei)) {
        QStringList zeilen;
        try {
            ToStrings::current().LoadIntoStringsReadOnly(datei, zeilen);
        } catch (...) {
            zeilen.clear();
        }
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray kopf = f.read(3);
            m_dateiMitBom =
                kopf.startsWith("\xEF\xBB\xBF") || kopf.startsWith("\xFF\xFE") || kopf.startsWith("\xFE\xFF");
        }
        LeerErlaubt = true;
        erzeugeAuswahl();
        const QSignalBlocker sperre(m_auswahlbox.data());
        m_auswahlbox->clear();
        for (const QString& z : zeilen)
            m_auswahlbox->addItem(BereinigeEingabe(z));
    }
    // Sorting, the visible count and the button also apply to an existing list when the file is
    // missing.
    if (m_auswahlbox) {
        if (sorted) m_auswahlbox->model()->sort(0);
        if (dropdowncount > 0) m_auswahlbox->setMaxVisibleItems(dropdowncount);
        knopfZeigen();
    }
}

void ThpEdit::SaveAuswahl(const QString& datei) const
{
    if (!m_auswahlbox || m_auswahlbox->count() < 1) return;
    // Nothing is written without a box, with no entries, or with only one blank entry.
    if (m_auswahlbox->count() == 1 && m_auswahlbox->itemText(0).trimmed().isEmpty()) return;
    // Entries are joined with CR LF, and the last one also ends with it.
    const QString text = AuswahlEintraege().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // 8-bit text unless the list came from a file with a byte-order mark, or an entry has a character the
    // 8-bit code page lacks (then UTF-8 with its mark, so nothing is lost).
    bool ansi = !m_dateiMitBom;
    if (ansi)
        for (QChar c : text) {
            bool ok = true;
            cp1252::fromChar(c, &ok);
            if (!ok) {
                ansi = false;
                break;
            }
        }
    // Written beside the list: an earlier list stays whole unless the new one is complete.
    dateien::TNebenDatei f(datei);
    // A file that cannot be opened leaves the old list as it was.
    if (!f.oeffnen()) return;
    if (ansi)
        f.schreibe(cp1252::encode(text));
    else
        f.schreibe(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    f.uebernehmen();
}

void ThpEdit::ordneKinder()
{
    // The box covers the field's width behind the text, and the button sits 3 pixels in from the
    // right edge, e.g. at x 99 in a field 120 wide.
    if (m_auswahlbox) m_auswahlbox->setGeometry(-2, -2, width(), std::max(0, height() - 2));
    if (m_btnauswahlbox) {
        m_btnauswahlbox->setGeometry(width() - kKnopfBreite - 3, 0, kKnopfBreite, std::max(0, height() - 3));
    }
}

// ---- dates and times -------------------------------------------------------------------------------------

void ThpEdit::KorrekturDatumEingabe()
{
    // Reads up to 255 characters, completes them and writes the result back through setzeText.
    QString s;
    GetValue(s, 255);
    SetValue(ToDates::current().VervollstaendigeDatum(s));
}

void ThpEdit::KorrekturZeitEingabe()
{
    QString s;
    GetValue(s, 255);
    SetValue(ToDates::current().VervollstaendigeUhrzeit(s));
}

// ---- events ----------------------------------------------------------------------------------------------

void ThpEdit::eonenter(QObject*)
{
    if (m_btnauswahlbox) m_btnauswahlbox->update();
}

void ThpEdit::eonexit(QObject*)
{
    // An open history box closes on exit and the drop-down button returns.
    if (m_auswahlbox && m_auswahlbox->isVisible()) {
        m_auswahlbox->hide();
        knopfZeigen();
    }
    if (m_btnauswahlbox) m_btnauswahlbox->update();
}

void ThpEdit::eonchange(QObject*)
{
    if (m_btnauswahlbox) m_btnauswahlbox->update();
}

void ThpEdit::eonclick(QObject*)
{
    if (m_btnauswahlbox) m_btnauswahlbox->update();
}

void ThpEdit::focusInEvent(QFocusEvent* e)
{
    // The base handling runs first, then the hook, then the signal.
    QLineEdit::focusInEvent(e);
    eonenter(this);
    emit OnEnter(this);
}

void ThpEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // The history list's own drop-down takes the focus for a moment: that is no exit from the field.
    if (e->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget() ||
        (m_auswahlbox && m_auswahlbox->view() && m_auswahlbox->view()->isVisible()))
        return;
    eonexit(this);
    emit OnExit(this);
}

void ThpEdit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    ordneKinder();
}

void ThpEdit::keyPressEvent(QKeyEvent* e)
{
    // A read-only field passes the paste key to the base handling.
    if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Clipboard text is cleaned before it is inserted, so the field's width cuts the cleaned text.
        insert(BereinigeEingabe(QApplication::clipboard()->text()));
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void ThpEdit::mousePressEvent(QMouseEvent* e)
{
    // The base handling runs first, then the hook, then the signal.
    QLineEdit::mousePressEvent(e);
    eonclick(this);
    emit OnClick(this);
}

void ThpEdit::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    // The drop-down button follows the field's enabled state.
    if (e->type() == QEvent::EnabledChange && m_btnauswahlbox) m_btnauswahlbox->setEnabled(isEnabled());
}

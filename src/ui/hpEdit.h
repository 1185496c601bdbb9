#pragma once
// The single-line entry field of every window: typed access to its text by a value type and a number picture,
// a slashed-zero display, a history list of earlier entries (with a drop-down button and a file that keeps it),
// completion of partly typed dates and times, and text alignment. Pasted or dropped text is cleaned: line breaks
// and tabs become blanks, other control characters are dropped, and the result is cut to the field's width.
#include "ui/Layout.h"
#include "ui/hpPanel.h"

#include <QLineEdit>
#include <QPointer>

#include "ui/hpBitBtn.h"
#include <QComboBox>

enum class hpeditdatatype : std::uint8_t {
    dtString,
    dtInteger,
    dtWord,
    dtByte,
    dtChar,
    dtLongint,
    dtReal,
    dtSingle,
    dtDouble,
    dtExtended
};

class ThpEdit : public QLineEdit, public ThpKnopfTraeger
{
    Q_OBJECT
public:
    explicit ThpEdit(QWidget* parent = nullptr);
    ~ThpEdit() override;

    hpeditdatatype DataType = hpeditdatatype::dtString;
    // Number picture of the numeric SetValue; every '9' is stored as '#'; at most 255 characters.
    QString PictureMask() const { return m_mask; }
    void setPictureMask(const QString& m);
    int Tag2 = 0;
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment a);

    // Show '0' as 'Ø' (U+00D8); GetValue turns it back.
    bool MitNull = false;
    // Empty entries are kept in the history (set for good by LoadAuswahl).
    bool LeerErlaubt = false;
    bool OhneEditMargins = false;

    // The last value shown or read for dtDouble / dtExtended, and whether such a value was shown.
    double altdouble = 0;
    long double altextended = 0;
    bool start = false;

    // Typed text access; each answers 0.
    quint16 SetValue(const QString& s);
    quint16 SetValue(const char* s) { return SetValue(QString::fromUtf8(s)); }
    quint16 SetValue(int v);
    quint16 SetValue(double v);
    quint16 SetValue(float v);
    quint16 GetValue(QString& s) const;
    // The text cut to a short string's capacity.
    quint16 GetValue(QString& s, int kapazitaet) const;
    // The first character after removing blanks; NUL for blank text.
    quint16 GetValue(QChar& c) const;
    quint16 GetValueX(int& v);
    quint16 GetValueX(double& v);
    quint16 GetValueX(float& v);
    quint16 GetValueX(QString& s) const { return GetValue(s); }

    // The decimal reading of the field: ',' or '.' as decimal mark; answers false (value 0) on an error. A text
    // holding any character other than blanks, digits, ',', '-' and '.' reads as 0 without an error.
    static bool DezimalLesen(const QString& text, long double& wert);

    // History of earlier entries (newest first, at most 20).
    void AddAuswahl(const QString& s);
    void ClearAuswahl();
    void LoadAuswahl(const QString& datei, int dropdowncount, bool sorted);
    void SaveAuswahl(const QString& datei) const;
    QComboBox* auswahlbox() const { return m_auswahlbox; }
    QStringList AuswahlEintraege() const;
    // Shows the history list over the field and drops it down (the drop-down button's click).
    void ZeigeAuswahl();

    // Completes a partly typed date (or time) and shows the result.
    void KorrekturDatumEingabe();
    void KorrekturZeitEingabe();

    // Focus enter and exit handling; the date edit adds its own.
    virtual void eonenter(QObject* sender);
    virtual void eonexit(QObject* sender);
    void eonchange(QObject* sender);
    void eonclick(QObject* sender);

    // ThpKnopfTraeger: the buttons inside the field, for the button styling of the looks.
    bool istHpEdit() const override { return true; }
    ThpBitBtn* btnauswahlbox() const override { return m_btnauswahlbox; }

    // Text made fit for a one-line field: line breaks (CR, LF, CR LF) and tabs become one blank each, line
    // breaks at the end are dropped, every other control character is removed.
    static QString BereinigeEingabe(const QString& s);

signals:
    void OnEnter(QObject* sender);
    void OnExit(QObject* sender);
    void OnClick(QObject* sender);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    // The child layout of the history list and its drop-down button.
    void ordneKinder();
    // Text shown by the text setting (slashed zeros, history); the numeric SetValue ends here.
    void setzeText(const QString& s);

private:
    void zeigeZahl(long double v, bool ganz);
    void erzeugeAuswahl();
    void knopfZeigen();
    void bereinigeText();

    QString m_mask;
    TAlignment m_alignment = TAlignment::taLeftJustify;
    QPointer<QComboBox> m_auswahlbox;
    QPointer<ThpBitBtn> m_btnauswahlbox;
    bool m_dateiMitBom = false;
    bool m_bereinige = false;
};

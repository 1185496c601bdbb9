#pragma once
// The date entry field: an own edit with an up-down control that steps the date by one day and a button that
// opens a month calendar below the field (or, in the time mode, a time picker). Leaving the field completes a
// partly typed date. Esc while the calendar is open closes only the calendar.
#include "ui/hpEdit.h"

#include <QPointer>

class QCalendarWidget;
class QTimeEdit;
class ThpBitBtn;
class ThpPanel;

// The up-down control: two arrow halves; a click in the upper half steps up, in the lower half down.
class TUpDown : public QWidget
{
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);
    int Min = 0, Max = 32767, Position = 15000;

signals:
    void OnClick(bool hoch);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int m_gedrueckt = 0; // 1 up, -1 down
};

class ThpDatum : public ThpEdit
{
    Q_OBJECT
public:
    explicit ThpDatum(QWidget* parent = nullptr);
    ~ThpDatum() override;

    TUpDown* UpDown = nullptr;
    bool erstaufruf = true;
    bool ZeitStattDatum = false;
    // Switches the time mode (time picker, no day steps) and arranges the field's controls for it.
    void setZeitStattDatum(bool zeit);
    // The calendar, the time picker and the panel holding them: made when the field first opens one (null until
    // then).
    QCalendarWidget* Calendar = nullptr;
    QTimeEdit* ZeitPicker = nullptr;
    ThpPanel* CalBG = nullptr;
    ThpBitBtn* btn() const override { return m_btn; }

    void HideKalenderOderZeitpicker();
    bool KalenderOderZeitpickerSichtbar() const;

    void eonenter(QObject* sender) override;
    void eonexit(QObject* sender) override;

    // The button's click: opens or closes the calendar (the time picker in the time mode).
    void KalenderUmschalten();
    // The up-down control's click: one day later (hoch) or earlier; an unreadable text counts as today.
    void Schritt(bool hoch);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void baueTafel();
    void ordneDatumKinder();
    void platziereTafel();
    void uebernimmDatum();
    void neuZeichnen();

    ThpBitBtn* m_btn = nullptr;
    QPointer<ThpPanel> m_tafel; // CalBG, watched: it may sit on an ancestor that goes first
};

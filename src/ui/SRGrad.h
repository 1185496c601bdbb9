#pragma once
// The gradient strip of title bars and bottom panels: fills its rectangle with a 256-colour gradient and keeps
// its last rendering, so that a repaint at an unchanged size is one copy.
#include "ui/Grafik.h"

#include <QImage>
#include <QWidget>
#include <array>

class TSRGradient : public QWidget
{
    Q_OBJECT
public:
    explicit TSRGradient(QWidget* parent = nullptr);

    TColor StartColor() const { return m_start; }
    void setStartColor(TColor c);
    TColor EndColor() const { return m_end; }
    void setEndColor(TColor c);
    TGradDirection Direction() const { return m_direction; }
    void setDirection(TGradDirection d);
    TGradStyle Style() const { return m_style; }
    void setStyle(TGradStyle s);
    TStepWidth StepWidth() const { return m_step; }
    // Accepts 1..10; other values are ignored.
    void setStepWidth(TStepWidth s);
    bool Buffered() const { return m_buffered; }
    void setBuffered(bool b);

    const std::array<TColor, 256>& Farbtabelle() const { return m_bc; }
    int renderungen() const { return m_renderungen; } // how often the gradient was drawn anew

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void berechneFarben();
    void zeichneVerlauf(QImage& ziel);
    std::array<TColor, 256> m_bc{};
    QImage m_bitmap;
    bool m_buffered = true;
    TGradDirection m_direction = TGradDirection::gdDownRight;
    TColor m_end = 0;
    TColor m_start = tcolor(0xFF0000);
    TStepWidth m_step = 1;
    TGradStyle m_style = TGradStyle::gsVertical;
    int m_oldWidth = 0, m_oldHeight = 0;
    int m_renderungen = 0;
};

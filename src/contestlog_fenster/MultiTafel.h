#pragma once
// The multipliers of the contest log window's classic looks: a thousand places ("TE1" .. "TE1000"), each showing
// one multiplier ("." while empty) in the look of its state, flowing left to right in lines as wide as the scroll
// box they lie in. One control paints them all, and only the places in view: the window makes no control per
// place, so opening it and writing the places costs little however many there are.
#include "contestlog/EingabeHilfen.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPaintEvent;

class TMultiTafel : public QWidget
{
public:
    static constexpr int kPlaetze = 1000;
    // schrift: the font of the places (the empty look's weight); every place starts empty (a grey ".").
    TMultiTafel(const QFont& schrift, QWidget* parent);

    // What one place shows, and where: its name ("TE" and its number from 1), its text, the text's colour, the
    // colour of its own background (none when transparent: the table shows through), its font, and its rectangle
    // in the table.
    struct Platz
    {
        QString name;
        QString text;
        QColor schrift;
        std::optional<QColor> hintergrund;
        QFont font;
        QRect geometrie;
    };
    // Place i (from 0); nullopt beyond the places.
    std::optional<Platz> platz(int i) const;

    // Writes place i in the look stil; only a place whose text or look changed is painted again.
    void setze(int i, const QString& text, const eingabehilfen::MultiStil& stil);

    // The places flow: each breite wide and hoehe high, from x = rand with a gap of luecke, a place that would
    // reach beyond zeilenBreite starting a new line at rand. The table becomes tafelBreite wide and as high as
    // its lines.
    void ordne(int breite, int hoehe, int zeilenBreite, int tafelBreite, int rand = 4, int luecke = 4);
    int zeilenHoehe() const { return m_hoehe; }
    // The widening of the entry line moves the places' lefts by faktor (from where they flowed) until they flow
    // again, as it moves the lefts of the controls in the line.
    void streckeLinks(double faktor);
    // The rectangles of the places showing text, in their order.
    QList<QRect> plaetzeMit(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Zelle
    {
        QString text;
        eingabehilfen::MultiStil stil;
    };
    QRect rechteck(int i) const;
    QFont schriftVon(const eingabehilfen::MultiStil& s) const;
    std::vector<Zelle> m_zellen;
    int m_breite = 0, m_hoehe = 0, m_rand = 4, m_luecke = 4, m_proZeile = 1;
    double m_linksFaktor = 1.0;
};

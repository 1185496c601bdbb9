#pragma once
// The texts of the list cells, laid out once and kept for the next paints. A cell text is painted exactly as
// QPainter::drawText(rect, alignment | Qt::TextSingleLine, text) paints it with the painter's font, and cut
// exactly as QFontMetrics::elidedText cuts it; a text painted or measured before needs no shaping again.
// The texts of the last pages are kept (two generations of at most kProGeneration texts per font: a text
// used again moves into the current generation, the older generation is dropped when the current is full).
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

class TBrowZellTexte
{
public:
    static constexpr int kProGeneration = 512;

    // Paints s on one line into r as QPainter::drawText(r, flags | Qt::TextSingleLine, s) does with the
    // painter's current font and pen (clipped to r when it does not fit, like drawText).
    void zeichne(QPainter& p, const QRect& r, int flags, const QString& s);
    // The same painted as after QPainter::setClipRect(zelle) (the painter's clip replaced by the cell); the
    // painter's state is as before afterwards. The clip is set only where the text reaches out of the cell.
    void zeichneIn(QPainter& p, const QRect& zelle, const QRect& r, int flags, const QString& s);
    // QFontMetrics(f).elidedText(s, mode, breite).
    QString gekuerzt(const QFont& f, const QString& s, Qt::TextElideMode mode, int breite);
    // QFontMetrics(f).horizontalAdvance(s).
    int breite(const QFont& f, const QString& s);
    // QFontMetrics(f).height(), asked once per font.
    int hoehe(const QFont& f);

    // Texts laid out and measured so far (for tests: a text painted again is neither laid out nor
    // measured again).
    int layouts() const { return m_layouts; }
    int messungen() const { return m_messungen; }
    // Texts kept now.
    int gehalten() const;

private:
    struct Zeile
    {
        qreal breite = -1; // the text's width as the font metrics measure it (-1: not measured yet)
        // The text cut for a room, kept for the room it was cut for, with its own kept line.
        QString gekuerzt;
        int gekuerztFuer = -1;
        Qt::TextElideMode gekuerztWie = Qt::ElideNone;
        bool gekuerztGanz = false; // the text fits: it stands as it is
        std::shared_ptr<Zeile> gekuerztZeile;
        // The text laid out on one line (made on its first painting).
        std::unique_ptr<QTextLayout> layout;
        QRectF tinte; // the glyphs' ink from the origin, with a margin (null: not known); found when first asked
        bool tinteGefragt = false;
        qreal vorschub = 0, natuerlich = 0, hoehe = 0;
    };
    struct Schrift
    {
        QFont font;
        qreal hoehe = 0;      // tells fonts of equal description apart that are resolved for another resolution
        int zeilenHoehe = -1; // QFontMetrics::height (-1: not asked yet)
        QHash<QString, std::shared_ptr<Zeile>> jetzt, vorher;
    };
    // Whether a text can take the kept layout: one left-to-right line with nothing the plain drawing treats
    // specially (control characters, tabs, the separator of length variants, right-to-left scripts).
    static bool einfach(const QString& s);
    Schrift& schrift(const QFont& f);
    Zeile& zeile(Schrift& sch, const QString& s);
    std::shared_ptr<Zeile> zeilePtr(Schrift& sch, const QString& s);
    void auslegen(Schrift& sch, Zeile& z, const QString& s);
    void malen(QPainter& p, const QRect& r, int flags, const QString& s, const QRect* zelle);
    const QRectF& tinte(Schrift& sch, Zeile& z);
    qreal gemessen(Schrift& sch, Zeile& z, const QString& s);

    std::vector<std::unique_ptr<Schrift>> m_schriften;
    std::array<std::pair<QFont, Schrift*>, 2> m_zuletzt{};
    // The text gekuerzt answered last, in the font it was cut for, with its line: painted next as a rule.
    struct Zuletzt
    {
        QString text;
        Schrift* schrift = nullptr;
        std::shared_ptr<Zeile> zeile;
    } m_gekuerztZuletzt;
    int m_layouts = 0, m_messungen = 0;
};

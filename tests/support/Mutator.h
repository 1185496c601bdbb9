#pragma once
// Damaged copies of a well-formed input file for the bad-file tests of the readers: from a fixed seed, each
// copy carries one to three damages (flipped bytes, a cut, duplicated or dropped lines, inserted long lines,
// control characters and NULs, fields added to or taken from a line, random bytes over a stretch).
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <random>

#include <gtest/gtest.h>

class Mutator
{
public:
    explicit Mutator(uint32_t seed) : m_rng(seed) {}

    // A whole number in [lo, hi].
    int zahl(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    QByteArray mutiere(const QByteArray& gut)
    {
        QByteArray b = gut;
        const int n = zahl(1, 3);
        for (int i = 0; i < n; ++i)
            einmal(b);
        return b;
    }

    // The field separator a line-based mutation adds or takes: the one the input uses most.
    void setTrenner(char t) { m_trenner = t; }

private:
    void einmal(QByteArray& b)
    {
        switch (zahl(0, 8)) {
        case 0: // flipped bits in a few bytes
            for (int k = zahl(1, 4); k > 0 && !b.isEmpty(); --k)
                b[zahl(0, int(b.size()) - 1)] ^= char(1 << zahl(0, 7));
            break;
        case 1: // cut short
            b.truncate(b.isEmpty() ? 0 : zahl(0, int(b.size()) - 1));
            break;
        case 2: { // a line repeated, up to many times
            const auto z = zeile(b);
            const QByteArray l = b.mid(z.first, z.second - z.first);
            const int mal = zahl(0, 3) == 0 ? zahl(50, 400) : zahl(1, 3);
            QByteArray viele;
            for (int k = 0; k < mal; ++k)
                viele += l;
            b.insert(z.second, viele);
            break;
        }
        case 3: { // a long line of one character, or of separators
            static const char zeichen[] = {'A', '9', ';', ',', '"', ' ', '=', '<', '(', '\xE4'};
            const QByteArray lang(zahl(300, 8000), zeichen[zahl(0, int(sizeof zeichen) - 1)]);
            b.insert(zeile(b).first, lang + "\r\n");
            break;
        }
        case 4: { // control characters and NULs
            static const char ctrl[] = {'\0', '\r', '\n', '\x1a', '\t', '\x7f', '\xff', '\x01', '\x1b'};
            QByteArray c;
            for (int k = zahl(1, 16); k > 0; --k)
                c += ctrl[zahl(0, int(sizeof ctrl) - 1)];
            b.insert(b.isEmpty() ? 0 : zahl(0, int(b.size())), c);
            break;
        }
        case 5: { // a field more or a field less in a line
            const auto z = zeile(b);
            const int p = int(b.indexOf(m_trenner, z.first));
            if (zahl(0, 1) == 0 && p >= 0 && p < z.second)
                b.remove(p, 1);
            else
                b.insert(zahl(z.first, qMax(z.first, z.second - 1)), QByteArray(zahl(1, 40), m_trenner));
            break;
        }
        case 6: { // a line dropped
            const auto z = zeile(b);
            b.remove(z.first, z.second - z.first);
            break;
        }
        case 7: // random bytes over a stretch
            if (!b.isEmpty()) {
                const int p = zahl(0, int(b.size()) - 1);
                for (int k = p; k < qMin(int(b.size()), p + zahl(1, 64)); ++k)
                    b[k] = char(zahl(0, 255));
            }
            break;
        default: // an empty field: two separators meet
            if (!b.isEmpty()) {
                const int p = int(b.indexOf(m_trenner, zahl(0, int(b.size()) - 1)));
                if (p >= 0) b.insert(p, m_trenner);
            }
        }
    }

    // Start and end (after its line end) of a random line of b.
    QPair<int, int> zeile(const QByteArray& b)
    {
        if (b.isEmpty()) return {0, 0};
        const int p = zahl(0, int(b.size()) - 1);
        const int anfang = int(b.lastIndexOf('\n', p > 0 ? p - 1 : 0)) + 1;
        const int ende = int(b.indexOf('\n', p));
        return {p == 0 ? 0 : anfang, ende < 0 ? int(b.size()) : ende + 1};
    }

    std::mt19937 m_rng;
    char m_trenner = ';';
};

// Runs pruefe over anzahl damaged copies of gut. pruefe answers an empty text when the reader ended with a
// clear error or a sane result, else what was wrong; the first few faults are reported with the input's start.
inline void mutationsLauf(const QByteArray& gut, uint32_t seed, int anzahl, char trenner,
                          const std::function<QString(const QByteArray& eingabe, int nr)>& pruefe)
{
    Mutator m(seed);
    m.setTrenner(trenner);
    int fehler = 0;
    for (int i = 0; i < anzahl && fehler < 5; ++i) {
        const QByteArray e = m.mutiere(gut);
        const QString was = pruefe(e, i);
        if (!was.isEmpty()) {
            ++fehler;
            ADD_FAILURE() << "input " << i << ": " << was.toStdString()
                          << "\n  starts: " << e.left(160).toPercentEncoding(" ;,").constData();
        }
    }
}

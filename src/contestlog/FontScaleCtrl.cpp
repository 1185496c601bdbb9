/*
 * Steps the log's content scale in percent by 1.2 per button press and derives from it the entry
 * font size, its size factor and the button frame colours.
 */
#include "contestlog/FontScaleCtrl.h"

#include "core/ToSetups.h"

#include <cmath>

namespace fontscale {

namespace {
// Round to nearest, halves to even.
int rundeGerade(double x) { return int(std::nearbyint(x)); }
} // namespace

int naechsteSkala(int contScalei, bool groesser)
{
    const int s = contScalei == 0 ? 100 : contScalei;
    return groesser ? rundeGerade(s * 1.2) : rundeGerade(s / 1.2);
}

void skaliereLayout(ToSetupLayout& l, bool groesser)
{
    if (!l.ContScaleFelder && !l.ContScaleListe && !l.ContScaleAndere) {
        l.ContScalei = 100;
        l.ContScaleFelder = true;
    }
    l.ContScalei = naechsteSkala(l.ContScalei, groesser);
}

int getFSize(int contScalei, int basis)
{
    if (contScalei <= 0) return basis;
    // Scale 173 at base 10 gives 17.3, which rounds to 17; a scale of 0 or below keeps the base
    // size.
    return rundeGerade(basis * contScalei / 100.0);
}

// Font size 15 gives (15 - 10) * 0.08 = 0.4.
double getAfaktor(int fsize) { return fsize <= 10 ? 0.0 : (fsize - 10) * 0.08; }

uint32_t rahmenGroesser(int contScalei) { return contScalei > 100 ? 65280u : 0u; }
uint32_t rahmenKleiner(int contScalei) { return contScalei != 0 && contScalei < 100 ? 65280u : 0u; }

} // namespace fontscale

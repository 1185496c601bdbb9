#pragma once
// Scaling of the contest log window: the content scale in percent stepped by the font-size buttons, and the
// font size and size factor the entry line takes from it.
#include <cstdint>

struct ToSetupLayout;

namespace fontscale {

// One press of the enlarge (groesser) or reduce button: x 1.2 or / 1.2, rounded to nearest with halves to
// even; a scale of 0 counts as 100. From 100: 120, 144, 173, 208 and 83, 69, 58, 48.
int naechsteSkala(int contScalei, bool groesser);
// The press applied to the layout settings: with none of the three scale switches set the scale starts at
// 100 and the switch for the entry fields is turned on.
void skaliereLayout(ToSetupLayout& l, bool groesser);
// The font size of the entry line at a content scale (base size 10).
int getFSize(int contScalei, int basis = 10);
// The size factor of a font size: 0.08 per point above 10.
double getAfaktor(int fsize);
// The frame colours of the enlarge and reduce buttons (65280 green when the scale is above / below 100).
uint32_t rahmenGroesser(int contScalei);
uint32_t rahmenKleiner(int contScalei);

} // namespace fontscale

#include "core/Fortschritt.h"

TFortschrittOeffnen hpFortschrittOeffnen;

std::unique_ptr<TFortschrittAnzeige> hpFortschritt(const QString& caption, const QString& zeile, int progressmax,
                                                   bool mitAbbruch, bool mitGrafik)
{
    if (!hpFortschrittOeffnen) return nullptr;
    return hpFortschrittOeffnen(caption, zeile, progressmax, mitAbbruch, mitGrafik);
}

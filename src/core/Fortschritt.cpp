/*
 * Defines the opener hook for progress displays and a recorder that takes the place of the current
 * ToFortschritt. The recorder notes each beginne, zeige and ende as an entry, so the calls can be
 * counted and checked afterwards.
 */
#include "core/Fortschritt.h"

TFortschrittOeffnen hpFortschrittOeffnen;

std::unique_ptr<TFortschrittAnzeige> hpFortschritt(const QString& caption, const QString& zeile, int progressmax,
                                                   bool mitAbbruch, bool mitGrafik)
{
    // Without an installed opener there is no display and the caller gets nullptr.
    if (!hpFortschrittOeffnen) return nullptr;
    return hpFortschrittOeffnen(caption, zeile, progressmax, mitAbbruch, mitGrafik);
}

ToFortschritt* oFortschritt = nullptr;

// The recorder becomes the current display and keeps the previous one, which its destructor
// restores only while the recorder is still current.
ToFortschrittRecorder::ToFortschrittRecorder() : m_vorher(oFortschritt)
{
    oFortschritt = this;
}

ToFortschrittRecorder::~ToFortschrittRecorder()
{
    if (oFortschritt == this) oFortschritt = m_vorher;
}

void ToFortschrittRecorder::beginne(const QString& caption, const QString& zeile, qint64 max, bool mitAbbruch)
{
    aufrufe.push_back({QStringLiteral("beginne"), caption + QLatin1Char('|') + zeile, 0, max, mitAbbruch});
}

bool ToFortschrittRecorder::zeige(const QString& zeile, qint64 pos, qint64 max)
{
    aufrufe.push_back({QStringLiteral("zeige"), zeile, pos, max, false});
    // The new entry reaches beiZeige before the cancel answer in abbrechen is returned.
    if (beiZeige) beiZeige(aufrufe.back());
    return abbrechen;
}

void ToFortschrittRecorder::ende()
{
    aufrufe.push_back({QStringLiteral("ende"), QString(), 0, 0, false});
}

int ToFortschrittRecorder::anzahl(const QString& art) const
{
    int n = 0;
    for (const Aufruf& a : aufrufe)
        n += a.art == art;
    return n;
}

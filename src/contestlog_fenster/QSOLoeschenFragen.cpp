/*
 * Turns each question the model prepared into a Yes/No prompt, collects the answers in order,
 * deletes with them and shows what a refused delete returned.
 */
#include "contestlog_fenster/QSOLoeschenFragen.h"

#include "core/Messages.h"

namespace qsoloeschen {

namespace {

bool frage(const LoeschFrage& f)
{
    return frageJaNein(f.caption, f.ueberschrift, f.text, f.vorgabe);
}

} // namespace

LoeschErgebnis LoescheNachFrage(const LogUmgebung& u, qint64 ref)
{
    const LoeschFragen fragen = FragenZumLoeschen(u, ref);
    // An unknown reference asks nothing and returns an empty result.
    if (!fragen.gefunden) return {};
    LoeschAntworten antworten;
    antworten.loeschen = frage(fragen.loeschen);
    // A declined delete returns only the found QSO; the number question is skipped.
    if (!antworten.loeschen) {
        LoeschErgebnis e;
        e.qso = fragen.qso;
        return e;
    }
    if (fragen.nummer) antworten.nummerWiederVergeben = frage(*fragen.nummer);
    LoeschErgebnis e = LoescheQSO(u, ref, antworten);
    if (!e.speicherFehler.text.isEmpty()) meldeFehlerBox(e.speicherFehler.text);
    if (!e.meldung.isEmpty()) meldeFehler(e.meldung);
    return e;
}

} // namespace qsoloeschen

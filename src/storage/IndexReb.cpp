/*
 * Keeps the text of the running rebuild in g_text and passes each engine progress call to the
 * installed sender. When no sender is installed, nothing is sent.
 */
#include "storage/IndexReb.h"

#include "core/Cp1252.h"

namespace indexreb {

namespace {
// The message carries the address of this text as lParam, so it must stay alive until ReXFinal
// clears it.
QByteArray g_text;

void sende(int wParam, qintptr lParam)
{
    if (sendeAnAlleFormulare()) sendeAnAlleFormulare()(kNachricht, wParam, lParam);
}
} // namespace

Sender& sendeAnAlleFormulare()
{
    static Sender s;
    return s;
}

const QByteArray& text()
{
    return g_text;
}

void ReXAnzeige(const QString& DrName, int CallType, int, int DatSNrR, int, const QByteArray&)
{
    switch (CallType) {
    case ReXFirst: {
        // Cuts the text to 255 bytes so that its length fits the single prefix byte.
        QByteArray t = cp1252::encode(QStringLiteral(" Indexaufbau Datei: ") + DrName + QLatin1Char(' ')).left(255);
        g_text = QByteArray(1, char(uchar(t.size()))) + t;
        sende(1, reinterpret_cast<qintptr>(g_text.constData()));
        break;
    }
    case ReXPerform:
        // For example, record 1200 is not sent, 2000 goes out as 2000, and 12000 goes out as 2000.
        if (DatSNrR < 500 || DatSNrR % 1000 == 0) sende(2, DatSNrR % 10000);
        break;
    case ReXFinal:
        g_text.clear();
        sende(3, 0);
        break;
    default:
        break;
    }
}

} // namespace indexreb

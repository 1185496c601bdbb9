#include "contestlog/EingabeHilfen.h"

#include "core/ProgrammFkt.h"
#include "core/ToDates.h"

#include <QLabel>
#include <QLineEdit>

namespace eingabehilfen {

CallTaste CallKeyPress(QString& text, QChar key, bool mitNull, bool istECall)
{
    if (key == u'0' && mitNull) {
        text = QString(QChar(0xD8));
        return CallTaste::Ersetzt;
    }
    if (key == u'#' && istECall) {
        if (!text.contains(QStringLiteral("/p"), Qt::CaseInsensitive)) text += QStringLiteral("/p");
        return CallTaste::Enter;
    }
    return CallTaste::Normal;
}

QString qslCaption(QChar qsls)
{
    const bool nein = qsls.unicode() == 0 || qsls == u' ' || qsls == u'N' || qsls == u'n';
    return nein ? hpbrow::TextDE_EN(QStringLiteral("&QSL senden: nein"), QStringLiteral("QSL send: no"))
                : hpbrow::TextDE_EN(QStringLiteral("&QSL senden: ja"), QStringLiteral("QSL send: yes"));
}

QString lQSLsClick(QChar& aktqsls)
{
    const QChar g = aktqsls.toUpper();
    if (g == u'J' || g == u'S' || g == u'Y') {
        aktqsls = QLatin1Char('N');
        return QStringLiteral("&QSL senden: nein");
    }
    aktqsls = QLatin1Char('Y');
    return QStringLiteral("&QSL senden: ja");
}

void uhrFuellen(int heute, int jetzt, bool datumAuto, bool zeitAuto, QLineEdit* eDatum, QLabel* lDatum, QLineEdit* eZeit, QLabel* lZeit)
{
    const ToDates d;
    if (datumAuto) {
        const QString s = d.DateToDateString(heute, QStringLiteral("dd.mm.yyyy"));
        if (eDatum) eDatum->setText(s);
        if (lDatum) lDatum->setText(s);
    }
    if (zeitAuto) {
        if (eZeit) eZeit->setText(d.TimeToTimeString(jetzt, QStringLiteral("hh:mm")));
        if (lZeit) lZeit->setText(d.TimeToTimeString(jetzt, QStringLiteral("hh:mm:ss")));
    }
}

void SetRedAktControl(QWidget* panel, QWidget* aktiv, bool contestpv7)
{
    if (!panel) return;
    const QColor ruhe = contestpv7 ? QColor(Qt::black) : QColor(0, 128, 128);
    for (QLabel* l : panel->findChildren<QLabel*>()) {
        if (!l->buddy()) continue;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, l->buddy() == aktiv ? QColor(Qt::red) : ruhe);
        l->setPalette(p);
    }
}

} // namespace eingabehilfen

#include "contestlog_fenster/EingabeHilfenFenster.h"

#include "core/ToDates.h"

#include <QLabel>
#include <QLineEdit>

namespace eingabehilfen {

void uhrFuellen(int heute, int jetzt, bool datumAuto, bool zeitAuto, QLineEdit* eDatum, QLabel* lDatum,
                QLineEdit* eZeit, QLabel* lZeit)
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

namespace {

const QColor kMaroon(128, 0, 0);

void faerbe(QLabel* l, const QColor& c)
{
    if (l->palette().color(QPalette::WindowText) == c) return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

void Reseteffekte(QWidget* panel, QWidget* aktiv, bool contestpv7)
{
    if (!panel) return;
    const QColor ruhe = contestpv7 ? QColor(Qt::black) : QColor(0, 128, 128);
    for (QLabel* l : panel->findChildren<QLabel*>()) {
        if (!l->buddy() || l->buddy() == aktiv) continue;
        const QColor c = l->palette().color(QPalette::WindowText);
        if (c == QColor(Qt::red) || c == kMaroon) faerbe(l, ruhe);
    }
}

void SetMaroonMouseControl(QWidget* panel, QWidget* aktiv, QWidget* feld, bool contestpv7)
{
    Reseteffekte(panel, aktiv, contestpv7);
    if (!panel || !feld || feld == aktiv) return;
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->buddy() == feld) faerbe(l, kMaroon);
}

void SetMaroonMouseLabel(QWidget* panel, QWidget* aktiv, QLabel* label, bool contestpv7)
{
    Reseteffekte(panel, aktiv, contestpv7);
    if (label && label->buddy() && label->buddy() != aktiv) faerbe(label, kMaroon);
}

void SetLabelColorMouseEnter(QWidget* panel, QLabel* label, const QColor& kontrast)
{
    if (!panel) return;
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->buddy() && l->palette().color(QPalette::WindowText) == kMaroon) faerbe(l, kontrast);
    if (label && label->buddy() && label->buddy()->isVisible() &&
        label->palette().color(QPalette::WindowText) != QColor(Qt::red))
        faerbe(label, kMaroon);
}

void SetLabelColorMouseLeave(QLabel* label, const QColor& kontrast)
{
    if (label && label->buddy() && label->palette().color(QPalette::WindowText) != QColor(Qt::red))
        faerbe(label, kontrast);
}

} // namespace eingabehilfen

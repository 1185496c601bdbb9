#pragma once
// Small helpers of the two looks of the configuration dialog: building a named control and a label, the error mark
// of a control, and what leaving a date or time edit stores.
#include "app/EingContStdCtrl.h"
#include "logdb/dbContest.h"
#include "platform/VclControls.h"
#include "platform/VclTypes.h"
#include "ui/hpEdit.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace formbau {

// The control, named for the dialog's data transfer and its tests.
template <class T> T* benannt(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A label on parent, named when a name is given, bold on request.
inline QLabel* label(QWidget* parent, const char* name, const QString& text, bool fett = false)
{
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The colour that marks a control whose entry is missing or wrong.
constexpr TColor kFehlerFarbe = 8421631;

inline void markieren(QWidget* w)
{
    vcl::setColor(w, kFehlerFarbe);
    w->setAutoFillBackground(true);
}
inline bool markiert(const QWidget* w)
{
    return w && vcl::Color(w) == kFehlerFarbe;
}
inline void markeLoeschen(QWidget* w)
{
    if (vcl::Color(w) == kFehlerFarbe) vcl::setColor(w, clWindow);
}

// An edit of the dialog: named, limited to maxLen characters when maxLen is above 0, upper-casing what is typed on
// request; editing a marked edit clears its mark.
inline ThpEdit* edit(QWidget* parent, const char* name, int maxLen, bool upper)
{
    auto* e = new ThpEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLen > 0) e->setMaxLength(maxLen);
    if (upper)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const QString u = t.toUpper();
            if (u != t) {
                const int pos = e->cursorPosition();
                e->setText(u);
                e->setCursorPosition(pos);
            }
        });
    QObject::connect(e, &QLineEdit::textChanged, e, [e] { markeLoeschen(e); });
    return e;
}

// Leaving a date or time edit completes what was typed; a changed value marks that part of the contest period as
// fixed by the operator (bit) in the header of the log being configured.
inline void datumZeitVerlassen(TEingContStdCtrl* ctrl, ThpEdit* e, bool datum, const QString& beimEintritt, uint8_t bit)
{
    if (datum)
        e->KorrekturDatumEingabe();
    else
        e->KorrekturZeitEingabe();
    if (!ctrl || !ctrl->kontext().aktdbContestKopf) return;
    TdbContest& kt = *ctrl->kontext().aktdbContestKopf;
    TContestKopf k = kt.getRecKopf();
    if (e->text() != beimEintritt) k.setDatumZeitFest(uint8_t(k.DatumZeitFest() | bit));
    kt.setRec(k);
}

} // namespace formbau

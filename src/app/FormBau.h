#pragma once
// Small helpers that build the controls of the configuration dialogs: a named control and a label.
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

} // namespace formbau

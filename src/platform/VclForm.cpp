/*
 * Adds VCL form behaviour to QDialog: a guarded list of owned components, a modal result that ends
 * ShowModal once set, and Enter and Esc routed to the Default and Cancel buttons. A TVclButton
 * click passes the button's modal result to its form before emitting OnClick. setModalResult
 * defers the actual done() to the event loop, so the click handler finishes first and can still
 * set the result back to mrNone.
 */
#include "platform/VclForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

namespace vcl {

TVclForm::TVclForm(QWidget* parent, Qt::WindowFlags f) : QDialog(parent, f) {}

TVclForm::~TVclForm() = default;

QList<QObject*> TVclForm::Components() const
{
    QList<QObject*> out;
    // Destroyed components have turned null and are left out.
    for (const auto& p : m_components)
        if (p) out << p.data();
    return out;
}

void TVclForm::InsertComponent(QObject* o)
{
    if (!o) return;
    // Duplicates are ignored. The owner is recorded in the vclOwner property that ownerForm reads.
    for (const auto& p : m_components)
        if (p == o) return;
    m_components.append(o);
    o->setProperty("vclOwner", QVariant::fromValue<QObject*>(this));
}

void TVclForm::RemoveComponent(QObject* o)
{
    // Also drops entries whose objects were destroyed. The property is cleared even when o was not
    // in the list.
    m_components.removeIf([o](const QPointer<QObject>& p) { return !p || p == o; });
    if (o) o->setProperty("vclOwner", QVariant());
}

void TVclForm::setModalResult(int mr)
{
    m_modalResult = mr;
    // A check is scheduled only during ShowModal and only one at a time. Outside a modal run the
    // result is just recorded.
    if (mr != mrNone && m_inModal && !m_checkPending) {
        m_checkPending = true;
        QTimer::singleShot(0, this, [this] { checkModalEnd(); });
    }
}

void TVclForm::checkModalEnd()
{
    m_checkPending = false;
    // Reads the result again when it runs, so a change back to mrNone in between keeps the form
    // open.
    if (m_inModal && m_modalResult != mrNone) QDialog::done(m_modalResult);
}

int TVclForm::ShowModal()
{
    m_modalResult = mrNone;
    m_inModal = true;
    // exec runs a nested event loop. Its answer becomes the result, whatever ended the loop.
    const int r = exec();
    m_inModal = false;
    m_modalResult = r;
    return r;
}

void TVclForm::done(int r)
{
    // Records r so a direct done call leaves the same result as a button would.
    m_modalResult = r;
    QDialog::done(r);
}

void TVclForm::reject()
{
    // Closing a form through its window frame answers Cancel.
    done(mrCancel);
}

static QList<TVclButton*> formButtons(const TVclForm* f)
{
    // Child buttons come first, then buttons owned as components but placed elsewhere, each listed
    // once.
    QList<TVclButton*> out = f->findChildren<TVclButton*>();
    for (QObject* o : f->Components())
        if (auto* b = qobject_cast<TVclButton*>(o); b && !out.contains(b)) out << b;
    return out;
}

TVclButton* TVclForm::defaultButton() const
{
    // A focused, visible, enabled button counts as the default, so Enter clicks the button with
    // the focus. Otherwise the first visible, enabled Default button is used.
    if (auto* fb = qobject_cast<TVclButton*>(focusWidget()); fb && fb->isVisible() && fb->isEnabled()) return fb;
    for (TVclButton* b : formButtons(this))
        if (b->Default() && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

TVclButton* TVclForm::cancelButton() const
{
    for (TVclButton* b : formButtons(this))
        if (b->Cancel() && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

void TVclForm::keyPressEvent(QKeyEvent* e)
{
    // With Ctrl, Alt or Meta held, the key gets the normal handling. Shift and the keypad flag do
    // not prevent the Enter and Esc handling.
    if (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (TVclButton* b = defaultButton()) {
            b->Click();
            e->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (TVclButton* b = cancelButton()) {
            b->Click();
            e->accept();
            return;
        }
        e->accept(); // without a Cancel button Esc does nothing
        return;
    default:
        break;
    }
    // Unhandled keys go straight to QWidget's handler, which skips QDialog's own Enter and Esc
    // handling.
    QWidget::keyPressEvent(e);
}

TVclForm* ownerForm(const QWidget* w)
{
    if (!w) return nullptr;
    // An owner form recorded in vclOwner wins over the window the widget sits in.
    if (auto* f = qobject_cast<TVclForm*>(w->property("vclOwner").value<QObject*>())) return f;
    return parentForm(w);
}

TVclForm* parentForm(const QWidget* w)
{
    // Gives the top-level window when it is a form, and null otherwise.
    return w ? qobject_cast<TVclForm*>(w->window()) : nullptr;
}

TVclButton::TVclButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Every click that QAbstractButton reports, by mouse, key or mnemonic, goes through Click.
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TVclButton::setDefault(bool b)
{
    m_default = b;
    update();
}

void TVclButton::setCaption(const QString& c)
{
    m_caption = c;
    // QAbstractButton registers the '&' mnemonic of its text as a shortcut.
    setText(captionLines(c));
    update();
}

bool TVclButton::hasClickHandler() const
{
    // True when anything is connected to OnClick.
    static const QMetaMethod sig = QMetaMethod::fromSignal(&TVclButton::OnClick);
    return isSignalConnected(sig);
}

void TVclButton::Click()
{
    inheritedClick();
}

void TVclButton::inheritedClick()
{
    // The modal result reaches the form before the handlers run, so a handler can still change or
    // clear it before the deferred check.
    if (TVclForm* f = parentForm(this); f && m_modalResult != mrNone) f->setModalResult(m_modalResult);
    emit OnClick();
}

} // namespace vcl

namespace vcl {

void TVclButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.text = text();
    // The button looks sunken while pressed. The default frame follows m_default, not the focus.
    if (isDown()) opt.state |= QStyle::State_Sunken;
    if (m_default) opt.features |= QStyleOptionButton::DefaultButton;
    p.drawControl(QStyle::CE_PushButton, opt);
}

QSize TVclButton::sizeHint() const
{
    // Gives the same 75 by 25 hint whatever the caption.
    return QSize(75, 25);
}

} // namespace vcl

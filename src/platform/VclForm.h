#pragma once
// The form and button behaviour the program's dialogs are designed around:
//  - a form keeps an ordered list of the components it owns (the owner need not be the parent);
//  - a button carries a modal result and Default/Cancel roles; clicking it sets the form's modal result, and a
//    modal form ends with that result once the click has been handled (the handler may set it back to 0);
//  - Enter clicks the focused button, or else the Default button; Esc clicks the Cancel button;
//  - closing the window ends a modal form with mrCancel.
#include "platform/VclTypes.h"

#include <QAbstractButton>
#include <QDialog>
#include <QList>
#include <QPointer>

namespace vcl {

class TVclButton;

class TVclForm : public QDialog
{
    Q_OBJECT
public:
    explicit TVclForm(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~TVclForm() override;

    // Components owned by this form, in the order they were added (deleted ones drop out).
    QList<QObject*> Components() const;
    int ComponentCount() const { return int(Components().size()); }
    void InsertComponent(QObject* o);
    void RemoveComponent(QObject* o);
    // Creates a widget with the given parent and makes this form its owner.
    template <class T, class... A> T* Create(QWidget* parent, A&&... args)
    {
        T* t = new T(std::forward<A>(args)..., parent);
        InsertComponent(t);
        return t;
    }

    int ModalResult() const { return m_modalResult; }
    // Sets the modal result; while the form is shown modally a result other than mrNone ends it after the
    // current event has been handled.
    void setModalResult(int mr);
    // Shows the form modally and answers its modal result.
    int ShowModal();
    bool isModalRunning() const { return m_inModal; }

    // The button Enter would click: the focused button, else the visible, enabled Default button.
    TVclButton* defaultButton() const;
    TVclButton* cancelButton() const;

    void done(int r) override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void checkModalEnd();
    QList<QPointer<QObject>> m_components;
    int m_modalResult = mrNone;
    bool m_inModal = false;
    bool m_checkPending = false;
};

// The form that owns w or contains it (nullptr when none).
TVclForm* ownerForm(const QWidget* w);
// The form a widget sits on (its window, when that is a form).
TVclForm* parentForm(const QWidget* w);

// A push button with the roles a form reads. Handlers connect to OnClick, which runs after the form's modal
// result has been set; subclasses may take over Click().
class TVclButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TVclButton(QWidget* parent = nullptr);

    int ModalResult() const { return m_modalResult; }
    void setModalResult(int mr) { m_modalResult = mr; }
    bool Default() const { return m_default; }
    virtual void setDefault(bool b);
    bool Cancel() const { return m_cancel; }
    void setCancel(bool b) { m_cancel = b; }
    // Caption with the '&' and '|' conventions; the mnemonic is registered as a shortcut.
    QString Caption() const { return m_caption; }
    virtual void setCaption(const QString& c);
    bool hasClickHandler() const;

    // The ordinary click: sets the form's modal result, then runs the handlers.
    virtual void Click();

signals:
    void OnClick();

protected:
    // A plain push-button look; the program's own buttons paint themselves.
    void paintEvent(QPaintEvent* e) override;
    QSize sizeHint() const override;
    // Runs the ordinary click without the subclass's own rules.
    void inheritedClick();

private:
    int m_modalResult = mrNone;
    bool m_default = false;
    bool m_cancel = false;
    QString m_caption;
};

} // namespace vcl

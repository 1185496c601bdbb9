#pragma once
// The run of a dialog over its record, as the print dialogs run it: the form made when there is none, the record
// filled from the presets and shown, the form shown modally and, closed with OK, the record read back and taken
// over. An exception on the way (a value that can't be taken over) ends the run as cancelled. Unless the forms are
// kept loaded (the program's preload setting), the form goes afterwards.
#include "core/ToSetups.h"
#include "platform/VclTypes.h"

#include <exception>
#include <memory>

// Ctrl provides RecFuellen(Rec&) and RecUebernehmen(const Rec&); Form is made as Form(nullptr, &ctrl) and provides
// DatenInForm, DatenAusForm and ShowTransparentModal. True when the dialog closed with OK and its record was taken.
template <class Rec, class Form, class Ctrl> bool dialogAusfuehren(Ctrl& ctrl, std::unique_ptr<Form>& form)
{
    bool ok = false;
    try {
        if (!form) form = std::make_unique<Form>(nullptr, &ctrl);
        Rec R;
        ctrl.RecFuellen(R);
        form->DatenInForm(R);
        ok = form->ShowTransparentModal() == vcl::mrOk;
        if (ok) {
            form->DatenAusForm(R);
            ctrl.RecUebernehmen(R);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!(oSetups && oSetups->preloadschecked)) form.reset();
    return ok;
}

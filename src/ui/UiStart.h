#pragma once
// Start-up of the forms subsystem: registers the create and destroy steps of its service instances (oGrafik,
// oLayout, oWinskal, oMessages) in the core's start-up order, wires the look to the settings, the screen helpers
// and the protocol file, and registers the message dialogs and file dialogs with the core.
void uiDiensteRegistrieren();

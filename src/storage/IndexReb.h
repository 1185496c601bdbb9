#pragma once
// The program's progress callback for rebuilds of old data files: the engine reports the start, every record
// of each pass and the end; the callback passes this on to every open window as message 0x81D0 (1: the text
// " Indexaufbau Datei: <name> ", 2: the record count modulo 10000, 3: the end). Records are passed on while
// fewer than 500 were read and then at every thousandth.
#include "isamcodes/codes.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace indexreb {

constexpr int kNachricht = 0x81D0;
// The calls of the progress callback are the engine's own.
using ReXCallType = tavrel::isam::ReXCallType;
using enum tavrel::isam::ReXCallType;

// Sends (message, wParam, lParam) to every window whose window exists, in the order of the application's
// windows. The program installs it at start; empty: there is no window to tell.
using Sender = std::function<void(int msg, qintptr wParam, qintptr lParam)>;
Sender& sendeAnAlleFormulare();

// The program-wide text of the running rebuild (length-prefixed single bytes; empty outside a rebuild).
const QByteArray& text();

void ReXAnzeige(const QString& DrName, int CallType, int KeyNr, int DatSNrR, int DatSNrW, const QByteArray& DatS);

} // namespace indexreb

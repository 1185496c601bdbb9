/*
 * Calls the installed sound function; does nothing while it is empty.
 */
#include "core/Signalton.h"

std::function<void()> hpSignalton;

void signalton()
{
    if (hpSignalton) hpSignalton();
}

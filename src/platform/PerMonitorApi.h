#pragma once
// Process DPI awareness. The toolkit scales every window by the device pixel ratio itself, so the program declares
// no awareness of its own: it works in logical 96-dpi pixels and the design-unit conversions are the identity.
namespace PerMonitorApi {

// -1 until one of the awareness tests asks; the value the tests ask for.
extern int RequestedDpiAwareness;

// False: there is no process awareness to request here.
bool RequestDpiAwareness();
// The process's awareness: 0 (unaware; the toolkit does the scaling). With request, asks first and gives -1 when
// the request fails.
int QueryDpiAwareness(bool request);
bool IsPerMonitorDpiAware(bool request);
bool IsSystemDpiAware(bool request);

} // namespace PerMonitorApi

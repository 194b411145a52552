// COM and automation: IUnknown, IDispatch, BSTR, VARIANT and SAFEARRAY, with HRESULT and HWND.
// On Windows these are the system's own; elsewhere the platform layer supplies as much of them as the engine needs.
#pragma once

#include <vorn/system_types.h>

#ifdef _WIN32
#include <windows.h>
// After <windows.h>.
#include <oleauto.h>
#else
#include <vorn/portable/automation.h>
#endif

static_assert(sizeof(VARIANT) == 24 && sizeof(OLECHAR) == 2 && sizeof(LONG) == 4 && sizeof(GUID) == 16);
static_assert(sizeof(DISPPARAMS) == 24 && sizeof(SAFEARRAY) == 32 && sizeof(EXCEPINFO) == 64);

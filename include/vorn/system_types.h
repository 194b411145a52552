// HRESULT with its codes, and the window and metafile handles, without the rest of <windows.h>.
// On Windows these are the system's own types; elsewhere they have the same sizes and values.
#pragma once

#include <cstdint>

using HWND = struct HWND__*;
using HENHMETAFILE = struct HENHMETAFILE__*;

#ifdef _WIN32

using HRESULT = long;
#include <winerror.h>

#define VORN_EXPORT __declspec(dllexport)

#else

#define VORN_EXPORT __attribute__((visibility("default")))

using HRESULT = std::int32_t;

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr auto E_ABORT = static_cast<HRESULT>(0x80004004);
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr auto E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr auto E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
inline constexpr auto E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr auto DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
inline constexpr auto DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004);
inline constexpr auto DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr auto DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
inline constexpr auto DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008);
inline constexpr auto DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009);
inline constexpr auto DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000A);
inline constexpr auto DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000B);
inline constexpr auto DISP_E_ARRAYISLOCKED = static_cast<HRESULT>(0x8002000D);
inline constexpr auto DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);

#endif

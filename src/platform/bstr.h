#pragma once

#include <vorn/automation.h>

#include <memory>
#include <string>
#include <string_view>

namespace vorn::platform {

// OLECHAR is wchar_t on Windows and char16_t elsewhere; both hold UTF-16.
inline const OLECHAR* toOle(const char16_t* text) { return reinterpret_cast<const OLECHAR*>(text); }
inline const char16_t* fromOle(const OLECHAR* text) { return reinterpret_cast<const char16_t*>(text); }

// The whole text, NULs inside it included. Empty for null.
std::u16string_view bstrView(BSTR text);

// A new BSTR for a callee or an out parameter to own. Raises E_OUTOFMEMORY.
[[nodiscard]] BSTR allocateBstr(std::u16string_view text);

// Holds a BSTR, or none. Copies share it, and the last of them frees it.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::u16string_view text);
    static Bstr adopt(BSTR text);

    // Null when none is held.
    BSTR get() const;
    // Always followed by a NUL, even when none is held.
    std::u16string_view view() const { return bstrView(get()); }
    bool empty() const { return view().empty(); }
    // The text in the ANSI code page, made at the first call.
    const std::string& ansi() const;

    // Lets go of the text, for a call to put another in its place.
    BSTR* put();

private:
    struct Shared;
    std::shared_ptr<Shared> fShared;
};

}  // namespace vorn::platform

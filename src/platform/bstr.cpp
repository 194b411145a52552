/*
 * Makes, reads and shares BSTRs. Copies of a Bstr point to one Shared, which frees the text and
 * keeps its ANSI form.
 */
#include "platform/bstr.h"

#include <limits>
#include <optional>

#include "platform/com_error.h"
#include "platform/text.h"

namespace vorn::platform {

std::u16string_view bstrView(BSTR text) { return text ? std::u16string_view(fromOle(text), SysStringLen(text)) : u""; }

BSTR allocateBstr(std::u16string_view text) {
    // A longer size would be cut by the cast to UINT: 2^32 would become 0.
    const bool fits = text.size() <= std::numeric_limits<UINT>::max();
    BSTR copy = fits ? SysAllocStringLen(toOle(text.data()), static_cast<UINT>(text.size())) : nullptr;
    if (!copy) throw ComError(E_OUTOFMEMORY);
    return copy;
}

struct Bstr::Shared {
    ~Shared() { SysFreeString(text); }

    BSTR text = nullptr;
    std::optional<std::string> ansi;
};

Bstr::Bstr(std::u16string_view text) : fShared(std::make_shared<Shared>()) { fShared->text = allocateBstr(text); }

Bstr Bstr::adopt(BSTR text) {
    Bstr holder;
    *holder.put() = text;
    return holder;
}

BSTR Bstr::get() const { return fShared ? fShared->text : nullptr; }

const std::string& Bstr::ansi() const {
    static const std::string kNone;
    if (!get()) return kNone;
    if (!fShared->ansi) fShared->ansi = toAnsi(view());
    return *fShared->ansi;
}

BSTR* Bstr::put() {
    // A new Shared leaves other copies their text, and drops the ANSI form made from the old one.
    fShared = std::make_shared<Shared>();
    return &fShared->text;
}

}  // namespace vorn::platform

#include "host/addin.h"

#include <algorithm>
#include <array>

#include "platform/variant.h"

namespace vorn::host {
namespace {

using platform::Variant;

Variant invoke(const Dispatch& object, DISPID member, WORD kind, std::same_as<Variant> auto... arguments) {
    std::array<Variant, sizeof...(arguments)> lastToFirst{std::move(arguments)...};
    std::ranges::reverse(lastToFirst);
    DISPPARAMS parameters{lastToFirst.data(), nullptr, sizeof...(arguments), 0};

    Variant result;
    platform::throwIfFailed(
        object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result.put(), nullptr, nullptr));
    return result;
}

Dispatch require(IDispatch* object, const IID& iid) {
    Dispatch found = platform::queryInterface<IDispatch>(object, iid);
    if (!found) throw platform::ComError(E_POINTER);
    return found;
}

Dispatch objectFrom(const Dispatch& owner, DISPID method, const IID& iid) {
    return require(invoke(owner, method, DISPATCH_METHOD).dispatch(), iid);
}

Variant settingOf(const Dispatch& reviewers, DISPID property, std::u16string_view author, VARTYPE type) {
    return invoke(reviewers, property, DISPATCH_PROPERTYGET, Variant::ofText(author)).changedTo(type);
}

}  // namespace

bool Reviewers::includes(std::u16string_view author) const {
    return settingOf(fObject, IVornReviewers::kInclude, author, VT_BOOL).boolVal != VARIANT_FALSE;
}

std::int32_t Reviewers::colorIndex(std::u16string_view author) const {
    return settingOf(fObject, IVornReviewers::kColorIndex, author, VT_I4).lVal;
}

bool Reviewers::isOpen(std::u16string_view author) const {
    return settingOf(fObject, IVornReviewers::kOpen, author, VT_BOOL).boolVal != VARIANT_FALSE;
}

Addin::Addin(IDispatch* object)
    : fAddin(require(object, IVornAddin::kIid)),
      fStringProvider(objectFrom(fAddin, IVornAddin::kGetStringProvider, IVornStringProvider::kIid)) {}

platform::Bstr Addin::string(VornStringId id) const {
    const Variant text = invoke(fStringProvider, IVornStringProvider::kGetString, DISPATCH_METHOD,
                                Variant::ofInt32(static_cast<std::int32_t>(id)));
    return platform::Bstr(text.text());
}

std::int32_t Addin::invokeShowMessage(HWND window, std::u16string_view text, std::u16string_view caption,
                                      std::uint32_t flags) const {
    // Only the low half of a window handle is significant.
    const auto windowWord = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(window));
    const Variant answer =
        invoke(fAddin, IVornAddin::kShowMessage, DISPATCH_METHOD, Variant::ofInt32(windowWord), Variant::ofText(text),
               Variant::ofText(caption), Variant::ofInt32(static_cast<std::int32_t>(flags)));
    return answer.changedTo(VT_I4).lVal;
}

Reviewers Addin::reviewers() const {
    const Dispatch settings = objectFrom(fAddin, IVornAddin::kGetReviewerSettings, IVornReviewerSettings::kIid);
    return Reviewers(objectFrom(settings, IVornReviewerSettings::kGetReviewers, IVornReviewers::kIid));
}

}  // namespace vorn::host

// The add-in's automation objects. Every failed call is raised as a ComError, and a missing object as E_POINTER.
#pragma once

#include <vorn/addin.h>

#include "platform/bstr.h"
#include "platform/com_ptr.h"

namespace vorn::host {

using Dispatch = platform::ComPtr<IDispatch>;

// What the user has chosen for the comments of each author.
class Reviewers {
public:
    explicit Reviewers(Dispatch object) : fObject(std::move(object)) {}

    bool includes(std::u16string_view author) const;
    std::int32_t colorIndex(std::u16string_view author) const;
    bool isOpen(std::u16string_view author) const;

private:
    Dispatch fObject;
};

class Addin {
public:
    // Takes `VornOfficeContext::addin`, and asks it for its string provider.
    explicit Addin(IDispatch* object);

    platform::Bstr string(VornStringId id) const;

    // Answers as the message box does.
    std::int32_t invokeShowMessage(HWND window, std::u16string_view text, std::u16string_view caption,
                                   std::uint32_t flags) const;

    Reviewers reviewers() const;

private:
    Dispatch fAddin;
    Dispatch fStringProvider;
};

}  // namespace vorn::host

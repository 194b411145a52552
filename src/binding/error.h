// A library's error is wrapped, perhaps read, and released. It is never thrown: the operation gives its empty value.
#pragma once

#include <exception>

#include "binding/atom.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

class CVUSKError : public std::exception {
public:
    CVUSKError() = default;
    // Takes over the reference that a proc returned.
    explicit CVUSKError(VUSKErrorRef error) : fError(error, Reference::Adopt) {}
    explicit CVUSKError(VUSKCoreError error);
    CVUSKError(const char* message, const char* component, std::uint32_t id = 0);

    static CVUSKError FromException(const std::exception& exception);

    VUSKErrorRef object() const { return fError.object(); }
    explicit operator bool() const { return static_cast<bool>(fError); }

    // For a callback's result: the library then owns the reference.
    [[nodiscard]] VUSKErrorRef handOver() && { return fError.detach(); }

    // Never null, and valid for as long as this object is.
    const char* what() const noexcept override;

private:
    struct Counting {
        static bool addRef(VUSKErrorRef error) { return gBindingCore.error.AddRef(error) != nullptr; }
        static void release(VUSKErrorRef error) { gBindingCore.error.Release(error); }
    };

    Counted<VUSKErrorRef, Counting> fError;
    mutable CVUSKStringAtom fMessage;
};

inline void ReleaseErrorHandle(VUSKErrorRef error) {
    if (error) gBindingCore.error.Release(error);
}

// Makes an error of the program's own and drops it, so that whoever watches the library's errors sees it.
void RaiseClientError(const char* message, const char* component = "");

// Makes an error of the program's own and hands its text to the library's error reporting.
void ReportError(const char* message, const char* component);

// Hands the text of the library's error for exhausted memory, which start-up made, to its error reporting. Allocates
// nothing, so that it works when nothing more can be had.
void ReportOutOfMemory() noexcept;

}  // namespace VUSK_NT_NMT
}  // namespace vorn

#include "binding/error.h"

#include <new>

namespace vorn {

CVUSKError::CVUSKError(VUSKCoreError error) : CVUSKError(gBindingCore.error.GetCoreError(error)) {}

CVUSKError::CVUSKError(const char* message, const char* component, std::uint32_t id)
    : CVUSKError(gBindingCore.error.NewError(message, component, id, nullptr, nullptr)) {}

CVUSKError CVUSKError::FromException(const std::exception& exception) {
    if (const auto* error = dynamic_cast<const CVUSKError*>(&exception)) return *error;
    if (dynamic_cast<const std::bad_alloc*>(&exception)) return CVUSKError(VUSKCoreError::OutOfMemory);
    return {exception.what(), "KVX"};
}

const char* CVUSKError::what() const noexcept {
    if (fError && !fMessage) fMessage = CVUSKStringAtom(gBindingCore.error.GetErrorMessage(object()));
    return gBindingCore.lookup && fMessage.c_str() ? fMessage.c_str() : "Invalid CVUSKError";
}

void VUSK_NT_NMT::ReportError(const char* message, const char* component) {
    gBindingCore.procs.VUSKReportError(CVUSKError(message, component).what());
}

void VUSK_NT_NMT::RaiseClientError(const char* message, const char* component) {
    const CVUSKError dropped(message, component);
}

}  // namespace vorn

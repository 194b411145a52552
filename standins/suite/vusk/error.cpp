/*
 * Makes errors as counted records that hold their message as an atom. An error starts with one
 * reference, which its receiver gives back through the Release proc or through takeError(), and
 * the live count falls when the last one goes.
 */
#include <new>

#include "standins/suite/vusk/state.h"

struct vorn::VUSKErrorRecord {
    VUSKAtom message;
    long references = 1;
};

namespace vusk {
namespace {

void release(VUSKErrorRef error) {
    if (!error || --error->references > 0) return;
    --liveCounts().errors;
    delete error;
}

const OnLoad gOffer([] {
    vorn::_t_VUSKErrorInterface procs;
    procs.NewError = [](const char* message, const char*, std::uint32_t, void*, void*) {
        return newError(message ? message : "");
    };
    procs.GetCoreError = [](vorn::VUSKCoreError error) {
        return newError(error == vorn::VUSKCoreError::OutOfMemory ? kOutOfMemory : "Unknown error");
    };
    procs.AddRef = [](VUSKErrorRef error) {
        if (error) ++error->references;
        return error;
    };
    procs.Release = release;
    // The atom is handed out without adding to the atom reference count.
    procs.GetErrorMessage = [](VUSKErrorRef error) { return error ? error->message : nullptr; };
    offer(procs);
});

}  // namespace

VUSKErrorRef newError(std::string_view message) {
    const VUSKErrorRef error = new vorn::VUSKErrorRecord{intern(message)};
    ++liveCounts().errors;
    return error;
}

// A failed allocation is also reported as a shortage here, since the error that is returned
// carries just words.
VUSKErrorRef newError(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) reportShortage();
    return newError(causeOf(failure));
}

VUSKErrorRef unsupported() { return newError("This operation is not supported"); }

std::string takeError(VUSKErrorRef error) {
    if (!error) return {};
    // Copied first, because release() may delete the record that holds the atom.
    std::string message(textOf(error->message));
    release(error);
    return message;
}

}  // namespace vusk

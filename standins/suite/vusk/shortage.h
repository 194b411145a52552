// The libraries of C beneath the stand-ins answer null, false or zero alike where they could not read what they were
// given and where they could not allocate. What is kept of such an answer must not be a shortage taken for a verdict.
#pragma once

#include <cerrno>
#include <new>

namespace vusk {

namespace detail {

// Calls with errno cleared, and leaves it as it was when the call did not set it, so that checks may nest.
template <class Call>
auto withErrnoOf(const Call& call, int& error) {
    const int before = errno;
    errno = 0;
    auto answer = call();
    error = errno;
    if (error == 0) errno = before;
    return answer;
}

}  // namespace detail

// The call's answer; throws std::bad_alloc where it is empty because an allocation failed, as the allocator then says.
template <class Call>
auto unlessShortOfMemory(const Call& call) {
    int error = 0;
    auto answer = detail::withErrnoOf(call, error);
    if (!answer && error == ENOMEM) throw std::bad_alloc();
    return answer;
}

// The call's answer, unless an allocation failed while it was made: for what is kept, and that a library would have
// built of less than it was given without saying so.
template <class Call>
auto unlessAnyAllocationFailed(const Call& call) {
    int error = 0;
    auto answer = detail::withErrnoOf(call, error);
    if (error == ENOMEM) throw std::bad_alloc();
    return answer;
}

}  // namespace vusk

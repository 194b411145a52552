#pragma once

#include <stdexcept>

namespace addin::pdf {

// What saving throws, and what a raise outside every exception frame arrives as.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What saving throws when it was asked to stop.
class Cancelled : public Error {
public:
    using Error::Error;
};

inline void require(bool condition, const char* complaint) {
    if (!condition) throw Error(complaint);
}

}  // namespace addin::pdf

#include "tests/support/code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vorn::test {
namespace {

constexpr unsigned kWestern = 1252;

// Elsewhere the platform's code page is always the western one.
unsigned systemCodePage() {
#ifdef _WIN32
    return GetACP();
#else
    return kWestern;
#endif
}

}  // namespace

unsigned requestedCodePage() {
    const char* requested = std::getenv("VORN_CODE_PAGE");
    const unsigned codePage = requested ? static_cast<unsigned>(std::stoul(requested)) : kWestern;
    if (systemCodePage() != codePage) {
        ADD_FAILURE() << "the system code page is " << systemCodePage() << ", not " << codePage;
    }
    return codePage;
}

}  // namespace vorn::test

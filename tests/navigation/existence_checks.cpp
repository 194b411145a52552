#include "tests/navigation/existence_checks.h"

#ifdef _WIN32

namespace vorn::test {

std::optional<std::vector<std::string>> takeExistenceChecks() { return std::nullopt; }

}  // namespace vorn::test

#else

#include <dlfcn.h>

#include <mutex>
#include <utility>

#include "platform/file.h"
#include "platform/text.h"

namespace vorn::test {
namespace {

std::mutex gMutex;
std::vector<std::string> gChecks;

}  // namespace

std::optional<std::vector<std::string>> takeExistenceChecks() {
    const std::scoped_lock lock(gMutex);
    return std::exchange(gChecks, {});
}

}  // namespace vorn::test

namespace vorn::platform {

// The engine reaches the platform library through the dynamic linker, which finds this program's definition first. It
// notes the question and passes it on.
[[gnu::visibility("default")]] bool pathExists(std::u16string_view path) {
    using Check = bool (*)(std::u16string_view);
    static const auto platformsOwn = reinterpret_cast<Check>(dlsym(RTLD_NEXT, VORN_PATH_EXISTS_SYMBOL));
    {
        const std::scoped_lock lock(test::gMutex);
        test::gChecks.push_back(toUtf8(path));
    }
    return platformsOwn(path);
}

}  // namespace vorn::platform

#endif

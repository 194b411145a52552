#pragma once

namespace vorn::test {

// While it lives, the registry refuses every value that the logging library writes.
class RefusingRegistry {
public:
    RefusingRegistry();
    ~RefusingRegistry();
};

}  // namespace vorn::test

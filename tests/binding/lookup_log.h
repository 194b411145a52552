// A lookup that notes every name that the program asks it for, and passes the question on to the stand-ins. The names
// that a test expects are written out in the test, as the library documents them, so that a name spelt another way in
// the program's own tables, a slot out of its place or the other version of a proc shows.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/bound_client.h"

namespace vorn::test {

struct Asked {
    std::string interfaceName;
    std::string method;
    std::string proc;

    bool operator==(const Asked&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Asked& asked) {
        return out << asked.interfaceName << " / " << asked.method << " / " << asked.proc;
    }
};

inline std::vector<Asked> gAsked;

inline AnyProc loggingLookup(const char* interfaceName, const char* method, const char* proc) {
    gAsked.push_back({interfaceName, method, proc});
    return vusk::lookup(interfaceName, method, proc);
}

// The binding client runs with the logging lookup.
class LookupLogTest : public BoundClientTest {
public:
    LookupLogTest() { restartWithLog(); }

    static void restartWithLog() {
        TermBindingClient();
        gAsked.clear();
        EXPECT_TRUE(InitBindingClient(loggingLookup));
        gAsked.clear();
    }

    static std::vector<Asked> takeAsked() { return std::exchange(gAsked, {}); }

    // What a fill of one table asks, from its last slot to its first: each pair is {method, proc}, in slot order.
    static std::vector<Asked> filled(const std::string& interfaceName,
                                     const std::vector<std::pair<std::string, std::string>>& slots) {
        std::vector<Asked> asked;
        for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
            asked.push_back({interfaceName, slot->first, slot->second});
        return asked;
    }
};

}  // namespace vorn::test

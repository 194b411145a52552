#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binding/client.h"
#include "standins/suite/vusk/registry.h"

namespace vorn::test {

// Runs a test with the binding client started, and checks that nothing is left in the library once it has stopped.
// The test program links vorn_binding and VUSK.
class BoundClientTest : public testing::Test {
public:
    BoundClientTest() {
        vusk::controls().setReporter([this](vusk::Severity, std::string_view text) { fReports.emplace_back(text); });
        EXPECT_TRUE(InitBindingClient(vusk::lookup));
    }

    ~BoundClientTest() override {
        TermBindingClient();
        vusk::controls().setReporter({});
        vusk::controls().hideProc("");
        const vusk::LiveCounts after = vusk::controls().liveCounts();
        EXPECT_EQ(after.objects, fBefore.objects);
        EXPECT_EQ(after.errors, fBefore.errors);
        EXPECT_EQ(after.buffers, fBefore.buffers);
        EXPECT_EQ(after.atomReferences, fBefore.atomReferences);
        EXPECT_EQ(after.memoryBlocks, fBefore.memoryBlocks);
    }

    // What was reported since the last call.
    std::vector<std::string> takeReports() { return std::exchange(fReports, {}); }

private:
    const vusk::LiveCounts fBefore = vusk::controls().liveCounts();
    std::vector<std::string> fReports;
};

}  // namespace vorn::test

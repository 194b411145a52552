#include "standins/addin/pdf/frames.h"

#include <utility>
#include <vector>

#include "standins/addin/pdf/counted.h"
#include "standins/addin/pdf/error.h"
#include "standins/addin/pdf/library.h"
#include "standins/addin/pdf/testing.h"

namespace addin::pdf {

namespace {

struct Frame {
    void* context;
    HostRestoreProc restore;
};

std::vector<Frame> gFrames;
std::optional<std::string> gFirstComplaint;
std::size_t gCalls = 0;
std::size_t gFailingCall = 0;

}  // namespace

void pushFrame(void* context, HostRestoreProc restore) noexcept { gFrames.push_back({context, restore}); }

void popFrame() noexcept {
    if (!gFrames.empty()) gFrames.pop_back();
}

void raiseInFrame(const std::string& complaint) {
    if (!gFirstComplaint) gFirstComplaint = complaint;
    if (!gFrames.empty()) {
        const Frame frame = gFrames.back();
        gFrames.pop_back();
        if (frame.restore) frame.restore(frame.context);
    }
    throw Error(complaint);
}

std::optional<std::string> takeFirstComplaint() { return std::exchange(gFirstComplaint, {}); }

void countCall() { require(++gCalls != gFailingCall, "the PDF library was told to fail"); }

std::size_t liveCount() { return Live::count; }
std::size_t openFrameCount() { return gFrames.size(); }
std::size_t callCount() { return gCalls; }
void raiseAtCall(std::size_t n) { gFailingCall = n ? gCalls + n : 0; }

}  // namespace addin::pdf

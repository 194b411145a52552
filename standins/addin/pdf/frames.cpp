#include "standins/addin/pdf/frames.h"

#include <new>
#include <utility>
#include <vector>

#include "standins/addin/pdf/counted.h"
#include "standins/addin/pdf/error.h"
#include "standins/addin/pdf/library.h"
#include "standins/addin/pdf/testing.h"
#include "standins/suite/vusk/controls.h"

namespace addin::pdf {

namespace {

struct Frame {
    void* context;
    HostRestoreProc restore;
};

std::vector<Frame> gFrames;
std::optional<std::string> gFirstComplaint;
bool gShortOfMemory = false;  // When even the complaint could not be kept.
std::size_t gCalls = 0;
std::size_t gFailingCall = 0;
bool gFailingForMemory = false;

}  // namespace

void pushFrame(void* context, HostRestoreProc restore) noexcept { gFrames.push_back({context, restore}); }

void popFrame() noexcept {
    if (!gFrames.empty()) gFrames.pop_back();
}

void raiseInFrame(std::string_view complaint) {
    try {
        if (!gFirstComplaint) gFirstComplaint = complaint;
    } catch (const std::bad_alloc&) {
        gShortOfMemory = true;
    }
    if (!gFrames.empty()) {
        const Frame frame = gFrames.back();
        gFrames.pop_back();
        if (frame.restore) frame.restore(frame.context);
    }
    throw Error(std::string(complaint));
}

std::optional<std::string> takeFirstComplaint() {
    if (std::exchange(gShortOfMemory, false)) gFirstComplaint = vusk::kOutOfMemory;
    return std::exchange(gFirstComplaint, {});
}

void countCall() {
    if (++gCalls != gFailingCall) return;
    if (gFailingForMemory) throw std::bad_alloc();
    throw Error("the PDF library was told to fail");
}

std::size_t liveCount() { return Live::count; }
std::size_t openFrameCount() { return gFrames.size(); }
std::size_t callCount() { return gCalls; }
void raiseAtCall(std::size_t n) {
    gFailingCall = n ? gCalls + n : 0;
    gFailingForMemory = false;
}

void runOutOfMemoryAtCall(std::size_t n) {
    raiseAtCall(n);
    gFailingForMemory = true;
}

}  // namespace addin::pdf

// The add-in's PDF library, which this library reaches through its first ten tables alone.
#pragma once

#include <vorn/host_tables.h>

#include <memory>
#include <stdexcept>

namespace sollux {

// Valid from `SolluxInitialize` on.
SolluxHostTables& host();

struct HostError : std::runtime_error {
    HostError() : runtime_error("the add-in's PDF library raised an error") {}
};

// Runs `work` in an exception frame of the host, whose errors leave it as a HostError.
template <class Work>
void inHostFrame(const Work& work) {
    // The host takes the frame off by itself when it raises.
    struct Frame {
        bool raised = false;
        ~Frame() { raised ? host().core->endExceptionHandler() : host().core->popExceptionFrame(); }
    } frame;
    host().core->pushExceptionFrame(&frame, [](void* context) {
        static_cast<Frame*>(context)->raised = true;
        throw HostError();
    });
    work();
}

struct ElementReleaser {
    void operator()(HostElement element) const { host().contentRead->releaseElement(element); }
};

// One reference to a content or a clip.
using OwnedElement = std::unique_ptr<HostElementRec, ElementReleaser>;

}  // namespace sollux

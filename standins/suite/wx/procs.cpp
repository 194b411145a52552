/*
 * Fills two tables of procs, one for the line manager and one for making segments, and offers them
 * with the manager's layer and four tables in which nothing is set here. A proc that takes handles
 * unwraps them with expect inside the callable it gives to newObject or warnOnFailure, so a check
 * that throws does so there and not in the proc's own body. Where plain forwarding is enough, the
 * proc makes a bare Segment.
 */
#include "interfaces/wx/manager.h"
#include "interfaces/wx/utilities.h"
#include "standins/suite/wx/downsample_segment.h"
#include "standins/suite/wx/external_segment.h"
#include "standins/suite/wx/manager.h"
#include "standins/suite/wx/space_segments.h"

namespace wx {
namespace {

using namespace vorn;
using torl::expect;
using torl::newObject;

// The procs that use this return nothing, so a failure shows only as a reported warning. The error
// is null when the work went through.
template <class Work>
void warnOnFailure(const Work& work) {
    if (const VUSKErrorRef error = torl::errorOf(work)) {
        vusk::report(vusk::Severity::Warning,
                     "the image and colour settings are not all applied: " + vusk::takeError(error));
    }
}

// The size must match exactly, so a longer block is refused as well as a shorter one. On success
// the reference is to the caller's own block, not to a copy.
template <class Block>
const Block& expectBlock(const Block* block, std::uint32_t size) {
    if (!block || size != sizeof(Block)) throw std::invalid_argument("a block is missing or of the wrong size");
    return *block;
}

// For blocks that state their own size. The size of a null block cannot be read, so 0 stands for
// it and expectBlock throws.
template <class Block>
const Block& expectCallbacks(const Block* block) {
    return expectBlock(block, block ? block->size : 0);
}

_t_WXLineMgrInterface managerProcs() {
    _t_WXLineMgrInterface procs;
    procs.NewMgr = [] { return newObject(vusk::make<Manager>); };
    procs.AppendSegment = [](VUSKContainer manager, VUSKContainer segment) {
        warnOnFailure([&] { expect<Manager>(manager).append(expect<Segment>(segment)); });
    };
    procs.InstallInTORLPort = [](VUSKContainer manager, VUSKContainer port) {
        warnOnFailure([&] { expect<Manager>(manager).installIn(expect<vusk::Object>(port)); });
    };
    procs.CreateImageDownsampleSegment = [](const ImageDownsampleSettings* settings, std::uint32_t size) {
        return newObject([&] { return vusk::make<DownsampleSegment>(expectBlock(settings, size)); });
    };
    // The trailing auto... accepts whatever further arguments the table's signature has and leaves
    // them unused.
    procs.CreateProcessConvSegment = [](VUSKContainer target, VUSKContainer options, auto...) {
        return newObject([&] {
            return newProcessConversionSegment(expect<torl::ColorSpaceObject>(target).space(),
                                               expect<torl::Dictionary>(options));
        });
    };
    procs.CreateTagUntagSegment = [](VUSKContainer options, auto...) {
        return newObject([&] { return newTagUntagSegment(expect<torl::Dictionary>(options)); });
    };
    // The colour segments reach into patterns by themselves, so there is nothing to unpack before them or to pack
    // after.
    procs.CreatePatternDecoderSegment = [](bool, bool) { return newObject(vusk::make<Segment>); };
    procs.CreatePatternCollectorSegment = [] { return newObject(vusk::make<Segment>); };
    return procs;
}

_t_NewWXLineSegmentInterface segmentProcs() {
    _t_NewWXLineSegmentInterface procs;
    procs.NewBasicWXLineSegment = [] { return newObject(vusk::make<Segment>); };
    procs.NewBasicWXColorConvSegment = [] { return newObject(vusk::make<ColorSegment>); };
    procs.NewExternalWXLineSegment = [](void* client, VUSKContainer basic, const WXLineSegmentCallbacks* line) {
        return newObject([&] { return newExternalSegment(client, expect<Segment>(basic), expectCallbacks(line)); });
    };
    // The unnamed container and the two numbers have no effect. Both callback blocks must pass the
    // size check before the segment is made.
    procs.NewExternalWXColorConvSegment = [](void* client, VUSKContainer basic, VUSKContainer, std::uint32_t,
                                             std::uint32_t, const WXLineSegmentCallbacks* line,
                                             const WXColorConvSegmentCallbacks* color) {
        return newObject([&] {
            return newExternalColorSegment(client, expect<ColorSegment>(basic), expectCallbacks(line),
                                           expectCallbacks(color));
        });
    };
    return procs;
}

const vusk::OnLoad gOffer([] {
    Manager::offerLayer();
    vusk::offer(managerProcs());
    vusk::offer(segmentProcs());
    vusk::offer<_t_WXLineSegmentListInterface>();
    vusk::offer<_t_WXLineErrorHandlerInterface>();
    vusk::offer<_t_WXInkMgrUtilsInterface>();
    vusk::offer<_t_WXLineUtilsInterface>();
});

}  // namespace
}  // namespace wx

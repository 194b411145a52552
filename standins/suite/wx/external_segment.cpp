/*
 * Lets a client's callbacks stand in for the operations of a segment. The client can pass what it
 * does not change to the basic segment, which is kept alive here and linked to the same next
 * segment. With colours, the basic segment also defers to this one, so paints that reach it are
 * converted by the client.
 */
#include "standins/suite/wx/external_segment.h"

#include <functional>

namespace wx {
namespace {

using namespace vorn;

template <class Base>
class External : public Base {
public:
    External(void* client, Segment& basic, const WXLineSegmentCallbacks& callbacks)
        : fClient(client), fBasic(&basic), fLine(callbacks) {}
    // The client goes first: members are destroyed after this body, so this segment's reference to
    // the basic one still holds while the client shuts down.
    ~External() override { fLine.Release(fClient); }

    void setNext(Segment* next) override {
        // A null `next` unlinks both segments, but the client is not told of it.
        Base::setNext(next);
        fBasic->setNext(next);
        if (next) fLine.SetNextSegment(fClient, next);
    }

    void initialize(vusk::Object& manager, vusk::Object& port) override {
        fLine.Initialize(fClient, this, nullptr, &manager, &port);
    }

#define WX_CALL_BACK(name, parameters, arguments) \
    void name parameters override { torl::check(std::bind_front(fLine.name, fClient) arguments); }
    TORL_PLAIN_OPERATIONS(WX_CALL_BACK)
#undef WX_CALL_BACK

    void SetColorServer(VUSKContainer paint, const TORLMatrix* placement, std::uint32_t) override {
        fLine.SetColorServer(fClient, paint, placement);
    }
    void SetAlphaServer(VUSKContainer paint, const TORLMatrix* placement, std::uint32_t) override {
        fLine.SetAlphaServer(fClient, paint, placement);
    }

protected:
    void* fClient;

private:
    vusk::Ref<Segment> fBasic;
    WXLineSegmentCallbacks fLine;
};

class ExternalColorSegment final : public External<ColorSegment> {
public:
    ExternalColorSegment(void* client, ColorSegment& basic, const WXLineSegmentCallbacks& line,
                         const WXColorConvSegmentCallbacks& color)
        : External(client, basic, line), fColor(color) {
        // From here on, paints given to `basic` come to `convertPaint` below. The link back is not
        // counted, since fBasic already holds `basic` and the two would keep each other alive.
        basic.deferTo(*this);
    }

    vusk::Ref<torl::Paint> convertPaint(torl::Paint& paint) override {
        VUSKContainer converted = nullptr;
        torl::check(fColor.ConvertPaint(fClient, &converted, &paint, false, false, 0));
        // Null from the client means that the paint stays as it is. The returned Ref adds a
        // reference of its own and takes none over from the client.
        return converted ? &torl::expect<torl::Paint>(converted) : &paint;
    }

private:
    WXColorConvSegmentCallbacks fColor;
};

}  // namespace

vusk::Ref<Segment> newExternalSegment(void* client, Segment& basic, const WXLineSegmentCallbacks& line) {
    return vusk::make<External<Segment>>(client, basic, line);
}

vusk::Ref<Segment> newExternalColorSegment(void* client, ColorSegment& basic, const WXLineSegmentCallbacks& line,
                                           const WXColorConvSegmentCallbacks& color) {
    return vusk::make<ExternalColorSegment>(client, basic, line, color);
}

}  // namespace wx

#pragma once

#include "standins/suite/torl/paint.h"
#include "standins/suite/wx/segment.h"

namespace wx {

// Has each paint converted before it passes it on. As it stands, it is the basic colour-conversion segment, which
// converts nothing itself.
class ColorSegment : public Segment {
public:
    ColorSegment();

    // From now on `converter` decides what becomes of paints, in place of this segment.
    void deferTo(ColorSegment& converter) { fConverter = &converter; }
    virtual vusk::Ref<torl::Paint> convertPaint(torl::Paint& paint) { return &paint; }

    void SetColorServer(vorn::VUSKContainer paint, const vorn::TORLMatrix* placement, std::uint32_t keep) override;
    void ShadingFill(vorn::VUSKContainer paint, const vorn::TORLMatrix* placement) override;

private:
    static const vusk::Class& objectClass();

    ColorSegment* fConverter = this;
};

}  // namespace wx

#pragma once

#include "interfaces/wx/segment.h"
#include "standins/suite/torl/port.h"

namespace wx {

// A port that passes every operation on to the next one. As it stands, it is the basic line segment.
class Segment : public torl::Port {
public:
    Segment();

    // The manager that holds the segments keeps the next one alive.
    virtual void setNext(Segment* next) { fNext = next; }
    // Called once the whole chain is linked.
    virtual void initialize(vusk::Object& /*manager*/, vusk::Object& /*port*/) {}

#define WX_FORWARD(name, parameters, arguments) \
    void name parameters override { next().name arguments; }
    TORL_OPERATIONS(WX_FORWARD)
#undef WX_FORWARD

protected:
    explicit Segment(const vusk::Class& segmentClass) : Port(segmentClass) {}

    static vorn::_t_WXLineSegmentInterface lineMethods();

private:
    Segment& next() const;

    Segment* fNext = nullptr;
};

}  // namespace wx

/*
 * Makes the basic segment's class and the procs that link segments into a chain.
 */
#include "standins/suite/wx/segment.h"

namespace wx {

using namespace vorn;

// The class is built once, at the first construction, and shared by all basic segments.
Segment::Segment()
    : Port([]() -> const vusk::Class& {
          static const vusk::Class type("WXLineSegment", portMethods(), lineMethods());
          return type;
      }()) {}

Segment& Segment::next() const {
    if (!fNext) throw std::logic_error("the segment is not installed in a port");
    return *fNext;
}

// Every operation visits every segment, so each counts as overriding them all.
_t_WXLineSegmentInterface Segment::lineMethods() {
    _t_WXLineSegmentInterface methods;
    // setNext is virtual, so a derived segment's own version runs here too.
    methods.SetNextSegment = [](VUSKContainer self, VUSKContainer next) {
        static_cast<Segment*>(self)->setNext(vusk::cast<Segment>(next));
    };
    methods.OverridesMethod = [](VUSKContainer, std::uint32_t) { return 1u; };
    methods.GetNextSegmentForMethod = [](VUSKContainer self, std::uint32_t) -> VUSKContainer {
        return static_cast<Segment*>(self)->fNext;
    };
    return methods;
}

}  // namespace wx

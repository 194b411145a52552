#pragma once

#include "standins/suite/wx/segment.h"

namespace wx {

// Holds a chain of segments, and puts it in front of one port.
class Manager final : public vusk::Object {
public:
    // Registers the methods that a port has once a pipeline is installed in it.
    static void offerLayer();

    void append(Segment& segment);
    // The port keeps the manager alive from now on.
    void installIn(vusk::Object& port);

    // The first segment of the pipeline that is installed in the port.
    static torl::Port& entryOf(vorn::VUSKContainer port);

private:
    static void uninstall(void* manager);

    std::vector<vusk::Ref<Segment>> fSegments;
    bool fInstalled = false;
};

}  // namespace wx

#pragma once

#include <vorn/host_callback.h>

namespace addin {

// Takes the engine's reports and leaves the document as it is. The engine applies alternate text only when it has one.
class HostCallback : public IVornHostCallback {
public:
    virtual ~HostCallback() = default;

    void pageConverted(HostDocument, HostPage, HostContent, HostTagRefinement) override {}
    void applyAltText(HostDocument, HostPage, HostContent, const HostFixedRect*, HostObject, std::int32_t, std::int32_t,
                      const char16_t*, const char16_t**) override {}
    void reportPathElements(HostObject, std::int32_t, std::uint16_t) override {}
    void reportDominantTextStyle(HostObject, float, std::uint8_t) override {}
    void reportMostFrequentFontSize(double) override {}
    void reportDocumentStringFont(HostObject) override {}
};

}  // namespace addin

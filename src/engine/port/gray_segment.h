#pragma once

#include "clients/pipeline/client_segment.h"

namespace vorn {

// Turns a constant device-RGB colour whose components are equal into device gray, so that black text and gray rules
// print with one ink. Everything else passes unchanged.
class CEqualRGBToGraySegment final : public ClientWXColorConvSegment {
public:
    using ClientWXColorConvSegment::ClientWXColorConvSegment;

    // The segment for a page's pipeline; empty when it cannot be made.
    static CWXLineSegment create(const CHOVDictionary& colorConvertOptions);

    CTORLPaint ConvertPaint(const CTORLPaint& paint, bool isAlpha, bool flag, std::uint64_t word) override;
};

}  // namespace vorn

#pragma once

#include "interfaces/wx/downsample.h"
#include "standins/suite/torl/image.h"
#include "standins/suite/wx/segment.h"

namespace wx {

// Reduces an image along each axis on which it is finer, as placed on the page, than the threshold of its class.
class DownsampleSegment final : public Segment {
public:
    explicit DownsampleSegment(const vorn::ImageDownsampleSettings& settings) : fSettings(settings) {}

    void initialize(vusk::Object& manager, vusk::Object& port) override;
    void Image(vorn::VUSKContainer image, const vorn::TORLMatrix* placement, std::uint32_t flags) override;

private:
    const vorn::ImageDownsampleRecord& ruleFor(const torl::Image& image) const;

    vorn::ImageDownsampleSettings fSettings;
    vorn::VUSKContainer fPort = nullptr;
    vorn::_t_TORLGStatePortInterface fPortState;
};

}  // namespace wx

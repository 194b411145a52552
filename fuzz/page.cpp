// Takes a metafile the whole way: through the player, the pipeline and the PDF port into a saved file. The page may be
// refused, but once it is being played, drawing it must not fail.
#include "fuzz/conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool limited = (fuzz::useSmallLimits(), true);
    if (size == 0) return 0;
    const auto bytes = std::as_bytes(std::span(data, size));
    const office::Description description{.calls = {office::Page{{}, {bytes.begin(), bytes.end()}}}};

    // Colours as they are; converted to sRGB; the same with transparency composited; converted to CMYK.
    using enum PDFConformance;
    constexpr PDFConformance kStandards[] = {None, A2b, A1b, X1a};
    const addin::Request request{.standard = kStandards[size / 4 % std::size(kStandards)]};

    if (const auto failure = fuzz::convert(description, request, vorn::test::buildDir() / "page.pdf").failure) {
        fuzz::require(!failure->cause.starts_with("part of a page is missing"), failure->cause);
    }
    return 0;
}

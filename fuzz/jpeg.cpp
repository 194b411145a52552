/*
 * Reads the input as a JPEG twice, without and with `passThrough`.
 */
#include "standins/suite/torl/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const bool passThrough : {false, true}) torl::Image::fromJpeg({data, size}, passThrough);
    return 0;
}

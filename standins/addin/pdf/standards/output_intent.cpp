/*
 * Finds a document's first output intent and the ICC profile behind a colour space, and reads the
 * version, class and colour space from a profile's header.
 */
#include "standins/addin/pdf/standards/output_intent.h"

#include <zlib.h>

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

Value outputIntentOf(const Document& document) {
    const Value intents = document.catalog().get("OutputIntents");
    return intents && !intents.items().empty() ? intents.items().front() : Value();
}

Value profileOf(const ColorSpace& space) {
    return space.family == Name("ICCBased") ? space.object.items()[1] : Value();
}

ProfileHeader ProfileHeader::of(Value profileStream) {
    // Byte offsets in the ICC header, of which the first 20 bytes are enough.
    constexpr std::size_t kVersion = 8, kDeviceClass = 12, kColorSpace = 16, kLength = 20;
    const std::string& data = profileStream.stream().data;
    std::string header = data.substr(0, kLength);
    if (profileStream.get("Filter")) {
        // Stops when the header is full.
        uLongf length = header.size();
        uncompress(reinterpret_cast<Bytef*>(header.data()), &length, reinterpret_cast<const Bytef*>(data.data()),
                   data.size());
        // Data that ends early leaves a shorter header, which the check below refuses, as it does
        // a short profile that is not compressed.
        header.resize(length);
    }
    require(header.size() == kLength, "a colour profile is damaged");
    return {header[kVersion], header.substr(kDeviceClass, 4), header.substr(kColorSpace, 4)};
}

}  // namespace addin::pdf

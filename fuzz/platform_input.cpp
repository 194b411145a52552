// The outside bytes that reach the platform layer: a metafile's header, UTF-8 text, its readings in other code pages,
// and a link's target.
#include <cstdint>
#include <cstdlib>

#include "platform/metafile.h"
#include "platform/text.h"
#include "platform/windows_path.h"

using namespace vorn::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const Metafile metafile = metafileFromBytes(std::as_bytes(std::span(data, size)))) {
        readMetafileHeader(metafile.get());
    }

    const std::u16string text = fromUtf8({reinterpret_cast<const char*>(data), size});
    if (fromUtf8(toUtf8(text)) != text) std::abort();
    // Each look-alike takes the place of one unit.
    for (const std::u16string& reading : bestFitReadings(text)) {
        if (reading.size() != text.size() || reading == text) std::abort();
    }

    const std::u16string target = pathFromFileUrl(text).value_or(unescapeUrl(text));
    const auto joined = appendPath(removeFileSpec(text), target);
    if (joined && joined->size() > kMaxPathLength) std::abort();
    return 0;
}

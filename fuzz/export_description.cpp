// Any text is either a description or refused with a DescriptionError.
#include <cstddef>
#include <cstdint>

#include "standins/office/application.h"
#include "standins/office/description_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        office::Application::open(office::parseDescription({reinterpret_cast<const char*>(data), size}, "pages"));
    } catch (const office::DescriptionError&) {
    }
    return 0;
}

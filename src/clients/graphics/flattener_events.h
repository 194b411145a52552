#pragma once

#include "clients/graphics/dictionary.h"
#include "clients/graphics/image.h"
#include "clients/graphics/paint.h"
#include "interfaces/torl/flattening.h"

namespace vorn {

// What the flattener asks the program while it works. The events are numbered as the library's callbacks are.
class ClientTORLFlattenerEventsHandler {
public:
    virtual ~ClientTORLFlattenerEventsHandler() = default;

    virtual bool Event1(const CTORLImage& image) = 0;
    virtual bool Event2(std::uint32_t value) = 0;
    virtual VUSKContainerBaseGeneric Event3() = 0;
    virtual VUSKContainerBaseGeneric Event4(std::uint32_t value) = 0;
    virtual VUSKContainerBaseGeneric Event5(std::uint32_t value, const CTORLPaint& paint) = 0;
    virtual std::uint32_t Event6(const CConstHOVDictionary& dictionary, std::uint32_t value1, std::uint32_t value2,
                                 VUSKContainerBaseGeneric& first, VUSKContainerBaseGeneric& second) = 0;
    virtual VUSKContainerBaseGeneric Event7() = 0;
};

// The callbacks that lead to a handler. Without one they answer zero.
TORLFlattenerEventsCallbacks flattenerEventsCallbacks();

}  // namespace vorn

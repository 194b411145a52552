#include "clients/graphics/flattener_events.h"

#include "binding/thunk.h"

namespace vorn {
namespace {

using Handler = ClientTORLFlattenerEventsHandler;

template <auto Event, class Out, class... Arguments>
VUSKErrorRef answer(void* handler, Out* out, Arguments... arguments) {
    *out = handler ? detail::invokeForLibrary<Out, Event>(handler, arguments...) : Out();
    return nullptr;
}

VUSKErrorRef FlattenerEventsHandlerCallback1(VUSKContainer image, void* handler, TORLFlag* out) {
    return answer<&Handler::Event1>(handler, out, image);
}

VUSKErrorRef FlattenerEventsHandlerCallback2(std::uint32_t value, void* handler, TORLFlag* out) {
    return answer<&Handler::Event2>(handler, out, value);
}

VUSKErrorRef FlattenerEventsHandlerCallback3(void* handler, VUSKContainer* out) {
    return answer<&Handler::Event3>(handler, out);
}

VUSKErrorRef FlattenerEventsHandlerCallback4(std::uint32_t value, void* handler, VUSKContainer* out) {
    return answer<&Handler::Event4>(handler, out, value);
}

VUSKErrorRef FlattenerEventsHandlerCallback5(std::uint32_t value, VUSKContainer paint, void* handler,
                                             VUSKContainer* out) {
    return answer<&Handler::Event5>(handler, out, value, paint);
}

VUSKErrorRef FlattenerEventsHandlerCallback6(VUSKContainer dictionary, std::uint32_t value1, std::uint32_t value2,
                                             void* handler, std::uint32_t* out, VUSKContainer* firstOut,
                                             VUSKContainer* secondOut) {
    VUSKContainerBaseGeneric first;
    VUSKContainerBaseGeneric second;
    *out = handler
               ? static_cast<Handler*>(handler)->Event6(CConstHOVDictionary(dictionary), value1, value2, first, second)
               : 0;
    *firstOut = std::move(first).handOver();
    *secondOut = std::move(second).handOver();
    return nullptr;
}

VUSKErrorRef FlattenerEventsHandlerCallback7(void* handler, VUSKContainer* out) {
    return answer<&Handler::Event7>(handler, out);
}

}  // namespace

TORLFlattenerEventsCallbacks flattenerEventsCallbacks() {
    return {.event1 = FlattenerEventsHandlerCallback1,
            .event2 = FlattenerEventsHandlerCallback2,
            .event3 = FlattenerEventsHandlerCallback3,
            .event4 = FlattenerEventsHandlerCallback4,
            .event5 = FlattenerEventsHandlerCallback5,
            .event6 = FlattenerEventsHandlerCallback6,
            .event7 = FlattenerEventsHandlerCallback7};
}

}  // namespace vorn

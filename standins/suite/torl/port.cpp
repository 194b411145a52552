/*
 * Gives the port operations default bodies that throw, and builds the method table that leads to a
 * port's own virtual functions. The entries for reading and writing come from the dictionary's
 * tables.
 */
#include "standins/suite/torl/port.h"

namespace torl {
namespace {

Port& itself(vorn::VUSKContainer port) { return *static_cast<Port*>(port); }

}  // namespace

// The lambda takes the arguments only so that the parameters count as used.
#define TORL_REFUSE(name, parameters, arguments)                                                      \
    void Port::name parameters {                                                                      \
        [](const auto&...) { throw std::logic_error("the port does not support " #name); } arguments; \
    }
TORL_OPERATIONS(TORL_REFUSE)
#undef TORL_REFUSE

vorn::_t_TORLPortInterface Port::portMethods() {
    vorn::_t_TORLPortInterface methods = operationsOf<itself>();
    methods.Clone = readMethods().Clone.get();
    methods.CopyEntries = readMethods().CopyEntries.get();
    methods.Get = readMethods().Get.get();
    methods.Set = writeMethods().Set.get();
    return methods;
}

}  // namespace torl

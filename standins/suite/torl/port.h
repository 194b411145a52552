#pragma once

#include "standins/suite/torl/dictionary.h"
#include "standins/suite/torl/errors.h"
#include "standins/suite/torl/operations.h"

namespace torl {

// The port methods as virtual functions, which fail by throwing. One that is not overridden always fails.
// Those who draw call through the method table of the port's current class instead, or they would bypass its layers.
class Port : public Dictionary {
public:
#define TORL_DECLARE(name, parameters, arguments) virtual void name parameters;
    TORL_OPERATIONS(TORL_DECLARE)
#undef TORL_DECLARE

    // The table that leads to the virtual functions of the object itself.
    static vorn::_t_TORLPortInterface portMethods();

    // The operations alone, leading to the port that `Find` names for the object.
    template <Port& (*Find)(vorn::VUSKContainer)>
    static vorn::_t_TORLPortInterface operationsOf() {
        vorn::_t_TORLPortInterface methods;
#define TORL_ROUTE(name, parameters, arguments)                   \
    methods.name = [](vorn::VUSKContainer self, auto... values) { \
        return errorOf([&] { Find(self).name(values...); });      \
    };
        TORL_OPERATIONS(TORL_ROUTE)
#undef TORL_ROUTE
        return methods;
    }

protected:
    explicit Port(const vusk::Class& objectClass) : Dictionary(objectClass) {}
};

}  // namespace torl

#pragma once

#include "standins/addin/automation/request.h"

namespace addin {

// The add-in's automation object, with its strings and reviewer settings. What it is asked to show goes to `messages`.
// It must not outlive its arguments.
office::Object::Ref makeAddinObject(const Request& request, const office::Application& application,
                                    std::vector<std::u16string>& messages);

}  // namespace addin

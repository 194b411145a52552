#pragma once

#include <string>

#include "standins/addin/automation/request.h"

namespace tool {

// One line on the standard error, if that is a terminal. It is wiped when the bar goes.
class ProgressBar {
public:
    explicit ProgressBar(bool wanted);
    ProgressBar(const ProgressBar&) = delete;
    ~ProgressBar();

    void show(const addin::Progress& progress);

private:
    void draw(std::string line);

    const bool fShown;
    std::string fText;
    std::size_t fLineLength = 0;
};

}  // namespace tool

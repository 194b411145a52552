#include "tools/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/text.h"

namespace tool {
namespace {

constexpr std::size_t kWidth = 30;

}  // namespace

ProgressBar::ProgressBar(bool wanted) : fShown(wanted && isatty(STDERR_FILENO)) {}

ProgressBar::~ProgressBar() {
    if (fLineLength) draw({});
}

void ProgressBar::show(const addin::Progress& progress) {
    if (!fShown) return;
    if (!progress.text.empty()) fText = vorn::platform::toUtf8(progress.text);
    std::string bar(static_cast<std::size_t>(progress.fraction * kWidth), '#');
    bar.resize(kWidth, ' ');
    draw("[" + bar + "] " + std::to_string(std::lround(progress.fraction * 100)) + "% " + fText);
}

void ProgressBar::draw(std::string line) {
    fLineLength = std::max(fLineLength, line.size());
    line.resize(fLineLength, ' ');
    std::fprintf(stderr, "\r%s\r", line.c_str());
}

}  // namespace tool

/*
 * Shrinks a picture in two passes for each new row: mergeRows blends the source rows into one row
 * of floats, then the columns of that row are blended into the new samples. Both passes take their
 * weights from tapsFor, which places the new samples evenly over the source. The column weights
 * are worked out once and used for every row.
 */
#include "standins/suite/wx/resample.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wx {
namespace {

using vorn::DownsampleMethod;

// The consecutive source samples that make one new sample.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// The Catmull-Rom spline.
double cubic(double distance) {
    // It is 1 at 0, and 0 at 1 and from 2 on. Between 1 and 2 it is negative, -0.0625 at 1.5, so a
    // blend can leave the range of its samples.
    const double x = std::abs(distance);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    return x < 2 ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

// The centre is in source samples. Shrinking 10 to 4 gives a step of 2.5 and a first centre of
// 1.25: Subsample takes sample 1 alone, while averaging covers 0 to 2.5, with overlaps 1, 1 and
// 0.5.
Taps tapsAt(double centre, double step, int sourceCount, DownsampleMethod method) {
    if (method == DownsampleMethod::Subsample) return {std::min(int(centre), sourceCount - 1), {1}};

    const bool bicubic = method == DownsampleMethod::Bicubic;
    const double reach = bicubic ? 2 * step : step / 2;
    const double low = std::max(centre - reach, 0.0), high = std::min(centre + reach, double(sourceCount));
    Taps taps{int(low), {}};
    for (int index = taps.first; index < high; ++index) {
        const double overlap = std::min(index + 1.0, high) - std::max(double(index), low);
        taps.weights.push_back(float(bicubic ? cubic((index + 0.5 - centre) / step) : overlap));
    }
    // Dividing by the total makes the weights add up to 1 even where the edge cuts them off: 1, 1,
    // 0.5 become 0.4, 0.4, 0.2.
    const float total = std::accumulate(taps.weights.begin(), taps.weights.end(), 0.0f);
    for (float& weight : taps.weights) weight /= total;
    return taps;
}

std::vector<Taps> tapsFor(int sourceCount, int count, DownsampleMethod method) {
    const double step = double(sourceCount) / count;
    std::vector<Taps> taps;
    for (int index = 0; index < count; ++index) taps.push_back(tapsAt((index + 0.5) * step, step, sourceCount, method));
    return taps;
}

void mergeRows(const torl::Pixels& source, const Taps& rows, std::vector<float>& merged) {
    std::ranges::fill(merged, 0.0f);
    int y = rows.first;
    for (const float weight : rows.weights) {
        const std::uint8_t* row = source.at(0, y++);
        for (std::size_t i = 0; i < merged.size(); ++i) merged[i] += weight * row[i];
    }
}

}  // namespace

torl::Pixels resample(const torl::Pixels& source, int width, int height, DownsampleMethod method) {
    const int channels = source.channels;
    const std::vector<Taps> columns = tapsFor(source.width, width, method);
    torl::Pixels result(width, height, channels);
    std::vector<float> row(std::size_t(source.width) * channels);
    std::uint8_t* out = result.samples.data();
    for (const Taps& rows : tapsFor(source.height, height, method)) {
        mergeRows(source, rows, row);
        for (const Taps& taps : columns) {
            for (int channel = 0; channel < channels; ++channel) {
                const float* in = &row[std::size_t(taps.first) * channels + channel];
                // The half turns the cut of the cast into rounding: 99.6 becomes 100.
                float sum = 0.5f;
                for (std::size_t i = 0; i < taps.weights.size(); ++i) sum += taps.weights[i] * in[i * channels];
                *out++ = std::uint8_t(std::clamp(sum, 0.0f, 255.0f));
            }
        }
    }
    return result;
}

}  // namespace wx

// The parameter dictionary behind an image compression code.
#include <algorithm>

#include "platform/numbers.h"
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {
namespace {

// One entry for each code of a run.
constexpr std::array kQFactors{0.15f, 0.4f, 0.76f, 1.3f, 2.4f};
constexpr std::array kJPEG2000Qualities{30, 20, 15, 10, 5, 100};

constexpr std::size_t kFirstSubsampledLevel = 2;
constexpr int kDefaultJPEG2000Quality = 15;

ImageCompressionCode codeAt(ImageCompressionCode first, std::ptrdiff_t level) {
    return static_cast<ImageCompressionCode>(first + level);
}

CNUBDict makeJPEGDict(ImageCompressionCode code) {
    const std::size_t level = (code - kFirstAutomaticJPEG) % kQFactors.size();
    const float outer = level < kFirstSubsampledLevel ? 1 : 2;
    const std::array samples{outer, 1.0f, 1.0f, outer};

    const CNUBDictPlus parameters;
    parameters.PutFloat("QFactor"_key, kQFactors[level]);
    writeNumbers(parameters, "HSamples"_key, samples);
    writeNumbers(parameters, "VSamples"_key, samples);
    return parameters;
}

CNUBDict makeCCITTDict(ImageCompressionCode code) {
    const CNUBDictPlus parameters;
    parameters.PutInt("K", code == kCCITTGroup4 ? -1 : 0);
    return parameters;
}

}  // namespace

void CommonSettingsHelper::SetImageCompressionDict(const CVUSKStringAtom& key, ImageCompressionCode code,
                                                   std::int32_t tileSize) {
    if (isJPEG(code)) fSettings.Put(key, makeJPEGDict(code));
    if (isJPEG2000(code)) fSettings.Put(key, MakeJPEG2000Dict(key, code, tileSize));
    if (code == kCCITTGroup4 || code == kCCITTGroup3) fSettings.Put(key, makeCCITTDict(code));
}

CNUBObject CommonSettingsHelper::MakeJPEG2000Dict(const CVUSKStringAtom&, ImageCompressionCode code,
                                                  std::int32_t tileSize) const {
    const int quality = isJPEG2000(code) ? kJPEG2000Qualities[(code - kFirstJPEG2000) % kJPEG2000Qualities.size()]
                                         : kDefaultJPEG2000Quality;
    const CNUBDictPlus parameters;
    parameters.PutInt("Quality"_key, quality);
    parameters.PutInt("TileWidth"_key, tileSize);
    parameters.PutInt("TileHeight"_key, tileSize);
    return parameters;
}

ImageCompressionCode CommonSettingsHelper::GetJPEG2000CompressionCode(const CVUSKStringAtom& key,
                                                                      bool automatic) const {
    const CNUBNumber quality = fSettings.GetDict(key).GetNumber("Quality"_key);
    const auto found = std::ranges::find(kJPEG2000Qualities, truncateToInt32(quality.Get()));
    if (found == kJPEG2000Qualities.end()) return kNoCompression;
    return codeAt(automatic ? kFirstAutomaticJPEG2000 : kFirstJPEG2000, found - kJPEG2000Qualities.begin());
}

ImageCompressionCode CommonSettingsHelper::GetJPEGCompressionCode(const CVUSKStringAtom& key, bool automatic) const {
    const CNUBNumber stored = fSettings.GetDict(key).GetNumber("QFactor"_key);
    if (!stored) return kNoCompression;

    const float factor = makeFloat(stored);
    const auto found =
        std::find_if(kQFactors.begin(), kQFactors.end() - 1, [&](float bound) { return factor <= bound; });
    return codeAt(automatic ? kFirstAutomaticJPEG : kFirstJPEG, found - kQFactors.begin());
}

ImageCompressionCode CommonSettingsHelper::GetFlateCompressionCode(const CVUSKStringAtom&) const { return kFlate; }

ImageCompressionCode CommonSettingsHelper::GetCCITTCompressionCode(const CVUSKStringAtom& key) const {
    const CNUBNumber k = fSettings.GetDict(key).GetNumber("K");
    if (!k) return kNoCompression;
    return makeInt(k) != 0 ? kCCITTGroup4 : kCCITTGroup3;
}

}  // namespace vorn::NUBHelpers

/*
 * Each function looks up its feature on its first call and keeps the answer in a local static,
 * whose initialization C++ makes thread-safe, so a later change of the setting goes unseen.
 */
#include "structure/corrections/switches.h"

#include "platform/feature_switch.h"

namespace vorn {

bool IsSplitTextPathElemsEnabled() {
    static const bool on = IsFeatureEnabled(u"EnableFolvaneSplitTextPathElemsFeature", FeatureDefault::On);
    return on;
}

bool IsGroupImagesTagCorrectionEnabled() {
    static const bool on = IsFeatureEnabled(u"EnableFolvaneGroupImagesTagCorrectionFeature", FeatureDefault::On);
    return on;
}

bool IsTableHeaderCellTagAndScopeUpdateEnabled() {
    static const bool on =
        IsFeatureEnabled(u"EnableFolvaneTableHeaderCellTagAndScopeUpdateFeature", FeatureDefault::On);
    return on;
}

}  // namespace vorn

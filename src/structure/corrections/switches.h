// The corrections rework the tags of a finished document. No conversion runs them: a caller that wants one asks its
// switch and then calls it. Each switch is on unless the registry turns it off, and is read once for the process.
#pragma once

namespace vorn {

bool IsSplitTextPathElemsEnabled();
bool IsGroupImagesTagCorrectionEnabled();
bool IsTableHeaderCellTagAndScopeUpdateEnabled();

}  // namespace vorn

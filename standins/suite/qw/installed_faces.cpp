/*
 * Picks a default family by the pitch bits first and the family bits second, so 0x30 gives Courier
 * New but 0x32, whose pitch is set, Arial.
 */
#include "standins/suite/qw/installed_faces.h"

namespace qw {

std::u16string_view defaultFamilyFor(const FontRequest& request) {
    constexpr unsigned kPitchMask = 0x03, kFixedPitch = 0x01, kFamilyMask = 0xF0, kRoman = 0x10, kModern = 0x30;
    const unsigned pitch = request.pitchAndFamily & kPitchMask;
    const unsigned family = request.pitchAndFamily & kFamilyMask;
    if (pitch == kFixedPitch || (pitch == 0 && family == kModern)) return u"Courier New";
    return family == kRoman ? u"Times New Roman" : u"Arial";
}

}  // namespace qw

/*
 * Offers the colour engine's procs, which hand out strings, profiles and profile lists as handles
 * to records on the heap. Each record goes back through the UnReference proc of its kind. The
 * profiles themselves live as long as the library, so the records only point to them, and
 * releasing a list leaves a handle made from one of its descriptions intact.
 */
#include "platform/text.h"
#include "standins/suite/vusk/object.h"
#include "standins/suite/zyn/profile.h"

// Nothing adds a second reference to these, so each goes at its first UnReference.

struct vorn::ZYNStringRecord : vusk::Tallied {
    std::string utf8;
};

struct vorn::ZYNProfileRecord : vusk::Tallied {
    const zyn::Profile* profile;
};

struct vorn::ZYNProfileListRecord : vusk::Tallied {
    std::vector<const zyn::Profile*> profiles;
};

namespace zyn {
namespace {

using namespace vorn;

// A null record is accepted too: deleting null does nothing, and the answer is still success.
template <class Record>
ZYNStatus unReference(Record* record) {
    delete record;
    return kZYNSuccess;
}

ZYNStatus makeProfileList(ZYNProfileList* out, ZYNListCode code) {
    // A code that is not one of the two RGB ones selects profiles with four components.
    const bool isRGB = code == ZYNListCode::RGBStandard || code == ZYNListCode::RGBOutput;
    const bool wantsOutput = code == ZYNListCode::RGBOutput || code == ZYNListCode::CMYKOutput;
    auto list = std::make_unique<ZYNProfileListRecord>();
    std::ranges::copy_if(allProfiles(), std::back_inserter(list->profiles), [&](const Profile* profile) {
        return profile->componentCount() == (isRGB ? 3 : 4) && (!wantsOutput || profile->isOutputDevice());
    });
    *out = list.release();
    return kZYNSuccess;
}

// The capacity includes the closing zero, but the length does not: "Grün" with a capacity of 4
// gives "Gr?" and 3. Working in UTF-32 gives one question mark for each character, not for each
// byte. A capacity of 0 is refused first, since capacity - 1 would wrap around.
ZYNStatus stringASCII(ZYNString string, char* buffer, std::uint32_t* length, std::uint32_t capacity) {
    if (!string || capacity == 0) return kZYNGeneralError;
    const std::u32string text = platform::toUtf32(platform::fromUtf8(string->utf8)).substr(0, capacity - 1);
    *std::ranges::transform(text, buffer, [](char32_t c) { return c < 0x80 ? static_cast<char>(c) : '?'; }).out = '\0';
    *length = text.size();
    return kZYNSuccess;
}

const vusk::OnLoad gOffer([] {
    _t_ZYNInterface procs;
    procs.MakeProfileList = makeProfileList;
    procs.UnReferenceProfileList = unReference;
    procs.ProfileListCount = [](ZYNProfileList list, std::uint32_t* count) {
        *count = list ? list->profiles.size() : 0;
        return list ? kZYNSuccess : kZYNGeneralError;
    };
    // The string holds a copy of the description, so it may outlive the list.
    procs.ProfileListItemDescription = [](ZYNProfileList list, std::uint32_t index, ZYNString* out) {
        if (!list || index >= list->profiles.size()) return kZYNGeneralError;
        *out = new ZYNStringRecord{{}, list->profiles[index]->description()};
        return kZYNSuccess;
    };
    procs.ProfileFromDescription = [](ZYNProfile* out, ZYNString description) {
        const Profile* profile = description ? findProfile(description->utf8) : nullptr;
        *out = profile ? new ZYNProfileRecord{{}, profile} : nullptr;
        return profile ? kZYNSuccess : kZYNGeneralError;
    };
    procs.UnReferenceProfile = unReference;
    procs.ProfileHeader = [](ZYNProfile profile, ZYNProfileHeader* out) {
        if (!profile) return kZYNGeneralError;
        *out = profile->profile->header();
        return kZYNSuccess;
    };
    procs.MakeString = [](ZYNString* out, const char* bytes, const char16_t* unicode) {
        // When both texts are given, the bytes win; they are kept as they are, as UTF-8.
        if (!bytes && !unicode) return kZYNGeneralError;
        *out = new ZYNStringRecord{{}, bytes ? bytes : platform::toUtf8(unicode)};
        return kZYNSuccess;
    };
    procs.UnReferenceString = unReference;
    procs.StringASCII = stringASCII;
    vusk::offer(procs);
});

}  // namespace

const Profile* profileOf(ZYNProfile handle) { return handle ? handle->profile : nullptr; }

}  // namespace zyn

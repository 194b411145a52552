#include "binding/objects/colour_engine.h"

#include "binding/call.h"

namespace vorn {
inline namespace VUSK_NT_NMT {
namespace {

const _t_ZYNInterface& engine() {
    const _t_ZYNInterface* table = ProcTable<_t_ZYNInterface>::getOnce();
    return table ? *table : kUnbound<_t_ZYNInterface>;
}

}  // namespace

bool BindZYNProcs() { return ProcTable<_t_ZYNInterface>::getOnce() != nullptr; }

ZYNStatus UnReferenceZYNString(ZYNString string) {
    return BindZYNProcs() ? engine().UnReferenceString(string) : kZYNGeneralError;
}

ZYNStatus UnReferenceZYNProfile(ZYNProfile profile) {
    return BindZYNProcs() ? engine().UnReferenceProfile(profile) : kZYNGeneralError;
}

ZYNStatus UnReferenceZYNProfileList(ZYNProfileList list) {
    return BindZYNProcs() ? engine().UnReferenceProfileList(list) : kZYNGeneralError;
}

CZYNString MakeZYNString(const char* text) { return CZYNString(resultOf(engine().MakeString, kOut, text, nullptr)); }

CZYNString MakeZYNString(const char16_t* text) {
    return CZYNString(resultOf(engine().MakeString, kOut, nullptr, text));
}

CZYNProfile ZYNProfileFromDescription(const CZYNString& description) {
    return CZYNProfile(resultOf(engine().ProfileFromDescription, kOut, description.get()));
}

std::optional<ZYNProfileHeader> ZYNHeaderOf(const CZYNProfile& profile) {
    ZYNProfileHeader header{};
    if (!BindZYNProcs() || engine().ProfileHeader(profile.get(), &header) != kZYNSuccess) return std::nullopt;
    return header;
}

CZYNProfileList::CZYNProfileList(ZYNListCode code) : fList(resultOf(engine().MakeProfileList, kOut, code)) {}

std::uint32_t CZYNProfileList::Count() const { return resultOf(engine().ProfileListCount, fList.get(), kOut); }

std::string CZYNProfileList::Description(std::uint32_t index) const {
    const CZYNString description(resultOf(engine().ProfileListItemDescription, fList.get(), index, kOut));
    char text[1024] = {};
    std::uint32_t length = 0;
    engine().StringASCII(description.get(), text, &length, sizeof text);
    return {text, std::ranges::find(text, '\0')};
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn

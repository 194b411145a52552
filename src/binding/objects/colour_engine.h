// The colour engine's installed profiles. When the engine cannot be bound, every result is empty.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "binding/proc_table.h"
#include "interfaces/zyn/colour_engine.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_LOADER(LoadZYNProcs, _t_ZYNInterface);
VORN_GETTER(GetZYNProcs, _t_ZYNInterface);

// Once this has succeeded it does not look at the unregister count again.
bool BindZYNProcs();

ZYNStatus UnReferenceZYNString(ZYNString string);
ZYNStatus UnReferenceZYNProfile(ZYNProfile profile);
ZYNStatus UnReferenceZYNProfileList(ZYNProfileList list);

struct ZYNUnReference {
    void operator()(ZYNString string) const { UnReferenceZYNString(string); }
    void operator()(ZYNProfile profile) const { UnReferenceZYNProfile(profile); }
    void operator()(ZYNProfileList list) const { UnReferenceZYNProfileList(list); }
};

using CZYNString = std::unique_ptr<ZYNStringRecord, ZYNUnReference>;
using CZYNProfile = std::unique_ptr<ZYNProfileRecord, ZYNUnReference>;

// The text may be null.
CZYNString MakeZYNString(const char* text);
CZYNString MakeZYNString(const char16_t* text);

CZYNProfile ZYNProfileFromDescription(const CZYNString& description);
std::optional<ZYNProfileHeader> ZYNHeaderOf(const CZYNProfile& profile);

class CZYNProfileList {
public:
    explicit CZYNProfileList(ZYNListCode code);

    std::uint32_t Count() const;
    // As ASCII, of at most 1023 characters.
    std::string Description(std::uint32_t index) const;

private:
    std::unique_ptr<ZYNProfileListRecord, ZYNUnReference> fList;
};

}  // namespace VUSK_NT_NMT
}  // namespace vorn

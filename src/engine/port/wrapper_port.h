#pragma once

#include <functional>

#include "binding/client_base.h"
#include "binding/container.h"
#include "interfaces/torl/port.h"

namespace vorn {

// Steps in front of a page port's `Show` and `TextClip`, so that a glyph run can be rebuilt with its true text before
// the port writes it. The port owns its wrapper.
class CVornWrapperPort final : public CVUSKClientBase {
public:
    // Gives the text list to write in place of the one it is lent, or an empty handle to leave that as it is.
    using RecoverRunUnicode = std::function<VUSKContainerBaseGeneric(VUSKContainer textList)>;

    // Does nothing for a port that is wrapped already. `recover` is called for as long as the port is drawn into. Only
    // those who fetch the port's methods afterwards go through the wrapper.
    static void wrapPort(const VUSKContainerBaseGeneric& port, RecoverRunUnicode recover);

    // Null when the port is not wrapped.
    static CVornWrapperPort* findOnPort(VUSKContainer port);

    ~CVornWrapperPort() override;

private:
    using TextMethod = decltype(_t_TORLPortInterface::Show);

    CVornWrapperPort(VUSKContainer port, RecoverRunUnicode recover);

    static void registerTextHooks();
    static void releaseInstance(void* instance);
    static VUSKErrorRef showHook(VUSKContainer port, VUSKContainer textList, std::uint32_t flags, std::uint64_t word);
    static VUSKErrorRef textClipHook(VUSKContainer port, VUSKContainer textList, std::uint32_t flags,
                                     std::uint64_t word);
    static CVornWrapperPort* wrapperOf(VUSKContainer port);

    void fetchParentMethods();
    VUSKErrorRef passOn(const TextMethod& parent, VUSKContainer textList, std::uint32_t flags,
                        std::uint64_t word) const;

    static inline CVornWrapperPort* gCurrent = nullptr;

    VUSKContainer fPort;
    RecoverRunUnicode fRecover;
    TextMethod fParentShow = kUnbound<_t_TORLPortInterface>.Show;
    TextMethod fParentTextClip = kUnbound<_t_TORLPortInterface>.TextClip;
};

}  // namespace vorn

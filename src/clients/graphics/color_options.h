// The options by which the graphics library converts colour.
#pragma once

#include "clients/graphics/dictionary.h"

namespace vorn {

inline namespace VUSK_NT_NMT {

// The keys of the options, interned for as long as the binding client runs.
class TORL_CCO_keys final : public LazyTerminate {
public:
    static const CVUSKStringAtom& get(TORLCCOKey key) { return gInstance.fKeys[static_cast<std::size_t>(key)]; }

    ~TORL_CCO_keys() override { Abandon(); }

    bool Initialize() override;
    void Terminate() override;
    void Abandon() override;

private:
    TORL_CCO_keys() = default;

    static TORL_CCO_keys gInstance;

    std::array<CVUSKStringAtom, kTORLCCOKeyTexts.size()> fKeys;
};

inline TORL_CCO_keys TORL_CCO_keys::gInstance;

}  // namespace VUSK_NT_NMT

// Replaces one of the four 4-bit fields of "TORLCCODICProfilePolicy". Another index changes nothing.
void SetDICProfilePolicyNibble(const CHOVDictionary& options, std::uint32_t index, std::uint32_t value);

// Sets "TORLCCODisableSameCsColorConv" so that device-independent CMYK colours keep their values.
void PreserveDICMYKValues(const CHOVDictionary& options);

}  // namespace vorn

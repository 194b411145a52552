// Reports of the fonts, procedure sets, inks and colours that printed PostScript needs or supplies.
#pragma once

#include "clients/factory.h"
#include "clients/optional_methods.h"
#include "interfaces/torl/ps_resource_info.h"

namespace vorn {

VORN_LOADER(LoadTORLNewPrintPSResInfoProcs, _t_TORLNewPrintPSResInfoInterface);
VORN_GETTER(GetTORLNewPrintPSResInfoProcs, _t_TORLNewPrintPSResInfoInterface);
VORN_BINDER(BindTORLNewPrintPSResInfoProcs, _t_TORLNewPrintPSResInfoInterface);

VORN_METHOD_CACHE(CTORLPrintPSResInfoClientTerminate, _t_TORLPrintPSResInfoInterface);
VORN_RESOLVER(ResolveTORLPrintPSResInfoMethods, _t_TORLPrintPSResInfoInterface);

// The answer when there is nobody to report to.
inline constexpr TORLPSResult kTORLPSNoClient = 8;

class ClientTORLPrintPSResInfoClient : public CVUSKClientBase {
public:
    virtual TORLPSResult FontNeeded(std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual TORLPSResult FontSupplied(std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual TORLPSResult ProcNeeded(std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual TORLPSResult ProcSupplied(std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual TORLPSResult Ink(std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual TORLPSResult NInk(std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual TORLPSResult RGBColor(std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual TORLPSResult CMYKCustomColor(std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual TORLPSResult CMYKProcessColor(std::uint64_t, std::uint64_t, std::uint64_t) = 0;
    virtual void ProcessColorsUsed(bool& cyan, bool& magenta, bool& yellow, bool& black) = 0;
};

class CTORLPrintPSResInfoClient : public WithOptionalMethods<VUSKContainerBaseGeneric, _t_TORLPrintPSResInfoInterface> {
    using Word = std::uint64_t;

public:
    using WithOptionalMethods::WithOptionalMethods;
    // The library's object owns the client. When none can be made, the handle is empty and the client has been deleted.
    explicit CTORLPrintPSResInfoClient(std::unique_ptr<ClientTORLPrintPSResInfoClient> client);
    virtual ~CTORLPrintPSResInfoClient() = default;

    virtual TORLPSResult FontNeeded(Word a, Word b, Word c, Word d) const {
        return report(methods().FontNeeded, a, b, c, d);
    }
    virtual TORLPSResult FontSupplied(Word a, Word b, Word c, Word d) const {
        return report(methods().FontSupplied, a, b, c, d);
    }
    virtual TORLPSResult ProcNeeded(Word a, Word b, Word c, Word d) const {
        return report(methods().ProcNeeded, a, b, c, d);
    }
    virtual TORLPSResult ProcSupplied(Word a, Word b, Word c, Word d) const {
        return report(methods().ProcSupplied, a, b, c, d);
    }
    virtual TORLPSResult Ink(Word a, Word b, Word c) const { return report(methods().Ink, a, b, c); }
    virtual TORLPSResult NInk(Word a, Word b, Word c) const { return report(methods().NInk, a, b, c); }
    virtual TORLPSResult RGBColor(Word a, Word b, Word c) const { return report(methods().RGBColor, a, b, c); }
    virtual TORLPSResult CMYKCustomColor(Word a, Word b, Word c) const {
        return report(methods().CMYKCustomColor, a, b, c);
    }
    virtual TORLPSResult CMYKProcessColor(Word a, Word b, Word c) const {
        return report(methods().CMYKProcessColor, a, b, c);
    }
    // Writes nothing when the handle has no methods.
    virtual void ProcessColorsUsed(bool& cyan, bool& magenta, bool& yellow, bool& black) const;

private:
    template <class Method, class... Words>
    TORLPSResult report(const Method& method, Words... words) const {
        return method ? method(object(), words...) : kTORLPSNoClient;
    }
};

inline void AttachTORLPrintPSResInfoMethods(CTORLPrintPSResInfoClient& info) { info.AttachMethods(); }

struct TORLNewPrintPSResInfo {
    VORN_WRAPPER(VUSKContainer, _t_TORLNewPrintPSResInfoInterface, NewPrintPSResInfoClient);
};

}  // namespace vorn

/*
 * Entry points through which a caller assembles a parser for one enhanced metafile page. Fonts,
 * page box and drawing target are each wrapped in a carrier that passes as a plain `IwynUnknown`,
 * and `KRVNewParser` unwraps them again. The stream must first be described through a parameters
 * object made here, since the description it yields is what the parser call checks.
 */
#include "standins/suite/krv/objects.h"
#include "standins/suite/qw/handles.h"

using namespace vorn;

namespace {

using Fonts = krv::Carrier<vusk::Ref<qw::FontSet>>;
using PageSetup = krv::Carrier<krv::Box>;
using Session = krv::Carrier<std::monostate>;
using Target = krv::Carrier<vusk::Ref<>>;

constexpr std::uint32_t kEnhancedMetafile = 1;

}  // namespace

std::int32_t KRVInitialize(VUSKGetProcAddress lookup) { return lookup != nullptr; }

void KRVTerminate() {}

KrvResult KRVNewParameters(IkrvParameters** parameters) {
    *parameters = new krv::Parameters;
    return kKrvOk;
}

KrvResult KRVDescribeStream(IkrvServer_Stream* stream, KrvStreamDescription* description, IkrvParameters* parameters) {
    auto* own = dynamic_cast<krv::Parameters*>(parameters);
    // The cast turns away a parameters object of another kind, and `pageOf` a stream that these
    // parameters hold no page for. The description is written only after both have passed.
    if (!own || !stream || !own->pageOf(*stream)) return kKrvFailed;
    *description = {kEnhancedMetafile};
    return kKrvOk;
}

IwynUnknown* KRVNewSession() { return new Session({}); }

IwynUnknown* KRVNewFonts(const void* fontSetHolder, std::uint32_t) {
    auto* fonts = fontSetHolder ? qw::cast<qw::FontSet>(*static_cast<const QWObject*>(fontSetHolder)) : nullptr;
    return fonts ? new Fonts(fonts) : nullptr;
}

IwynUnknown* KRVNewFontAccess(IwynUnknown* fonts, std::uint32_t, const void*) {
    const auto* set = Fonts::in(fonts);
    return set ? new Fonts(*set) : nullptr;
}

IwynUnknown* KRVNewPageSetup(const KrvPageBox* box, float, float, float, std::uint32_t) {
    return new PageSetup({box->x0, box->y0, box->x1, box->y1});
}

IwynUnknown* KRVNewTarget(VUSKContainer port) { return port ? new Target(vusk::cast(port)) : nullptr; }

KrvResult KRVNewParser(const KrvStreamDescription* description, IwynUnknown* fontAccess, IwynUnknown*,
                       IwynUnknown* pageSetup, IwynUnknown* target, IkrvParser** parser) {
    const auto* fonts = Fonts::in(fontAccess);
    const auto* page = PageSetup::in(pageSetup);
    const auto* port = Target::in(target);
    // Each unwrapped pointer is tested before it is dereferenced below, and on failure `*parser`
    // is left untouched.
    if (description->format != kEnhancedMetafile || !fonts || !page || !port) return kKrvFailed;
    *parser = new krv::Parser(*fonts, *page, *port);
    return kKrvOk;
}

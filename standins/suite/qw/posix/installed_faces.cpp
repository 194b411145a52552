#include "standins/suite/qw/installed_faces.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <string>

#include "platform/text.h"
#include "standins/suite/qw/harfbuzz.h"

namespace qw {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;
using Candidates = Owned<FcFontSet, FcFontSetDestroy>;

const FcChar8* fcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Han characters are drawn differently in each of these languages.
const char* languageOf(std::uint8_t charSet) {
    switch (charSet) {
        case 128: return "ja";
        case 129: return "ko";
        case 134: return "zh-cn";
        case 136: return "zh-tw";
        default: return "en";
    }
}

FcConfig* loadConfig() {
    // Fontconfig keeps state for the whole process, which would be lost if it were unloaded along with this library.
    dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);

    // The usual way in also parses every configuration file that is not in use, which takes as long again.
    Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    if (config && FcConfigParseAndLoad(config.get(), nullptr, FcTrue) && FcConfigBuildFonts(config.get())) {
        return config.release();
    }
    return FcInitLoadConfigAndFonts();
}

class Catalogue {
public:
    // All installed fonts, the closest first.
    std::span<FcPattern* const> candidatesFor(const FontRequest& request) {
        const auto [entry, isNew] = fCandidates.try_emplace(request);
        if (isNew && fConfig) {
            FcResult result;
            entry->second.reset(FcFontSort(fConfig.get(), patternFor(request).get(), FcFalse, nullptr, &result));
        }
        if (!entry->second) return {};
        return {entry->second->fonts, static_cast<std::size_t>(entry->second->nfont)};
    }

    std::shared_ptr<const Face> load(const FcPattern* font) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        index &= 0xFFFF;  // The upper half names an instance of a variable font; only its default one is used.

        const auto [entry, isNew] = fFaces.try_emplace({reinterpret_cast<const char*>(file), index});
        if (isNew) entry->second = Face::fromFile(entry->first.first, index);
        return entry->second;
    }

private:
    Pattern patternFor(const FontRequest& request) const {
        Pattern pattern(FcPatternCreate());
        for (const std::u16string_view family : {std::u16string_view(request.faceName), defaultFamilyFor(request)}) {
            if (family.empty()) continue;
            FcPatternAddString(pattern.get(), FC_FAMILY, fcText(vorn::platform::toUtf8(family).c_str()));
        }
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(request.weight));
        FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        // Stated always, so that the result does not depend on the user's locale.
        FcPatternAddString(pattern.get(), FC_LANG, fcText(languageOf(request.charSet)));
        FcConfigSubstitute(fConfig.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        return pattern;
    }

    Owned<FcConfig, FcConfigDestroy> fConfig{loadConfig()};
    std::map<FontRequest, Candidates> fCandidates;
    std::map<std::pair<std::string, int>, std::shared_ptr<const Face>> fFaces;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

bool claims(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

}  // namespace

std::shared_ptr<const Face> findInstalledFace(const FontRequest& request) {
    for (const FcPattern* font : catalogue().candidatesFor(request)) {
        auto face = catalogue().load(font);
        if (face && (face->isNamed(request.faceName) || canSubstitute(*face))) return face;
    }
    return nullptr;
}

std::shared_ptr<const Face> findInstalledFaceWith(char32_t character, const FontRequest& request) {
    for (const FcPattern* font : catalogue().candidatesFor(request)) {
        if (!claims(font, character)) continue;
        auto face = catalogue().load(font);
        if (face && canSubstitute(*face) && face->glyphFor(character) != 0) return face;
    }
    return nullptr;
}

}  // namespace qw

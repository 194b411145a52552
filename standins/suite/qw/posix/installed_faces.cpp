#include "standins/suite/qw/installed_faces.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "platform/text.h"
#include "standins/suite/qw/harfbuzz.h"
#include "standins/suite/vusk/shortage.h"

namespace qw {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;
using Candidates = Owned<FcFontSet, FcFontSetDestroy>;

const FcChar8* fcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Fontconfig answers false, null or FcResultOutOfMemory where it could not allocate.
template <class Answer>
Answer allocated(Answer answer) {
    if (!answer) throw std::bad_alloc();
    return answer;
}

FcResult found(FcResult result) {
    if (result == FcResultOutOfMemory) throw std::bad_alloc();
    return result;
}

// Fontconfig does not check every allocation while it substitutes and sorts, and would crash where one failed. So it
// is entered only when this much more memory could be had.
constexpr std::size_t kHeadroom = std::size_t{1} << 20;
void* volatile gRoomProbe;  // Written, so that the allocation is made.

void requireHeadroom() {
    gRoomProbe = std::malloc(kHeadroom);
    if (!gRoomProbe) throw std::bad_alloc();
    std::free(gRoomProbe);
}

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

using Config = Owned<FcConfig, FcConfigDestroy>;

Config loadConfig() {
    // Fontconfig keeps state for the whole process, which would be lost if it were unloaded along with this library.
    dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);

    // The usual way in also parses every configuration file that is not in use, which takes as long again.
    requireHeadroom();
    Config config(allocated(FcConfigCreate()));
    if (FcConfigParseAndLoad(config.get(), nullptr, FcTrue) && FcConfigBuildFonts(config.get())) return config;
    return Config(allocated(FcInitLoadConfigAndFonts()));
}

class Catalogue {
public:
    // All installed fonts, the closest first.
    std::span<FcPattern* const> candidatesFor(const FontRequest& request) {
        auto entry = fCandidates.find(request);
        if (entry == fCandidates.end()) {
            Candidates sorted = vusk::unlessAnyAllocationFailed([&] {
                FcResult result = FcResultMatch;
                const Pattern pattern = patternFor(request);
                requireHeadroom();
                Candidates sorted(FcFontSort(fConfig.get(), pattern.get(), FcFalse, nullptr, &result));
                found(result);
                return sorted;
            });
            entry = fCandidates.emplace(request, std::move(sorted)).first;
        }
        if (!entry->second) return {};
        return {entry->second->fonts, static_cast<std::size_t>(entry->second->nfont)};
    }

    std::shared_ptr<const Face> load(const FcPattern* font) {
        FcChar8* file = nullptr;
        int index = 0;
        if (found(FcPatternGetString(font, FC_FILE, 0, &file)) != FcResultMatch) return nullptr;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        index &= 0xFFFF;  // The upper half names an instance of a variable font; only its default one is used.

        std::pair<std::string, int> key(reinterpret_cast<const char*>(file), index);
        if (const auto known = fFaces.find(key); known != fFaces.end()) return known->second;
        // Kept only once it is known, so that a face that could not be loaded for want of memory is tried again.
        auto face = Face::fromFile(key.first, index);
        return fFaces.emplace(std::move(key), std::move(face)).first->second;
    }

private:
    Pattern patternFor(const FontRequest& request) const {
        Pattern pattern(allocated(FcPatternCreate()));
        for (const std::u16string_view family : {std::u16string_view(request.faceName), defaultFamilyFor(request)}) {
            if (family.empty()) continue;
            allocated(FcPatternAddString(pattern.get(), FC_FAMILY, fcText(vorn::platform::toUtf8(family).c_str())));
        }
        allocated(FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(request.weight)));
        allocated(FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN));
        // Stated always, so that the result does not depend on the user's locale.
        allocated(FcPatternAddString(pattern.get(), FC_LANG, fcText(languageOf(request.charSet))));
        requireHeadroom();
        allocated(FcConfigSubstitute(fConfig.get(), pattern.get(), FcMatchPattern));
        FcDefaultSubstitute(pattern.get());
        return pattern;
    }

    // Fontconfig passes over a font or a folder that it could not read for want of memory, and what it found is kept.
    Config fConfig{vusk::unlessAnyAllocationFailed(loadConfig)};
    std::map<FontRequest, Candidates> fCandidates;
    std::map<std::pair<std::string, int>, std::shared_ptr<const Face>> fFaces;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

bool claims(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return found(FcPatternGetCharSet(font, FC_CHARSET, 0, &characters)) == FcResultMatch &&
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

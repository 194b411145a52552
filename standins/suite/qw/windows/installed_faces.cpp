#include "standins/suite/qw/installed_faces.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "platform/text.h"
#include "standins/suite/qw/harfbuzz.h"

namespace qw {
namespace {

constexpr DWORD kWholeFont = 0;
constexpr DWORD kWholeCollection = 0x66637474;  // "ttcf"

// Tried for a missing character before all other families.
constexpr std::u16string_view kFallbackFamilies[] = {
    u"Segoe UI",        u"Segoe UI Symbol", u"Cambria Math",  u"Nirmala UI",     u"Leelawadee UI",
    u"Microsoft YaHei", u"Yu Gothic",       u"Malgun Gothic", u"Segoe UI Emoji", u"DejaVu Sans"};

// Free families that have the advances of Office's, for a system that lacks those.
constexpr std::pair<std::u16string_view, std::u16string_view> kSameMetrics[] = {
    {u"arial", u"Liberation Sans"},
    {u"helvetica", u"Liberation Sans"},
    {u"calibri", u"Carlito"},
    {u"times new roman", u"Liberation Serif"},
    {u"courier new", u"Liberation Mono"},
    {u"cambria", u"Caladea"}};

using DeviceContext = Owned<HDC__, DeleteDC>;

// The font that GDI takes for a request, selected into a device context of its own.
class SelectedFont {
public:
    SelectedFont(std::u16string_view family, const FontRequest& request) {
        LOGFONTW description{};
        description.lfHeight = -2048;
        description.lfWeight = request.weight;
        description.lfItalic = request.italic;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfOutPrecision = OUT_OUTLINE_PRECIS;
        description.lfPitchAndFamily = request.pitchAndFamily;
        std::ranges::copy(family.substr(0, LF_FACESIZE - 1), description.lfFaceName);
        fFont.reset(CreateFontIndirectW(&description));
        SelectObject(fContext.get(), fFont.get());
    }

    std::vector<std::byte> read(DWORD table, DWORD limit = GDI_ERROR) const {
        const DWORD size = GetFontData(fContext.get(), table, 0, nullptr, 0);
        if (size == GDI_ERROR) return {};
        std::vector<std::byte> bytes(std::min(size, limit));
        if (GetFontData(fContext.get(), table, 0, bytes.data(), bytes.size()) == GDI_ERROR) return {};
        return bytes;
    }

    // The table directory holds every table's checksum and place, so it tells one face from another.
    std::vector<std::byte> directory() const {
        constexpr DWORD kHeaderSize = 12, kEntrySize = 16;
        const std::vector<std::byte> header = read(kWholeFont, kHeaderSize);
        return read(kWholeFont, kHeaderSize + kEntrySize * TableReader(header).u16(4));
    }

    // GDI answers only for the first plane; beyond it the face itself must be asked.
    bool mayHave(char32_t character) const {
        if (character > 0xFFFF) return true;
        const auto unit = static_cast<wchar_t>(character);
        WORD glyph = 0xFFFF;
        GetGlyphIndicesW(fContext.get(), &unit, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
        return glyph != 0xFFFF;
    }

private:
    Owned<HFONT__, DeleteObject> fFont;  // Outlives the context that it is selected into.
    DeviceContext fContext{CreateCompatibleDC(nullptr)};
};

std::shared_ptr<const Face> readFace(const SelectedFont& font, std::span<const std::byte> directory) {
    const std::vector<std::byte> collection = font.read(kWholeCollection);
    if (collection.empty()) return Face::fromBytes(font.read(kWholeFont));

    const TableReader header(collection);
    for (unsigned index = 0; index < header.u32(8) && 12 + 4 * index < header.size(); ++index) {
        const auto member = header.from(header.u32(12 + 4 * index)).bytes();
        if (member.size() >= directory.size() && std::ranges::equal(member.first(directory.size()), directory)) {
            return Face::fromBytes(collection, index);
        }
    }
    return nullptr;
}

// Only a face that is wanted is kept: GDI gives copies, and all of them together would not fit in memory.
std::shared_ptr<const Face> loadIf(const SelectedFont& font, auto wanted) {
    static std::map<std::vector<std::byte>, std::shared_ptr<const Face>> faces;
    std::vector<std::byte> directory = font.directory();
    const auto known = faces.find(directory);
    auto face = known != faces.end() ? known->second : readFace(font, directory);
    if (!face || !wanted(*face)) return nullptr;
    faces.emplace(std::move(directory), face);
    return face;
}

int CALLBACK collectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM families) {
    const std::wstring_view name = font->lfFaceName;
    if (!(type & RASTER_FONTTYPE) && !name.starts_with(L'@')) {
        reinterpret_cast<std::set<std::u16string>*>(families)->emplace(name.begin(), name.end());
    }
    return TRUE;
}

const std::vector<std::u16string>& fallbackFamilies() {
    static const auto families = [] {
        std::set<std::u16string> installed;
        LOGFONTW any{};
        any.lfCharSet = DEFAULT_CHARSET;
        const DeviceContext context(CreateCompatibleDC(nullptr));
        EnumFontFamiliesExW(context.get(), &any, collectFamily, reinterpret_cast<LPARAM>(&installed), 0);

        std::vector<std::u16string> ordered;
        for (const std::u16string_view family : kFallbackFamilies) {
            if (installed.erase(std::u16string(family))) ordered.emplace_back(family);
        }
        ordered.insert(ordered.end(), installed.begin(), installed.end());
        return ordered;
    }();
    return families;
}

// GDI answers every name with some font. This gives only the family itself, or the one with the same metrics.
std::shared_ptr<const Face> findFamily(std::u16string_view family, const FontRequest& request) {
    const auto load = [&](std::u16string_view name) {
        return loadIf(SelectedFont(name, request), [&](const Face& face) { return face.isNamed(name); });
    };
    if (auto face = load(family)) return face;
    const auto* twin =
        std::ranges::find(kSameMetrics, vorn::platform::lowerAscii(family), [](auto& pair) { return pair.first; });
    return twin != std::end(kSameMetrics) ? load(twin->second) : nullptr;
}

}  // namespace

std::shared_ptr<const Face> findInstalledFace(const FontRequest& request) {
    if (auto face = findFamily(request.faceName, request)) return face;
    if (auto face = findFamily(defaultFamilyFor(request), request); face && canSubstitute(*face)) return face;
    return findInstalledFaceWith(U'a', request);
}

std::shared_ptr<const Face> findInstalledFaceWith(char32_t character, const FontRequest& request) {
    const auto usable = [&](const Face& face) { return canSubstitute(face) && face.glyphFor(character) != 0; };
    for (const std::u16string& family : fallbackFamilies()) {
        const SelectedFont font(family, request);
        if (!font.mayHave(character)) continue;
        if (auto face = loadIf(font, usable)) return face;
    }
    return nullptr;
}

}  // namespace qw

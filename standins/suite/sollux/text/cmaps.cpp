#include "standins/suite/sollux/text/cmaps.h"

#include <algorithm>
#include <vector>

namespace sollux {
namespace {

constexpr std::size_t kMaxEntriesInSection = 100;

std::string hexString(std::u16string_view units) {
    std::string text = "<";
    for (const char16_t unit : units) {
        for (int shift = 12; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[unit >> shift & 0xF];
    }
    return text + '>';
}

std::string cmap(const std::string& name, const char* ordering, int type, const std::string& sectionKind,
                 const std::vector<std::string>& targets) {
    std::string text = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n";
    text += std::string("/CIDSystemInfo << /Registry (") + kCidRegistry + ") /Ordering (" + ordering +
            ") /Supplement 0 >> def\n";
    text += "/CMapName /" + name + " def\n/CMapType " + std::to_string(type) + " def\n";
    text += "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (std::size_t first = 0; first < targets.size(); first += kMaxEntriesInSection) {
        const std::size_t count = std::min(kMaxEntriesInSection, targets.size() - first);
        text += std::to_string(count) + " begin" + sectionKind + '\n';
        for (std::size_t index = first; index < first + count; ++index) {
            const auto code = static_cast<char16_t>(index + 1);
            text += hexString({&code, 1}) + ' ' + targets[index] + '\n';
        }
        text += "end" + sectionKind + '\n';
    }
    return text + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace

std::string toUnicodeCMap(std::span<const std::u16string> texts) {
    std::vector<std::string> targets;
    for (std::u16string text : texts) {
        // PDF/A allows none of these three in the map; a zero-width space says as little.
        std::ranges::replace_if(
            text, [](char16_t unit) { return unit == 0 || unit == 0xFEFF || unit == 0xFFFE; }, u'\u200B');
        targets.push_back(hexString(text));
    }
    return cmap("Vorn-ToUnicode", "UCS", 2, "bfchar", targets);
}

std::string encodingCMap(const std::string& name, std::span<const unsigned> cids) {
    std::vector<std::string> targets;
    for (const unsigned cid : cids) targets.push_back(std::to_string(cid));
    return cmap(name, kCidOrdering, 1, "cidchar", targets);
}

}  // namespace sollux

/*
 * Splits a Windows path into its root kind and a list of components, resolving dots on the way,
 * and joins them again in Windows or PDF form. The drive, or the server and share, stay in the
 * list as its first components, so code that removes or compares components must respect
 * rootComponentCount.
 */
#include "standins/addin/pdf/document/file_path.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/windows_path.h"

namespace addin::pdf {

namespace platform = vorn::platform;

FilePath::FilePath(std::u16string_view given) {
    std::u16string text(given);
    std::ranges::replace(text, u'/', u'\\');
    // The share test comes first because such a path also starts with a backslash.
    if (platform::isUncPath(text)) {
        fRoot = Root::Share;
    } else if (platform::hasDrive(text)) {
        fRoot = Root::Drive;
    } else if (text.starts_with(u'\\')) {
        fRoot = Root::Backslash;
    }
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(u'\\', start), text.size());
        const std::u16string component = text.substr(start, end - start);
        // A component above the root is taken back: C:\a\..\b becomes C: and b. With nothing left
        // to take back, the dots are kept, as in ..\..\a.
        if (component == u".." && fComponents.size() > rootComponentCount() && fComponents.back() != u"..") {
            fComponents.pop_back();
        } else if (!component.empty() && component != u".") {
            fComponents.push_back(component);
        }
        start = end + 1;
    }
}

FilePath FilePath::relativeTo(const FilePath* base) const {
    if (!base || base->empty() || empty() || fRoot == Root::None || fRoot != base->fRoot) return *this;

    const auto sameName = [](const std::u16string& a, const std::u16string& b) {
        return platform::lowerAscii(a) == platform::lowerAscii(b);
    };
    const auto folderEnd = base->fComponents.end() - 1;
    // Both last components are file names and stay out of the comparison. From C:\a\c\e.pdf to
    // C:\a\b\d.pdf, C: and a are shared, c gives one step up, and the result is ..\b\d.pdf.
    const auto [own, other] =
        std::mismatch(fComponents.begin(), fComponents.end() - 1, base->fComponents.begin(), folderEnd, sameName);
    // Another drive, server or share cannot be reached by steps up.
    if (static_cast<std::size_t>(own - fComponents.begin()) < rootComponentCount()) return *this;

    FilePath way(u"");
    way.fComponents.assign(folderEnd - other, u"..");
    way.fComponents.insert(way.fComponents.end(), own, fComponents.end());
    return way;
}

std::u16string FilePath::joined(char16_t separator) const {
    std::u16string text;
    for (const std::u16string& component : fComponents) {
        if (!text.empty()) text += separator;
        text += component;
    }
    return text;
}

std::u16string FilePath::windowsText() const {
    return (fRoot == Root::Share ? u"\\\\" : fRoot == Root::Backslash ? u"\\" : u"") + joined(u'\\');
}

std::u16string FilePath::portableText() const {
    std::u16string text = joined(u'/');
    // Drops the colon after the drive letter, so C:/a becomes C/a before the leading slash is
    // added.
    if (fRoot == Root::Drive) text.erase(1, 1);
    return fRoot == Root::None ? text : u'/' + text;
}

}  // namespace addin::pdf

// Texts of the host, and the encodings in which text goes into a PDF.
#pragma once

#include <string>
#include <string_view>

#include "host/owner.h"
#include "host/tables.h"

namespace vorn {

// FE FF, and then each unit with its high byte first.
std::string MakePdfTextString(std::u16string_view text);

// Half of a surrogate pair that stands alone becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace vorn

namespace vorn::host {

// Owns a text object of the host.
class Text {
public:
    Text() : fText(textProcs().newText()) {}
    explicit Text(const char* bytes) : fText(textProcs().newTextFromString(bytes)) {}
    explicit Text(const std::u16string& text) : fText(textProcs().newTextFromUnicode(text.c_str(), true)) {}

    HostText raw() const { return fText.get(); }
    // False when the host gave no object.
    explicit operator bool() const { return fText != nullptr; }

    std::u16string unicode() const;

private:
    static void destroy(HostText text) { textProcs().destroyText(text); }

    Owner<HostText, destroy> fText;
};

}  // namespace vorn::host

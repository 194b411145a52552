// The faces that the operating system knows. posix/ asks fontconfig and windows/ asks GDI. A face is loaded once and
// kept until the library is unloaded.
#pragma once

#include <memory>

#include "standins/suite/qw/face.h"
#include "standins/suite/qw/font_request.h"

namespace qw {

// The named face, or else the closest one that may be embedded. Null when there is none at all.
std::shared_ptr<const Face> findInstalledFace(const FontRequest& request);

// The closest face that has the character and may be embedded, or null.
std::shared_ptr<const Face> findInstalledFaceWith(char32_t character, const FontRequest& request);

// The family that Windows takes for a name that it does not know.
std::u16string_view defaultFamilyFor(const FontRequest& request);

// Whether the face can stand in for another. A document must not fail for the licence of a font that it never named.
inline bool canSubstitute(const Face& face) {
    return face.rights() != EmbeddingRights::None && !face.isSymbolEncoded();
}

}  // namespace qw

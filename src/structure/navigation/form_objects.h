// The PDF objects of which appearance forms are made. When the host raises, each function that has a frame of its own
// answers with what it has so far.
#pragma once

#include <optional>
#include <string_view>

#include "host/object.h"

namespace vorn {

// Has no frame, and raises in the caller's for what is not a number.
host::Fixed NumberToFixed(host::Object number);

// All zero for what is not an array.
host::Rect ReadRectArray(host::Object array);
host::Rect ReadRectEntry(host::Object dictionary, host::Atom key);
// The identity for an entry that is not an array.
host::Matrix ReadMatrixEntry(host::Object dictionary, host::Atom key);

void PutRectEntry(host::ObjectDocument objects, host::Object dictionary, host::Atom key, const host::Rect& rect);
void PutMatrixEntry(host::ObjectDocument objects, host::Object dictionary, host::Atom key, const host::Matrix& matrix);

// Replaces an entry that is not a dictionary.
host::Object GetOrCreateSubDictionary(host::Object dictionary, host::Atom key,
                                      host::Storage storage = host::Storage::Direct);

enum class Compression { Off, On };

// A stream with a "BBox" and with empty "Resources" for the caller to fill. Short content is never compressed.
host::Object MakeContentStream(host::ObjectDocument objects, std::string_view content, std::optional<host::Rect> box,
                               Compression compression);

enum class FormSource { Copy, InPlace };

// The matrix acts after the one that the stream has.
host::Object MakeFormXObject(host::Object stream, std::optional<host::Matrix> matrix, std::optional<host::Rect> box,
                             FormSource source);

inline constexpr host::Fixed kNoAlpha = -1;

// A negative alpha is not written, nor is a missing blend mode.
struct ExtGStateEntry {
    host::Fixed fillAlpha = kNoAlpha;
    host::Fixed strokeAlpha = kNoAlpha;
    host::Atom blendMode;
};

host::Object MakeExtGState(host::ObjectDocument objects, const ExtGStateEntry& entry);

}  // namespace vorn

// Owners of HarfBuzz's objects.
#pragma once

#include <hb.h>

#include <memory>
#include <new>

#include "standins/suite/qw/table_reader.h"
#include "standins/suite/vusk/shortage.h"

namespace qw {

template <auto Destroy>
struct DestroyWith {
    void operator()(auto* object) const { Destroy(object); }
};

template <class Object, auto Destroy>
using Owned = std::unique_ptr<Object, DestroyWith<Destroy>>;

using HbBlob = Owned<hb_blob_t, hb_blob_destroy>;
using HbFace = Owned<hb_face_t, hb_face_destroy>;
using HbFont = Owned<hb_font_t, hb_font_destroy>;
using HbSet = Owned<hb_set_t, hb_set_destroy>;

// HarfBuzz answers an allocation that failed with an inert object, and tells only when asked.
inline void requireAllocated(bool successful) {
    if (!successful) throw std::bad_alloc();
}

inline std::span<const std::byte> bytesOf(hb_blob_t* blob) {
    unsigned size = 0;
    const char* data = hb_blob_get_data(blob, &size);
    return std::as_bytes(std::span(data, size));
}

// One table of a face; empty when the face has none, and a shortage of memory is thrown.
class FaceTable : public TableReader {
public:
    FaceTable(hb_face_t* face, const char* tag)
        : FaceTable(vusk::unlessAnyAllocationFailed(
              [&] { return HbBlob(hb_face_reference_table(face, hb_tag_from_string(tag, 4))); })) {}

private:
    explicit FaceTable(HbBlob blob) : TableReader(bytesOf(blob.get())), fBlob(std::move(blob)) {}

    HbBlob fBlob;
};

}  // namespace qw

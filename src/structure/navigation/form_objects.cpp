#include "structure/navigation/form_objects.h"

#include "host/frame.h"

namespace vorn {
namespace {

constexpr std::int32_t kNumberExpected = 0x20010010;
constexpr std::size_t kLongestUncompressed = 300;
constexpr host::Rect kDefaultBox{0, 100 * host::kOne, 100 * host::kOne, 0};

}  // namespace

host::Fixed NumberToFixed(host::Object number) {
    const host::ObjectType type = number.type();
    if (type == host::ObjectType::Integer) return host::clampFixed(std::int64_t{number.integerValue()} * host::kOne);
    if (type != host::ObjectType::Real) host::raiseError(kNumberExpected);
    return number.fixedValue();
}

host::Rect ReadRectArray(host::Object array) {
    host::Rect rect{};
    host::guarded([&] {
        if (!array.isArray()) return;
        for (int index = 0; host::Fixed * edge : {&rect.left, &rect.bottom, &rect.right, &rect.top}) {
            *edge = NumberToFixed(array.item(index++));
        }
    });
    return rect;
}

host::Rect ReadRectEntry(host::Object dictionary, host::Atom key) {
    return host::guardedOr(host::Rect{}, [&] { return ReadRectArray(dictionary.get(key)); });
}

host::Matrix ReadMatrixEntry(host::Object dictionary, host::Atom key) {
    host::Matrix matrix;
    host::guarded([&] {
        const host::Object array = dictionary.get(key);
        if (!array.isArray()) return;
        for (int index = 0; host::Fixed * value : {&matrix.a, &matrix.b, &matrix.c, &matrix.d, &matrix.e, &matrix.f}) {
            *value = array.item(index++).fixedValue();
        }
    });
    return matrix;
}

void PutRectEntry(host::ObjectDocument objects, host::Object dictionary, host::Atom key, const host::Rect& rect) {
    host::guarded([&] { dictionary.put(key, objects.newRectArray(rect)); });
}

void PutMatrixEntry(host::ObjectDocument objects, host::Object dictionary, host::Atom key, const host::Matrix& matrix) {
    host::guarded([&] {
        const host::Object array = objects.newArray(6);
        for (const host::Fixed value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f}) {
            array.append(objects.newFixed(value));
        }
        dictionary.put(key, array);
    });
}

host::Object GetOrCreateSubDictionary(host::Object dictionary, host::Atom key, host::Storage storage) {
    host::Object entry;
    host::guarded([&] {
        entry = dictionary.get(key);
        if (entry.isDictionary()) return;
        entry = dictionary.owner().newDictionary(2, storage);
        dictionary.put(key, entry);
    });
    return entry;
}

host::Object MakeContentStream(host::ObjectDocument objects, std::string_view content, std::optional<host::Rect> box,
                               Compression compression) {
    host::Object stream;
    host::guarded([&] {
        host::Object attributes;
        if (compression == Compression::On && content.size() > kLongestUncompressed) {
            attributes = objects.newDictionaryOf({{"Filter"_atom, objects.newName("FlateDecode"_atom)}});
        }
        stream = objects.newStream(content, attributes);
        PutRectEntry(objects, stream, "BBox"_atom, box.value_or(kDefaultBox));
        stream.put("Resources"_atom, objects.newDictionary(1));
    });
    return stream;
}

host::Object MakeFormXObject(host::Object stream, std::optional<host::Matrix> matrix, std::optional<host::Rect> box,
                             FormSource source) {
    host::guarded([&] {
        if (!stream) return;
        const host::ObjectDocument objects = stream.owner();
        if (source == FormSource::Copy) stream = stream.copyInto(objects);

        stream.put("Type"_atom, objects.newName("XObject"_atom));
        stream.put("Subtype"_atom, objects.newName("Form"_atom));
        if (box) PutRectEntry(objects, stream, "BBox"_atom, *box);
        if (!matrix || *matrix == host::Matrix{}) return;
        PutMatrixEntry(objects, stream, "Matrix"_atom, host::concat(*matrix, ReadMatrixEntry(stream, "Matrix"_atom)));
    });
    return stream;
}

host::Object MakeExtGState(host::ObjectDocument objects, const ExtGStateEntry& entry) {
    host::Object state;
    host::guarded([&] {
        state = objects.newDictionaryOf(
            {{"Type"_atom, objects.newName("ExtGState"_atom)}, {"AIS"_atom, objects.newBoolean(false)}});
        if (entry.blendMode) state.put("BM"_atom, objects.newName(entry.blendMode));
        if (entry.fillAlpha >= 0) state.put("ca"_atom, objects.newFixed(entry.fillAlpha));
        if (entry.strokeAlpha >= 0) state.put("CA"_atom, objects.newFixed(entry.strokeAlpha));
    });
    return state;
}

}  // namespace vorn

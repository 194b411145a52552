#include "host/object.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "host/owner.h"

namespace vorn::host {

namespace {

void freeText(char* text) { supportProcs().freeMemory(text); }
void closeStream(HostStream stream) { supportProcs().closeStream(stream); }

HostBool isIndirect(Storage storage) { return storage == Storage::Indirect; }

std::int32_t sizeOf(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<std::int32_t>::max()) throw std::length_error("too long for a PDF object");
    return static_cast<std::int32_t>(bytes.size());
}

}  // namespace

ObjectDocument Object::owner() const { return objectProcs().getOwnerDocument(fObject); }

Object Object::copyInto(ObjectDocument document) const {
    return objectProcs().copyObject(fObject, document.raw(), true);
}

std::string Object::nameText() const {
    const Owner<char*, freeText> text(objectProcs().getNameText(fObject));
    return text ? text.get() : "";
}

Object ObjectDocument::newInteger(int value, Storage storage) const {
    return objectProcs().newInteger(fDocument, isIndirect(storage), value);
}

Object ObjectDocument::newString(std::string_view bytes, Storage storage) const {
    return objectProcs().newString(fDocument, isIndirect(storage), bytes.data(), sizeOf(bytes));
}

Object ObjectDocument::newArray(int capacity, Storage storage) const {
    return objectProcs().newArray(fDocument, isIndirect(storage), capacity);
}

Object ObjectDocument::newArrayOf(std::initializer_list<Object> items, Storage storage) const {
    const Object array = newArray(static_cast<int>(items.size()), storage);
    for (int index = 0; const Object& item : items) array.putItem(index++, item);
    return array;
}

Object ObjectDocument::newRectArray(const Rect& rect) const {
    return newArrayOf({newFixed(rect.left), newFixed(rect.bottom), newFixed(rect.right), newFixed(rect.top)});
}

Object ObjectDocument::newDictionary(int capacity, Storage storage) const {
    return objectProcs().newDictionary(fDocument, isIndirect(storage), capacity);
}

Object ObjectDocument::newDictionaryOf(std::initializer_list<std::pair<Atom, Object>> entries, Storage storage) const {
    const Object dictionary = newDictionary(static_cast<int>(entries.size()), storage);
    for (const auto& [key, value] : entries) dictionary.put(key, value);
    return dictionary;
}

Object ObjectDocument::newStream(std::string_view bytes, Object attributes) const {
    const std::int32_t size = sizeOf(bytes);
    const Owner<HostStream, closeStream> source(supportProcs().openMemoryStream(bytes.data(), size));
    return objectProcs().newStream(fDocument, true, source.get(), 0, true, attributes.raw(), objectProcs().newNull(),
                                   size);
}

}  // namespace vorn::host

#include "standins/suite/sollux/pdf_objects.h"

#include <cmath>
#include <limits>
#include <vector>

namespace sollux {

HostObject PdfObjects::boolean(bool value) const { return host().object->newBoolean(fDocument, false, value); }

HostObject PdfObjects::integer(std::int32_t value) const { return host().object->newInteger(fDocument, false, value); }

HostObject PdfObjects::number(double value) const {
    const bool whole = value == std::trunc(value) && std::abs(value) <= std::numeric_limits<std::int32_t>::max();
    return whole ? integer(std::int32_t(value)) : host().object->newReal(fDocument, false, float(value));
}

HostObject PdfObjects::name(const char* text) const { return host().object->newNameFromString(fDocument, false, text); }

HostObject PdfObjects::string(std::string_view bytes) const {
    return host().object->newString(fDocument, false, bytes.data(), std::int32_t(bytes.size()));
}

HostObject PdfObjects::array(std::span<const HostObject> items, bool indirect) const {
    const HostObject array = host().object->newArray(fDocument, indirect, std::int32_t(items.size()));
    std::int32_t index = 0;
    for (const HostObject item : items) host().object->insertArrayItem(array, index++, item);
    return array;
}

HostObject PdfObjects::numbers(std::span<const double> values) const {
    std::vector<HostObject> items;
    for (const double value : values) items.push_back(number(value));
    return array(items);
}

HostObject PdfObjects::dictionary(Entries entries, bool indirect) const {
    const HostObject dictionary = host().object->newDictionary(fDocument, indirect, std::int32_t(entries.size()));
    put(dictionary, entries);
    return dictionary;
}

HostObject PdfObjects::stream(std::span<const std::uint8_t> data, HostObject attributes, Encoding encoding) const {
    if (data.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("a stream is too long");
    const bool deflate = encoding == Encoding::Deflate;
    if (deflate) put(attributes, {{"Filter", name("FlateDecode")}});
    const std::unique_ptr<HostStreamRec, void (*)(HostStream)> source(
        host().support->openMemoryStream(data.data(), std::uint32_t(data.size())), host().support->closeStream);
    return host().object->newStream(fDocument, true, source.get(), 0, deflate, attributes, {}, -1);
}

void PdfObjects::put(HostObject dictionary, Entries entries) {
    for (const auto& [key, value] : entries) host().object->putDictionaryValueByName(dictionary, key, value);
}

}  // namespace sollux

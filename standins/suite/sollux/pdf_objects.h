#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "standins/suite/sollux/host.h"

namespace sollux {

// Makes the objects of one document. Call it inside a host frame.
class PdfObjects {
public:
    // An entry whose value is the null object is left out.
    using Entries = std::initializer_list<std::pair<const char*, HostObject>>;

    enum class Encoding { AsItIs, Deflate };

    explicit PdfObjects(HostObjectDocument document) : fDocument(document) {}

    HostObjectDocument document() const { return fDocument; }

    HostObject boolean(bool value) const;
    HostObject integer(std::int32_t value) const;
    // An integer when it has no fraction.
    HostObject number(double value) const;
    HostObject name(const char* text) const;
    HostObject string(std::string_view bytes) const;
    HostObject array(std::span<const HostObject> items, bool indirect = false) const;
    HostObject array(std::initializer_list<HostObject> items, bool indirect = false) const {
        return array(std::span(items), indirect);
    }
    HostObject numbers(std::span<const double> values) const;
    HostObject numbers(std::initializer_list<double> values) const { return numbers(std::span(values)); }
    HostObject dictionary(Entries entries = {}, bool indirect = false) const;
    // `attributes` is a dictionary. Deflating sets its Filter.
    HostObject stream(std::span<const std::uint8_t> data, HostObject attributes,
                      Encoding encoding = Encoding::Deflate) const;

    static void put(HostObject dictionary, Entries entries);

private:
    HostObjectDocument fDocument;
};

}  // namespace sollux

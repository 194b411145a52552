#pragma once

#include <gmock/gmock.h>

#include "tests/conversion_support/conversion.h"
#include "tests/pdf_support/pdf_file.h"
#include "tests/pdf_support/tags.h"

namespace vorn::test {

using enum emf::NodeType;

inline constexpr emf::Point kAt{72, 90};
inline constexpr std::uint32_t kGerman = 0x0407, kHebrew = 0x040D;

// A Word document whose pages stand in one section, as Word gives them.
inline office::Description inSection(const std::vector<emf::Page>& pages) {
    office::Description document = wordDocument(pages);
    document.calls.insert(document.calls.begin(), office::BeginNode{.id = 1, .type = 11, .content = true});
    document.calls.push_back(office::EndNode());
    return document;
}

inline std::filesystem::path tagged(office::Description document, addin::Request request = {}) {
    const std::filesystem::path pdf = convert(std::move(document), std::move(request)).pdf;
    expectSoundStructure(pdf);
    return pdf;
}

inline std::filesystem::path tagged(const emf::Page& page, addin::Request request = {}) {
    return tagged(inSection({page}), std::move(request));
}

// By the indexes of the kids from the section down: element(pdf, {0, 1}) is the second kid of its first kid.
inline QPDFObjectHandle element(PdfFile& pdf, std::initializer_list<std::size_t> way) {
    QPDFObjectHandle found = itemsOf(pdf.at("Root/StructTreeRoot/K")).at(0);
    for (const std::size_t index : way) found = itemsOf(found.getKey("/K")).at(index);
    return found;
}

inline std::string textAt(QPDFObjectHandle dictionary, const char* key) {
    return dictionary.hasKey(key) ? dictionary.getKey(key).getUTF8Value() : "none";
}

inline addin::Request withCallback(IVornHostCallback* callback) {
    return {.adjust = [callback](addin::Records& records) { records.context.hostCallback = callback; }};
}

}  // namespace vorn::test

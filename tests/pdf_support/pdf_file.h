#pragma once

#include <filesystem>
#include <functional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::test {

// A saved PDF, opened with qpdf's library. A damaged file throws.
class PdfFile {
public:
    explicit PdfFile(const std::filesystem::path& path);

    QPDF& qpdf() { return fPdf; }
    QPDFObjectHandle catalog() { return fPdf.getRoot(); }
    const std::vector<QPDFObjectHandle>& pages() { return fPdf.getAllPages(); }

    // Follows keys and indexes from the trailer: "Root/Pages/Kids/0/MediaBox". Null where the way ends early.
    QPDFObjectHandle at(std::string_view way);
    // The same in PDF's syntax, with spaces as qpdf puts them: "[ 0 0 612 792 ]".
    std::string source(std::string_view way) { return at(way).unparseResolved(); }

    // An attribute of a structure element, from its attribute objects or else its classes: "font-weight" gives
    // "(bold)". "null" when it has none.
    std::string attribute(QPDFObjectHandle element, std::string_view name);

private:
    std::string fBytes;
    QPDF fPdf;
};

// The same from any object.
QPDFObjectHandle follow(QPDFObjectHandle from, std::string_view way);

std::string decodedData(QPDFObjectHandle stream);

// Each operator of the page's content in its order, with the operands before it: "Tf" and [/F0 12].
using OperatorVisit = std::function<void(const std::string& name, std::vector<QPDFObjectHandle>& operands)>;
void forEachOperator(QPDFObjectHandle page, const OperatorVisit& visit);

// The items of an array, any other object by itself, and nothing for null: how K and A are read.
std::vector<QPDFObjectHandle> itemsOf(QPDFObjectHandle oneOrMany);

}  // namespace vorn::test

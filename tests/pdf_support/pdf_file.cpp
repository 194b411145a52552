/*
 * Opens a PDF from memory with qpdf and finds objects in it by short paths. follow takes one step
 * for each part of a path and answers null where the way ends, so callers can ask for entries that
 * may be absent. itemsOf evens out the places where PDF allows either one object or an array, and
 * both follow and attribute build on it.
 */
#include "tests/pdf_support/pdf_file.h"

#include <fstream>
#include <sstream>

namespace vorn::test {

PdfFile::PdfFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    fBytes = bytes.str();
    // Has to come before the parsing: a damaged file then throws instead of being repaired
    // unnoticed.
    fPdf.setAttemptRecovery(false);
    // qpdf reads from this buffer without copying it, so fBytes must stay unchanged for as long as
    // fPdf is used.
    fPdf.processMemoryFile(path.filename().string().c_str(), fBytes.data(), fBytes.size());
}

QPDFObjectHandle PdfFile::at(std::string_view way) { return follow(fPdf.getTrailer(), way); }

// The element's own attributes come before those of its classes, and the first object that has the
// name decides. getName keeps its leading slash, which joins the class to the path.
std::string PdfFile::attribute(QPDFObjectHandle element, std::string_view name) {
    std::vector<QPDFObjectHandle> objects = itemsOf(element.getKey("/A"));
    for (QPDFObjectHandle named : itemsOf(element.getKey("/C"))) {
        objects.push_back(at("Root/StructTreeRoot/ClassMap" + named.getName()));
    }
    for (const QPDFObjectHandle& object : objects) {
        if (!follow(object, name).isNull()) return follow(object, name).unparseResolved();
    }
    return "null";
}

// A step of digits is an index, any other a key, and a stream is entered through its dictionary:
// "P/MediaBox/3" is the fourth number of the page's box. An empty path returns the object itself,
// but an empty step within a path makes stoul throw.
QPDFObjectHandle follow(QPDFObjectHandle from, std::string_view way) {
    std::istringstream steps{std::string(way)};
    for (std::string step; std::getline(steps, step, '/');) {
        if (from.isStream()) from = from.getDict();
        if (step.find_first_not_of("0123456789") == std::string::npos) {
            const std::vector<QPDFObjectHandle> items = itemsOf(from);
            from = std::stoul(step) < items.size() ? items[std::stoul(step)] : QPDFObjectHandle::newNull();
        } else {
            from = from.isDictionary() ? from.getKey('/' + step) : QPDFObjectHandle::newNull();
        }
    }
    return from;
}

namespace {

class OperatorWalk : public QPDFObjectHandle::ParserCallbacks {
public:
    explicit OperatorWalk(const OperatorVisit& visit) : fVisit(visit) {}

private:
    // In a content stream operands stand before their operator, so they are gathered until it
    // arrives and cleared once it has been visited.
    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) return fOperands.push_back(object);
        fVisit(object.getOperatorValue(), fOperands);
        fOperands.clear();
    }

    void handleEOF() override {}

    const OperatorVisit& fVisit;
    std::vector<QPDFObjectHandle> fOperands;
};

}  // namespace

void forEachOperator(QPDFObjectHandle page, const OperatorVisit& visit) {
    OperatorWalk walk(visit);
    page.parsePageContents(&walk);
}

std::string decodedData(QPDFObjectHandle stream) {
    const auto buffer = stream.getStreamData();
    // Built with the size, so that zero bytes in the data do not cut it short.
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}

std::vector<QPDFObjectHandle> itemsOf(QPDFObjectHandle oneOrMany) {
    if (oneOrMany.isArray()) return oneOrMany.getArrayAsVector();
    return oneOrMany.isNull() ? std::vector<QPDFObjectHandle>() : std::vector{oneOrMany};
}

}  // namespace vorn::test

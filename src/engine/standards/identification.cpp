#include "engine/standards/identification.h"

#include "host/frame.h"

namespace vorn {
namespace {

struct XmpSchema {
    const char* uri;
    const char* prefix;
};

constexpr XmpSchema kPdfAIdentification{"http://www.aiim.org/pdfa/ns/id/", "pdfaid"};
constexpr XmpSchema kPdfXIdentification{"http://www.npes.org/pdfx/ns/id/", "pdfxid"};
constexpr XmpSchema kPdfX{"http://ns.adobe.com/pdfx/1.3/", "pdfx"};
constexpr XmpSchema kPdf{"http://ns.adobe.com/pdf/1.3/", "pdf"};

struct XmpProperty {
    XmpSchema schema;
    const char* name;
    const char* value;  // Null leaves the property out.
};

std::vector<XmpProperty> pdfAProperties(PDFConformance code) {
    constexpr const char* kParts[] = {"1", "2", "3"};
    const auto index = static_cast<std::size_t>(code) - static_cast<std::size_t>(PDFConformance::A1a);
    return {{kPdfAIdentification, "part", kParts[index / 2]},
            {kPdfAIdentification, "conformance", index % 2 == 0 ? "A" : "B"}};
}

std::vector<XmpProperty> pdfXProperties(PDFConformance code, const char* trapped) {
    const bool isX1a = code == PDFConformance::X1a;
    const char* version = isX1a ? "PDF/X-1:2001" : "PDF/X-3:2002";
    const char* conformance = isX1a ? "PDF/X-1a:2001" : nullptr;
    return {
        {kPdfXIdentification, "GTS_PDFXVersion", version}, {kPdfX, "GTS_PDFXVersion", version},
        {kPdfX, "GTS_PDFXConformance", conformance},       {kPdf, "GTS_PDFXVersion", version},
        {kPdf, "GTS_PDFXConformance", conformance},        {kPdf, "Trapped", trapped},
    };
}

}  // namespace

bool writeMarkInfo(host::ObjectDocument objects, bool suspects) {
    return host::guarded([&] {
        const host::Object catalog = objects.catalog();
        const host::Object markInfo = objects.newDictionary(1);
        markInfo.put("Marked"_atom, objects.newBoolean(true));
        if (suspects) markInfo.put("Suspects"_atom, objects.newBoolean(true));
        catalog.put("MarkInfo"_atom, markInfo);
    });
}

bool writeXmpIdentification(host::Document document, PDFConformance code, const char* trapped) {
    if (!isPdfA(code) && !isPdfX(code)) return true;
    const std::vector<XmpProperty> properties = isPdfA(code) ? pdfAProperties(code) : pdfXProperties(code, trapped);
    return host::guardedOr(false, [&] {
        return std::ranges::all_of(properties, [&](const XmpProperty& property) {
            const auto& [schema, name, value] = property;
            return !value || document.setXmpProperty(schema.uri, schema.prefix, name, value);
        });
    });
}

}  // namespace vorn

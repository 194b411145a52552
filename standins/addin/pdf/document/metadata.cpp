/*
 * Keeps the document's properties as one list sorted by prefix and writes it out both as an Info
 * dictionary and as an XMP packet. Setting a property replaces the one with the same prefix and
 * name, and stamping adds the dates, producer and title through the same path. Stamping has to
 * come before either output is made if they are to show the new values. The sorting matters twice:
 * for finding the place of a new property and for grouping the XML by schema.
 */
#include "standins/addin/pdf/document/metadata.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/text.h"
#include "standins/addin/pdf/error.h"

namespace addin::pdf {

namespace {

constexpr const char* kPdfSchema = "http://ns.adobe.com/pdf/1.3/";
constexpr const char* kBasicSchema = "http://ns.adobe.com/xap/1.0/";
constexpr const char* kDublinCore = "http://purl.org/dc/elements/1.1/";
constexpr const char* kProducer = "Folvane";

std::chrono::sys_seconds savingTime() {
    // The last second of the last year that fits the four digits written by xmpDate.
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    if (!fixed || !*fixed) return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());

    const std::string_view text = fixed;
    // Parsing leaves this value alone when there are no digits or the number overflows, so both
    // fail the check below. Trailing characters fail because the end is then not the terminator.
    std::int64_t seconds = -1;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), seconds).ptr;
    require(*end == '\0' && seconds >= 0 && seconds <= kEndOfYear9999, "SOURCE_DATE_EPOCH is not a time");
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::string xmpDate(std::chrono::sys_seconds time) {
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    // Seconds since midnight in UTC: 3661 gives 01:01:01.
    const auto second = static_cast<int>((time - midnight).count());
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), second / 3600,
                  second / 60 % 60, second % 60);
    return text;
}

std::string pdfDate(std::string_view xmpDate) {
    std::string date(xmpDate);
    // Turns 1970-01-01T00:00:00Z into D:19700101000000Z, keeping the Z for UTC.
    std::erase_if(date, [](char c) { return c == '-' || c == ':' || c == 'T'; });
    return "D:" + date;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte, which leaves the longer UTF-8 sequences whole, since their bytes
        // never equal these characters.
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string xmlOf(const Metadata::Property& property) {
    const std::string tag = property.prefix + ':' + property.name;
    std::string value = escapeXml(property.value);
    // XMP defines the title as a list of language alternatives, so even a single title needs this
    // wrapping.
    if (tag == "dc:title") value = "<rdf:Alt><rdf:li xml:lang=\"x-default\">" + value + "</rdf:li></rdf:Alt>";
    return "   <" + tag + '>' + value + "</" + tag + ">\n";
}

}  // namespace

void Metadata::set(Property property) {
    // XML cannot hold control characters.
    std::ranges::replace_if(
        property.value, [](unsigned char c) { return c < ' '; }, ' ');
    // The old entry goes first, so no prefix and name pair occurs twice and find has at most one
    // match.
    std::erase_if(fProperties,
                  [&](const Property& old) { return old.prefix == property.prefix && old.name == property.name; });
    // Those of one schema stay together.
    const auto place = std::ranges::upper_bound(fProperties, property.prefix, {}, &Property::prefix);
    // The place is behind the last property with this prefix, which keeps the list sorted for the
    // next search.
    fProperties.insert(place, std::move(property));
}

std::string_view Metadata::find(std::string_view prefix, std::string_view name) const {
    // The result points into the stored property, so it must not be kept across a call to set.
    for (const Property& property : fProperties) {
        if (property.prefix == prefix && property.name == name) return property.value;
    }
    return {};
}

void Metadata::stamp(std::u16string_view title) {
    // The time is read once, so that the three dates agree.
    const std::string now = xmpDate(savingTime());
    for (const char* date : {"CreateDate", "ModifyDate", "MetadataDate"}) set({kBasicSchema, "xmp", date, now});
    set({kPdfSchema, "pdf", "Producer", kProducer});
    // An empty title leaves one that was set earlier in place.
    if (!title.empty()) set({kDublinCore, "dc", "title", vorn::platform::toUtf8(title)});
    // PDF/X demands to know, and nothing on the way here traps.
    if (claimsPdfX() && find("pdf", "Trapped") != "True") set({kPdfSchema, "pdf", "Trapped", "False"});
}

Value Metadata::makeInfo(Store& store) const {
    enum class Form { Text, Date, Name };
    static constexpr struct {
        const char *key, *prefix, *name;
        Form form;
    } kMirrored[] = {
        {"Title", "dc", "title", Form::Text},
        {"Producer", "pdf", "Producer", Form::Text},
        {"CreationDate", "xmp", "CreateDate", Form::Date},
        {"ModDate", "xmp", "ModifyDate", Form::Date},
        {"Trapped", "pdf", "Trapped", Form::Name},
        {"GTS_PDFXVersion", "pdfx", "GTS_PDFXVersion", Form::Text},
        {"GTS_PDFXConformance", "pdfx", "GTS_PDFXConformance", Form::Text},
    };

    const Value info = store.dictionary().makeIndirect();
    for (const auto& [key, prefix, name, form] : kMirrored) {
        const std::string_view value = find(prefix, name);
        // Unset and empty properties look the same here, and neither gets a key.
        if (value.empty()) continue;
        switch (form) {
            case Form::Text: info.put(key, store.textString(vorn::platform::fromUtf8(value))); break;
            case Form::Date: info.put(key, store.string(pdfDate(value))); break;
            case Form::Name: info.put(key, store.name(value)); break;
        }
    }
    return info;
}

Value Metadata::makeXmpStream(Store& store) const {
    std::string xml =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n";
    for (auto property = fProperties.begin(); property != fProperties.end();) {
        const Property& first = *property;
        xml +=
            "  <rdf:Description rdf:about=\"\" xmlns:" + first.prefix + "=\"" + escapeXml(first.namespaceUri) + "\">\n";
        // Moves the outer loop's iterator on to the next prefix, so one Description holds a whole
        // schema. An unsorted list would give several for one prefix.
        for (; property != fProperties.end() && property->prefix == first.prefix; ++property) xml += xmlOf(*property);
        xml += "  </rdf:Description>\n";
    }
    xml += " </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"r\"?>";
    return store.stream(store.dictionary({{name::Type, store.name("Metadata")}, {"Subtype", store.name("XML")}}), xml);
}

}  // namespace addin::pdf

// Keeps the text styles of Word's structure elements, and writes them as attribute classes when the document is saved.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "standins/addin/pdf/objects/value.h"

struct HostTagRefinementRec {};
struct HostStyleAttributesRec {};

namespace addin::pdf {

class Document;
class TagRefinement;

struct StyleAttributes : HostStyleAttributesRec {
    // By `HostStyleValue`; null where none is set. Equal texts have one address.
    using Values = std::array<const std::string*, 5>;

    void set(HostStyleValue which, std::string_view text);
    void setToFaceName(HostStyleValue which, Value fontDictionary);

    TagRefinement& refinement;
    Values values{};
    Value element;  // null until they are attached
};

class TagRefinement : public HostTagRefinementRec {
public:
    explicit TagRefinement(Document& document);

    StyleAttributes& makeAttributes();
    void attach(StyleAttributes& attributes, Value element);
    StyleAttributes* find(Value element) const;
    void setBodyValue(HostStyleValue which, std::string_view text) { fBodyStyle.set(which, text); }

    // Each style becomes a class of the ClassMap, which its elements name.
    void prepareForSaving();

private:
    friend StyleAttributes;

    Value attributeObject(const StyleAttributes::Values& values);
    Name classOf(const StyleAttributes::Values& values);

    Document& fDocument;
    std::unordered_set<std::string> fTexts;
    std::deque<StyleAttributes> fAttributes;
    std::unordered_map<std::uint64_t, StyleAttributes*> fByElement;
    StyleAttributes fBodyStyle{.refinement = *this};
    std::map<StyleAttributes::Values, Name> fClasses;
};

}  // namespace addin::pdf

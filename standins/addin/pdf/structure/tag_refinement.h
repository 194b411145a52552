// Keeps the text styles of Word's structure elements, and writes them as attribute classes when the document is saved.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "standins/addin/pdf/objects/value.h"

struct HostTagRefinementRec {};
struct HostStyleAttributesRec {};

namespace addin::pdf {

class Document;
class TagRefinement;

struct StyleAttributes : HostStyleAttributesRec {
    // By `HostStyleValue`; null where none is set. Equal texts have one address.
    using Values = std::array<const std::string*, 5>;
    static constexpr Values kUnset{};

    void set(HostStyleValue which, std::string_view text);
    void setToFaceName(HostStyleValue which, Value fontDictionary);

    TagRefinement& refinement;
    // Equal values have one address, since a page's elements are many and their styles few.
    const Values* values = &kUnset;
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

    // Null for what is not named as a dictionary of the document, alive or destroyed.
    StyleAttributes** slotOf(Value element);
    Value attributeObject(const StyleAttributes::Values& values);
    Name classOf(const StyleAttributes::Values& values);

    struct HashOfValues {
        std::size_t operator()(const StyleAttributes::Values& values) const;
    };

    Document& fDocument;
    std::unordered_set<std::string> fTexts;
    std::unordered_set<StyleAttributes::Values, HashOfValues> fValues;
    std::deque<StyleAttributes> fAttributes;
    // By the element's index among the document's dictionaries: a page may have hundreds of thousands.
    std::vector<StyleAttributes*> fByElement;
    std::uint64_t fDictionaryKind;  // What the identities of the document's dictionaries start with.
    StyleAttributes fBodyStyle{.refinement = *this};
    std::map<StyleAttributes::Values, Name> fClasses;
};

}  // namespace addin::pdf

/*
 * Gathers the font and colour values of structure elements and writes them as CSS attribute
 * classes when the document is saved. Texts and whole sets of values are stored once and shared,
 * so comparing and hashing sets needs only their pointers. attach ties a set of attributes to an
 * element, and a table by the element's index leads back from the element. prepareForSaving then
 * gives each different set one class in the ClassMap and enters its name in the C of the elements
 * that use it.
 */
#include "standins/addin/pdf/structure/tag_refinement.h"

#include <algorithm>

#include "platform/text.h"
#include "standins/addin/pdf/document/document.h"
#include "standins/addin/pdf/structure/roles.h"

namespace addin::pdf {

namespace {

constexpr const char* kOwner = "CSS-2.00";
// In the order of HostStyleValue, whose values serve as indices here and in a set of values.
constexpr const char* kPropertyNames[] = {"font-family", "font-size", "font-style", "font-weight", "color"};
constexpr const char* kStyleClass = "Style";
constexpr const char* kBodyClass = "BodyText";

// 10.500000 and 10,5 are both 10.5pt.
std::string cssLength(std::string points) {
    std::ranges::replace(points, ',', '.');
    // Zeros are cut only after a decimal point, or 10 would become 1. From 12.000000 this leaves
    // "12.", which then loses its point too.
    if (points.find('.') != std::string::npos) {
        points.erase(points.find_last_not_of('0') + 1);
        if (points.ends_with('.')) points.pop_back();
    }
    return points + "pt";
}

}  // namespace

void StyleAttributes::set(HostStyleValue which, std::string_view text) {
    // The current set may be shared with other elements, so a copy is changed and then looked up
    // or added. An empty text makes the value unset.
    Values changed = *values;
    // Not `emplace`, which would make a node for every text that is known already.
    changed.at(static_cast<std::size_t>(which)) =
        text.empty() ? nullptr : &*refinement.fTexts.insert(std::string(text)).first;
    values = &*refinement.fValues.insert(changed).first;
}

void StyleAttributes::setToFaceName(HostStyleValue which, Value fontDictionary) {
    const Font* font = refinement.fDocument.findFont(fontDictionary);
    require(font, "not a font of the document");
    set(which, font->faceName.text());
}

std::size_t TagRefinement::HashOfValues::operator()(const StyleAttributes::Values& values) const {
    std::size_t hash = 0;
    // Hashes the pointer and not the characters, which works because equal texts are stored once
    // in fTexts.
    for (const std::string* value : values) hash = hash * 31 + std::hash<const std::string*>{}(value);
    return hash;
}

TagRefinement::TagRefinement(Document& document)
    : fDocument(document), fDictionaryKind(document.structureTree().root().identity() >> 32) {
    // All of Word's roles are mapped at the start, whether or not an element comes to use them.
    const Value roleMap = document.structureTree().roleMap();
    for (const auto& [role, standardType] : kWordRoles) roleMap.put(role, document.name(standardType));
}

// The table by element points to these items, so fAttributes must not move them as it grows.
StyleAttributes& TagRefinement::makeAttributes() {
    return fAttributes.emplace_back(StyleAttributes{.refinement = *this});
}

// Null for a value that is not of the same sort as the root. The result holds only until the table
// grows again.
StyleAttributes** TagRefinement::slotOf(Value element) {
    if (element.identity() >> 32 != fDictionaryKind) return nullptr;
    if (element.index() >= fByElement.size()) fByElement.resize(element.index() + 1);
    return &fByElement[element.index()];
}

void TagRefinement::attach(StyleAttributes& attributes, Value element) {
    require(element.is(Value::Kind::Dictionary), "not a structure element");
    StyleAttributes** slot = slotOf(element);
    require(slot, "not an element of the document");
    // The old slot is cleared first, so that attaching again to the same element does not end with
    // an empty slot. It is in the table already, so this call does not resize it and `slot` stays
    // valid.
    if (attributes.element) *slotOf(attributes.element) = nullptr;
    // Attributes that were attached to this element before lose it, and prepareForSaving then
    // passes them over.
    if (StyleAttributes* former = std::exchange(*slot, &attributes)) former->element = {};
    attributes.element = element;
}

StyleAttributes* TagRefinement::find(Value element) const {
    const bool known = element.identity() >> 32 == fDictionaryKind && element.index() < fByElement.size();
    return known ? fByElement[element.index()] : nullptr;
}

Value TagRefinement::attributeObject(const StyleAttributes::Values& values) {
    const Value object = fDocument.dictionary({{"O", fDocument.name(kOwner)}});
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) continue;
        const std::string text =
            static_cast<HostStyleValue>(i) == HostStyleValue::FontSize ? cssLength(*values[i]) : *values[i];
        object.put(kPropertyNames[i], fDocument.textString(vorn::platform::fromUtf8(text)));
    }
    return object;
}

Name TagRefinement::classOf(const StyleAttributes::Values& values) {
    const auto [known, isNew] = fClasses.try_emplace(values);
    if (isNew) {
        // The new entry is counted already, so the first class is Style1. A set keeps its class in
        // later saves.
        known->second = Name(kStyleClass + std::to_string(fClasses.size()));
        fDocument.structureTree().defineClass(known->second, attributeObject(values));
    }
    return known->second;
}

void TagRefinement::prepareForSaving() {
    for (const StyleAttributes& attributes : fAttributes) {
        if (!attributes.element || *attributes.values == StyleAttributes::kUnset) continue;
        // An array also for one class: Poppler warns of every CSS attribute that it reaches in any other way.
        const Value classes = fDocument.array();
        // An array that is there already is that of an earlier save.
        Value own = attributes.element.get(name::C);
        // An earlier save left either [own, Style1] or [Style1]. The first gives back the
        // element's own class and the second none, so repeated saves do not pile up classes.
        if (own.is(Value::Kind::Array)) own = own.items().size() > 1 ? own.items().front() : Value();
        if (own) classes.items().push_back(own);
        classes.items().push_back(fDocument.name(classOf(*attributes.values)));
        attributes.element.put(name::C, classes);
    }
    // The body style is defined as a class by itself, without an element; a later save replaces
    // its attributes.
    if (*fBodyStyle.values != StyleAttributes::kUnset)
        fDocument.structureTree().defineClass(kBodyClass, attributeObject(*fBodyStyle.values));
}

}  // namespace addin::pdf

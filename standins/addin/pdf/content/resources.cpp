#include "standins/addin/pdf/content/resources.h"

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

Name Resources::nameOf(Category category, Value object) {
    static constexpr struct {
        const char* key;
        const char* prefix;
    } kCategories[] = {{"Font", "F"},    {"XObject", "X"},  {"ColorSpace", "CS"},
                       {"Pattern", "P"}, {"Shading", "Sh"}, {"ExtGState", "GS"}};

    if (const auto known = fNames.find(object.identity()); known != fNames.end()) return known->second;
    require(&object.store() == &fStore, "a resource belongs to another document");

    const auto [key, prefix] = kCategories[static_cast<int>(category)];
    if (!fDictionary.get(key)) fDictionary.put(key, fStore.dictionary());
    std::vector<Entry>& entries = fDictionary.get(key).dictionary().entries;
    const Name name(prefix + std::to_string(entries.size()));
    // Pages share a resource only by reference.
    entries.push_back({name, category == Category::ExtGState ? object : object.makeIndirect()});
    return fNames[object.identity()] = name;
}

}  // namespace addin::pdf

/*
 * Keeps one string for each distinct text and never drops it, so equal texts give equal atoms and
 * comparing atoms compares texts. The reference procs just change a tally; nothing is freed when
 * it falls.
 */
#include <unordered_set>

#include "standins/suite/vusk/state.h"

namespace vusk {
namespace {

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

const OnLoad gOffer([] {
    vorn::_t_VUSKStringInterface procs;
    procs.NewStringAtom = [](const char* text) -> VUSKAtom {
        if (!text) return nullptr;
        ++liveCounts().atomReferences;
        return intern(text);
    };
    procs.AddRef = [](VUSKAtom atom) { liveCounts().atomReferences += atom != nullptr; };
    procs.DeleteStringAtom = [](VUSKAtom atom) { liveCounts().atomReferences -= atom != nullptr; };
    // A null atom gives a null pointer, because an empty string_view without text has null data.
    procs.GetCString = [](VUSKAtom atom) { return textOf(atom).data(); };
    offer(procs);
});

}  // namespace

// An atom is the address of its text's string in this set.
VUSKAtom intern(std::string_view text) {
    // The set's nodes stay where they are when it rehashes, so atoms handed out earlier remain
    // valid.
    static std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
    auto found = texts.find(text);
    if (found == texts.end()) found = texts.emplace(text).first;
    return reinterpret_cast<VUSKAtom>(const_cast<std::string*>(&*found));
}

std::string_view textOf(VUSKAtom atom) {
    return atom ? *reinterpret_cast<const std::string*>(atom) : std::string_view();
}

}  // namespace vusk

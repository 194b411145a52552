/*
 * Keeps option values under atoms and offers them through tables of callbacks, where `errorOf`
 * turns exceptions into error handles. Clones and copies share their entries, so a value is
 * retained once when it is set and released when the last dictionary lets go of it.
 */
#include "standins/suite/torl/dictionary.h"

#include "standins/suite/torl/errors.h"

namespace torl {
namespace {

using namespace vorn;

const vusk::Class& dictionaryClass() {
    static const vusk::Class type("HOVDictionary", Dictionary::readMethods(), Dictionary::writeMethods());
    return type;
}

}  // namespace

Dictionary::Entry::Entry(HOVValue held, HOVValueProc retainProc, HOVValueProc releaseProc)
    : value(held), release(releaseProc) {
    if (retainProc) retainProc(value);
}

Dictionary::Entry::~Entry() {
    // A value of 0 is never passed to the release proc.
    if (release && value) release(value);
}

Dictionary::Dictionary() : Object(dictionaryClass()) {}

_t_ConstHOVDictionaryInterface Dictionary::readMethods() {
    _t_ConstHOVDictionaryInterface methods;
    methods.Clone = [](VUSKContainer self, VUSKContainer* clone) {
        return errorOf([&] {
            vusk::Ref<Dictionary> copy = vusk::make<Dictionary>();
            copy->fEntries = expect<Dictionary>(self).fEntries;
            *clone = copy.disown();
        });
    };
    methods.CopyEntries = [](VUSKContainer self, VUSKContainer target) {
        return errorOf([&] {
            // Entries under the same key in the target are replaced, and its others stay.
            for (const auto& [key, entry] : expect<Dictionary>(self).fEntries)
                expect<Dictionary>(target).fEntries[key] = entry;
        });
    };
    // A missing key is no error and leaves `value` untouched, so the caller can put a default
    // there first.
    methods.Get = [](HOVValue* value, VUSKContainer self, VUSKAtom key) {
        return errorOf([&] {
            const auto& entries = expect<Dictionary>(self).fEntries;
            if (const auto found = entries.find(vusk::textOf(key)); found != entries.end())
                *value = found->second->value;
        });
    };
    return methods;
}

_t_HOVDictionaryInterface Dictionary::writeMethods() {
    _t_HOVDictionaryInterface methods;
    methods.Set = [](VUSKContainer self, VUSKAtom key, HOVValue value, HOVValueProc retain, HOVValueProc release) {
        return errorOf([&] {
            // The new entry retains its value before the old one is released, so setting the same
            // value again is fine. The map keeps only a view of the atom's text, which must
            // outlive the entry.
            expect<Dictionary>(self).fEntries[vusk::textOf(key)] = std::make_shared<Entry>(value, retain, release);
        });
    };
    return methods;
}

HOVValue Dictionary::option(TORLCCOKey key) const {
    const auto found = fEntries.find(vorn::textOf(key));
    return found == fEntries.end() ? 0 : found->second->value;
}

}  // namespace torl

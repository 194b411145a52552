#include "binding/objects/nub_dict.h"

namespace vorn {
inline namespace VUSK_NT_NMT {
namespace {

const _t_NUBDictInterface& dictionaries() { return procs<_t_NUBDictInterface>(); }
const _t_NUBDictIteratorInterface& iterators() { return procs<_t_NUBDictIteratorInterface>(); }

CNUBObject found(VUSKContainer value, const char* message, bool noError) {
    if (!value && !noError) RaiseClientError(message);
    return CNUBObject(value);
}

}  // namespace

CNUBDict::CNUBDict(const CNUBObject& source, bool noError)
    : CNUBObject(source, dictionaries().IsNUBDict, "downcast from CNUBObject to CNUBDict failed", noError) {}

CNUBDict CNUBDict::New() { return CNUBDict(CNUBObject(dictionaries().NewNUBDict()), kNoError); }

CNUBObject CNUBDict::Get(Key key, bool noError) const {
    return found(call(dictionaries().Get, *this, key), "CNUBDict::Get failed", noError);
}

CNUBObject CNUBDict::DeepGet(Key key, bool noError) const {
    return found(call(dictionaries().DeepGet, *this, key), "CNUBArray::GetAt subscript failed", noError);
}

bool CNUBDict::HasKey(Key key) const { return call(dictionaries().Get, *this, key) != nullptr; }

bool CNUBDict::DeepHasKey(Key key) const { return call(dictionaries().DeepGet, *this, key) != nullptr; }

void CNUBDict::Put(Key key, const CNUBObject& value) const {
    if (value) call(dictionaries().Put, *this, key, value);
}

void CNUBDict::Remove(Key key) const { call(dictionaries().Remove, *this, key); }

std::vector<CVUSKStringAtom> CNUBDict::Keys() const {
    std::vector<CVUSKStringAtom> keys;
    const CNUBDictIterator iterator(*this);
    for (iterator.Begin(); !iterator.IsDone(); iterator.Next()) keys.emplace_back(iterator.CurKey());
    return keys;
}

CNUBDictIterator::CNUBDictIterator(const CNUBDict& dictionary)
    : VUSKContainerBaseGeneric(call(iterators().NewNUBDictIterator, dictionary)) {}

void CNUBDictIterator::Begin() const { call(iterators().Begin, *this); }

void CNUBDictIterator::Next() const { call(iterators().Next, *this); }

bool CNUBDictIterator::IsDone() const {
    return !*this || !BindNUBDictIteratorProcs() || call(iterators().IsDone, *this) != 0;
}

const char* CNUBDictIterator::CurKey() const { return call(iterators().CurKey, *this); }

}  // namespace VUSK_NT_NMT
}  // namespace vorn

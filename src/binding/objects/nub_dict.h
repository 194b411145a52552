#pragma once

#include <vector>

#include "binding/objects/nub_object.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

// A getter gives an empty handle for a missing key and for a value of another kind.
class CNUBDict : public CNUBObject {
public:
    using Key = const CVUSKStringAtom&;

    CNUBDict() = default;
    explicit CNUBDict(const CNUBObject& source, bool noError = false);
    static CNUBDict New();

    CNUBObject Get(Key key, bool noError = false) const;
    CNUBNumber GetNumber(Key key, bool noError = false) const { return CNUBNumber(Get(key, noError), noError); }
    CNUBString GetString(Key key, bool noError = false) const { return CNUBString(Get(key, noError), noError); }
    CNUBBinData GetBinData(Key key, bool noError = false) const { return CNUBBinData(Get(key, noError), noError); }
    CNUBRawPointer GetRawPointer(Key key, bool noError = false) const {
        return CNUBRawPointer(Get(key, noError), noError);
    }
    CNUBVUSKObjRef GetVUSKObjRef(Key key, bool noError = false) const {
        return CNUBVUSKObjRef(Get(key, noError), noError);
    }
    CNUBArray GetArray(Key key, bool noError = false) const { return CNUBArray(Get(key, noError), noError); }
    CNUBDict GetDict(Key key, bool noError = false) const { return CNUBDict(Get(key, noError), noError); }

    CNUBObject DeepGet(Key key, bool noError = false) const;
    CNUBNumber DeepGetNumber(Key key, bool noError = false) const { return CNUBNumber(DeepGet(key, noError), noError); }
    CNUBString DeepGetString(Key key, bool noError = false) const { return CNUBString(DeepGet(key, noError), noError); }
    CNUBBinData DeepGetBinData(Key key, bool noError = false) const {
        return CNUBBinData(DeepGet(key, noError), noError);
    }
    CNUBRawPointer DeepGetRawPointer(Key key, bool noError = false) const {
        return CNUBRawPointer(DeepGet(key, noError), noError);
    }
    CNUBVUSKObjRef DeepGetVUSKObjRef(Key key, bool noError = false) const {
        return CNUBVUSKObjRef(DeepGet(key, noError), noError);
    }
    CNUBArray DeepGetArray(Key key, bool noError = false) const { return CNUBArray(DeepGet(key, noError), noError); }
    CNUBDict DeepGetDict(Key key, bool noError = false) const { return CNUBDict(DeepGet(key, noError), noError); }

    bool HasKey(Key key) const;
    bool DeepHasKey(Key key) const;

    // An empty value is not stored: the key keeps what it had.
    void Put(Key key, const CNUBObject& value) const;
    void Remove(Key key) const;

    // The keys as they are now, so the dictionary may be changed while they are walked.
    std::vector<CVUSKStringAtom> Keys() const;
    std::uint32_t Count() const { return static_cast<std::uint32_t>(Keys().size()); }
    bool IsEmpty() const { return Count() == 0; }
};

// An iterator that could not be made is done at once.
class CNUBDictIterator : public VUSKContainerBaseGeneric {
public:
    explicit CNUBDictIterator(const CNUBDict& dictionary);

    void Begin() const;
    void Next() const;
    bool IsDone() const;
    const char* CurKey() const;
};

}  // namespace VUSK_NT_NMT
}  // namespace vorn

// The host's tables for errors, memory, texts and low-level objects.
#pragma once

#include <vorn/host/types.h>

struct HostCoreProcs {
    void (*unused)();
    // A raise takes the innermost frame off and calls its `restore`, so only the normal path pops. A raise outside
    // every frame leaves the entry as a C++ exception of the host's own.
    void (*pushExceptionFrame)(void* context, HostRestoreProc restore) noexcept;
    void (*popExceptionFrame)() noexcept;
    // Forgets the error that was last raised.
    void (*endExceptionHandler)() noexcept;
    void (*raiseError)(std::int32_t code);
    HostAtom (*atomFromString)(const char* text);
    // The text lives as long as the process.
    const char* (*stringFromAtom)(HostAtom);
};

struct HostSupportProcs {
    void (*unused)();
    // Null when there is no memory.
    void* (*allocateMemory)(std::size_t size) noexcept;
    void (*freeMemory)(void* memory) noexcept;

    // Reads the caller's bytes, which must outlive it. Closed by the caller.
    HostStream (*openMemoryStream)(const void* bytes, std::uint32_t size);
    void (*closeStream)(HostStream) noexcept;

    HostFileSystem (*getDefaultFileSystem)();
    // `form` is the atom of "WinUnicodePath". Released by the caller.
    HostPath (*pathFromPlatformPath)(HostFileSystem, HostAtom form, const char16_t* path, const void* reserved);
    // Sets `text` to the way from the folder of the file `base` to `target`; to all of `target` when there is none.
    void (*getRelativePathText)(HostFileSystem, HostPath target, HostPath base, HostText text);
    void (*releasePath)(HostFileSystem, HostPath) noexcept;

    // Arithmetic rounds to the nearest, and stops at the ends of the range. What is not a number gives 0.
    HostFixed (*floatToFixed)(double) noexcept;
    float (*fixedToFloat)(HostFixed) noexcept;
    HostFixed (*fixedMultiply)(HostFixed, HostFixed) noexcept;
    HostFixed (*fixedDivide)(HostFixed, HostFixed) noexcept;
    // The result maps a point through `inner` and then through `outer`. It may be one of the two.
    void (*concatMatrices)(HostFixedMatrix* result, const HostFixedMatrix* outer,
                           const HostFixedMatrix* inner) noexcept;
    void (*transformPoint)(HostFixedPoint* result, const HostFixedMatrix*, const HostFixedPoint*) noexcept;
    // The bounds of the four mapped corners.
    void (*transformRect)(HostFixedRect* result, const HostFixedMatrix*, const HostFixedRect*) noexcept;
};

// A text belongs to the caller who made it; entries that take one copy it.
struct HostTextProcs {
    void (*unused)();
    HostText (*newText)();
    // Each byte is one character of ISO 8859-1.
    HostText (*newTextFromString)(const char* text);
    // `nativeOrder` false: the units have their high byte first.
    HostText (*newTextFromUnicode)(const char16_t* text, HostBool nativeOrder);
    void (*destroyText)(HostText) noexcept;
    HostBool (*isTextEmpty)(HostText);
    // Zero-terminated, and owned by the text.
    const char16_t* (*getTextUnicode)(HostText);
};

// A stream stands for its dictionary wherever a dictionary is asked for. An object of the wrong type raises.
struct HostObjectProcs {
    void (*unused)();
    HostObject (*newNull)() noexcept;
    HostObject (*newInteger)(HostObjectDocument, HostBool indirect, std::int32_t);
    HostObject (*newFixedNumber)(HostObjectDocument, HostBool indirect, HostFixed);
    HostObject (*newReal)(HostObjectDocument, HostBool indirect, float);
    HostObject (*newBoolean)(HostObjectDocument, HostBool indirect, HostBool);
    HostObject (*newName)(HostObjectDocument, HostBool indirect, HostAtom);
    HostObject (*newNameFromString)(HostObjectDocument, HostBool indirect, const char*);
    HostObject (*newString)(HostObjectDocument, HostBool indirect, const char* bytes, std::int32_t size);
    HostObject (*newArray)(HostObjectDocument, HostBool indirect, std::int32_t capacity);
    HostObject (*newDictionary)(HostObjectDocument, HostBool indirect, std::int32_t capacity);
    // Copies `length` bytes of `source` from `start` (-1: all the rest) and the entries of `attributes`, which may be
    // null. Unencoded data is encoded by the Filter of the attributes, of which only FlateDecode is known; other
    // data is stored as it is. The host sets Length.
    HostObject (*newStream)(HostObjectDocument, HostBool indirect, HostStream source, std::int32_t start,
                            HostBool unencoded, HostObject attributes, HostObject encodeParameters,
                            std::int32_t length);
    // Copies the object and the direct objects in it; with `deep`, or into another document, the indirect ones too.
    HostObject (*copyObject)(HostObject, HostObjectDocument, HostBool deep);
    // Whatever still refers to a destroyed array, dictionary or stream finds null there.
    void (*destroyObject)(HostObject);

    HostObjectType (*getObjectType)(HostObject) noexcept;
    // Numbers, booleans, names and strings are equal by value, the others by identity.
    HostBool (*objectsEqual)(HostObject, HostObject) noexcept;
    HostObjectDocument (*getOwnerDocument)(HostObject);
    HostObject (*getCatalog)(HostObjectDocument);

    // Both take either kind of number.
    std::int32_t (*getIntegerValue)(HostObject);
    HostFixed (*getFixedValue)(HostObject);
    HostAtom (*getNameAtom)(HostObject);
    // Zero-terminated; the caller gives it to `freeMemory`.
    char* (*getNameText)(HostObject);
    HostObject (*getStreamDictionary)(HostObject);

    // A missing key reads as null, and putting null removes the key.
    HostObject (*getDictionaryValue)(HostObject, HostAtom key);
    HostObject (*getDictionaryValueByName)(HostObject, const char* key);
    void (*putDictionaryValue)(HostObject, HostAtom key, HostObject value);
    void (*putDictionaryValueByName)(HostObject, const char* key, HostObject value);
    HostBool (*dictionaryHasKey)(HostObject, HostAtom key);
    HostBool (*dictionaryHasKeyByName)(HostObject, const char* key);
    void (*removeDictionaryKey)(HostObject, HostAtom key);
    void (*removeDictionaryKeyByName)(HostObject, const char* key);
    // In the order in which the keys were put. False when `proc` stopped it.
    HostBool (*enumerateDictionary)(HostObject, HostEnumerateProc proc, void* context);

    std::int32_t (*getArrayLength)(HostObject);
    // Null past the end.
    HostObject (*getArrayItem)(HostObject, std::int32_t index);
    // Grows the array with nulls as far as needed.
    void (*putArrayItem)(HostObject, std::int32_t index, HostObject item);
    // The item gets this index; an index at or past the end appends it.
    void (*insertArrayItem)(HostObject, std::int32_t index, HostObject item);
    // Removes the last item that equals `item`.
    void (*removeArrayItem)(HostObject, HostObject item);
};

/*
 * Provides the basic services that the other calls lean on: raising errors, atoms, memory,
 * streams, paths, fixed-point arithmetic and texts. Objects made here belong to the caller and are
 * deleted by the matching call of the same table. Arithmetic goes from fixed point to floating
 * point and back, so it is rounded once at the end. Calls that may fail go through `entry`, while
 * the plain `noexcept` ones must not throw.
 */
#include <cstdlib>

#include "standins/addin/pdf/document/file_path.h"
#include "standins/addin/pdf/objects/fixed.h"
#include "standins/addin/pdf/tables/entry.h"
#include "standins/addin/pdf/tables/tables.h"

struct HostFileSystemRec {};

namespace addin::pdf {

namespace {

// Only its address matters: it gives callers a handle to pass along, and the path calls ignore it.
HostFileSystemRec gFileSystem;

// Counts each block among the live objects, but only if there is one, so that `freeMemory` can
// balance it. A failure is returned as null and not raised.
void* allocateMemory(std::size_t size) noexcept {
    void* memory = std::malloc(size);
    if (memory) ++Live::count;
    return memory;
}

// Null is not counted down, because it was never counted up.
void freeMemory(void* memory) noexcept {
    if (memory) --Live::count;
    std::free(memory);
}

// The form must be `WinUnicodePath`; other forms raise. The caller owns the path until
// `releasePath`.
HostPath makePath(HostFileSystem, Name form, const char16_t* path, const void*) {
    require(path && form == Name("WinUnicodePath"), "not a path");
    return new FilePath(path);
}

HostText textFromBytes(const char* bytes) {
    require(bytes, "a text is missing");
    std::u16string units;
    // Each byte becomes the unit of the same value. Without the cast a byte such as 0xE9 could be
    // sign-extended to 0xFFE9 where `char` is signed.
    for (; *bytes; ++bytes) units += static_cast<unsigned char>(*bytes);
    return new HostTextRec{.units = std::move(units)};
}

HostText textFromUnicode(const char16_t* text, bool nativeOrder) {
    require(text, "a text is missing");
    // Copying before the swap is sound, since the zero unit that ends the text is the same in both
    // orders.
    std::u16string units = text;
    if (!nativeOrder) {
        // Swaps the two bytes: 0x4100 gives 0x410041 in `int`, and the cast keeps 0x0041.
        for (char16_t& unit : units) unit = static_cast<char16_t>(unit << 8 | unit >> 8);
    }
    return new HostTextRec{.units = std::move(units)};
}

}  // namespace

constinit const HostCoreProcs kCoreProcs{
    .pushExceptionFrame = pushFrame,
    .popExceptionFrame = popFrame,
    // A raise keeps nothing that would have to be forgotten.
    .endExceptionHandler = []() noexcept {},
    .raiseError = entry([](std::int32_t code) { throw Error("error " + std::to_string(code) + " was raised"); }),
    .atomFromString = entry([](const char* text) { return Name(text); }),
    .stringFromAtom = entry([](Name name) { return name.text().c_str(); }),
};

constinit const HostSupportProcs kSupportProcs{
    .allocateMemory = allocateMemory,
    .freeMemory = freeMemory,

    .openMemoryStream = entry([](const void* bytes, std::uint32_t size) {
        // The stream only views the bytes, so they must outlive it. A size above the signed range
        // turns negative here, and `bytesAt` refuses it.
        return new HostStreamRec{.bytes = bytesAt(static_cast<const char*>(bytes), static_cast<std::int32_t>(size))};
    }),
    .closeStream = [](HostStream stream) noexcept { delete stream; },

    .getDefaultFileSystem = entry([] { return &gFileSystem; }),
    .pathFromPlatformPath = entry<makePath>(),
    .getRelativePathText = entry([](HostFileSystem, HostPathRec& target, HostPath base, HostTextRec& text) {
        text.units = static_cast<FilePath&>(target).relativeTo(static_cast<FilePath*>(base)).windowsText();
    }),
    .releasePath = [](HostFileSystem, HostPath path) noexcept { delete static_cast<FilePath*>(path); },

    .floatToFixed = toFixed,
    .fixedToFloat = [](HostFixed value) noexcept { return static_cast<float>(fromFixed(value)); },
    .fixedMultiply = [](HostFixed a, HostFixed b) noexcept { return toFixed(fromFixed(a) * fromFixed(b)); },
    .fixedDivide = [](HostFixed a, HostFixed b) noexcept { return toFixed(fromFixed(a) / fromFixed(b)); },
    .concatMatrices =
        [](HostFixedMatrix* result, const HostFixedMatrix* outer, const HostFixedMatrix* inner) noexcept {
            *result = toFixed(concat(fromFixed(*outer), fromFixed(*inner)));
        },
    .transformPoint =
        [](HostFixedPoint* result, const HostFixedMatrix* matrix, const HostFixedPoint* point) noexcept {
            // The point is read in full before the result is written, so both may be the same
            // object.
            const Point mapped = transform(fromFixed(*matrix), {fromFixed(point->x), fromFixed(point->y)});
            *result = {toFixed(mapped.x), toFixed(mapped.y)};
        },
    .transformRect =
        [](HostFixedRect* result, const HostFixedMatrix* matrix, const HostFixedRect* rect) noexcept {
            *result = Box::of(*rect).transformed(fromFixed(*matrix)).fixed();
        },
};

constinit const HostTextProcs kTextProcs{
    .newText = entry([] { return new HostTextRec; }),
    .newTextFromString = entry<textFromBytes>(),
    .newTextFromUnicode = entry<textFromUnicode>(),
    .destroyText = [](HostText text) noexcept { delete text; },
    .isTextEmpty = entry([](HostTextRec& text) { return text.units.empty(); }),
    .getTextUnicode = entry([](HostTextRec& text) { return text.units.c_str(); }),
};

}  // namespace addin::pdf

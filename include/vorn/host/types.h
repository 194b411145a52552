// The values that pass through the host's tables.
#pragma once

#include <cstddef>
#include <cstdint>

using HostBool = std::uint16_t;

// An interned name, valid for the life of the process.
enum class HostAtom : std::uint32_t { None = 0xFFFFFFFF };

// Insertions go after the given index. These two stand for the ends.
inline constexpr std::int32_t kHostBeforeFirst = -1;
inline constexpr std::int32_t kHostAfterLast = 0x7FFFFFFE;
// Annotations have a value of their own for the end.
inline constexpr std::int32_t kHostAfterLastAnnotation = -2;

inline constexpr std::int32_t kHostErrorExpectedNumber = 0x20010010;

// 16.16 fixed point.
using HostFixed = std::int32_t;
inline constexpr HostFixed kHostFixedOne = 0x10000;

struct HostFixedPoint {
    HostFixed x, y;
    bool operator==(const HostFixedPoint&) const = default;
};

// y grows upwards.
struct HostFixedRect {
    HostFixed left, top, right, bottom;
    bool operator==(const HostFixedRect&) const = default;
};

// Maps (x, y) to (a x + c y + e, b x + d y + f).
struct HostFixedMatrix {
    HostFixed a = kHostFixedOne, b = 0, c = 0, d = kHostFixedOne, e = 0, f = 0;
    bool operator==(const HostFixedMatrix&) const = default;
};

// A PDF object, copied by value and owned by its document. The null object is all zero; nothing else about the two
// words may be relied on. Structure elements, annotations, actions, destinations, bookmarks and file specifications
// are such objects.
struct HostObject {
    std::int32_t first = 0, second = 0;
};
static_assert(sizeof(HostObject) == 8);

enum class HostObjectType : std::int32_t { Null, Integer, Real, Boolean, Name, String, Dictionary, Array, Stream };

using HostDocument = struct HostDocumentRec*;
using HostObjectDocument = struct HostObjectDocumentRec*;
using HostPage = struct HostPageRec*;
using HostText = struct HostTextRec*;
using HostStream = struct HostStreamRec*;
using HostFileSystem = struct HostFileSystemRec*;
using HostPath = struct HostPathRec*;
using HostProfileReference = struct HostProfileReferenceRec*;
using HostProfile = struct HostProfileRec*;
using HostTagRefinement = struct HostTagRefinementRec*;
using HostStyleAttributes = struct HostStyleAttributesRec*;

// Called in place of returning when the host raises inside a frame. It must throw.
using HostRestoreProc = void (*)(void* context);

// Answers true to go on to the next entry. The key is a name.
using HostEnumerateProc = HostBool (*)(HostObject key, HostObject value, void* context);

enum class HostAnnotationColorSpace : std::uint16_t { Gray, Rgb, Cmyk };

struct HostAnnotationColor {
    HostAnnotationColorSpace space;
    HostFixed components[4];
};

struct HostLinkBorder {
    HostFixed horizontalRadius, verticalRadius, width;
    std::int32_t dashCount;
    HostFixed dashes[10];
};
static_assert(sizeof(HostLinkBorder) == 14 * 4);

enum class HostStyleValue : std::int32_t { FontFamily, FontSize, FontStyle, FontWeight, Color };

// What the engine uses of PowerPoint's object model.
#pragma once

#include <vorn/office/entry.h>

namespace mso::powerpoint {

inline constexpr LONG kFormatPdf = 2;
inline constexpr LONG kIntentPrint = 2;
inline constexpr LONG kHandoutOrder = 1;
inline constexpr LONG kOutputSlides = 1;

enum class TriState : LONG { False = 0, True = -1 };
enum class RangeType : LONG { All = 1, Selection = 2, Current = 3, SlideRange = 4 };

struct Presentation {
    static constexpr IID kIid{0x9149349D, 0x5A91, 0x11CF, {0x87, 0x00, 0x00, 0xAA, 0x00, 0x60, 0x26, 0x3B}};

    static constexpr Getter<17, IDispatch*> kSlides{};
    static constexpr Getter<26, IDispatch*> kBuiltInProperties{};
    static constexpr Getter<30, BSTR> kFullName{};

    // Path, format, intent, frame slides, handout order, output type, hidden slides, print range, range type, slide
    // show, include properties, keep rights management, structure tags, bitmap missing fonts, PDF/A-1, the exporter.
    static constexpr Entry<115, BSTR, LONG, LONG, TriState, LONG, LONG, TriState, IDispatch*, RangeType, BSTR,
                           VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, VARIANT*>
        kExportAsFixedFormat{};
};

struct Slides {
    static constexpr Getter<9, LONG> kCount{};
};

struct PrintRanges {
    static constexpr IID kIid{0x9149345E, 0x5A91, 0x11CF, {0x87, 0x00, 0x00, 0xAA, 0x00, 0x60, 0x26, 0x3B}};

    static constexpr Getter<9, LONG> kCount{};
    static constexpr Entry<13, LONG, IDispatch**> kItem{};  // From 1.
};

struct DocumentProperties {
    static constexpr IID kIid{0x2DF8D04D, 0x5BFA, 0x101B, {0xBD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0xDE, 0x52}};

    static constexpr Entry<8, VARIANT, LCID, IDispatch**> kItem{};
};

struct DocumentProperty {
    static constexpr Entry<11, LCID, VARIANT*> kValue{};
};

}  // namespace mso::powerpoint

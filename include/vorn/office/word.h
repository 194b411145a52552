// What the engine uses of Word's object model.
#pragma once

#include <vorn/office/entry.h>

namespace mso::word {

inline constexpr LONG kFormatPdf = 17;
inline constexpr LONG kOptimizeForPrint = 0;
inline constexpr LONG kHyperlinkBaseProperty = 29;
inline constexpr LONG kStatisticPages = 2;
inline constexpr LONG kCollapseToStart = 1;

enum class ExportRange : LONG { All = 0, Selection = 1, FromTo = 3 };
enum class ExportItem : LONG { Content = 0, WithMarkup = 7 };
enum class Bookmarks : LONG { None = 0, Headings = 1, WordBookmarks = 2 };
enum class Information : LONG { PageNumber = 3, HorizontalPosition = 5, VerticalPosition = 6 };

struct Application {
    static constexpr IID kIid{0x00020970, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    static constexpr Getter<14, IDispatch*> kActiveWindow{};
    // Two switches that are off while comments are being selected.
    static constexpr Getter<78, VARIANT_BOOL> kGetFirstSwitch{};
    static constexpr Entry<79, VARIANT_BOOL> kPutFirstSwitch{};
    static constexpr Getter<36, VARIANT_BOOL> kGetSecondSwitch{};
    static constexpr Entry<37, VARIANT_BOOL> kPutSecondSwitch{};
};

// By name: "Saved", "ComputeStatistics".
struct Document {
    static constexpr IID kIid{0x0002096B, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    static constexpr Getter<11, IDispatch*> kBuiltInProperties{};  // By name: "Item", then "Value".
    static constexpr Getter<18, IDispatch*> kComments{};
    static constexpr Getter<41, BSTR> kFullName{};
    static constexpr Getter<42, IDispatch*> kRevisions{};  // A Collection.
    static constexpr Getter<45, IDispatch*> kFlagHolder{};
    static constexpr Getter<163, VARIANT_BOOL> kShowsMarkup{};
    // The document string counts only when this Collection is not empty.
    static constexpr Getter<362, IDispatch*> kStringUsers{};
    static constexpr Getter<420, BSTR> kDocumentString{};

    // File name, format, open afterwards, optimize for, range, from, to, item, include properties, keep rights
    // management, bookmarks, structure tags, bitmap missing fonts, PDF/A-1, the exporter.
    static constexpr Entry<417, BSTR, LONG, VARIANT_BOOL, LONG, ExportRange, LONG, LONG, ExportItem, VARIANT_BOOL,
                           VARIANT_BOOL, Bookmarks, VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, VARIANT*>
        kExportAsFixedFormat{};
};

struct Collection {
    static constexpr Getter<11, LONG> kCount{};
};

// The source of `VornConversionResult::wordDocumentFlag`.
struct FlagHolder {
    static constexpr Getter<72, VARIANT_BOOL> kFlag{};
};

struct Comments {
    static constexpr Getter<8, LONG> kCount{};
    static constexpr Entry<14, LONG, IDispatch**> kItem{};  // From 1.
};

struct Comment {
    static constexpr Getter<10, IDispatch*> kRange{};  // The comment's own text.
    static constexpr Getter<12, IDispatch*> kScope{};  // The text that it is about.
    static constexpr Getter<14, BSTR> kAuthor{};
    static constexpr Getter<22, DATE> kDate{};
};

struct Range {
    static constexpr Getter<7, BSTR> kText{};
    static constexpr Entry<83, Information, VARIANT*> kInformation{};
    static constexpr Entry<95> kSelect{};
};

struct Window {
    static constexpr Getter<13, IDispatch*> kSelection{};
    static constexpr Getter<79, VARIANT_BOOL> kVisible{};
};

struct Selection {
    static constexpr Entry<58, Information, VARIANT*> kInformation{};
    static constexpr Entry<79, VARIANT*> kCollapse{};
};

}  // namespace mso::word

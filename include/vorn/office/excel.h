// What the engine uses of Excel's object model.
#pragma once

#include <vorn/office/entry.h>

namespace mso::excel {

inline constexpr LONG kFormatPdf = 0;
inline constexpr LONG kQualityStandard = 0;
inline constexpr LONG kSheetVisible = -1;
inline constexpr LONG kSheetHidden = 0;
inline constexpr LCID kEnglishLocale = 1033;

struct Workbook {
    static constexpr IID kIid{0x000208DA, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    static constexpr Getter<14, IDispatch*> kActiveSheet{};
    static constexpr Getter<23, IDispatch*> kBuiltInProperties{};  // By name: "Item", then "Value".
    static constexpr Entry<50, LCID, BSTR*> kFullName{};
    static constexpr Getter<89, VARIANT_BOOL> kProtected{};
    static constexpr Getter<112, IDispatch*> kSheets{};

    // Format, file name, quality, include properties, ignore print areas, first page, last page, open afterwards, the
    // exporter.
    static constexpr Entry<244, LONG, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT>
        kExportAsFixedFormat{};
};

// A sheet is called by name: "Select", "Visible", "ExportAsFixedFormat", and "PageSetup", then "Pages", then "Count".
struct Sheets {
    static constexpr Getter<12, LONG> kCount{};
    static constexpr Entry<15, VARIANT, IDispatch**> kItem{};  // From 1.
};

// Only a chart sheet has this interface.
struct Chart {
    static constexpr IID kIid{0x000208D6, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    static constexpr Entry<32, LCID, VARIANT_BOOL*> kProtectContents{};
    static constexpr Entry<33, LCID, VARIANT_BOOL*> kProtectDrawingObjects{};
};

}  // namespace mso::excel

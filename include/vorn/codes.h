// The numbers that cross the engine's boundary.
#pragma once

#include <vorn/system_types.h>

#include <cstdint>

enum class VornDocType : std::uint32_t { Word = 1, Excel = 2, PowerPoint = 3 };

enum class VornConvertResultCode : std::uint32_t {
    Success = 0,
    NotInitialized = 1,
    BadArguments = 2,
    Failed = 3,
    Cancelled = 4,  // Also when the application's export returned without ending the document.
    ExportRefused = 5,
    FinishingRefused = 6,
    FontNotEmbeddable = 7,
    PdfaViolation = 8,
};

// The failures behind the result codes 5 to 8.
inline constexpr auto kVornExportRefused = static_cast<HRESULT>(0x80040201);
inline constexpr auto kVornFinishingRefused = static_cast<HRESULT>(0x80040202);
inline constexpr auto kVornFontNotEmbeddable = static_cast<HRESULT>(0x80040203);
inline constexpr auto kVornPdfaViolation = static_cast<HRESULT>(0x80040204);

// VornEngineConvertDoc answers BadArguments for any value that is not listed here.
enum class PDFConformance : std::uint32_t {
    None = 0,
    A1a = 1,
    A1b = 2,
    A2a = 3,
    A2b = 4,
    A3a = 5,
    A3b = 6,
    X1a = 7,  // PDF/X-1a:2001
    X3 = 8,   // PDF/X-3:2002
};

// Any other value stands for the whole document. Excel reads only the sheet numbers of the page selection.
enum class VornPageRangeKind : std::uint32_t {
    All = 0,
    Current = 1,  // PowerPoint: the current slide. Word: as Range.
    Selection = 2,
    Range = 3,
};

enum class VornBookmarkMode : std::uint32_t { None = 0, Headings = 1, WordBookmarks = 2 };

enum class VornProgressStage : std::uint32_t { Preparing = 0, Pages = 1, Finishing = 2 };

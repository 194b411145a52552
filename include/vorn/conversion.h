// The records of one call of `VornEngineConvertDoc`. Texts are UTF-16 and end in a NUL.
#pragma once

#include <vorn/automation.h>
#include <vorn/codes.h>
#include <vorn/host_callback.h>

#include <cstddef>
#include <cstdint>

// Every word that is not given a type of its own is a switch: not zero is on.
struct VornConversionOptions {
    std::uint32_t structSize = sizeof(VornConversionOptions);
    std::uint32_t tagged;
    std::uint32_t scanPdfmarks;
    std::uint32_t createLinks;
    std::uint32_t standardsMode;  // Structure elements carry a /Type, annotations print, nothing is launched.
    std::uint32_t reserved14;
    const char16_t* jobOptionsPath;  // Required.
    PDFConformance conformance;
    VornPageRangeKind pageRangeKind;
    std::uint8_t exportMarkup;
    std::uint8_t reserved29[3];
    std::uint32_t exportMarkupAlt;  // As exportMarkup.
    std::uint8_t noTagRefinement1;  // Word's tags are refined only when both are 0.
    std::uint8_t noTagRefinement2;
    std::uint8_t reserved32[6];
    // Word: an array of two VT_I4, the first and the last page, from 0.
    // Excel: an array of VT_I4, the numbers of the sheets, from 1 and ascending.
    // PowerPoint: the collection of print ranges.
    VARIANT pageSelection;
    std::uint32_t commentsAsNotes;  // PowerPoint: hidden slides are exported too.
    VornBookmarkMode bookmarkMode;
};
static_assert(sizeof(VornConversionOptions) == 88);
static_assert(offsetof(VornConversionOptions, structSize) == 0x00);
static_assert(offsetof(VornConversionOptions, tagged) == 0x04);
static_assert(offsetof(VornConversionOptions, scanPdfmarks) == 0x08);
static_assert(offsetof(VornConversionOptions, createLinks) == 0x0c);
static_assert(offsetof(VornConversionOptions, standardsMode) == 0x10);
static_assert(offsetof(VornConversionOptions, jobOptionsPath) == 0x18);
static_assert(offsetof(VornConversionOptions, conformance) == 0x20);
static_assert(offsetof(VornConversionOptions, pageRangeKind) == 0x24);
static_assert(offsetof(VornConversionOptions, exportMarkup) == 0x28);
static_assert(offsetof(VornConversionOptions, exportMarkupAlt) == 0x2c);
static_assert(offsetof(VornConversionOptions, noTagRefinement1) == 0x30);
static_assert(offsetof(VornConversionOptions, noTagRefinement2) == 0x31);
static_assert(offsetof(VornConversionOptions, pageSelection) == 0x38);
static_assert(offsetof(VornConversionOptions, commentsAsNotes) == 0x50);
static_assert(offsetof(VornConversionOptions, bookmarkMode) == 0x54);

// `fraction` is the progress of the whole conversion and never decreases. The engine frees `text` after the call.
// An answer of 0 cancels.
using VornProgressCallback = std::uint32_t (*)(VornProgressStage stage, float fraction, BSTR text);

// The engine takes no reference on the three automation objects: the add-in keeps them alive for the call.
struct VornOfficeContext {
    static constexpr std::uint32_t kNoMessageBoxes = 1;
    static constexpr std::uint32_t kValidFlags = 3;

    HWND hostWindow;
    std::uint32_t contextFlags;
    std::uint8_t showProgress;  // Excel and PowerPoint report progress only when this is set.
    std::uint8_t reserved0d[3];
    IDispatch* application;  // Required.
    IDispatch* document;
    IDispatch* addin;                       // Required; see <vorn/addin.h>.
    const char16_t* outputPath;             // Required, and not empty. The engine writes nothing there.
    VornProgressCallback progressCallback;  // May be null.
    IVornHostCallback* hostCallback;        // May be null.
};
static_assert(sizeof(VornOfficeContext) == 64);
static_assert(offsetof(VornOfficeContext, hostWindow) == 0x00);
static_assert(offsetof(VornOfficeContext, contextFlags) == 0x08);
static_assert(offsetof(VornOfficeContext, showProgress) == 0x0c);
static_assert(offsetof(VornOfficeContext, application) == 0x10);
static_assert(offsetof(VornOfficeContext, document) == 0x18);
static_assert(offsetof(VornOfficeContext, addin) == 0x20);
static_assert(offsetof(VornOfficeContext, outputPath) == 0x28);
static_assert(offsetof(VornOfficeContext, progressCallback) == 0x30);
static_assert(offsetof(VornOfficeContext, hostCallback) == 0x38);

// The save words, the version and `pdfmarkFound` are written only when a document is handed over.
struct VornConversionResult {
    static constexpr std::uint32_t kSheetNotExported = 0xFFFFFFFF;

    std::uint32_t structSize = sizeof(VornConversionResult);
    std::uint32_t saveFlags;
    std::uint32_t compressionFlags;
    std::uint16_t pdfMajorVersion;
    std::uint16_t pdfMinorVersion;
    std::uint32_t wordAfterExportFlag;  // 1 after a Word conversion without `showProgress`.
    std::uint32_t reserved14;
    // Given by the add-in: an array of addresses (vt 0x2025) with, for each sheet of the page selection, the address of
    // a 32-bit word. The word receives the index of the sheet's first page in the PDF, or kSheetNotExported.
    VARIANT excelPageInfo;
    std::uint32_t wordDocumentFlag;
    std::uint32_t pdfmarkFound;
    std::uint64_t reserved38;
    HostTagRefinement tagRefinement;  // Of a Word conversion whose tags are refined.
};
static_assert(sizeof(VornConversionResult) == 72);
static_assert(offsetof(VornConversionResult, structSize) == 0x00);
static_assert(offsetof(VornConversionResult, saveFlags) == 0x04);
static_assert(offsetof(VornConversionResult, compressionFlags) == 0x08);
static_assert(offsetof(VornConversionResult, pdfMajorVersion) == 0x0c);
static_assert(offsetof(VornConversionResult, pdfMinorVersion) == 0x0e);
static_assert(offsetof(VornConversionResult, wordAfterExportFlag) == 0x10);
static_assert(offsetof(VornConversionResult, excelPageInfo) == 0x18);
static_assert(offsetof(VornConversionResult, wordDocumentFlag) == 0x30);
static_assert(offsetof(VornConversionResult, pdfmarkFound) == 0x34);
static_assert(offsetof(VornConversionResult, tagRefinement) == 0x40);
